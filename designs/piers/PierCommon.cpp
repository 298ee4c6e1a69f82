/*
 * Builds the value-table rows through which the piers read their entries, the follow-up rules that
 * run after an entry while adjusting, the pile cap and tie beam sizes derived from a diameter, and
 * a few drawing helpers for plan outlines, cap dimensions and the foot of the side view. A row is
 * made by Length, Option, PileRows, Scale or Skew and then wrapped by Adjusting, FollowedWhereHeld
 * or SpacingFollows. Each wrapper assigns the row's `then` callback, so wrapping a row twice keeps
 * only the last one. PileGroup holds references to a design's fields, so its const methods and
 * every lambda holding a copy of it write through to that design.
 */
#include "PierCommon.h"

#include "Notify.h"

#include "KeyHash.h"
#include "ModGraphics.h"
#include "Numbers.h"
#include "SkewBounds.h"
#include "SpacingList.h"
#include "ViewStyle.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace PierCommon {

using Convert = ValueTable::Convert;
using Read = ValueTable::Read;

ValueTable::Options TableOptions() { return {ValueTable::Lookup::UpperText, false, false, true}; }

ValueTable::Row Length(const QString& key, double& field, double most)
{
    Convert c = Convert::Length(Read::Strict, ValueTable::Unit::TimesHundredth);
    // The limit is on the magnitude, so a negative length beyond `most` is refused as well.
    c.maxMagnitude = most;
    return ValueTable::Length(key, field, c);
}

ValueTable::Row Option(const QString& key, int32_t& field)
{
    Convert c;
    c.read = Read::StrictWhole;
    return ValueTable::Count(key, field, c);
}

ValueTable::Row PileRows(const QString& key, int32_t& field, int32_t offset)
{
    ValueTable::Row r;
    r.key = key;
    // The limits come before the whole number is kept, so 1e12 rows are 10 and -1e12 rows one.
    r.custom = [offset](const QString& text) -> std::optional<ValueTable::Converted> {
        const auto v = Numbers::StrictNumber(text);
        if (!v)
            return std::nullopt;
        // Example with offset 2: the entry "1" becomes 3, so three rows are kept.
        const double whole = Numbers::Round(*v + offset, 0);
        const double rows = std::clamp(whole, double(kLeastPileRows), double(kMostPileRows));
        // ChangeOf receives the read sum, its whole value and the clamped count, so the table sees
        // each stage of the conversion.
        return ValueTable::Converted{rows, ValueTable::ChangeOf(*v + offset, whole, rows)};
    };
    // The value was clamped to 1..10 before storing, so the cast cannot overflow.
    r.store = [&field](double v) { field = static_cast<int32_t>(v); };
    // Subtracting the offset gives back the entry a copy needs: 3 rows with offset 2 report "1".
    r.report = [&field, offset] { return Numbers::ToText(double(field) - offset); };
    return r;
}

ValueTable::Row Scale(double& field)
{
    Convert c;
    c.read = Read::Strict;
    return ValueTable::Plain(QStringLiteral("ScaleStr"), field, c);
}

ValueTable::Row Skew(SubInfo& info) { return ValueTable::Plain(QStringLiteral("斜交角度"), info.Angle, SkewBounds::Angle()); }

ValueTable::Row Adjusting(ValueTable::Row row, std::function<void()> recompute)
{
    // The recomputation runs only while adjusting, for taken and refused values alike. Any earlier
    // `then` on the row is replaced.
    row.then = [recompute = std::move(recompute)](const ValueTable::Applied& a) {
        if (a.adjust)
            recompute();
    };
    return row;
}

ValueTable::Row FollowedWhereHeld(ValueTable::Row row, double& field, std::function<bool()> held,
                                  std::function<void()> follow)
{
    // Shared so that the store and then callbacks, each copied into the row, see one slot. It
    // starts at the field's value when the row is built, and each store saves the value it
    // overwrites.
    auto previous = std::make_shared<double>(field);
    row.store = [&field, previous](double v) {
        *previous = field;
        field = v;
    };
    row.then = [&field, previous, held = std::move(held), follow = std::move(follow)](const ValueTable::Applied& a) {
        if (!a.adjust)
            return;
        // The field is restored only when a value was actually stored. It is restored before
        // `follow` runs, so `follow` works from the kept value.
        if (a.stored && !held())
            field = *previous;
        follow();
    };
    return row;
}

