// The pile cap's parameters: the grid's lists, the value entries and the widths that follow the
// pile rows when adjusting.
#include "RebPileCap.h"

#include "Numbers.h"
#include "RebTables.h"

#include <cmath>

namespace {

using Convert = ValueTable::Convert;
using Read = ValueTable::Read;

std::map<int32_t, QStringList> ParamLists()
{
    const QString d = RebTables::DiameterOptions();
    const QStringList full = {
        QStringLiteral("&构造参数(cm)&承台横向宽=承台横向宽"),
        QStringLiteral("承台纵向宽=承台纵向宽"),
        QStringLiteral("承台厚度=承台厚度"),
        QStringLiteral("桩基直径=桩基直径"),
        QStringLiteral("桩基横向排数{1;6#0|2;6#1|3;6#1|4;6#1|5;6#1|6;6#1}=桩基横向排数"),
        QStringLiteral("桩基纵向排数{1;7#0;18#0|2;7#1;18#1|3;7#1;18#1|4;7#1;18#1}=桩基纵向排数"),
        QStringLiteral("桩基横向间距=桩基横向间距"),
        QStringLiteral("桩基纵向间距=桩基纵向间距"),
        QStringLiteral("承台砼标号{C20|C25|C30|C35|C40}=承台砼标号"),
        QStringLiteral("垫层砼厚度=垫层砼厚度"),
        QStringLiteral("垫层砼标号{C15|C20|C25}=垫层砼标号"),
        QStringLiteral("钢筋保护层厚=钢筋保护层厚"),
        QStringLiteral("承台个数=承台个数"),
        QStringLiteral("&受力主筋&N1钢筋布置层数{1|2|3}=N1钢筋布置层数"),
        QStringLiteral("N1钢筋离下缘距离(cm)=N1钢筋离下缘距离"),
        QStringLiteral("N1钢筋直径(mm)") + d + QStringLiteral("=N1钢筋直径"),
        QStringLiteral("N1钢筋间距(cm)=N1钢筋间距"),
        QStringLiteral("N2钢筋直径(mm)") + d + QStringLiteral("=N2钢筋直径"),
        QStringLiteral("&构造钢筋&N3主筋布置层数{1|2|3}=N3主筋布置层数"),
        QStringLiteral("N3钢筋直径(mm)") + d + QStringLiteral("=N3钢筋直径"),
        QStringLiteral("N3钢筋间距(cm)=N3钢筋间距"),
        QStringLiteral("N4钢筋直径(mm)") + d + QStringLiteral("=N4钢筋直径"),
        QStringLiteral("N5钢筋直径(mm)") + d + QStringLiteral("=N5钢筋直径"),
        QStringLiteral("N5钢筋间距(cm)=N5钢筋间距"),
        QStringLiteral("N6钢筋直径(mm)") + d + QStringLiteral("=N6钢筋直径"),
        QStringLiteral("N6钢筋横向间距(mm){2倍N3间距|3倍N3间距|4倍N3间距}=N6钢筋横向间距"),
        QStringLiteral("N6钢筋纵向间距(mm){3倍N1间距|4倍N1间距|5倍N1间距}=N6钢筋纵向间距"),
    };
    // The reinforcement rows alone: no geometry, piles, number of caps or N3 layers, and the
    // cushion's grade before its thickness.
    QStringList reinforcement = {
        QStringLiteral("&构造参数(cm)&承台砼标号{C20|C25|C30|C35|C40}=承台砼标号"),
        full[10],
        full[9],
        full[11],
    };
    reinforcement += full.mid(13, 5);
    reinforcement << QStringLiteral("&构造钢筋&N3钢筋直径(mm)") + d + QStringLiteral("=N3钢筋直径");
    reinforcement += full.mid(20);
    return {{0, full}, {1, reinforcement}};
}

// A length in centimetres, read whole or not at all. One beyond 1e5 cm (a kilometre) is no
// number: it would only make the views count bars for minutes.
Convert Length()
{
    Convert c = Convert::Length(Read::Strict);
    c.maxMagnitude = 1e5;
    return c;
}

// Option and diameter indexes: whole numbers of 32 bits, halves to even.
Convert Index()
{
    Convert c;
    c.read = Read::StrictWhole;
    return c;
}

// An option index of a list of `options` entries: whole, halves to even, and one of the list's;
// any other number names no option and is refused. The pile rows and the tie spacings multiply
// with it, the bar layers count by it.
Convert Option(int options)
{
    Convert c = Index();
    c.above = -0.5;
    c.below = options - 0.5;
    return c;
}

} // namespace

