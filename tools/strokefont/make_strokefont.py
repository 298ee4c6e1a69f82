#!/usr/bin/env python3
"""Builds the stroke font resource (resources/101) from free stroke data, and from its glyphs the
CAD shape font and big font (resources/201 and 202, see shapefonts.py).

Run by hand when the glyphs change; the build only compiles the committed files in.

    apt-get install hershey-fonts-data          # Latin, Greek, Cyrillic, kana, symbols
    npm install --prefix tools/strokefont/npm hanzi-writer-data   # stroke medians of the hanzi
    python3 tools/strokefont/make_strokefont.py [--sample sample.png]
    python3 tools/strokefont/make_strokefont.py --shape-fonts-only   # 201 and 202 from the committed 101

Layout of the file (little-endian):
    65,536 signed 32-bit index entries, entry c the position of the glyph of character code c in
    the glyph data, counted in 16-bit units; 0 means no glyph.
    The glyph data: signed 16-bit values. Position 0 holds 0. A glyph at k is N (the count that
    follows, 1 + 3 x points), the advance, then (pen, x, y) per point; pen 0 starts a stroke, 1
    draws to the point. Units are 1/10000 of the text height, y up from the baseline.
Character codes are code page 936 values: single bytes 0..255, double bytes lead x 256 + trail.
Codes 256, 257 and 258 hold the degree, plus-minus and diameter signs.
"""
import argparse
import json
import math
import os
import struct
import sys
import unicodedata

import shapefonts

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
HERSHEY = '/usr/share/hershey-fonts'
HANZI = os.path.join(HERE, 'npm', 'node_modules', 'hanzi-writer-data')

EM = 10000
# The advances of the printable ASCII glyphs (codes 32..126) that every Latin text and number is
# laid out with; callouts and shelves are sized from them.
ASCII_ADVANCES = [
    5039, 3571, 5357, 7500, 7143, 8571, 7857, 3571, 5000, 5000, 6071, 9286, 3571, 9286, 3571, 7857,
    7143, 7143, 7143, 7143, 7143, 7143, 7143, 7143, 7143, 7143, 3571, 3571, 8571, 9286, 8571, 6429,
    9643, 6429, 7500, 7500, 7500, 6786, 6429, 7500, 7857, 2857, 5714, 7500, 6071, 8571, 7857, 7857,
    7500, 7857, 7500, 7143, 5714, 7857, 6429, 8571, 7143, 6429, 7143, 5000, 7857, 5000, 7857, 8571,
    3571, 6786, 6786, 6429, 6786, 6429, 4286, 6786, 6786, 2857, 3571, 6071, 2857, 10714, 6786, 6786,
    6786, 6786, 4643, 6071, 4286, 6786, 5714, 7857, 6071, 5714, 6071, 5000, 2857, 5000, 9286,
]
CAP = 8571                 # height of Latin capitals and digits
HSCALE = CAP / 21.0        # Hershey simplex capitals are 21 units from top (-12) to baseline (9)

# ---------------------------------------------------------------------------------------------
# Strokes: a glyph is a list of strokes, a stroke a list of (x, y) points in font units.


def line(*pts):
    return [list(pts)]


def arc(cx, cy, r, a0, a1, n=None, ry=None):
    ry = r if ry is None else ry
    n = n or max(4, int(abs(a1 - a0) / (math.pi / 12)))
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def circle(cx, cy, r, ry=None):
    return [arc(cx, cy, r, 0, 2 * math.pi, 24 if r > 1500 else 12, ry)]


def poly(*pts):
    return [list(pts) + [pts[0]]]


def hatch(outline, step=450):
    """Fills a convex outline with horizontal strokes (a stroke font has no solid fill)."""
    ys = [p[1] for p in outline]
    strokes = [list(outline) + [outline[0]]]
    y = min(ys) + step / 2
    while y < max(ys):
        xs = []
        for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]):
            if (y0 <= y < y1) or (y1 <= y < y0):
                xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
        if len(xs) >= 2:
            strokes.append([(min(xs), y), (max(xs), y)])
        y += step
    return strokes


def disc(cx, cy, r):
    return hatch(arc(cx, cy, r, 0, 2 * math.pi, 24)[:-1], 350)


def move(strokes, dx=0, dy=0, s=1.0, sy=None, ox=0, oy=0):
    """Scales about (ox, oy) by s (sy vertically), then moves by (dx, dy)."""
    sy = s if sy is None else sy
    return [[(ox + (x - ox) * s + dx, oy + (y - oy) * sy + dy) for x, y in st] for st in strokes]


def bbox(strokes):
    xs = [x for st in strokes for x, _ in st]
    ys = [y for st in strokes for _, y in st]
    return min(xs), min(ys), max(xs), max(ys)


