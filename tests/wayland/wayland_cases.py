#!/usr/bin/python3
"""The window on a Wayland desktop: a headless sway, driven by keyboard.

    wayland_cases.py --program VELKOR --boards DIR --work DIR [--backend wayland|x11] [CASE ...]

Every case runs in one sway session, each with a fresh window on its own
copies of the simulated boards in DIR.  The window is driven through a
virtual keyboard of physical key codes (keyboard.py) and read through AT-SPI
(window.py) and sway's own view of its windows; screenshots land in the
work folder.  With --backend x11 the same program runs through XWayland.
Exit 0: passed, 1: failed, 77: sway is not installed.  Started as root, the
cases run again as nobody (as_user.py).
"""

import argparse
import os
import shutil
import sys
import time
import traceback
from dataclasses import dataclass

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import wait_for  # noqa: E402

SKIP = 77
TITLE = "Keyboard Configuration Utility"
APP_ID = "velkor"  # the desktop file's name: the compositor finds the icon by it
SANITIZER_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")
PAGES = ("Encoder 1 ... 8 / Switches 1 ... 16", "Switches 17 ... 32", "Parameter", "Test")


class Run:
    """One window of the program on fresh copies of the boards."""

    def __init__(self, context, name, theme=None, renamed=False, file_dialogs=False):
        from window import application  # AT-SPI, once the session's bus is there
        self.context = context
        self.session = context.session
        self.name = name
        self.theme = theme
        self.folder = os.path.join(context.work, name)
        shutil.rmtree(self.folder, ignore_errors=True)  # an earlier run's
        os.makedirs(self.folder)
        self.boards = os.path.join(self.folder, "boards")
        shutil.copytree(context.boards, self.boards)
        env = dict(self.session.env, VELKOR_SIMULATOR=self.boards, GDK_BACKEND=context.backend)
        if theme:
            env["GTK_THEME"] = theme
        if file_dialogs and "ASAN_OPTIONS" in env:
            # GTK's file chooser on Wayland keeps a few small strings of glib's to the
            # end, which no stack can name (glib keeps no frame pointers); every
            # other report still counts, and the window's own leaks are checked by
            # its tests under X.
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        program = context.program
        if renamed:  # as a launcher or a renamed copy starts it: its name is not the desktop file's
            program = os.path.join(self.folder, "velkor-copy")
            shutil.copy2(context.program, program)
        self.process = self.session.spawn(name, [program], env=env)
        wait_for("the window on the screen, focused", self._sway_node)
        self.app = application(self.process.pid)
        self.frame = self.app.find(role="frame")

    def _sway_node(self):
        if self.process.poll() is not None:
            raise AssertionError("the program ended (%d)" % self.process.returncode)
        for node in self.session.windows():
            if node["pid"] == self.process.pid and node.get("focused") and TITLE in (node.get("name") or ""):
                return node
        return None

    def sway_node(self):
        return self._sway_node() or next(node for node in self.session.windows() if node["pid"] == self.process.pid)

    def title(self):
        return self.sway_node()["name"]

    def status(self):
        """The status line as a screen reader reads it: without the texts' leading space."""
        return self.frame.find(role="status bar").name

    def wait(self, what, condition):
        return wait_for(what, condition)

    def wait_status(self, text):
        wanted = text.strip()
        try:
            self.wait("status %r" % wanted, lambda: self.status() == wanted)
        except AssertionError as failure:
            raise AssertionError("%s (it says %r)" % (failure, self.status())) from None

    def press(self, *strokes):
        for stroke in strokes:
            self.context.keyboard.press(stroke)

    def tab_to(self, name_start, limit=60):
        """Tabs until the focused object's name starts with name_start."""
        for _ in range(limit):
            focus = self.app.focused()
            if focus and focus.name.startswith(name_start):
                return focus
            self.press("Tab")
        raise AssertionError("Tab never reached %r" % name_start)

    def slot(self, name):
        """The slot button whose accessible name starts with "NAME:"."""
        for button in self.frame.find_all(role="toggle button"):
            if button.name.startswith(name + ":"):
                return button
        raise AssertionError("no slot %r on the screen" % name)

    def wait_slot(self, name, shown):
        self.wait("slot %s showing %r" % (name, shown), lambda: self.slot(name).name == "%s: %s" % (name, shown))

    def page(self, title):
        tabs = self.frame.find_all(role="page tab")
        return next(tab for tab in tabs if tab.name == title)

    def dialog(self, title=None):
        """A dialog of the program, once it is there."""
        def find():
            window = self.frame.name  # GTK gives dialogs the frame's role too
            for child in self.app.children():
                if child.name != window and child.has("showing") and (title is None or child.name == title):
                    return child
            return None
        try:
            return self.wait("a dialog %s" % (title or ""), find)
        except AssertionError as failure:
            there = ["%s %r" % (child.role, child.name) for child in self.app.children()]
            raise AssertionError("%s; the program shows %s" % (failure, ", ".join(there))) from None

    def screenshot(self, label):
        path = os.path.join(self.folder, label + ".png")
        time.sleep(0.3)  # the frame the compositor shows follows the last change
        self.session.screenshot(path)
        return path

    def board_bytes(self, serial):
        with open(os.path.join(self.boards, serial + ".xml"), "rb") as board:
            return board.read()

    def ended(self):
        return self.process.poll() is not None

    def close(self):
        """Ends the window; fails for a crash, or a sanitizer's report in a sanitized build."""
        ended_by_itself = self.ended()
        if not ended_by_itself:
            self.process.terminate()
            self.process.wait(10)
        with open(self.session.log_path(self.name), errors="replace") as log:
            reports = [line.strip() for line in log if any(mark in line for mark in SANITIZER_REPORTS)]
        check(not reports, "the program's log has a sanitizer's report: %s" % reports[:3])
        check(not ended_by_itself or self.process.returncode == 0,
              "the program ended with %d" % self.process.returncode)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


