#include "AbutmentRows.h"

#include "Numbers.h"

#include <functional>
#include <optional>

namespace AbutmentRows {

// The rows hold the design's record pointer by reference, so they follow the design's record.

namespace {

// A length the record keeps less something (`kept` gives what it keeps of a value, `held` what it
// holds now): the subtraction drops the last digits of a small value, so the value worked back from
// the record (`written`) would read in as another one and drift further with every copy. While the
// record holds what the last entry made it, the entry's own value is written.
ValueTable::Row KeptLess(const QString& key, ValueTable::Convert convert, std::function<double(double)> kept,
                         std::function<void(double)> store, std::function<double()> held,
                         std::function<double()> written)
{
    ValueTable::Row r;
    r.key = key;
    r.convert = convert;
    auto entered = std::make_shared<std::optional<double>>();
    r.store = [entered, store = std::move(store)](double v) {
        store(v);
        *entered = v;
    };
    r.report = [entered, kept = std::move(kept), held = std::move(held), written = std::move(written)] {
        if (*entered && kept(**entered) == held())
            return Numbers::ToText(**entered * 100);
        return Numbers::ToText(written());
    };
    return r;
}

// The back wall height in centimetres that a record and a support height (metres) give.
double BackWallCm(const SubInfo& info, double supportHeight)
{
    return (info.hLayerHeightL + info.BeamHeightL + supportHeight) * 100;
}

} // namespace

ValueTable::Row BackWallHeight(const std::shared_ptr<SubInfo>& info, const double& supportHeight,
                               ValueTable::Convert convert)
{
    const auto kept = [&info, &supportHeight](double v) { return v - info->hLayerHeightL - supportHeight; };
    return KeptLess(
        QStringLiteral("背墙高"), convert, kept, [&info, kept](double v) { info->BeamHeightL = kept(v); },
        [&info] { return info->BeamHeightL; },
        [&info, &supportHeight] { return BackWallCm(*info, supportHeight); });
}

ValueTable::Row SupportHeight(double& field, const std::shared_ptr<SubInfo>& info, ValueTable::Convert convert,
                              ValueTable::Convert backWall)
{
    ValueTable::Row r = ValueTable::Length(QStringLiteral("支座高"), field, convert);
    r.custom = [&info, convert, backWall](const QString& text) -> std::optional<ValueTable::Converted> {
        const auto v = ValueTable::Conversion(convert, text);
        if (!v)
            return v;
        const SubInfo first;
        for (const SubInfo* record : {static_cast<const SubInfo*>(info.get()), &first})
            if (!ValueTable::Number(backWall, Numbers::ToText(BackWallCm(*record, v->number))))
                return std::nullopt;
        return v;
    };
    return r;
}

ValueTable::Row KeySpacing(const std::shared_ptr<SubInfo>& info, ValueTable::Convert convert)
{
    const auto kept = [](double v) { return v - 0.1; };
    return KeptLess(
        QStringLiteral("挡块间距"), convert, kept, [&info, kept](double v) { info->WidthDL = kept(v); },
        [&info] { return info->WidthDL; }, [&info] { return info->WidthDL * 100 + 10; });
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
