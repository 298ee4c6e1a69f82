#!/usr/bin/python3
"""Draws the ribbon's pictures: skins, window buttons, help icons, the logo, the quick-access
icons and the fifteen design icons, each at the pixel size the ribbon's layout is built on.

Writes resources/ribbon/*.png and resources/ribbon.qrc. Needs python3-pil only.
Run from anywhere:  /usr/bin/python3 tools/make_ribbon_pictures.py
"""
import os
from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "ribbon")
SS = 8  # supersampling of the drawn icons

# --- palette ---------------------------------------------------------------------------------
CLEAR = (0, 0, 0, 0)
EDGE = (58, 90, 130)          # dark blue-grey outline of the skins
PANEL_LINE = (141, 178, 227)
BODY_TOP = (234, 242, 252)
BODY_BOTTOM = (205, 222, 244)
TITLE_TOP = (222, 234, 248)
TITLE_BOTTOM = (199, 218, 242)
TABROW = (191, 212, 239)
CONCRETE = (204, 213, 224)
CONCRETE_DARK = (163, 176, 194)
INK = (44, 68, 102)
SOIL = (205, 170, 118)
SOIL_DARK = (150, 112, 62)
BAR = (214, 44, 36)
HOVER_LINE = (221, 196, 120)
HOVER_TOP = (255, 251, 226)
HOVER_BOTTOM = (255, 225, 138)
PRESS_LINE = (194, 140, 62)
PRESS_TOP = (255, 222, 160)
PRESS_BOTTOM = (248, 172, 72)

written = []


def save(img, name):
    os.makedirs(OUT, exist_ok=True)
    img.save(os.path.join(OUT, name + ".png"), optimize=True)
    written.append(name)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def rgba(c, a=255):
    return (c[0], c[1], c[2], a)


def vgrad(w, h, stops):
    """A picture filled top to bottom through the (row, colour) stops."""
    img = Image.new("RGBA", (w, h), CLEAR)
    px = img.load()
    for y in range(h):
        for (y0, c0), (y1, c1) in zip(stops, stops[1:]):
            if y0 <= y <= y1:
                c = mix(c0, c1, 0 if y1 == y0 else (y - y0) / (y1 - y0))
                break
        else:
            c = stops[-1][1]
        for x in range(w):
            px[x, y] = rgba(c)
    return img


# --- drawn icons: coordinates in output pixels, drawn SS times larger ------------------------
class Pen:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), CLEAR)
        self.d = ImageDraw.Draw(self.img)

    @staticmethod
    def s(v):
        return round(v * SS)

    def pts(self, pts):
        return [(self.s(x), self.s(y)) for x, y in pts]

    def poly(self, pts, fill=None, line=None, width=1.0):
        p = self.pts(pts)
        if fill:
            self.d.polygon(p, fill=rgba(fill) if len(fill) == 3 else fill)
        if line:
            self.lines(pts + [pts[0]], line, width)

    def rect(self, x0, y0, x1, y1, fill=None, line=None, width=1.0):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, line, width)

    def lines(self, pts, colour, width=1.0):
        p = self.pts(pts)
        wd = max(1, self.s(width))
        c = rgba(colour) if len(colour) == 3 else colour
        self.d.line(p, fill=c, width=wd, joint="curve")
        r = wd / 2
        for x, y in p:  # round caps
            self.d.ellipse([x - r, y - r, x + r, y + r], fill=c)

    def ellipse(self, x0, y0, x1, y1, fill=None, line=None, width=1.0):
        box = [self.s(x0), self.s(y0), self.s(x1), self.s(y1)]
        self.d.ellipse(box, fill=rgba(fill) if fill else None,
                       outline=rgba(line) if line else None, width=self.s(width) if line else 0)

    def arc(self, x0, y0, x1, y1, a0, a1, colour, width=1.0):
        self.d.arc([self.s(x0), self.s(y0), self.s(x1), self.s(y1)], a0, a1, fill=rgba(colour),
                   width=self.s(width))

    def rounded(self, x0, y0, x1, y1, r, fill=None, line=None, width=1.0):
        self.d.rounded_rectangle([self.s(x0), self.s(y0), self.s(x1), self.s(y1)], radius=self.s(r),
                                 fill=rgba(fill) if fill else None,
                                 outline=rgba(line) if line else None, width=self.s(width) if line else 0)

    def done(self):
        return self.img.resize((self.w, self.h), Image.Resampling.BOX)