# --- the cases ---

def starts_with_last_board(run):
    run.wait_status(" Configuration upload complete")
    check(run.title() == TITLE + " \u2014 VK0002B3", "title %r" % run.title())
    board = run.frame.find(role="combo box", name="Encoder board")
    chosen = board.selected_names()
    check(chosen == ["VK0002B3"], "the board list shows %r chosen" % chosen)
    if run.context.backend == "wayland":
        node = run.sway_node()
        check(node.get("app_id") == APP_ID, "app_id %r, not the desktop file's name %r" % (node.get("app_id"), APP_ID))
        check(node.get("shell") == "xdg_shell", "the window runs as %r" % node.get("shell"))


def command_shortcuts(run):
    """Each command's key, with the native file dialogs answered by keyboard."""
    run.wait_status(" Configuration upload complete")
    os.remove(os.path.join(run.boards, "VK0001A7.xml"))  # unplugged: the window sees it by itself
    run.wait_status(" VK0001A7 unplugged")
    run.press("F5")
    run.wait_status(" 1 device present")
    run.press("F8")
    run.wait_status(" Configuration upload complete")
    saved = os.path.join(run.folder, "saved.xml")
    run.press("ctrl+s")
    run.dialog()
    run.press("ctrl+a")
    run.context.keyboard.type_text(saved)
    run.press("Return")
    run.wait_status(" Configuration file saved")
    check(os.path.exists(saved), "Ctrl+S wrote no file")
    run.press("ctrl+o")
    run.dialog()
    run.press("ctrl+l")
    run.context.keyboard.type_text(os.path.join(run.context.boards, "VK0001A7.xml"))
    run.press("Return")
    # The demo's first board sends its own key set and holds its strokes twice.
    run.wait_status("Configuration file successfully loaded; 16 strokes may not reach the program: "
                    "Check strokes on the Parameter page says why")
    run.press("F9")
    run.wait_status(" Configuration download complete")
    run.press("ctrl+q")
    run.wait("the window to close on Ctrl+Q", run.ended)


def capture_by_keyboard(run):
    """Tab reaches a slot, Space arms it, and what is pressed next is stored by position."""
    run.wait_status(" Configuration upload complete")
    first = run.tab_to("Module 1, UP/On:")
    check(first.role == "toggle button", "the slot is a %s" % first.role)
    run.screenshot("slot-focused")  # for a person: the focus ring on the slot
    for stroke, shown in (("ctrl+shift+F1", "ctl+shft+F1"), ("Escape", "Esc"), ("q", "Q"), ("alt+F4", "alt+F4")):
        run.press("space")
        run.wait_slot("Module 1, UP/On", "press a key\u2026")
        check(run.slot("Module 1, UP/On").has("pressed"), "the armed slot is not pressed")
        run.press(stroke)
        run.wait_slot("Module 1, UP/On", shown)
        check(not run.slot("Module 1, UP/On").has("pressed"), "the slot stays pressed after %s" % stroke)
        check(not run.ended(), "%s closed the window" % stroke)
    check(run.title().endswith(" *"), "the title %r does not show the change" % run.title())


