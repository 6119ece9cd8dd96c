"""Encoder boards and other HID devices emulated on the real HID stack.

umockdev's preload library gives a program a fake sysfs, udev database and
/dev, so hidapi's hidraw backend and the real libudev find these devices as
they find plugged ones; the hidraw ioctls on /dev/hidrawN are answered here,
as the kernel and the board's firmware would answer them.  Run this under
umockdev-wrapper: the test bed checks its own /sys through the preload too.
"""

import errno
import os
import struct
import time
from dataclasses import dataclass, field

def _umockdev():
    """umockdev's library, imported only when a test bed is made, so that
    the case list can be read where umockdev is not installed."""
    import gi
    gi.require_version("UMockdev", "1.0")
    from gi.repository import UMockdev
    return UMockdev

BOARD_VENDOR = 0x04D8
BOARD_PRODUCT = 0xFE7A
HIDRAW_MAJOR = 245
FEATURE_REPORT_LENGTH = 50  # report ID and 49 payload bytes

# Where each feature report's payload lives in the board's 192-byte memory
# (Configuration 0-63, Modifier 64-127, UsageID 128-191): report ID -> (first
# byte, payload bytes).  Configuration bytes 48-63 never travel.
REPORT_PAYLOADS = {1: (0, 48), 3: (64, 32), 4: (96, 32), 5: (128, 32), 6: (160, 32)}
MEMORY_SIZE = 192
# Seconds between a device's remove event and its folders leaving sysfs.
UNPLUG_LAG = 0.3

# hidraw's ioctl numbers, as <linux/hidraw.h> builds them.
_IOC_WRITE, _IOC_READ = 1, 2


def _ioc(direction, number, size):
    return (direction << 30) | (size << 16) | (ord("H") << 8) | number


HIDIOCGRDESCSIZE = _ioc(_IOC_READ, 0x01, 4)
HIDIOCGRDESC = _ioc(_IOC_READ, 0x02, 4 + 4096)
HIDIOCGRAWINFO = _ioc(_IOC_READ, 0x03, 8)
# Numbers of the ioctls whose size is the caller's buffer length.
RAW_NAME, RAW_PHYS, SET_FEATURE, GET_FEATURE, RAW_UNIQ = 0x04, 0x05, 0x06, 0x07, 0x08
GET_INPUT, SET_OUTPUT, GET_OUTPUT = 0x0A, 0x0B, 0x0C
REQUEST_NAMES = {SET_FEATURE: "set", GET_FEATURE: "get", GET_INPUT: "get-input",
                 SET_OUTPUT: "set-output", GET_OUTPUT: "get-output"}


def report_descriptor(report_ids, payload_length=FEATURE_REPORT_LENGTH - 1):
    """A vendor-page collection of byte-array feature reports."""
    items = [0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01]  # usage page 0xFF00, usage 1, application
    for report_id in report_ids:
        items += [0x85, report_id, 0x09, report_id, 0x15, 0x00, 0x26, 0xFF, 0x00,
                  0x75, 0x08, 0x95, payload_length, 0xB1, 0x02]  # 8-bit x n, feature (data, var)
    return bytes(items + [0xC0])


def kernel_uniq(serial):
    """The serial number as hidraw gives it: usbhid converts the USB string into
    a 64-byte buffer, skipping any character whose UTF-8 form no longer fits
    in the 63 bytes left before the terminator."""
    out = b""
    for character in serial:
        encoded = character.encode("utf-8")
        if len(out) + len(encoded) <= 63:
            out += encoded
    return out


@dataclass
class Request:
    device: str   # /dev/hidrawN
    kind: str     # "get", "set", "get-input", ...
    report_id: int
    length: int
    # The device plugged in that was asked: a node may have had several.
    asked: object = field(default=None, repr=False, compare=False)


@dataclass
class Device:
    """One HID interface: an encoder board, or any other device."""
    number: int              # N of /dev/hidrawN, and of USB port 1-(N+1)
    vendor: int
    product: int
    serial: str
    memory: bytearray = field(default_factory=lambda: bytearray(MEMORY_SIZE))
    # Report ID -> errno with which the board refuses every get and set of it.
    refused: dict = field(default_factory=dict)
    # The board vanishes when this feature request (counted from 1) arrives.
    unplug_at_request: int = 0
    deny_open: bool = False  # the node refuses open() to anyone but root (mode 000)
    name: str = "Encoder Board"
    opens: int = 0
    feature_requests: int = 0
    present: bool = True
    syspaths: list = field(default_factory=list)

    @property
    def node(self):
        return "/dev/hidraw%d" % self.number

    def is_board(self):
        return (self.vendor, self.product) == (BOARD_VENDOR, BOARD_PRODUCT)


