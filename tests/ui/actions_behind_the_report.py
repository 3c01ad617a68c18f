#!/usr/bin/python3
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# The real program's menu items used through the accessibility bus, as switch
# access and voice control use them. While the error report is open, no
# action on any item has an effect: no command runs, no list opens and no
# second report stacks up. Once the report is closed, the items work again.
# Each step waits for what it expects, up to a generous limit.
# Usage: actions_behind_the_report.py PROGRAM    (in an accessibility session)
#        actions_behind_the_report.py --act PID NAME ACTION
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The bindings' newer name for an action's name clashes with the object's
# own name, so the older one is used, which they mark as deprecated.
warnings.filterwarnings("ignore", category=DeprecationWarning)

TITLE = "Zorvin's Temp Conversion for Orvelle"
DEGREES = " \u00b0"
LIMIT = 60  # seconds for any one step, on a machine as busy as it may be


def wait_for(what, condition):
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        try:
            result = condition()
        except GLib.Error:
            # An object went away while the tree was read: a window closing.
            result = None
        if result:
            return result
        time.sleep(0.05)
    sys.exit(f"FAIL: {what}")


def application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child
            yield from descendants(child)


def find(app, role, name=None):
    return [node for node in descendants(app)
            if node.get_role() == role and (name is None or node.get_name() == name)]


def act(pid, name, action):
    """Runs an action on a menu item from another process: a command that
    opens a report does not answer before the report closes."""
    return subprocess.Popen([sys.executable, __file__, "--act", str(pid), name, action])


def run_action(pid, name, action):
    app = application(pid)
    items = [node for node in descendants(app) if node.get_name() == name and node.get_role() in
             (Atspi.Role.MENU_ITEM, Atspi.Role.PUSH_BUTTON)]
    for item in items:
        if action in action_names(item):
            Atspi.Action.do_action(item, action_names(item).index(action))
            return
    sys.exit(f"FAIL: no action {action} on {name}")


def action_names(node):
    return [Atspi.Action.get_action_name(node, index) for index in range(Atspi.Action.get_n_actions(node))]


def main(program):
    process = subprocess.Popen([program])
    pid = process.pid
    app = wait_for("the program on the accessibility bus",
                   lambda: (lambda a: a if a and find(a, Atspi.Role.FRAME, TITLE) else None)(application(pid)))
    entry = wait_for("the entry", lambda: find(app, Atspi.Role.TEXT, "Temperature"))[0]
    conversions = find(app, Atspi.Role.POPUP_MENU)[0]
    items = find(app, Atspi.Role.MENU_ITEM)
    print("menu items:", [item.get_name() for item in items])

    def entry_text():
        text = entry.get_text_iface()
        return text.get_text(0, text.get_character_count())

    def reports():
        return [node for node in find(app, Atspi.Role.ALERT)
                if node.get_state_set().contains(Atspi.StateType.SHOWING)]

    def set_entry(text):
        entry.get_editable_text_iface().set_text_contents(text)
        wait_for(f"the entry holds {text}", lambda: entry_text() == text)

    def labels_show(*captions):
        return wait_for(f"the lines show {captions}",
                        lambda: sorted(n.get_name() for n in find(app, Atspi.Role.LABEL)
                                       if n.get_name().endswith(DEGREES)) == sorted(captions) or None)

    set_entry("100")
    act(pid, "Celsius to Fahrenheit", "Press").wait(LIMIT)
    labels_show("Celsius=100" + DEGREES, "Fahrenheit=212" + DEGREES)

    set_entry("1E308")
    overflowing = act(pid, "Celsius to Fahrenheit", "Press")
    wait_for("the error report", lambda: len(reports()) == 1)
    print("report open")

    # Every action of every item: Press on a command, ShowMenu on the list's title.
    tries = []
    for item in items:
        for action in action_names(item):
            tries.append((item.get_name(), action, act(pid, item.get_name(), action)))
    for name, action, attempt in tries:
        try:
            attempt.wait(LIMIT)
        except subprocess.TimeoutExpired:
            sys.exit(f"FAIL: '{action}' on '{name}' did not come back: it ran a command behind the report")
        print(f"'{action}' on '{name}' while the report is open: answered")
    if len(reports()) != 1:
        sys.exit(f"FAIL: {len(reports())} reports open")
    if entry_text() != "1E308":
        sys.exit(f"FAIL: the entry holds '{entry_text()}'")
    labels_show("Celsius=100" + DEGREES, "Fahrenheit=212" + DEGREES)
    if conversions.get_state_set().contains(Atspi.StateType.SHOWING):
        sys.exit("FAIL: the list opened behind the report")

    act(pid, "OK", "Press").wait(LIMIT)
    wait_for("the report closed", lambda: not reports())
    overflowing.wait(LIMIT)
    print("report closed")

    act(pid, "Clear", "Press").wait(LIMIT)
    wait_for("the entry cleared", lambda: entry_text() == "")
    set_entry("212")
    act(pid, "Fahrenheit to Celsius ", "Press").wait(LIMIT)
    labels_show("Fahrenheit=212" + DEGREES, "Celsius=100" + DEGREES)
    print("the window works as before")
    process.terminate()
    process.wait(LIMIT)


if __name__ == "__main__":
    if sys.argv[1] == "--act":
        run_action(int(sys.argv[2]), sys.argv[3], sys.argv[4])
    else:
        main(sys.argv[1])