def compositor_shortcuts_while_armed(run):
    """While a slot waits for a key the compositor leaves its own keys to it, and only then."""
    run.wait_status(" Configuration upload complete")
    marker = run.context.compositor_marker
    slot = "Module 1, UP/On"

    def compositor_has_alt_tab():
        run.press("alt+Tab")
        run.wait("the compositor's Alt+Tab", lambda: os.path.exists(marker))
        os.remove(marker)

    def alt_tab_captured():
        run.press("alt+Tab")
        run.wait_slot(slot, "alt+Tab")
        check(not os.path.exists(marker), "the compositor ran its Alt+Tab while the slot waited for a key")

    run.tab_to(slot + ":")
    compositor_has_alt_tab()
    run.press("space")
    run.wait_slot(slot, "press a key\u2026")
    alt_tab_captured()
    compositor_has_alt_tab()
    # The slot menu takes the keyboard while it is open; dismissed, the slot still waits.
    run.press("space")
    run.wait_slot(slot, "press a key\u2026")
    run.press("shift+F10")
    run.wait("the slot menu", lambda: run.app.find_all(role="menu item", name="Cancel"))
    run.press("Escape")
    run.wait("the menu to close", lambda: not run.app.find_all(role="menu item", name="Cancel"))
    alt_tab_captured()
    compositor_has_alt_tab()
    # Cancelled from the menu: the slot keeps its key, the compositor gets its own back.
    run.press("space")
    run.wait_slot(slot, "press a key\u2026")
    choose_from_slot_menu(run, "Cancel")
    run.wait_slot(slot, "alt+Tab")
    compositor_has_alt_tab()


def choose_from_slot_menu(run, item):
    """Opens the focused slot's menu by keyboard and takes the item."""
    run.press("shift+F10")
    run.wait("the slot menu", lambda: run.app.find_all(role="menu item", name=item))
    for _ in range(4):
        if any(entry.has("selected") or entry.has("focused") for entry in run.app.find_all(role="menu item", name=item)):
            break
        run.press("Down")
    else:
        raise AssertionError("Down never reached %r" % item)
    run.press("Return")


def slot_menu(run):
    run.wait_status(" Configuration upload complete")
    run.tab_to("Module 1, UP/On:")
    for item, then, shown in (("Choose key\u2026", choose_f7_with_ctrl, "ctl+F7"), ("Clear slot", None, "(empty)")):
        choose_from_slot_menu(run, item)
        if then:
            then(run)
        run.wait_slot("Module 1, UP/On", shown)


def choose_f7_with_ctrl(run):
    run.dialog("Choose key for Module 1, UP/On")  # the slot it is for
    run.context.keyboard.type_text("f7")
    ctrl = run.tab_to("Ctrl")
    run.press("space")
    run.wait("the Ctrl box ticked", lambda: ctrl.has("checked"))
    run.press("Return")


def timing_refuses_300(run):
    run.wait_status(" Configuration upload complete")
    run.press("ctrl+Next", "ctrl+Next")
    run.wait("the Parameter page", lambda: run.page("Parameter").has("selected"))
    field = run.tab_to("Key-stroke length")
    run.press("ctrl+a")
    run.context.keyboard.type_text("300")
    run.press("Tab")
    run.wait_status(" Length must be 1 to 250 ms")
    before = run.board_bytes("VK0002B3")
    run.press("F9")
    run.wait_status(" Length must be 1 to 250 ms")
    check(run.board_bytes("VK0002B3") == before, "the board was written with a refused length")
    check(field.text() == "300", "the field lost what was typed")


def write_verifies(run):
    run.wait_status(" Configuration upload complete")
    run.tab_to("Module 1, UP/On:")
    run.press("space", "ctrl+F2")
    run.wait_slot("Module 1, UP/On", "ctl+F2")
    before = run.board_bytes("VK0002B3")
    run.press("F9")
    run.wait_status(" Configuration download complete")
    check(run.board_bytes("VK0002B3") != before, "the board file did not change")
    check(not run.title().endswith("*"), "the title still shows unwritten changes")


def unwritten_change_question(run):
    run.wait_status(" Configuration upload complete")
    before = run.board_bytes("VK0002B3")
    run.tab_to("Module 1, UP/On:")
    run.press("space", "ctrl+F3")
    run.wait_slot("Module 1, UP/On", "ctl+F3")
    run.press("ctrl+q")
    question = run.dialog()
    check(question.find_all(role="push button", name="Write"), "the question offers no Write")
    run.press("Escape")  # Cancel
    run.wait("the question to go", lambda: not question.has("showing"))
    check(not run.ended(), "Cancel closed the window")
    run.press("ctrl+q")
    run.dialog()
    run.tab_to("Discard")
    run.press("Return")
    run.wait("the window to close after Discard", run.ended)
    check(run.board_bytes("VK0002B3") == before, "Discard wrote the board")


