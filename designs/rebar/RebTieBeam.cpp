// The tie beam's parameters: the grid's lists, the value entries with their side rules, the
// quantities derived from them and the stirrup groups.
#include "RebTieBeam.h"

#include "Numbers.h"
#include "RebTables.h"
#include "StirrupGroups.h"

#include <cmath>
#include <limits>

namespace {

using Convert = ValueTable::Convert;
using Read = ValueTable::Read;

std::map<int32_t, QStringList> ParamLists()
{
    const QStringList full = {
        QStringLiteral("&构造参数(cm)&桥墩类型{圆柱墩;1-2#1;3-8#0|方柱墩;1-2#0;3-8#1}=桥墩类型"),
        QStringLiteral("桥墩直径=桥墩直径"),
        QStringLiteral("桩基直径=桩基直径"),
        QStringLiteral("桥墩横向宽=桥墩横向宽"),
        QStringLiteral("桥墩纵向宽=桥墩纵向宽"),
        QStringLiteral("墩身倒角形式{无倒角;6-8#0|直线倒角;6-7#1;8#0|圆弧倒角;6-7#0;8#1}=墩身倒角形式"),
        QStringLiteral("直线倒角横向宽=直线倒角横向宽"),
        QStringLiteral("直线倒角纵向宽=直线倒角纵向宽"),
        QStringLiteral("圆弧倒角半径=圆弧倒角半径"),
        QStringLiteral("桥墩间距=桥墩间距"),
        QStringLiteral("系梁宽度=系梁宽度"),
        QStringLiteral("系梁高度=系梁高度"),
        QStringLiteral("钢筋保护层厚=钢筋保护层厚"),
        QStringLiteral("系梁砼标号{C20|C25|C30|C35|C40}=系梁砼标号"),
        QStringLiteral("系梁个数=系梁个数"),
        QStringLiteral("&钢筋参数&N1钢筋直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=N1钢筋直径"),
        QStringLiteral("N2钢筋直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=N2钢筋直径"),
        QStringLiteral("N3钢筋直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=N3钢筋直径"),
        QStringLiteral("N1钢筋间距=N1钢筋间距"),
        QStringLiteral("N2钢筋间距=N2钢筋间距"),
        QStringLiteral("N3钢筋间距=N3钢筋间距"),
        QStringLiteral("N3所箍起终点钢筋序号$=N3所箍起终点钢筋序号"),
    };
    QStringList reduced = {QStringLiteral("&构造参数(cm)&钢筋保护层厚=钢筋保护层厚"), full[13]};
    reduced += full.mid(15);
    return {{0, full}, {1, reduced}};
}

// Every number is read whole or not at all, and one beyond 1e6 in the grid's unit is no number:
// it would overflow the drawing or keep the views busy for minutes.
Convert Strict() { return Convert::Length(Read::Strict); }
Convert Whole() { return Convert::Length(Read::StrictWhole, ValueTable::Unit::Same); }

} // namespace

RebTieBeam::RebTieBeam() : TableDesign({ValueTable::Lookup::KeyHash, true, true})
{
    auto length = [this](const QString& key, double& field) { m_table.Add(ValueTable::Length(key, field, Strict())); };
    auto count = [this](const QString& key, int32_t& field) { m_table.Add(ValueTable::Count(key, field, Whole())); };

    count(QStringLiteral("桥墩类型"), m_桥墩类型);
    length(QStringLiteral("桥墩直径"), m_桥墩直径);
    {
        // A new pile sizes the beam and its stirrups, also from a template and also when the
        // value was refused (then from the pile as it was).
        ValueTable::Row r = ValueTable::Length(QStringLiteral("桩基直径"), m_桩基直径, Strict());
        r.then = [this](const ValueTable::Applied&) {
            m_系梁高度 = Numbers::Int(m_桩基直径 * 0.8 * 10) / 10 + 0.1;
            m_系梁宽度 = Numbers::Int(m_桩基直径 * 0.6 * 10) / 10 + 0.1;
            SetDefaultHoops();
        };
        m_table.Add(std::move(r));
    }
    length(QStringLiteral("桥墩横向宽"), m_桥墩横向宽);
    length(QStringLiteral("桥墩纵向宽"), m_桥墩纵向宽);
    count(QStringLiteral("墩身倒角形式"), m_墩身倒角形式);
    length(QStringLiteral("直线倒角横向宽"), m_直线倒角横向宽);
    length(QStringLiteral("直线倒角纵向宽"), m_直线倒角纵向宽);
    length(QStringLiteral("圆弧倒角半径"), m_圆弧倒角半径);
    {
        // Long beams take heavier main bars, when the edit asks for adjusting.
        ValueTable::Row r = ValueTable::Length(QStringLiteral("桥墩间距"), m_桥墩间距, Strict());
        r.then = [this](const ValueTable::Applied& a) {
            SetDrawnLength();
            if (a.adjust)
                m_N1钢筋直径 = m_桥墩间距 <= 9 ? 16 : 22;
        };
        m_table.Add(std::move(r));
    }
    {
        ValueTable::Row r = ValueTable::Length(QStringLiteral("系梁宽度"), m_系梁宽度, Strict());
        r.then = [this](const ValueTable::Applied&) { SetDefaultHoops(); };
        m_table.Add(std::move(r));
    }
    length(QStringLiteral("系梁高度"), m_系梁高度);
    length(QStringLiteral("钢筋保护层厚"), m_钢筋保护层厚); // the groups stay as they are
    count(QStringLiteral("系梁砼标号"), m_系梁砼标号);
    count(QStringLiteral("系梁个数"), m_系梁个数);
    m_table.Add(RebTables::DiameterRow(QStringLiteral("N1钢筋直径"), m_N1钢筋直径, Whole()));
    m_table.Add(RebTables::DiameterRow(QStringLiteral("N2钢筋直径"), m_N2钢筋直径, Whole()));
    m_table.Add(RebTables::DiameterRow(QStringLiteral("N3钢筋直径"), m_N3钢筋直径, Whole()));
    {
        ValueTable::Row r = ValueTable::Length(QStringLiteral("N1钢筋间距"), m_N1钢筋间距, Strict());
        r.then = [this](const ValueTable::Applied&) { SetDefaultHoops(); };
        m_table.Add(std::move(r));
    }
    length(QStringLiteral("N2钢筋间距"), m_N2钢筋间距);
    length(QStringLiteral("N3钢筋间距"), m_N3钢筋间距);
    {
        ValueTable::Row r;
        r.key = QStringLiteral("N3所箍起终点钢筋序号");
        r.storeText = [this](const QString& v) {
            m_N3所箍起终点钢筋序号 = v;
            return true;
        };
        r.report = [this] { return m_N3所箍起终点钢筋序号; };
        m_table.Add(std::move(r));
    }
    m_table.SetParamLists(ParamLists(), {QString()});
    SetDrawnLength();
    auto pick = [this](const char* key) { return m_table.PickKey(QString::fromUtf8(key)); };
    m_pick = {pick("钢筋保护层厚"), pick("系梁宽度"),   pick("系梁高度"),   pick("N1钢筋间距"), pick("N2钢筋间距"),
              pick("N3钢筋间距"),   pick("N1钢筋直径"), pick("N2钢筋直径"), pick("N3所箍起终点钢筋序号"),
              pick("桥墩间距"),     pick("桥墩直径"),   pick("桩基直径"),   pick("桥墩横向宽"), pick("桥墩纵向宽")};
}

