#pragma once
// What the main window asks of a reinforcement drawing. The operations stand in the order every
// design keeps. The window reads GetRebInfo right after Draw, since some designs report totals
// that their last drawing computed.
#include "glBlock.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

// Batch data for the bar schedules of several members, or none.
using SheetData = std::optional<QStringList>;

class RebStr {
public:
    virtual ~RebStr() = default;

    // The design's type code.
    virtual int32_t ID() = 0;
    // The short reinforcement summary shown beside the drawing.
    virtual QString GetRebInfo() = 0;
    // The framed drawing sheets (DesignMode false) or the design-mode drawing.
    virtual glBlockPtr Draw(bool DesignMode = false, const SheetData& vSheetData = std::nullopt) = 0;
    virtual QStringList GetParam(int32_t Key = 0) = 0;
    virtual QStringList GetValue() = 0;
    virtual void SetValue(const QStringList& vData, bool AutoAdjust = false) = 0;
};

using RebStrPtr = std::shared_ptr<RebStr>;
