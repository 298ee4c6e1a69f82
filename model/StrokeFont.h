#pragma once
// The program's own single-stroke vector font, with which every text of a drawing is drawn.
//
// The font image (resource "CUSTOM" 101) is 65,536 signed 32-bit index entries followed by the
// glyph data, signed 16-bit values, all little-endian. Index entry c is the position of the glyph
// of character code c in the glyph data (0: no glyph). A glyph at k is N (the count of values that
// follow, 1 + 3 x points), the advance, then (pen, x, y) per point: pen 0 starts a stroke, 1 draws
// to the point. Units are 1/10000 of the text height, x right of the character origin, y up from
// the baseline. Character codes are code page 936 values: single bytes 0..255, double bytes
// lead x 256 + trail; 256, 257 and 258 hold the degree, plus-minus and diameter signs.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

class StrokeFont {
public:
    static constexpr int kIndexEntries = 65536;
    static constexpr qsizetype kIndexBytes = qsizetype(kIndexEntries) * 4;
    static constexpr int kQuestionMark = 63;
    static constexpr double kUnits = 10000; // glyph units to one text height

    // One glyph as the font holds it: the advance and `count` (pen, x, y) triplets.
    struct Glyph {
        int16_t advance = 0;
        const int16_t* points = nullptr;
        int count = 0;
    };

    // The font every text draws with. The first use loads resource 101 if LoadStrokeFont has not
    // run yet; a font that could not be loaded is empty (texts draw nothing and measure 0).
    static const StrokeFont& Current();

    // Why `bytes` cannot be a font image (its size, an index entry or a glyph length outside the
    // glyph data); empty when it is sound. Checked once, so that lookups never leave the data.
    static QString Check(const QByteArray& bytes);
    // Makes `bytes` the current font when Check finds it sound; otherwise keeps the current font
    // and returns what is wrong.
    static QString Load(const QByteArray& bytes);

    bool IsEmpty() const { return m_StrokeFontData.empty(); }
    const std::vector<int32_t>& StrokeFontIndex() const { return m_StrokeFontIndex; }
    const std::vector<int16_t>& StrokeFontData() const { return m_StrokeFontData; }

    // The glyph of a code as a signed 16-bit number (double-byte codes arrive negative); a code
    // without a glyph gets the question mark's.
    Glyph GetGlyph(int16_t code) const;

    // The code page 936 codes of a text as signed 16-bit numbers, one per character; a character
    // outside the code page gives 63, the question mark.
    static std::vector<int16_t> TextToCodes(const QString& text);

private:
    static StrokeFont& Instance();

    std::vector<int32_t> m_StrokeFontIndex;
    std::vector<int16_t> m_StrokeFontData;
    bool m_attempted = false;
    friend bool LoadStrokeFont();
};

// Fills the font from resource 101; called once at start-up. A missing or damaged resource is
// refused with a message to the user and false, and texts then draw nothing.
bool LoadStrokeFont();
