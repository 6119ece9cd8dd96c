#!/usr/bin/python3
"""velkor-cli watch on the folder simulator: boards' files added and removed
while it runs, and the lines it prints.

    watch_cases.py --names
    watch_cases.py CASE --cli PATH --data DIR --work DIR

A case starts `watch` on a folder holding its boards, waits until it
waits, makes its changes one step at a time (all of a step's while it is
stopped) and checks each step's lines, then ends it as the case says.
Exit 0: passed, 1: failed.
"""

import argparse
import fcntl
import os
import select
import shutil
import signal
import subprocess
import sys
import time
from dataclasses import dataclass, field

BOARD_FILE = "board-a.xml"
STEP_LIMIT = 20  # seconds: a watcher that never tells fails instead of hanging


@dataclass
class Step:
    plug: tuple = ()       # serial numbers whose files appear (all before watch looks)
    unplug: tuple = ()     # serial numbers whose files go
    others: tuple = ()     # names of other files that appear: no boards
    lines: tuple = ()      # the lines printed, in order; {} is the folder


@dataclass
class Case:
    boards: tuple = ()     # boards present at start: never announced
    steps: list = field(default_factory=list)
    args: tuple = ()
    end: str = "INT"       # how it ends: a signal's name, or "self" (--once)
    exit: int = 0


CASES = {
    "plug_and_unplug": Case(("VK0001A7",), [
        Step(plug=("VK0003C4",), lines=("added VK0003C4\t{}/VK0003C4.xml",)),
        Step(unplug=("VK0003C4",), lines=("removed VK0003C4\t{}/VK0003C4.xml",)),
        Step(unplug=("VK0001A7",), lines=("removed VK0001A7\t{}/VK0001A7.xml",))]),
    "three_at_once_in_list_order": Case((), [
        Step(plug=("C3", "A1", "B2"), lines=("added A1\t{}/A1.xml", "added B2\t{}/B2.xml", "added C3\t{}/C3.xml"))]),
    # A serial number cannot break its line: escaped as list prints it.
    "escaped_serial": Case((), [
        Step(plug=("A\tB",), lines=("added A\\tB\t{}/A\\tB.xml",))]),
    "other_files_are_no_boards": Case(("VK0001A7",), [
        Step(others=("notes.txt", ".hidden.xml", "VK0009.xml.part"), plug=("VK0002B3",),
             lines=("added VK0002B3\t{}/VK0002B3.xml",))]),
    "ends_on_sigterm": Case((), [Step(plug=("A1",), lines=("added A1\t{}/A1.xml",))], end="TERM"),
    # A closed terminal ends it as Ctrl+C does.
    "ends_on_sighup": Case((), [Step(plug=("A1",), lines=("added A1\t{}/A1.xml",))], end="HUP"),
    "once_ends_after_the_first_added": Case(("VK0001A7",), [
        Step(unplug=("VK0001A7",), lines=("removed VK0001A7\t{}/VK0001A7.xml",)),
        Step(plug=("VK0002B3",), lines=("added VK0002B3\t{}/VK0002B3.xml",))], args=("--once",), end="self"),
    "missing_folder": Case(end="self", exit=1),
}


# A reader that reads no more (stopped, or gone to sleep), its pipe full: the
# signal a service manager stops watch with must still end it.  The signal.
FULL_OUTPUT_CASES = {"ends_on_sigterm_with_output_full": "TERM", "ends_on_sigint_with_output_full": "INT"}
FULL_OUTPUT_BOARDS = 200  # lines of 60 bytes and more: many more than the pipe holds
FULL_OUTPUT_LIMIT = 10  # seconds from the signal to the end
PIPE_SIZE = 4096  # the smallest a pipe can be: a few lines fill it


# The folder itself goes and comes back, or the symlink watch was given is
# repointed: standard error says so, standard output lists the boards that
# went with the folder and came with the new one, and boards plugged into
# the new folder are seen.  Each step: what it does (a function of the work
# folder and the path watched), then the lines on standard output and on
# standard error, in order; {} is the path watched.
GONE = "velkor-cli: the board folder {} is gone; waiting for it to come back"
BACK = "velkor-cli: the board folder {} is back; watching it again"
REPLACED = "velkor-cli: the board folder {} is another folder now; watching that one"


def repoint(link, target):
    # As `ln -sfn` does: a new link renamed over the old one.
    os.symlink(target, link + ".new")
    os.rename(link + ".new", link)


