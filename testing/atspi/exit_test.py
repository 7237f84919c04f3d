#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""exit_test.py PROGRAM KEY...: the program, on a bus where a screen reader listens, has its
window closed right after the keys are typed: it ends with status 0 and, built with the
sanitizers, with nothing to report. While a reader listens, Qt's bridge holds each key
until the reader's registry has answered for it, so keys typed just before the end are
still held when the program ends. Run under run-under-bus."""

import subprocess
import sys
import unittest

from Xlib import XK, X
from Xlib import display as xdisplay
from Xlib.ext import xtest
from Xlib.protocol import event

import atspi_tree
from atspi_tree import PATIENCE


def type_and_close(window_id, keys):
    """Types the keys and asks the window to close, as a window manager does for its title
    bar's close button, all at once: the program reads them in one go."""
    connection = xdisplay.Display()
    try:
        window = connection.create_resource_object('window', window_id)
        for name in keys:
            code = connection.keysym_to_keycode(XK.string_to_keysym(name))
            xtest.fake_input(connection, X.KeyPress, code)
            xtest.fake_input(connection, X.KeyRelease, code)
        protocols = connection.intern_atom('WM_PROTOCOLS')
        delete = connection.intern_atom('WM_DELETE_WINDOW')
        window.send_event(event.ClientMessage(window=window, client_type=protocols,
                                              data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        connection.sync()
    finally:
        connection.close()


class ExitTest(unittest.TestCase):
    program = None
    keys = []

    def test_closed_right_after_keys(self):
        atspi_tree.listen_to_every_event()
        process = subprocess.Popen([self.program], stderr=subprocess.PIPE)
        self.addCleanup(self.end, process)
        atspi_tree.application(process.pid)
        found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--pid', str(process.pid)],
                               capture_output=True, timeout=PATIENCE, check=True)
        window = found.stdout.split()[0].decode()
        subprocess.run(['xdotool', 'windowfocus', '--sync', window], timeout=PATIENCE, check=True)
        type_and_close(int(window), self.keys)
        _, errors = process.communicate(timeout=4 * PATIENCE)  # the sanitizers' report takes a while
        self.assertEqual(process.returncode, 0, errors.decode(errors='replace')[-4000:])
        self.assertNotIn(b'Sanitizer', errors, errors.decode(errors='replace')[-4000:])

    @staticmethod
    def end(process):
        if process.poll() is None:
            process.kill()
        process.wait(timeout=PATIENCE)


if __name__ == '__main__':
    ExitTest.program = sys.argv[1]
    ExitTest.keys = sys.argv[2:]
    unittest.main(argv=sys.argv[:1], verbosity=2)
