# SPDX-License-Identifier: MIT
"""quadshift on a real desktop: zoom, full screen, the window manager's maximise and full
screen, and screens that change, read back from the X server."""

import sys
import os

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "testing", "desktop"))
import desktop  # noqa: E402
from lesson_values import TEXTS  # noqa: E402

TITLE = TEXTS["titleCaption"]
GRAPH = TEXTS["form1Caption"]
CLIENT = (749, 506)  # the graph window's client area at 100 %
TITLE_CLIENT = (586, 352)
SCREENS = [(1920, 1080, 0), (1366, 768, 40)]


def zoomed(size, percent):
    return tuple(int(v * percent / 100 + 0.5) for v in size)


def axes_crossing(picture):
    """Where the black axes cross: the middle of the column and of the row with the most
    black pixels, away from the heading and the controls at the top left."""
    height, width = len(picture), len(picture[0])
    columns = [0] * width
    rows = [0] * height
    for y in range(height // 3, height):
        for x, pixel in enumerate(picture[y]):
            if pixel == (0, 0, 0):
                columns[x] += 1
    for y in range(height):
        rows[y] = sum(1 for pixel in picture[y][width // 3:] if pixel == (0, 0, 0))

    def middle(counts):
        most = max(counts)
        at = [i for i, c in enumerate(counts) if c == most]
        return (at[0] + at[-1]) / 2
    return (middle(columns), middle(rows))


class GraphWindowCase(desktop.DesktopCase):
    def open_graph(self, screen):
        self.launch(*screen)
        d = self.desktop
        self.title = d.window(TITLE)
        d.settle([self.title])
        d.focus(self.title)
        d.keys("space", "Tab", "Tab", "Return")  # the first row, then スタート
        self.graph = d.window(GRAPH)
        d.until(lambda: d.is_viewable(self.graph), "the graph window to show")
        d.settle([self.graph, self.title])
        return self.graph

    def size(self, window):
        return self.desktop.geometry(window)[2:]

    def settle(self):
        self.desktop.settle([self.graph, self.title])


class ZoomAndFullScreen(GraphWindowCase):
    def test_zoom_in_full_screen_then_leave(self):
        for screen in SCREENS:
            with self.subTest(screen=screen):
                self.open_graph(screen)
                d = self.desktop
                d.keys("F11")
                self.settle()
                d.keys(*["ctrl+equal"] * 7)  # to 250 %, larger than either screen holds
                self.settle()
                d.keys("Escape")
                self.settle()
                self.assertNotIn("FULLSCREEN", d.states(self.graph))
                self.assertFitsWorkArea(self.graph)
                self.assertFitsWorkArea(self.title)
                d.keys("ctrl+0")
                self.settle()
                self.assertEqual(self.size(self.graph), CLIENT)
                self.assertEqual(self.size(self.title), TITLE_CLIENT)

    def test_maximise_zoom_restore(self):
        for screen in SCREENS:
            for steps in (["ctrl+equal"], ["ctrl+equal", "ctrl+equal", "ctrl+minus"], ["ctrl+minus"]):
                with self.subTest(screen=screen, steps=steps):
                    self.open_graph(screen)
                    d = self.desktop
                    d.wm(self.graph, "-b", "add,maximized_vert,maximized_horz")
                    self.settle()
                    d.keys(*steps)
                    self.settle()
                    d.wm(self.graph, "-b", "remove,maximized_vert,maximized_horz")
                    self.settle()
                    percent = {1: 110, -1: 90}[steps.count("ctrl+equal") - steps.count("ctrl+minus")]
                    self.assertEqual(self.size(self.graph), zoomed(CLIENT, percent))
                    d.keys("ctrl+0")
                    self.settle()
                    self.assertEqual(self.size(self.graph), CLIENT)

    def test_full_screen_asked_of_the_window_manager(self):
        for screen in SCREENS:
            for leave in ("Escape", "F11", "wm"):
                with self.subTest(screen=screen, leave=leave):
                    self.open_graph(screen)
                    d = self.desktop
                    before = d.geometry(self.graph)
                    d.wm(self.graph, "-b", "add,fullscreen")
                    self.settle()
                    self.assertIn("FULLSCREEN", d.states(self.graph))
                    self.assertLeavesFullScreen(self.graph, leave, before)


class Drag(GraphWindowCase):
    def test_zoom_during_a_drag_keeps_the_point_under_the_pointer(self):
        graph = self.open_graph(SCREENS[0])
        d = self.desktop
        x, y, _, _ = d.geometry(graph)
        held = (x + 500, y + 350)
        d.run("xdotool", "mousemove", str(held[0]), str(held[1]), "mousedown", "1")
        self.settle()
        origin = axes_crossing(d.picture(graph))
        d.keys("ctrl+equal")
        self.settle()
        zoomed_crossing = axes_crossing(d.picture(graph))
        d.run("xdotool", "mousemove_relative", "1", "0")
        self.settle()
        moved = axes_crossing(d.picture(graph))
        d.run("xdotool", "mouseup", "1")
        gx, gy, _, _ = d.geometry(graph)
        pointer = self.pointer()
        # The origin is as far from the pointer as before, times the zoom, and the next
        # move moves the plane by as much as the pointer.
        want = (pointer[0] - gx + (origin[0] + x - held[0]) * 1.1, pointer[1] - gy + (origin[1] + y - held[1]) * 1.1)
        self.assertLess(abs(moved[0] - want[0]) + abs(moved[1] - want[1]), 3, (moved, want))
        self.assertLess(abs(moved[0] - zoomed_crossing[0] - 1) + abs(moved[1] - zoomed_crossing[1]), 3,
                        "the plane jumped from %s to %s" % (zoomed_crossing, moved))

    def pointer(self):
        reply = self.desktop.root.query_pointer()
        return (reply.root_x, reply.root_y)

    def dragged_picture(self, graph):
        """Drags the plane once, puts the focus where no caret blinks, and returns the picture."""
        d = self.desktop
        x, y, _, _ = d.geometry(graph)
        d.run("xdotool", "mousemove", str(x + 400), str(y + 300), "mousedown", "1",
              "mousemove", str(x + 460), str(y + 340), "mouseup", "1", "mousemove", str(x + 300), str(y + 400))
        d.keys("Tab")  # no blinking caret in the pictures
        self.settle()
        return d.picture_bytes(graph)

    def test_coming_back_from_another_program_moves_no_plane(self):
        graph = self.open_graph(SCREENS[0])
        d = self.desktop
        before = self.dragged_picture(graph)
        other = d.other_program()
        for window in (other, graph, other, graph):
            d.focus(window)
        self.settle()
        self.assertTrue(d.picture_bytes(graph) == before, "the plane moved")

    def test_a_fast_wheel_spin_moves_no_plane(self):
        graph = self.open_graph(SCREENS[0])
        d = self.desktop
        before = self.dragged_picture(graph)
        with d.slow_window_manager():
            d.run("xdotool", "keydown", "ctrl", "click", "--repeat", "5", "--delay", "1", "4",
                  "click", "--repeat", "5", "--delay", "1", "5", "keyup", "ctrl")
        self.settle()
        self.assertEqual(self.size(graph), CLIENT)
        self.assertTrue(d.picture_bytes(graph) == before, "the plane moved")




FOCUS_MARK = (38, 112, 158)  # the style's highlight, darkened
OUTLINE_ON_WHITE = (102, 102, 102)


class Outlines(desktop.DesktopCase):
    def test_outlines_and_focus_marks_grow_with_the_zoom(self):
        self.launch(3840, 2160)
        d = self.desktop
        title = d.window(TITLE)
        d.settle([title])
        d.focus(title)
        widths = {}
        for percent, steps in ((100, 0), (200, 5), (300, 2)):  # 110 125 150 175 200, 250 300
            if steps:
                d.keys(*["ctrl+equal"] * steps)
            d.until(lambda: d.geometry(title)[2:] == zoomed(TITLE_CLIENT, percent), "%d %%" % percent)
            d.settle([title])
            # Across the middle of the first tick box, which has the focus: its focus
            # mark, then the outline of its tick square.
            left, top = zoomed((80, 176), percent)
            picture = d.picture(title)
            row = picture[top + zoomed((33, 33), percent)[1] // 2][left:]
            mark = desktop.run_length(row, FOCUS_MARK)
            outline = desktop.run_length(row[row.index(OUTLINE_ON_WHITE):], OUTLINE_ON_WHITE)
            # Across the middle of スタート: its border, then its face.
            left, top = zoomed((368, 176), percent)
            row = picture[top + zoomed((137, 105), percent)[1] // 2][left:]
            border = desktop.run_length(row, row[0])
            widths[percent] = (mark, outline, border)
        self.assertEqual(widths, {100: (2, 1, 1), 200: (4, 2, 2), 300: (6, 3, 3)})

if __name__ == "__main__":
    desktop.main()
