#!/usr/bin/python3
"""Reads a DXF file with ezdxf and prints what the tests check, as JSON on standard output.

Usage: dxf_readback.py FILE
"""
import json
import sys

import ezdxf
from ezdxf.lldxf.tagger import ascii_tags_loader
from ezdxf.tools.text import caret_decode


def name(s):
    # A character outside the file's code page is written as \U+XXXX; CAD programs decode it on
    # loading, ezdxf's strict reader leaves that to its caller.
    return ezdxf.decode_dxf_unicode(s)


def text(s):
    # Texts are written in caret notation ("^ " a caret, "^J" a line feed), which a reader that
    # follows the format decodes.
    return caret_decode(s)


def point(v):
    return [float(c) for c in v]


def hatch_path(path):
    if hasattr(path, "edges"):
        return {"edges": [{"type": type(edge).__name__, "start": point(edge.start), "end": point(edge.end)}
                          for edge in path.edges]}
    return {"vertices": [point(v) for v in path.vertices], "closed": path.is_closed}


# What the tests check of each kind of entity; angles as the file holds them, in degrees.
DETAILS = {
    "LINE": lambda e: {"start": point(e.dxf.start), "end": point(e.dxf.end)},
    "CIRCLE": lambda e: {"center": point(e.dxf.center), "radius": e.dxf.radius},
    "ARC": lambda e: {"center": point(e.dxf.center), "radius": e.dxf.radius, "start_angle": e.dxf.start_angle,
                      "end_angle": e.dxf.end_angle},
    # x, y, bulge of each vertex
    "LWPOLYLINE": lambda e: {"points": [point(p) for p in e.get_points("xyb")], "closed": e.closed,
                             "const_width": e.dxf.get("const_width", 0.0), "plinegen": bool(e.dxf.flags & 128)},
    "POLYLINE": lambda e: {"is_3d": e.is_3d_polyline, "closed": e.is_closed,
                           "vertices": [point(v.dxf.location) for v in e.vertices]},
    "HATCH": lambda e: {"solid": bool(e.dxf.solid_fill), "pattern": e.dxf.pattern_name,
                        "paths": [hatch_path(p) for p in e.paths]},
    # halign 0 left, 1 centre, 2 right; valign 0 baseline, 1 bottom, 2 middle, 3 top
    "TEXT": lambda e: {"text": text(e.dxf.text), "style": name(e.dxf.style), "insert": point(e.dxf.insert),
                       "align_point": point(e.dxf.align_point) if e.dxf.hasattr("align_point") else None,
                       "height": e.dxf.height, "rotation": e.dxf.rotation, "width": e.dxf.width,
                       "halign": e.dxf.halign, "valign": e.dxf.valign},
}


def block_entity(e):
    """One entity of a dimension's block, with its colour."""
    out = {"type": e.dxftype(), "color": e.dxf.get("color", 256)}
    if e.dxftype() == "SOLID":
        out["points"] = [point(e.dxf.get(v)) for v in ("vtx0", "vtx1", "vtx2")]
    elif e.dxftype() == "LINE":
        out["points"] = [point(e.dxf.start), point(e.dxf.end)]
    elif e.dxftype() in DETAILS:
        out.update(DETAILS[e.dxftype()](e))
    return out


def rendered(e):
    """The texts of the block a CAD program draws anew from the dimension's style (ezdxf's
    render), with their text styles; or why it could not be drawn."""
    try:
        e.render()
    except Exception as error:  # a reader that cannot redraw it shows the file's block
        return {"error": f"{type(error).__name__}: {error}"}
    block = e.doc.blocks.get(e.dxf.get("geometry", ""))
    texts = []
    for x in [] if block is None else block:
        if x.dxftype() == "MTEXT":
            texts.append({"text": x.plain_text(), "style": x.dxf.get("style", "Standard")})
        elif x.dxftype() == "TEXT":
            texts.append({"text": text(x.dxf.text), "style": x.dxf.get("style", "Standard")})
    return {"texts": texts}