# --- background and strips -------------------------------------------------------------------
def background():
    # Rows 0-25 title row, 26-48 tab row, 49 the panel's top edge (the selected tab covers it),
    # 50-140 the panel of the category strips, 141 its bottom edge.
    def piece(w, left_edge, right_edge):
        img = vgrad(w, 142, [(0, TITLE_TOP), (25, TITLE_BOTTOM), (26, TABROW), (48, TABROW),
                             (49, PANEL_LINE), (50, BODY_TOP), (140, BODY_BOTTOM), (141, PANEL_LINE)])
        px = img.load()
        for y in range(49, 142):
            if left_edge:
                px[0, y] = rgba(PANEL_LINE)
            if right_edge:
                px[w - 1, y] = rgba(PANEL_LINE)
        return img
    save(piece(7, True, False), "BarraLeft")
    save(piece(11, False, False), "Barra2")
    save(piece(7, False, True), "BarraRight")


def category_strip():
    # 89 rows from y = 50: a panel with rounded corners, its caption band at the bottom.
    top, band, bottom = 2, 70, 86
    line = (170, 198, 232)
    body = vgrad(5, 89, [(0, (250, 252, 255)), (band - 1, (226, 236, 250)), (band, (205, 224, 246)),
                         (bottom, (196, 217, 243))])
    pb = body.load()

    def column(x, img, kind):
        px = img.load()
        for y in range(89):
            if y < top or y > bottom + 1:
                px[x, y] = CLEAR
            elif kind == "edge":
                px[x, y] = rgba(line) if top < y < bottom + 1 else CLEAR
            elif kind == "inner" and (y == top or y == bottom + 1):
                px[x, y] = CLEAR  # rounded corner
            else:
                px[x, y] = rgba(line) if y in (top, bottom + 1) else pb[0, y]

    def strip(w, kinds):
        img = Image.new("RGBA", (w, 89), CLEAR)
        for x, k in enumerate(kinds):
            column(x, img, k)
        return img
    save(strip(4, ["clear", "edge", "inner", "body"]), "Cat_Left")
    save(strip(5, ["body"] * 5), "Cat_Center")
    save(strip(5, ["body", "body", "inner", "edge", "clear"]), "Cat_Right")


