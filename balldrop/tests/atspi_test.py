#!/usr/bin/python3
"""balldrop as a screen reader reads it, through the accessibility bus."""

from atspi_tree import PATIENCE, children, do_action, find, states, wait_for
from program_case import ProgramCase, main

OPTIONS = {  # frame: its option buttons, top to bottom, and the one chosen at start
    '目盛り': (['あり', 'なし'], 'なし'),
    'データ表示': (['すべて', '前半のみ', 'なし'], 'なし'),
    'ボールの跡': (['残す', '残さない'], '残さない'),
}
BUTTONS = ['\u3000ボール落下\u3000 (１秒毎)', '\u3000ボール落下\u3000 (２秒毎)', '終了']


class Balldrop(ProgramCase):
    def setUp(self):
        super().setUp()
        self.window = find(self.app, 'filler', '４．関数(r.Salvi)')

    def test_option_frames_and_buttons(self):
        for frame_name, (options, chosen) in OPTIONS.items():
            with self.subTest(frame=frame_name):
                frame = find(self.window, 'panel', frame_name)
                buttons = children(frame)
                self.assertEqual([(b.get_role_name(), b.get_name()) for b in buttons],
                                 [('radio button', name) for name in options])
                self.assertEqual([b.get_name() for b in buttons if 'checked' in states(b)],
                                 [chosen])
        for name in BUTTONS:
            find(self.window, 'push button', name)

    def test_choosing_an_option_unchooses_its_sister(self):
        frame = find(self.window, 'panel', '目盛り')
        do_action(find(frame, 'radio button', 'あり'), 'Toggle')
        wait_for('scale chosen', lambda: 'checked' in states(find(frame, 'radio button', 'あり')))
        self.assertNotIn('checked', states(find(frame, 'radio button', 'なし')))

    def test_end_button_ends_the_program(self):
        do_action(find(self.window, 'push button', '終了'), 'Press')
        self.assertEqual(self.process.wait(timeout=PATIENCE), 0)


if __name__ == '__main__':
    main()
