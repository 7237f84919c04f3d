#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""polyplot as a screen reader reads it, through the accessibility bus."""

import subprocess
import sys

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402  (needs the version chosen first)

from atspi_tree import EventLog, children, do_action, find, states, text, wait_for  # noqa: E402
from program_case import ProgramCase, main  # noqa: E402
from lesson_values import INTRODUCTION, MENU, PROMPT, TITLE, drawn  # noqa: E402


def type_keys(keys):
    for key in keys:
        if key == '\r':
            Atspi.generate_keyboard_event(0xff0d, None, Atspi.KeySynthType.PRESSRELEASE | Atspi.KeySynthType.SYM)
        else:
            Atspi.generate_keyboard_event(0, key, Atspi.KeySynthType.STRING)


def xdotool(*arguments):
    """What xdotool prints, a line an item."""
    return subprocess.run(['xdotool', *arguments], capture_output=True, text=True,
                          check=True).stdout.splitlines()


def lines(window):
    return [(c.get_role_name(), text(c)) for c in children(window)]


class Polyplot(ProgramCase):
    def setUp(self):
        super().setUp()
        self.window = children(self.app)[0]
        do_action(self.window, 'SetFocus')  # as the desktop gives a new window the keyboard
        wait_for('window with the keyboard', lambda: 'active' in states(self.window))

    def test_one_frame_named_by_its_title(self):
        self.assertEqual(self.app.get_name(), 'polyplot')
        self.assertEqual(len(children(self.app)), 1)
        window_id, = xdotool('search', '--onlyvisible', '--pid', str(self.process.pid))
        title, = xdotool('getwindowname', window_id)
        self.assertEqual(title, TITLE)
        self.assertEqual((self.window.get_role_name(), self.window.get_name()), ('frame', title))

    def test_introduction_is_read_as_rows(self):
        wait_for('introduction', lambda: len(children(self.window)) == len(INTRODUCTION))
        self.assertEqual(lines(self.window), [('label', row) for row in INTRODUCTION])

    def test_line_read_and_curve_told(self):
        wait_for('introduction', lambda: len(children(self.window)) == len(INTRODUCTION))
        type_keys('x')
        entry = find(self.window, 'text', '')
        self.assertEqual(text(entry), PROMPT)
        self.assertIn('focused', states(entry))
        with EventLog('object:text-changed', 'object:children-changed',
                      'object:property-change:accessible-description') as log:
            type_keys('0,0,0,2,1')
            wait_for('typed line', lambda: text(entry) == PROMPT + '0,0,0,2,1')
            self.assertEqual(entry.get_caret_offset(), len(PROMPT + '0,0,0,2,1'))
            type_keys('\r')
            wait_for('key menu', lambda: [t for _, t in lines(self.window)][-1:] == MENU[-1:])
        print('events of the line and the menu:', *log.events, sep='\n  ', file=sys.stderr)
        self.assertEqual(lines(self.window), [('label', PROMPT + '0,0,0,2,1')] + [('label', row) for row in MENU])
        self.assertEqual(self.window.get_description(), drawn('y = 2x + 1'))
        told = [e['data'] for e in log.of_type('object:text-changed:insert')]
        self.assertEqual(told[:9], list('0,0,0,2,1'))
        self.assertEqual(told[-len(MENU):], MENU)
        type_keys('9')
        wait_for('curves erased', lambda: not self.window.get_description())


if __name__ == '__main__':
    main()
