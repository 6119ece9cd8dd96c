"""What the Orca screen reader speaks while a user works the window by keyboard.

Runs the real program on boards kept as files, with Orca on the same AT-SPI
bus, under the X server and D-Bus session the caller provides
(xvfb-run ... dbus-run-session -- python3 orca_speech.py ...).  Orca writes
every utterance to its debug log as "SPEECH OUTPUT: '...'"; keys go in
through the X server, as a keyboard's do, so both the window and Orca see them.

Exit status: 0 when every expected utterance was heard, 1 otherwise, 77 when
Orca or xdotool is not installed.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

SKIP = 77
# How long a key's speech may take to appear in the log; a generous bound so
# that a loaded machine only makes the run slower, never failing.
SPEECH_WAIT = 30.0

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'")


def utterance(line):
    """The text of a log line; a key's echo carries its voice after it."""
    found = SPOKEN.search(line)
    if not found:
        return None
    text = found.group(1)
    for voice in ("' {", "'{"):
        if voice in text:
            text = text[:text.index(voice)]
    return text


class Orca:
    def __init__(self, log_path):
        self.log_path = log_path
        self.read_up_to = 0

    def everything(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return [said for said in map(utterance, log) if said is not None]
        except FileNotFoundError:
            return []

    def new(self):
        """Utterances since the last call."""
        spoken = self.everything()
        fresh = spoken[self.read_up_to:]
        self.read_up_to = len(spoken)
        return fresh

    def wait_for_quiet(self, heard, quiet=0.6, longest=SPEECH_WAIT):
        """Collects utterances into heard until none came for quiet seconds."""
        deadline = time.monotonic() + longest
        last = time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - last < quiet:
            fresh = self.new()
            if fresh:
                heard.extend(fresh)
                last = time.monotonic()
            time.sleep(0.05)

    def wait_for(self, wanted, heard):
        """Collects utterances into heard until one contains wanted."""
        deadline = time.monotonic() + SPEECH_WAIT
        while time.monotonic() < deadline:
            heard.extend(self.new())
            if any(wanted in said for said in heard):
                return True
            time.sleep(0.1)
        return False


def accessible_window(pid):
    """The program's accessible application, as a screen reader finds it on the bus."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app and app.get_process_id() == pid:
                return app
        except GLib.Error:  # an application that ended meanwhile
            continue
    return None


def find_accessible(root, roles, name):
    """The first descendant of one of the roles and of the name, read afresh."""
    root.clear_cache()
    for i in range(root.get_child_count()):
        child = root.get_child_at_index(i)
        if not child:
            continue
        if child.get_role_name() in roles and (child.get_name() or "") == name:
            return child
        found = find_accessible(child, roles, name)
        if found:
            return found
    return None


def cell_text(table, row, column):
    """What a screen reader reads in a table's cell: its name, which is its text."""
    table.clear_cache()
    cell = Atspi.Table.get_accessible_at(table, row, column)
    cell.clear_cache()
    return cell.get_name() or ""


def wait_until(condition, longest=SPEECH_WAIT):
    deadline = time.monotonic() + longest
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True, timeout=20)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "50", text], check=True, timeout=20)