ValueTable::Row SpacingFollows(ValueTable::Row row, double& field, QString& spacings, std::function<double()> single,
                               std::function<void()> first)
{
    // No list holds a negative spacing (the columns would overlap) or one beyond its largest
    // piece: a copy would read it as no spacing at all.
    auto spacing = [single = std::move(single)]() -> std::optional<double> {
        // Rounded to three decimals of a metre, so a single of 2.34567 becomes 2.346, which is
        // 234.6 cm when compared with the largest piece.
        const double s = Numbers::Round(single(), 3);
        // Zero is accepted as a spacing, which matches the single-column case that
        // CheckSpacingAgainstCap asks for.
        if (s == 0 || (s > 0 && s * 100 <= SpacingList::kLargestPieceCm))
            return s;
        return std::nullopt;
    };
    // A list containing '+' is never rewritten, so any value is held for it. Otherwise the value
    // is held only if the single spacing is one a list can hold.
    auto held = [&spacings, spacing] { return spacings.contains(u'+') || spacing().has_value(); };
    return FollowedWhereHeld(std::move(row), field, held, [&spacings, spacing, first = std::move(first)] {
        // `first` runs before `spacing()` so that `single` reads what `first` has just recomputed.
        if (first)
            first();
        // Example: a list "4" with a single of 4.5 becomes "4.5", while "5+5" stays as entered.
        if (const auto s = spacing(); s && !spacings.contains(u'+'))
            spacings = Numbers::ToText(*s);
    });
}

void CheckSpacingAgainstCap(double capWidth, double column, double leftCantilever, double rightCantilever,
                            double spacingSum)
{
    // Example: a cap of 13, a column of 1.5 and cantilevers of 3.5 each need 13 - 1.5 - 7 - 0.3 =
    // 4.2. If the sum differs, the message shows 420.
    const double needed = capWidth - column - leftCantilever - rightCantilever - 0.3;
    if (std::fabs(needed - spacingSum) > 0.001)
        Notify::Message(QStringLiteral("独柱墩时输入0，其他情况间距和为：") + Numbers::ToText(Numbers::Round(needed, 3) * 100),
                        QStringLiteral("柱式墩设计"));
}

// Example: 2 rows spaced 3.9 with D 1.5 give 3.9 + 1.5 + 1 = 6.4.
double PileCapWidth(int32_t rows, double spacing, double D) { return (double(rows) - 1) * spacing + D + 1; }

namespace {

// d x factor cut down to a tenth of a metre, and 0.1 more: the sizes that follow a column or pile.
double TenthsAndOne(double d, double factor) { return Numbers::Int(d * factor * 10) / 10 + 0.1; }

} // namespace

// Example: D 1.5 gives 22.5 tenths, cut down to 22, so the result is 2.2 + 0.1 = 2.3.
double PileCapThickness(double D) { return TenthsAndOne(D, 1.5); }

double TieBeamDepth(double d) { return TenthsAndOne(d, 0.8); }

double TieBeamWidth(double d) { return TenthsAndOne(d, 0.6); }

// These are const methods, yet they write through the group's reference members into the design.
void PileGroup::FollowAcross() const { capAcross = PileCapWidth(rowsAcross, spacingAcross, D); }

void PileGroup::FollowAlong() const { capAlong = PileCapWidth(rowsAlong, spacingAlong, D); }

void PileGroup::Adjust() const
{
    // Example: D 1.5 with 2 rows across gives spacings of 4.5 and a cap of 1.5 + 4.5 + 1 = 7
    // across.
    spacingAcross = spacingAlong = 3 * D;
    capAcross = D + (double(rowsAcross) - 1) * 3 * D + 1;
    capAlong = D + (double(rowsAlong) - 1) * 3 * D + 1;
    capThickness = PileCapThickness(D);
}

ValueTable::Row PileDiameterRow(const PileGroup& piles, std::function<void()> first)
{
    return Adjusting(Length(QStringLiteral("桩基直径"), piles.D, kLargestPileCm), [piles, first] {
        if (first)
            first();
        // The spacings are reset before the cap sizes because FollowAcross and FollowAlong read
        // them.
        piles.spacingAcross = 3 * piles.D;
        piles.spacingAlong = 3 * piles.D;
        piles.FollowAcross();
        piles.FollowAlong();
        piles.capThickness = PileCapThickness(piles.D);
    });
}

void AddPileCapRows(ValueTable& table, const PileGroup& piles, int32_t acrossOffset)
{
    // The lambdas copy the group, and the copy keeps the references to the design's fields, so
    // these rows are only usable while that design exists.
    const auto across = [piles] { piles.FollowAcross(); };
    const auto along = [piles] { piles.FollowAlong(); };
    // The three cap sizes are plain rows. A later rows or spacing entry in the same direction
    // overwrites them.
    table.Add(Length(QStringLiteral("承台横向宽"), piles.capAcross));
    table.Add(Length(QStringLiteral("承台纵向宽"), piles.capAlong));
    table.Add(Length(QStringLiteral("承台厚度"), piles.capThickness));
    table.Add(Adjusting(PileRows(QStringLiteral("桩基横向排数"), piles.rowsAcross, acrossOffset), across));
    table.Add(Adjusting(PileRows(QStringLiteral("桩基纵向排数"), piles.rowsAlong, 1), along));
    table.Add(Adjusting(Length(QStringLiteral("桩基横向间距"), piles.spacingAcross, kLargestPileSpacingCm), across));
    table.Add(Adjusting(Length(QStringLiteral("桩基纵向间距"), piles.spacingAlong, kLargestPileSpacingCm), along));
}

