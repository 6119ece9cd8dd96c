"""A headless sway session of one user, with its own session bus, and the window in it.

Everything runs as the calling user (sway refuses to run as root: the caller
re-runs the cases as an ordinary user first) with XDG_RUNTIME_DIR, HOME and
XDG_STATE_HOME in one temporary folder.  Leaving the session ends every
process that carries that runtime folder in its environment (sway, the bus,
the accessibility bus the bus started, the window) and removes the folder;
end_processes does the same for a program that ended without leaving.
"""

import glob
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

SWAY_CONFIG = """output HEADLESS-1 resolution 1280x1024
default_border none
"""
WAIT = 30  # seconds for the compositor, the bus or a window to appear


def wait_for(what, condition, seconds=WAIT, every=0.1):
    """condition()'s first true value; a failure naming what did not happen."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("not within %d s: %s" % (seconds, what))
        time.sleep(every)


class Session:
    def __init__(self, log_folder, bindings=None):
        """bindings: the compositor's own key bindings, {"Mod1+Tab": "a command"}."""
        self.bindings = bindings or {}
        self.folder = tempfile.mkdtemp(prefix="velkor-wayland-")
        self.runtime = os.path.join(self.folder, "runtime")
        self.home = os.path.join(self.folder, "home")
        os.mkdir(self.runtime, 0o700)
        os.mkdir(self.home, 0o700)
        self.log_folder = log_folder
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("WAYLAND_", "DISPLAY", "SWAYSOCK", "DBUS_", "XDG_", "GDK_", "AT_SPI"))}
        self.env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime, XDG_STATE_HOME=os.path.join(self.home, "state"),
                        XDG_CONFIG_HOME=os.path.join(self.home, "config"), XDG_CACHE_HOME=os.path.join(self.home, "cache"),
                        GSETTINGS_BACKEND="memory")
        self.env.pop("NO_AT_BRIDGE", None)  # the cases read the window through accessibility
        self._logs = []

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *failure):
        self.close()

    def log_path(self, name):
        return os.path.join(self.log_folder, name + ".log")

    def spawn(self, name, command, env=None):
        """Starts command in the session; its output goes to the log of that name."""
        log = open(self.log_path(name), "wb")
        self._logs.append(log)
        return subprocess.Popen(command, env=env or self.env, stdin=subprocess.DEVNULL, stdout=log,
                                stderr=subprocess.STDOUT, start_new_session=True)

    def _start(self):
        bus = "unix:path=" + os.path.join(self.runtime, "bus")
        self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + bus])
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus
        wait_for("the session bus", lambda: os.path.exists(os.path.join(self.runtime, "bus")))

        config = os.path.join(self.folder, "sway.config")
        with open(config, "w") as out:
            out.write(SWAY_CONFIG)
            for keys, command in self.bindings.items():
                out.write("bindsym %s exec %s\n" % (keys, command))
        sway_env = dict(self.env, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
        self.sway = self.spawn("sway", ["sway", "-c", config], env=sway_env)
        socket = wait_for("sway's Wayland socket", lambda: self._running("sway") and glob.glob(
            os.path.join(self.runtime, "wayland-[0-9]")))[0]
        self.env["WAYLAND_DISPLAY"] = os.path.basename(socket)
        self.env["SWAYSOCK"] = wait_for("sway's control socket", lambda: glob.glob(
            os.path.join(self.runtime, "sway-ipc.*.sock")))[0]
        wait_for("sway's answer", lambda: self.sway_command("-t", "get_version", check=False))
        # sway gives its children the display of its XWayland server.
        shown = os.path.join(self.folder, "x-display")
        self.sway_command("exec", "printf %s \"$DISPLAY\" > " + shown)
        self.env["DISPLAY"] = wait_for("sway's X display", lambda: os.path.exists(shown) and open(shown).read())

    def _running(self, name):
        if self.sway.poll() is not None:
            raise AssertionError("sway ended (%d); see %s" % (self.sway.returncode, os.path.join(self.log_folder, name + ".log")))
        return True

    def sway_command(self, *args, check=True):
        run = subprocess.run(["swaymsg", *args], env=self.env, capture_output=True, text=True)
        if check and run.returncode != 0:
            raise AssertionError("swaymsg %s: %s%s" % (" ".join(args), run.stdout, run.stderr))
        return run.returncode == 0 and run.stdout

    def windows(self):
        """The tree's windows: dicts with app_id, name (the title), focused, shell."""
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(json.loads(self.sway_command("-t", "get_tree")))
        return found

    def screenshot(self, path):
        subprocess.run(["grim", path], env=self.env, check=True, capture_output=True)

    def close(self):
        end_processes(self.runtime)
        for log in self._logs:
            log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def end_processes(runtime):
    """Ends every process whose runtime folder is runtime or lies inside it: sway,
    the buses, what the bus started for accessibility, the windows."""
    def found():
        return _processes_in(runtime.rstrip("/"))
    for signal_number in (signal.SIGTERM, signal.SIGKILL):
        for pid in found():
            try:
                os.kill(pid, signal_number)
            except ProcessLookupError:
                pass
        try:
            wait_for("the session's processes to end", lambda: not found(), seconds=5)
            return
        except AssertionError:
            continue


def _processes_in(runtime):
    marker = ("XDG_RUNTIME_DIR=" + runtime).encode()
    found = []
    me = os.getpid()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == me:
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as environ:
                if any(variable == marker or variable.startswith(marker + b"/")
                       for variable in environ.read().split(b"\0")):
                    found.append(int(entry))
        except OSError:
            continue
    # Zombies of our own children are collected here so they are not counted.
    try:
        while os.waitpid(-1, os.WNOHANG)[0]:
            pass
    except ChildProcessError:
        pass
    return [pid for pid in found if _alive(pid)]


def _alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False
