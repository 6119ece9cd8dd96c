"""A keyboard for a Wayland compositor that types physical keys, as a real one does.

wtype uploads a keymap of its own in which each key symbol gets the next free
key code, so the code an application receives for F1 is whatever position F1
got in that list, not F1's place on a keyboard.  The window captures keys by
that code (the physical position), so it has to be driven by a keyboard whose
codes are a real keyboard's: this one speaks the virtual-keyboard protocol
itself (a few messages, no library needed), uploads the keymap xkbcommon
builds for a pc105 keyboard, and sends Linux input codes with the modifier
state xkbcommon works out for them.
"""

import array
import ctypes
import os
import socket
import struct
import tempfile
import time

# Linux input codes (linux/input-event-codes.h) of the keys the cases press.
EVDEV = {
    "Escape": 1, "BackSpace": 14, "Tab": 15, "Return": 28, "space": 57,
    "Control_L": 29, "Shift_L": 42, "Alt_L": 56, "Super_L": 125, "Menu": 127,
    "Up": 103, "Left": 105, "Right": 106, "Down": 108, "Home": 102, "End": 107,
    "Prior": 104, "Next": 109, "Delete": 111,
}
EVDEV.update({"F%d" % n: 58 + n for n in range(1, 11)})
EVDEV.update({"F11": 87, "F12": 88})
EVDEV.update({digit: 2 + i for i, digit in enumerate("1234567890")})
for row, first in (("qwertyuiop", 16), ("asdfghjkl", 30), ("zxcvbnm", 44)):
    EVDEV.update({letter: first + i for i, letter in enumerate(row)})
EVDEV.update({"minus": 12, "equal": 13, "comma": 51, "period": 52, "slash": 53})

# What type_text presses for a character other than a lower-case letter or
# a digit, on the US layout the keyboard uses by default.
STROKES = {" ": "space", "-": "minus", "=": "equal", ",": "comma", ".": "period", "/": "slash",
           "_": "shift+minus", "+": "shift+equal"}

MODIFIER_KEYS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "super": "Super_L"}
XKB_OFFSET = 8  # xkb key codes are the Linux ones plus 8


class _RuleNames(ctypes.Structure):
    _fields_ = [(name, ctypes.c_char_p) for name in ("rules", "model", "layout", "variant", "options")]


class _Xkb:
    """The keymap text and the modifier state, from libxkbcommon."""

    def __init__(self, layout):
        lib = ctypes.CDLL("libxkbcommon.so.0")
        lib.xkb_context_new.restype = ctypes.c_void_p
        lib.xkb_keymap_new_from_names.restype = ctypes.c_void_p
        lib.xkb_keymap_new_from_names.argtypes = [ctypes.c_void_p, ctypes.POINTER(_RuleNames), ctypes.c_int]
        lib.xkb_keymap_get_as_string.restype = ctypes.c_void_p
        lib.xkb_keymap_get_as_string.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.xkb_state_new.restype = ctypes.c_void_p
        lib.xkb_state_new.argtypes = [ctypes.c_void_p]
        lib.xkb_state_update_key.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_int]
        lib.xkb_state_serialize_mods.restype = ctypes.c_uint32
        lib.xkb_state_serialize_mods.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.xkb_state_serialize_layout.restype = ctypes.c_uint32
        lib.xkb_state_serialize_layout.argtypes = [ctypes.c_void_p, ctypes.c_int]
        libc = ctypes.CDLL(None)
        libc.free.argtypes = [ctypes.c_void_p]
        self._lib = lib
        context = lib.xkb_context_new(0)
        names = _RuleNames(b"evdev", b"pc105", layout.encode(), b"", b"")
        keymap = lib.xkb_keymap_new_from_names(context, ctypes.byref(names), 0)
        if not context or not keymap:
            raise RuntimeError("xkbcommon cannot build the keymap for layout %r" % layout)
        text = lib.xkb_keymap_get_as_string(keymap, 1)
        self.keymap = ctypes.string_at(text) + b"\0"
        libc.free(text)
        self._state = lib.xkb_state_new(keymap)

    def press(self, code, down):
        """The modifier words (depressed, latched, locked, group) after the key."""
        self._lib.xkb_state_update_key(self._state, code + XKB_OFFSET, 1 if down else 0)
        mods = [self._lib.xkb_state_serialize_mods(self._state, component) for component in (1, 2, 4)]
        return mods + [self._lib.xkb_state_serialize_layout(self._state, 0x80)]


