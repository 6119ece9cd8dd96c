#!/usr/bin/python3
"""velkor-cli with titles, input names and slot notes: note keeps them in the
file, show and diff say them, --json gives them to a JSON reader, and a
board written with them gives them back to read while it holds those bytes.

    names_cases.py --names
    names_cases.py CASE --cli PATH --data DIR --work DIR

Each case runs in its own work folder, with simulated boards, state, home
and runtime folders of its own.  Exit 0: passed, 1: failed.
"""

import filecmp
import json
import os
import shutil
import subprocess
import sys

from case_options import parse_case_options

PLAIN = "config-x.xml"   # a configuration without names
NAMED = "named-x.xml"    # PLAIN with the names and notes of NAMED_TEXTS, as note writes it
BOARD = "board-a.xml"    # a board that holds other bytes than PLAIN
NAMED_TEXTS = (("title", "C172 radio panel"), ("module:1", "COM1 knob"), ("switch:17", "Gear"),
               ("slot:1", "COM1 fine +"), ("slot:9", "heading bug \u00b11 \u00e4 \U0001F600"))
LIMIT = 30  # seconds for one run: a hang fails instead


class Case:
    def __init__(self, options):
        self.cli = options.cli
        self.data = options.data
        self.work = options.work
        self.failures = []
        shutil.rmtree(self.work, ignore_errors=True)
        self.boards = os.path.join(self.work, "boards")
        for folder in ("boards", "home", "run", "state"):
            os.makedirs(os.path.join(self.work, folder))
        os.chmod(os.path.join(self.work, "run"), 0o700)
        self.env = dict(os.environ, VELKOR_SIMULATOR=self.boards, HOME=os.path.join(self.work, "home"),
                        XDG_STATE_HOME=os.path.join(self.work, "state"), XDG_RUNTIME_DIR=os.path.join(self.work, "run"))

    def path(self, name):
        return os.path.join(self.work, name)

    def copy(self, data_file, name):
        shutil.copy(os.path.join(self.data, data_file), self.path(name))
        return name

    def board(self, serial, data_file):
        shutil.copy(os.path.join(self.data, data_file), os.path.join(self.boards, serial + ".xml"))

    def run(self, *args, code=0):
        """Standard output and error as text; a failure when the exit code is not code."""
        result = subprocess.run([self.cli, *args], cwd=self.work, env=self.env, capture_output=True, timeout=LIMIT)
        out = result.stdout.decode("utf-8")
        err = result.stderr.decode("utf-8")
        if result.returncode != code:
            self.fail("velkor-cli %s: exit %d, expected %d\n%s%s" % (" ".join(args), result.returncode, code, out, err))
        return out, err

    def json(self, *args, code=0):
        out, _ = self.run(*args, code=code)
        try:
            return json.loads(out)
        except ValueError as error:
            self.fail("velkor-cli %s: no JSON document (%s):\n%s" % (" ".join(args), error, out))
            return None

    def expect(self, condition, message):
        if not condition:
            self.fail(message)

    def equal(self, got, wanted, what):
        if got != wanted:
            self.fail("%s: %r, expected %r" % (what, got, wanted))

    def same_file(self, name, data_file):
        self.expect(filecmp.cmp(self.path(name), os.path.join(self.data, data_file), shallow=False),
                    "%s differs from %s" % (name, data_file))

    def fail(self, message):
        self.failures.append(message)

    def result(self):
        for failure in self.failures:
            print("FAILED: " + failure)
        return 1 if self.failures else 0


