"""The command line each script of CLI cases takes: the case to run and the
folders it works with, or --names to list its cases for CMake."""

import argparse
import sys


def parse_case_options(names):
    """The options of the case to run; lists names and exits with --names."""
    parser = argparse.ArgumentParser()
    parser.add_argument("case", nargs="?")
    parser.add_argument("--names", action="store_true")
    for option in ("cli", "data", "work"):
        parser.add_argument("--" + option)
    options = parser.parse_args()
    if options.names:
        print(";".join(names))
        sys.exit(0)
    return options
