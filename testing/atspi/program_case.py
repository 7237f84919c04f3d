# SPDX-License-Identifier: MIT
"""A test case that starts the program under test for each test and ends it afterwards,
with main() to run a file of them: `TEST.py PROGRAM`, under run-under-bus."""

import subprocess
import sys
import unittest

import atspi_tree


class ProgramCase(unittest.TestCase):
    program = None  # the program's path, from the command line

    def setUp(self):
        atspi_tree.listen_to_every_event()
        self.process = subprocess.Popen([self.program])
        self.addCleanup(self.end)
        self.app = atspi_tree.application(self.process.pid)

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=atspi_tree.PATIENCE)


def main():
    ProgramCase.program = sys.argv.pop(1)
    unittest.main(verbosity=2)
