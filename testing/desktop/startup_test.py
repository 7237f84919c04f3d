# SPDX-License-Identifier: MIT
"""Every window of many starts answers (starts.py): on one processor and on many, on the
bus this test runs under and with none.

usage: startup_test.py PROGRAM"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import starts  # noqa: E402

STARTS = 240


class StartUp(unittest.TestCase):
    program = None

    def test_every_window_answers(self):
        starter = starts.Starter(self.program)
        try:
            done = starter.run(STARTS)
        finally:
            starter.end()
        failed = [s for s in done if s.failure is not None]
        if failed:
            self.fail("%d of %d starts gave no live window:\n" % (len(failed), STARTS)
                      + "\n".join("%s: %s" % (s.conditions(), s.failure) for s in failed))


if __name__ == "__main__":
    StartUp.program = sys.argv.pop(1)
    unittest.main(verbosity=2)