class EmulatedBus:
    """A test bed holding HID devices, with a log of every request they got."""

    def __init__(self):
        self._umockdev = _umockdev()
        self.testbed = self._umockdev.Testbed.new()
        self.root = self.testbed.get_root_dir()
        self.devices = []
        self.requests = []
        self._handlers = {}  # node: its handler, kept alive while the test bed uses it
        self._hid_devices_added = 0  # the kernel's count, which numbers each HID device's name

    def plug(self, device):
        tb = self.testbed
        port = "1-%d" % (device.number + 1)
        # Numbered as the kernel numbers them, one more for each plug: a board
        # plugged in at the node of one pulled out has another name.
        self._hid_devices_added += 1
        hid_name = "0003:%04X:%04X.%04X" % (device.vendor, device.product, self._hid_devices_added)
        usb_attributes = ["idVendor", "%04x" % device.vendor, "idProduct", "%04x" % device.product,
                          "manufacturer", "Example Devices", "product", device.name]
        if device.serial:
            usb_attributes += ["serial", device.serial]
        usb = tb.add_device("usb", "usb1/" + port, None, usb_attributes,
                            ["DEVTYPE", "usb_device", "PRODUCT", "%x/%x/100" % (device.vendor, device.product)])
        interface = tb.add_device("usb", port + ":1.0", usb, ["bInterfaceNumber", "00", "bInterfaceClass", "03"],
                                  ["DEVTYPE", "usb_interface"])
        uniq = kernel_uniq(device.serial).decode("utf-8")
        hid = tb.add_device("hid", hid_name, interface, [],
                            ["HID_ID", "0003:%08X:%08X" % (device.vendor, device.product),
                             "HID_NAME", device.name, "HID_PHYS", "usb-0000:00:14.0-%d/input0" % (device.number + 1),
                             "HID_UNIQ", uniq])
        tb.set_attribute_binary(hid, "report_descriptor", list(report_descriptor(REPORT_PAYLOADS)))
        # The node itself, a plain file whose ioctls reach the handler below,
        # is there before the hidraw device is announced, as udev makes it
        # before it tells anyone: a program woken by the announcement opens it.
        os.makedirs(os.path.join(self.root, "dev"), exist_ok=True)
        with open(self.node_file(device), "wb"):
            pass
        if device.deny_open:
            os.chmod(self.node_file(device), 0)
        handler = self._umockdev.IoctlBase()
        handler.connect("handle-ioctl", lambda _h, client: self._answer(device, client))
        handler.connect("client-connected", lambda _h, _client: self._opened(device))
        if device.node in self._handlers:  # the node of a device pulled out, given to this one
            tb.detach_ioctl(device.node)
        tb.attach_ioctl(device.node, handler)
        self._handlers[device.node] = handler
        raw = tb.add_device("hidraw", "hidraw/hidraw%d" % device.number, hid,
                            ["dev", "%d:%d" % (HIDRAW_MAJOR, device.number)],
                            ["DEVNAME", device.node, "MAJOR", str(HIDRAW_MAJOR), "MINOR", str(device.number)])
        tb.set_attribute_link(raw, "device", "../../../" + hid_name)
        # The test bed announced the node as it added it, before this link,
        # through which hidapi (and the plug's name) reach the HID device: a
        # program that listed at once missed the board, and nothing woke it
        # again.  udev announces a node once it is complete: so again here.
        tb.uevent(raw, "add")
        device.syspaths = [raw, hid, interface, usb]
        self.devices.append(device)
        return device

    def unplug(self, device):
        """As the kernel does: the device leaves sysfs and /dev, and a handle
        that is still open gets ENODEV from then on."""
        self._announce_removal(device)
        # The kernel sends the event before it takes the device's folders
        # away; a moment between the two lets a watcher that lists at once
        # find the board still there, as it can on a real machine.
        if device.syspaths:
            time.sleep(UNPLUG_LAG)
        self._take_away(device)

    def unplug_overlapping(self, devices, apart, lag):
        """Pulls the devices out one after another, each announced `apart`
        seconds after the one before and its folders taken away `lag`
        seconds after its own announcement: with lag > apart, a device is
        announced gone while the one before is still in sysfs, as boards on
        one hub pulled out together are."""
        steps = []
        for index, device in enumerate(devices):
            steps.append((index * apart, 0, index, self._announce_removal, device))
            steps.append((index * apart + lag, 1, index, self._take_away, device))
        start = time.monotonic()
        for at, _, _, action, device in sorted(steps, key=lambda step: step[:3]):
            time.sleep(max(0.0, start + at - time.monotonic()))
            action(device)

    def _announce_removal(self, device):
        device.present = False
        # Announced as udev announces it, to whoever watches (the test bed
        # removes silently).
        if device.syspaths:
            self.testbed.uevent(device.syspaths[0], "remove")

    def _take_away(self, device):
        for syspath in device.syspaths:
            self.testbed.remove_device(syspath)
        if os.path.exists(self.node_file(device)):
            os.unlink(self.node_file(device))

    def node_file(self, device):
        return os.path.join(self.root, "dev", "hidraw%d" % device.number)

    def socket_files(self, device):
        return [os.path.join(self.root, "ioctl", device.node.lstrip("/")), os.path.join(self.root, "ioctl", "_default")]

    def feature_requests(self, device, kind=None):
        return [r for r in self.requests if r.asked is device and (kind is None or r.kind == kind)]

    # --- the device side of the ioctls ---

    def _opened(self, device):
        device.opens += 1

    def _answer(self, device, client):
        request = client.get_request()
        direction, size = request >> 30, (request >> 16) & 0x3FFF
        kind, number = (request >> 8) & 0xFF, request & 0xFF
        if not device.present:
            client.complete(-1, errno.ENODEV)
        elif request == HIDIOCGRDESCSIZE:
            self._reply(client, 4, struct.pack("<i", len(report_descriptor(REPORT_PAYLOADS))), 0)
        elif request == HIDIOCGRDESC:
            self._reply_descriptor(client)
        elif request == HIDIOCGRAWINFO:
            self._reply(client, 8, struct.pack("<IHH", 3, device.vendor, device.product), 0)  # bus 3: USB
        elif kind == ord("H") and number in (RAW_NAME, RAW_PHYS, RAW_UNIQ) and direction == _IOC_READ:
            text = {RAW_NAME: device.name.encode(), RAW_PHYS: b"usb-0000:00:14.0-1/input0",
                    RAW_UNIQ: kernel_uniq(device.serial)}[number] + b"\0"
            text = text[:size]
            self._reply(client, size, text, len(text))
        elif kind == ord("H") and number in REQUEST_NAMES and direction == _IOC_READ | _IOC_WRITE:
            self._feature(device, client, REQUEST_NAMES[number], size)
        else:
            client.complete(-1, errno.ENOTTY)
        return True

    def _feature(self, device, client, kind, length):
        data = client.get_arg().resolve(0, length)
        buffer = bytes(data.retrieve()) if data else b""
        report_id = buffer[0] if buffer else -1
        self.requests.append(Request(device.node, kind, report_id, length, device))
        device.feature_requests += 1
        if device.unplug_at_request and device.feature_requests >= device.unplug_at_request:
            self.unplug(device)
            client.complete(-1, errno.ENODEV)
            return
        if report_id in device.refused:
            client.complete(-1, device.refused[report_id])
            return
        if kind not in ("get", "set") or report_id not in REPORT_PAYLOADS or not device.is_board():
            client.complete(-1, errno.EPIPE)  # the board stalls a request it does not know
            return
        first, count = REPORT_PAYLOADS[report_id]
        if kind == "set":
            payload = buffer[1:1 + count]
            device.memory[first:first + len(payload)] = payload
            client.complete(length, 0)
        else:
            report = bytes([report_id]) + device.memory[first:first + count]
            report = (report + bytes(FEATURE_REPORT_LENGTH - len(report)))[:min(length, FEATURE_REPORT_LENGTH)]
            data.update(0, list(report))
            client.complete(len(report), 0)

    @staticmethod
    def _reply(client, size, payload, result):
        client.get_arg().resolve(0, size).update(0, list(payload))
        client.complete(result, 0)

    def _reply_descriptor(self, client):
        data = client.get_arg().resolve(0, 4 + 4096)
        wanted = struct.unpack("<I", bytes(data.retrieve()[:4]))[0]
        descriptor = report_descriptor(REPORT_PAYLOADS)[:wanted]
        data.update(0, list(struct.pack("<I", len(descriptor)) + descriptor))
        client.complete(0, 0)
