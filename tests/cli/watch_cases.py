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

import fcntl
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import time
from dataclasses import dataclass, field

from case_options import parse_case_options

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
    output: str = "pipe"   # its standard output: "pipe", "closed" or "full" (/dev/full)
    stderr: str = None     # a regular expression all of standard error must match
    folder: bool = True    # whether the boards' folder exists


CASES = {
    "plug_and_unplug": Case(("VK0001A7",), [
        Step(plug=("VK0003C4",), lines=("added\tVK0003C4\t{}/VK0003C4.xml",)),
        Step(unplug=("VK0003C4",), lines=("removed\tVK0003C4\t{}/VK0003C4.xml",)),
        Step(unplug=("VK0001A7",), lines=("removed\tVK0001A7\t{}/VK0001A7.xml",))]),
    "three_at_once_in_list_order": Case((), [
        Step(plug=("C3", "A1", "B2"), lines=("added\tA1\t{}/A1.xml", "added\tB2\t{}/B2.xml", "added\tC3\t{}/C3.xml"))]),
    # A serial number cannot break its line: escaped as list prints it.
    "escaped_serial": Case((), [
        Step(plug=("A\tB",), lines=("added\tA\\tB\t{}/A\\tB.xml",))]),
    "other_files_are_no_boards": Case(("VK0001A7",), [
        Step(others=("notes.txt", ".hidden.xml", "VK0009.xml.part"), plug=("VK0002B3",),
             lines=("added\tVK0002B3\t{}/VK0002B3.xml",))]),
    "ends_on_sigterm": Case((), [Step(plug=("A1",), lines=("added\tA1\t{}/A1.xml",))], end="TERM"),
    # A closed terminal ends it as Ctrl+C does.
    "ends_on_sighup": Case((), [Step(plug=("A1",), lines=("added\tA1\t{}/A1.xml",))], end="HUP"),
    "once_ends_after_the_first_added": Case(("VK0001A7",), [
        Step(unplug=("VK0001A7",), lines=("removed\tVK0001A7\t{}/VK0001A7.xml",)),
        Step(plug=("VK0002B3",), lines=("added\tVK0002B3\t{}/VK0002B3.xml",))], args=("--once",), end="self"),
    "missing_folder": Case(end="self", exit=1, folder=False),
    # --once serves one board: of several plugged in at once, the first listed.
    "once_prints_only_the_first_of_several": Case((), [
        Step(plug=("C3", "A1", "B2"), lines=("added\tA1\t{}/A1.xml",))], args=("--once",), end="self"),
    # Output that is lost ends it, and says so: a closed standard output
    # (`watch >&-`) and a full disk.
    "output_closed": Case((), [Step(plug=("A1",))], end="self", exit=1, output="closed",
                          stderr=r"velkor-cli: Can't write to standard output \(Bad file descriptor\)\n"),
    "output_to_full_disk": Case((), [Step(plug=("A1",))], end="self", exit=1, output="full",
                                stderr=r"velkor-cli: Can't write to standard output \(No space left on device\)\n"),
}


# A reader that reads no more (stopped, or gone to sleep), its pipe full: the
# signal a service manager stops watch with must still end it.  The signal.
FULL_OUTPUT_CASES = {"ends_on_sigterm_with_output_full": "TERM", "ends_on_sigint_with_output_full": "INT"}
FULL_OUTPUT_BOARDS = 200  # lines of 60 bytes and more: many more than the pipe holds
FULL_OUTPUT_LIMIT = 10  # seconds from the signal to the end
PIPE_SIZE = 4096  # the smallest a pipe can be: a few lines fill it


