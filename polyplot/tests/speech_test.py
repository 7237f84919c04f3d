#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What Orca says to a pupil who uses polyplot by keyboard alone."""

from speaking_desktop import SpeechCase, main

PROMPT = '係数を高い次数から順に入力して下さい マル カッコ 例 0 ,1 ,0 コンマ マイナス 9 ,0 カッコトジ'
MENU = 'キーを 押して 下さい マル カッコ 終了 コロン 1 カッコトジ カッコ 消去 コロン 9 カッコトジ'


class Polyplot(SpeechCase):
    def test_introduction_prompt_curve_menu_and_a_rejected_line(self):
        said = self.start_program('^通知 このシミュレーションは')
        self.assertTrue(said[-1].endswith('キーを押して下さい マル'), said)
        self.assertSaysOnce(['space'], '通知 ' + PROMPT)
        self.desktop.type_text('1,2')
        self.assertSaysOnce(['Return'], '通知 カギ 1 ,2 カギトジ は受け付けられません マル ' + PROMPT)
        self.desktop.type_text('0,0,1,0,-3')
        self.assertSaysOnce(['Return'], '通知 y イコール x の2乗 マイナス 3 を描きました ' + MENU)
        self.assertSaysOnce(['9'], '通知 ' + PROMPT)
        self.desktop.type_text('0,0,0,2,1')
        self.assertSaysOnce(['Return'], '通知 y イコール 2x プラス 1 を描きました ' + MENU)

    def test_picture_copied_in_a_key_wait_without_a_key(self):
        self.start_program('^通知 このシミュレーションは')
        self.assertSaysOnce(['ctrl+shift+c'], '通知 図をコピーしました')
        # The wait for any key is still waiting: the copy's key was no key of the program's.
        self.assertSaysOnce(['space'], '通知 ' + PROMPT)


if __name__ == '__main__':
    main()
