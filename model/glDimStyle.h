#pragma once
// The record of settings that govern how dimensions and other annotations look. Every block owns
// one; one more, the current style, is shared by the whole program: annotations read it whenever
// they draw, measure or export, and a block passes its scales and arrow style into it whenever its
// extent is computed.
#include "ModToDWG.h"

#include <cstdint>
#include <memory>

class glDimStyle {
public:
    // A new style copies the current one (its GlobalScale reset to 1), or takes the defaults while
    // there is no current style yet.
    glDimStyle();

    int32_t lColor = 255;         // dimension, extension lines and arrows (red)
    int32_t TextColor = -1;       // dimension texts (default colour)
    double TextHeight = 2.75;     // before GlobalScale
    double TextWH = 0.78;         // width factor of texts
    double TextOffsetDist = 0.5;  // dimension line to text, before GlobalScale
    double OffsetDist = 4.32;     // measured point to extension line, before GlobalScale
    double OverDist = 1.0;        // extension line past the dimension line, before GlobalScale
    int32_t ArrowStyle = 1;       // 0 one-sided, 1 filled two-sided, other oblique tick
    double ArrowHeadSize = 1.8;   // before GlobalScale
    double LengthScale = 1.0;     // measured length -> printed value
    double GlobalScale = 1.0;     // every annotation size
    double DimTextHeight = 3.0;   // road-surface callout text

    // The current style, created with the defaults by the first block (or by the first reader).
    static std::shared_ptr<glDimStyle> Current();
    // Whether the current style exists yet.
    static bool HasCurrent();
    // Forgets the current style, so that the next block starts from the defaults again.
    static void ResetCurrent();
    // What a new CAD drawing copies of the current style into its dimension variables.
    static ModToDWG::DimVariables CadVariables();

private:
    struct Defaults {};
    explicit glDimStyle(Defaults) {}
    static std::shared_ptr<glDimStyle>& Slot();
};