def note_round_trip(case):
    """Set, print, clear: the file is what Save writes, ASCII, and keeps its bytes."""
    x = case.copy(PLAIN, "x.xml")
    plain_dump, _ = case.run("dump", x)
    for target, text in NAMED_TEXTS:
        case.run("note", x, target, text)
    case.same_file(x, NAMED)
    with open(case.path(x), "rb") as f:
        case.expect(all(byte < 0x80 for byte in f.read()), "the file is not ASCII")
    for target, text in NAMED_TEXTS:
        case.equal(case.run("note", x, target)[0], text + "\n", "note " + target)
    case.equal(case.run("note", x, "slot:2")[0], "\n", "a slot without a note")
    case.equal(case.run("dump", x)[0], plain_dump, "the bytes of the named file")
    # Setting what is there already leaves the file alone.
    before = os.stat(case.path(x)).st_mtime_ns
    case.run("note", x, "title", "C172 radio panel")
    case.equal(os.stat(case.path(x)).st_mtime_ns, before, "the file's time after setting the same title")
    # Without any name left, the file is written as one without names always was.
    for target, _ in NAMED_TEXTS:
        case.run("note", x, target, "")
    case.same_file(x, PLAIN)


def note_refusals(case):
    """Usage errors leave the file as it was and say what is wrong in two lines."""
    n = case.copy(NAMED, "n.xml")
    # 64 characters of four bytes each are a note; one more is not.
    case.run("note", n, "slot:2", "\U0001F600" * 64)
    case.equal(case.run("note", n, "slot:2")[0], "\U0001F600" * 64 + "\n", "a note of 64 characters")
    shutil.copy(os.path.join(case.data, NAMED), case.path(n))
    refused = [
        (("slot:2", "x" * 65), "TEXT has 65 characters; a note has at most 64"),
        (("title", "\u00e4" * 65), "TEXT has 65 characters; a title has at most 64"),
        (("module:2", "a\tb"), "TEXT holds a control character (U+0009); a name is one line of text"),
        (("slot:2", "two\nlines"), "TEXT holds a control character (U+000A); a note is one line of text"),
        (("slot:2", "esc\x1b[31m"), "TEXT holds a control character (U+001B); a note is one line of text"),
        (("slot:2", "del\x7f"), "TEXT holds a control character (U+007F); a note is one line of text"),
    ]
    for target in ("slot:0", "slot:65", "module:0", "module:9", "switch:16", "switch:33", "Title", "slot:+1", "slot:1x",
                   "slot:", "input:1", "", "sl\x1bot:1"):
        escaped = target.replace("\x1b", "\\x1B")
        refused.append(((target, "x"), 'unknown target "%s" (title, slot:1..64, module:1..8 or switch:17..32)' % escaped))
        refused.append(((target,), 'unknown target "%s" (title, slot:1..64, module:1..8 or switch:17..32)' % escaped))
    for args, message in refused:
        out, err = case.run("note", n, *args, code=2)
        case.equal(out, "", "standard output of note %r" % (args,))
        case.equal(err, "velkor-cli note: %s\nsee velkor-cli note --help\n" % message, "standard error of note %r" % (args,))
    case.same_file(n, NAMED)


def note_unwritable(case):
    """A file that can't be rewritten stays as it was; one that can't be loaded is not made."""
    n = case.copy(NAMED, "n.xml")
    # Root may write a file whatever its mode, but a file without any write
    # permission is not replaced, as in the window.
    os.chmod(case.path(n), 0o444)
    _, err = case.run("note", n, "title", "Other", code=1)
    case.expect(err.startswith("Can't save file n.xml ("), "the reason for a file that can't be written: %r" % err)
    case.same_file(n, NAMED)
    case.equal(case.run("note", n, "title")[0], "C172 radio panel\n", "printing the title of a read-only file")
    for missing in ("missing.xml", "no-folder/x.xml", "/dev/full"):
        _, err = case.run("note", missing, "title", "T", code=1)
        case.expect(err.startswith("Can't load file %s (" % missing), "note on %s: %r" % (missing, err))
    case.expect(not os.path.exists(case.path("missing.xml")) and not os.path.exists(case.path("no-folder")),
                "a file that did not load was made")
    # A root without nodes loads, but saved it would gain a configuration of zeros.
    empty = case.copy("empty-root.xml", "empty.xml")
    case.equal(case.run("note", empty, "title", "T", code=1)[1], "File holds no configuration: nothing written\n",
               "note on a file without configuration")
    case.same_file(empty, "empty-root.xml")