def dimension(e):
    """A dimension: its kind, measurement (group 42), text, style overrides, its block and the
    block drawn anew from its style."""
    block = e.doc.blocks.get(e.dxf.get("geometry", ""))
    out = {"dimtype": e.dimtype, "measurement": e.dxf.get("actual_measurement"), "text": text(e.dxf.get("text", "")),
           "block": e.dxf.get("geometry", ""), "overrides": dict(e.override().dimstyle_attribs),
           "look": [] if block is None else [block_entity(x) for x in block]}
    for key in ("defpoint", "defpoint2", "defpoint3", "defpoint4", "text_midpoint"):
        if e.dxf.hasattr(key):
            out[key] = point(e.dxf.get(key))
    out["rendered"] = rendered(e)
    return out


def table_counts(path, encoding):
    """Each table of the file as written: the count its head gives (group 70) and its records."""
    with open(path, encoding=encoding, errors="replace") as f:
        tags = list(ascii_tags_loader(f))
    tables, current, head = {}, None, False
    for tag in tags:
        if tag.code == 0 and tag.value == "TABLE":
            current, head = None, True
        elif head and current is None and tag.code == 2:
            current = tables.setdefault(tag.value, {"count": None, "records": 0})
        elif head and current is not None and tag.code == 70:
            current["count"], head = int(tag.value), False
        elif tag.code == 0 and tag.value == "ENDTAB":
            current, head = None, False
        elif current is not None and tag.code == 0:
            current["records"] += 1
            head = False
    return tables


DETAILS["DIMENSION"] = dimension
DETAILS["INSERT"] = lambda e: {"name": e.dxf.name, "insert": point(e.dxf.insert), "rotation": e.dxf.get("rotation", 0),
                               "scale": [e.dxf.get("xscale", 1), e.dxf.get("yscale", 1), e.dxf.get("zscale", 1)]}


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    out = {
        "encoding": doc.encoding,
        "errors": [f"{e.code}: {e.message}" for e in auditor.errors],
        "fixes": [f"{e.code}: {e.message}" for e in auditor.fixes],
        "header": {},
        "layers": [name(layer.dxf.name) for layer in doc.layers],
        "tables": table_counts(path, doc.encoding),
        "linetypes": {lt.dxf.name.upper(): round(sum(abs(x) for x in lt.pattern_tags.compile()), 6) for lt in doc.linetypes},
        "styles": {s.dxf.name: [s.dxf.get("font", ""), s.dxf.get("bigfont", "")] for s in doc.styles},
        "blocks": sorted(b.name for b in doc.blocks),
        "entities": [],
    }
    for var in ("$ACADVER", "$DWGCODEPAGE", "$INSUNITS", "$MEASUREMENT", "$EXTMIN", "$EXTMAX", "$LIMMIN", "$LIMMAX",
                "$DIMSTYLE", "$DIMTXSTY", "$DIMBLK", "$DIMBLK1", "$DIMBLK2", "$DIMCLRD", "$DIMCLRE", "$DIMCLRT", "$DIMTXT"):
        if var in doc.header:
            value = doc.header[var]
            out["header"][var] = point(value) if isinstance(value, (tuple, list)) or hasattr(value, "x") else value
    dimstyle = doc.dimstyles.get(doc.header.get("$DIMSTYLE", "Standard"))
    if dimstyle is not None:
        out["dimstyle"] = {k: dimstyle.dxf.get(k) for k in
                           ("name", "dimblk", "dimblk1", "dimblk2", "dimclrd", "dimclre", "dimclrt", "dimtxt",
                            "dimasz", "dimtxsty")}
    model = doc.modelspace().dxf_layout.dxf
    out["model_layout"] = {"limmin": point(model.limmin)[:2], "limmax": point(model.limmax)[:2],
                           "extmin": point(model.extmin), "extmax": point(model.extmax)}
    for e in doc.modelspace():
        item = {"type": e.dxftype(), "layer": name(e.dxf.layer), "linetype": e.dxf.get("linetype", "BYLAYER"),
                "color": e.dxf.get("color", 256)}
        if e.dxf.hasattr("true_color"):
            item["rgb"] = list(ezdxf.colors.int2rgb(e.dxf.true_color))
        details = DETAILS.get(e.dxftype())
        if details:
            item.update(details(e))
        out["entities"].append(item)
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
