# SPDX-License-Identifier: MIT
"""polyplot on a real desktop: the window manager's maximise and full screen, and a
screen that changes, read back from the X server."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "testing", "desktop"))
import desktop  # noqa: E402
from lesson_values import TITLE  # noqa: E402

LAID_OUT = (800, 720)
WHITE = (255, 255, 255)


def runs(row, colour):
    """The lengths of the runs of `colour` along a row of pixels."""
    lengths, length = [], 0
    for pixel in row + [None]:
        if pixel == colour:
            length += 1
        elif length:
            lengths.append(length)
            length = 0
    return lengths


class PolyplotCase(desktop.DesktopCase):
    def open(self, width=1920, height=1080, panel=0):
        self.launch(width, height, panel)
        self.window = self.desktop.window(TITLE)
        self.desktop.settle([self.window])
        return self.window

    def settle(self):
        self.desktop.settle([self.window])


class WindowManager(PolyplotCase):
    def test_maximised_draws_whole_pixel_lines(self):
        window = self.open()
        d = self.desktop
        d.focus(window)
        d.keys("space")  # past the introduction, to the grid
        self.settle()
        for way in ("add,maximized_vert,maximized_horz", "remove,maximized_vert,maximized_horz"):
            d.wm(window, "-b", way)
            self.settle()
            picture = d.picture(window)
            # Along a row between two horizontal grid lines: the vertical white lines.
            widths = set(runs(picture[len(picture) // 2 + 5], WHITE))
            self.assertEqual(len(widths), 1, "%s: white lines %s px wide" % (way, sorted(widths)))

    def test_full_screen_asked_of_the_window_manager(self):
        for leave in ("Escape", "F11", "wm"):
            with self.subTest(leave=leave):
                window = self.open()
                d = self.desktop
                before = d.geometry(window)
                d.wm(window, "-b", "add,fullscreen")
                self.settle()
                self.assertIn("FULLSCREEN", d.states(window))
                self.assertLeavesFullScreen(window, leave, before)


class ScreenChange(PolyplotCase):
    def test_a_smaller_screen_refits_the_window(self):
        window = self.open(3840, 2160)
        d = self.desktop
        d.focus(window)
        d.keys(*["ctrl+equal"] * 8)  # up to 250 %, the largest step that fits
        self.settle()
        self.assertEqual(d.geometry(window)[2:], (2000, 1800))
        d.set_screen(1366, 768, 40)
        self.settle()
        self.assertFitsWorkArea(window)
        self.assertEqual(d.geometry(window)[2:], (720, 648))  # 90 %


    def test_full_screen_follows_the_screen(self):
        window = self.open(1920, 1080)
        d = self.desktop
        d.focus(window)
        d.keys("F11")
        self.settle()
        d.set_screen(1366, 768, 40)
        self.settle()
        self.assertIn("FULLSCREEN", d.states(window))
        self.assertEqual(d.geometry(window), (0, 0, 1366, 768))
        d.keys("Escape")
        self.settle()
        self.assertFitsWorkArea(window)


class Keys(PolyplotCase):
    def test_escape_outside_full_screen_is_the_programs(self):
        window = self.open()
        d = self.desktop
        d.focus(window)
        d.keys("Escape")  # any key ends the introduction and draws the grid
        self.settle()
        picture = d.picture(window)
        self.assertTrue(WHITE in picture[len(picture) // 2 + 5], "the introduction is still shown")
        self.assertNotIn("FULLSCREEN", d.states(window))

if __name__ == "__main__":
    desktop.main()