# The README's loop itself, run by sh on watch's output: boards whose serial
# numbers a shell could split wrong, each written through its path.
LOOP_CASES = {"documented_loop": ("A B", "C\tD", "E")}
LOOP_MASTER = "config-x.xml"  # written as master.xml
LOOP_WRITTEN = "board-a-after-x.xml"  # what a board then holds
README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")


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
        (lambda work, folder: shutil.rmtree(folder), ("removed\tA1\t{}/A1.xml",), (GONE,)),
        (lambda work, folder: os.makedirs(folder), (), (BACK,)),
        ("B2", ("added\tB2\t{}/B2.xml",), ())]),
    "folder_renamed_away_and_another_moved_in": (False, [
        (lambda work, folder: os.rename(folder, folder + ".old"), ("removed\tA1\t{}/A1.xml",), (GONE,)),
        (lambda work, folder: (os.makedirs(os.path.join(work, "new")),
                               os.rename(os.path.join(work, "new"), folder)), (), (BACK,)),
        ("B2", ("added\tB2\t{}/B2.xml",), ())]),
    "folder_symlink_repointed": (True, [
        (lambda work, folder: (os.makedirs(os.path.join(work, "two")), repoint(folder, os.path.join(work, "two"))),
         ("removed\tA1\t{}/A1.xml",), (REPLACED,)),
        ("B2", ("added\tB2\t{}/B2.xml",), ())]),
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


def closed_output():
    default_signals()
    os.close(1)


class Watch:
    def __init__(self, cli, folder, args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, start=default_signals):
        env = dict(os.environ, VELKOR_SIMULATOR=folder)
        self.process = subprocess.Popen([cli, "watch", *args], env=env, stdout=stdout,
                                        stderr=stderr, preexec_fn=start)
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


