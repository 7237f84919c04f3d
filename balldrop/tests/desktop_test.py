# SPDX-License-Identifier: MIT
"""balldrop on a real desktop: full screen by F11 and by the window manager, the seconds
label and its bold text at every zoom, a screen that changes."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "testing", "desktop"))
import desktop  # noqa: E402
from lesson_values import NUMBERS  # noqa: E402

TITLE = "４．関数(r.Salvi)"
TWIPS_PER_PIXEL = 15
CLIENT = (NUMBERS["clientWidth"] // TWIPS_PER_PIXEL, NUMBERS["clientHeight"] // TWIPS_PER_PIXEL)
RED = (255, 0, 0)


def zoomed(percent):
    """The client area at a zoom, rounded half up as the window rounds it."""
    return tuple(int(v * percent / 100 + 0.5) for v in CLIENT)


def red_box(picture):
    """The seconds label: the box around its red pixels, as (left, top, right, bottom)."""
    xs, ys = [], []
    for y, row in enumerate(picture):
        for x, pixel in enumerate(row):
            if pixel == RED:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs), max(ys))


def stem_width(picture):
    """The width of the first dark stroke across the middle of the seconds label: the
    left stem of its □."""
    left, top, right, bottom = red_box(picture)
    row = picture[(top + bottom) // 2][left:right + 1]
    dark = [max(pixel) < 96 for pixel in row]
    start = dark.index(True)
    return dark[start:].index(False)


class BalldropCase(desktop.DesktopCase):
    def open(self, width=1920, height=1080, panel=0):
        self.launch(width, height, panel)
        self.window = self.desktop.window(TITLE)
        self.desktop.settle([self.window])
        self.desktop.focus(self.window)
        return self.window

    def settle(self):
        self.desktop.settle([self.window])

    def picture(self):
        return self.desktop.picture(self.window)


class FullScreen(BalldropCase):
    def test_seconds_label_after_full_screen(self):
        self.open()
        d = self.desktop
        d.keys(*["ctrl+equal"] * 5)  # 200 %, the zoom full screen shows on this screen
        self.settle()
        at200 = red_box(self.picture())
        for zoom_out in (0, 2):  # full screen at the window's zoom, and at 150 %
            if zoom_out:
                d.keys(*["ctrl+minus"] * zoom_out)
                self.settle()
            before = red_box(self.picture())
            d.keys("F11")
            self.settle()
            full = red_box(self.picture())
            self.assertEqual((full[2] - full[0], full[3] - full[1]), (at200[2] - at200[0], at200[3] - at200[1]))
            d.keys("Escape")
            self.settle()
            self.assertEqual(red_box(self.picture()), before)

    def test_full_screen_asked_of_the_window_manager(self):
        for leave in ("Escape", "F11", "wm"):
            with self.subTest(leave=leave):
                window = self.open()
                d = self.desktop
                before = d.geometry(window)
                d.keys("F11")
                self.settle()
                by_key = self.picture()
                d.keys("F11")
                self.settle()
                d.wm(window, "-b", "add,fullscreen")
                self.settle()
                self.assertIn("FULLSCREEN", d.states(window))
                self.assertTrue(self.picture() == by_key, "not laid out as F11 lays it out")
                self.assertLeavesFullScreen(window, leave, before)


class Zoom(BalldropCase):
    def test_bold_stays_bold(self):
        self.open(3840, 2160)
        d = self.desktop
        stems = {100: stem_width(self.picture())}
        for percent, steps in ((200, 5), (300, 2)):  # 110 125 150 175 200, 250 300
            d.keys(*["ctrl+equal"] * steps)
            self.settle()
            self.assertEqual(d.geometry(self.window)[2:], zoomed(percent))
            stems[percent] = stem_width(self.picture())
        print("stems of the bold □ at 100/200/300 %:", stems, file=sys.stderr)
        for percent in (200, 300):
            self.assertGreaterEqual(stems[percent], stems[100] * percent // 100 - 1, stems)

    def test_a_smaller_screen_refits_the_window(self):
        self.open(3840, 2160)
        d = self.desktop
        d.keys(*["ctrl+equal"] * 7)  # 300 %
        self.settle()
        d.set_screen(1366, 768, 40)
        self.settle()
        self.assertFitsWorkArea(self.window)
        self.assertEqual(d.geometry(self.window)[2:], zoomed(NUMBERS["smallScreenPercent"]))

    def test_full_screen_follows_the_screen(self):
        self.open(1920, 1080)
        d = self.desktop
        d.keys(*["ctrl+equal"] * 3)  # 150 %
        self.settle()
        d.keys("F11")
        self.settle()
        d.set_screen(1366, 768, 40)
        self.settle()
        self.assertEqual(d.geometry(self.window), (0, 0, 1366, 768))
        d.keys("Escape")
        self.settle()
        self.assertFitsWorkArea(self.window)
        self.assertEqual(d.geometry(self.window)[2:], zoomed(NUMBERS["smallScreenAfterFullScreenPercent"]))

if __name__ == "__main__":
    desktop.main()
