#!/usr/bin/env python3
"""Turns the benchmark results into the figures.

Usage: figures.py RSS_VELKOR_KIB RSS_FLOOR_KIB RESULT_JSON...

Each JSON file holds one round: some benchmarks, each run with a few
repetitions.  Within a round a program and its floor ran within seconds of
each other, so their ratio is taken per round (median over the round's
repetitions of each) and the figure is the median of those ratios: a slow
spell of the machine that lasts longer than a round then changes neither.
Prints the median times, then, last, the figure lines.
"""
import json
import re
import statistics
import sys

SECONDS_PER_UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
# Each ratio: the program's benchmark over its floor's.  Both start-up
# figures time the same program: once against a floor that builds every
# control, once against one that builds only what the first page shows.
RATIOS = {
    "startup": ("startup/velkor", "startup/floor"),
    "startup_first_page": ("startup/velkor", "startup_first_page/floor"),
    "refresh_same": ("refresh_same/velkor", "refresh_same/floor"),
    "refresh_changed": ("refresh_changed/velkor", "refresh_changed/floor"),
    "file_read": ("file_read/velkor", "file_read/floor"),
}
# Printed with the medians, not figures: what the start-up costs beyond a
# first-page floor that shows the board's values too.
DIAGNOSTICS = {
    "startup_first_page_shown": ("startup/velkor", "startup_first_page_shown/floor"),
}
NAN = float("nan")


def round_times(path):
    """Every repetition's time per iteration, in seconds, by benchmark name."""
    times = {}
    with open(path) as results:
        for run in json.load(results)["benchmarks"]:
            if run.get("run_type") != "iteration" or run.get("error_occurred"):
                continue
            # A benchmark with a fixed count of iterations carries it in its name.
            name = re.sub(r"/iterations:\d+", "", run["run_name"].removesuffix("/manual_time"))
            times.setdefault(name, []).append(run["real_time"] * SECONDS_PER_UNIT[run["time_unit"]])
    return times


def median_or_nan(values):
    return statistics.median(values) if values else NAN


def median_of_rounds(rounds, name):
    """The median of a benchmark's per-round medians (an absolute figure)."""
    return median_or_nan([statistics.median(times[name]) for times in rounds if times.get(name)])


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    rss_velkor, rss_floor = float(sys.argv[1]), float(sys.argv[2])
    rounds = [round_times(path) for path in sys.argv[3:]]

    everything = {}
    for times in rounds:
        for name, values in times.items():
            everything.setdefault(name, []).extend(values)
    for name in sorted(everything):
        print(f"  median {name:24s} {statistics.median(everything[name]) * 1e6:12.1f} us"
              f"  ({len(everything[name])} repetitions)")
    print(f"  median rss/velkor {rss_velkor:.0f} KiB, rss/floor {rss_floor:.0f} KiB")

    per_round = {}
    for figure, (program, floor) in {**RATIOS, **DIAGNOSTICS}.items():
        ratios = [statistics.median(times[program]) / statistics.median(times[floor])
                  for times in rounds if times.get(program) and times.get(floor)]
        per_round[figure] = ratios
    for figure, ratios in per_round.items():
        print(f"  {figure} per round: " + " ".join(f"{r:.2f}" for r in ratios))
    for figure in DIAGNOSTICS:
        print(f"  median ratio {figure} {median_or_nan(per_round[figure]):.2f}")
    for figure in RATIOS:
        print(f"ratio {figure} {median_or_nan(per_round[figure]):.2f}")
    print(f"ratio rss {rss_velkor / rss_floor if rss_velkor > 0 and rss_floor > 0 else NAN:.2f}")
    print(f"abs exchange_us {median_of_rounds(rounds, 'exchange') * 1e6:.1f}")
    print(f"abs first_page_switch_ms {median_of_rounds(rounds, 'first_page_switch') * 1e3:.1f}")
    print(f"abs plug_to_list_ms {median_of_rounds(rounds, 'plug_to_list') * 1e3:.1f}")


if __name__ == "__main__":
    main()
