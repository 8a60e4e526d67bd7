#!/usr/bin/python3
"""Reads the program's windows over the accessibility bus, as a screen reader does.

Usage: a11y.py PID SECONDS CHECK [ARG...]

Polls until CHECK holds, for at most SECONDS times E2E_SLACK (3 unless set); prints what it
found and exits 0, or prints why the last look failed and exits 1. Checks:

  frame CAPTION NAME=VALUE...   a frame captioned CAPTION whose shown progress bars are
                                exactly these, in order, with these values; nothing in it
                                named "Button1"
  dialog CAPTION ROLE:NAME=WHAT...
                                a dialog captioned CAPTION holding each control: WHAT is a
                                value, a text, or a state (checked, unchecked, selected,
                                pressed, released)
  focused NAME                  the object with the keyboard focus is named NAME
  alert CAPTION TEXT            an alert captioned CAPTION that says TEXT, its OK focused
  named TEXT                    a top-level object of the program whose name holds TEXT
  dump                          prints the program's tree and passes

Runs under Debian's python3, which has pyatspi.
"""

import os
import sys
import time

import pyatspi


class Miss(Exception):
    """The tree is not (yet) as expected."""


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            # What Qt reported before may be stale: read the tree afresh.
            app.clear_cache()
            return app
    raise Miss(f"no application of process {pid} on the bus")


def children(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(acc):
    yield acc
    for child in children(acc):
        yield from walk(child)


def role(acc):
    return acc.getRoleName()


def states(acc):
    s = acc.getState()
    return {name for name, st in (("checked", pyatspi.STATE_CHECKED),
                                  ("selected", pyatspi.STATE_SELECTED),
                                  ("focused", pyatspi.STATE_FOCUSED),
                                  ("pressed", pyatspi.STATE_PRESSED),
                                  ("showing", pyatspi.STATE_SHOWING))
            if s.contains(st)}


def value(acc):
    try:
        return acc.queryValue().currentValue
    except NotImplementedError:
        return None


def text(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None


def describe(acc):
    parts = [f"{role(acc)} {acc.name!r}"]
    v = value(acc)
    if v is not None:
        parts.append(f"value {v:g}")
    t = text(acc)
    if t and role(acc) in ("text", "entry", "password text"):
        parts.append(f"text {t!r}")
    st = sorted(states(acc) - {"showing"})
    if st:
        parts.append("[" + " ".join(st) + "]")
    return ", ".join(parts)


def window(app, kind, caption):
    for top in children(app):
        if role(top) == kind and top.name == caption:
            return top
    found = [describe(top) for top in children(app)]
    raise Miss(f"no {kind} {caption!r} among {found}")


def check_frame(app, caption, *bars):
    win = window(app, "frame", caption)
    nodes = list(walk(win))
    if any(n.name == "Button1" for n in nodes):
        raise Miss("a control named Button1 is in the tree")
    found = [(n.name, value(n)) for n in nodes if role(n) == "progress bar"]
    wanted = [(b.split("=")[0], float(b.split("=")[1])) for b in bars]
    if found != wanted:
        raise Miss(f"progress bars {found}, wanted {wanted}")
    return [describe(n) for n in nodes]


def holds(acc, what):
    if not what:
        return True
    if what in ("checked", "selected"):
        return what in states(acc)
    if what == "unchecked":
        return "checked" not in states(acc)
    if what in ("pressed", "released"):
        return ("pressed" in states(acc)) == (what == "pressed")
    v = value(acc)
    if v is not None and role(acc) != "text":
        return v == float(what)
    return text(acc) == what


def check_dialog(app, caption, *controls):
    win = window(app, "dialog", caption)
    nodes = list(walk(win))
    for control in controls:
        kind, rest = control.split(":", 1)
        name, what = rest.rsplit("=", 1)
        matches = [n for n in nodes if role(n) == kind and n.name == name]
        if not matches:
            raise Miss(f"no {kind} {name!r} in {[describe(n) for n in nodes]}")
        if not any(holds(n, what) for n in matches):
            raise Miss(f"{kind} {name!r} is {[describe(n) for n in matches]}, not {what}")
    return [describe(n) for n in nodes]


def focused(app):
    # The innermost: a page tab list and its tab on top are both focused.
    found = None
    for n in walk(app):
        if "focused" in states(n):
            found = n
    return found


def check_focused(app, name):
    n = focused(app)
    if n is None or n.name != name:
        raise Miss(f"the focus is on {describe(n) if n else 'nothing'}, not {name!r}")
    return [describe(n)]


def check_alert(app, caption, said):
    box = window(app, "alert", caption)
    nodes = list(walk(box))
    if not any(said in (n.name or "") for n in nodes) and said not in box.description:
        raise Miss(f"the alert does not say {said!r}: {[describe(n) for n in nodes]}")
    n = focused(app)
    if n is None or role(n) != "push button" or n.name != "OK":
        raise Miss(f"the focus is on {describe(n) if n else 'nothing'}, not OK")
    return [describe(n) for n in nodes]


def check_named(app, part):
    for top in children(app):
        if part in (top.name or ""):
            return [describe(top)]
    raise Miss(f"no top-level object named with {part!r}: {[describe(t) for t in children(app)]}")


def dump(app):
    lines = []

    def down(acc, depth):
        lines.append("  " * depth + describe(acc))
        for child in children(acc):
            down(child, depth + 1)

    down(app, 0)
    return lines


CHECKS = {"frame": check_frame, "dialog": check_dialog, "focused": check_focused,
          "alert": check_alert, "named": check_named, "dump": dump}


def main():
    pid, seconds, check, args = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3], sys.argv[4:]
    deadline = time.monotonic() + seconds * float(os.environ.get("E2E_SLACK", "3"))
    while True:
        try:
            for line in CHECKS[check](program(pid), *args):
                print("  " + line)
            return 0
        except Miss as miss:
            reason = str(miss)
        except Exception as error:  # a window closing while it is read
            reason = f"{type(error).__name__}: {error}"
        if time.monotonic() > deadline:
            print(f"{check} {' '.join(args)}: {reason}", file=sys.stderr)
            return 1
        time.sleep(0.1)


if __name__ == "__main__":
    sys.exit(main())
