"""The report's layout as the program's HTML export places it: each text object with its words
and its box, each frame and line with its edges, each picture's box, in millimetres from the
sheet's corner."""
import html.parser
import math
import re

PAGE_WIDTH_MM = 215.9


def millimetres(style):
    return {key: float(value) for key, value in re.findall(r"([a-z-]+):(-?[0-9.]+)mm", style)}


class TextBox:
    """A text object: its page, its words and the box they stay in (with `margin` to spare)."""

    def __init__(self, name, page, style):
        self.name, self.page, self.words = name, page, []
        mm = millimetres(style)
        self.top, self.bottom = mm["top"], mm["top"] + mm["height"]
        # An auto-width text has only the edge it grows from (or its centre): open on the others.
        self.left, self.right = -math.inf, math.inf
        if "width" in mm:
            self.left, self.right = mm["left"], mm["left"] + mm["width"]
        elif "right" in mm:
            self.right = PAGE_WIDTH_MM - mm["right"]
        elif "translateX" not in style:
            self.left = mm["left"]

    def holds(self, word, margin):
        return (word.page == self.page and self.left - margin <= word.x <= self.right + margin
                and self.top - margin <= word.y <= self.bottom + margin)


class Edge:
    """A straight stroke of the page: `across` is its distance from the top (a horizontal one) or
    from the left (a vertical one), `start` and `end` its ends along its direction."""

    def __init__(self, name, page, horizontal, across, start, end):
        self.name, self.page, self.horizontal = name, page, horizontal
        self.across, self.start, self.end = across, start, end

    @property
    def middle(self):
        along = (self.start + self.end) / 2
        return (along, self.across) if self.horizontal else (self.across, along)

    def __str__(self):
        axis = "y" if self.horizontal else "x"
        return f"{self.name} ({axis} {self.across:.1f} mm, {self.start:.1f} to {self.end:.1f} mm)"


def edges_of(name, page, left, top, shape, attrs):
    """The strokes of a frame (its four sides) or of a line, from its drawing placed at left, top."""
    number = {key: float(value) for key, value in attrs.items() if re.fullmatch(r"-?[0-9.]+", value or "")}
    if shape == "line":
        x1, y1, x2, y2 = (number[key] for key in ("x1", "y1", "x2", "y2"))
        if y1 == y2:
            return [Edge(name, page, True, top + y1, left + x1, left + x2)]
        return [Edge(name, page, False, left + x1, top + y1, top + y2)]
    x, y = left + number["x"], top + number["y"]
    right, bottom = x + number["width"], y + number["height"]
    return [Edge(f"{name} top", page, True, y, x, right), Edge(f"{name} bottom", page, True, bottom, x, right),
            Edge(f"{name} left", page, False, x, y, bottom), Edge(f"{name} right", page, False, right, y, bottom)]


class PictureBox:
    def __init__(self, page, style):
        mm = millimetres(style)
        self.page, self.left, self.top = page, mm["left"], mm["top"]
        self.right, self.bottom = self.left + mm["width"], self.top + mm["height"]

    def holds(self, page, x, y):
        return page == self.page and self.left <= x <= self.right and self.top <= y <= self.bottom


class ReportLayout(html.parser.HTMLParser):
    """The texts, the frames and lines, and the pictures of the HTML export, pages counted from 1."""

    def __init__(self, path):
        super().__init__(convert_charrefs=True)
        self.texts, self.edges, self.pictures, self.page, self.open, self.shape = [], [], [], 0, None, None
        with open(path, encoding="utf-8") as html_file:
            self.feed(html_file.read())

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        kind, name, style = attrs.get("class"), attrs.get("id", "?"), attrs.get("style", "")
        if tag == "img" and kind == "p":
            self.pictures.append(PictureBox(self.page, style))
        if tag == "svg" and kind == "f":
            mm = millimetres(style)
            self.shape = (name, mm["left"], mm["top"])
        if tag in ("rect", "line") and self.shape:
            name, left, top = self.shape
            self.edges += edges_of(name, self.page, left, top, tag, attrs)
        if tag != "div":
            return
        if kind == "page":
            self.page += 1
        elif kind == "t":
            self.open = TextBox(name, self.page, style)
            self.texts.append(self.open)

    def in_picture(self, thing):
        """Whether the middle of a word or stroke lies on a picture."""
        return any(picture.holds(thing.page, *thing.middle) for picture in self.pictures)

    def handle_data(self, data):
        if self.open:
            self.open.words += data.split()

    def handle_endtag(self, tag):
        if tag == "div":
            self.open = None
        if tag == "svg":
            self.shape = None
