#!/usr/bin/env python3
"""What ends velmora --print when its reader stops reading or goes away.

A reader that stops reading (a filled pipe nobody reads, a terminal stopped with Ctrl+S) must not
keep the program from ending: SIGTERM, SIGINT and SIGHUP end a watch at once with 0, and a single
reading that never got out with 1. A reader that goes away (a closed socket or pipe) ends a watch
at once with 0, a single reading with 1.
"""

import fcntl
import os
import pty
import signal
import socket
import subprocess
import sys
import time

VELMORA = sys.argv[1]
SLACK = float(os.environ.get("E2E_SLACK", "1"))
F_GETPIPE_SZ = 1032
STOPS = (1 << (signal.SIGHUP - 1)) | (1 << (signal.SIGINT - 1)) | (1 << (signal.SIGTERM - 1))
failures = []


def start(args, stdout):
    return subprocess.Popen([VELMORA, *args], stdin=subprocess.DEVNULL, stdout=stdout,
                            stderr=subprocess.PIPE)


def waiting(pid):
    """The program has taken the stop signals and sleeps: nothing else can hold it now."""
    with open(f"/proc/{pid}/status") as status:
        fields = dict(line.split(":", 1) for line in status if ":" in line)
    return int(fields["SigCgt"], 16) & STOPS == STOPS and fields["State"].split()[0] == "S"


def wait_until(test, proc, what):
    deadline = time.monotonic() + 20 * SLACK
    while not test():
        if proc.poll() is not None:
            raise AssertionError(f"{what}: ended early with {proc.returncode}")
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: never got there")
        time.sleep(0.02)


def ended(proc, what):
    """The exit status, and what was said, once it ended within the deadline."""
    try:
        proc.wait(timeout=10 * SLACK)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        raise AssertionError(f"{what}: still running")
    return proc.returncode, proc.stderr.read().decode()


def filled_pipe():
    """A pipe nobody reads, full: the next write blocks."""
    r, w = os.pipe()
    os.write(w, b"x" * fcntl.fcntl(w, F_GETPIPE_SZ))
    return r, w


def stopped_terminal():
    """A terminal whose output was stopped with Ctrl+S."""
    master, slave = pty.openpty()
    os.write(master, b"\x13")
    return master, slave


def check(name, test):
    try:
        test()
    except AssertionError as error:
        failures.append(f"{name}: {error}")


WATCH = ["--print=json", "--watch", "--interval", "60000"]
ONCE = ["--print=json"]

# A reader that stops reading: the stop signals end the program, with the watch's status.
for reader, args, sig, status in [
    (filled_pipe, WATCH, signal.SIGTERM, 0),
    (filled_pipe, WATCH, signal.SIGINT, 0),
    (filled_pipe, WATCH, signal.SIGHUP, 0),
    (filled_pipe, ONCE, signal.SIGTERM, 1),
    (stopped_terminal, WATCH, signal.SIGTERM, 0),
    (stopped_terminal, WATCH, signal.SIGHUP, 0),
]:
    name = f"{reader.__name__} {' '.join(args)} {sig.name}"

    def blocked(reader=reader, args=args, sig=sig, status=status, name=name):
        keep, out = reader()
        proc = start(args, out)
        os.close(out)
        try:
            wait_until(lambda: waiting(proc.pid), proc, name)
            proc.send_signal(sig)
            code, said = ended(proc, name)
        finally:
            os.close(keep)
        assert code == status, f"status {code}, said {said!r}"
        # A watch ends quietly; a reading that never got out says so.
        assert bool(said) == bool(status), f"said {said!r}"

    check(name, blocked)


# A socket reader that closes: the watch notices at once, not after its interval.
def socket_closed():
    ours, theirs = socket.socketpair()
    proc = start(WATCH, theirs.fileno())
    theirs.close()
    assert ours.makefile("rb").readline().startswith(b"{"), "no first reading"
    ours.close()
    code, said = ended(proc, "socket closed")
    assert (code, said) == (0, ""), f"status {code}, said {said!r}"


check("socket closed", socket_closed)


# A pipe closed before a single reading: it was not printed, which is a failure.
def pipe_closed_once():
    r, w = os.pipe()
    os.close(r)
    proc = start(ONCE, w)
    os.close(w)
    code, said = ended(proc, "closed pipe")
    assert code == 1 and "Broken pipe" in said, f"status {code}, said {said!r}"


check("pipe closed, single reading", pipe_closed_once)

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
