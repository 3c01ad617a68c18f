#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Start-up cost of the program against the floor, a bare Qt window of the
# same shape (bench/floor): the time from exec to the first painted window
# and the peak resident memory, over interleaved runs in a private X server
# at 96 dpi with a window manager. Prints median and spread of each, and the
# ratios program/floor of the medians.
#
# Builds nothing; build both programs first, e.g.
#   cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
#   cmake --build build -j2 --target zorvin-temp-conversion startup_floor
#   bench/startup.sh build/ui/zorvin-temp-conversion build/bench/floor/startup_floor [RUNS]
# RUNS, 30 unless given, is the number of measured runs of each (at least 10).
# Both programs get this script's environment, so a scale or a font setup
# applies to both alike, e.g. for a screen of twice the density:
#   QT_SCALE_FACTOR=2 bench/startup.sh build/ui/zorvin-temp-conversion build/bench/floor/startup_floor
#
# "First painted" is the first drawing the X server sees in a window of the
# started process: the DAMAGE extension reports it as it happens, so the
# programs are neither changed nor told that they are measured, and nothing
# polls. Mapping a window draws nothing of it (Qt's windows have no X
# background), so the time is that of the first flush of the window's
# contents. The CPU time to the first paint is what the process's threads
# have run by then (their schedstat), which other work on the machine
# lengthens far less than the time on the clock. Peak memory is the kernel's
# high-water mark of the process (wait4's ru_maxrss); the process is ended
# right after its first paint. One warm-up run of each, not counted, fills
# the page cache and the font caches first.
#
# STARTUP_PROBE names a command run after each first paint, before the
# process is ended, with the program file's name as its argument; it prints
# figures of the running process as NAME=KIB fields (NAME=- where it has
# none), which are summed up beside the others, e.g. what Windows counts of
# a program under Wine (bench/startup_wine.sh).
set -euo pipefail
[[ $# -ge 2 ]] || { echo "usage: $0 PROGRAM FLOOR [RUNS]" >&2; exit 2; }
program=$(realpath "$1")
floor=$(realpath "$2")
runs=${3:-30}
(( runs >= 10 )) || { echo "at least 10 runs each" >&2; exit 2; }

source "$(dirname "$0")/../scripts/x_session.sh"
start_x_session
# What the two programs print goes here; kept only if a run goes wrong.
log=$(mktemp)

python3 -u - "$program" "$floor" "$runs" "$log" <<'PYTHON'
import ctypes, os, select, signal, statistics, subprocess, sys, time
from ctypes import c_int, c_long, c_ulong, c_void_p, POINTER, byref

program, floor, runs, log = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]

xlib = ctypes.CDLL("libX11.so.6")
xdamage = ctypes.CDLL("libXdamage.so.1")
xlib.XOpenDisplay.restype = c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = c_ulong
xlib.XDefaultRootWindow.argtypes = [c_void_p]
xlib.XInternAtom.restype = c_ulong
xlib.XInternAtom.argtypes = [c_void_p, ctypes.c_char_p, c_int]
xlib.XSelectInput.argtypes = [c_void_p, c_ulong, c_long]
xlib.XConnectionNumber.argtypes = [c_void_p]
xlib.XPending.argtypes = [c_void_p]
xlib.XNextEvent.argtypes = [c_void_p, c_void_p]
xlib.XFlush.argtypes = [c_void_p]
xlib.XFree.argtypes = [c_void_p]
xlib.XGetWindowProperty.argtypes = [c_void_p, c_ulong, c_ulong, c_long, c_long, c_int, c_ulong, POINTER(c_ulong),
                                    POINTER(c_int), POINTER(c_ulong), POINTER(c_ulong), POINTER(c_void_p)]
xdamage.XDamageQueryExtension.argtypes = [c_void_p, POINTER(c_int), POINTER(c_int)]
xdamage.XDamageCreate.restype = c_ulong
xdamage.XDamageCreate.argtypes = [c_void_p, c_ulong, c_int]

CREATE_NOTIFY = 16
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_NON_EMPTY = 3
XA_CARDINAL = 6

class CreateWindowEvent(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int), ("display", c_void_p),
                ("parent", c_ulong), ("window", c_ulong)]

class DamageNotifyEvent(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int), ("display", c_void_p),
                ("drawable", c_ulong)]

class Event(ctypes.Union):
    _fields_ = [("type", c_int), ("create", CreateWindowEvent), ("damage", DamageNotifyEvent), ("pad", c_long * 24)]

# A window may be gone before its damage is set up; such errors are expected.
ErrorHandler = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p)
ignore_errors = ErrorHandler(lambda display, error: 0)
xlib.XSetErrorHandler(ignore_errors)

display = xlib.XOpenDisplay(None)
event_base, error_base = c_int(), c_int()
if not display or not xdamage.XDamageQueryExtension(display, byref(event_base), byref(error_base)):
    sys.exit("no X display with the DAMAGE extension")
