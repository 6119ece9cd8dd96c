#!/usr/bin/python3
"""velkor-cli write when its terminal closes or its ssh link drops in the
middle of a board's write: SIGHUP, often with nobody left to read standard
error.  The board in hand must be written whole and the exit code is 129.

    hangup_cases.py --names
    hangup_cases.py CASE --cli PATH --data DIR --work DIR

The simulated board that is signalled has its ".signal" file made a FIFO:
the board opens it once it has taken the first report of the write, and
waits there until this script has sent SIGHUP and closed its end (nothing
written to it, so the board itself raises nothing).
Exit 0: passed, 1: failed.
"""

import errno
import filecmp
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from dataclasses import dataclass

from case_options import parse_case_options

BOARD_FILE = "board-a.xml"
BACKUP_FILE = "board-a-read.xml"    # what a backup of BOARD_FILE holds
WRITTEN_FILE = "board-a-after-x.xml"  # BOARD_FILE once CONFIG_FILE is written to it
CONFIG_FILE = "config-x.xml"
LIMIT = 20  # seconds: a program that never gets there fails instead of hanging
HANG_UP_EXIT = 128 + signal.SIGHUP
BACKUP_LINE = re.compile(r"^Backup: ([^\n]+)$", re.M)


@dataclass
class Case:
    boards: tuple
    args: tuple            # after "write"
    signalled: str         # the board in whose write the hang-up comes
    written: tuple         # the boards that end up holding the new configuration
    stderr: str = None     # a regular expression; None: nobody reads standard error
    backup_line: bool = False  # the signalled board's backup is named on standard error


ALL_BOARDS = ("A1", "B2", "C3", "D4")
ALL_LINES = ("^A1: Configuration download complete\nB2: Configuration download complete\n"
             "C3: not written \\(interrupted\\)\nD4: not written \\(interrupted\\)\n$")
CASES = {
    # The backup's path is still printed: the only way back to what the board held.
    "write": Case(("A1",), ("x.xml",), "A1", ("A1",),
                  stderr="^Backup: [^\n]+\nConfiguration download complete\n$", backup_line=True),
    "write_all": Case(ALL_BOARDS, ("--all", "x.xml"), "B2", ("A1", "B2"), stderr=ALL_LINES),
    # A dropped ssh link: the lines go nowhere, and writing them ends nothing.
    "write_all_nobody_reading": Case(ALL_BOARDS, ("--all", "x.xml"), "B2", ("A1", "B2")),
}


def default_hang_up():
    # As in a terminal's session, whatever started this test (nohup, a CI runner).
    signal.signal(signal.SIGHUP, signal.SIG_DFL)


def open_when_read(fifo, process):
    """The FIFO's writing end, once the board opened it to read; None when
    the program ended first or never got there."""
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline and process.poll() is None:
        try:
            return os.open(fifo, os.O_WRONLY | os.O_NONBLOCK)
        except OSError as error:
            if error.errno != errno.ENXIO:
                raise
        time.sleep(0.01)
    return None


def run_case(case, options):
    work = options.work
    shutil.rmtree(work, ignore_errors=True)
    boards = os.path.join(work, "boards")
    for folder in (boards, os.path.join(work, "home"), os.path.join(work, "run")):
        os.makedirs(folder)
    os.chmod(os.path.join(work, "run"), 0o700)
    for serial in case.boards:
        shutil.copy(os.path.join(options.data, BOARD_FILE), os.path.join(boards, serial + ".xml"))
    shutil.copy(os.path.join(options.data, CONFIG_FILE), os.path.join(work, "x.xml"))
    fifo = os.path.join(boards, case.signalled + ".signal")
    os.mkfifo(fifo)

    env = dict(os.environ, VELKOR_SIMULATOR=boards, HOME=os.path.join(work, "home"),
               XDG_STATE_HOME=os.path.join(work, "state"), XDG_RUNTIME_DIR=os.path.join(work, "run"))
    if case.stderr is None:
        reader, stderr = os.pipe()
        os.close(reader)
    else:
        stderr = subprocess.PIPE
    process = subprocess.Popen([options.cli, "write", *case.args], cwd=work, env=env,
                               stdout=subprocess.PIPE, stderr=stderr, preexec_fn=default_hang_up)
    if case.stderr is None:
        os.close(stderr)

    failures = []
    held = open_when_read(fifo, process)
    if held is None:
        failures.append("%s never took a report" % case.signalled)
    else:
        process.send_signal(signal.SIGHUP)
        os.close(held)
    try:
        out, err = process.communicate(timeout=LIMIT)
    except subprocess.TimeoutExpired:
        process.kill()
        out, err = process.communicate()
    err = (err or b"").decode("utf-8", "replace")
    print("exit %s\nstandard error: %s" % (process.returncode, err))

    if process.returncode != HANG_UP_EXIT:
        failures.append("exit %s, expected %d" % (process.returncode, HANG_UP_EXIT))
    if out:
        failures.append("standard output: %r" % out)
    if case.stderr is not None and not re.search(case.stderr, err):
        failures.append("standard error does not match %r" % case.stderr)
    if case.backup_line:
        backup = BACKUP_LINE.search(err)
        if not backup or not os.path.isfile(backup.group(1)) or not filecmp.cmp(
                backup.group(1), os.path.join(options.data, BACKUP_FILE), shallow=False):
            failures.append("no backup of what %s held is named" % case.signalled)
    for serial in case.boards:
        expected = WRITTEN_FILE if serial in case.written else BOARD_FILE
        if not filecmp.cmp(os.path.join(boards, serial + ".xml"), os.path.join(options.data, expected),
                           shallow=False):
            failures.append("%s does not hold %s" % (serial, expected))
        if serial not in case.written and os.path.exists(os.path.join(work, "state", "velkor", "backups", serial)):
            failures.append("%s, never written, was backed up" % serial)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


def main():
    options = parse_case_options(CASES)
    return run_case(CASES[options.case], options)


if __name__ == "__main__":
    sys.exit(main())