void RebTieBeam::SetDrawnLength() { m_drawnLength = m_桥墩间距 > 7.5 ? 7.5 : m_桥墩间距; }

double RebTieBeam::Spaces(double W, double s)
{
    if (!(s > 0))
        return 0;
    // A spacing of a few last bits of a metre makes more spaces than a number holds: as many as
    // one does, so that the spaces times the spacing stay within the width.
    const double n = Numbers::Int(W / s);
    return std::isfinite(n) ? n : std::copysign(std::numeric_limits<double>::max(), n);
}

double RebTieBeam::N1Spaces() const { return Spaces(m_系梁宽度 - 2 * m_钢筋保护层厚 - 0.03, m_N1钢筋间距); }

double RebTieBeam::N2Count() const { return Spaces(m_系梁高度 - 2 * m_钢筋保护层厚 - 0.03, m_N2钢筋间距); }

double RebTieBeam::StirrupSpaces() const { return Spaces(ClearLength() - 0.06, m_N3钢筋间距); }

double RebTieBeam::PileHalfChord() const
{
    return std::sqrt(std::fabs(m_桩基直径 * m_桩基直径 / 4 - m_系梁宽度 * m_系梁宽度 / 4));
}

double RebTieBeam::HalfChord() const { return m_桥墩类型 == 0 ? PileHalfChord() : m_桥墩横向宽 / 2; }

double RebTieBeam::ClearLength() const
{
    return m_桥墩类型 == 0 ? m_桥墩间距 - 2 * PileHalfChord() : m_桥墩间距 - m_桥墩横向宽;
}

double RebTieBeam::HoopLength(const Group& g) const
{
    const double b = m_系梁宽度, c = m_钢筋保护层厚, s1 = m_N1钢筋间距;
    const double bars = m_N1钢筋直径 / 1000 + m_N3钢筋直径 / 1000;
    const double t = m_系梁高度 - 2 * c + bars;
    const double w = g.end == N1Count() ? (b - 2 * c) - (g.start - 1) * s1 : (g.end - g.start) * s1;
    return Numbers::Round((w + bars + t + 0.15) * 2 * 100, 2);
}

void RebTieBeam::SetDefaultHoops()
{
    // Without a positive spacing, or with more bars than a whole number holds, there is no
    // count to group: the groups stay.
    if (!(m_N1钢筋间距 > 0))
        return;
    const double n = N1Count();
    if (!(n >= -2147483648.0 && n <= 2147483647.0))
        return;
    m_N3所箍起终点钢筋序号 = StirrupGroups::Default(n);
}

QString RebTieBeam::GetHoopGroups() const { return StirrupGroups::Normalise(m_N3所箍起终点钢筋序号, N1Count()); }

std::vector<RebTieBeam::Group> RebTieBeam::HoopGroups() const
{
    std::vector<Group> out;
    const QString text = GetHoopGroups();
    if (text.isEmpty())
        return out;
    for (const QString& piece : text.split(u',')) {
        const QStringList ends = piece.split(u'-');
        out.push_back({int32_t(ends[0].toInt()), int32_t(ends[1].toInt())});
    }
    return out;
}
