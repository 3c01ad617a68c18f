#!/usr/bin/python3
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# The real program's menu items used through the accessibility bus, as switch
# access and voice control use them: each action is a call that waits for the
# program's answer. The command that opens the error report answers at once,
# with the report open, rather than when the user closes it. While the report
# is open, every action on every item answers too and has no effect: no
# command runs, no list opens and no second report stacks up. Once the report
# is closed, the items work again. Each step waits for what it expects, up to
# a generous limit; a call that gets no answer within it fails.
# Usage: actions_behind_the_report.py PROGRAM    (in an accessibility session)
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


def action_names(node):
    return [Atspi.Action.get_action_name(node, index) for index in range(Atspi.Action.get_n_actions(node))]


def act(app, name, action):
    """Runs an action on a menu item or button and waits for the program's
    answer, up to the limit."""
    for item in descendants(app):
        if item.get_name() == name and item.get_role() in (Atspi.Role.MENU_ITEM, Atspi.Role.PUSH_BUTTON):
            names = action_names(item)
            if action in names:
                try:
                    Atspi.Action.do_action(item, names.index(action))
                except GLib.Error as error:
                    sys.exit(f"FAIL: '{action}' on '{name}' got no answer: {error.message}")
                return
    sys.exit(f"FAIL: no action {action} on {name}")


def main(program):
    # Every call waits as long as any step may take, so that only a call
    # held until the report closes fails.
    Atspi.set_timeout(LIMIT * 1000, LIMIT * 1000)
    process = subprocess.Popen([program])
    try:
        use_the_items(process.pid)
    finally:
        process.terminate()
        process.wait(LIMIT)


def use_the_items(pid):
    app = wait_for("the program on the accessibility bus",
                   lambda: (lambda a: a if a and find(a, Atspi.Role.FRAME, TITLE) else None)(application(pid)))
    entry = wait_for("the entry", lambda: find(app, Atspi.Role.TEXT, "Temperature"))[0]
    conversions = find(app, Atspi.Role.POPUP_MENU)[0]
    items = find(app, Atspi.Role.MENU_ITEM)
    print("menu items:", [item.get_name() for item in items])

    def entry_text():
        # Called through the interface: newer bindings give the accessible
        # itself as its text interface, whose own get_text is another call.
        text = entry.get_text_iface()
        return Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))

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
    act(app, "Celsius to Fahrenheit", "Press")
    labels_show("Celsius=100" + DEGREES, "Fahrenheit=212" + DEGREES)

    # Nothing closes the report before the next step but the check itself:
    # an answer to this call comes while the report is open, or never.
    set_entry("1E308")
    act(app, "Celsius to Fahrenheit", "Press")
    print("'Press' on 'Celsius to Fahrenheit' with an entry too large: answered")
    wait_for("the error report", lambda: len(reports()) == 1)
    print("report open")

    # Every action of every item: Press on a command, ShowMenu on the list's title.
    for item in items:
        for action in action_names(item):
            act(app, item.get_name(), action)
            print(f"'{action}' on '{item.get_name()}' while the report is open: answered")
    if len(reports()) != 1:
        sys.exit(f"FAIL: {len(reports())} reports open")
    if entry_text() != "1E308":
        sys.exit(f"FAIL: the entry holds '{entry_text()}'")
    labels_show("Celsius=100" + DEGREES, "Fahrenheit=212" + DEGREES)
    if conversions.get_state_set().contains(Atspi.StateType.SHOWING):
        sys.exit("FAIL: the list opened behind the report")

    act(app, "OK", "Press")
    wait_for("the report closed", lambda: not reports())
    print("report closed")

    act(app, "Clear", "Press")
    wait_for("the entry cleared", lambda: entry_text() == "")
    set_entry("212")
    act(app, "Fahrenheit to Celsius ", "Press")
    labels_show("Fahrenheit=212" + DEGREES, "Celsius=100" + DEGREES)
    print("the window works as before")


if __name__ == "__main__":
    main(sys.argv[1])
