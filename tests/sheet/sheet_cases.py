#!/usr/bin/env python3
"""velkor-cli sheet as its readers take it: the html printed by a real
browser (headless Chromium) and read back from the PDF (poppler), the svg
parsed and rendered (rsvg-convert), the csv parsed by Python's csv module.

  sheet_cases.py --names                 the cases, one a line
  sheet_cases.py CASE --cli C --data D --work W
"""
import argparse
import csv
import io
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"


def run(args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, **kwargs)


def sheet(opts, *args):
    return run([opts.cli, "sheet", *args], cwd=opts.work).stdout


def write_configuration(tree, path):
    """A configuration file as velkor reads it: ASCII, the predefined
    entities as character references (velkor's reader takes no entities)."""
    text = ET.tostring(tree.getroot(), encoding="unicode")
    for entity, reference in (("&quot;", "&#34;"), ("&amp;", "&#38;"), ("&lt;", "&#60;"), ("&gt;", "&#62;")):
        text = text.replace(entity, reference)
    text = "".join(c if ord(c) < 128 else f"&#x{ord(c):X};" for c in text)
    with open(path, "w", encoding="ascii") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n' + text + "\n")


def annotations(path):
    """The title, input names and slot notes a configuration file keeps."""
    names = ET.parse(path).getroot().find("UsageID/Names")
    inputs = {("Module " + e.get("module")) if e.get("module") else ("Switch " + e.get("switch")): e.get("name")
              for e in names.findall("Input")}
    notes = {int(e.get("number")): e.get("note") for e in names.findall("Slot")}
    return names.get("title"), inputs, notes


def pdf_of(opts, html, name):
    """The html printed to PDF by headless Chromium, as a user would."""
    source = os.path.join(opts.work, name + ".html")
    with open(source, "wb") as f:
        f.write(html)
    pdf = os.path.join(opts.work, name + ".pdf")
    profile = os.path.join(opts.work, "chromium-profile")
    # Root needs --no-sandbox; the profile stays in the test's folder.
    run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer",
         "--user-data-dir=" + profile, "--print-to-pdf=" + pdf, "file://" + source],
        env=dict(os.environ, HOME=opts.work))
    return pdf


def pages(pdf):
    info = run(["pdfinfo", pdf]).stdout.decode()
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1)), re.search(r"^Page size:.*$", info, re.M).group(0)


def text_of(pdf, page=None, layout=True):
    """The text of the PDF: laid out as on the page (a line across both
    columns), or in the order the document gave it (each input's text together)."""
    span = ["-f", str(page), "-l", str(page)] if page else []
    return run(["pdftotext", "-layout" if layout else "-raw", *span, pdf, "-"]).stdout.decode()


def squeezed(text):
    return re.sub(r"\s+", "", text)


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def demo_on_paper(opts, paper, size):
    demo = os.path.join(opts.data, "demo-named.xml")
    title, inputs, notes = annotations(demo)
    pdf = pdf_of(opts, sheet(opts, demo, "--paper", paper), "demo-" + paper)
    count, page_size = pages(pdf)
    check(count == 1, f"the demo takes {count} pages on {paper}")
    check(size in page_size, f"{page_size} is not {size}")
    text = text_of(pdf)
    shown = squeezed(text)
    for wanted in [title, *inputs.values(), *notes.values()]:
        check(squeezed(wanted) in shown, f"{wanted!r} is not on the page")
    # Every stroke as show names it, beside its slot's number.
    listing = run([opts.cli, "show", demo]).stdout.decode()
    for slot, stroke in re.findall(r"\(slot (\d+)\): (\S+)", listing):
        check(re.search(rf"\b{slot}\s+{re.escape(stroke)}\s", text), f"slot {slot} does not show {stroke}")
    if opts.png:
        run(["pdftoppm", "-png", "-r", "100", "-singlefile", pdf, os.path.join(opts.work, "demo-" + paper)])


def case_html_demo_a4(opts):
    demo_on_paper(opts, "a4", "(A4)")


def case_html_demo_letter(opts):
    demo_on_paper(opts, "letter", "(letter)")


def full_configuration(opts):
    """Every input used, every slot noted with 64 characters, every input named."""
    base = os.path.join(opts.data, "demo-named.xml")
    tree = ET.parse(base)
    root = tree.getroot()
    for i, element in enumerate(root.find("Configuration")):
        if i < 8:
            element.text = "2"  # Dual Encoder: four slots each
        elif 16 <= i < 32:
            element.text = "32"  # ON - OFF: two slots each
    names = root.find("UsageID/Names")
    for element in names.findall("Slot"):
        names.remove(element)
    notes = {}
    for slot in range(1, 65):
        note = (f"Slot {slot:02} note " + "x" * 64)[:60] + f"#{slot:02}."
        notes[slot] = note
        ET.SubElement(names, "Slot", number=str(slot), note=note)
    path = os.path.join(opts.work, "full.xml")
    write_configuration(tree, path)
    return path, notes


