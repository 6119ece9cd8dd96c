#!/usr/bin/python3
"""velkor-cli and the window against emulated boards on the real HID stack.

    hidraw_cases.py --names
    hidraw_cases.py CASE --cli PATH --window PATH --shim PATH --data DIR --work DIR

Each case plugs its own devices into a fresh test bed, runs its steps (a
velkor-cli run, an unplug, a run of the window) and then checks what the
devices saw.  Exit 0: passed, 1: failed, 77: umockdev is not installed.
Needs Debian's python3 (for gi) and umockdev; re-runs itself under
umockdev-wrapper.
"""

import argparse
import contextlib
import errno
import fcntl
import os
import pwd
import re
import select
import shutil
import signal
import stat
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import other_user  # noqa: E402
from emulated_boards import (BOARD_PRODUCT, BOARD_VENDOR, MEMORY_SIZE, REPORT_PAYLOADS, Device,  # noqa: E402
                             EmulatedBus)

SKIP = 77
PRELOAD = "libumockdev-preload.so.0"
ACCESS_HINT = "No permission to use the board's device node"
STEP_TIMEOUT = 60  # seconds; a hang is a failure, not a stuck CI run


# --- the steps of a case ---

@dataclass
class Cli:
    args: list
    exit: int
    stdout: str = None        # the exact standard output; {0}, {1} ...: the nodes of devices 0, 1 ...
    stderr: tuple = ()        # texts standard error must contain (with {0} ... and @DATA@ as above)
    not_stderr: tuple = ()    # texts it must not contain
    as_nobody: bool = False   # as an unprivileged user, so that a node's permissions count
    env: dict = field(default_factory=dict)  # variables changed for this run; None unsets one
    held: bool = False        # another process holds device 0's node locked meanwhile
    planted: bool = False     # another user's folder (a link to /) stands at /tmp/velkor-UID meanwhile


@dataclass
class Unplug:
    device: int


@dataclass
class Window:
    lines: list               # patterns for the driver's output lines, in order
    save: str = "saved.xml"
    load: str = "config-x.xml"  # from the data folder
    as_nobody: bool = False


@dataclass
class Plugged:
    """Devices plugged in and pulled out while a program watches: velkor-cli
    watch, or the window (which prints each status line it shows, and the
    list).  Each device is plugged in, its lines awaited, pulled out, and
    its lines awaited again; or, with pulled_apart, all are plugged in (the
    lines of each awaited) and then pulled out that many seconds apart, each
    still in sysfs when the next is announced gone, before the lines of the
    removals are awaited."""
    devices: list             # makers of emulated_boards.Device
    lines: list               # patterns for the lines printed, in order
    window: bool = False
    as_nobody: bool = False
    pulled_apart: float = 0   # seconds between the removals; 0: each pulled out right after its plugging
    # A maker of a device for the last device's node: with it, the last device
    # stays plugged in, and is then pulled out and this one plugged in at its
    # node while the program is stopped, so that it finds both announcements
    # together, as a program busy meanwhile does.
    swapped_in: object = None


@dataclass
class Case:
    devices: list             # makers of emulated_boards.Device, in plug order
    steps: list
    checks: list = field(default_factory=list)
    locale: str = "C"

    def needs_display(self):
        return any(isinstance(step, Window) or (isinstance(step, Plugged) and step.window) for step in self.steps)


# --- what the devices and files must show afterwards ---

def memory_of(path):
    """The 192 bytes of a configuration file, in board-memory order."""
    root = ElementTree.parse(path).getroot()
    values = []
    for group in ("Configuration", "Modifier", "UsageID"):
        values += [int(node.text) for node in root.find(group)]
    return bytes(values)


def as_read_from(memory):
    """What a read gives: Configuration bytes 48-63 never travel and stay 0."""
    return memory[:48] + bytes(16) + memory[64:]


def reports_in_order(device, kind):
    def check(ctx):
        seen = [(r.report_id, r.length) for r in ctx.bus.feature_requests(ctx.devices[device], kind)]
        expected = [(report_id, 50) for report_id in (1, 3, 4, 5, 6)]
        return [] if seen == expected else ["device %d: %ss %s, expected %s" % (device, kind, seen, expected)]
    return check