double TransitionBulge(double rise, double r)
{
    // Example: rise 1 and r 1 give 1 - sqrt(2), about -0.414. With r 0 the terms become infinite
    // or 0 / 0, the result is no number, and 0 is returned.
    const double e = rise / r - std::sqrt(rise * rise / (r * r) + 1);
    return std::isfinite(e) ? e : 0;
}

void CapPlanDimensions(glBlock& b, const SubViews::PlanShear& sh, const QString& sfx, double W, double B, bool keys,
                       double kb)
{
    using ViewStyle::Cm;
    // The width dimension runs down the end rather than along the edge, so it takes the shear
    // angle negated.
    const double y = B / 2, a = sh.a;
    const double xl = sh.X(-W / 2, y), xr = sh.X(W / 2, y);
    if (keys) {
        const int32_t key = KeyHash(QStringLiteral("挡块下部宽"));
        // Both shear-key foot dimensions carry the same pick key.
        b.AddDimLinear(xl, y, sh.X(-W / 2 + kb, y), y, -8, Cm(kb) + sfx, key, a);
        b.AddDimLinear(xr, y, sh.X(W / 2 - kb, y), y, 8, Cm(kb) + sfx, key, a);
    }
    b.AddDimLinear(xl, y, xr, y, -20, Cm(W) + sfx, KeyHash(QStringLiteral("盖梁宽度")), a);
    b.AddDimLinear(xl, y, sh.X(-W / 2, -y), -y, 8, Cm(B) + sfx, KeyHash(QStringLiteral("盖梁厚度")), -a);
}

void PlainCapDepths(glBlock& b, const SubInfo& info, double hb, double he, double hm)
{
    const double xw = info.WidthB / 2;
    // The level difference is dimensioned only when nonzero, by its absolute value rounded to the
    // centimetre, 0.7 inside the right edge.
    if (info.ElevaPierLR != 0) {
        const double d = std::fabs(info.ElevaPierLR);
        b.AddDimLinear(xw - 0.7, -hb + d, xw - 0.7, -hb, -6, ViewStyle::Cm(Numbers::Round(d, 2)), -1);
    }
    b.AddDimLinear(-xw + 0.5, -hb, -xw + 0.5, -hb - he, 8, ViewStyle::Cm(he), 8);
    // This dimension stacks below the end depth, from -hb - he to -hb - hm, and its text is their
    // difference.
    b.AddDimLinear(-xw + 0.5, -hb - he, -xw + 0.5, -hb - hm, 8, ViewStyle::Cm(hm - he), -1);
}

glBlockPtr DrawBodyPlan(double x, double y, double width, double length, int32_t colour, int16_t lineType,
                        const Chamfer& chamfer)
{
    auto b = std::make_shared<glBlock>();
    const double w = width / 2, l = length / 2;
    // Each corner cut (cx across, cy along) or rounded by a quarter circle from the vertex before it.
    auto corners = [&](double cx, double cy, double q) {
        return std::vector<double>{x - w, y - l + cy, q,      x - w + cx, y - l, 0, x + w - cx, y - l, q,
                                   x + w, y - l + cy, 0,      x + w, y + l - cy, q, x + w - cx, y + l, 0,
                                   x - w + cx, y + l, q,      x - w, y + l - cy, 0};
    };
    // Kind 2 passes r as both cuts, so each arc corner is symmetric. Any other kind draws a plain
    // four-vertex rectangle and ignores cx, cy and r.
    if (chamfer.kind == 1)
        b->AddPLine(corners(chamfer.cx, chamfer.cy, 0), true, colour, 1, lineType);
    else if (chamfer.kind == 2)
        b->AddPLine(corners(chamfer.r, chamfer.r, 0.414213562373), true, colour, 1, lineType);
    else
        b->AddPLine({x - w, y - l, 0, x + w, y - l, 0, x + w, y + l, 0, x - w, y + l, 0}, true, colour, 1, lineType);
    return b;
}

void SideViewLevelMarks(glBlock& b, double yp, double capLength, double capThickness, int32_t rows, double spacing,
                        double D, double pileLength)
{
    // "HC" stands at half the cap's length on its top yp.
    b.AddElevationMark2(capLength / 2, yp, QStringLiteral("HC"), true, -1, 0, 1);
    // "HD" stands at half the outer extent of the pile rows (D / 2 for a single row), at the
    // piles' drawn tip below the cap's underside.
    b.AddElevationMark2(((double(rows) - 1) * spacing + D) / 2, yp - capThickness - pileLength, QStringLiteral("HD"),
                        true, -1, 0, 1);
}

void SideViewGround(glBlock& b, double yp)
{
    // The grey ground line runs from -3 to 3 at yp + 0.3, with a hatch at each of ±2.5.
    b.AddPLine({-3, yp + 0.3, 0, 3, yp + 0.3, 0}, false, 0x808080);
    b.AddBlock(ModGraphics::DrawGroundHatch(-2.5, yp + 0.3), true);
    b.AddBlock(ModGraphics::DrawGroundHatch(2.5, yp + 0.3), true);
}

} // namespace PierCommon
