// The pile cap's bar schedule with the cap and cushion concrete, the notes, the steel ratio, and
// the drawing on one, two or three A3 sheets by the cap's size.
#include "RebPileCap.h"

#include "Numbers.h"
#include "PileCapLayout.h"
#include "RebSheet.h"
#include "RebTables.h"
#include "RebarSchedule.h"

#include <cmath>

namespace {

constexpr double kScale = 20; // 1:50, metres to sheet millimetres

const RebSheet::ScheduleFrame& Frame()
{
    static const RebSheet::ScheduleFrame frame = {
        RebSheet::BarHeaders(),
        {15, 15, 15, 12, 15, 15, 15},
        4.5,
        9,
        2.7,
        {{2, 1}, {5, 3}, {4, 2}, {6, 1}},
        QStringLiteral("承台钢筋"),
    };
    return frame;
}

// A view at 1:50 on the sheet.
void Place(glBlock& sheet, const glBlockPtr& view, double x, double y, double scale = kScale)
{
    RebSheet::Place(sheet, view, x, y, scale);
}

// The two half-section titles a quarter of the drawn width left and right of the view's centre.
void Titles(glBlock& sheet, double x, double quarter, double y, const char* left, const char* right)
{
    const QString scale = QStringLiteral("1:50");
    sheet.AddCrossSectionName(x - quarter, y, QString::fromUtf8(left), scale);
    sheet.AddCrossSectionName(x + quarter, y, QString::fromUtf8(right), scale);
}

} // namespace

glBlockPtr RebPileCap::DrawRebTable()
{
    const glTablePtr t = RebarSchedule::NewTable(Frame());
    auto row = [&](const QString& mark, double d, double length, double count) {
        const int32_t r = RebSheet::AppendRow(*t);
        t->Cell(r, 0)->Text = mark;
        t->Cell(r, 1)->Text = RebTables::DiameterText(d);
        t->Cell(r, 2)->Text = RebSheet::CellNumber(length);
        t->Cell(r, 3)->Text = RebSheet::CellNumber(count);
        t->Cell(r, 5)->Text = RebSheet::CellNumber(RebTables::GetRebWeightShort(d));
    };
    // The upper layers: one more layer counts once, two more twice (kept within 16 bits).
    auto upper = [](int32_t layers, int32_t count) {
        return layers == 1 ? count : layers == 2 ? PileCapLayout::Short(2.0 * count) : 0;
    };
    const int32_t l1 = m_N1钢筋布置层数, l3 = m_N3主筋布置层数;
    row(QStringLiteral("1"), m_N1钢筋直径, m_N1BarLength, m_N1BarCount);
    if (l1 != 0)
        row(QStringLiteral("1a"), m_N1钢筋直径, m_N1aBarLength, upper(l1, m_N1BarCount));
    row(QStringLiteral("2"), m_N2钢筋直径, m_N2BarLength, m_N1BarCount);
    row(QStringLiteral("3"), m_N3钢筋直径, m_N3BarLength, m_N3BarCount);
    if (l3 != 0)
        row(QStringLiteral("3a"), m_N3钢筋直径, m_N3aBarLength, upper(l3, m_N3BarCount));
    row(QStringLiteral("4"), m_N4钢筋直径, m_N4BarLength, m_N4BarCount);
    row(QStringLiteral("5"), m_N5钢筋直径, m_N5BarLength, m_N5BarCount);
    row(QStringLiteral("6"), m_N6钢筋直径, m_N6TieLength, m_N6TieCount);

    const double B = m_承台横向宽, L = m_承台纵向宽, caps = m_承台个数;
    std::vector<RebarSchedule::Concrete> concrete = {
        {RebTables::GradeText(m_承台砼标号) + QStringLiteral("砼"), B * L * m_承台厚度}};
    if (m_垫层砼厚度 > 0)
        concrete.push_back({u'C' + Numbers::ToText((m_垫层砼标号 + 3.0) * 5) + QStringLiteral("砼"), B * L * m_垫层砼厚度});
    const RebarSchedule::Schedule s = RebarSchedule::Complete(
        t, Frame(),
        {QStringLiteral("一个\n承台合计"), QStringLiteral("全桥合计\n共") + Numbers::ToText(caps) + QStringLiteral("个")},
        caps, concrete);
    m_TotalRebWeight = s.totalRebWeight;
    m_ConcreteVolume = s.concreteVolume;
    return s.block;
}

QString RebPileCap::GetRebInfo()
{
    m_ConcreteVolume = m_承台纵向宽 * m_承台横向宽 * m_承台厚度;
    if (!(m_ConcreteVolume > 0))
        return QString();
    // A ratio that overflowed has nothing to show.
    const double ratio = Numbers::Round(m_TotalRebWeight / m_ConcreteVolume, 2);
    return QStringLiteral("体积配筋率　: ") + Numbers::Format(std::isfinite(ratio) ? ratio : 0, "0.00") +
           QStringLiteral("Kg/m3");
}

