// The pile foundation's parameters: the grid's lists, the value entries with the count rule, and
// the cage record the details draw from.
#include "RebPileFoundation.h"

#include "RebTables.h"

namespace {

using Convert = ValueTable::Convert;
using Read = ValueTable::Read;

// Builds two lists, keyed 0 and 1. Each entry reads "label{options}=key", and an "&section&"
// prefix opens a new group in the grid.
std::map<int32_t, QStringList> ParamLists()
{
    const QStringList full = {
        QStringLiteral("&构造参数(cm)&桩基连接结构{盖梁;1#0|台帽;1#0|承台;1#1}=桩基连接结构"),
        QStringLiteral("桩基伸入结构距离=桩基伸入结构距离"),
        QStringLiteral("桩基直径=桩基直径"),
        QStringLiteral("桩基保护层厚=桩基保护层厚"),
        QStringLiteral("主筋扩口宽度=主筋扩口宽度"),
        QStringLiteral("主筋收口宽度=主筋收口宽度"),
        QStringLiteral("桩基砼标号{C20|C25|C30|C35|C40}=桩基砼标号"),
        QStringLiteral("桩根数=桩根数"),
        QStringLiteral("&受力钢筋&主筋配筋方式{分段配筋;主筋截断长度L1#1|通长配筋;主筋截断长度L1#0}=主筋配筋方式"),
        QStringLiteral("主筋(N1、N2)根数=N1N2根数"),
        QStringLiteral("主筋截断长度L1(cm)=主筋截断长度L1"),
        QStringLiteral("N1、N2钢筋直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=N1N2直径"),
        QStringLiteral("&箍筋&N5钢筋的方式{单肢箍筋|螺旋箍筋}=N5钢筋的方式"),
        QStringLiteral("N3钢筋加密段长=N3钢筋加密段长"),
        QStringLiteral("N3直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=N3直径"),
        QStringLiteral("N4直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=N4直径"),
        QStringLiteral("N5直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=N5直径"),
        QStringLiteral("&其他钢筋&是否设桩三角形加强筋{否;N7直径,0|是;N7直径,1}=是否设桩三角形加强筋"),
        QStringLiteral("N6直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=N6直径"),
        QStringLiteral("N7直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=N7直径"),
        QStringLiteral("&标高参数(m)&桩顶标高=桩顶标高"),
        QStringLiteral("桩底标高=桩底标高"),
    };
    // Without the connection, the embedment, the diameter, the pile count and the levels.
    QStringList reduced = {QStringLiteral("&构造参数(cm)&桩基保护层厚=桩基保护层厚")};
    // Indices 4, 5 and 6 are the flare width, the taper width and the concrete grade. The reduced
    // list gives its cover entry its own "&构造参数(cm)&" header because in the full list that header
    // sits on entry 0, which is dropped here.
    reduced << full[4] << full[5] << full[6];
    // Entries 8 through 19 run from the main-bar layout to N7, stopping before the two levels. The
    // reduced list therefore holds 16 of the 22 entries.
    reduced += full.mid(8, 12);
    return {{0, full}, {1, reduced}};
}

// Every number is read whole or not at all (a hand-edited template may hold anything), and one
// beyond 1e6 in the grid's unit is no number either.
Convert Strict() { return Convert::Length(Read::Strict); }
// Levels are kept in the grid's own unit with no conversion, unlike the lengths read by Strict.
Convert Level() { return Convert::Length(Read::Strict, ValueTable::Unit::Same); }
// Used for options, counts and bar diameters: a value must read as a whole number and is not
// converted.
Convert Whole() { return Convert::Length(Read::StrictWhole, ValueTable::Unit::Same); }

} // namespace

