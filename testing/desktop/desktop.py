# SPDX-License-Identifier: MIT
"""A real desktop for a test: Xvfb with RANDR, openbox as the window manager, screens of
chosen sizes and a panel that holds part of the screen; the program under test driven as
a person would (xdotool, wmctrl, xrandr) and its windows read back from the X server.

Every process started here is ended by its id; every wait has a limit."""

import contextlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from Xlib import X, Xatom
from Xlib import display as xdisplay

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import processes  # noqa: E402
from processes import PATIENCE  # noqa: E402  seconds any one thing may take to happen
QUIET = 0.3  # seconds without a change after which the desktop has settled

# The largest screen; Xvfb cannot grow its frame buffer beyond the size it starts at.
LARGEST = (3840, 2160)
SIZES = [(3840, 2160), (1920, 1080), (1366, 768)]


def _mode_info(width, height, name):
    # Timings do not matter to Xvfb.
    return dict(id=0, width=width, height=height, dot_clock=width * height * 60,
                h_sync_start=width + 8, h_sync_end=width + 16, h_total=width + 24, h_skew=0,
                v_sync_start=height + 1, v_sync_end=height + 2, v_total=height + 3,
                name_length=len(name), flags=0)


def run_length(row, colour):
    """How many pixels of `colour` the row starts with."""
    length = 0
    while length < len(row) and row[length] == colour:
        length += 1
    return length


class Desktop:
    """Xvfb and openbox, with a screen of `width` × `height` and a panel `panel` pixels high
    along its bottom."""

    def __init__(self, width, height, panel=0):
        self._processes = []
        self._home = tempfile.mkdtemp(prefix="desktop-test-")
        self._panel = None
        self._start_server()
        self.x = xdisplay.Display(self.name)
        self.root = self.x.screen().root
        self._add_modes()
        # The first screen is there before the window manager, which takes it as it starts.
        self._resize_screen(width, height, panel)
        self._start_window_manager()
        self.until(lambda: self.work_area() == (0, 0, width, height - panel),
                   lambda: "the work area: %s" % (self.work_area(),))

    # --- the server, its screens and the window manager

    def _start_server(self):
        def spawn(arguments, **options):
            server = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options)
            self._processes.append(server)
            return server
        self.name = processes.x_display(spawn, "-screen", "0", "%dx%dx24" % LARGEST, "+extension", "RANDR")

    def _add_modes(self):
        # Debian 12's Xvfb frees a mode when the client that made it leaves, so this
        # connection, open for the desktop's life, makes and keeps them.
        resources = self.root.xrandr_get_screen_resources()
        self._output = resources.outputs[0]
        known = {(m.width, m.height) for m in resources.modes}
        for width, height in SIZES:
            if (width, height) in known:
                continue
            name = "%dx%d" % (width, height)
            mode = self.root.xrandr_create_mode(_mode_info(width, height, name), name).mode
            self.x.xrandr_add_output_mode(self._output, mode)
        self.x.sync()

    def _start_window_manager(self):
        config = os.path.join(self._home, "rc.xml")
        shutil.copy("/etc/xdg/openbox/rc.xml", config)
        self._window_manager = self.start(["openbox", "--config-file", config], errors=subprocess.DEVNULL)
        # Openbox names its theme once it has taken the windows already there.
        theme = self.x.intern_atom("_OB_THEME")
        self.until(lambda: theme in self.root.list_properties(), "openbox to start")

    def set_screen(self, width, height, panel=0):
        """A new size of the screen, with a panel of `panel` pixels along its bottom."""
        self._resize_screen(width, height, panel)
        self.until(lambda: self.work_area() == (0, 0, width, height - panel),
                   lambda: "the work area to follow: %s" % (self.work_area(),))

    def _resize_screen(self, width, height, panel):
        subprocess.run(["xrandr", "-d", self.name, "-s", "%dx%d" % (width, height)], check=True,
                       timeout=PATIENCE, stdout=subprocess.DEVNULL)
        if self._panel is not None:
            self._panel.destroy()
            self._panel = None
        if panel:
            self._panel = self._make_panel(width, height, panel)

    def _make_panel(self, width, height, thickness):
        panel = self.root.create_window(0, height - thickness, width, thickness, 0, X.CopyFromParent,
                                        background_pixel=self.x.screen().black_pixel)
        atom = self.x.intern_atom
        panel.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
        panel.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, 0, thickness])
        panel.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                              [0, 0, 0, thickness, 0, 0, 0, 0, 0, 0, 0, width - 1])
        panel.map()
        self.x.sync()
        return panel

    def other_program(self):
        """A window of another program, which the window manager manages and can activate."""
        window = self.root.create_window(10, 10, 200, 100, 0, X.CopyFromParent,
                                         background_pixel=self.x.screen().white_pixel)
        window.set_wm_name("other")
        window.change_property(self.x.intern_atom("_NET_WM_NAME"), self.x.intern_atom("UTF8_STRING"), 8, b"other")
        window.map()
        self.x.sync()
        return self.window("other")

    @contextlib.contextmanager
    def slow_window_manager(self):
        """The window manager stopped for the block, then let go: its answers to what the
        program asked of it meanwhile all come after the program moved on."""
        self._window_manager.send_signal(signal.SIGSTOP)
        try:
            yield
            time.sleep(QUIET)
        finally:
            self._window_manager.send_signal(signal.SIGCONT)

    def work_area(self):
        area = self._property(self.root, "_NET_WORKAREA")
        return tuple(area[:4]) if area else None

    def end(self):
        self.x.close()
        for process in reversed(self._processes):
            processes.end(process)
        shutil.rmtree(self._home, ignore_errors=True)

    # --- programs

    def start(self, command, errors=subprocess.PIPE, environment=None):
        """Starts a program on the desktop, in a session of its own; its errors are kept to read.
        `environment` sets variables, and removes those set to None."""
        env = dict(os.environ, DISPLAY=self.name, HOME=self._home, XDG_CONFIG_HOME=self._home,
                   QT_QPA_PLATFORM="xcb", NO_AT_BRIDGE="1")
        env.pop("WAYLAND_DISPLAY", None)
        for name, value in (environment or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=errors,
                                   start_new_session=True)
        self._processes.append(process)
        return process

    # --- reading the desktop

    def _property(self, window, name, kind=X.AnyPropertyType):
        try:
            value = window.get_full_property(self.x.intern_atom(name), kind)
        except Exception:  # the window went
            return None
        return value.value if value else None

    def clients(self):
        ids = self._property(self.root, "_NET_CLIENT_LIST") or []
        return [self.x.create_resource_object("window", i) for i in ids]

    def window(self, title):
        """The program's top-level window of that title, once the window manager manages it."""
        def find():
            for client in self.clients():
                name = self._property(client, "_NET_WM_NAME")
                if name is not None and name.decode() == title:
                    return client
            return None
        return self.until(find, "a window titled " + title)

    def geometry(self, window):
        """The client area's place and size on the screen."""
        g = window.get_geometry()
        at = window.translate_coords(self.root, 0, 0)
        return (-at.x, -at.y, g.width, g.height)

    def frame(self, window):
        left, right, top, bottom = self._property(window, "_NET_FRAME_EXTENTS") or (0, 0, 0, 0)
        x, y, w, h = self.geometry(window)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def states(self, window):
        atoms = self._property(window, "_NET_WM_STATE") or []
        return {self.x.get_atom_name(a).replace("_NET_WM_STATE_", "") for a in atoms}

    def is_viewable(self, window):
        try:
            return window.get_attributes().map_state == X.IsViewable
        except Exception:
            return False

    def picture(self, window):
        """The window's pixels as rows of (r, g, b)."""
        g = window.get_geometry()
        image = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        rows = []
        for y in range(g.height):
            row = data[y * g.width * 4:(y + 1) * g.width * 4]
            rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, len(row), 4)])
        return rows

    def picture_bytes(self, window):
        """The window's size and pixels as the server holds them, for comparing whole pictures."""
        g = window.get_geometry()
        return (g.width, g.height, window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data)

    # --- driving

    def run(self, *command):
        subprocess.run(list(command), check=True, timeout=PATIENCE, env=dict(os.environ, DISPLAY=self.name),
                       stdout=subprocess.DEVNULL)

    def keys(self, *keys):
        self.run("xdotool", "key", "--delay", "30", *keys)

    def focus(self, window):
        self.run("xdotool", "windowactivate", "--sync", str(window.id))
        self.settle()

    def wm(self, window, *arguments):
        self.run("wmctrl", "-i", "-r", hex(window.id), *arguments)

    # --- waiting

    def until(self, condition, what, patience=PATIENCE):
        deadline = time.monotonic() + patience
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("waited %g s for %s" % (patience, what() if callable(what) else what))
            time.sleep(0.02)

    def settle(self, watched=()):
        """Until nothing watched has changed its place, size, frame, state or showing for a
        while: the program and the window manager have answered."""
        def snapshot():
            shot = []
            for window in watched:
                try:
                    shot.append((self.geometry(window), self.frame(window), self.states(window),
                                 self.is_viewable(window)))
                except Exception:
                    shot.append(None)
            return shot
        deadline = time.monotonic() + PATIENCE
        last, since = snapshot(), time.monotonic()
        while time.monotonic() - since < QUIET:
            if time.monotonic() > deadline:
                raise AssertionError("the windows did not settle")
            time.sleep(0.05)
            now = snapshot()
            if now != last:
                last, since = now, time.monotonic()