def fit(strokes, x0, y0, x1, y1, keep_aspect=True):
    """Scales and centres the strokes into the box."""
    bx0, by0, bx1, by1 = bbox(strokes)
    sx = (x1 - x0) / max(bx1 - bx0, 1)
    sy = (y1 - y0) / max(by1 - by0, 1)
    if keep_aspect:
        sx = sy = min(sx, sy)
    cx, cy = (bx0 + bx1) / 2, (by0 + by1) / 2
    return [[((x - cx) * sx + (x0 + x1) / 2, (y - cy) * sy + (y0 + y1) / 2) for x, y in st] for st in strokes]


# ---------------------------------------------------------------------------------------------
# Hershey fonts (.jhf): one glyph a record "nnnnnNNN" + margins + coordinate pairs, " R" lifts the
# pen; y grows downwards. The files used here hold the glyphs of ASCII 32..127 in order.

def read_jhf(name):
    records, cur = [], ''
    with open(os.path.join(HERSHEY, name + '.jhf'), encoding='latin-1') as f:
        for raw in f:
            raw = raw.rstrip('\n')
            if cur and len(cur) < 8 + 2 * int(cur[5:8]):
                cur += raw
                continue
            if cur:
                records.append(cur)
            cur = raw
    if cur:
        records.append(cur)
    glyphs = []
    for rec in records:
        left, right = ord(rec[8]) - 82, ord(rec[9]) - 82
        data, strokes, stroke = rec[10:], [], []
        for k in range(0, len(data) - 1, 2):
            if data[k:k + 2] == ' R':
                if stroke:
                    strokes.append(stroke)
                stroke = []
                continue
            stroke.append((ord(data[k]) - 82, ord(data[k + 1]) - 82))
        if stroke:
            strokes.append(stroke)
        glyphs.append((left, right, strokes))
    return glyphs


class Hershey:
    def __init__(self, name):
        self.glyphs = read_jhf(name)

    def raw(self, ch):
        """The glyph at ASCII position ch, in Hershey units turned y-up (baseline 9 -> 0)."""
        left, right, strokes = self.glyphs[ord(ch) - 32]
        return left, right, [[(x, 9 - y) for x, y in st] for st in strokes]

    def latin(self, ch, advance):
        """Scaled like the Latin capitals and centred in the advance."""
        left, right, strokes = self.raw(ch)
        centre = (left + right) / 2
        return [[(advance / 2 + (x - centre) * HSCALE, y * HSCALE) for x, y in st] for st in strokes]


# ---------------------------------------------------------------------------------------------
# The glyph set.

class Font:
    def __init__(self):
        self.glyphs = {}   # code -> (advance, strokes)

    def add(self, code, advance, strokes):
        self.glyphs[code] = (int(round(advance)), strokes)

    def encode(self):
        index = [0] * 65536
        data = [0]
        for code in sorted(self.glyphs):
            advance, strokes = self.glyphs[code]
            pts = []
            for st in strokes:
                st = [(int(round(x)), int(round(y))) for x, y in st]
                st = [p for i, p in enumerate(st) if i == 0 or p != st[i - 1]]
                for i, (x, y) in enumerate(st):
                    pts.append((0 if i == 0 else 1, x, y))
            pts.append((0, advance, 0))   # the pen ends at the next character's origin
            index[code] = len(data)
            data.append(1 + 3 * len(pts))
            data.append(advance)
            for p in pts:
                data.extend(p)
        assert len(data) < 2 ** 31 and all(-32768 <= v <= 32767 for v in data)
        return struct.pack('<65536i', *index) + struct.pack('<%dh' % len(data), *data)


def gbk(code):
    try:
        return bytes([code >> 8, code & 0xFF]).decode('gbk')
    except UnicodeDecodeError:
        return None


def gb2312_codes():
    """The GB2312 codes, and the lower-case Roman numerals that code page 936 adds in row 2."""
    out = []
    for lead in range(0xA1, 0xF8):
        for trail in range(0xA1, 0xFF):
            b = bytes([lead, trail])
            try:
                b.decode('gb2312')
            except UnicodeDecodeError:
                if not (lead == 0xA2 and 0xA1 <= trail <= 0xAA):
                    continue
            out.append(lead * 256 + trail)
    return out


