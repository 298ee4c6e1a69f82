#!/usr/bin/python3
"""Draws the pictures of the main window's frame, of the splash and of the about box, at the pixel
sizes they are laid out on: the frame skin ImageFrame (13 x 69), the company logo ImageCompany
(17 x 15), the splash picture Welcome (620 x 443) and the about box's banner AboutBanner (480 x 77),
whose size the box takes.

Writes resources/window/*.png and resources/window.qrc. Needs python3-pil and the fonts the set-up
installs (DejaVu, AR PL UMing). Run from anywhere:  /usr/bin/python3 tools/make_window_pictures.py
"""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ribbon_pictures import EDGE, Pen, mix, rgba, vgrad, write_qrc  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "window")
MAGENTA = (255, 0, 255)
ROUNDING = 9  # the corner ellipse of the window's region in the normal state

written = []


def save(img, name):
    os.makedirs(OUT, exist_ok=True)
    img.convert("RGB").save(os.path.join(OUT, name + ".png"), optimize=True)
    written.append(name)


def corner_insets(rounding):
    """Pixels cut from each end of the first rows by the corner ellipse, as the window cuts them
    (MainFrameModel::CornerInsets): a pixel is inside when its centre lies inside the circle."""
    insets = []
    r = rounding / 2
    row = 0
    while row < r:
        dy = r - (row + 0.5)
        dx = math.sqrt(max(0.0, r * r - dy * dy))
        inset = max(0, math.ceil(r - dx - 0.5))
        if inset == 0:
            break
        insets.append(inset)
        row += 1
    return insets


def image_frame():
    # Rows 0-33 the top band, row 34 the side edges, rows 35-68 the bottom band (the status strip).
    w, h = 13, 69
    img = vgrad(w, h, [(0, (226, 236, 250)), (33, (205, 222, 245)), (34, (214, 228, 247)),
                       (35, (228, 238, 251)), (52, (214, 228, 247)), (53, (203, 220, 243)),
                       (68, (188, 209, 238))])
    px = img.load()
    for y in range(h):
        px[0, y] = rgba(EDGE)
        px[w - 1, y] = rgba(EDGE)
    for x in range(w):
        px[x, 0] = rgba(EDGE)
        px[x, h - 1] = rgba(EDGE)
    # The rounded corners: magenta outside, the outline on the first pixel inside.
    insets = corner_insets(ROUNDING)
    for row, inset in enumerate(insets):
        for y in (row, h - 1 - row):
            for x in range(inset):
                px[x, y] = rgba(MAGENTA)
                px[w - 1 - x, y] = rgba(MAGENTA)
            px[inset, y] = rgba(EDGE)
            px[w - 1 - inset, y] = rgba(EDGE)
    # A soft inner light line along the outline.
    light = (240, 246, 254)
    for y in range(len(insets) + 1, h - len(insets) - 1):
        px[1, y] = rgba(mix(light, px[1, y][:3], 0.4))
        px[w - 2, y] = rgba(mix(light, px[w - 2, y][:3], 0.4))
    for x in range(2, w - 2):
        px[x, 1] = rgba(mix(light, px[x, 1][:3], 0.4))
    save(img, "ImageFrame")


def image_company():
    # The project's mark in the status strip: a bridge on two piers on a blue tile.
    pen = Pen(17, 15)
    pen.rounded(0.5, 0.5, 16.5, 14.5, 3, fill=(58, 110, 186), line=(30, 66, 120))
    white = (255, 255, 255)
    pen.rect(2, 4.5, 15, 6, fill=white)
    for x in (5, 10.5):
        pen.rect(x, 6, x + 1.6, 11.5, fill=white)
    pen.lines([(2, 12.3), (15, 12.3)], white, 0.9)
    save(pen.done(), "ImageCompany")


def font(paths, size, index=0):
    for p in paths:
        if os.path.exists(p):
            return ImageFont.truetype(p, size, index=index)
    raise SystemExit("no font among " + ", ".join(paths))


SS = 4  # the bridges are drawn this many times larger and scaled down, for smooth edges