RebPileCap::RebPileCap() : TableDesign({ValueTable::Lookup::KeyHash, true, false, true})
{
    AddRows();
    m_table.SetParamLists(ParamLists(), {QString()});
    auto pick = [this](const char* key) { return m_table.PickKey(QString::fromUtf8(key)); };
    m_pick = {pick("承台横向宽"),   pick("承台纵向宽"), pick("承台厚度"),   pick("桩基直径"),   pick("桩基横向间距"),
              pick("桩基纵向间距"), pick("垫层砼厚度"), pick("钢筋保护层厚"), pick("N1钢筋离下缘距离"),
              pick("N1钢筋直径"),   pick("N1钢筋间距"), pick("N2钢筋直径"), pick("N3钢筋直径"), pick("N3钢筋间距"),
              pick("N4钢筋直径"),   pick("N5钢筋直径"), pick("N5钢筋间距"), pick("N6钢筋直径")};
}

void RebPileCap::AddRows()
{
    auto length = [this](const QString& key, double& field) { m_table.Add(ValueTable::Length(key, field, Length())); };
    auto option = [this](const QString& key, int32_t& field, int options) {
        m_table.Add(ValueTable::Count(key, field, Option(options)));
    };
    // The number of caps: a whole number of 16 bits.
    auto shortWhole = [this](const QString& key, int32_t& field) {
        m_table.Add(ValueTable::Count(key, field, Convert::Short(Read::StrictWhole)));
    };
    auto diameter = [this](const QString& key, double& field) {
        m_table.Add(RebTables::DiameterRow(key, field, Index()));
    };
    // A pile-layout value the cap's width follows when adjusting, also when the value was refused
    // (then from the value as it was). A value whose widths or spacings would be longer than any
    // length entry takes (a copy would refuse them) is refused, with what followed it.
    auto follow = [this](ValueTable::Row r, std::function<void()> adjust) {
        auto before = std::make_shared<PileLayout>();
        r.store = [this, before, store = r.store](double v) {
            *before = PilesNow();
            store(v);
        };
        r.then = [this, before, adjust](const ValueTable::Applied& a) {
            if (!a.adjust)
                return;
            if (!a.stored)
                *before = PilesNow();
            adjust();
            const PileLayout l = PilesNow();
            for (double metres : {l.B, l.L, l.sx, l.sy})
                if (!ValueTable::Number(Length(), Numbers::ToText(metres * 100))) {
                    SetPiles(*before);
                    return;
                }
        };
        m_table.Add(std::move(r));
    };

    length(QStringLiteral("承台横向宽"), m_承台横向宽);
    length(QStringLiteral("承台纵向宽"), m_承台纵向宽);
    length(QStringLiteral("承台厚度"), m_承台厚度);
    length(QStringLiteral("桩基直径"), m_桩基直径);
    follow(ValueTable::Count(QStringLiteral("桩基横向排数"), m_桩基横向排数, Option(6)),
           [this] { AdjustWidthAcross(true); });
    follow(ValueTable::Count(QStringLiteral("桩基纵向排数"), m_桩基纵向排数, Option(4)), [this] {
        AdjustWidthAlong(true);
        m_N3主筋布置层数 = 0;
    });
    follow(ValueTable::Length(QStringLiteral("桩基横向间距"), m_桩基横向间距, Length()),
           [this] { AdjustWidthAcross(false); });
    follow(ValueTable::Length(QStringLiteral("桩基纵向间距"), m_桩基纵向间距, Length()),
           [this] { AdjustWidthAlong(false); });
    option(QStringLiteral("承台砼标号"), m_承台砼标号, 5);
    length(QStringLiteral("垫层砼厚度"), m_垫层砼厚度);
    option(QStringLiteral("垫层砼标号"), m_垫层砼标号, 3);
    length(QStringLiteral("钢筋保护层厚"), m_钢筋保护层厚);
    shortWhole(QStringLiteral("承台个数"), m_承台个数);
    option(QStringLiteral("N1钢筋布置层数"), m_N1钢筋布置层数, 3);
    length(QStringLiteral("N1钢筋离下缘距离"), m_N1钢筋离下缘距离);
    diameter(QStringLiteral("N1钢筋直径"), m_N1钢筋直径);
    length(QStringLiteral("N1钢筋间距"), m_N1钢筋间距);
    diameter(QStringLiteral("N2钢筋直径"), m_N2钢筋直径);
    option(QStringLiteral("N3主筋布置层数"), m_N3主筋布置层数, 3);
    diameter(QStringLiteral("N3钢筋直径"), m_N3钢筋直径);
    length(QStringLiteral("N3钢筋间距"), m_N3钢筋间距);
    diameter(QStringLiteral("N4钢筋直径"), m_N4钢筋直径);
    diameter(QStringLiteral("N5钢筋直径"), m_N5钢筋直径);
    length(QStringLiteral("N5钢筋间距"), m_N5钢筋间距);
    diameter(QStringLiteral("N6钢筋直径"), m_N6钢筋直径);
    option(QStringLiteral("N6钢筋横向间距"), m_N6钢筋横向间距, 3);
    option(QStringLiteral("N6钢筋纵向间距"), m_N6钢筋纵向间距, 3);
}

