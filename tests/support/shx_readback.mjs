#!/usr/bin/env node
// Reads a compiled CAD shape font or big font with the independent reader @mlightcad/shx-parser
// (installed by tools/setup.sh into tools/node) and prints what the tests check, as JSON.
//
// Usage: shx_readback.mjs FILE [CODE ...]
//   header, metrics and every character code with the pen's end point (the advance); for each
//   CODE given, also the polylines the pen draws. Coordinates are in the font's own units.
// Usage: shx_readback.mjs --text SHAPES BIGFONT TEXT_HEX
//   the polylines of a text (the code page 936 bytes in hex) laid out with both fonts, one text
//   height being 1: what a CAD program draws for it.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

// The package is found in the project's own node folder, wherever the test runs from.
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const { ShxFont } = await import(
    pathToFileURL(path.join(root, 'tools', 'node', 'node_modules', '@mlightcad', 'shx-parser', 'dist', 'index.es.js')));

function load(file) {
    const bytes = fs.readFileSync(file);
    return new ShxFont(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length));
}

const points = (polylines) => polylines.map((line) => line.map((p) => [p.x, p.y]));

function describe(file, wanted) {
    const font = load(file);
    const { header, content } = font.fontData;
    // A size equal to the font's height gives the glyphs in font units.
    const size = content.height;
    const codes = Object.keys(content.data).map(Number).filter((c) => c !== 0).sort((a, b) => a - b);
    const advances = {};
    for (const c of codes) {
        const shape = font.getCharShape(c, size);
        advances[c] = shape && shape.lastPoint ? [shape.lastPoint.x, shape.lastPoint.y] : null;
    }
    const glyphs = {};
    for (const c of wanted) {
        const shape = font.getCharShape(c, size);
        glyphs[c] = shape ? points(shape.polylines) : null;
    }
    return {
        fontType: header.fontType, fileHeader: header.fileHeader, version: header.fileVersion,
        info: content.info, above: content.baseUp, below: content.baseDown, height: content.height,
        orientation: content.orientation, extended: content.isExtended, codes, advances, glyphs,
    };
}

// A text as a CAD program lays it out: a byte from 0x81 on starts a double-byte character of the
// big font; every character advances by its pen's end point; each font scaled so that its
// height above the baseline is one text height.
function layout(shapesFile, bigFile, hex) {
    const fonts = { shapes: load(shapesFile), big: load(bigFile) };
    const bytes = Buffer.from(hex, 'hex');
    const lines = [];
    let x = 0;
    for (let i = 0; i < bytes.length; ++i) {
        let code = bytes[i];
        let font = fonts.shapes;
        if (code >= 0x81 && i + 1 < bytes.length) {
            code = code * 256 + bytes[++i];
            font = fonts.big;
        }
        const { content } = font.fontData;
        const shape = font.getCharShape(code, content.height);
        if (!shape)
            continue;
        const k = 1 / content.baseUp;
        for (const line of shape.polylines)
            lines.push(line.map((p) => [x + p.x * k, p.y * k]));
        x += (shape.lastPoint ? shape.lastPoint.x : 0) * k;
    }
    return { polylines: lines, advance: x };
}

const args = process.argv.slice(2);
const out = args[0] === '--text' ? layout(args[1], args[2], args[3]) : describe(args[0], args.slice(1).map(Number));
process.stdout.write(JSON.stringify(out));
