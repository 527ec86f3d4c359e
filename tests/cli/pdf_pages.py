"""What a PDF shows, read with poppler: its words with their boxes, and its long thin strokes,
in millimetres from the sheet's top-left corner, pages counted from 1."""
import re
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from report_layout import Edge

MM_PER_POINT = 25.4 / 72
XHTML = "{http://www.w3.org/1999/xhtml}"
# Strokes are looked for on a grey picture at this resolution; a pixel this dark or darker is
# ink (so that a silver frame counts); a stroke is at least this long and at most this thick.
STROKE_DPI = 100
INK = 0xE6
STROKE_MIN_LENGTH_MM = 20
STROKE_MAX_THICKNESS_MM = 1.5
MM_PER_PIXEL = 25.4 / STROKE_DPI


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

    @property
    def middle(self):
        return self.x, self.y


def pdf_words(path):
    """Every word of the PDF, and its number of pages."""
    xhtml = subprocess.run(["pdftotext", "-bbox", path, "-"], check=True, capture_output=True).stdout
    words, pages = [], 0
    for page in ElementTree.fromstring(xhtml).iter(XHTML + "page"):
        pages += 1
        for word in page.iter(XHTML + "word"):
            box = [float(word.get(edge)) * MM_PER_POINT for edge in ("xMin", "yMin", "xMax", "yMax")]
            words.append(Word(word.text or "", pages, *box))
    return words, pages


def grey_pages(path):
    """Each page as (width, height, one byte a pixel, row after row)."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["pdftoppm", "-r", str(STROKE_DPI), "-gray", path, f"{folder}/page"], check=True)
        for picture in sorted(Path(folder).iterdir(), key=lambda p: int(re.findall(r"\d+", p.name)[-1])):
            data = picture.read_bytes()
            header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+255\s", data)
            yield int(header[1]), int(header[2]), data[header.end():]


RUN = re.compile(rb"[\x00-\x%02x]{%d,}" % (INK, round(STROKE_MIN_LENGTH_MM / MM_PER_PIXEL)))


def strokes_along(lines, page, horizontal):
    """Runs of ink on neighbouring lines with nearly the same ends make one stroke; a thick one
    is a filled area, not a stroke."""
    groups = []  # [first line, last line, start, end]
    for index, line in enumerate(lines):
        for run in RUN.finditer(line):
            group = next((g for g in groups if g[1] == index - 1 and abs(g[2] - run.start()) <= 3
                          and abs(g[3] - run.end()) <= 3), None)
            if group:
                group[1] = index
            else:
                groups.append([index, index, run.start(), run.end()])
    return [Edge("stroke", page, horizontal, (first + last + 1) / 2 * MM_PER_PIXEL, start * MM_PER_PIXEL,
                 end * MM_PER_PIXEL)
            for first, last, start, end in groups if (last - first + 1) * MM_PER_PIXEL <= STROKE_MAX_THICKNESS_MM]


def pdf_strokes(path):
    """The long thin horizontal and vertical strokes of every page."""
    strokes = []
    for page, (width, height, pixels) in enumerate(grey_pages(path), 1):
        rows = [pixels[row * width:(row + 1) * width] for row in range(height)]
        columns = [pixels[column::width] for column in range(width)]
        strokes += strokes_along(rows, page, True) + strokes_along(columns, page, False)
    return strokes