class DesktopCase(unittest.TestCase):
    """A test of the program (set from the command line) on desktops of its own."""

    program = None
    desktop = None

    def launch(self, width=1920, height=1080, panel=0):
        """Ends the desktop before, if any; starts the program on a fresh one with that screen."""
        self.end_desktop()
        self.desktop = Desktop(width, height, panel)
        self.process = self.desktop.start([self.program])

    def tearDown(self):
        self.end_desktop()

    def end_desktop(self):
        if self.desktop is None:
            return
        if self.process.poll() is None:
            os.killpg(self.process.pid, 15)
        try:
            _, errors = self.process.communicate(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, 9)
            _, errors = self.process.communicate(timeout=PATIENCE)
        self.desktop.end()
        self.desktop = None
        self.assertNotIn(b"Negative sizes", errors, errors.decode(errors="replace"))

    def assertLeavesFullScreen(self, window, leave, before):
        """Leaves full screen as the window manager ("wm") or a key typed into the window
        does, and checks the window is back as it was: shown, not full screen, at `before`."""
        d = self.desktop
        if leave == "wm":
            d.wm(window, "-b", "remove,fullscreen")
        else:
            d.focus(window)
            d.keys(leave)
        d.settle([window])
        self.assertTrue(d.is_viewable(window), "the window went")
        self.assertNotIn("FULLSCREEN", d.states(window))
        self.assertEqual(d.geometry(window), before)

    def assertFitsWorkArea(self, window):
        x, y, w, h = self.desktop.frame(window)
        ax, ay, aw, ah = self.desktop.work_area()
        self.assertTrue(ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah,
                        "frame %s outside the work area %s" % ((x, y, w, h), (ax, ay, aw, ah)))


def main():
    import sys
    DesktopCase.program = sys.argv.pop(1)
    unittest.main(verbosity=2)