def no_requests(*kinds, devices=None):
    def check(ctx):
        chosen = ctx.devices if devices is None else [ctx.devices[d] for d in devices]
        seen = [r for d in chosen for r in ctx.bus.feature_requests(d) if r.kind in kinds]
        return ["unexpected requests: %s" % seen] if seen else []
    return check


def only_feature_reports_of_50_bytes(ctx):
    wrong = [r for r in ctx.bus.requests if r.kind not in ("get", "set") or r.length != 50]
    return ["requests other than 50-byte feature reports: %s" % wrong] if wrong else []


def never_opened(device):
    def check(ctx):
        opens = ctx.devices[device].opens
        return ["device %d was opened %d times" % (device, opens)] if opens else []
    return check


def file_holds_board(path, device):
    def check(ctx):
        full = os.path.join(ctx.work, path)
        if not os.path.exists(full):
            return ["%s was not written" % path]
        expected = as_read_from(ctx.initial[device])
        return [] if memory_of(full) == expected else ["%s differs from device %d's memory" % (path, device)]
    return check


def board_holds_file(device, path, except_reports=()):
    """Each report's bytes come from the file, or for a refused report stay."""
    def check(ctx):
        expected = bytearray(ctx.initial[device])
        written = memory_of(os.path.join(ctx.data, path))
        for report_id, (first, count) in REPORT_PAYLOADS.items():
            if report_id not in except_reports:
                expected[first:first + count] = written[first:first + count]
        actual = bytes(ctx.devices[device].memory)
        return [] if actual == bytes(expected) else ["device %d does not hold %s" % (device, path)]
    return check


def board_unchanged(device):
    def check(ctx):
        same = bytes(ctx.devices[device].memory) == ctx.initial[device]
        return [] if same else ["device %d's memory changed" % device]
    return check


def file_missing(path):
    def check(ctx):
        return ["%s was written" % path] if os.path.exists(os.path.join(ctx.work, path)) else []
    return check


# --- the devices ---

def board(serial, number, **options):
    def make():
        memory = bytearray((number * 59 + i * 7 + 3) % 256 for i in range(MEMORY_SIZE))
        return Device(number, BOARD_VENDOR, BOARD_PRODUCT, serial, memory, **options)
    return make


def other_device(vendor, product, number):
    def make():
        return Device(number, vendor, product, "OTHER%d" % number, name="Other HID device")
    return make


# --- the cases ---

SERIAL_63 = "VK" + "0123456789" * 6 + "A"
# 126 characters whose 63rd UTF-8 byte falls inside "é": hidraw keeps the
# first 62 and the next character that still fits.
SERIAL_126 = "S" * 62 + "é" + "T" + "0123456789" * 6 + "U" * 2
SERIAL_126_SHOWN = "S" * 62 + "T"
NON_ASCII = ("Sérial-1", "编码器-\U0001D11E7")
CONFIG_X = "config-x.xml"
GONE_WHILE_OPENED = "A board was unplugged as it was being opened ({0})\n"
BUSY = "Board is busy (another velkor is writing to it)"
# As cron, sudo or ssh would start another velkor: no runtime folder, another home.
OTHER_ENVIRONMENT = {"XDG_RUNTIME_DIR": None, "HOME": "/nonexistent", "XDG_STATE_HOME": "/nonexistent/state"}


def serial_case(serial, shown=None):
    """A board with this serial number is listed with it and read by it."""
    shown = serial if shown is None else shown
    return Case([board(serial, 0)],
                [Cli(["list"], 0, stdout=shown + "\t{0}\n"),
                 Cli(["read", "--serial", shown, "-o", "out.xml"], 0)],
                [file_holds_board("out.xml", 0), reports_in_order(0, "get")])


