# SPDX-License-Identifier: MIT
"""What every test desktop takes alike, in one place: the X server it runs on, that
server's screen and options, the patience of any one wait, and ending a process by its id
within a bounded wait. The standard library only, so that any Python 3 can import it.

MATHLESSONS_TEST_DISPLAY names an X server already running (":5") that the desktops use
instead of starting one each.

The shell launchers run `processes.py x-server`: it prints the display and the patience,
as one line, and holds the server it started until it is ended."""

import os
import select
import signal
import subprocess
import sys
import time

PATIENCE = 10  # seconds for any one wait
SCREEN = "1280x1024x24"  # the screen of a desktop that asks for no other
# Without -noreset the server starts afresh whenever its last client leaves, and then dies
# writing its number again to the pipe, closed by then.
SERVER = ("Xvfb", "-noreset", "-nolisten", "tcp")
GIVEN_DISPLAY = "MATHLESSONS_TEST_DISPLAY"


def x_display(spawn, *options):
    """The display (":N") a desktop runs on: the one MATHLESSONS_TEST_DISPLAY names, or else
    a new Xvfb with `options` (the screen SCREEN unless they give one), started through
    spawn(arguments, pass_fds=...), which returns the process; the server chooses its
    display, and tells it within PATIENCE s."""
    given = os.environ.get(GIVEN_DISPLAY)
    if given:
        return given
    if "-screen" not in options:
        options = ("-screen", "0", SCREEN, *options)
    read_end, write_end = os.pipe()
    try:
        spawn([*SERVER, "-displayfd", str(write_end), *options], pass_fds=(write_end,))
    finally:
        os.close(write_end)
    try:
        # The server writes the number, then the line's end, and dies if the pipe is closed
        # between the two: read the whole line.
        written = b""
        deadline = time.monotonic() + PATIENCE
        while not written.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
            if not ready:
                raise RuntimeError("Xvfb told no display within %d s" % PATIENCE)
            piece = os.read(read_end, 32)
            if not piece:
                raise RuntimeError("Xvfb ended at start, having written %r" % written)
            written += piece
    finally:
        os.close(read_end)
    return ":" + written.decode().strip()


def end(process, patience=PATIENCE):
    """Ends the process by its id: asked first, killed if it has not ended within `patience` s."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=patience)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(timeout=patience)


def hold_x_server():
    """For a shell launcher: prints "DISPLAY PATIENCE" and holds the server it started, if
    any, until it is ended (SIGTERM) or the server ends; then ends the server."""
    servers = []

    def spawn(arguments, **options):
        server = subprocess.Popen(arguments, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, **options)
        servers.append(server)
        return server

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        print(x_display(spawn), PATIENCE, flush=True)
        for server in servers:
            server.wait()
    finally:
        for server in servers:
            end(server)


if __name__ == "__main__":
    if sys.argv[1:] != ["x-server"]:
        sys.exit("usage: processes.py x-server")
    hold_x_server()