def show_and_diff(case):
    """diff lists names, but only bytes make its answer (and verify's)."""
    x = case.copy(PLAIN, "x.xml")
    n = case.copy(NAMED, "n.xml")
    out, _ = case.run("diff", x, n)
    case.equal(out, 'Title: (none) -> "C172 radio panel"\nModule 1 name: (none) -> "COM1 knob"\n'
               'Switch 17 name: (none) -> "Gear"\nModule 1 UP/On note: (none) -> "COM1 fine +"\n'
               'Module 1 DOWN/Off note: (none) -> "heading bug \u00b11 \u00e4 \U0001F600"\n', "diff of names only")
    # A quote or backslash in a name stays inside its quotes.
    case.run("note", x, "slot:1", 'a "b" -> c\\')
    out, _ = case.run("diff", n, x)
    case.expect('\nModule 1 UP/On note: "COM1 fine +" -> "a \\"b\\" -> c\\\\"\n' in out, "diff of a quoted note:\n" + out)
    edited = case.copy("config-x-edited.xml", "e.xml")
    out, _ = case.run("diff", n, edited, code=1)
    case.expect(out.startswith("Module 3 UP/On: alt+ctl+3 -> alt+F1\nLength: 185 ms -> 20 ms\nTitle: "),
                "bytes first, then names:\n" + out)
    case.board("A1", "board-a-after-x.xml")
    case.run("verify", n)


def json_documents(case):
    """Each --json answer is one document a JSON reader takes, shaped as the manual says."""
    n = case.copy(NAMED, "n.xml")
    shown = case.json("show", n, "--json")
    if shown:
        case.equal(shown["title"], "C172 radio panel", "title")
        case.equal([(i["kind"], i["number"]) for i in shown["inputs"]],
                   [("module", m) for m in range(1, 9)] + [("switch", s) for s in range(17, 33)], "the inputs")
        first = shown["inputs"][0]
        case.equal((first["name"], first["function"], first["ratio"]), ("COM1 knob", "Encoder", "unknown ratio 97"),
                   "module 1")
        case.equal(first["slots"][1], {"slot": 9, "event": "DOWN", "label": "ctl+shft+9", "usage": 38,
                                       "modifiers": ["ctrl", "shift"], "types": None,
                                       "note": "heading bug \u00b11 \u00e4 \U0001F600"}, "slot 9")
        case.equal(shown["inputs"][8]["name"], "Gear", "switch 17's name")
        case.expect(all(i["ratio"] is None for i in shown["inputs"][8:]), "a switch has a ratio")
        case.equal({k: shown[k] for k in ("length_ms", "space_ms", "overrun", "key_set", "holds_configuration")},
                   {"length_ms": 185, "space_ms": 196, "overrun": True, "key_set": "HIDMacros (stored as 207)",
                    "holds_configuration": True}, "the parameters")
    out, err = case.run("show", "missing.xml", "--json", code=1)
    case.expect(out == "" and err.startswith("Can't load file missing.xml ("), "show --json of a missing file")

    x = case.copy(PLAIN, "x.xml")
    differences = case.json("diff", x, n, "--json")
    if differences:
        case.equal(differences["differ"], False, "differ")
        case.equal(differences["differences"], [], "differences")
        case.equal(differences["names"][0], {"item": "Title", "target": "title", "before": "", "after": "C172 radio panel"},
                   "the title's change")
        case.equal([c["target"] for c in differences["names"]], ["title", "module:1", "switch:17", "slot:1", "slot:9"],
                   "what changed")
    edited = case.copy("config-x-edited.xml", "e.xml")
    differences = case.json("diff", x, edited, "--json", code=1)
    if differences:
        case.equal(differences["differences"][1], {"item": "Length", "before": "185 ms", "after": "20 ms",
                                                   "before_stored": "185", "after_stored": "20"}, "the length's change")

    case.equal(case.json("list", "--json"), {"boards": []}, "list --json without boards")
    case.equal(case.json("backups", "--json"), {"backups": []}, "backups --json without backups")
    # Serial numbers as they are, also one with a tab and one that is no UTF-8.
    case.board("A\t1", BOARD)
    with open(os.path.join(case.boards, "B2.xml"), "wb") as f, open(os.path.join(case.data, BOARD), "rb") as board:
        f.write(board.read())
    os.rename(os.path.join(case.boards, "B2.xml"), os.fsencode(case.boards) + b"/B\xff2.xml")
    listed = case.json("list", "--json")
    if listed:
        case.equal(sorted(b["serial"] for b in listed["boards"]), ["A\t1", "B\ufffd2"], "the serial numbers listed")
        case.equal(sorted(os.path.basename(b["path"]) for b in listed["boards"]), ["A\t1.xml", "B\ufffd2.xml"], "the paths")
    case.run("write", n, "--serial", "A\t1")
    kept = case.json("backups", "--json", "--serial", "A\t1")
    if kept:
        case.equal(len(kept["backups"]), 1, "backups of A\\t1")
        case.expect(kept["backups"] and os.path.isfile(kept["backups"][0]["path"]), "the backup's path")
        case.expect(kept["backups"] and kept["backups"][0]["time"].endswith("Z"), "the backup's time")


