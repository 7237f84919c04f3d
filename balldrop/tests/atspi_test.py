#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""balldrop as a screen reader reads it, through the accessibility bus."""

import sys

from atspi_tree import PATIENCE, EventLog, children, do_action, find, find_all, states, text, wait_for
from lesson_values import ROWS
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
        self.window = find(self.app, 'frame', '４．関数(r.Salvi)')

    def choose(self, frame, option):
        button = find(find(self.window, 'panel', frame), 'radio button', option)
        do_action(button, 'Toggle')
        wait_for(f'{option} chosen', lambda: 'checked' in states(button))

    def rows(self):
        return [(c.get_name(), text(c)) for c in children(self.window)
                if c.get_role_name() == 'label' and c.get_name().endswith('ｍ')]

    def test_pictures_named_by_what_they_show(self):
        self.assertEqual([(c.get_role_name(), c.get_name()) for c in children(self.window)[:2]],
                         [('image', '斜塔の上からボールを落とす人'), ('image', 'ボールを見上げる子ども')])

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
        self.choose('目盛り', 'あり')
        self.assertNotIn('checked', states(find(find(self.window, 'panel', '目盛り'), 'radio button', 'なし')))

    def test_seconds_and_rows_are_told_as_the_ball_falls(self):
        self.choose('データ表示', 'すべて')
        with EventLog('object:property-change:accessible-name', 'object:children-changed') as log:
            do_action(find(self.window, 'push button', BUTTONS[0]), 'Press')
            find(self.window, 'label', ROWS[1].strip(), timeout=PATIENCE + 2)
        print('events of the first second:', *log.events, sep='\n  ', file=sys.stderr)
        first = [row.strip() for row in ROWS[:2]]
        self.assertEqual(self.rows()[:2], [(row, row) for row in first])
        self.assertIn(('label', ' 1秒'), [e['source'] for e in log.of_type('object:property-change:accessible-name')])
        added = [e['data'] for e in log.of_type('object:children-changed:add')]
        self.assertEqual(added[:2], [('label', row) for row in first])
        # Erasing the rows takes them out of the tree.
        self.choose('データ表示', 'なし')
        wait_for('rows erased', lambda: not self.rows())
        self.assertEqual(find_all(self.window, 'label', first[0]), [])

    def test_end_button_ends_the_program(self):
        do_action(find(self.window, 'push button', '終了'), 'Press')
        self.assertEqual(self.process.wait(timeout=PATIENCE), 0)


if __name__ == '__main__':
    main()