class Builder:
    def __init__(self):
        self.roman = Hershey('rowmans')
        self.greek = Hershey('greek')
        self.cyrillic = Hershey('cyrillic')
        self.japanese = Hershey('japanese')
        self.math = Hershey('mathlow')
        self.symbolic = Hershey('symbolic')
        self.font = Font()

    # Latin ----------------------------------------------------------------------------------
    def ascii(self, ch):
        """Strokes of a printable ASCII character in its own advance."""
        code = ord(ch)
        if ch == '&':
            return self.bar_symbol(ASCII_ADVANCES[code - 32], ribbed=True)
        if ch == '^':
            return self.bar_symbol(ASCII_ADVANCES[code - 32], ribbed=False)
        return self.roman.latin(ch, ASCII_ADVANCES[code - 32])

    def text(self, s, gap=0):
        """A run of ASCII glyphs laid out one after the other from x = 0."""
        out, x = [], 0
        for ch in s:
            out += move(self.ascii(ch), dx=x)
            x += ASCII_ADVANCES[ord(ch) - 32] + gap
        return out, x

    @staticmethod
    def bar_symbol(advance, ribbed):
        # The bar-grade marks of bar schedules: a plain bar is the diameter sign with its stem
        # through the circle; a ribbed bar adds a cross stroke over the stem's foot.
        cx, cy, r = advance / 2, 4286, 2500
        strokes = circle(cx, cy, r) + line((cx, cy - r - 1200), (cx, cy + r + 1200))
        if ribbed:
            strokes += line((cx - r * 0.7, cy - r - 1200), (cx + r * 0.7, cy - r - 1200))
        return strokes

    def build_ascii(self):
        for code in range(32, 127):
            self.font.add(code, ASCII_ADVANCES[code - 32], self.ascii(chr(code)))
        for code in (0, 1, 2):
            self.font.add(code, EM, [])
        self.font.add(10, 0, [])
        self.font.add(256, 2857, circle(1428, 7300, 900))
        self.font.add(257, 9286, line((1143, 4643), (8143, 4643)) + line((4643, 1500), (4643, 7786))
                      + line((1143, 500), (8143, 500)))
        self.font.add(258, 6786, circle(3393, 4286, 2600) + line((500, 643), (6286, 7929)))

    # Full-width helpers ----------------------------------------------------------------------
    def wide(self, ch):
        """An ASCII glyph centred in a full-width cell."""
        adv = ASCII_ADVANCES[ord(ch) - 32]
        return move(self.ascii(ch), dx=(EM - adv) / 2)

    def wide_text(self, s, box=(500, 0, 9500, CAP)):
        strokes, _ = self.text(s)
        return fit(strokes, *box)

    def hershey_wide(self, font, ch, scale=HSCALE, dy=0):
        left, right, strokes = font.raw(ch)
        centre = (left + right) / 2
        return [[(EM / 2 + (x - centre) * scale, y * scale + dy) for x, y in st] for st in strokes]

    def hanzi(self, ch):
        with open(os.path.join(HANZI, ch + '.json'), encoding='utf-8') as f:
            medians = json.load(f)['medians']
        # The medians lie in a 1024 box whose bottom edge is y = -124: map it onto 0..10000.
        return [[(x * EM / 1024, (y + 124) * EM / 1024) for x, y in m] for m in medians]

    # The rows before the hanzi --------------------------------------------------------------
    def symbols(self):
        """Row 1: punctuation and symbols."""
        m = self.math
        dot = lambda x, y, r=350: circle(x, y, r)
        tilde = [(1500 + 7000 * i / 16, 4600 + 800 * math.sin(2 * math.pi * i / 16)) for i in range(17)]
        wave = lambda dy: [[(x, y + dy) for x, y in tilde]]
        star = [(5000 + 4300 * math.cos(math.pi / 2 + k * 4 * math.pi / 5),
                 4600 + 4300 * math.sin(math.pi / 2 + k * 4 * math.pi / 5)) for k in range(5)]
        tri = [(5000, 8800), (1000, 1200), (9000, 1200)]
        diamond = [(5000, 9300), (1000, 5000), (5000, 700), (9000, 5000)]
        square = [(1500, 8500), (1500, 1500), (8500, 1500), (8500, 8500)]
        arrow = lambda: line((1000, 5000), (9000, 5000)) + line((6500, 7000), (9000, 5000), (6500, 3000))
        rot = lambda st, a: [[(5000 + (x - 5000) * math.cos(a) - (y - 5000) * math.sin(a),
                               5000 + (x - 5000) * math.sin(a) + (y - 5000) * math.cos(a)) for x, y in t] for t in st]
        table = {
            '\u3000': [],
            '、': line((2000, 2200), (3200, 600)),
            '。': circle(2300, 1300, 1000),
            '·': dot(5000, 4500),
            'ˉ': line((2500, 8800), (7500, 8800)),
            'ˇ': line((3500, 9300), (5000, 7800), (6500, 9300)),
            '¨': dot(3800, 8500) + dot(6200, 8500),
            '〃': line((3500, 8500), (2500, 6500)) + line((5000, 8500), (4000, 6500))
                  + line((6500, 8500), (5500, 6500)) + line((8000, 8500), (7000, 6500)),
            '々': line((4500, 9000), (2000, 5500)) + line((3300, 7300), (8000, 7300), (7000, 4200), (4500, 500)),
            '—': line((0, 4600), (EM, 4600)),
            '～': wave(0),
            '‖': line((4000, 9500), (4000, -500)) + line((6000, 9500), (6000, -500)),
            '…': dot(1700, 800) + dot(5000, 800) + dot(8300, 800),
            '‘': move(self.roman.latin(',', 3571), dx=6000, dy=9000, s=-1),
            '’': move(self.roman.latin(',', 3571), dx=2000, dy=6300),
            '“': move(self.roman.latin(',', 3571), dx=7200, dy=9000, s=-1) + move(self.roman.latin(',', 3571), dx=9200, dy=9000, s=-1),
            '”': move(self.roman.latin(',', 3571), dx=1000, dy=6300) + move(self.roman.latin(',', 3571), dx=3000, dy=6300),
            '〔': line((7000, 9500), (5500, 8300), (5500, 700), (7000, -500)),
            '〕': line((3000, 9500), (4500, 8300), (4500, 700), (3000, -500)),
            '〈': line((7000, 9500), (4000, 4500), (7000, -500)),
            '〉': line((3000, 9500), (6000, 4500), (3000, -500)),
            '《': line((6000, 9500), (3000, 4500), (6000, -500)) + line((8000, 9500), (5000, 4500), (8000, -500)),
            '》': line((4000, 9500), (7000, 4500), (4000, -500)) + line((2000, 9500), (5000, 4500), (2000, -500)),
            '「': line((7500, 9000), (5000, 9000), (5000, 2500)),
            '」': line((2500, 0), (5000, 0), (5000, 6500)),
            '『': line((8000, 9300), (4500, 9300), (4500, 2500), (5500, 2500), (5500, 8300), (8000, 8300), (8000, 9300)),
            '』': line((2000, -300), (5500, -300), (5500, 6500), (4500, 6500), (4500, 700), (2000, 700), (2000, -300)),
            '〖': poly((8000, 9500), (5500, 8500), (5500, 500), (8000, -500), (6500, 500), (6500, 8500)),
            '〗': poly((2000, 9500), (4500, 8500), (4500, 500), (2000, -500), (3500, 500), (3500, 8500)),
            '【': hatch([(8000, 9500), (5500, 8500), (5500, 500), (8000, -500), (7000, 500), (7000, 8500)][::1], 400),
            '】': hatch([(2000, 9500), (3000, 8500), (3000, 500), (2000, -500), (4500, 500), (4500, 8500)], 400),
            '±': self.hershey_wide(m, '!'),
            '×': self.hershey_wide(m, '#'),
            '÷': self.hershey_wide(m, 'x'),
            '∶': dot(5000, 6500) + dot(5000, 2500),
            '∧': line((1500, 1000), (5000, 8500), (8500, 1000)),
            '∨': line((1500, 8500), (5000, 1000), (8500, 8500)),
            '∑': fit(m.raw(';')[2], 1000, -500, 9000, 9500),
            '∏': fit(m.raw(':')[2], 1000, -500, 9000, 9500),
            '∪': [[(2000, 9000)] + arc(5000, 4000, 3000, math.pi, 2 * math.pi) + [(8000, 9000)]],
            '∩': [[(2000, 0)] + arc(5000, 5000, 3000, math.pi, 0) + [(8000, 0)]],
            '∈': [arc(6000, 4600, 3500, math.pi / 2, 3 * math.pi / 2)] + line((2500, 4600), (8500, 4600)),
            '∷': dot(3000, 7000) + dot(7000, 7000) + dot(3000, 2000) + dot(7000, 2000),
            '√': line((1000, 4500), (2500, 5300), (4500, 500), (7000, 9500), (9500, 9500)),
            '⊥': line((5000, 9000), (5000, 1000)) + line((1000, 1000), (9000, 1000)),
            '∥': line((4500, 9500), (2500, -500)) + line((7500, 9500), (5500, -500)),
            '∠': line((8000, 9000), (1500, 1000), (9000, 1000)),
            '⌒': [arc(5000, 3000, 4500, math.radians(20), math.radians(160))],
            '⊙': circle(5000, 4600, 4000) + dot(5000, 4600, 500),
            '∫': self.hershey_wide(m, 'p'),
            '∮': self.hershey_wide(m, 'p') + circle(5000, 4300, 1400),
            '≡': line((1000, 7000), (9000, 7000)) + line((1000, 4600), (9000, 4600)) + line((1000, 2200), (9000, 2200)),
            '≌': wave(2600) + line((1000, 4000), (9000, 4000)) + line((1000, 1800), (9000, 1800)),
            '≈': wave(1200) + wave(-1200),
            '∽': [[(EM - x, y) for x, y in tilde[::-1]]],
            '∝': self.hershey_wide(m, '^'),
            '≠': line((1000, 6000), (9000, 6000)) + line((1000, 3200), (9000, 3200)) + line((6500, 9000), (3500, 200)),
            '≮': line((8000, 8500), (2000, 4600), (8000, 700)) + line((7000, 9500), (3500, -300)),
            '≯': line((2000, 8500), (8000, 4600), (2000, 700)) + line((6500, 9500), (3000, -300)),
            '≤': line((8000, 9000), (2000, 6000), (8000, 3000)) + line((2000, 1000), (8000, 1000)),
            '≥': line((2000, 9000), (8000, 6000), (2000, 3000)) + line((2000, 1000), (8000, 1000)),
            '∞': [arc(3000, 4600, 2000, 0, 2 * math.pi, 16), arc(7000, 4600, 2000, math.pi, 3 * math.pi, 16)],
            '∵': dot(2500, 7500) + dot(7500, 7500) + dot(5000, 2000),
            '∴': dot(5000, 7500) + dot(2500, 2000) + dot(7500, 2000),
            '♂': circle(4000, 3800, 3000) + line((6100, 5900), (9200, 9000)) + line((6500, 9000), (9200, 9000), (9200, 6300)),
            '♀': circle(5000, 6300, 3000) + line((5000, 3300), (5000, -300)) + line((3200, 1500), (6800, 1500)),
            '°': circle(5000, 7500, 1300),
            '′': line((5500, 9500), (4200, 6000)),
            '″': line((4300, 9500), (3000, 6000)) + line((6800, 9500), (5500, 6000)),
            '℃': circle(1800, 7800, 1000) + fit(self.roman.latin('C', 7500), 3500, 0, 9800, CAP),
            '＄': self.wide('$'),
            '¤': circle(5000, 4600, 2600) + line((1500, 8100), (3200, 6400)) + line((8500, 8100), (6800, 6400))
                  + line((1500, 1100), (3200, 2800)) + line((8500, 1100), (6800, 2800)),
            '￠': self.wide('c') + line((5000, 7500), (5000, -1200)),
            '￡': line((7500, 7500), (7000, 8400), (5800, 8600), (4500, 8000), (4000, 6500), (4000, 2000), (2500, 0), (7800, 0))
                  + line((2500, 4300), (6500, 4300)),
            '‰': fit(self.roman.latin('%', 8571), 300, 0, 7800, CAP) + circle(8800, 1300, 1100),
            '§': fit(self.symbolic.raw('i')[2], 3000, -500, 7000, 9500),
            '№': fit(self.roman.latin('N', 7857), 300, 0, 6300, CAP) + circle(8200, 3500, 1400) + line((6800, 800), (9600, 800)),
            '☆': poly(*star),
            '★': hatch(self.star_outline(), 350),
            '○': circle(5000, 4600, 4300),
            '●': disc(5000, 4600, 4300),
            '◎': circle(5000, 4600, 4300) + circle(5000, 4600, 2600),
            '◇': poly(*diamond),
            '◆': hatch(diamond),
            '□': poly(*square),
            '■': hatch(square),
            '△': poly(*tri),
            '▲': hatch(tri),
            '※': line((2000, 8000), (8000, 1000)) + line((8000, 8000), (2000, 1000))
                  + dot(5000, 8300) + dot(5000, 700) + dot(1300, 4500) + dot(8700, 4500),
            '→': arrow(),
            '←': rot(arrow(), math.pi),
            '↑': rot(arrow(), math.pi / 2),
            '↓': rot(arrow(), -math.pi / 2),
            '〓': hatch([(1000, 7500), (1000, 5500), (9000, 5500), (9000, 7500)], 400)
                  + hatch([(1000, 3500), (1000, 1500), (9000, 1500), (9000, 3500)], 400),
        }
        return table

    @staticmethod
    def star_outline():
        outer, inner, pts = 4500, 1800, []
        for k in range(10):
            a = math.pi / 2 + k * math.pi / 5
            r = outer if k % 2 == 0 else inner
            pts.append((5000 + r * math.cos(a), 4500 + r * math.sin(a)))
        return pts

    def numerals(self):
        """Row 2: numbered items and Roman numerals."""
        out = {}
        for i in range(10):   # lower-case Roman numerals (code page 936 adds them)
            out[chr(0x2170 + i)] = self.wide_text(['i', 'ii', 'iii', 'iv', 'v', 'vi', 'vii', 'viii', 'ix', 'x'][i])
        for n in range(1, 21):
            out[chr(0x2487 + n)] = self.wide_text('%d.' % n)                       # ⒈..⒛
            out[chr(0x2473 + n)] = self.wide_text('(%d)' % n, (200, -800, 9800, 9400))  # ⑴..⒇
        for n in range(1, 11):
            out[chr(0x245F + n)] = circle(5000, 4300, 4600) + self.wide_text(str(n), (2000, 1800, 8000, 6800))
            han = '一二三四五六七八九十'[n - 1]
            out[chr(0x321F + n)] = (fit(self.roman.latin('(', 5000), 0, -500, 2000, 9500, False)
                                    + fit(self.hanzi(han), 2200, 1500, 7800, 7500)
                                    + fit(self.roman.latin(')', 5000), 8000, -500, 10000, 9500, False))
        romans = ['I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX', 'X', 'XI', 'XII']
        for i, r in enumerate(romans):
            out[chr(0x2160 + i)] = self.wide_text(r)
        return out

    def fullwidth(self):
        out = {}
        for i in range(0x21, 0x7F):
            out[chr(0xFF00 + i - 0x20)] = self.wide(chr(i))
        out['￥'] = self.wide('Y') + line((2600, 3400), (7400, 3400)) + line((2600, 1800), (7400, 1800))
        out['￣'] = line((1000, 9000), (9000, 9000))
        return out

    def kana(self):
        out = {}
        seion_h = 'あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやいゆえよらりるれろわゐうゑをん'
        seion_k = 'アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤイユエヨラリルレロワヰウヱヲン'
        daku_h = 'がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ'
        daku_k = 'ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ'
        # Positions in the Hershey kana set (ASCII order from 32): the plain sounds, the voiced ones.
        for start, chars in ((33, seion_h), (88, daku_h), (113, seion_k), (168, daku_k)):
            for i, ch in enumerate(chars):
                if ch not in out:
                    left, right, strokes = self.japanese.glyphs[start + i]
                    out[ch] = self.kana_strokes(left, right, strokes)
        for small, big in zip('ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ', 'あいうえおつやゆよわアイウエオツヤユヨワカケ'):
            out[small] = move(out[big], s=0.7, ox=5000, oy=0, dx=-300)
        # ヴ: ウ with the voicing marks that ガ adds to カ.
        marks = [st for st in out['ガ'] if st not in out['カ']]
        out['ヴ'] = out['ウ'] + marks
        return out

    @staticmethod
    def kana_strokes(left, right, strokes):
        # The Hershey kana fill a square of 28 units around (0, -0.5), y down.
        s = EM / 28.0
        return [[(EM / 2 + x * s, 4600 - (y + 0.5) * s + 400) for x, y in st] for st in strokes]

    def greek_cyrillic(self):
        out = {}
        upper = 'ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ'
        greek_keys = 'ABGDEZHQIKLMNXOPRSTUFCYW'
        for g, k in zip(upper, greek_keys):
            out[g] = self.hershey_wide(self.greek, k)
            out[g.lower()] = self.hershey_wide(self.greek, k.lower())
        out['σ'] = self.hershey_wide(self.greek, 's')
        cyr_upper = 'АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ'
        # Positions in the Hershey Cyrillic set; Ё and Й get their marks added below.
        cyr_upper_keys = 'ABVGD[[HZIIKLMNOPRSTYFX`JQW]$_CU^'
        cyr_lower_keys = 'abvgd{{hziekl' 'mnoprstyfx%jqw|&~cu}'
        for ch, ku, kl in zip(cyr_upper, cyr_upper_keys, cyr_lower_keys):
            out[ch] = self.hershey_wide(self.cyrillic, ku)
            out[ch.lower()] = self.hershey_wide(self.cyrillic, kl)
        diaeresis = circle(4000, 9600, 300) + circle(6000, 9600, 300)
        out['Ё'] = out['Ё'] + diaeresis
        out['ё'] = out['ё'] + move(diaeresis, dy=-2300)
        out['Й'] = out['Й'] + [arc(5000, 10200, 1300, math.radians(200), math.radians(340), 8)]
        return out

    def pinyin(self):
        out = {}
        top = 7000
        marks = {
            '\u0304': line((3000, top), (7000, top)),
            '\u0301': line((4300, top - 600), (5900, top + 900)),
            '\u030c': line((3600, top + 900), (5000, top - 300), (6400, top + 900)),
            '\u0300': line((4100, top + 900), (5700, top - 600)),
            '\u0308': circle(3800, top, 350) + circle(6200, top, 350),
            '\u0302': line((3600, top - 300), (5000, top + 900), (6400, top - 300)),
        }
        for lead_trail in range(0xA8A1, 0xA8BB):
            ch = gbk(lead_trail)
            parts = unicodedata.normalize('NFD', ch)
            base = parts[0]
            strokes = line((5000, 0), (5000, 5714)) if base == 'i' else self.wide(base)
            dy = 0
            for mark in parts[1:]:
                strokes = strokes + move(marks[mark], dy=dy)
                dy += 1800
            out[ch] = strokes
        return out

    def bopomofo(self):
        # Drawn on a 10 x 10 grid, one list of points per stroke.
        g = {
            'ㄅ': [[(3, 9), (2, 6)], [(2.5, 7.5), (8, 7.5), (7, 3), (5, 1)]],
            'ㄆ': [[(4, 9), (2, 6)], [(3, 7), (7, 7), (5, 4)], [(3, 5), (8, 1)], [(5, 4), (2, 1)]],
            'ㄇ': [[(2, 1), (2, 8), (8, 8), (8, 1)]],
            'ㄈ': [[(8, 8), (2, 8), (2, 1), (8, 1)]],
            'ㄉ': [[(2, 7), (8, 7), (7.5, 2), (6, 1)], [(5, 9), (4, 5), (2, 1)]],
            'ㄊ': [[(5, 9), (5, 7)], [(2, 7), (8, 7)], [(5, 7), (3, 4), (7, 4)], [(6, 5.5), (8, 2)], [(3, 1), (8, 1)]],
            'ㄋ': [[(2, 8), (6, 8), (5, 5), (8, 5), (7, 1)], [(4, 8), (3, 4), (2, 1)]],
            'ㄌ': [[(2, 6), (8, 6), (7.5, 2), (6, 1)], [(5, 9), (4, 4), (2, 1)]],
            'ㄍ': [[(4, 9), (2, 5), (4, 1)], [(7, 9), (5, 5), (7, 1)]],
            'ㄎ': [[(2, 8), (8, 8)], [(4, 8), (3, 5), (7, 5), (6, 2), (5, 1)]],
            'ㄏ': [[(2, 8), (8, 8)], [(3, 8), (3, 4), (2, 1)]],
            'ㄐ': [[(3, 8), (2, 4), (8, 4)], [(5, 9), (5, 1)], [(7.5, 8), (6.5, 5)]],
            'ㄑ': [[(6, 9), (3, 5), (6, 1)]],
            'ㄒ': [[(2, 8), (8, 8)], [(5, 8), (5, 1)], [(6, 5), (8, 3)]],
            'ㄓ': [[(5, 9), (5, 5)], [(2, 7), (2, 5), (8, 5), (8, 7)], [(2, 1), (8, 1)]],
            'ㄔ': [[(6, 9), (3, 7)], [(6, 6), (3, 4)], [(5, 5), (5, 1)]],
            'ㄕ': [[(3, 8), (8, 8), (8, 6), (3, 6)], [(3, 8), (3, 3), (1.5, 1)]],
            'ㄖ': [[(2, 8), (2, 1)], [(2, 8), (8, 8), (8, 1)], [(2, 4.5), (8, 4.5)], [(2, 1), (8, 1)]],
            'ㄗ': [[(2, 8), (8, 8), (8, 4), (6, 4)], [(3, 8), (3, 1)]],
            'ㄘ': [[(5, 9), (5, 6)], [(2, 6), (8, 6)], [(5, 6), (3, 1)]],
            'ㄙ': [[(5, 9), (2, 2), (8, 2)], [(6.5, 5), (8.5, 1)]],
            'ㄚ': [[(2, 8), (5, 5), (8, 8)], [(5, 5), (5, 1)]],
            'ㄛ': [[(2, 8), (8, 8)], [(5, 8), (3, 5), (7, 5), (7, 2), (4, 1)]],
            'ㄜ': [[(2, 8), (8, 8)], [(5, 8), (3, 5), (7, 5), (7, 2), (4, 1)], [(6, 9.5), (6.5, 8.5)]],
            'ㄝ': [[(2, 7), (8, 7)], [(5, 9), (5, 1), (8, 1)], [(7, 9), (7, 4)]],
            'ㄞ': [[(2, 8), (8, 8)], [(4, 8), (2, 4), (7, 4)], [(5, 6), (2, 1)], [(6, 5), (8, 1)]],
            'ㄟ': [[(2, 8), (6, 5), (8, 1)]],
            'ㄠ': [[(5, 9), (3, 6), (6, 6)], [(6, 7), (3, 3), (7, 3)], [(6.5, 5), (8, 1)]],
            'ㄡ': [[(2, 8), (7, 8), (4, 1)], [(3, 5), (8, 1)]],
            'ㄢ': [[(2, 8), (7, 8), (7, 5), (3, 5)], [(3, 5), (2, 3), (8, 3), (7, 1)]],
            'ㄣ': [[(3, 9), (3, 1), (8, 1), (8, 3)]],
            'ㄤ': [[(2, 6), (8, 6)], [(5, 9), (5, 6), (3, 1)], [(5, 6), (7, 1), (8, 2)]],
            'ㄥ': [[(5, 9), (2, 1), (8, 1)]],
            'ㄦ': [[(4, 8), (4, 4), (2, 1)], [(6, 8), (6, 1), (8, 2)]],
            'ㄧ': [[(1, 5), (9, 5)]],
            'ㄨ': [[(2, 8), (8, 1)], [(8, 8), (2, 1)]],
            'ㄩ': [[(2, 8), (2, 1), (8, 1), (8, 8)]],
        }
        return {ch: [[(x * 1000, y * 1000) for x, y in st] for st in strokes] for ch, strokes in g.items()}

    def boxes(self):
        out = {}
        for u in range(0x2500, 0x254C):
            out[chr(u)] = self.box(unicodedata.name(chr(u))[len('BOX DRAWINGS '):])
        return out

    @staticmethod
    def box(name):
        words = name.split()
        dashes = 3 if 'TRIPLE' in words else 4 if 'QUADRUPLE' in words else 0
        words = [w for w in words if w not in ('TRIPLE', 'QUADRUPLE', 'DASH')]
        glob = words[0] if words[0] in ('LIGHT', 'HEAVY') else None
        if glob:
            words = words[1:]
        arms = {}
        expand = {'VERTICAL': ['UP', 'DOWN'], 'HORIZONTAL': ['LEFT', 'RIGHT']}
        for part in ' '.join(words).split(' AND '):
            ws = part.split()
            weight = glob or ws[-1]
            for w in ws:
                for d in expand.get(w, [w]) if w not in ('LIGHT', 'HEAVY') else []:
                    arms[d] = weight
        c = 5000
        ends = {'UP': (c, EM), 'DOWN': (c, 0), 'LEFT': (0, c), 'RIGHT': (EM, c)}
        strokes = []
        for d, weight in arms.items():
            ex, ey = ends[d]
            offs = [0] if weight == 'LIGHT' else [-300, 300]
            for o in offs:
                vertical = d in ('UP', 'DOWN')
                x0, y0 = (c + o, c) if vertical else (c, c + o)
                x1, y1 = (ex + o, ey) if vertical else (ex, ey + o)
                strokes.append([(x0, y0), (x1, y1)])
        if dashes:
            strokes = Builder.dashed(strokes, dashes)
        return strokes

    @staticmethod
    def dashed(strokes, n):
        out = []
        for (x0, y0), (x1, y1) in strokes:
            for i in range(n):
                t0, t1 = i / n, (i + 0.6) / n
                out.append([(x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0), (x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1)])
        return out

    def build_rows(self):
        table = {}
        for part in (self.symbols(), self.numerals(), self.fullwidth(), self.kana(), self.greek_cyrillic(),
                     self.pinyin(), self.bopomofo(), self.boxes()):
            table.update(part)
        missing = []
        for code in gb2312_codes():
            ch = gbk(code)
            if code >= 0xB0A1:
                self.font.add(code, EM, self.hanzi(ch))
            elif ch in table:
                self.font.add(code, EM, table[ch])
            else:
                missing.append('%04X %s' % (code, ch))
        if missing:
            sys.exit('no strokes for: ' + ', '.join(missing))


