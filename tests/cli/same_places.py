#!/usr/bin/env python3
"""Compares where a report's texts land in PDFs that readers made of its exports.

usage: same_places.py REPORT.html REPORT.pdf [NAME=READER.pdf | NAME:rows=READER.pdf] ...

The report's texts and their boxes are read from the program's HTML export, which places every
text object in millimetres. Each word of them must be found in the program's own PDF on its page,
inside its box; that place is the word's reference. Each reader's PDF must then show every such
word on the same page within 2 mm of it; a reader named NAME:rows (a word processor, which lays
out its own lines) within 2 mm vertically, each line's words in the same order.
"""
import html.parser
import math
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

TOLERANCE_MM = 2.0
MM_PER_POINT = 25.4 / 72


class Word:
    def __init__(self, text, page, left, top, right, bottom):
        self.text, self.page = text, page
        self.left, self.top, self.right, self.bottom = left, top, right, bottom

    @property
    def x(self):
        return (self.left + self.right) / 2

    @property
    def y(self):
        return (self.top + self.bottom) / 2


def pdf_words(path):
    """Every word of a PDF with its box in millimetres, pages counted from 1."""
    xhtml = subprocess.run(["pdftotext", "-bbox", path, "-"], check=True, capture_output=True).stdout
    root = ElementTree.fromstring(xhtml)
    words, pages = [], 0
    for page in root.iter("{http://www.w3.org/1999/xhtml}page"):
        pages += 1
        for word in page.iter("{http://www.w3.org/1999/xhtml}word"):
            box = [float(word.get(edge)) * MM_PER_POINT for edge in ("xMin", "yMin", "xMax", "yMax")]
            words.append(Word(word.text or "", pages, *box))
    return words, pages


class TextBox:
    """A text object of the report: its page, its words and the box they stay in."""

    def __init__(self, name, page, style):
        self.name, self.page, self.words = name, page, []
        mm = {key: float(value) for key, value in re.findall(r"([a-z]+):(-?[0-9.]+)mm", style)}
        self.top, self.bottom = mm["top"], mm["top"] + mm["height"]
        # An auto-width text has only the edge it grows from (or its centre): open on the others.
        self.left, self.right = -math.inf, math.inf
        if "width" in mm:
            self.left, self.right = mm["left"], mm["left"] + mm["width"]
        elif "right" in mm:
            self.right = 215.9 - mm["right"]
        elif "translateX" not in style:
            self.left = mm["left"]

    def holds(self, word):
        return (word.page == self.page and self.left - TOLERANCE_MM <= word.x <= self.right + TOLERANCE_MM
                and self.top - TOLERANCE_MM <= word.y <= self.bottom + TOLERANCE_MM)


class ReportTexts(html.parser.HTMLParser):
    """The text objects of the HTML export, page by page."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.boxes, self.page, self.open = [], 0, None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag != "div":
            return
        if attrs.get("class") == "page":
            self.page += 1
        elif attrs.get("class") == "t":
            self.open = TextBox(attrs.get("id", "?"), self.page, attrs.get("style", ""))
            self.boxes.append(self.open)

    def handle_data(self, data):
        if self.open:
            self.open.words += data.split()

    def handle_endtag(self, tag):
        if tag == "div":
            self.open = None


def reading_order(word):
    return (word.page, round(word.y), word.x)


def references(boxes, words):
    """Each word of the report's texts, placed where the program's PDF shows it; or the failures."""
    placed, failures, used = [], [], set()
    for box in boxes:
        inside = sorted((w for w in words if box.holds(w) and id(w) not in used), key=reading_order)
        for text in box.words:
            found = next((w for w in inside if w.text == text and id(w) not in used), None)
            if found is None:
                failures.append(f"pdf: page {box.page}: {box.name} lacks \"{text}\" in its box")
                continue
            used.add(id(found))
            placed.append(found)
    return placed, failures


def gap(reference, word, rows):
    """How far a word is from its place: every edge and the middle line, or only the middle line."""
    if rows:
        return abs(reference.y - word.y)
    return max(abs(reference.left - word.left), abs(reference.right - word.right), abs(reference.y - word.y))


def match(placed, words, rows):
    """Pairs each reference word with a word of the same text on its page, nearest first (by
    the plain distance, so that two equal words of one line keep their sides)."""
    pairs = sorted(
        (math.hypot(reference.x - word.x, reference.y - word.y), i, j)
        for i, reference in enumerate(placed)
        for j, word in enumerate(words)
        if word.text == reference.text and word.page == reference.page)
    found, taken = {}, set()
    for _, i, j in pairs:
        if i not in found and j not in taken and gap(placed[i], words[j], rows) <= TOLERANCE_MM:
            found[i] = words[j]
            taken.add(j)
    return found


def order_failures(name, placed, found):
    """Words side by side on one line of the PDF that the reader put in another order."""
    failures = []
    lines = {}
    for i, reference in enumerate(placed):
        if i in found:
            lines.setdefault((reference.page, round(reference.y)), []).append(i)
    for (page, _), members in sorted(lines.items()):
        members.sort(key=lambda i: placed[i].x)
        for before, after in zip(members, members[1:]):
            if found[before].x >= found[after].x:
                failures.append(f"{name}: page {page}: \"{placed[after].text}\" comes before"
                                f" \"{placed[before].text}\"")
    return failures


def compare(name, path, placed, pages):
    rows = name.endswith(":rows")
    name = name.removesuffix(":rows")
    words, reader_pages = pdf_words(path)
    if reader_pages != pages:
        return [f"{name}: {reader_pages} pages, the PDF has {pages}"], 0, 0.0
    found = match(placed, words, rows)
    failures = []
    for i, reference in enumerate(placed):
        if i not in found:
            nearest = min((gap(reference, w, rows) for w in words
                           if w.text == reference.text and w.page == reference.page), default=None)
            where = "absent" if nearest is None else f"{nearest:.1f} mm away"
            failures.append(f"{name}: page {reference.page}: \"{reference.text}\" at"
                            f" ({reference.x:.1f}, {reference.y:.1f}) mm is {where}")
    if rows:
        failures += order_failures(name, placed, found)
    worst = max((gap(placed[i], w, rows) for i, w in found.items()), default=0.0)
    return failures, len(found), worst


def main(arguments):
    report = ReportTexts()
    with open(arguments[0], encoding="utf-8") as html_file:
        report.feed(html_file.read())
    words, pages = pdf_words(arguments[1])
    placed, failures = references(report.boxes, words)
    print(f"pdf: {len(placed)} words of {len(report.boxes)} texts on {pages} pages")
    for reader in arguments[2:]:
        name, path = reader.split("=", 1)
        reader_failures, placed_words, worst = compare(name, path, placed, pages)
        failures += reader_failures
        print(f"{name.removesuffix(':rows')}: {placed_words} of them in place, farthest {worst:.2f} mm")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
