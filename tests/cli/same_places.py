#!/usr/bin/env python3
"""Compares where a report's texts, frames and lines land in PDFs that readers made of its exports.

usage: same_places.py REPORT.html REPORT.pdf [NAME=READER.pdf | NAME:rows=READER.pdf] ...

The report's objects and their boxes are read from the program's HTML export, which places every
one in millimetres. Each word of its texts must stand in the program's own PDF on its page inside
its box, and each edge of its frames and lines be stroked there. The PDF's words and long thin
strokes beside its pictures are then the references: each reader's PDF must show every one on the
same page within 2 mm (both ends of a stroke too). A reader named NAME:rows is a word processor,
which lays out its own lines and gets no frames: its words within 2 mm vertically, each line's
words in the same order.
"""
import math
import sys

from pdf_pages import pdf_strokes, pdf_words
from report_layout import ReportLayout

TOLERANCE_MM = 2.0


def reading_order(word):
    return (word.page, round(word.y), word.x)


def layout_failures(layout, words, strokes):
    """Where the program's PDF lacks a word of a text inside its box, or an edge of a frame or line."""
    failures, used = [], set()
    for box in layout.texts:
        inside = sorted((w for w in words if box.holds(w, TOLERANCE_MM)), key=reading_order)
        for text in box.words:
            found = next((w for w in inside if w.text == text and id(w) not in used), None)
            if found is None:
                failures.append(f"pdf: page {box.page}: {box.name} lacks \"{text}\" in its box")
            else:
                used.add(id(found))
    for edge in layout.edges:
        if not any(s.page == edge.page and s.horizontal == edge.horizontal and abs(s.across - edge.across) <= TOLERANCE_MM
                   and s.start < edge.end and s.end > edge.start for s in strokes):
            failures.append(f"pdf: page {edge.page}: {edge} is not drawn")
    return failures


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


def word_failures(name, placed, words, rows):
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
    return failures, f"{len(found)} of {len(placed)} words in place, farthest {worst:.2f} mm"


def stroke_failures(name, drawn, strokes):
    def near(reference, stroke):
        return (stroke.page == reference.page and stroke.horizontal == reference.horizontal
                and max(abs(stroke.across - reference.across), abs(stroke.start - reference.start),
                        abs(stroke.end - reference.end)) <= TOLERANCE_MM)

    failures = [f"{name}: page {reference.page}: no stroke near the PDF's {reference}"
                for reference in drawn if not any(near(reference, s) for s in strokes)]
    return failures, f"{len(drawn) - len(failures)} of {len(drawn)} strokes in place"


def compare(reader, placed, drawn, pages):
    name, path = reader.split("=", 1)
    rows = name.endswith(":rows")
    name = name.removesuffix(":rows")
    words, reader_pages = pdf_words(path)
    if reader_pages != pages:
        return [f"{name}: {reader_pages} pages, the PDF has {pages}"]
    failures, summary = word_failures(name, placed, words, rows)
    if not rows:
        edge_failures, edge_summary = stroke_failures(name, drawn, pdf_strokes(path))
        failures += edge_failures
        summary += ", " + edge_summary
    print(f"{name}: {summary}")
    return failures


def main(arguments):
    layout = ReportLayout(arguments[0])
    words, pages = pdf_words(arguments[1])
    strokes = pdf_strokes(arguments[1])
    failures = layout_failures(layout, words, strokes)
    # What lies on a picture is the picture's (a word processor gets pictures as bitmaps); all
    # else is the report's own.
    placed = [word for word in words if not layout.in_picture(word)]
    drawn = [stroke for stroke in strokes if not layout.in_picture(stroke)]
    print(f"pdf: {len(placed)} words and {len(drawn)} strokes beside the pictures, {pages} pages")
    for reader in arguments[2:]:
        failures += compare(reader, placed, drawn, pages)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
