#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""clipboard_test.py QUADSHIFT BALLDROP POLYPLOT: each program on an X server of its own,
Ctrl+Shift+C typed into its first window, and the clipboard read back by another X client
(xclip) as image/png: a PNG twice the window's size. Prints how long the image took to
reach the clipboard. Every process is ended by its id, every wait is bounded."""

import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import processes  # noqa: E402
from processes import PATIENCE  # noqa: E402


def run(args, env, timeout=PATIENCE):
    return subprocess.run(args, env=env, capture_output=True, timeout=timeout)


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


class ClipboardTest(unittest.TestCase):
    programs = {}

    def setUp(self):
        def spawn(arguments, **options):
            server = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options)
            self.addCleanup(processes.end, server)
            return server
        display = processes.x_display(spawn, "-screen", "0", "1920x1200x24")
        runtime = tempfile.TemporaryDirectory()
        self.addCleanup(runtime.cleanup)
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=runtime.name, NO_AT_BRIDGE="1")
        self.env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)

    def visible_windows(self, pid):
        found = run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], self.env)
        windows = {}
        for window in found.stdout.decode().split():
            geometry = run(["xdotool", "getwindowgeometry", "--shell", window], self.env).stdout.decode()
            values = dict(line.split("=") for line in geometry.split())
            windows[window] = (int(values["WIDTH"]), int(values["HEIGHT"]))
        return windows

    def window_of_size(self, pid, size):
        """The program's visible window of that size, once it shows."""
        deadline = time.monotonic() + PATIENCE
        while True:
            for window, shown in self.visible_windows(pid).items():
                if size is None or shown == size:
                    return window, shown
            self.assertLess(time.monotonic(), deadline, f"no window of {size}")
            time.sleep(0.05)

    def clipboard(self, target):
        return run(["xclip", "-selection", "clipboard", "-t", target, "-o"], self.env)

    def copy_picture(self, name, keys=(), size=None):
        """Starts the program, types `keys` into its first window, and copies the picture
        of its window of `size` (any first window when none is given)."""
        program = subprocess.Popen([self.programs[name]], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(processes.end, program)
        window, _ = self.window_of_size(program.pid, None)
        if keys:
            run(["xdotool", "windowfocus", "--sync", window], self.env)
            time.sleep(0.3)  # the focus-in must reach Qt before the keys
            run(["xdotool", "key", "--delay", "100", *keys], self.env)
        window, size = self.window_of_size(program.pid, size)
        focused = run(["xdotool", "windowfocus", "--sync", window], self.env)
        self.assertEqual(focused.returncode, 0, focused.stderr)
        # Qt takes the window as active once the focus-in event reaches it, which no other
        # client can see: the key is typed again until the picture comes, each time timed.
        deadline = time.monotonic() + PATIENCE
        took = None
        while took is None:
            self.assertLess(time.monotonic(), deadline, "no image/png on the clipboard")
            typed = time.monotonic()
            run(["xdotool", "key", "ctrl+shift+c"], self.env)
            while time.monotonic() < typed + 1:
                if b"image/png" in self.clipboard("TARGETS").stdout.split():
                    took = time.monotonic() - typed
                    break
                time.sleep(0.005)
        picture = self.clipboard("image/png")
        self.assertEqual(picture.returncode, 0, picture.stderr)
        print(f"{name}: window {size[0]}x{size[1]}, PNG {png_size(picture.stdout)} of {len(picture.stdout)} bytes "
              f"on the clipboard {took * 1000:.0f} ms after the key", file=sys.stderr)
        self.assertEqual(png_size(picture.stdout), (2 * size[0], 2 * size[1]))
        self.assertIsNone(program.poll(), "the program ended")
        return png_size(picture.stdout)

    def test_quadshift_title_window(self):
        self.copy_picture("quadshift")

    def test_quadshift_graph_window(self):
        # The first row ticked, then the start button.
        self.assertEqual(self.copy_picture("quadshift", ["space", "Tab", "Tab", "space"], (749, 506)), (1498, 1012))

    def test_balldrop(self):
        self.copy_picture("balldrop")

    def test_polyplot(self):
        self.copy_picture("polyplot")


if __name__ == "__main__":
    ClipboardTest.programs = dict(zip(["quadshift", "balldrop", "polyplot"], sys.argv[1:4]))
    del sys.argv[1:4]
    unittest.main(verbosity=2)
