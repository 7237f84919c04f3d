#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What Orca says to a pupil who uses balldrop by keyboard alone."""

import time

from lesson_values import NUMBERS, ROWS
from speaking_desktop import SpeechCase, main

FALL_SECONDS = NUMBERS['fallSeconds']


class Balldrop(SpeechCase):
    def watch_fall(self, keys, seconds=FALL_SECONDS + 2):
        """Types keys and returns each utterance of the fall with when it came, in seconds
        after the keys."""
        mark = self.desktop.mark()
        start = time.monotonic()
        self.desktop.keys(*keys)
        heard = []
        while time.monotonic() - start < seconds:
            for line in self.desktop.since(mark + len(heard)):
                heard.append((line, time.monotonic() - start))
            time.sleep(0.02)
        return heard

    def test_options_told_on_opening_and_each_second_and_row_of_a_fall(self):
        said = self.start_program('ラジオボタン')
        # Each group's name once, as the focus enters it.
        self.assertEqual(said[-5:], ['4 ドット 関数 カッコ r ドット Salvi カッコトジ フレーム',
                                     '目盛り なし データ表示 なし ボールの跡 残さない',
                                     '目盛り パネル', 'なし', 'selected ラジオボタン'])
        self.assertEqual(self.step(['Tab'], 'selected ラジオボタン'),
                         ['データ表示 パネル', 'なし', 'selected ラジオボタン'])
        self.assertIn('前半のみ', self.step(['Up'], 'selected ラジオボタン'))
        self.assertIn('すべて', self.step(['Up'], 'selected ラジオボタン'))
        self.step(['Tab', 'Tab'], 'ボール落下 カッコ 1秒毎 カッコトジ プッシュボタン')
        heard = self.watch_fall(['space'])
        # Printed "3秒 45ｍ"; speech-dispatcher reads the full-width letter as its plain one.
        rows = [row.strip().replace('ｍ', 'm') for row in ROWS]
        self.assertEqual([line for line, _ in heard], ['通知 ' + row for row in rows])
        # As they are printed, a second apart: none waits behind another.
        times = [when for _, when in heard]
        for earlier, later in zip(times, times[1:]):
            self.assertGreater(later - earlier, 0.6, heard)
        # Every second, rows or not.
        self.step(['shift+Tab', 'shift+Tab'], 'selected ラジオボタン')
        self.step(['Down'], '前半のみ')
        self.step(['Down'], 'なし')
        self.step(['Tab', 'Tab'], 'ボール落下 カッコ 1秒毎 カッコトジ プッシュボタン')
        self.step(['Tab'], 'ボール落下 カッコ 2秒毎 カッコトジ プッシュボタン')
        heard = self.watch_fall(['space'])
        self.assertEqual([line for line, _ in heard], [f'通知 {t}秒' for t in range(FALL_SECONDS + 1)])

    def test_a_held_fall_stepped_and_slowed_and_its_picture_copied(self):
        self.start_program('ラジオボタン')
        self.step(['Tab', 'Tab', 'Tab'], 'ボール落下 カッコ 1秒毎 カッコトジ プッシュボタン')
        self.step(['space'], '^通知 0秒$')
        self.assertSaysOnce(['p'], '通知 一時停止')
        # Its time, such as "0.6秒", which speech-dispatcher passes on as "0 .6秒".
        self.step(['period'], r'^通知 [0-9][0-9 .]*秒$')
        self.assertSaysOnce(['h'], '通知 半分の速さ')
        self.assertSaysOnce(['Pause'], '通知 再開')
        self.assertSaysOnce(['ctrl+shift+c'], '通知 図をコピーしました')


if __name__ == '__main__':
    main()