# ---------------------------------------------------------------------------------------------
# A sample sheet to look at the glyphs: the first rows of the font and some hanzi.

def sample(font_bytes, path, codes, cols=32, cell=48):
    import zlib
    index = struct.unpack_from('<65536i', font_bytes)
    data = struct.unpack_from('<%dh' % ((len(font_bytes) - 262144) // 2), font_bytes, 262144)
    rows = (len(codes) + cols - 1) // cols
    w, h = cols * cell, rows * cell
    pix = bytearray([255]) * (w * h)

    def plot(x, y):
        if 0 <= x < w and 0 <= y < h:
            pix[y * w + x] = 0

    for i, code in enumerate(codes):
        ox, oy = (i % cols) * cell + 4, (i // cols) * cell + cell - 10
        for x in range(ox - 4, ox - 4 + cell, 3):
            plot(x, oy)
        k = index[code] or index[63]
        n = data[k]
        g = data[k + 2:k + 1 + n]
        prev = None
        sc = (cell - 12) / EM
        for j in range(0, len(g), 3):
            pen, x, y = g[j:j + 3]
            p = (ox + x * sc, oy - y * sc)
            if pen and prev:
                steps = int(max(abs(p[0] - prev[0]), abs(p[1] - prev[1]))) + 1
                for t in range(steps + 1):
                    plot(int(round(prev[0] + (p[0] - prev[0]) * t / steps)),
                         int(round(prev[1] + (p[1] - prev[1]) * t / steps)))
            prev = p
    raw = b''.join(b'\x00' + bytes(pix[y * w:(y + 1) * w]) for y in range(h))

    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xFFFFFFFF)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 0, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--out', default=os.path.join(ROOT, 'resources', '101'))
    ap.add_argument('--sample', help='also write a PNG sheet of the glyphs before the hanzi')
    ap.add_argument('--shape-fonts-only', action='store_true',
                    help='only write 201 and 202, from the stroke font at --out')
    args = ap.parse_args()
    if args.shape_fonts_only:
        with open(args.out, 'rb') as f:
            blob = f.read()
    else:
        if not os.path.isdir(HERSHEY) or not os.path.isdir(HANZI):
            sys.exit('needs %s (hershey-fonts-data) and %s (hanzi-writer-data)' % (HERSHEY, HANZI))
        b = Builder()
        b.build_ascii()
        b.build_rows()
        blob = b.font.encode()
        with open(args.out, 'wb') as f:
            f.write(blob)
        print('%s: %d glyphs, %d bytes' % (args.out, len(b.font.glyphs), len(blob)))
        if args.sample:
            codes = list(range(32, 127)) + [256, 257, 258] + [c for c in gb2312_codes() if c < 0xB0A1] \
                + list(range(0xB0A1, 0xB0A1 + 64))
            sample(blob, args.sample, codes)
    # The CAD fonts are made from the glyphs as written, the strokes the view draws.
    for path, size in shapefonts.write(blob, os.path.dirname(os.path.abspath(args.out))):
        print('%s: %d bytes' % (path, size))


if __name__ == '__main__':
    main()