def case_html_full_stays_whole(opts):
    path, notes = full_configuration(opts)
    _, inputs, _ = annotations(path)
    for paper in ("a4", "letter"):
        pdf = pdf_of(opts, sheet(opts, path, "--paper", paper), "full-" + paper)
        count, _ = pages(pdf)
        check(count >= 2, f"all 64 slots fit {count} page on {paper}")
        page_texts = [squeezed(text_of(pdf, p, layout=False)) for p in range(1, count + 1)]
        # An input is whole on one page: its heading and all its notes together.
        for slot_numbers, heading in [((m, m + 8, m + 16, m + 24), f"Module {m}") for m in range(1, 9)] + \
                [((k + 16 if k <= 24 else k + 24, k + 24 if k <= 24 else k + 32), f"Switch {k}") for k in range(17, 33)]:
            holding = [p for p, t in enumerate(page_texts) if all(squeezed(notes[s]) in t for s in slot_numbers)]
            check(len(holding) == 1, f"{heading}'s notes are not whole on one page of {paper}: {holding}")
            label = squeezed(heading + "—" + inputs[heading])
            check(label in page_texts[holding[0]], f"{heading} is on another page than its notes ({paper})")


def case_svg_labels(opts):
    demo = os.path.join(opts.data, "demo-named.xml")
    _, inputs, _ = annotations(demo)
    for label, paper, paper_size in (("30x12", "a4", ("210mm", "297mm")), ("25.4x9.5", "letter", ("215.9mm", "279.4mm"))):
        svg = sheet(opts, demo, "--format", "svg", "--label", label, "--paper", paper)
        root = ET.fromstring(svg)  # valid XML, or this raises
        check((root.get("width"), root.get("height")) == paper_size, f"page {root.get('width')} x {root.get('height')}")
        view = [float(v) for v in root.get("viewBox").split()]
        check(view[2:] == [float(paper_size[0][:-2]), float(paper_size[1][:-2])], "a user unit is not a millimetre")
        outlines = [g.find(SVG + "rect") for g in root.iter(SVG + "g") if g.get("class") == "label"]
        check(len(outlines) == len(inputs), f"{len(outlines)} labels for {len(inputs)} inputs")
        width, height = (float(v) for v in label.split("x"))
        for rect in outlines:
            check((float(rect.get("width")), float(rect.get("height"))) == (width, height), "a label of another size")
        texts = " ".join("".join(t.itertext()) for t in root.iter(SVG + "text"))
        for name in inputs.values():
            check(name in texts, f"no label names {name!r}")
        path = os.path.join(opts.work, f"labels-{paper}.svg")
        with open(path, "wb") as f:
            f.write(svg)
        # Rendered at 254 dpi, 10 pixels a millimetre: the page's true size.
        png = os.path.join(opts.work, f"labels-{paper}.png")
        run(["rsvg-convert", "-d", "254", "-p", "254", path, "-o", png])
        with open(png, "rb") as f:
            header = f.read(24)
        w, h = int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")
        check(abs(w - float(paper_size[0][:-2]) * 10) <= 1 and abs(h - float(paper_size[1][:-2]) * 10) <= 1,
              f"rendered {w}x{h} pixels")


def case_csv_round_trip(opts):
    # Quotes, commas, a line's worth of non-ASCII and an emoji, as a user may type them.
    tricky = os.path.join(opts.work, "tricky.xml")
    tree = ET.parse(os.path.join(opts.data, "demo-named.xml"))
    names = tree.getroot().find("UsageID/Names")
    wanted = {1: 'say "hi", then go', 2: "Größe ± 1 °C", 3: "emoji \U0001F6EB take-off", 4: "=SUM(A1)", 9: ""}
    for element in names.findall("Slot"):
        number = int(element.get("number"))
        if number in wanted:
            if wanted[number]:
                element.set("note", wanted[number])
            else:
                names.remove(element)
    write_configuration(tree, tricky)
    data = sheet(opts, tricky, "--format", "csv")
    check(data.count(b"\r\n") == data.count(b"\n"), "a line not ended by CRLF")
    rows = list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))
    check(rows[0] == ["input", "input_name", "event", "slot", "label", "usage_id", "modifiers", "note"], rows[0])
    body = {int(r[3]): r for r in rows[1:]}
    check(len(body) == 48 and len(rows) == 49, f"{len(rows) - 1} rows for the demo's 48 slots in use")
    for slot, note in wanted.items():
        check(body[slot][7] == note, f"slot {slot}: {body[slot][7]!r}")
    check(body[1][:7] == ["Module 1", "COM1 knob", "UP", "1", "F1", "58", ""], body[1])
    check(body[2][4:7] == ["ctl+F2", "59", "ctrl"], body[2])
    check(body[8][4:7] == ["alt+ctl+shft+F8", "65", "ctrl+shift+alt"], body[8])
    check(body[33][:4] == ["Switch 17", "Gear", "On", "33"], body[33])


CASES = {name[len("case_"):]: f for name, f in sorted(globals().items()) if name.startswith("case_")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", nargs="?")
    parser.add_argument("--names", action="store_true")
    parser.add_argument("--cli")
    parser.add_argument("--data")
    parser.add_argument("--work")
    parser.add_argument("--png", action="store_true", help="also keep a PNG of each page")
    opts = parser.parse_args()
    if opts.names:
        print("\n".join(CASES))
        return 0
    shutil.rmtree(opts.work, ignore_errors=True)
    os.makedirs(opts.work)
    CASES[opts.case](opts)
    return 0


if __name__ == "__main__":
    sys.exit(main())
