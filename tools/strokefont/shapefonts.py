"""Writes the stroke font's glyphs as the CAD program's compiled shape fonts.

resources/201 is a shape font ("shapes 1.1") with the single-byte glyphs (ASCII, the bar-grade
signs at "&" and "^", and the degree, plus-minus and diameter signs at 256, 257 and 258, where
the CAD program's %%d, %%p and %%c look for them); resources/202 is a big font ("bigfont 1.0")
with every double-byte glyph, keyed by its code page 936 code. Both are made from the glyphs of
resources/101 as the view draws them, so a drawing shows the same strokes in a CAD program.

Layouts (little-endian):
    shape font: signature, CR LF 0x1A; first and last shape number, number of shapes; per shape
    (number, record length); the records: name, NUL, pen program ending in 0. Shape 0 describes
    the font: description, NUL, above, below, modes, 0.
    big font: signature, CR LF 0x1A; index size, number of characters, number of escape ranges;
    the ranges (first and last lead byte); per character (code, record length, file offset); the
    records: the two code bytes, NUL, pen program ending in 0. Code 0 describes the font.
The pen program of a glyph: pen up (2), a displacement (8 dx dy) to each stroke's start, pen down
(1), the stroke as a series of displacements (9 dx dy ... 0 0), and at the end a pen-up
displacement to the advance point (advance, 0), which is how a CAD program learns the width.
"""
import struct

EM = 10000
# Shape units per text height. The advances of the font's Latin glyphs are multiples of 1/28 of
# the height, so a multiple of 28 keeps them exact; 252 is the largest that fits the font's one
# byte for the height, and rounds a point by at most 0.2 % of the text height.
ABOVE = 252
UNIT = EM / ABOVE
MAX_RECORD = 2000     # the longest pen program a CAD program takes for one shape
SIGNATURE_SHAPES = b'AutoCAD-86 shapes 1.1\r\n\x1a'
SIGNATURE_BIGFONT = b'AutoCAD-86 bigfont 1.0\r\n\x1a'
LEAD_BYTES = (0x81, 0xFE)   # every lead byte of code page 936
SINGLE_BYTE_SYMBOLS = (256, 257, 258)

PEN_DOWN, PEN_UP, MOVE, MOVES = 1, 2, 8, 9


def read_stroke_font(blob):
    """The glyphs of a stroke font image: code -> (advance, [(pen, x, y), ...])."""
    index = struct.unpack_from('<65536i', blob)
    data = struct.unpack_from('<%dh' % ((len(blob) - 262144) // 2), blob, 262144)
    glyphs = {}
    for code, k in enumerate(index):
        if k:
            n = data[k]
            glyphs[code] = (data[k + 1], [tuple(data[k + 2 + 3 * j:k + 5 + 3 * j]) for j in range((n - 1) // 3)])
    return glyphs


def grid(v):
    """A font coordinate in shape units, halves away from zero (Python's round goes to even)."""
    q = v / UNIT
    return int(q + 0.5) if q >= 0 else -int(-q + 0.5)


def steps(dx, dy):
    """A displacement as pieces that each fit two signed bytes, none of them (0, 0)."""
    if dx == 0 and dy == 0:
        return []
    n = -(-max(abs(dx), abs(dy)) // 127)
    return [(dx * (i + 1) // n - dx * i // n, dy * (i + 1) // n - dy * i // n) for i in range(n)]


def signed(v):
    return v & 0xFF


def pen_program(advance, points):
    """The pen program of one glyph. Every position is the font point rounded to the grid, so
    rounding never adds up along a stroke."""
    out = bytearray([PEN_UP])
    at = (0, 0)
    pen_down = False

    def move_to(target):
        nonlocal at
        for dx, dy in steps(target[0] - at[0], target[1] - at[1]):
            out.extend((MOVE, signed(dx), signed(dy)))
        at = target

    strokes = []
    for pen, x, y in points:
        p = (grid(x), grid(y))
        if pen == 0:
            strokes.append([p])
        elif strokes:
            strokes[-1].append(p)
    # The font's glyphs end with a lone pen-0 point at the advance: it draws nothing.
    for stroke in strokes:
        path = [p for i, p in enumerate(stroke) if i == 0 or p != stroke[i - 1]]
        if len(path) < 2:
            continue
        if pen_down:
            out.append(PEN_UP)
        move_to(path[0])
        out.append(PEN_DOWN)
        pen_down = True
        out.append(MOVES)
        for p in path[1:]:
            for dx, dy in steps(p[0] - at[0], p[1] - at[1]):
                out.extend((signed(dx), signed(dy)))
            at = p
        out.extend((0, 0))
    if pen_down:
        out.append(PEN_UP)
    move_to((grid(advance), 0))
    out.append(0)
    return bytes(out)


def description(name, below):
    return name.encode('ascii') + bytes([0, ABOVE, below, 0, 0])


def depth(glyphs):
    """How far below the baseline the glyphs reach, in shape units."""
    return max(1, -min(min((grid(y) for _, _, y in pts), default=0) for _, pts in glyphs.values()))


def shape_font(glyphs):
    codes = [c for c in sorted(glyphs) if 0 < c < 256 or c in SINGLE_BYTE_SYMBOLS]
    below = depth({c: glyphs[c] for c in codes})
    records = [(0, description('Velmora stroke font, single-byte glyphs', below))]
    for c in codes:
        records.append((c, b'\0' + pen_program(*glyphs[c])))
    for c, r in records:
        assert len(r) <= MAX_RECORD, 'shape %d is too long' % c
    out = bytearray(SIGNATURE_SHAPES)
    out += struct.pack('<HHh', records[0][0], records[-1][0], len(records))
    for c, r in records:
        out += struct.pack('<HH', c, len(r))
    for _, r in records:
        out += r
    return bytes(out)


def big_font(glyphs):
    codes = [c for c in sorted(glyphs) if c > 0xFF and c not in SINGLE_BYTE_SYMBOLS]
    below = depth({c: glyphs[c] for c in codes})
    records = [(0, description('Velmora stroke font, code page 936 double-byte glyphs', below))]
    for c in codes:
        records.append((c, bytes([c >> 8, c & 0xFF, 0]) + pen_program(*glyphs[c])))
    for c, r in records:
        assert len(r) <= MAX_RECORD, 'character %04X is too long' % c
    head = SIGNATURE_BIGFONT + struct.pack('<hhh', len(records), len(records), 1) + struct.pack('<HH', *LEAD_BYTES)
    offset = len(head) + 8 * len(records)
    index = bytearray()
    for c, r in records:
        index += struct.pack('<HHI', c, len(r), offset)
        offset += len(r)
    return head + bytes(index) + b''.join(r for _, r in records)


def write(stroke_font_blob, folder):
    """Writes 201 and 202 into `folder` from the stroke font image; returns their paths."""
    import os
    glyphs = read_stroke_font(stroke_font_blob)
    paths = []
    for name, blob in (('201', shape_font(glyphs)), ('202', big_font(glyphs))):
        path = os.path.join(folder, name)
        with open(path, 'wb') as f:
            f.write(blob)
        paths.append((path, len(blob)))
    return paths
