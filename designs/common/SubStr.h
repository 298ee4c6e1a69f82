#pragma once
// What the main window asks of a pier or abutment design. The operations stand in the order every
// design keeps; each design states its own values, lists and drawings. Every drawing operation
// returns a new block that the caller owns.
#include "glBlock.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// A ground line: (x, y, third value) per vertex in absolute coordinates, or none at all.
using GroundPoints = std::optional<std::vector<double>>;

class SubStr {
public:
    virtual ~SubStr() = default;

    // Recomputes the sizes that depend on the primary ones.
    virtual void AutoAdjust(int32_t Key = 0) = 0;
    // The plan in metres; the sheet asks for (true, true, 0xFFFF00).
    virtual glBlockPtr DrawPLAN(bool DrawInStructure = true, bool DrawCap = true, int32_t lColor = 0xFFFF00) = 0;
    // The elevation in metres; the sheet asks for (its ground line, false, true, 0).
    virtual glBlockPtr DrawHDM(const GroundPoints& PtsDMX = std::nullopt, bool DimPileLength = false,
                               bool DrawStr = false, double AddPierHeight = 0) = 0;
    // The whole general arrangement sheet in millimetres; ApplyPileNO names the supports it serves.
    virtual glBlockPtr DrawStructure(const GroundPoints& PtsDMX = std::nullopt,
                                     const QString& ApplyPileNO = QString()) = 0;
    // Definition lines for the grid: 0 the full list; a key the design does not know, none.
    virtual QStringList GetParam(int32_t Key = 0) = 0;
    // The values as key=value entries, in the design's own order.
    virtual QStringList GetValue() = 0;
    // Applies entries in order; AutoAdjust also recomputes what depends on each applied key.
    virtual void SetValue(const QStringList& vData, bool AutoAdjust = false) = 0;
    // A new design of the same kind holding the same values.
    virtual std::shared_ptr<SubStr> Clone() = 0;
};

using SubStrPtr = std::shared_ptr<SubStr>;

// A design's copy: a fresh object given this one's values without adjusting, so it carries what
// the value entries carry (and of its bridge record only what they set).
template <class Design>
SubStrPtr CloneDesign(Design& design)
{
    auto copy = std::make_shared<Design>();
    copy->SetValue(design.GetValue(), false);
    return copy;
}