def non_ascii_case(locale):
    return Case([board(NON_ASCII[0], 0), board(NON_ASCII[1], 1)],
                [Cli(["list"], 0, stdout="%s\t{0}\n%s\t{1}\n" % NON_ASCII),
                 Cli(["read", "--serial", NON_ASCII[1], "-o", "out.xml"], 0),
                 Cli(["write", "@DATA@/" + CONFIG_X, "--serial", NON_ASCII[0]], 0)],
                [file_holds_board("out.xml", 1), board_holds_file(0, CONFIG_X), no_requests("set", devices=[1])],
                locale=locale)


CASES = {
    "list": Case([board("VK0001A7", 0)], [Cli(["list"], 0, stdout="VK0001A7\t{0}\n")],
                 [no_requests("get", "set")]),
    "read": Case([board("VK0001A7", 0)], [Cli(["read", "-o", "out.xml"], 0, stderr=("upload complete",))],
                 [reports_in_order(0, "get"), no_requests("set"), only_feature_reports_of_50_bytes,
                  file_holds_board("out.xml", 0)]),
    "write": Case([board("VK0001A7", 0)], [Cli(["write", "@DATA@/" + CONFIG_X], 0, stderr=("download complete",))],
                  [reports_in_order(0, "set"), only_feature_reports_of_50_bytes, board_holds_file(0, CONFIG_X)]),
    "read.refused_report": Case(
        [board("VK0001A7", 0, refused={4: errno.EIO})],
        [Cli(["read", "-o", "out.xml"], 1, stderr=("Configuration upload failed", "4 (ioctl (GFEATURE): Input/output error)"))],
        [reports_in_order(0, "get"), file_missing("out.xml")]),
    "write.refused_report": Case(
        [board("VK0001A7", 0, refused={4: errno.EIO})],
        # Without the backup, which would read the refused report first and stop there.
        [Cli(["write", "@DATA@/" + CONFIG_X, "--no-backup"], 1,
             stderr=("Configuration download failed", "4 (ioctl (SFEATURE): Input/output error)"))],
        [reports_in_order(0, "set"), board_holds_file(0, CONFIG_X, except_reports=(4,))]),
    "open.denied": Case(
        [board("VK0001A7", 0, deny_open=True)],
        [Cli(["list"], 1, stderr=("{0}", "Permission denied", ACCESS_HINT), as_nobody=True),
         Cli(["read", "-o", "out.xml"], 1, stderr=("{0}", "Permission denied", ACCESS_HINT), as_nobody=True)],
        [no_requests("get", "set")]),
    # A board pulled out while it is being opened: its node still opens, and
    # then answers nothing.  It went away; nothing else is wrong with it.
    "open.went_away": Case(
        [board("VK0001A7", 0, present=False)],
        [Cli(["list"], 0, stdout="", stderr=("No devices present", GONE_WHILE_OPENED),
             not_stderr=("could not be opened", "Success")),
         Cli(["read", "-o", "out.xml"], 1, stderr=("No devices present", GONE_WHILE_OPENED),
             not_stderr=("could not be opened", "Success"))],
        [file_missing("out.xml"), no_requests("get", "set")]),
    "serial.empty": serial_case(""),
    "serial.16": serial_case("VK0001A7B2C3D4E5"),
    "serial.63": serial_case(SERIAL_63),
    "serial.126": serial_case(SERIAL_126, SERIAL_126_SHOWN),
    "serial.non_ascii.C": non_ascii_case("C"),
    "serial.non_ascii.POSIX": non_ascii_case("POSIX"),
    "serial.non_ascii.C.UTF-8": non_ascii_case("C.UTF-8"),
    "boards.two_and_others": Case(
        [board("A1", 0), other_device(0x046D, 0xC52B, 1), other_device(0x04D8, 0x0001, 2), board("B2", 3)],
        [Cli(["list"], 0, stdout="A1\t{0}\nB2\t{3}\n"),
         Cli(["read", "--serial", "A1", "-o", "a.xml"], 0),
         Cli(["read", "--path", "{3}", "-o", "b.xml"], 0),
         Cli(["write", "@DATA@/" + CONFIG_X, "--serial", "B2"], 0)],
        [file_holds_board("a.xml", 0), file_holds_board("b.xml", 3), board_holds_file(3, CONFIG_X),
         board_unchanged(0), never_opened(1), never_opened(2)]),
    "unplug.between_list_and_read": Case(
        [board("A1", 0), board("B2", 1)],
        [Cli(["list"], 0, stdout="A1\t{0}\nB2\t{1}\n"),
         Unplug(0),
         Cli(["read", "--serial", "A1", "-o", "out.xml"], 1, stderr=("No board has serial number A1", "B2\t{1}"))],
        [file_missing("out.xml"), no_requests("get", "set")]),
    "unplug.after_discovery": Case(
        [board("A1", 0, unplug_at_request=1)],
        [Cli(["read", "-o", "out.xml"], 1, stderr=("Configuration upload failed", "No such device"))],
        [file_missing("out.xml")]),
    "window": Case(
        [board(NON_ASCII[0], 0)],
        [Window([r"start:  Configuration upload complete$", "listed: " + NON_ASCII[0] + "$",
                 "proposed: " + NON_ASCII[0] + "$", r"save:  Configuration file saved$",
                 r"load:  Configuration file successfully loaded$", r"write:  Configuration download complete$",
                 r"read:  Configuration upload complete$"])],
        [file_holds_board("saved.xml", 0), board_holds_file(0, CONFIG_X), only_feature_reports_of_50_bytes]),
    # The board's node is its lock: a velkor of any environment or user meets
    # a holder and leaves the board alone, and a lock folder another user
    # planted in /tmp stops nothing.
    "lock.held_node": Case(
        [board("VK0001A7", 0)],
        [Cli(["read", "-o", "read-by-nobody.xml"], 0, as_nobody=True, env=OTHER_ENVIRONMENT, planted=True),
         Cli(["read", "-o", "out.xml"], 1, stderr=(BUSY,), held=True),
         Cli(["write", "@DATA@/" + CONFIG_X], 1, stderr=(BUSY,), held=True, env=OTHER_ENVIRONMENT),
         Cli(["write", "@DATA@/" + CONFIG_X, "--no-backup"], 1, stderr=(BUSY,), held=True, as_nobody=True,
             env=OTHER_ENVIRONMENT)],
        [board_unchanged(0), file_missing("out.xml"), reports_in_order(0, "get"), no_requests("set")]),
    # Boards plugged in and pulled out while velkor-cli watch or the window
    # runs, announced through udev.  None ends the lines of one change.
    "watch.plug_and_unplug": Case(
        [board("VK0001A7", 0)],
        [Plugged([board("VK0003C4", 1)], ["added\tVK0003C4\t{1}$", None, "removed\tVK0003C4\t{1}$", None])],
        [no_requests("get", "set", devices=[0, 1])]),
    # Boards pulled out a few hundred milliseconds apart, each announced
    # while the one before is still leaving: every removal is told, the
    # last as the first.
    "watch.close_unplugs": Case(
        [board("VK0001A7", 0)],
        [Plugged([board("VK0003C4", 1), board("VK0005E6", 2), board("VK0007F8", 3)],
                 ["added\tVK0003C4\t{1}$", None, "added\tVK0005E6\t{2}$", None, "added\tVK0007F8\t{3}$", None,
                  "removed\tVK0003C4\t{1}$", None, "removed\tVK0005E6\t{2}$", None,
                  "removed\tVK0007F8\t{3}$", None], pulled_apart=0.4)],
        [no_requests("get", "set", devices=[0, 1, 2, 3])]),
    # A board without a serial number pulled out and another plugged in at
    # its node, both told at once: another board, whose plug says so.
    "watch.swapped_at_node": Case(
        [board("VK0001A7", 0)],
        [Plugged([board("", 1)], [r"added\t\(no serial number\)\t{1}$", None,
                                  r"removed\t\(no serial number\)\t{1}$", r"added\t\(no serial number\)\t{2}$", None],
                 swapped_in=board("", 1))],
        [no_requests("get", "set", devices=[0, 1, 2])]),
    # The board in use is the one pulled out: the window takes none in its
    # place, and never reads the newcomer.
    "window.swapped_at_node": Case(
        [],
        [Plugged([board("", 0)],
                 [r"start:  No devices present$",
                  r"status:  \(no serial number\) plugged in$", r"listed: \(no serial number\)$", None,
                  r"status:  \(no serial number\) plugged in$", r"listed: \(no serial number\)$", None],
                 window=True, swapped_in=board("", 0))],
        [reports_in_order(0, "get"), no_requests("get", "set", devices=[1])]),
    "window.plug_and_unplug": Case(
        [board("VK0001A7", 0)],
        [Plugged([board("VK0003C4", 1)],
                 [r"start:  Configuration upload complete$",
                  r"status:  VK0003C4 plugged in$", "listed: VK0001A7, VK0003C4$", None,
                  r"status:  VK0003C4 unplugged$", "listed: VK0001A7$", None], window=True)],
        [no_requests("get", "set", devices=[1]), reports_in_order(0, "get")]),
    "window.close_unplugs": Case(
        [board("VK0001A7", 0)],
        [Plugged([board("VK0003C4", 1), board("VK0005E6", 2)],
                 [r"start:  Configuration upload complete$",
                  r"status:  VK0003C4 plugged in$", "listed: VK0001A7, VK0003C4$", None,
                  r"status:  VK0005E6 plugged in$", "listed: VK0001A7, VK0003C4, VK0005E6$", None,
                  r"status:  VK0003C4 unplugged$", "listed: VK0001A7, VK0005E6$", None,
                  r"status:  VK0005E6 unplugged$", "listed: VK0001A7$", None], window=True, pulled_apart=0.4)],
        [no_requests("get", "set", devices=[1, 2]), reports_in_order(0, "get")]),
    "window.plug_denied": Case(
        [],
        [Plugged([board("VK0003C4", 0, deny_open=True)],
                 [r"start:  No devices present$",
                  r"status:  Can't open {0}: Permission denied \(see README\)$", "listed: $", None, None],
                 window=True, as_nobody=True)],
        [no_requests("get", "set")]),
    # The status line names the node and the system's reason; nothing else
    # reaches the board.
    "window.open_denied": Case(
        [board("VK0001A7", 0, deny_open=True)],
        [Window([r"start:  Can't open {0}: Permission denied \(see README\)$",
                 "proposed: $", "save: ", r"load:  Configuration file successfully loaded$", "write: ",
                 r"read:  No devices present$"], as_nobody=True)],
        [no_requests("get", "set")]),
}