FOLDER_CASES = {
    "folder_deleted_and_made_again": (False, [
        (lambda work, folder: shutil.rmtree(folder), ("removed A1\t{}/A1.xml",), (GONE,)),
        (lambda work, folder: os.makedirs(folder), (), (BACK,)),
        ("B2", ("added B2\t{}/B2.xml",), ())]),
    "folder_renamed_away_and_another_moved_in": (False, [
        (lambda work, folder: os.rename(folder, folder + ".old"), ("removed A1\t{}/A1.xml",), (GONE,)),
        (lambda work, folder: (os.makedirs(os.path.join(work, "new")),
                               os.rename(os.path.join(work, "new"), folder)), (), (BACK,)),
        ("B2", ("added B2\t{}/B2.xml",), ())]),
    "folder_symlink_repointed": (True, [
        (lambda work, folder: (os.makedirs(os.path.join(work, "two")), repoint(folder, os.path.join(work, "two"))),
         ("removed A1\t{}/A1.xml",), (REPLACED,)),
        ("B2", ("added B2\t{}/B2.xml",), ())]),
}


def run_folder_case(name, options):
    through_link, steps = FOLDER_CASES[name]
    shutil.rmtree(options.work, ignore_errors=True)
    folder = os.path.join(options.work, "boards")
    staging = os.path.join(options.work, "staging")
    os.makedirs(staging)
    if through_link:
        os.makedirs(os.path.join(options.work, "one"))
        os.symlink(os.path.join(options.work, "one"), folder)
    else:
        os.makedirs(folder)
    make_board(options.data, folder, "A1", staging)
    watch = Watch(options.cli, folder, ())
    failures = waiting(watch)
    for change, lines, errors in steps:
        if isinstance(change, str):
            make_board(options.data, folder, change, staging)
        else:
            change(options.work, folder)
        for expected, read in ((lines, watch.line), (errors, watch.error_line)):
            for line in expected:
                got = read()
                if got != line.format(folder):
                    failures.append("printed %r, expected %r" % (got, line.format(folder)))
    watch.process.send_signal(signal.SIGINT)
    try:
        code = watch.process.wait(STEP_LIMIT)
    except subprocess.TimeoutExpired:
        watch.process.kill()
        code = "none (still running)"
    rest = watch.pending + watch.process.stdout.read()
    rest_errors = watch.pending_errors + watch.process.stderr.read()
    print("exit %s\nmore on standard error: %s" % (code, rest_errors.decode("utf-8", "replace")))
    if code != 0:
        failures.append("exit %s, expected 0" % code)
    if rest:
        failures.append("printed more: %r" % rest)
    if rest_errors:
        failures.append("more on standard error: %r" % rest_errors)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


def default_signals():
    # As in a terminal's session, whatever started this test (nohup, a CI runner).
    for number in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
        signal.signal(number, signal.SIG_DFL)


class Watch:
    def __init__(self, cli, folder, args, stdout=subprocess.PIPE, stderr=subprocess.PIPE):
        env = dict(os.environ, VELKOR_SIMULATOR=folder)
        self.process = subprocess.Popen([cli, "watch", *args], env=env, stdout=stdout,
                                        stderr=stderr, preexec_fn=default_signals)
        self.pending = b""
        self.pending_errors = b""

    def line(self):
        """The next line printed; None when none came in time or it ended."""
        line, self.pending = self._next_line(self.process.stdout, self.pending)
        return line

    def error_line(self):
        """The next line on standard error, as line() reads standard output."""
        line, self.pending_errors = self._next_line(self.process.stderr, self.pending_errors)
        return line

    @staticmethod
    def _next_line(stream, pending):
        deadline = time.monotonic() + STEP_LIMIT
        while b"\n" not in pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([stream], [], [], left)[0]:
                return None, pending
            chunk = os.read(stream.fileno(), 4096)
            if not chunk:
                return None, pending
            pending += chunk
        line, pending = pending.split(b"\n", 1)
        return line.decode("utf-8", "replace"), pending


def make_board(data, folder, serial, staging):
    # Written beside the folder and moved in: the board appears whole.
    staged = os.path.join(staging, serial + ".xml")
    shutil.copy(os.path.join(data, BOARD_FILE), staged)
    os.rename(staged, os.path.join(folder, serial + ".xml"))


def waiting(watch):
    """watch holds its inotify descriptor and sleeps: it sleeps only waiting
    for that, after it listed the boards present."""
    pid = watch.process.pid
    deadline = time.monotonic() + STEP_LIMIT
    while time.monotonic() < deadline:
        try:
            links = [os.readlink("/proc/%d/fd/%s" % (pid, fd)) for fd in os.listdir("/proc/%d/fd" % pid)]
            with open("/proc/%d/stat" % pid) as stat:
                state = stat.read().rsplit(")", 1)[1].split()[0]
        except OSError:
            links, state = [], ""
        if state == "S" and any("inotify" in link for link in links):
            return []
        time.sleep(0.01)
    return ["watch did not start waiting"]