def main():
    sys.stdout.reconfigure(line_buffering=True)
    parser = argparse.ArgumentParser()
    parser.add_argument("--velkor", required=True)
    parser.add_argument("--boards", required=True, help="folder of the demo boards' files")
    parser.add_argument("--work", required=True)
    args = parser.parse_args()

    for tool in ("orca", "xdotool"):
        if not shutil.which(tool):
            print(f"SKIP: {tool} is not installed")
            return SKIP

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    env = dict(os.environ)
    for name, folder in (("HOME", "home"), ("XDG_STATE_HOME", "state"), ("XDG_CONFIG_HOME", "config"),
                         ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime")):
        env[name] = os.path.join(args.work, folder)
        os.makedirs(env[name], mode=0o700)
    env.pop("NO_AT_BRIDGE", None)
    env["GSETTINGS_BACKEND"] = "memory"
    boards = os.path.join(args.work, "boards")
    os.makedirs(boards)
    for board in ("VK0001A7.xml", "VK0002B3.xml"):  # the second uses its own keys: its slots take the focus
        shutil.copy(os.path.join(args.boards, board), boards)
    env["VELKOR_SIMULATOR"] = boards

    log_path = os.path.join(args.work, "speech.log")
    orca = Orca(log_path)
    here = os.path.dirname(os.path.abspath(__file__))
    processes = []
    failures = []
    try:
        # Orca's own interpreter, which has its modules (pyatspi, speechd).
        with open(shutil.which("orca"), encoding="utf-8") as script:
            interpreter = script.readline()[2:].split()
        processes.append(subprocess.Popen(interpreter + [os.path.join(here, "orca_speech_log.py"), log_path,
                                           "--debug-file", os.path.join(args.work, "orca-debug.log")], env=env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        # Orca greets the user once it listens.
        heard = []
        if not orca.wait_for("Screen reader on", heard):
            print("Orca did not start:", heard)
            return 1
        processes.append(subprocess.Popen([args.velkor], env=env))
        heard = []
        if not orca.wait_for("", heard):  # the window, or the page in it, is announced
            print("The window did not appear to Orca")
            return 1
        orca.wait_for_quiet(heard)
        # No window manager: the keyboard goes where the X focus is put.
        windows = []
        deadline = time.monotonic() + SPEECH_WAIT
        while not windows and time.monotonic() < deadline:
            windows = subprocess.run(["xdotool", "search", "--class", "velkor"], env=env,
                                     capture_output=True, text=True, timeout=20).stdout.split()
            time.sleep(0.2)
        if not windows:
            print("The window is not on the X server")
            return 1
        # GTK's own unmapped windows of the program refuse the focus.
        for window in windows:
            if subprocess.run(["xdotool", "windowfocus", window], env=env, timeout=20,
                              stderr=subprocess.DEVNULL).returncode == 0:
                break

        def press(step, keys, wanted=None, text=None):
            """Presses keys (then types text) and returns what Orca says, up
            to the utterance that contains wanted, or for a moment when no
            utterance is wanted."""
            heard = []
            orca.new()
            key(*keys)
            if text is not None:
                type_text(text)
            if wanted is None:
                orca.wait_for_quiet(heard)
            elif not orca.wait_for(wanted, heard):
                failures.append(f"{step}: '{wanted}' was not spoken; heard {heard}")
            return heard

        # Tab through page 1: the focus goes round the board list, the
        # commands and the page's controls back to where it started.
        tour = []
        first = None
        for _ in range(120):
            said = press("Tab", ("Tab",))
            tour.append(said)
            if first is None:
                first = next((s for s in said if s != "tab "), None)
            elif len(tour) > 2 and first in said:
                break
        print("Tab through page 1:")
        for said in tour:
            print("   ", " / ".join(said))
        spoken = [s for said in tour for s in said]
        for wanted, then in (("Encoder board combo box.", "VK0002B3."),
                             ("Module 1 ratio combo box.", None),
                             ("Module 1, UP/On: ", "toggle button"),
                             ("Write push button.", None)):
            where = [i for i, s in enumerate(spoken) if s.startswith(wanted)]
            if not where:
                failures.append(f"Tab: '{wanted}' was not spoken")
            elif then and not any(then in s for s in spoken[where[0]:where[0] + 3]):
                failures.append(f"Tab: '{then}' did not follow '{wanted}': {spoken[where[0]:where[0] + 3]}")
        # What a text made beside a control must never be heard as its label.
        for heading in ("UP / On", "DOWN / Off", "Space [ms]"):
            wrong = [s for s in spoken if s.startswith(heading)]
            if wrong:
                failures.append(f"Tab: a heading was spoken as a control's label: {wrong}")

        print("Read:", press("Read", ("F8",), "Configuration upload complete"))
        print("Write:", press("Write", ("F9",), "Configuration download complete"))
        # The Length field, two pages on: Tab to the page tabs, then Right.
        for _ in range(60):
            if any(s.endswith("page tab.") for s in press("Tab", ("Tab",))):
                break
        press("page", ("Right",))
        press("page", ("Right",))
        length = []
        for _ in range(10):
            length = press("Tab", ("Tab",))
            if any("Key-stroke length" in s for s in length):
                break
        print("Length field:", length)
        if not any(s.startswith("Key-stroke length in milliseconds, 1 to 250") and "text" in s for s in length):
            failures.append(f"Length: the field's name was not spoken; heard {length}")
        print("Refused value:", press("refused value", ("ctrl+a",), "Length must be 1 to 250 ms", text="0"))
        print("Refused Write:", press("refused Write", ("F9",), "Length must be 1 to 250 ms"))
        print("Corrected:", press("corrected", ("ctrl+a",), "Length 20 ms", text="20"))
        print("Write:", press("Write", ("F9",), "Configuration download complete"))

        def heard_all(step, said, *wanted):
            """Each wanted text was part of what was said."""
            for text in wanted:
                if not any(text in s for s in said):
                    failures.append(f"{step}: '{text}' was not spoken; heard {said}")

        def switch_page(step, keys, page, control):
            """A page key: the page and the control that has the focus then are named."""
            said = press(step, keys, control)
            orca.wait_for_quiet(said)
            print(f"{step}:", said)
            heard_all(step, said, page + " page")
            return said

        # The pages by their keys, from the Length field on.  The Test page
        # says what its keys do as it is shown.
        switch_page("to Test", ("ctrl+Next",), "Test", "every key is a test stroke; Ctrl+PageUp or Ctrl+PageDown leaves")
        # Each counter reads to a screen reader as it shows, and Ctrl+Delete
        # says that it cleared them.
        app = accessible_window(processes[-1].pid)
        counters = app and find_accessible(app, ("table", "tree table"), "Strokes and strokes per second of each input")
        if not counters:
            failures.append("Test page: the counters' table is not on the bus")
        elif cell_text(counters, 0, 0) != "Mod 1: 0, 0/s":  # read once before, as a screen reader walks the table
            failures.append(f"Test page: module 1's counter reads '{cell_text(counters, 0, 0)}' before any stroke")
        for _ in range(3):
            press("stroke", ("a",), "A \u2192 Module 1, UP/On")
        if counters and not wait_until(lambda: cell_text(counters, 0, 0).startswith("Mod 1: 3, ")):
            failures.append(f"Test page: module 1's counter reads '{cell_text(counters, 0, 0)}' after three strokes")
        print("Clear:", press("clear", ("ctrl+Delete",), "List and counters cleared"))
        if counters and not wait_until(lambda: cell_text(counters, 0, 0) == "Mod 1: 0, 0/s"):
            failures.append(f"Test page: module 1's counter reads '{cell_text(counters, 0, 0)}' once cleared")
        switch_page("to Names", ("ctrl+Next",), "Names", "Title of this configuration")
        switch_page("to Encoders", ("ctrl+Next",), "Encoder 1 ... 8 / Switches 1 ... 16", "Module 1 ratio combo box")
        switch_page("to Switches", ("ctrl+Next",), "Switches 17 ... 32", "Switch 17 function combo box")
        switch_page("back to Encoders", ("ctrl+Prior",), "Encoder 1 ... 8 / Switches 1 ... 16", "Module 1 ratio combo box")

        # A Read that changes most controls: the board in use now holds the
        # other board's configuration, written behind the window's back.
        changed = os.path.join(args.work, "changed.xml")
        shutil.copy(os.path.join(args.boards, "VK0001A7.xml"), changed)
        os.replace(changed, os.path.join(boards, "VK0002B3.xml"))
        print("Read of another configuration:", press("Read", ("F8",), "Configuration upload complete"))

        # The tab strip: each tab is spoken as it is reached.
        said = press("to the tabs", ("shift+Tab",), "Encoder 1 ... 8 / Switches 1 ... 16 page tab")
        print("To the tabs:", said)
        for page in ("Switches 17 ... 32", "Parameter"):
            print("Right:", press("Right", ("Right",), page + " page tab"))
        said = press("Right", ("Right",), "every key is a test stroke")
        print("Right:", said)
        heard_all("Right", said, "Test page tab")

        # A note kept for Module 1's UP slot is heard where the slot is
        # reached.  First the board's own configuration again, whose slots
        # take the focus (the one read above uses the macro program's keys).
        print("Names page:", press("Names page", ("ctrl+Next",), "Names page tab"))
        shutil.copy(os.path.join(args.boards, "VK0002B3.xml"), changed)
        os.replace(changed, os.path.join(boards, "VK0002B3.xml"))
        print("Read of the board's own:", press("Read", ("F8",), "Configuration upload complete"))
        for _ in range(10):
            if any(s.startswith("Inputs in use and their slots") for s in press("Tab", ("Tab",))):
                break
        else:
            failures.append("Names: the list of inputs was not reached")
        print("Slot row:", press("slot row", ("Down",), "UP/On"))
        print("Note field:", press("Tab", ("Tab",), "Note for Module 1, UP/On"))
        press("typing", ("End",), text="heading bug")
        for _ in range(4):
            press("back to the first page", ("ctrl+Prior",))
        slot = []
        for _ in range(40):
            slot = press("Tab", ("Tab",))
            if any(s.startswith("Module 1, UP/On") for s in slot):
                break
        print("Noted slot:", slot)
        if not any("heading bug" in s for s in slot):
            failures.append(f"Names: the slot's note was not spoken; heard {slot}")

    finally:
        for process in reversed(processes):
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
    if failures:
        print("\n".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