# --- running a case ---

class Context:
    def __init__(self, bus, devices, options):
        self.bus = bus
        self.devices = devices
        self.initial = [bytes(d.memory) for d in devices]
        self.work = options.work
        self.data = options.data
        self.options = options

    def expand(self, text):
        text = text.replace("@DATA@", self.data)
        return text.format(*(d.node for d in self.devices))


def child_environment(ctx, locale, shim):
    """The caller's environment with only the case's locale, the test bed
    and a home of its own, so that nothing outside the case leaks in."""
    env = {k: v for k, v in os.environ.items() if not (k.startswith("LC_") or k in ("LANG", "LANGUAGE"))}
    env.update(LC_ALL=locale, UMOCKDEV_DIR=ctx.bus.root, LD_PRELOAD=PRELOAD + ":" + shim,
               HOME=ctx.home, XDG_STATE_HOME=os.path.join(ctx.home, "state"),
               XDG_CONFIG_HOME=os.path.join(ctx.home, "config"), XDG_RUNTIME_DIR=ctx.home)
    env.pop("VELKOR_SIMULATOR", None)
    if "LSAN_OPTIONS" in env:
        # Under the sanitizers: hidapi's frames, which the leak suppressions
        # name, are seen only by the slow unwinder (see leaks.supp).
        env["LSAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
    return env


def prepare_nobody(ctx, program):
    """Copies of the program and the shim, and a test bed, that an
    unprivileged user can reach.  The preload connects a node's ioctl socket
    even after a refused open (and ends the program when it cannot), so the
    sockets stay open to all; a refused node keeps mode 000."""
    shared = os.path.join(ctx.bus.root, "shared")
    os.makedirs(shared, exist_ok=True)
    program = shutil.copy(program, shared)
    shim = shutil.copy(ctx.options.shim, shared)
    for folder, _, files in os.walk(ctx.bus.root):
        os.chmod(folder, 0o777 if folder == ctx.home else 0o755)
        for name in files:
            path = os.path.join(folder, name)
            mode = os.lstat(path).st_mode
            if stat.S_ISSOCK(mode):
                os.chmod(path, 0o777)
            elif stat.S_ISREG(mode):
                os.chmod(path, 0o755)
    for device in ctx.devices:
        os.chmod(ctx.bus.node_file(device), 0 if device.deny_open else 0o666)
    return program, shim


@contextlib.contextmanager
def node_held(ctx, held):
    """Device 0's node locked by this process, as another velkor would hold it."""
    if not held:
        yield
        return
    with open(ctx.bus.node_file(ctx.devices[0]), "rb") as node:
        fcntl.flock(node, fcntl.LOCK_EX)
        yield


@contextlib.contextmanager
def lock_folder_planted(uid, planted):
    """/tmp/velkor-UID taken first by another user: a link to / that the
    user cannot remove.  Left alone when something is there already."""
    folder = "/tmp/velkor-%d" % uid
    if not planted or os.path.lexists(folder):
        yield
        return
    os.symlink("/", folder)
    try:
        yield
    finally:
        os.unlink(folder)


def run(ctx, step, locale, program, args, extra_env=None):
    """Runs program in the test bed; as nobody when the step asks (as root:
    root opens any node, so a refusal needs a user it applies to)."""
    command, options, uid = prepared(ctx, step, locale, program, args, extra_env)
    with node_held(ctx, getattr(step, "held", False)), lock_folder_planted(uid, getattr(step, "planted", False)):
        return subprocess.run(command, capture_output=True, timeout=STEP_TIMEOUT, **options)


def prepared(ctx, step, locale, program, args, extra_env=None):
    """The command, the options for subprocess and the user's ID of a run."""
    shim, cwd, user = ctx.options.shim, ctx.work, None
    if step.as_nobody:
        program, shim = prepare_nobody(ctx, program)
        cwd = ctx.home
        user = "nobody" if os.geteuid() == 0 else None
    env = child_environment(ctx, locale, shim)
    env.update(extra_env or {})
    for name, value in getattr(step, "env", {}).items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    uid = pwd.getpwnam(user).pw_uid if user else os.geteuid()
    options = dict(cwd=cwd, env=env, user=user, group="nogroup" if user else None, extra_groups=[] if user else None)
    return [program.encode()] + [a.encode("utf-8") for a in args], options, uid


def run_cli(ctx, step, locale):
    args = [ctx.expand(a) for a in step.args]
    if step.as_nobody:  # the checkout may be closed to others: its files go as copies
        args = [shutil.copy(a, ctx.home) if a.startswith(ctx.data + os.sep) else a for a in args]
    result = run(ctx, step, locale, ctx.options.cli, args)
    stdout, stderr = result.stdout.decode("utf-8", "replace"), result.stderr.decode("utf-8", "replace")
    what = "velkor-cli " + " ".join(args)
    print("$ %s -> %d\n%s%s" % (what, result.returncode, stdout, stderr), end="")
    failures = []
    if result.returncode != step.exit:
        failures.append("%s: exit %d, expected %d" % (what, result.returncode, step.exit))
    if step.stdout is not None and stdout != ctx.expand(step.stdout):
        failures.append("%s: standard output %r, expected %r" % (what, stdout, ctx.expand(step.stdout)))
    for text in map(ctx.expand, step.stderr):
        if text not in stderr:
            failures.append("%s: standard error lacks %r" % (what, text))
    for text in map(ctx.expand, step.not_stderr):
        if text in stderr:
            failures.append("%s: standard error has %r" % (what, text))
    return failures


def run_window(ctx, step, locale):
    folder = ctx.home if step.as_nobody else ctx.work
    load = os.path.join(ctx.data, step.load)
    if step.as_nobody:
        load = shutil.copy(load, ctx.home)  # the checkout may be closed to others
    result = run(ctx, step, locale, ctx.options.window, [os.path.join(folder, step.save), load],
                 dict(GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="1"))
    lines = result.stdout.decode("utf-8", "replace").splitlines()
    print("$ window -> %d\n%s\n%s" % (result.returncode, "\n".join(lines), result.stderr.decode("utf-8", "replace")))
    failures = [] if result.returncode == 0 else ["window driver exited with %d" % result.returncode]
    expected = [ctx.expand(p) for p in step.lines]
    if len(lines) != len(expected) or not all(re.match(p, line) for p, line in zip(expected, lines)):
        failures.append("window printed %r, expected %r" % (lines, expected))
    return failures


def waiting(pid):
    """True once the program sleeps: it does only while it waits for news."""
    deadline = time.monotonic() + STEP_TIMEOUT
    while time.monotonic() < deadline:
        try:
            with open("/proc/%d/stat" % pid) as stat:
                if stat.read().rsplit(")", 1)[1].split()[0] == "S":
                    return True
        except OSError:
            return False
        time.sleep(0.05)
    return False


def stopped(pid):
    """Returns once the process is stopped by a signal."""
    deadline = time.monotonic() + STEP_TIMEOUT
    while time.monotonic() < deadline:
        with open("/proc/%d/stat" % pid) as stat:
            if stat.read().rsplit(")", 1)[1].split()[0] in ("T", "t"):
                return
        time.sleep(0.01)


def next_line(process, pending):
    """The next line the process prints, or None when none comes in time."""
    deadline = time.monotonic() + STEP_TIMEOUT
    while b"\n" not in pending[0]:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([process.stdout], [], [], left)[0]:
            return None
        chunk = os.read(process.stdout.fileno(), 4096)
        if not chunk:
            return None
        pending[0] += chunk
    line, pending[0] = pending[0].split(b"\n", 1)
    return line.decode("utf-8", "replace")


def run_plugged(ctx, step, locale):
    if step.window:
        program, args, extra = ctx.options.window, ["--watch"], dict(GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="1")
    else:
        program, args, extra = ctx.options.cli, ["watch"], {}
    command, options, _ = prepared(ctx, step, locale, program, args, extra)
    if step.as_nobody:
        # The preload makes a socket in the test bed for each udev monitor, to receive its events.
        os.chmod(ctx.bus.root, 0o777)
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **options)
    pending, printed = [b""], []
    expected = iter(step.lines)
    failures = []

    def await_change():
        """Each of the lines one change prints, up to the next empty pattern;
        none once a line did not come (it would only wait again)."""
        for pattern in expected:
            if pattern is None:
                break
            if printed and printed[-1] is None:
                continue
            printed.append(next_line(process, pending))
    try:
        if step.window:  # the window says where it started
            printed.append(next_line(process, pending))
            next(expected)
        if not waiting(process.pid):
            failures.append("the program did not start waiting")
        for make in step.devices:
            # A user's program reaches the node's ioctl socket, made now, only if it is open to all.
            mask = os.umask(0) if step.as_nobody else None
            try:
                device = ctx.bus.plug(make())
            finally:
                if mask is not None:
                    os.umask(mask)
            ctx.devices.append(device)
            await_change()  # its arrival
            if not step.pulled_apart and not step.swapped_in:
                ctx.bus.unplug(device)
                await_change()  # its removal
        if step.pulled_apart:
            plugged = ctx.devices[len(ctx.devices) - len(step.devices):]
            # Slower than the next announcement, well within the second a
            # watcher gives a folder to go.
            ctx.bus.unplug_overlapping(plugged, step.pulled_apart, step.pulled_apart + 0.3)
            for _ in plugged:
                await_change()
        if step.swapped_in:
            os.kill(process.pid, signal.SIGSTOP)
            try:
                stopped(process.pid)
                ctx.bus.unplug(ctx.devices[-1])
                ctx.devices.append(ctx.bus.plug(step.swapped_in()))
            finally:
                os.kill(process.pid, signal.SIGCONT)
            await_change()
    finally:
        process.terminate()
        _, stderr = process.communicate(timeout=STEP_TIMEOUT)
    print("$ %s -> %s\n%s\n%s" % (program, process.returncode, "\n".join(map(str, printed)),
                                  stderr.decode("utf-8", "replace")))
    patterns = [ctx.expand(p) for p in step.lines if p is not None]
    if len(printed) != len(patterns) or not all(line is not None and re.match(p, line)
                                                for p, line in zip(patterns, printed)):
        failures.append("printed %r, expected %r" % (printed, patterns))
    if not step.window and process.returncode != 0:
        failures.append("watch ended with %s on SIGTERM, expected 0" % process.returncode)
    return failures