class _Connection:
    """Just enough of the Wayland wire protocol: requests out, events in."""

    def __init__(self, runtime_dir, display):
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.connect(os.path.join(runtime_dir, display))
        self._next_id = 2  # 1 is the display
        self._pending = b""
        self.globals = {}  # interface: (name, version)
        self.registry = self.new_id()
        self.send(1, 1, struct.pack("=I", self.registry))

    def new_id(self):
        self._next_id += 1
        return self._next_id - 1

    def send(self, target, opcode, words=b"", fds=()):
        message = struct.pack("=II", target, (8 + len(words)) << 16 | opcode) + words
        ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))] if fds else []
        self._socket.sendmsg([message], ancillary)

    def roundtrip(self):
        """Waits until the compositor has handled every request sent so far."""
        callback = self.new_id()
        self.send(1, 0, struct.pack("=I", callback))
        while True:
            target, opcode, body = self._read_event()
            if target == 1 and opcode == 0:
                raise RuntimeError("compositor error: %r" % body)
            if target == 1:
                continue
            if target == callback:
                return
            if target != self.registry:
                continue  # the seat's name and capabilities: not needed
            name, = struct.unpack_from("=I", body)
            interface = _string_at(body, 4)
            if opcode == 0:
                version, = struct.unpack_from("=I", body, 8 + _padded(len(interface) + 1))
                self.globals[interface] = (name, version)

    def _read_event(self):
        while len(self._pending) < 8 or len(self._pending) < (struct.unpack_from("=I", self._pending, 4)[0] >> 16):
            chunk = self._socket.recv(4096)
            if not chunk:
                raise RuntimeError("the compositor closed the connection")
            self._pending += chunk
        target, word = struct.unpack_from("=II", self._pending)
        size = word >> 16
        body, self._pending = self._pending[8:size], self._pending[size:]
        return target, word & 0xFFFF, body

    def bind(self, interface, version):
        name, offered = self.globals[interface]
        new = self.new_id()
        self.send(self.registry, 0, struct.pack("=I", name) + _string(interface)
                  + struct.pack("=II", min(version, offered), new))
        return new


def _padded(length):
    return (length + 3) & ~3


def _string(text):
    raw = text.encode() + b"\0"
    return struct.pack("=I", len(raw)) + raw.ljust(_padded(len(raw)), b"\0")


def _string_at(body, offset):
    length, = struct.unpack_from("=I", body, offset)
    return body[offset + 4:offset + 4 + length - 1].decode()


class Keyboard:
    """press("ctrl+shift+F1"), type_text("abc"); each key is pressed and released."""

    PAUSE = 0.05  # between key events: the client reads each before the next comes

    def __init__(self, runtime_dir, display, layout="us"):
        self._xkb = _Xkb(layout)
        self._wire = _Connection(runtime_dir, display)
        self._wire.roundtrip()
        if "zwp_virtual_keyboard_manager_v1" not in self._wire.globals:
            raise RuntimeError("the compositor offers no virtual keyboards")
        seat = self._wire.bind("wl_seat", 1)
        manager = self._wire.bind("zwp_virtual_keyboard_manager_v1", 1)
        self._keyboard = self._wire.new_id()
        self._wire.send(manager, 0, struct.pack("=II", seat, self._keyboard))
        with tempfile.TemporaryFile() as keymap:
            keymap.write(self._xkb.keymap)
            keymap.flush()
            self._wire.send(self._keyboard, 0, struct.pack("=II", 1, len(self._xkb.keymap)),
                            fds=[keymap.fileno()])
            self._wire.roundtrip()
        self._start = time.monotonic()

    def _key(self, name, down):
        code = EVDEV[name]
        millis = int((time.monotonic() - self._start) * 1000) & 0xFFFFFFFF
        self._wire.send(self._keyboard, 1, struct.pack("=III", millis, code, 1 if down else 0))
        self._wire.send(self._keyboard, 2, struct.pack("=IIII", *self._xkb.press(code, down)))
        self._wire.roundtrip()
        time.sleep(self.PAUSE)

    def press(self, stroke):
        """A stroke like "F5", "ctrl+s", "ctrl+shift+F1", "shift+Tab"."""
        *modifiers, key = stroke.split("+")
        held = [MODIFIER_KEYS[modifier] for modifier in modifiers]
        for name in held:
            self._key(name, True)
        self._key(key, True)
        self._key(key, False)
        for name in reversed(held):
            self._key(name, False)

    def type_text(self, text):
        """Letters, digits and the characters of file paths, on the US layout."""
        for character in text:
            stroke = STROKES.get(character) or ("shift+" + character.lower() if character.isupper() else character)
            self.press(stroke)