damage_notify = event_base.value
net_wm_pid = xlib.XInternAtom(display, b"_NET_WM_PID", 0)
xlib.XSelectInput(display, xlib.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
xlib.XFlush(display)

def window_pid(window):
    kind, size_format = c_ulong(), c_int()
    count, remaining, data = c_ulong(), c_ulong(), c_void_p()
    if xlib.XGetWindowProperty(display, window, net_wm_pid, 0, 1, 0, XA_CARDINAL, byref(kind), byref(size_format),
                               byref(count), byref(remaining), byref(data)) != 0 or not data.value:
        return None
    pid = ctypes.cast(data, POINTER(c_ulong))[0] if count.value else None
    xlib.XFree(data)
    return pid

class ClassHint(ctypes.Structure):
    _fields_ = [("res_name", ctypes.c_char_p), ("res_class", ctypes.c_char_p)]

xlib.XGetClassHint.argtypes = [c_void_p, c_ulong, POINTER(ClassHint)]

def window_class(window):
    hint = ClassHint()
    if not xlib.XGetClassHint(display, window, byref(hint)):
        return None
    return hint.res_name.decode() if hint.res_name else None

# Wine gives its windows the Windows process id and the program file's name
# as their class: there a window is the program's by its class.
by_class = os.environ.get("STARTUP_WINDOWS_BY_CLASS") == "1"

def owned_by(window, pid, path):
    if by_class:
        return window_class(window) == os.path.basename(path).lower()
    return window_pid(window) == pid

def first_paint(pid, path, started, deadline=30.0):
    """Seconds from `started` to the first drawing into a window of `pid`, and that window."""
    connection = xlib.XConnectionNumber(display)
    event = Event()
    while time.monotonic() - started < deadline:
        if not xlib.XPending(display):
            if not select.select([connection], [], [], 0.5)[0] and os.waitpid(pid, os.WNOHANG)[0]:
                raise RuntimeError("it ended before it painted a window")
            continue
        xlib.XNextEvent(display, byref(event))
        if event.type == CREATE_NOTIFY:
            xdamage.XDamageCreate(display, event.create.window, DAMAGE_REPORT_NON_EMPTY)
            xlib.XFlush(display)
        elif event.type == damage_notify:
            painted = time.monotonic()
            if owned_by(event.damage.drawable, pid, path):
                return painted - started, event.damage.drawable
    raise RuntimeError("no painted window within %.0f s" % deadline)

def cpu_seconds(pid):
    """CPU time that the threads of `pid` have run so far."""
    try:
        threads = os.listdir("/proc/%d/task" % pid)
    except FileNotFoundError:
        raise RuntimeError("it ended right after its first paint")
    nanoseconds = 0
    for thread in threads:
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, thread)) as schedstat:
                nanoseconds += int(schedstat.read().split()[0])
        except FileNotFoundError:
            pass  # a thread that has just ended
    return nanoseconds / 1e9

probe = os.environ.get("STARTUP_PROBE")

def probed(path):
    """The probe's figures of the running `path` in MiB by name; none without a probe."""
    if not probe:
        return {}
    try:
        answer = subprocess.run([probe, os.path.basename(path)], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True, timeout=60)
    except subprocess.TimeoutExpired:
        raise RuntimeError("the probe did not answer within 60 s")
    if answer.returncode != 0:
        raise RuntimeError("the probe failed: " + answer.stderr.strip())
    fields = (field.split("=", 1) for field in answer.stdout.split())
    return {name: int(value) / 1024.0 for name, value in fields if value != "-"}

def run_once(path):
    """Start-up and CPU milliseconds, peak resident KiB and the probe's figures of one run of `path`."""
    stderr = [(os.POSIX_SPAWN_OPEN, 2, log, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o644)]
    started = time.monotonic()
    pid = os.posix_spawn(path, [path], os.environ, file_actions=stderr)
    try:
        seconds, window = first_paint(pid, path, started)
        cpu = cpu_seconds(pid)
        figures = probed(path)
    except RuntimeError as failure:
        try:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        except (ProcessLookupError, ChildProcessError):
            pass
        sys.exit("%s: %s; its messages are in %s" % (path, failure, log))
    # Ended by a signal rather than through the window manager: a window
    # painted a moment ago may not be managed yet, and a close request to the
    # manager would then be lost.
    os.kill(pid, signal.SIGTERM)
    _, status, usage = os.wait4(pid, 0)
    if not os.WIFSIGNALED(status) or os.WTERMSIG(status) != signal.SIGTERM:
        sys.exit("%s ended on its own (status %d); its messages are in %s" % (path, status, log))
    return seconds * 1000.0, cpu * 1000.0, usage.ru_maxrss, figures

def summary(values):
    quartiles = statistics.quantiles(values, n=4)
    return statistics.median(values), quartiles[0], quartiles[2], min(values), max(values)

programs = {"program": program, "floor": floor}
# Each program's values by what they measure, in the order first seen.
results = {name: {} for name in programs}
for path in programs.values():
    run_once(path)
for _ in range(runs):
    for name, path in programs.items():
        milliseconds, cpu_milliseconds, kibibytes, figures = run_once(path)
        measured = {"start-up, ms": milliseconds, "CPU to first paint, ms": cpu_milliseconds,
                    "peak resident, MiB": kibibytes / 1024.0}
        measured.update(("%s, MiB" % figure.replace("_", " "), mebibytes) for figure, mebibytes in figures.items())
        for label, value in measured.items():
            results[name].setdefault(label, []).append(value)

print("%d runs each, interleaved, after one warm-up run each, at scale %s"
      % (runs, os.environ.get("QT_SCALE_FACTOR", "1")))
print("%-8s %-26s %8s %8s %8s %8s %8s" % ("", "", "median", "q1", "q3", "min", "max"))
for name in programs:
    for label, values in results[name].items():
        print("%-8s %-26s %8.1f %8.1f %8.1f %8.1f %8.1f" % ((name, label) + summary(values)))
for label, values in results["program"].items():
    if len(values) == len(results["floor"].get(label, [])):
        ratio = statistics.median(values) / statistics.median(results["floor"][label])
        print("program/floor %-26s %.3f" % (label.split(",")[0], ratio))
PYTHON
rm -f "$log"
