#include "AbutmentRows.h"

#include "Numbers.h"

#include <optional>

namespace AbutmentRows {

// The rows hold the design's record pointer by reference, so they follow the design's record.

ValueTable::Row BackWallHeight(const std::shared_ptr<SubInfo>& info, const double& supportHeight,
                               ValueTable::Convert convert)
{
    ValueTable::Row r;
    r.key = QStringLiteral("背墙高");
    r.convert = convert;
    r.store = [&info, &supportHeight](double v) { info->BeamHeightL = v - info->hLayerHeightL - supportHeight; };
    r.report = [&info, &supportHeight] {
        return Numbers::ToText((info->hLayerHeightL + info->BeamHeightL + supportHeight) * 100);
    };
    return r;
}

ValueTable::Row KeySpacing(const std::shared_ptr<SubInfo>& info, ValueTable::Convert convert)
{
    ValueTable::Row r;
    r.key = QStringLiteral("挡块间距");
    r.convert = convert;
    // Taking 0.1 m off drops the last digits of a small spacing (0.0003 cm), so the spacing worked
    // back from WidthDL would read in as another one, and drift further with every copy. While
    // WidthDL is what the last entry made it, the entry's own spacing is written.
    auto entered = std::make_shared<std::optional<double>>();
    r.store = [&info, entered](double v) {
        info->WidthDL = v - 0.1;
        *entered = v;
    };
    r.report = [&info, entered] {
        if (*entered && **entered - 0.1 == info->WidthDL)
            return Numbers::ToText(**entered * 100);
        return Numbers::ToText(info->WidthDL * 100 + 10);
    };
    return r;
}

ValueTable::Row PileCount(int32_t& field, ValueTable::Read read)
{
    ValueTable::Convert c = ValueTable::Convert::Count(100, read);
    c.atLeast = 1;
    return ValueTable::Count(QStringLiteral("桩根数"), field, c);
}

ValueTable::Row SkewAngle(const std::shared_ptr<SubInfo>& info, ValueTable::Convert convert)
{
    ValueTable::Row r;
    r.key = QStringLiteral("斜交角度");
    r.convert = convert;
    r.store = [&info](double v) { info->Angle = v; };
    r.report = [&info] { return Numbers::ToText(info->Angle); };
    return r;
}

ValueTable::Row CapLength(const QString& key, const std::shared_ptr<SubInfo>& info, ValueTable::Convert convert,
                          bool clearWhenRefused)
{
    ValueTable::Row r;
    r.key = key;
    r.convert = convert;
    r.store = [&info](double v) { info->WidthB = v; };
    r.report = [&info] { return Numbers::ToText(info->WidthB * 100); };
    r.then = [&info, clearWhenRefused](const ValueTable::Applied& a) {
        if (a.stored || clearWhenRefused)
            info->WidthS = 0;
    };
    return r;
}

} // namespace AbutmentRows
