#!/usr/bin/python3
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Runs a command while a stand-in for a screen reader listens on the
# accessibility bus as a screen reader does: for events, which makes Qt's
# bridge hold each key of a program and ask the bus first, and for every
# key, each of which it lets pass, as a screen reader lets pass what is not
# its own. Exits with the command's status.
# Usage: with_key_listener.py COMMAND [ARGUMENTS...]    (in an accessibility session)
import subprocess
import sys
import threading

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Every combination of the eight modifier bits: a listener hears only the keys
# pressed with exactly the modifiers it was registered for. (The bus answers
# each registration with false, yet the listener hears the keys.)
ALL_MODIFIER_MASKS = range(256)


def main():
    events = Atspi.EventListener.new(lambda event: None)
    events.register("object:state-changed:focused")
    keys = Atspi.DeviceListener.new(lambda event: False)
    key_events = (1 << Atspi.KeyEventType.PRESSED) | (1 << Atspi.KeyEventType.RELEASED)
    sync = Atspi.KeyListenerSyncType.SYNCHRONOUS | Atspi.KeyListenerSyncType.CANCONSUME
    for mask in ALL_MODIFIER_MASKS:
        Atspi.register_keystroke_listener(keys, None, mask, key_events, sync)
    # The bus asks the listener about each key and waits for its answer,
    # given from this loop while the command runs.
    threading.Thread(target=GLib.MainLoop().run, daemon=True).start()
    sys.exit(subprocess.run(sys.argv[1:], check=False).returncode)


if __name__ == "__main__":
    main()
