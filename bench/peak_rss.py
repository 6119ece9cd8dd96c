#!/usr/bin/env python3
"""Peak resident memory of two window programs, each started, left until it
is idle, and closed, in turns: prints the median peak of each in KiB.

Runs inside an X session that does not reset when its last client leaves
(bench/run starts it under xvfb-run with -noreset).  Usage:
  peak_rss.py RUNS TITLE PROGRAM FLOOR_PROGRAM
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time

STARTUP_TIMEOUT_S = 30.0
POLL_S = 0.05
IDLE_POLL_S = 0.25
IDLE_POLLS = 3          # this many polls without CPU use in a row: idle
IDLE_TIMEOUT_S = 30.0


def cpu_ticks(pid):
    """User plus system time of a process so far, in clock ticks."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def visible_window(pid, title):
    """The id of a shown window of pid with this title, or None."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", title],
                           capture_output=True, text=True)
    ids = found.stdout.split()
    return ids[0] if ids else None


def wait_for_window(pid, title):
    """Waits until the program shows its window and gives it the focus,
    which the program needs for its first activation (there is no window
    manager to do it).  Without xdotool, waits a fixed time instead."""
    if not shutil.which("xdotool"):
        time.sleep(2.0)
        return
    deadline = time.monotonic() + STARTUP_TIMEOUT_S
    while time.monotonic() < deadline:
        window = visible_window(pid, title)
        if window:
            subprocess.run(["xdotool", "windowfocus", window], capture_output=True)
            return
        time.sleep(POLL_S)
    raise RuntimeError(f"no window titled {title!r} appeared")


def wait_until_idle(pid):
    deadline = time.monotonic() + IDLE_TIMEOUT_S
    last = cpu_ticks(pid)
    quiet = 0
    while quiet < IDLE_POLLS and time.monotonic() < deadline:
        time.sleep(IDLE_POLL_S)
        now = cpu_ticks(pid)
        quiet = quiet + 1 if now == last else 0
        last = now


def peak_rss_kib(program, title):
    process = subprocess.Popen([program], stdin=subprocess.DEVNULL)
    try:
        wait_for_window(process.pid, title)
        wait_until_idle(process.pid)
    finally:
        # The programs take no command line; closing from outside is all there is.
        os.kill(process.pid, signal.SIGTERM)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
    return usage.ru_maxrss  # KiB on Linux


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    runs, title, program, floor = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    # The first program a fresh X server sees peaks some 50 MB higher,
    # whichever it is; on a desktop neither program is the first.
    peak_rss_kib(floor, title)
    peaks = {program: [], floor: []}
    for _ in range(runs):
        for measured in (program, floor):
            peaks[measured].append(peak_rss_kib(measured, title))
    print(f"{statistics.median(peaks[program]):.0f} {statistics.median(peaks[floor]):.0f}")


if __name__ == "__main__":
    main()