glBlockPtr RebPileCap::DrawNotes(double x, double y)
{
    return RebSheet::Notes(x, y,
                           {
                               {5, 0, QStringLiteral("2、N1、N2钢筋焊接成骨架,N3、N4钢筋成对焊接,钢筋焊接采用双")},
                               {5, -8, QStringLiteral("   面焊,焊缝长度不小于5倍钢筋直径。")},
                               {5, -16, QStringLiteral("3、浇筑承台时应预埋墩身钢筋,本图结合桥墩一般构造图使用。")},
                           });
}

int32_t RebPileCap::Sheets() const
{
    if (m_承台横向宽 > 7 || m_承台纵向宽 > 8.5)
        return 3;
    return m_承台纵向宽 > 3.5 ? 2 : 1;
}

glBlockPtr RebPileCap::Draw(bool, const SheetData&)
{
    auto sheet = std::make_shared<glBlock>();
    glBlock& s = *sheet;
    const double B = m_承台横向宽, L = m_承台纵向宽, H = m_承台厚度;
    const QString name = QStringLiteral("承台钢筋图"), number = QStringLiteral("S1-2-123");
    const QString scheduleTitle = QStringLiteral("钢筋明细及材料数量表");
    // The views before the schedule: they leave the counts and lengths it prints.
    switch (Sheets()) {
    case 3:
        Titles(s, 230, 5 * B, 10 * L + 175, "半Ⅲ-Ⅲ", "半Ⅳ-Ⅳ");
        Place(s, DrawPileCapPlan(), 230, 160);
        s.AddFrameA3(0, 0, name, number);
        Titles(s, 650, 5 * B, 10 * H + 235, "半Ⅰ-Ⅰ", "半Ⅱ-Ⅱ");
        Place(s, DrawTransverseSection(), 650, 215);
        Titles(s, 650, 5 * L, 10 * H + 115, "半Ⅴ-Ⅴ", "半Ⅵ-Ⅵ");
        Place(s, DrawLongitudinalSection(), 650, 95);
        s.AddFrameNoName(420, 0);
        Place(s, DrawBarDetailN1N2(), 980, 255);
        Place(s, DrawBarDetailN3N4(), 980, 190);
        Place(s, DrawBarDetailN5N6(), 980, 60);
        s.AddCrossSectionName(1170, 220, scheduleTitle, QString());
        Place(s, DrawRebTable(), 1170, 210, 1);
        s.AddBlock(DrawNotes(1110, 80));
        s.AddFrameNoName(840, 0);
        break;
    case 2:
        Titles(s, 130, 5 * B, 10 * L + 175, "半Ⅲ-Ⅲ", "半Ⅳ-Ⅳ");
        Place(s, DrawPileCapPlan(), 130, 160);
        Titles(s, 310, 5 * B, 10 * H + 235, "半Ⅰ-Ⅰ", "半Ⅱ-Ⅱ");
        Place(s, DrawTransverseSection(), 310, 215);
        Titles(s, 310, 5 * L, 10 * H + 115, "半Ⅴ-Ⅴ", "半Ⅵ-Ⅵ");
        Place(s, DrawLongitudinalSection(), 310, 95);
        s.AddFrameA3(0, 0, name, number);
        Place(s, DrawBarDetailN1N2(), 560, 240);
        Place(s, DrawBarDetailN3N4(), 560, 170);
        Place(s, DrawBarDetailN5N6(), 560, 60);
        s.AddCrossSectionName(740, 220, scheduleTitle, QString());
        Place(s, DrawRebTable(), 740, 210, 1);
        s.AddBlock(DrawNotes(680, 80));
        s.AddFrameNoName(420, 0);
        break;
    default:
        Titles(s, 290, 5 * L, 275, "半Ⅴ-Ⅴ", "半Ⅵ-Ⅵ");
        Place(s, DrawLongitudinalSection(), 290, 255 - 10 * H);
        Titles(s, 140, 5 * B, 275, "半Ⅰ-Ⅰ", "半Ⅱ-Ⅱ");
        Place(s, DrawTransverseSection(), 140, 255 - 10 * H);
        Titles(s, 140, 5 * B, 170, "半Ⅲ-Ⅲ", "半Ⅳ-Ⅳ");
        Place(s, DrawPileCapPlan(), 140, 160 - 10 * L);
        Place(s, DrawBarDetailN1N2(), 140, 47);
        Place(s, DrawBarDetailN3N4(), 370, 255 - 10 * H);
        Place(s, DrawBarDetailN5N6(), B > 5 ? 300 : 315, 150);
        s.AddCrossSectionName(300, 140, scheduleTitle, QString());
        Place(s, DrawRebTable(), 300, 135, 1);
        s.AddBlock(DrawNotes(275, 40));
        s.AddFrameA3(0, 0, name, number);
        break;
    }
    return sheet;
}