def bridge(w, h, deck, piers, abutments, ground, alpha, line_width):
    """A white bridge in elevation on a transparent layer of w x h pixels, drawn SS times larger:
    the deck (x0, x1, top, depth); the piers (their xs, the cap's half widths at top and bottom,
    the cap's depth, the column's half width, its foot); the abutments (their (x0, x1), how far
    they rise above the deck, their foot); the ground line's points. alpha: the bridge's and the
    ground's. Returns the layer, its pen, the scale function and the faint colour, for more lines."""
    big = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)

    def s(v):
        return round(v * SS)

    white = (255, 255, 255, alpha[0])
    faint = (255, 255, 255, alpha[1])
    x0, x1, deck_y, depth = deck
    d.rectangle([s(x0), s(deck_y), s(x1), s(deck_y + depth)], fill=white)
    xs, cap_top, cap_bottom, cap_depth, half, foot = piers
    top = deck_y + depth
    for x in xs:  # piers with their caps
        d.polygon([(s(x - cap_top), s(top)), (s(x + cap_top), s(top)), (s(x + cap_bottom), s(top + cap_depth)),
                   (s(x - cap_bottom), s(top + cap_depth))], fill=white)
        d.rectangle([s(x - half), s(top + cap_depth), s(x + half), s(foot)], fill=white)
    ends, rise, abutment_foot = abutments
    for a0, a1 in ends:
        d.rectangle([s(a0), s(deck_y - rise), s(a1), s(abutment_foot)], fill=white)
    d.line([(s(x), s(y)) for x, y in ground], fill=faint, width=s(line_width))
    return big, d, s, faint


def welcome():
    w, h = 620, 443
    img = vgrad(w, h, [(0, (22, 56, 108)), (260, (58, 110, 186)), (300, (120, 160, 214)), (442, (196, 214, 238))])
    # A bridge in elevation: deck, two piers, two abutments, the ground and the water line.
    deck_y = 300
    big, d, s, faint = bridge(w, h, (40, 580, deck_y, 9), ((215, 405), 26, 18, 10, 7, 392),
                              (((28, 52), (568, 592)), 4, 372),
                              [(0, 372), (40, 372), (130, 392), (490, 392), (580, 372), (620, 372)], (235, 110), 1.5)
    for x in range(60, 600, 24):  # dimension ticks under the deck
        d.line([(s(x), s(deck_y + 30)), (s(x + 5), s(deck_y + 25))], fill=faint, width=s(1))
    d.line([(s(40), s(deck_y + 27.5)), (s(580), s(deck_y + 27.5))], fill=faint, width=s(1))
    img = Image.alpha_composite(img, big.resize((w, h), Image.Resampling.BOX))

    draw = ImageDraw.Draw(img)
    latin = font(["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"], 58)
    latin_small = font(["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"], 15)
    cjk = font(["/usr/share/fonts/truetype/arphic/uming.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"],
               30)
    draw.text((48, 70), "Velmora", font=latin, fill=(255, 255, 255))
    draw.text((52, 150), "桥梁下部结构设计", font=cjk, fill=(226, 236, 250))
    draw.text((52, 196), "桥墩 · 桥台 · 钢筋构造图", font=font(
        ["/usr/share/fonts/truetype/arphic/uming.ttc"], 20), fill=(196, 214, 238))
    draw.text((52, 410), "GPL-3.0-or-later", font=latin_small, fill=(40, 70, 120))
    draw.rectangle([0, 0, w - 1, h - 1], outline=(16, 40, 80))
    save(img, "Welcome")


def about_banner():
    # The program's name on the splash's blue, over a bridge in elevation at the right.
    w, h = 480, 77
    img = vgrad(w, h, [(0, (22, 56, 108)), (50, (58, 110, 186)), (76, (120, 160, 214))])
    big = bridge(w, h, (300, 468, 38, 4), ((356, 412), 10, 6, 4, 3, 70), (((294, 304), (464, 474)), 2, 64),
                 [(280, 64), (300, 64), (326, 70), (442, 70), (468, 64), (480, 64)], (200, 100), 1)[0]
    img = Image.alpha_composite(img, big.resize((w, h), Image.Resampling.BOX))

    draw = ImageDraw.Draw(img)
    draw.text((18, 10), "Velmora", font=font(["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"], 30),
              fill=(255, 255, 255))
    draw.text((20, 50), "桥梁下部结构设计", font=font(["/usr/share/fonts/truetype/arphic/uming.ttc"], 16),
              fill=(226, 236, 250))
    save(img, "AboutBanner")


def main():
    image_frame()
    image_company()
    welcome()
    about_banner()
    write_qrc("window", written, alias=str)
    print(f"{len(written)} pictures in {OUT}")


if __name__ == "__main__":
    main()
