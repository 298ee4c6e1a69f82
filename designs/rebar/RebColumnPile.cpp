// The pier column with pile's parameters: the grid's lists, the value entries with the count
// rule, and the cage record the details draw from.
#include "RebColumnPile.h"

#include "RebTables.h"

namespace {

using Convert = ValueTable::Convert;
using Read = ValueTable::Read;

// Builds one grid entry: the label, its millimetre unit, the diameter choices RebTables supplies,
// then '=' and the key the value is stored under.
QString DiameterLine(const QString& head, const QString& key)
{
    return head + QStringLiteral("(mm)") + RebTables::DiameterOptions() + u'=' + key;
}

// Returns two grid lists, 0 the full one of 27 entries and 1 a reduced one; both reach the grid
// through SetParamLists at the end of the constructor.
std::map<int32_t, QStringList> ParamLists()
{
    const QStringList full = {
        QStringLiteral("&构造参数(cm)&墩柱直径=墩柱直径"),
        QStringLiteral("桩基直径=桩基直径"),
        QStringLiteral("墩柱保护层厚=墩柱保护层厚"),
        QStringLiteral("桩基保护层厚=桩基保护层厚"),
        QStringLiteral("主筋扩口宽度=主筋扩口宽度"),
        QStringLiteral("主筋收口宽度=主筋收口宽度"),
        QStringLiteral("墩柱砼标号{C20|C25|C30|C35|C40}=墩柱砼标号"),
        QStringLiteral("桩基砼标号{C20|C25|C30|C35|C40}=桩基砼标号"),
        QStringLiteral("&受力钢筋&主筋配筋方式{分段配筋;主筋截断长度L1,1;N2直径,1|通长配筋;主筋截断长度L1,0;N2直径,0}"
                       "=主筋配筋方式"),
        QStringLiteral("主筋截断长度L1(cm)=主筋截断长度L1"),
        QStringLiteral("N1根数=N1根数"),
        DiameterLine(QStringLiteral("N1直径"), QStringLiteral("N1直径")),
        DiameterLine(QStringLiteral("N2直径"), QStringLiteral("N2直径")),
        DiameterLine(QStringLiteral("N3直径"), QStringLiteral("N3直径")),
        QStringLiteral("&箍筋&N5钢筋的方式{单肢箍筋|螺旋箍筋}=N5钢筋的方式"),
        QStringLiteral("N7钢筋加密段长=N7钢筋加密段长"),
        DiameterLine(QStringLiteral("N4直径"), QStringLiteral("N4直径")),
        DiameterLine(QStringLiteral("N5直径"), QStringLiteral("N5直径")),
        DiameterLine(QStringLiteral("N6直径"), QStringLiteral("N6直径")),
        DiameterLine(QStringLiteral("N7直径"), QStringLiteral("N7直径")),
        DiameterLine(QStringLiteral("N8直径"), QStringLiteral("N8直径")),
        QStringLiteral("&其他钢筋&是否设桩三角形加强筋{否;N10直径,0|是;N10直径,1}=是否设桩三角形加强筋"),
        DiameterLine(QStringLiteral("吊装钢筋N9直径"), QStringLiteral("N9直径")),
        DiameterLine(QStringLiteral("加强筋N10直径"), QStringLiteral("N10直径")),
        QStringLiteral("&标高参数(m)&墩顶标高=墩顶标高"),
        QStringLiteral("桩顶标高=桩顶标高"),
        QStringLiteral("桩底标高=桩底标高"),
    };
    // Without the two diameters and the three levels; the group opener moves onto the first line.
    QStringList reduced = {QStringLiteral("&构造参数(cm)&墩柱保护层厚=墩柱保护层厚")};
    // Takes indices 3 through 23 of full, from 桩基保护层厚 to the N10 line, so the reduced list holds
    // 22 entries; any change to full's order or length shifts what this slice picks up.
    reduced += full.mid(3, 21);
    return {{0, full}, {1, reduced}};
}

// Every number is read whole or not at all (a hand-edited template may hold anything), and one
// beyond 1e6 in the grid's unit is no number either. Lengths are x 0.01, the levels stay metres.
Convert Length() { return Convert::Length(Read::Strict); }
// Levels keep Unit::Same and stay in metres as entered; Whole also skips scaling but reads only
// whole numbers, for counts, grades, layout choices and diameters.
Convert Level() { return Convert::Length(Read::Strict, ValueTable::Unit::Same); }
Convert Whole() { return Convert::Length(Read::StrictWhole, ValueTable::Unit::Same); }

} // namespace