def run_case(name, options):
    bus = EmulatedBus()
    try:
        return run_case_on(CASES[name], bus, options)
    finally:
        # The test bed would stay behind in /tmp: the process ends before it is collected.
        shutil.rmtree(bus.root, ignore_errors=True)


def run_case_on(case, bus, options):
    devices = [bus.plug(make()) for make in case.devices]
    ctx = Context(bus, devices, options)
    ctx.home = os.path.join(bus.root, "home")
    os.makedirs(ctx.home, exist_ok=True)
    failures = []
    for step in case.steps:
        if isinstance(step, Cli):
            failures += run_cli(ctx, step, case.locale)
        elif isinstance(step, Unplug):
            bus.unplug(devices[step.device])
        elif isinstance(step, Plugged):
            failures += run_plugged(ctx, step, case.locale)
        else:
            failures += run_window(ctx, step, case.locale)
    for check in case.checks:
        failures += check(ctx)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


def emulation_missing():
    """Why umockdev's emulation cannot run here; None when it can."""
    try:
        import gi
        gi.require_version("UMockdev", "1.0")
        from gi.repository import UMockdev  # noqa: F401
    except (ImportError, ValueError) as e:
        return "python3-gi with gir1.2-umockdev-1.0 is missing (%s)" % e
    if not shutil.which("umockdev-wrapper"):
        return "umockdev-wrapper is missing (package umockdev)"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", nargs="?")
    parser.add_argument("--names", action="store_true")
    for option in ("cli", "window", "shim", "data", "work"):
        parser.add_argument("--" + option)
    options = parser.parse_args()
    if options.names:
        print(";".join(CASES))
        return 0
    missing = emulation_missing()
    if missing:
        print("SKIPPED: emulated boards need umockdev: %s; scripts/setup-machine installs it" % missing)
        return SKIP
    if CASES[options.case].needs_display():
        if not options.window:
            print("SKIPPED: the window is not built (VELKOR_BUILD_GUI=OFF)")
            return SKIP
        if "VELKOR_XVFB" not in os.environ:
            # The X server starts outside the test bed; only the window runs in it.
            os.environ["VELKOR_XVFB"] = "1"
            # -ac: a window run as nobody may use the display too.
            os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-ac -screen 0 1024x768x24", sys.executable] + sys.argv)
    if os.geteuid() == 0 and any(getattr(step, "as_nobody", False) for step in CASES[options.case].steps):
        # The test bed holds what nobody runs and reads: it goes where nobody reaches.
        nobody = pwd.getpwnam("nobody")
        folder = other_user.temporary_folder_for(nobody)
        if folder is None:
            print(other_user.skip_reason(nobody))
            return SKIP
        os.environ["TMPDIR"] = folder
    if PRELOAD not in os.environ.get("LD_PRELOAD", ""):
        os.execvp("umockdev-wrapper", ["umockdev-wrapper", sys.executable] + sys.argv)
    shutil.rmtree(options.work, ignore_errors=True)
    os.makedirs(options.work)
    return run_case(options.case, options)


if __name__ == "__main__":
    sys.exit(main())
