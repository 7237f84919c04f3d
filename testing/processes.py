# SPDX-License-Identifier: MIT
"""What the tests' desktops start alike: an X server that chooses its own display, and
ending a process by its id within a bounded wait. The standard library only, so that any
Python 3 can import it."""

import os
import select
import subprocess
import time

PATIENCE = 10  # seconds for any one wait


def start_x_server(spawn, *options):
    """Starts Xvfb with `options` through spawn(arguments, pass_fds=...), which returns the
    process, and returns its display (":N"), read from the server within PATIENCE s."""
    read_end, write_end = os.pipe()
    try:
        # Without -noreset the server starts afresh whenever its last client leaves, and
        # then dies writing its number again to the pipe, closed by then.
        spawn(["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp", *options],
              pass_fds=(write_end,))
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