// Registers each parameter with m_table in turn, attaches the count rule to the pile diameter and
// the N3 diameter, hands over the lists, and only then looks up the pick keys the drawing uses.
RebColumnPile::RebColumnPile() : TableDesign({ValueTable::Lookup::KeyHash, true, true})
{
    auto length = [this](const char* key, double& field) {
        m_table.Add(ValueTable::Length(QString::fromUtf8(key), field, Length()));
    };
    auto count = [this](const char* key, int32_t& field) {
        m_table.Add(ValueTable::Count(QString::fromUtf8(key), field, Whole()));
    };
    // A new pile diameter or N3 diameter, when the edit asks for adjusting, sets the bar count.
    auto countRule = [this](const ValueTable::Applied& a) {
        // Acts only when the edit asked for adjusting and the value was stored, so it reads the
        // new pile diameter or N3 diameter; it overwrites any N1根数 set by hand.
        if (a.adjust && a.stored)
            m_N1根数 = PileCage::CountFor(m_桩基直径, Bar(3));
    };

    length("墩柱直径", m_墩柱直径);
    {
        ValueTable::Row r = ValueTable::Length(QStringLiteral("桩基直径"), m_桩基直径, Length());
        r.then = countRule;
        m_table.Add(std::move(r));
    }
    length("墩柱保护层厚", m_墩柱保护层厚);
    length("桩基保护层厚", m_桩基保护层厚);
    length("主筋扩口宽度", m_主筋扩口宽度);
    length("主筋收口宽度", m_主筋收口宽度);
    // Concrete grades, the bar layout and the two switches are choice indices, stored as whole
    // numbers.
    count("墩柱砼标号", m_墩柱砼标号);
    count("桩基砼标号", m_桩基砼标号);
    count("主筋配筋方式", m_主筋配筋方式);
    count("N1根数", m_N1根数);
    length("主筋截断长度L1", m_主筋截断长度L1);
    count("是否设桩三角形加强筋", m_是否设桩三角形加强筋);
    count("N5钢筋的方式", m_N5钢筋的方式);
    length("N7钢筋加密段长", m_N7钢筋加密段长);
    // Marks 1..10 fill m_diameter[1..10]; index 0 holds no bar. The keys match the DiameterLine
    // keys, which is why the pile's bar N9 is stored under N9直径 although its label says 吊装钢筋N9直径.
    for (int32_t mark = 1; mark <= 10; ++mark) {
        ValueTable::Row r = RebTables::DiameterRow(QStringLiteral("N%1直径").arg(mark), m_diameter[mark], Whole());
        // Only the N3 row gets the count rule: the pile's bar count follows N3's diameter, not
        // N1's or N2's.
        if (mark == 3)
            r.then = countRule;
        m_table.Add(std::move(r));
    }
    m_table.Add(ValueTable::Plain(QStringLiteral("墩顶标高"), m_墩顶标高, Level()));
    m_table.Add(ValueTable::Plain(QStringLiteral("桩顶标高"), m_桩顶标高, Level()));
    m_table.Add(ValueTable::Plain(QStringLiteral("桩底标高"), m_桩底标高, Level()));
    // Pier number, pile number and chainage are kept as the text entered, with no conversion.
    m_table.Add(ValueTable::Text(QStringLiteral("墩号"), m_墩号));
    m_table.Add(ValueTable::Text(QStringLiteral("桩编号"), m_桩编号));
    m_table.Add(ValueTable::Text(QStringLiteral("里程"), m_里程));
    m_table.SetParamLists(ParamLists(), {QString()});

    auto pick = [this](const QString& key) { return m_table.PickKey(key); };
    m_pick.columnDiameter = pick(QStringLiteral("墩柱直径"));
    m_pick.columnCover = pick(QStringLiteral("墩柱保护层厚"));
    m_pick.pileDiameter = pick(QStringLiteral("桩基直径"));
    m_pick.pileCover = pick(QStringLiteral("桩基保护层厚"));
    m_pick.cutOff = pick(QStringLiteral("主筋截断长度L1"));
    m_pick.dense = pick(QStringLiteral("N7钢筋加密段长"));
    // No bar carries mark 0, so its slot gets -1 instead of a looked-up key.
    m_pick.bars[0] = -1;
    for (int32_t mark = 1; mark <= 10; ++mark)
        m_pick.bars[mark] = pick(QStringLiteral("N%1直径").arg(mark));
}

// Copies the current values into a record and builds the cage from it; each detailed bar travels
// with its diameter, its mark text and its pick key, so the marks here must match the mark each
// Bar index stands for.
PileCage RebColumnPile::Cage() const
{
    PileCage::Record r;
    r.pileDiameter = m_桩基直径;
    r.pileCover = m_桩基保护层厚;
    r.topDiameter = m_墩柱直径; // the pile spiral starts on the column's cage
    r.topCover = m_墩柱保护层厚;
    r.taper = m_主筋收口宽度;
    r.mainCount = m_N1根数;
    r.mainDiameter = Bar(1);
    r.spiralDiameter = Bar(7);
    r.spiralMark = QStringLiteral("7");
    r.spiralPick = m_pick.bars[7];
    r.denseLength = m_N7钢筋加密段长;
    r.densePick = m_pick.dense;
    r.columnSpiralDiameter = Bar(6);
    r.columnSpiralMark = QStringLiteral("6");
    r.columnSpiralPick = m_pick.bars[6];
    r.triangleDiameter = Bar(10);
    r.triangleMark = QStringLiteral("10");
    r.trianglePick = m_pick.bars[10];
    r.locatingDiameter = Bar(9);
    r.locatingMark = QStringLiteral("9");
    r.locatingPick = m_pick.bars[9];
    return PileCage(r);
}