def process_state(pid):
    """The scheduler's state of a process ("S": asleep); "" once it is gone."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return ""


def waiting(watch):
    """watch holds its inotify descriptor and sleeps: it sleeps only waiting
    for that, after it listed the boards present."""
    pid = watch.process.pid
    deadline = time.monotonic() + STEP_LIMIT
    while time.monotonic() < deadline:
        try:
            links = [os.readlink("/proc/%d/fd/%s" % (pid, fd)) for fd in os.listdir("/proc/%d/fd" % pid)]
        except OSError:
            links = []
        if process_state(pid) == "S" and any("inotify" in link for link in links):
            return []
        time.sleep(0.01)
    return ["watch did not start waiting"]


def run_case(case, options):
    shutil.rmtree(options.work, ignore_errors=True)
    folder = os.path.join(options.work, "boards")
    staging = os.path.join(options.work, "staging")
    os.makedirs(staging)
    if case.folder:
        os.makedirs(folder)
    for serial in case.boards:
        make_board(options.data, folder, serial, staging)
    if case.output == "closed":
        watch = Watch(options.cli, folder, case.args, stdout=None, start=closed_output)
    elif case.output == "full":
        with open("/dev/full", "wb") as full:
            watch = Watch(options.cli, folder, case.args, stdout=full)
    else:
        watch = Watch(options.cli, folder, case.args)
    failures = waiting(watch) if case.folder else []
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
    rest = watch.pending + (watch.process.stdout.read() if watch.process.stdout else b"")
    stderr = watch.process.stderr.read().decode("utf-8", "replace")
    print("exit %s\nstandard error: %s" % (code, stderr))
    if code != case.exit:
        failures.append("exit %s, expected %d" % (code, case.exit))
    if rest:
        failures.append("printed more: %r" % rest)
    if case.exit == 0 and stderr:
        failures.append("standard error: %r" % stderr)
    if case.stderr is not None:
        if not re.fullmatch(case.stderr, stderr):
            failures.append("standard error does not match %r: %r" % (case.stderr, stderr))
    elif case.exit != 0 and "boards" not in stderr:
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
        if not room.poll(0) and process_state(watch.process.pid) == "S":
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
        if not line.startswith(b"added\tVK") or not line.endswith(b".xml"):
            failures.append("printed %r" % line)
    if not printed.endswith(b"\n"):
        failures.append("the last line printed is cut short: %r" % printed[-80:])
    if errors:
        failures.append("standard error: %r" % errors)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


def documented_loop():
    """The loop after `velkor-cli watch | ` in the README, up to its `done`."""
    with open(README, encoding="utf-8") as readme:
        lines = readme.read().split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith("velkor-cli watch | while "))
    end = lines.index("done", start)
    return "\n".join([lines[start].split("|", 1)[1], *lines[start + 1:end + 1]]) + "\n"


class LineReader:
    def __init__(self, stream):
        self.stream = stream
        self.pending = b""

    def line(self):
        """The next line; None when none came in time or the stream ended."""
        deadline = time.monotonic() + STEP_LIMIT
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.stream], [], [], left)[0]:
                return None
            chunk = os.read(self.stream.fileno(), 4096)
            if not chunk:
                return None
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return line.decode("utf-8", "replace")


def run_loop_case(serials, options):
    shutil.rmtree(options.work, ignore_errors=True)
    folder = os.path.join(options.work, "boards")
    staging = os.path.join(options.work, "staging")
    commands = os.path.join(options.work, "bin")
    for made in (folder, staging, commands):
        os.makedirs(made)
    # The loop calls velkor-cli by name, as a user's shell finds it.
    os.symlink(os.path.abspath(options.cli), os.path.join(commands, "velkor-cli"))
    shutil.copy(os.path.join(options.data, LOOP_MASTER), os.path.join(options.work, "master.xml"))
    watch = Watch(options.cli, folder, ())
    failures = waiting(watch)
    env = dict(os.environ, VELKOR_SIMULATOR=folder, XDG_STATE_HOME=os.path.join(options.work, "state"),
               PATH=commands + os.pathsep + os.environ.get("PATH", ""))
    with open(os.path.join(options.work, "loop-stderr.txt"), "wb") as errors:
        loop = subprocess.Popen(["sh", "-c", documented_loop()], stdin=watch.process.stdout, stdout=subprocess.PIPE,
                                stderr=errors, cwd=options.work, env=env, preexec_fn=default_signals)
    watch.process.stdout.close()  # the loop's now
    said = LineReader(loop.stdout)
    for serial in serials:
        make_board(options.data, folder, serial, staging)
        expected = "%s done: unplug it, plug the next" % serial.replace("\t", "\\t")
        line = said.line()
        if line != expected:
            failures.append("the loop said %r, expected %r" % (line, expected))
    watch.process.send_signal(signal.SIGINT)
    try:
        codes = (watch.process.wait(STEP_LIMIT), loop.wait(STEP_LIMIT))
    except subprocess.TimeoutExpired:
        watch.process.kill()
        loop.kill()
        codes = "none (still running)"
    rest = said.pending + loop.stdout.read()
    with open(os.path.join(options.work, "loop-stderr.txt"), encoding="utf-8", errors="replace") as errors:
        print("exit %s\nthe loop's standard error: %s" % (codes, errors.read()))
    if codes != (0, 0):
        failures.append("exit %s, expected 0 from watch and the loop" % (codes,))
    if rest:
        failures.append("the loop said more: %r" % rest)
    with open(os.path.join(options.data, LOOP_WRITTEN), "rb") as wanted_file:
        wanted = wanted_file.read()
    for serial in serials:
        with open(os.path.join(folder, serial + ".xml"), "rb") as board:
            if board.read() != wanted:
                failures.append("board %r does not hold master.xml" % serial)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


def main():
    options = parse_case_options([*CASES, *FULL_OUTPUT_CASES, *LOOP_CASES, *FOLDER_CASES])
    if options.case in LOOP_CASES:
        return run_loop_case(LOOP_CASES[options.case], options)
    if options.case in FULL_OUTPUT_CASES:
        return run_full_output_case(options.case, options)
    if options.case in FOLDER_CASES:
        return run_folder_case(options.case, options)
    return run_case(CASES[options.case], options)


if __name__ == "__main__":
    sys.exit(main())
