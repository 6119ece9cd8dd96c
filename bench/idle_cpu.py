#!/usr/bin/env python3
"""CPU time a window program uses while nothing happens: started, given the
focus, left until idle, then measured over ten seconds.  Prints the median
over the runs, in milliseconds of CPU per second.

Runs inside an X session, as peak_rss.py does.  Usage:
  idle_cpu.py RUNS TITLE PROGRAM
"""
import os
import signal
import statistics
import subprocess
import sys
import time

from peak_rss import cpu_ticks, wait_for_window, wait_until_idle

MEASURE_S = 10.0


def idle_cpu_ms_per_s(program, title):
    process = subprocess.Popen([program], stdin=subprocess.DEVNULL)
    try:
        wait_for_window(process.pid, title)
        wait_until_idle(process.pid)
        start_ticks, start = cpu_ticks(process.pid), time.monotonic()
        time.sleep(MEASURE_S)
        ticks, elapsed = cpu_ticks(process.pid) - start_ticks, time.monotonic() - start
    finally:
        os.kill(process.pid, signal.SIGTERM)
        process.wait()
    return ticks / os.sysconf("SC_CLK_TCK") * 1000.0 / elapsed


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    runs, title, program = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    print(f"{statistics.median(idle_cpu_ms_per_s(program, title) for _ in range(runs)):.2f}")


if __name__ == "__main__":
    main()
