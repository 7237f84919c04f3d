# SPDX-License-Identifier: MIT
"""A program started many times on a real desktop, each window asked to answer once it is
shown. Half the starts are confined to one processor, where the order of the start's
threads is most nearly left to the scheduler alone; a third have no session bus, the
others share the bus of the caller (run it inside dbus-run-session). A window that does
not answer the window manager's ping (_NET_WM_PING) within ANSWER s of being shown is a
dead window. Every process is ended by its id; every wait has a limit."""

import os
import select
import tempfile
import time

from Xlib import X, Xatom
from Xlib import display as xdisplay
from Xlib.protocol import event as xevent

import desktop
from desktop import PATIENCE

ANSWER = 2  # seconds a shown window has to answer


class Start:
    """One start of the program: how it was started, and what came of it."""

    def __init__(self, number, processor, bus):
        self.number = number
        self.processor = processor  # the one it was confined to, or None
        self.bus = bus
        self.process = None
        self.started = self.window = self.pinged = None
        self.answered = False
        self.failure = None

    def conditions(self):
        where = "on processor %d" % self.processor if self.processor is not None else "on any processor"
        return "start %d (%s, %s)" % (self.number, where, "on the bus" if self.bus else "no session bus")


class Starter:
    """Starts on a desktop of its own; end() ends it."""

    def __init__(self, program):
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise RuntimeError("run inside dbus-run-session")
        self.program = program
        self.desktop = desktop.Desktop(1920, 1080)
        # Pings and their answers on a connection of their own. Qt sends its answer to the
        # root window, to those that watch the root's own structure (not its children's).
        self.x = xdisplay.Display(self.desktop.name)
        self.root = self.x.screen().root
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.protocols = self.x.intern_atom("WM_PROTOCOLS")
        self.ping = self.x.intern_atom("_NET_WM_PING")
        self.client_list = self.x.intern_atom("_NET_CLIENT_LIST")
        self.pid = self.x.intern_atom("_NET_WM_PID")
        # Without a bus libdbus would also look for one in the user's runtime folder.
        self.no_bus_runtime = tempfile.mkdtemp(prefix="starts-")

    def end(self):
        self.x.close()
        self.desktop.end()
        os.rmdir(self.no_bus_runtime)

    def run(self, count):
        """Starts the program `count` times, several side by side; returns the starts."""
        allowed = sorted(os.sched_getaffinity(0))
        # Confined starts take the allowed processors in turn, so that they do not wait on
        # one another.
        starts = [Start(n, allowed[(n // 2) % len(allowed)] if n % 2 == 0 else None, n % 3 != 0)
                  for n in range(count)]
        side_by_side = max(2, min(8, len(allowed) // 2))
        waiting, running = list(starts), []
        while waiting or running:
            while waiting and len(running) < side_by_side:
                running.append(self._launch(waiting.pop(0)))
            if any(s.window is None for s in running):
                shown = self._windows_by_process()
                for s in running:
                    if s.window is None and s.process.pid in shown:
                        s.window = shown[s.process.pid]
                        self._send_ping(s)
            self._read_answers({s.window.id: s for s in running if s.window is not None}, 0.02)
            now = time.monotonic()
            for s in list(running):
                if s.window is None and s.process.poll() is not None:
                    s.failure = "ended with status %d before it showed a window" % s.process.returncode
                elif s.window is None and now - s.started > PATIENCE:
                    s.failure = "no window shown within %d s" % PATIENCE
                elif not s.answered and not (s.pinged and now - s.pinged > ANSWER):
                    continue
                self._finish(s)
                running.remove(s)
        return starts

    def _launch(self, start):
        command = [self.program]
        if start.processor is not None:
            command = ["taskset", "-c", str(start.processor)] + command
        without = {} if start.bus else {"DBUS_SESSION_BUS_ADDRESS": None, "XDG_RUNTIME_DIR": self.no_bus_runtime}
        start.process = self.desktop.start(command, environment=without)
        start.started = time.monotonic()
        return start

    def _windows_by_process(self):
        ids = self.root.get_full_property(self.client_list, Xatom.WINDOW)
        found = {}
        for i in (ids.value if ids else []):
            window = self.x.create_resource_object("window", i)
            try:
                pid = window.get_full_property(self.pid, Xatom.CARDINAL)
                viewable = window.get_attributes().map_state == X.IsViewable
            except Exception:  # the window went
                continue
            if pid and viewable:
                found.setdefault(pid.value[0], window)
        return found

    def _send_ping(self, start):
        message = xevent.ClientMessage(window=start.window, client_type=self.protocols,
                                       data=(32, [self.ping, start.number + 1, start.window.id, 0, 0]))
        start.window.send_event(message, event_mask=X.NoEventMask)
        self.x.flush()
        start.pinged = time.monotonic()

    def _read_answers(self, by_window, wait):
        ready, _, _ = select.select([self.x.fileno()], [], [], wait)
        if not ready and not self.x.pending_events():
            return
        while self.x.pending_events():
            answer = self.x.next_event()
            if answer.type != X.ClientMessage or answer.client_type != self.protocols:
                continue
            data = answer.data[1]
            if data[0] == self.ping and data[2] in by_window:
                by_window[data[2]].answered = True

    def _finish(self, start):
        desktop.processes.end(start.process)
        _, errors = start.process.communicate(timeout=PATIENCE)
        if start.failure is None and not start.answered:
            start.failure = "shown, no answer within %d s" % ANSWER
        if start.failure is not None:
            start.failure += ": " + errors.decode(errors="replace").strip()
