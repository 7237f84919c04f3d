#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""quadshift as a screen reader reads it, through the accessibility bus."""

import sys

from atspi_tree import (CachingReader, EventLog, children, do_action, find, find_all, states,
                        text, wait_for)
from lesson_values import TEXTS, graph_window, step_down_button, step_up_button
from program_case import ProgramCase, main

TITLE = TEXTS['titleWindow']
FIRST_CHOICE = TEXTS['firstRow']
SECOND_CHOICE = TEXTS['secondRow']
FIRST_GRAPH = graph_window(TEXTS['form1Formula'])
START = TEXTS['start']
ADVANCED = TEXTS['advanced']
BACK = TEXTS['backToTitle']
ONE_STEP = TEXTS['oneStepUp']


def window(app, name):
    """The frame of that name, found afresh among app's windows."""
    return wait_for(f'window {name!r}',
                    lambda: next((w for w in children(app) if w.get_name() == name), None))


def shown(obj):
    return {'showing', 'visible'} <= states(obj)


class Quadshift(ProgramCase):
    def start_first_choice(self):
        title = find(self.app, 'frame', TITLE)
        choice = find(title, 'check box', FIRST_CHOICE)
        do_action(choice, 'Toggle')
        wait_for('ticked first choice', lambda: 'checked' in states(choice))
        do_action(find(title, 'push button', START), 'Press')
        return find(self.app, 'frame', FIRST_GRAPH)

    def test_title_window(self):
        self.assertEqual(self.app.get_name(), 'quadshift')
        self.assertEqual([(w.get_role_name(), w.get_name()) for w in children(self.app)],
                         [('frame', TITLE)])
        title = find(self.app, 'frame', TITLE)
        # Each formula is one object read in words: no raised "2" of its own.
        self.assertEqual([(c.get_role_name(), c.get_name()) for c in children(title)],
                         [('label', TEXTS['baseFormula']), ('label', TEXTS['question']),
                          ('check box', FIRST_CHOICE), ('label', FIRST_CHOICE),
                          ('push button', START),
                          ('check box', SECOND_CHOICE), ('label', SECOND_CHOICE),
                          ('push button', ADVANCED)])
        for name in (FIRST_CHOICE, SECOND_CHOICE):
            self.assertNotIn('checked', states(find(title, 'check box', name)))
        # "発展" is there from the start, hidden until the first start.
        advanced, = find_all(title, 'push button', ADVANCED)
        self.assertNotIn('showing', states(advanced))

    def test_up_steps_b_by_a_half(self):
        graph = self.start_first_choice()
        self.assertEqual(find(graph, 'label', TEXTS['form1Formula']).get_role_name(), 'label')
        find(graph, 'push button', step_down_button('b'))
        box = find(graph, 'text', 'b')
        self.assertEqual(text(box), '0')
        with EventLog('object:text-changed', 'object:property-change',
                      'object:announcement') as log:
            do_action(find(graph, 'push button', step_up_button('b')), 'Press')
            wait_for('b of ' + ONE_STEP, lambda: text(box) == ONE_STEP)
            inserted = wait_for('insertion of ' + ONE_STEP,
                                lambda: log.of_type('object:text-changed:insert'))
        print('events of ▲:', *log.events, sep='\n  ', file=sys.stderr)
        self.assertEqual([(e['source'], e['data']) for e in inserted], [(('text', 'b'), ONE_STEP)])

    def test_toggle_moves_the_choice(self):
        title = find(self.app, 'frame', TITLE)
        first = find(title, 'check box', FIRST_CHOICE)
        second = find(title, 'check box', SECOND_CHOICE)
        do_action(first, 'Toggle')
        wait_for('ticked first choice', lambda: 'checked' in states(first))
        with EventLog('object:state-changed:checked') as log:
            do_action(second, 'Toggle')
            changes = wait_for('both rows told', lambda: len(log.events) >= 2 and log.events)
        print('events of Toggle:', *log.events, sep='\n  ', file=sys.stderr)
        self.assertEqual(sorted((e['source'][1], e['detail1']) for e in changes),
                         [(FIRST_CHOICE, 0), (SECOND_CHOICE, 1)])
        self.assertEqual(['checked' in states(box) for box in (first, second)], [False, True])
        do_action(find(title, 'push button', START), 'Press')
        find(self.app, 'frame', graph_window(TEXTS['form2Formula']))

    def test_back_to_title_shows_the_advanced_button(self):
        graph = self.start_first_choice()
        do_action(find(graph, 'push button', BACK), 'Press')
        # The button hidden so far now shows.
        find(find(self.app, 'frame', TITLE), 'push button', ADVANCED)
        self.assertNotIn('showing', states(window(self.app, FIRST_GRAPH)))

    def test_caching_reader_finds_what_is_shown_again(self):
        with CachingReader(self.app):
            title = window(self.app, TITLE)
            before = [c.get_name() for c in children(title)]  # read while "発展" is hidden
            graph = self.start_first_choice()
            children(graph)
            title = window(self.app, TITLE)
            self.assertTrue(all(not shown(c) for c in children(title)))  # read while hidden
            do_action(find(graph, 'push button', BACK), 'Press')
            title = wait_for('title window shown again', lambda: shown(window(self.app, TITLE))
                             and window(self.app, TITLE))
            objects = wait_for('all of it shown', lambda: all(shown(c) for c in children(title))
                               and children(title))
            self.assertEqual([c.get_name() for c in objects], before)
            do_action(find(title, 'push button', START), 'Press')
            graph = wait_for('graph window shown again', lambda: shown(window(self.app, FIRST_GRAPH))
                             and window(self.app, FIRST_GRAPH))
            self.assertEqual(sorted(c.get_name() for c in children(graph) if shown(c)),
                             sorted([TEXTS['heading'], BACK, TEXTS['baseFormula'], step_up_button('b'),
                                     TEXTS['form1Formula'], 'b', step_down_button('b')]))


if __name__ == '__main__':
    main()
