#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# What a screen reader hears over AT-SPI: starts the program on the X
# display it is given, with a session bus of its own (run under
# dbus-run-session), uses it through AT-SPI calls as a screen reader's user
# would, and after each step checks which boxes are told to take typing;
# last it checks the event the finished search sends (the summary label's
# new name, the only event Qt 6.4 sends for it).
# Usage: screen-reader.py PROGRAM
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program = sys.argv[1]
failures = []
events = []


def pump(seconds):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.01)


def find_application():
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Lotto Ballix":
                return app
        time.sleep(0.05)
    sys.exit("FAIL: the program never appeared on the accessibility bus")


def named(node, found):
    if node.name:
        found.setdefault((node.getRoleName(), node.name), node)
    for i in range(node.childCount):
        named(node.getChildAtIndex(i), found)
    return found


def editable(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_EDITABLE)


NUMBERS = [f"Number {i}" for i in range(1, 6)] + ["Bonus number"]
WINNING = [f"Winning number {i}" for i in range(1, 7)] + ["Bonus"]


def check(step, expected):
    # A fresh walk each time: nothing cached from the step before.
    controls = named(app, {})
    for name, takes_typing in expected.items():
        box = controls.get(("text", name))
        if box is None:
            failures.append(f"{step}: no text box named {name!r}")
        elif editable(box) != takes_typing:
            told = "editable" if editable(box) else "not editable"
            failures.append(f"{step}: {name!r} is told {told}")
    print(f"checked: {step}")
    return controls


def type_into(controls, index, text):
    box = controls[("text", WINNING[index])]
    box.queryComponent().grabFocus()
    pump(0.1)
    box.queryEditableText().insertText(0, text, len(text))
    pump(0.1)


# The accessibility bus is up before the program looks for it, and the
# program speaks on it as it would with a screen reader running.
subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
                "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=True, stdout=subprocess.DEVNULL)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
started = subprocess.Popen([program], env=env)
try:
    app = find_application()
    pyatspi.Registry.registerEventListener(
        lambda e: events.append((e.type, e.source.name)), "object:property-change:accessible-name")
    pump(0.5)
    # The window takes the keyboard, as a window manager would give it.
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Lotto Ballix$",
                    "windowfocus", "--sync"], check=True, stdout=subprocess.DEVNULL)

    # Each row: a step and, after it, which boxes take typing.
    locked = {name: False for name in WINNING[1:6]}
    controls = check("as the window opens",
                     {**{n: False for n in NUMBERS}, WINNING[0]: True, **locked, "Bonus": True})

    controls[("push button", "Generate!")].queryAction().doAction(0)
    # The action goes over the bus and the program runs it when it gets
    # there; keys sent before then would find the list still empty. A run
    # greys "Generate!", so wait for that, within a bound.
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        pump(0.1)
        button = named(app, {}).get(("push button", "Generate!"))
        if button is not None and not button.getState().contains(pyatspi.STATE_SENSITIVE):
            break
    # From the tab strip, which has the focus, Tab enters the list and Down
    # selects a line.
    subprocess.run(["xdotool", "key", "--delay", "100", "Tab", "Down"], check=True)
    # The keys reach the program through the X server, which a busy machine
    # may take a while over: wait for the set to show, within a bound that
    # only keeps a broken program from hanging the test.
    deadline = time.monotonic() + 10
    while True:
        pump(0.2)
        box = named(app, {}).get(("text", "Number 1"))
        if (box is not None and box.queryText().getText(0, -1)) or time.monotonic() > deadline:
            break
    controls = check("after a run with a line selected", {n: False for n in NUMBERS})
    shown = controls[("text", "Number 1")].queryText()
    if not shown.getText(0, -1):
        failures.append("after a run with a line selected: 'Number 1' shows nothing")

    controls[("page tab", "Match numbers")].queryAction().doAction(0)
    pump(0.2)
    type_into(controls, 0, "7")
    controls = named(app, {})
    controls[("text", WINNING[1])].queryComponent().grabFocus()
    pump(0.2)
    controls = check("after the first winning number is left",
                     {WINNING[0]: True, WINNING[1]: True, **{n: False for n in WINNING[2:6]}})

    # Each box left for the next; the bonus, last, for "Search".
    leave_to = [("text", name) for name in WINNING[2:]] + [("push button", "Search")]
    for index, text in enumerate(["12", "23", "31", "40", "45", "3"], start=1):
        type_into(controls, index, text)
        controls = named(app, {})
        controls[leave_to[index - 1]].queryComponent().grabFocus()
        pump(0.2)
        controls = named(app, {})
    check("after all seven are entered", {n: True for n in WINNING})

    events.clear()
    controls[("push button", "Search")].queryAction().doAction(0)
    pump(1.0)
    summaries = [name for kind, name in events if name.startswith("Search Results: ")]
    if not summaries or not summaries[-1].endswith(" /100 found!"):
        failures.append(f"no event named the search's summary; heard {events}")
    else:
        print(f"heard: {summaries[-1]!r}")
finally:
    started.terminate()
    started.wait()

for failure in failures:
    print(f"FAIL {failure}")
sys.exit(1 if failures else 0)
