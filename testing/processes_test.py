#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""processes_test.py: the test desktops' X server as processes.py decides it, started with
its screen or the one asked for, or named from outside; and the shell launchers' entry
point, which ends its server with itself."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import processes  # noqa: E402
from processes import PATIENCE  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def screen(display):
    """The screen's size and depth, as "1280x1024x24"."""
    shown = subprocess.run(["xdpyinfo", "-display", display], capture_output=True, text=True,
                           timeout=PATIENCE, check=True).stdout
    size = next(line.split()[1] for line in shown.splitlines() if "dimensions:" in line)
    depth = next(line.split()[-2] for line in shown.splitlines() if "depth of root window:" in line)
    return "%sx%s" % (size, depth)


class XDisplayTest(unittest.TestCase):
    def setUp(self):
        self.env = dict(os.environ)
        os.environ.pop(processes.GIVEN_DISPLAY, None)
        self.addCleanup(lambda: (os.environ.clear(), os.environ.update(self.env)))
        self.servers = []

    def spawn(self, arguments, **options):
        server = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options)
        self.servers.append(server)
        self.addCleanup(processes.end, server)
        return server

    def test_starts_a_server_with_the_screen_asked_for(self):
        # SCREEN is Xvfb's own default: another shows that it is the one given.
        self.addCleanup(setattr, processes, "SCREEN", processes.SCREEN)
        processes.SCREEN = "800x600x24"
        for options, shown in [((), "800x600x24"), (("-screen", "0", "640x480x16"), "640x480x16")]:
            with self.subTest(options=options):
                display = processes.x_display(self.spawn, *options)
                self.assertRegex(display, r"^:\d+$")
                self.assertEqual(screen(display), shown)

    def test_a_display_named_from_outside_is_used(self):
        given = processes.x_display(self.spawn)
        os.environ[processes.GIVEN_DISPLAY] = given
        self.assertEqual(processes.x_display(self.spawn, "-screen", "0", "640x480x24"), given)
        self.assertEqual(len(self.servers), 1)
        told = subprocess.run([sys.executable, os.path.join(HERE, "processes.py"), "x-server"],
                              capture_output=True, text=True, timeout=PATIENCE, check=True).stdout
        self.assertEqual(told, "%s %s\n" % (given, PATIENCE))

    def test_the_launchers_entry_point_ends_its_server_with_itself(self):
        holder = subprocess.Popen([sys.executable, os.path.join(HERE, "processes.py"), "x-server"],
                                  stdout=subprocess.PIPE, text=True)
        self.addCleanup(holder.stdout.close)
        self.addCleanup(processes.end, holder)
        display, patience = holder.stdout.readline().split()
        self.assertEqual(patience, str(PATIENCE))
        self.assertEqual(screen(display), "1280x1024x24")
        server = subprocess.run(["pgrep", "-P", str(holder.pid), "-x", "Xvfb"], capture_output=True, text=True,
                                timeout=PATIENCE).stdout.split()
        self.assertEqual(len(server), 1, "the holder's servers: %s" % server)
        holder.terminate()
        holder.wait(timeout=PATIENCE)
        self.assertFalse(os.path.exists("/proc/" + server[0]), "the server outlived its holder")

if __name__ == "__main__":
    unittest.main(verbosity=2)
