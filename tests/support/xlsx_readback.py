#!/usr/bin/python3
"""Reads an .xlsx file back for the tests and prints what it holds as JSON.

Besides what openpyxl reads (values, merged ranges, formats, widths), it checks the package the
way the strict spreadsheet programs do, and lists every problem under "problems": parts that are
not well-formed XML, overlapping merged ranges, invalid or duplicate sheet names.
"""
import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

import openpyxl
from openpyxl.utils import range_boundaries

ESCAPE = re.compile(r"_x([0-9A-Fa-f]{4})_")
FORBIDDEN = set(':\\/?*[]')


def unescape(text):
    # Control characters are stored as _xHHHH_; the spreadsheet programs decode them, openpyxl
    # 3.0 does not.
    return ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), text) if isinstance(text, str) else text


def package_problems(path):
    problems = []
    with zipfile.ZipFile(path) as z:
        bad = z.testzip()
        if bad:
            problems.append("corrupt member " + bad)
        for name in z.namelist():
            if name.endswith(".xml") or name.endswith(".rels"):
                try:
                    ET.fromstring(z.read(name))
                except ET.ParseError as e:
                    problems.append("%s: %s" % (name, e))
    return problems


def sheet_problems(wb):
    problems = []
    seen = set()
    for ws in wb.worksheets:
        name = ws.title
        if not 1 <= len(name.encode("utf-16-le")) // 2 <= 31 or FORBIDDEN & set(name) \
                or name.startswith("'") or name.endswith("'") or name.lower() == "history":
            problems.append("invalid sheet name %r" % name)
        if name.lower() in seen:
            problems.append("duplicate sheet name %r" % name)
        seen.add(name.lower())
        boxes = [range_boundaries(str(r)) for r in ws.merged_cells.ranges]
        for i, a in enumerate(boxes):
            for b in boxes[i + 1:]:
                if a[0] <= b[2] and b[0] <= a[2] and a[1] <= b[3] and b[1] <= a[3]:
                    problems.append("overlapping merges %s and %s in %r" % (a, b, name))
    return problems


def main(path):
    problems = package_problems(path)
    wb = openpyxl.load_workbook(path)
    problems += sheet_problems(wb)
    sheets = []
    for ws in wb.worksheets:
        cells, formats = {}, {}
        for row in ws.iter_rows():
            for c in row:
                if c.value is not None:
                    cells[c.coordinate] = unescape(c.value)
                f = {}
                if c.alignment.horizontal:
                    f["h"] = c.alignment.horizontal
                if c.alignment.vertical:
                    f["v"] = c.alignment.vertical
                if c.border.left.style:
                    f["border"] = c.border.left.style + ":" + str(c.border.left.color.rgb)[-6:]
                if c.font.sz and float(c.font.sz) != 11:
                    f["size"] = float(c.font.sz)
                if f:
                    formats[c.coordinate] = f
        widths = {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth}
        sheets.append({
            "name": ws.title,
            "cells": cells,
            "formats": formats,
            "merges": sorted(str(r) for r in ws.merged_cells.ranges),
            "widths": widths,
        })
    print(json.dumps({"active": wb.active.title, "sheets": sheets, "problems": problems}, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1])