def frame_pieces(prefix, side_w, center_w, h, line, top, bottom, radius, suffix=""):
    """Left, stretched centre and right piece of a rounded frame filled with a gradient."""
    total = side_w * 2 + 8
    pen = Pen(total, h)
    pen.rounded(0.5, 0.5, total - 0.5, h - 0.5, radius, line=line, width=1.0)
    full = pen.done()
    fill = vgrad(total, h, [(0, top), (h // 2 - 1, mix(top, bottom, 0.35)), (h // 2, mix(top, bottom, 0.7)),
                            (h - 1, bottom)])
    # Fill inside the outline, then lay the outline over it.
    mask = Image.new("L", (total * SS, h * SS), 0)
    ImageDraw.Draw(mask).rounded_rectangle([SS, SS, (total - 1) * SS, (h - 1) * SS], radius=radius * SS, fill=255)
    mask = mask.resize((total, h), Image.Resampling.BOX)
    img = Image.new("RGBA", (total, h), CLEAR)
    img.paste(fill, (0, 0), mask)
    img = Image.alpha_composite(img, full)
    save(img.crop((0, 0, side_w, h)), prefix + "_left" + suffix)
    centre = img.crop((side_w, 0, side_w + 1, h)).resize((center_w, h), Image.Resampling.NEAREST)
    save(centre, prefix + "_center" + suffix)
    save(img.crop((total - side_w, 0, total, h)), prefix + "_right" + suffix)


def tabs():
    # The selected tab joins the panel below it: no bottom edge, its last rows the panel's colour.
    def tab(line, top, bottom, closed):
        pen = Pen(28, 24)
        pen.rounded(0.5, 0.5, 27.5, 30, 3, line=line, width=1.0)
        outline = pen.done()
        fill = vgrad(28, 24, [(0, top), (23, bottom)])
        mask = Image.new("L", (28 * SS, 24 * SS), 0)
        ImageDraw.Draw(mask).rounded_rectangle([SS, SS, 27 * SS, 31 * SS], radius=3 * SS, fill=255)
        mask = mask.resize((28, 24), Image.Resampling.BOX)
        img = Image.new("RGBA", (28, 24), CLEAR)
        img.paste(fill, (0, 0), mask)
        img = Image.alpha_composite(img, outline)
        if closed:
            px = img.load()
            for x in range(28):
                px[x, 23] = rgba(line, 160)
        return img
    sel = tab(PANEL_LINE, (252, 253, 255), BODY_TOP, False)
    hov = tab((168, 198, 236), (236, 244, 254), (214, 230, 250), True)
    for img, suffix, cw in ((sel, "", 18), (hov, "_over", 37)):
        save(img.crop((0, 0, 10, 24)), "Tab_left" + suffix)
        save(img.crop((10, 0, 11, 24)).resize((cw, 24), Image.Resampling.NEAREST), "Tab_center" + suffix)
        save(img.crop((18, 0, 28, 24)), "Tab_right" + suffix)


def buttons():
    frame_pieces("Button", 3, 49, 66, HOVER_LINE, HOVER_TOP, HOVER_BOTTOM, 2.5)
    frame_pieces("Button", 3, 49, 66, PRESS_LINE, PRESS_TOP, PRESS_BOTTOM, 2.5, "_over")


def quick_strip():
    line = (164, 192, 228)
    body = vgrad(18, 26, [(0, CLEAR[:3]), (3, (236, 243, 252)), (22, (205, 222, 245))])
    px = body.load()
    for x in range(18):
        for y in range(26):
            if y < 3 or y > 22:
                px[x, y] = CLEAR
            elif y in (3, 22):
                px[x, y] = rgba(line)
    save(body, "RibbonTop")
    pen = Pen(13, 26)
    pen.poly([(0, 3.5), (6, 3.5), (11.5, 13), (6, 22.5), (0, 22.5)], fill=(221, 233, 249), line=line, width=1.0)
    end = pen.done()
    epx = end.load()
    for y in range(4, 22):  # the joint to the strip stays open
        epx[0, y] = body.getpixel((0, y))
    save(end, "RibbonTopRight")
    for name, line2, top, bottom in (("RibbonTop_over", HOVER_LINE, HOVER_TOP, HOVER_BOTTOM),
                                     ("RibbonTop_on", PRESS_LINE, PRESS_TOP, PRESS_BOTTOM)):
        pen = Pen(22, 26)
        pen.rounded(1, 3.5, 21, 22.5, 2.5, fill=mix(top, bottom, 0.5), line=line2, width=1.0)
        save(pen.done(), name)


def app_button():
    for name, outer, inner, rim in (("ButtonRibbonoff", (38, 82, 150), (96, 150, 216), (214, 228, 246)),
                                    ("ButtonRibbonover", (58, 110, 186), (140, 190, 245), (236, 244, 255)),
                                    ("ButtonRibbonon", (196, 102, 24), (250, 176, 84), (255, 234, 200))):
        pen = Pen(49, 45)
        pen.ellipse(2, 2, 43, 43, fill=rim)
        steps = 16
        for i in range(steps):  # radial shading, lighter to the upper left
            t = i / (steps - 1)
            r = 19.5 - 17 * t
            cx, cy = 22.5 - 3 * t, 22.5 - 4 * t
            pen.ellipse(cx - r, cy - r, cx + r, cy + r, fill=mix(outer, inner, t))
        pen.ellipse(3, 3, 42, 42, line=mix(outer, (0, 0, 0), 0.2), width=1.0)
        save(pen.done(), name)


def logo():
    # The program's logo on the application button: a bridge on two piers, white on the orb.
    pen = Pen(24, 24)
    white, shade = (255, 255, 255), (30, 60, 110)
    for colour, grow in ((shade, 0.9), (white, 0)):
        pen.rect(1 - grow, 7 - grow, 23 + grow, 9.5 + grow, fill=colour)
        for x in (6.5, 15):
            pen.poly([(x - grow, 9.5), (x + 2.5 + grow, 9.5), (x + 3 + grow, 19 + grow), (x - 0.5 - grow, 19 + grow)],
                     fill=colour)
        pen.lines([(1, 20.5), (23, 20.5)], colour, 1.2 + grow)
    pen.arc(-6, 9, 8, 25, 270, 360, (255, 255, 255), 1.0)
    save(pen.done(), "ImageICO")


def window_buttons():
    glyph = (64, 84, 116)
    for kind in ("Min", "Max", "End"):
        for state in ("off", "on"):
            pen = Pen(40, 23)
            colour = glyph
            if state == "on":
                if kind == "End":
                    pen.rounded(0.5, 0.5, 39.5, 22.5, 3, fill=(216, 64, 52), line=(170, 40, 32))
                    colour = (255, 255, 255)
                else:
                    pen.rounded(0.5, 0.5, 39.5, 22.5, 3, fill=(222, 235, 252), line=(150, 182, 224))
            if kind == "Min":
                pen.lines([(15, 15), (25, 15)], colour, 1.6)
            elif kind == "Max":
                pen.rect(15, 6.5, 25, 16, line=colour, width=1.2)
                pen.lines([(15, 7.2), (25, 7.2)], colour, 1.8)
            else:
                pen.lines([(15.5, 6.5), (24.5, 15.5)], colour, 1.6)
                pen.lines([(24.5, 6.5), (15.5, 15.5)], colour, 1.6)
            save(pen.done(), kind + state)


def help_icons():
    blue_dark, blue = (30, 86, 160), (70, 136, 214)

    def glyph(pen, i):
        pen.ellipse(3, 3, 19, 19, fill=blue, line=blue_dark, width=1.0)
        white = (255, 255, 255)
        if i == 0:  # the web site: a globe
            pen.ellipse(7.5, 4, 14.5, 18, line=white, width=1.0)
            pen.lines([(11, 4), (11, 18)], white, 1.0)
            pen.lines([(4, 11), (18, 11)], white, 1.0)
            pen.arc(5, 1, 17, 9, 30, 150, white, 0.9)
            pen.arc(5, 13, 17, 21, 210, 330, white, 0.9)
        elif i == 1:  # help topics: a question mark
            pen.arc(7.5, 5.5, 14.5, 12, 180, 405, white, 1.8)
            pen.lines([(12.4, 11.5), (11, 12.8), (11, 14)], white, 1.8)
            pen.ellipse(10, 15.3, 12, 17.3, fill=white)
        else:  # about: the letter i
            pen.ellipse(10, 5.5, 12.2, 7.7, fill=white)
            pen.lines([(11.1, 10), (11.1, 16)], white, 2.0)
            pen.lines([(9.6, 10), (11.1, 10)], white, 1.2)
            pen.lines([(9.4, 16.2), (12.8, 16.2)], white, 1.2)

    for i in range(3):
        for name, back in (("ImageHelp", None), ("Help_over", (HOVER_TOP, HOVER_LINE)),
                           ("Help_on", (PRESS_BOTTOM, PRESS_LINE))):
            pen = Pen(22, 22)
            if back:
                pen.rounded(0.5, 0.5, 21.5, 21.5, 3, fill=back[0], line=back[1])
            glyph(pen, i)
            save(pen.done(), name + str(i))


def quick_icons():
    # Open a template: a folder.
    pen = Pen(16, 14)
    pen.poly([(1, 2.5), (6, 2.5), (7.5, 4), (14, 4), (14, 12.5), (1, 12.5)], fill=(236, 196, 84), line=(168, 120, 30))
    pen.poly([(3, 6.5), (15.5, 6.5), (13.5, 12.5), (1, 12.5)], fill=(252, 222, 120), line=(168, 120, 30))
    save(pen.done(), "Image1")
    # Save a template: a disk.
    pen = Pen(14, 14)
    pen.poly([(1, 1), (11, 1), (13, 3), (13, 13), (1, 13)], fill=(66, 110, 180), line=(30, 60, 110))
    pen.rect(3.5, 1, 10, 5, fill=(235, 240, 248))
    pen.rect(8, 1.8, 9.3, 4.2, fill=(66, 110, 180))
    pen.rect(3, 8, 11, 13, fill=(255, 255, 255))
    pen.lines([(4.5, 10), (9.5, 10)], (150, 160, 180), 0.8)
    save(pen.done(), "Image2")
    # Export the drawing to CAD: a sheet with a dimension, an arrow leaving it.
    pen = Pen(16, 16)
    pen.poly([(1, 1), (9, 1), (11.5, 3.5), (11.5, 15), (1, 15)], fill=(255, 255, 255), line=INK, width=0.9)
    pen.lines([(3, 9), (9.5, 9)], (40, 120, 200), 0.8)
    pen.lines([(3, 7.5), (3, 10.5)], (40, 120, 200), 0.8)
    pen.lines([(9.5, 7.5), (9.5, 10.5)], (40, 120, 200), 0.8)
    pen.rect(3.5, 4, 8, 6.5, line=(40, 120, 200), width=0.8)
    pen.poly([(7.5, 11), (12, 11), (12, 9), (15.5, 12.5), (12, 16), (12, 14), (7.5, 14)],
             fill=(46, 160, 70), line=(24, 110, 44), width=0.7)
    save(pen.done(), "Image3")


# --- the fifteen design icons ----------------------------------------------------------------
LW = 1.1  # outline width of the design icons


def ground(pen, y, x0=0.5, x1=31.5):
    pen.lines([(x0, y), (x1, y)], SOIL_DARK, 1.1)
    for x in range(int(x0) + 2, int(x1), 4):
        pen.lines([(x, y + 0.8), (x - 2, y + 2.8)], SOIL_DARK, 0.7)


def embankment(pen, pts):
    pen.poly(pts, fill=SOIL)
    for i in range(len(pts)):
        pass


def abutment_head(pen, x0, x1, top=9.5, cap=14):
    """Back wall and cap of an abutment seen from the side, the embankment behind on the right."""
    pen.rect(x0, top, x1, cap, fill=CONCRETE, line=INK, width=LW)           # cap
    pen.rect(x1 - 3.5, 3, x1, top, fill=CONCRETE, line=INK, width=LW)        # back wall
    pen.rect(1, top - 2, x1 - 3.5, top, fill=(120, 132, 150))                 # beam end on the seat


def soil_behind(pen, x, top=3, bottom=30):
    pen.poly([(x, top), (31.5, top), (31.5, bottom), (x, bottom)], fill=SOIL)
    for y in range(int(top) + 3, int(bottom), 5):
        pen.lines([(x + 2, y), (x + 4, y - 2)], SOIL_DARK, 0.7)
        pen.lines([(x + 6, y + 2), (x + 8, y)], SOIL_DARK, 0.7)


def pile(pen, x0, x1, y0, y1):
    pen.rect(x0, y0, x1, y1, fill=CONCRETE_DARK, line=INK, width=LW)


def abut1():  # column abutment: cap on a slim column on a pile
    pen = Pen(32, 32)
    soil_behind(pen, 22)
    pen.poly([(22, 14), (22, 26), (10, 26)], fill=SOIL)  # front slope over the column
    pen.rect(12, 14, 17, 30.5, fill=(232, 238, 246), line=INK, width=LW)
    pen.rect(13.2, 14.5, 14.3, 30, fill=(255, 255, 255))  # round column: a light band
    abutment_head(pen, 6, 25)
    ground(pen, 26, 0.5, 10)
    return pen.done()


def abut2():  # rib abutment: a tapering rib on a footing
    pen = Pen(32, 32)
    soil_behind(pen, 22)
    pen.poly([(8, 14), (20, 14), (22, 25), (8, 25)], fill=CONCRETE, line=INK, width=LW)
    pen.lines([(11, 16), (11, 23)], CONCRETE_DARK, 0.9)
    pen.lines([(15, 16), (15, 23)], CONCRETE_DARK, 0.9)
    pen.rect(4, 25, 26, 29, fill=CONCRETE, line=INK, width=LW)
    pile(pen, 7, 10, 29, 31.5)
    pile(pen, 20, 23, 29, 31.5)
    abutment_head(pen, 5, 24)
    return pen.done()


def abut3():  # seat-plate abutment: a thick seat plate straight on piles
    pen = Pen(32, 32)
    soil_behind(pen, 20, 3, 31)
    pen.rect(3, 12, 25, 19, fill=CONCRETE, line=INK, width=LW)          # seat plate
    pen.rect(21, 3, 25, 12, fill=CONCRETE, line=INK, width=LW)          # back wall
    pen.rect(1, 10, 21, 12, fill=(120, 132, 150))                       # beam end
    pen.poly([(25, 3), (31.5, 3.8), (31.5, 5.5), (25, 5)], fill=CONCRETE, line=INK, width=0.8)  # approach slab
    for x in (5, 11, 17):
        pile(pen, x, x + 3, 19, 31.5)
    ground(pen, 21, 0.5, 20)
    return pen.done()


def abut4():  # thin-wall abutment: a slender front wall on a wide footing
    pen = Pen(32, 32)
    soil_behind(pen, 16, 3, 27)
    pen.rect(12.5, 8, 16, 25, fill=CONCRETE, line=INK, width=LW)        # thin wall
    pen.rect(12.5, 3, 16, 8, fill=CONCRETE, line=INK, width=LW)         # back wall
    pen.rect(2, 6, 12.5, 8, fill=(120, 132, 150))                       # beam end
    pen.rect(4, 25, 28, 29.5, fill=CONCRETE, line=INK, width=LW)        # footing
    ground(pen, 25, 0.5, 4)
    return pen.done()


def abut5():  # buttress abutment: front wall braced by a buttress in the fill behind it
    pen = Pen(32, 32)
    soil_behind(pen, 13, 3, 26)
    pen.poly([(13, 7), (15.5, 7), (28, 25.5), (13, 25.5)], fill=(186, 198, 214), line=INK, width=LW)  # buttress
    pen.rect(9.5, 7, 13, 25.5, fill=CONCRETE, line=INK, width=LW)       # front wall
    pen.rect(9.5, 3, 13, 7, fill=CONCRETE, line=INK, width=LW)          # back wall
    pen.rect(1, 5, 9.5, 7, fill=(120, 132, 150))
    pen.rect(3, 25.5, 30, 29.5, fill=CONCRETE, line=INK, width=LW)      # footing
    ground(pen, 25.5, 0.5, 3)
    return pen.done()


def abut6():  # U-shaped abutment, in plan: front wall and two wing walls, fill between them
    pen = Pen(32, 32)
    pen.rect(9, 8, 29, 24, fill=SOIL)
    for y in (11, 16, 21):
        pen.lines([(13, y), (15, y - 2)], SOIL_DARK, 0.7)
        pen.lines([(21, y + 1), (23, y - 1)], SOIL_DARK, 0.7)
    pen.poly([(4, 4), (30, 4), (30, 8.5), (9.5, 8.5), (9.5, 23.5), (30, 23.5), (30, 28), (4, 28)],
             fill=CONCRETE, line=INK, width=LW)
    pen.lines([(2, 16), (7, 16)], (90, 110, 140), 0.8)  # the road's axis arriving at the front
    pen.poly([(7.5, 16), (5.5, 14.8), (5.5, 17.2)], fill=(90, 110, 140))
    return pen.done()


def pier_cap(pen):
    pen.poly([(2, 5), (30, 5), (30, 8.5), (27, 11), (5, 11), (2, 8.5)], fill=CONCRETE, line=INK, width=LW)


def pier1():  # circular-column pier: round columns, shaded as cylinders, round sections
    pen = Pen(32, 32)
    pier_cap(pen)
    shades = [(120, 136, 160), (170, 184, 204), (222, 230, 240), (250, 252, 255), (222, 230, 240),
              (176, 190, 208), (132, 148, 170)]
    for x in (7, 19.5):
        step = 5.5 / len(shades)
        for i, c in enumerate(shades):
            pen.rect(x + i * step, 11, x + (i + 1) * step, 26, fill=c)
        pen.rect(x, 11, x + 5.5, 26, line=INK, width=LW)
        pen.ellipse(x - 0.2, 26.2, x + 5.7, 31.6, fill=(255, 255, 255), line=INK, width=1.0)  # round section
        pen.ellipse(x + 1.9, 28.1, x + 3.6, 29.7, fill=INK)
    ground(pen, 25.5, 0.5, 7)
    return pen.done()


def pier2():  # square-column pier: prismatic columns, a lit face and a shaded face, square sections
    pen = Pen(32, 32)
    pier_cap(pen)
    for x in (7, 19.5):
        pen.rect(x, 11, x + 3.3, 26, fill=(240, 244, 250))
        pen.rect(x + 3.3, 11, x + 5.5, 26, fill=(128, 144, 168))
        pen.rect(x, 11, x + 5.5, 26, line=INK, width=LW)
        pen.rect(x, 26.4, x + 5.5, 31.4, fill=(255, 255, 255), line=INK, width=1.0)  # square section
        pen.rect(x + 2, 28.2, x + 3.5, 29.6, fill=INK)
    ground(pen, 25.5, 0.5, 7)
    return pen.done()


def pier3():  # plate pier: one wide wall under the cap
    pen = Pen(32, 32)
    pier_cap(pen)
    pen.poly([(7, 11), (25, 11), (25.5, 27), (6.5, 27)], fill=CONCRETE, line=INK, width=LW)
    pen.rect(3.5, 27, 28.5, 30.5, fill=CONCRETE_DARK, line=INK, width=LW)
    for x in (11, 16, 21):
        pen.lines([(x, 13), (x, 25)], (188, 198, 212), 0.8)
    return pen.done()


def bars(pen, pts, width=1.0):
    pen.lines(pts, BAR, width)


def rebar1():  # shear key: a block on the cap with its bent bars
    pen = Pen(32, 32)
    pen.rect(1, 19, 31, 30, fill=(222, 228, 236), line=CONCRETE_DARK, width=0.9)   # cap beneath
    pen.poly([(9, 5), (23, 5), (23, 19), (9, 19)], fill=CONCRETE, line=INK, width=LW)  # the key
    bars(pen, [(12, 27), (12, 8), (20, 8), (20, 27)], 1.2)
    bars(pen, [(15, 27), (15, 11), (17, 11), (17, 27)], 1.0)
    for y in (12, 15, 18):
        bars(pen, [(11, y), (21, y)], 0.8)
    return pen.done()


def rebar2():  # cap beam: main bars top and bottom, stirrups between
    pen = Pen(32, 32)
    pen.poly([(1, 7), (31, 7), (31, 17), (26, 25), (6, 25), (1, 17)], fill=CONCRETE, line=INK, width=LW)
    bars(pen, [(3, 9.5), (29, 9.5)], 1.2)
    bars(pen, [(7.5, 22.5), (24.5, 22.5)], 1.2)
    bars(pen, [(3, 12), (29, 12)], 0.8)
    for x in (5, 9, 13, 17, 21, 25):
        bars(pen, [(x, 9.5), (x, 15 if x in (5,) else 22.5)], 0.8)
    bars(pen, [(5, 15), (7.5, 22.5)], 0.8)
    bars(pen, [(27, 9.5), (27, 15), (24.5, 22.5)], 0.8)
    return pen.done()


def rebar3():  # tie beam: a beam between two columns, its cage inside
    pen = Pen(32, 32)
    for x in (1, 25):
        pen.rect(x, 2, x + 6, 30, fill=(222, 228, 236), line=CONCRETE_DARK, width=0.9)
    pen.rect(7, 11, 25, 21, fill=CONCRETE, line=INK, width=LW)
    bars(pen, [(3, 13.5), (29, 13.5)], 1.2)
    bars(pen, [(3, 18.5), (29, 18.5)], 1.2)
    for x in (9.5, 13, 16.5, 20, 23):
        bars(pen, [(x, 12.5), (x, 19.5)], 0.8)
    return pen.done()


def rebar4():  # pier column on its pile: a cage stepping out at the joint
    pen = Pen(32, 32)
    pen.rect(11, 1, 21, 15, fill=CONCRETE, line=INK, width=LW)      # column
    pen.rect(9, 15, 23, 31, fill=CONCRETE_DARK, line=INK, width=LW)  # pile
    ground(pen, 15, 0.5, 9)
    ground(pen, 15, 23, 31.5)
    bars(pen, [(13.5, 2), (13.5, 17), (11.5, 19), (11.5, 30)], 1.1)
    bars(pen, [(18.5, 2), (18.5, 17), (20.5, 19), (20.5, 30)], 1.1)
    for y in (4, 7, 10, 13):
        bars(pen, [(13.5, y + 1.5), (18.5, y)], 0.8)
    for y in (20, 23.5, 27):
        bars(pen, [(11.5, y + 2), (20.5, y)], 0.8)
    return pen.done()


def rebar5():  # pile foundation: a long pile cage with its spiral and stiffening rings
    pen = Pen(32, 32)
    pen.rect(0.5, 1, 31.5, 6, fill=SOIL)
    pen.rect(10, 1, 22, 31, fill=CONCRETE_DARK, line=INK, width=LW)
    ground(pen, 6, 0.5, 10)
    ground(pen, 6, 22, 31.5)
    for x in (12.5, 16, 19.5):
        bars(pen, [(x, 2), (x, 29.5)], 1.1)
    y = 3
    while y < 28:
        bars(pen, [(12.5, y + 2.2), (19.5, y)], 0.7)
        y += 2.6
    for yy in (9, 21):
        pen.ellipse(11.3, yy - 1.2, 20.7, yy + 1.2, line=BAR, width=0.9)
    return pen.done()


def rebar6():  # pile cap: a block with its bar mesh, the pile heads below
    pen = Pen(32, 32)
    pen.rect(1, 6, 31, 20, fill=CONCRETE, line=INK, width=LW)
    for x in (5, 23):
        pen.rect(x, 20, x + 4, 31, fill=CONCRETE_DARK, line=INK, width=LW)
    bars(pen, [(3, 17.5), (29, 17.5)], 1.2)
    bars(pen, [(3, 8.5), (29, 8.5)], 1.0)
    for x in (3, 29):
        bars(pen, [(x, 8.5), (x, 17.5)], 1.0)
    for x in (7, 11, 15, 19, 23, 27):
        pen.ellipse(x - 0.9, 14.6, x + 0.9, 16.4, fill=BAR)
    for x in (6, 25):
        bars(pen, [(x + 1, 29), (x + 1, 15)], 0.8)
    return pen.done()


DESIGN_ICONS = {
    "Abut1": abut1, "Abut2": abut2, "Abut3": abut3, "Abut4": abut4, "Abut5": abut5, "Abut6": abut6,
    "Pier1": pier1, "Pier2": pier2, "Pier3": pier3,
    "Rebar1": rebar1, "Rebar2": rebar2, "Rebar3": rebar3, "Rebar4": rebar4, "Rebar5": rebar5, "Rebar6": rebar6,
}


def write_qrc(folder="ribbon", names=None, alias=str.lower):
    """resources/<folder>.qrc listing the pictures of resources/<folder>/ under the prefix
    /<folder>, each by its alias."""
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', f'<qresource prefix="/{folder}">']
    for name in sorted(written if names is None else names, key=str.lower):
        lines.append(f'  <file alias="{alias(name)}.png">{folder}/{name}.png</file>')
    lines += ['</qresource>', '</RCC>', '']
    with open(os.path.join(ROOT, "resources", folder + ".qrc"), "w") as f:
        f.write("\n".join(lines))


def main():
    background()
    category_strip()
    tabs()
    buttons()
    quick_strip()
    app_button()
    logo()
    window_buttons()
    help_icons()
    quick_icons()
    for name, draw in DESIGN_ICONS.items():
        save(draw(), name)
    # Looked up in lower case: icon names compare without regard to letter case.
    write_qrc()
    print(f"{len(written)} pictures in {OUT}")


if __name__ == "__main__":
    main()
