#!/usr/bin/python3
"""quadshift as a screen reader reads it, through the accessibility bus."""

import sys

from atspi_tree import EventLog, children, do_action, find, find_all, states, text, wait_for
from program_case import ProgramCase, main

TITLE = 'Index0 ver.Tovanel'
FIRST_CHOICE = 'y=x²+3 と比較する'


class Quadshift(ProgramCase):
    def start_first_choice(self):
        title = find(self.app, 'filler', TITLE)
        choice = find(title, 'check box', FIRST_CHOICE)
        do_action(choice, 'Toggle')
        wait_for('ticked first choice', lambda: 'checked' in states(choice))
        do_action(find(title, 'push button', 'スタート'), 'Press')
        return find(self.app, 'filler', 'y=ax^2+b ver.Tovanel')

    def test_title_window(self):
        self.assertEqual(self.app.get_name(), 'quadshift')
        self.assertEqual([w.get_name() for w in children(self.app)], [TITLE])
        title = find(self.app, 'filler', TITLE)
        for name in (FIRST_CHOICE, 'y=(x-2)² と比較する'):
            self.assertNotIn('checked', states(find(title, 'check box', name)))
        find(title, 'push button', 'スタート')
        # "発展" is there from the start, hidden until the first start.
        advanced, = find_all(title, 'push button', '発展')
        self.assertNotIn('showing', states(advanced))

    def test_up_steps_b_by_a_half(self):
        graph = self.start_first_choice()
        box = find(graph, 'text', 'b')
        self.assertEqual(text(box), '0')
        with EventLog('object:text-changed', 'object:property-change',
                      'object:announcement') as log:
            do_action(find(graph, 'push button', '▲'), 'Press')
            wait_for('b of 0.5', lambda: text(box) == '0.5')
            inserted = wait_for('insertion of 0.5',
                                lambda: log.of_type('object:text-changed:insert'))
        print('events of ▲:', *log.events, sep='\n  ', file=sys.stderr)
        self.assertEqual([(e['source'], e['data']) for e in inserted], [(('text', 'b'), '0.5')])

    def test_back_to_title_shows_the_advanced_button(self):
        graph = self.start_first_choice()
        title, = find_all(self.app, 'filler', TITLE)
        self.assertNotIn('showing', states(title))
        do_action(find(graph, 'push button', 'タイトルに戻る'), 'Press')
        # The hidden title window kept its objects; the button hidden so far now shows.
        find(title, 'push button', '発展')
        self.assertNotIn('showing', states(graph))


if __name__ == '__main__':
    main()