def test_page_names_slot(run):
    run.wait_status(" Configuration upload complete")
    run.tab_to("Module 1, UP/On:")
    run.press("space", "ctrl+shift+F11")
    run.wait_slot("Module 1, UP/On", "ctl+shft+F11")
    run.press("ctrl+Next", "ctrl+Next", "ctrl+Next")
    run.wait("the Test page", lambda: run.page("Test").has("selected"))
    run.press("ctrl+shift+F11")
    run.wait("the stroke named with its slot", lambda: run.frame.find_all(
        name="ctl+shft+F11 \u2192 Module 1, UP/On"))
    run.press("ctrl+Prior")
    run.wait("Ctrl+PageUp to leave the Test page", lambda: run.page("Parameter").has("selected"))
    run.press("ctrl+Next")
    run.wait("the Test page again", lambda: run.page("Test").has("selected"))
    run.press("ctrl+Next")
    run.wait("Ctrl+PageDown to leave the Test page", lambda: not run.page("Test").has("selected"))


def every_page_drawn(run):
    """Screenshots of every page, for a person to look at; each page must be reachable by keyboard."""
    run.wait_status(" Configuration upload complete")
    theme = (run.theme or "default").replace(":", "_")
    for index, title in enumerate(PAGES):
        run.wait("page %s" % title, lambda: run.page(title).has("selected"))
        run.screenshot("%s-%d-%s" % (theme, index + 1, title.split()[0].lower()))
        if index + 1 < len(PAGES):
            run.press("ctrl+Next")


def xwayland_smoke(run):
    run.wait_status(" Configuration upload complete")
    check(run.sway_node().get("shell") == "xwayland", "the window is not an XWayland one")
    run.tab_to("Module 1, UP/On:")
    run.press("space", "ctrl+shift+F1")
    run.wait_slot("Module 1, UP/On", "ctl+shft+F1")
    run.press("F9")
    run.wait_status(" Configuration download complete")
    run.screenshot("xwayland")
    run.press("ctrl+q")
    run.wait("the window to close on Ctrl+Q", run.ended)


@dataclass
class Case:
    name: str
    steps: object
    theme: str = None      # GTK_THEME for the window
    renamed: bool = False  # the program runs from a file of another name
    file_dialogs: bool = False  # the case opens the toolkit's file dialogs


NATIVE = [
    Case("start", starts_with_last_board, renamed=True),
    Case("shortcuts", command_shortcuts, file_dialogs=True),
    Case("capture", capture_by_keyboard),
    Case("compositor-keys", compositor_shortcuts_while_armed),
    Case("slot-menu", slot_menu),
    Case("timing", timing_refuses_300),
    Case("write", write_verifies),
    Case("question", unwritten_change_question),
    Case("test-page", test_page_names_slot),
    Case("pages-Adwaita", every_page_drawn, theme="Adwaita"),
    Case("pages-Adwaita_dark", every_page_drawn, theme="Adwaita:dark"),
]
XWAYLAND = [Case("xwayland", xwayland_smoke)]


class Context:
    pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--boards", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--backend", choices=("wayland", "x11"), default="wayland")
    parser.add_argument("cases", nargs="*")
    options = parser.parse_args()

    if not shutil.which("sway"):
        print("SKIP: sway is not installed (scripts/setup-machine installs it)")
        return SKIP
    import as_user
    if as_user.needed():
        passed_on = ["--backend", options.backend] + options.cases
        return as_user.rerun(__file__, options.program, options.boards, options.work, passed_on)
    missing = [tool for tool in ("swaymsg", "grim", "dbus-daemon") if not shutil.which(tool)]
    if missing:
        print("FAIL: missing %s (scripts/setup-machine installs them)" % ", ".join(missing))
        return 1

    from keyboard import Keyboard
    from session import Session
    cases = NATIVE if options.backend == "wayland" else XWAYLAND
    if options.cases:
        cases = [case for case in cases if case.name in options.cases]
    os.makedirs(options.work, exist_ok=True)
    context = Context()
    context.program, context.boards, context.work, context.backend = (
        os.path.abspath(options.program), os.path.abspath(options.boards), os.path.abspath(options.work), options.backend)
    context.compositor_marker = os.path.join(context.work, "compositor-alt-tab")
    failed = []
    with Session(context.work, bindings={"Mod1+Tab": "touch " + context.compositor_marker}) as session:
        context.session = session
        # The cases read the window through this session's accessibility bus.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = session.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["XDG_RUNTIME_DIR"] = session.runtime
        context.keyboard = Keyboard(session.runtime, session.env["WAYLAND_DISPLAY"])
        for case in cases:
            started = time.monotonic()
            try:
                run = Run(context, case.name, case.theme, case.renamed, case.file_dialogs)
                try:
                    case.steps(run)
                except Exception:
                    try:
                        run.screenshot("failed")
                    except Exception:
                        pass  # the failure itself says more
                    raise
                finally:
                    run.close()
                print("ok   %-20s %.1f s" % (case.name, time.monotonic() - started))
            except Exception:
                failed.append(case.name)
                print("FAIL %-20s\n%s" % (case.name, traceback.format_exc()))
            sys.stdout.flush()
    if failed:
        print("failed: %s" % ", ".join(failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