def run_case(case, options):
    shutil.rmtree(options.work, ignore_errors=True)
    folder = os.path.join(options.work, "boards")
    staging = os.path.join(options.work, "staging")
    os.makedirs(staging)
    if case.exit == 0:
        os.makedirs(folder)
    for serial in case.boards:
        make_board(options.data, folder, serial, staging)
    watch = Watch(options.cli, folder, case.args)
    failures = waiting(watch) if case.exit == 0 else []
    for step in case.steps:
        # Stopped meanwhile, so that a step's changes reach it together, as a hub's boards do.
        watch.process.send_signal(signal.SIGSTOP)
        for name in step.others:
            open(os.path.join(folder, name), "w").close()
        for serial in step.unplug:
            os.remove(os.path.join(folder, serial + ".xml"))
        for serial in step.plug:
            make_board(options.data, folder, serial, staging)
        watch.process.send_signal(signal.SIGCONT)
        for expected in step.lines:
            line = watch.line()
            if line != expected.format(folder):
                failures.append("printed %r, expected %r" % (line, expected.format(folder)))
    if case.end != "self":
        watch.process.send_signal(getattr(signal, "SIG" + case.end))
    try:
        code = watch.process.wait(STEP_LIMIT)
    except subprocess.TimeoutExpired:
        watch.process.kill()
        code = "none (still running)"
    rest = watch.pending + watch.process.stdout.read()
    stderr = watch.process.stderr.read().decode("utf-8", "replace")
    print("exit %s\nstandard error: %s" % (code, stderr))
    if code != case.exit:
        failures.append("exit %s, expected %d" % (code, case.exit))
    if rest:
        failures.append("printed more: %r" % rest)
    if case.exit == 0 and stderr:
        failures.append("standard error: %r" % stderr)
    if case.exit != 0 and "boards" not in stderr:
        failures.append("standard error does not name the folder: %r" % stderr)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


def output_full(watch, writer):
    """watch sleeps, and the pipe it writes to, whose writing end is also
    writer, has no room."""
    deadline = time.monotonic() + STEP_LIMIT
    while time.monotonic() < deadline and watch.process.poll() is None:
        room = select.poll()
        room.register(writer, select.POLLOUT)
        try:
            with open("/proc/%d/stat" % watch.process.pid) as stat:
                state = stat.read().rsplit(")", 1)[1].split()[0]
        except OSError:
            state = ""
        if not room.poll(0) and state == "S":
            return []
        time.sleep(0.01)
    return ["watch did not fill its pipe"]


def run_full_output_case(name, options):
    shutil.rmtree(options.work, ignore_errors=True)
    folder = os.path.join(options.work, "boards")
    staging = os.path.join(options.work, "staging")
    os.makedirs(folder)
    os.makedirs(staging)
    reader, writer = os.pipe()
    fcntl.fcntl(writer, fcntl.F_SETPIPE_SZ, PIPE_SIZE)
    stderr_path = os.path.join(options.work, "stderr.txt")
    with open(stderr_path, "wb") as stderr:
        watch = Watch(options.cli, folder, (), stdout=writer, stderr=stderr)
    failures = waiting(watch)
    watch.process.send_signal(signal.SIGSTOP)
    for number in range(FULL_OUTPUT_BOARDS):
        make_board(options.data, folder, "VK%04d" % number, staging)
    watch.process.send_signal(signal.SIGCONT)
    failures += output_full(watch, writer)
    os.close(writer)  # for the reader to see the end once watch ended
    watch.process.send_signal(getattr(signal, "SIG" + FULL_OUTPUT_CASES[name]))
    try:
        code = watch.process.wait(FULL_OUTPUT_LIMIT)
    except subprocess.TimeoutExpired:
        watch.process.kill()
        watch.process.wait()
        code = "none (still running)"
    printed = b""
    while chunk := os.read(reader, 65536):
        printed += chunk
    os.close(reader)
    with open(stderr_path, encoding="utf-8", errors="replace") as stderr:
        errors = stderr.read()
    print("exit %s, %d bytes printed\nstandard error: %s" % (code, len(printed), errors))
    if code != 0:
        failures.append("exit %s, expected 0" % code)
    # What reached the reader is whole lines: a line cut short would be read as a board.
    for line in printed.split(b"\n")[:-1]:
        if not line.startswith(b"added VK") or not line.endswith(b".xml"):
            failures.append("printed %r" % line)
    if not printed.endswith(b"\n"):
        failures.append("the last line printed is cut short: %r" % printed[-80:])
    if errors:
        failures.append("standard error: %r" % errors)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", nargs="?")
    parser.add_argument("--names", action="store_true")
    for option in ("cli", "data", "work"):
        parser.add_argument("--" + option)
    options = parser.parse_args()
    if options.names:
        print(";".join([*CASES, *FULL_OUTPUT_CASES, *FOLDER_CASES]))
        return 0
    if options.case in FULL_OUTPUT_CASES:
        return run_full_output_case(options.case, options)
    if options.case in FOLDER_CASES:
        return run_folder_case(options.case, options)
    return run_case(CASES[options.case], options)


if __name__ == "__main__":
    sys.exit(main())