// Keys are looked up by the hash of their upper-cased text.
RebPileFoundation::RebPileFoundation() : TableDesign({ValueTable::Lookup::UpperKeyHash, false, true})
{
    auto length = [this](const QString& key, double& field) { m_table.Add(ValueTable::Length(key, field, Strict())); };
    auto count = [this](const QString& key, int32_t& field) { m_table.Add(ValueTable::Count(key, field, Whole())); };
    // A new pile or bar diameter, when the edit asks for adjusting, sets the main-bar count.
    auto countRule = [this](const ValueTable::Applied& a) {
        // The count is recomputed only for a stored value on an edit that asks for adjusting.
        // Otherwise an entered N1N2根数 stands as given.
        if (a.adjust && a.stored)
            m_N1N2根数 = PileCage::CountFor(m_桩基直径, m_N1N2直径);
    };

    // Stored as an option index. The elevation reads 2 as a pile cap taking the pile in by the
    // embedment, 0 as a cap beam and anything else as an abutment cap.
    count(QStringLiteral("桩基连接结构"), m_桩基连接结构);
    length(QStringLiteral("桩基伸入结构距离"), m_桩基伸入结构距离);
    {
        ValueTable::Row r = ValueTable::Length(QStringLiteral("桩基直径"), m_桩基直径, Strict());
        r.then = countRule;
        m_table.Add(std::move(r));
    }
    length(QStringLiteral("桩基保护层厚"), m_桩基保护层厚);
    length(QStringLiteral("主筋扩口宽度"), m_主筋扩口宽度);
    length(QStringLiteral("主筋收口宽度"), m_主筋收口宽度);
    count(QStringLiteral("桩基砼标号"), m_桩基砼标号);
    count(QStringLiteral("主筋配筋方式"), m_主筋配筋方式);
    count(QStringLiteral("N1N2根数"), m_N1N2根数);
    length(QStringLiteral("主筋截断长度L1"), m_主筋截断长度L1);
    count(QStringLiteral("是否设桩三角形加强筋"), m_是否设桩三角形加强筋);
    count(QStringLiteral("N5钢筋的方式"), m_N5钢筋的方式);
    length(QStringLiteral("N3钢筋加密段长"), m_N3钢筋加密段长);
    {
        // The second row that carries countRule, so changing the bar diameter also resets the
        // main-bar count.
        ValueTable::Row r = RebTables::DiameterRow(QStringLiteral("N1N2直径"), m_N1N2直径, Whole());
        r.then = countRule;
        m_table.Add(std::move(r));
    }
    m_table.Add(RebTables::DiameterRow(QStringLiteral("N3直径"), m_N3直径, Whole()));
    m_table.Add(RebTables::DiameterRow(QStringLiteral("N4直径"), m_N4直径, Whole()));
    m_table.Add(RebTables::DiameterRow(QStringLiteral("N5直径"), m_N5直径, Whole()));
    m_table.Add(RebTables::DiameterRow(QStringLiteral("N6直径"), m_N6直径, Whole()));
    m_table.Add(RebTables::DiameterRow(QStringLiteral("N7直径"), m_N7直径, Whole()));
    m_table.Add(ValueTable::Plain(QStringLiteral("桩顶标高"), m_桩顶标高, Level()));
    m_table.Add(ValueTable::Plain(QStringLiteral("桩底标高"), m_桩底标高, Level()));
    // The pier number, pile id and chainage appear in neither parameter list, so only entered
    // values reach them. They label the schedule.
    m_table.Add(ValueTable::Text(QStringLiteral("墩号"), m_墩号));
    m_table.Add(ValueTable::Text(QStringLiteral("桩编号"), m_桩编号));
    m_table.Add(ValueTable::Text(QStringLiteral("里程"), m_里程));
    count(QStringLiteral("桩根数"), m_桩根数);
    m_table.SetParamLists(ParamLists(), {QString()});

    // Pick keys are looked up after every row is added. The braced list fills Picks by position,
    // so its order must follow the struct's fields: diameter, cover, embedment, cutOff, dense,
    // n1n2, n3 to n7.
    auto pick = [this](const char* key) { return m_table.PickKey(QString::fromUtf8(key)); };
    m_pick = {pick("桩基直径"), pick("桩基保护层厚"), pick("桩基伸入结构距离"), pick("主筋截断长度L1"),
              pick("N3钢筋加密段长"), pick("N1N2直径"), pick("N3直径"), pick("N4直径"),
              pick("N5直径"), pick("N6直径"), pick("N7直径")};
}

// Copies the current values as they stand, including an unclamped main-bar count.
// DrawReinforcement clamps the count before calling this, while DrawPileElevation does not.
PileCage RebPileFoundation::Cage() const
{
    PileCage::Record r;
    r.pileDiameter = m_桩基直径;
    r.pileCover = m_桩基保护层厚;
    r.topDiameter = m_桩基直径; // no column: the spiral starts on the pile's own cage
    r.topCover = m_桩基保护层厚;
    r.taper = m_主筋收口宽度;
    r.mainCount = m_N1N2根数;
    r.mainDiameter = m_N1N2直径;
    r.spiralDiameter = m_N3直径;
    // The marks are the bar numbers printed on the details, each paired with its pick key from
    // m_pick.
    r.spiralMark = QStringLiteral("3");
    r.spiralPick = m_pick.n3;
    r.denseLength = m_N3钢筋加密段长;
    r.densePick = m_pick.dense;
    r.triangleDiameter = m_N7直径;
    r.triangleMark = QStringLiteral("7");
    r.trianglePick = m_pick.n7;
    r.locatingDiameter = m_N6直径;
    r.locatingMark = QStringLiteral("6");
    r.locatingPick = m_pick.n6;
    return PileCage(r);
}