// More than one row spaces the piles 2.5 diameters apart; the cap then reaches half a metre
// beyond the outer piles on either side.
void RebPileCap::AdjustWidthAcross(bool resetSpacing)
{
    if (resetSpacing && m_桩基横向排数 > 0)
        m_桩基横向间距 = 2.5 * m_桩基直径;
    m_承台横向宽 = m_桩基横向排数 * m_桩基横向间距 + m_桩基直径 + 1;
}

void RebPileCap::AdjustWidthAlong(bool resetSpacing)
{
    if (resetSpacing && m_桩基纵向排数 > 0)
        m_桩基纵向间距 = 2.5 * m_桩基直径;
    m_承台纵向宽 = m_桩基纵向排数 * m_桩基纵向间距 + m_桩基直径 + 1;
}

RebPileCap::PileLayout RebPileCap::PilesNow() const
{
    return {m_承台横向宽, m_承台纵向宽, m_桩基横向间距, m_桩基纵向间距, m_桩基横向排数, m_桩基纵向排数, m_N3主筋布置层数};
}

void RebPileCap::SetPiles(const PileLayout& l)
{
    m_承台横向宽 = l.B;
    m_承台纵向宽 = l.L;
    m_桩基横向间距 = l.sx;
    m_桩基纵向间距 = l.sy;
    m_桩基横向排数 = l.nx;
    m_桩基纵向排数 = l.ny;
    m_N3主筋布置层数 = l.n3;
}

RebPileCap::Stored RebPileCap::Quantities() const
{
    return {m_N1BarCount,   m_N3BarCount,   m_N4BarCount,  m_N5BarCount,     m_N6TieCount,
            m_N1BarLength,  m_N1aBarLength, m_N2BarLength, m_N3BarLength,    m_N3aBarLength,
            m_N4BarLength,  m_N5BarLength,  m_N6TieLength, m_TotalRebWeight, m_ConcreteVolume};
}