def remembered_by_board(case):
    """write remembers the file's names for the board; read gives them back while it holds those bytes."""
    n = case.copy(NAMED, "n.xml")
    case.board("A1", BOARD)
    case.run("write", n)
    _, err = case.run("read", "-o", "r.xml")
    case.equal(err, "Configuration upload complete\n", "read's messages")
    for target, text in NAMED_TEXTS:
        case.equal(case.run("note", "r.xml", target)[0], text + "\n", "read's " + target)
    document, _ = case.run("read")
    case.expect('<Names title="C172 radio panel">' in document, "read to standard output has no names")
    case.json("show", "r.xml", "--json")

    # The board's bytes changed behind velkor's back: its names are not these.
    case.board("A1", BOARD)
    _, err = case.run("read", "-o", "other.xml")
    case.equal(err, "Names not read: the board's configuration differs from the one last written with names\n"
               "Configuration upload complete\n", "read's messages for other bytes")
    case.equal(case.run("note", "other.xml", "title")[0], "\n", "the title read from other bytes")
    case.expect("<Names" not in open(case.path("other.xml")).read(), "names read with other bytes")

    # Every board written with --all remembers them; a file without names forgets them.
    case.board("B2", BOARD)
    case.run("write", "--all", n)
    for serial in ("A1", "B2"):
        case.run("read", "--serial", serial, "-o", serial + ".xml")
        case.equal(case.run("note", serial + ".xml", "module:1")[0], "COM1 knob\n", "module 1 read from " + serial)
    case.run("write", "--serial", "A1", case.copy(PLAIN, "x.xml"))
    _, err = case.run("read", "--serial", "A1", "-o", "plain.xml")
    case.equal(err, "Configuration upload complete\n", "read's messages after a write without names")
    case.expect("<Names" not in open(case.path("plain.xml")).read(), "names read after a write without them")


def names_not_remembered(case):
    """A board whose names can't be kept is written all the same, with a warning."""
    n = case.copy(NAMED, "n.xml")
    case.board("A1", BOARD)
    # The names' file a folder: nothing can be written there.
    os.makedirs(os.path.join(case.work, "state", "velkor", "backups", "A1", "names.xml", "in-the-way"))
    _, err = case.run("write", n)
    names = os.path.join(case.work, "state", "velkor", "backups", "A1", "names.xml")
    case.expect("\nConfiguration download complete\nNames not remembered for the board: can't write %s (" % names in err,
                "write's messages: %r" % err)
    case.board("B2", BOARD)
    _, err = case.run("write", "--all", n)
    case.expect("\nA1: Names not remembered for the board: can't write " in err and "B2: Configuration download complete\n" in err
                and "B2: Names" not in err, "write --all's messages: %r" % err)


CASES = {f.__name__: f for f in (note_round_trip, note_refusals, note_unwritable, show_and_diff, json_documents,
                                  remembered_by_board, names_not_remembered)}


def main():
    options = parse_case_options(CASES)
    case = Case(options)
    CASES[options.case](case)
    return case.result()


if __name__ == "__main__":
    sys.exit(main())
