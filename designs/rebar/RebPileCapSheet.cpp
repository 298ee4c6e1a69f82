// The pile cap's bar schedule with the cap and cushion concrete, the notes, the steel ratio, and
// the drawing on one, two or three A3 sheets by the cap's size. The views are drawn at 1:50 where
// they fit; a sheet whose views would run past its frame, over its title strip or into its schedule
// or notes at 1:50 draws them at the largest scale at which they fit, and their titles say so.
#include "RebPileCap.h"

#include "Numbers.h"
#include "PileCapLayout.h"
#include "RebSheet.h"
#include "RebTables.h"
#include "RebarSchedule.h"
#include "SheetFit.h"

#include <cmath>
#include <map>
#include <numeric>

namespace {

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

// What a layout puts on its sheets, in the order it adds them.
enum class Part { Plan, Transverse, Longitudinal, DetailN1N2, DetailN3N4, DetailN5N6, FrameA3, Frame, Schedule, Notes };

struct Item {
    Part part;
    int sheet;        // 0, 1 or 2, from the left
    SheetFit::At at;  // a view's origin; a frame's, the schedule's or the notes' corner (fixed)
    std::vector<SheetFit::Title> titles;
};

// A position that does not follow the scale.
SheetFit::At Fixed(double x, double y) { return {x, 0, y, 0}; }

// The two half-section titles a quarter of the drawn width (`width` metres) left and right of x,
// at y0 + yk k.
std::vector<SheetFit::Title> Halves(double x, double width, double y0, double yk, const char* left, const char* right)
{
    return {{QString::fromUtf8(left), {x, -width / 4, y0, yk}}, {QString::fromUtf8(right), {x, width / 4, y0, yk}}};
}

// The schedule's title, which shows no scale.
std::vector<SheetFit::Title> ScheduleTitle(double x, double y) { return {{QStringLiteral("钢筋明细及材料数量表"), Fixed(x, y)}}; }

void AddScheduleTitle(glBlock& sheet, const Item& schedule)
{
    for (const SheetFit::Title& t : schedule.titles)
        sheet.AddCrossSectionName(t.at.x0, t.at.y0, t.text, QString());
}

// The free area of a sheet: inside the frame's inner border, above the title strip of the first.
SheetFit::Box Area(int sheet)
{
    const double x = 420.0 * sheet;
    return {x + 30, sheet == 0 ? 22.0 : 10.0, x + 410, 287};
}

// Where the detail of 5 and 6 stands on the single sheet, above the schedule: the side bar's legs
// either side of the schedule's title, the tie right of the schedule. A side bar too narrow to
// stand round the title stands right of it. `reach` is how far the side bar's legs and `tie` how
// far the tie stand right of the detail's origin, metres; the rules hold at any scale.
SheetFit::At SideBarAndTie(const Item& schedule, double B, double reach, double tie)
{
    constexpr double kGap = 2;      // mm between a leg and the schedule's title
    constexpr double kTieClear = 5; // mm right of the schedule: the tie's upright length text and a gap
    auto title = std::make_shared<glBlock>();
    AddScheduleTitle(*title, schedule);
    const SheetFit::Box t = SheetFit::ExtentOf(title);
    const double width = std::accumulate(Frame().widths.begin(), Frame().widths.end(), 0.0);
    const double x = B > 5 ? 300 : 315, y = 150, k = 1000 / SheetFit::StandardScales().front();
    const double tieLeast = schedule.at.x0 + width / 2 + kTieClear;
    if (x - reach * k > t.x0 - kGap) // at 1:50 the left leg would stand on the title
        return {t.x1 + kGap, reach, y, 0, tieLeast, -tie};
    return {x, 0, y, 0, tieLeast, -tie};
}

// The layout of the sheets by their number: the plan, the sections and the details drawn at 1:50
// where they fit, each title a quarter of the drawn width from the view's middle and, above a view
// that grows with the cap, at a fixed distance from its edge. `reach` and `tie` place the side bar
// and the tie in their detail.
std::vector<Item> Layout(int32_t sheets, double B, double L, double H, double reach, double tie)
{
    using SheetFit::At;
    switch (sheets) {
    case 3:
        return {
            {Part::Plan, 0, Fixed(230, 160), Halves(230, B, 175, L / 2, "半Ⅲ-Ⅲ", "半Ⅳ-Ⅳ")},
            {Part::FrameA3, 0, Fixed(0, 0), {}},
            {Part::Transverse, 1, Fixed(650, 215), Halves(650, B, 235, H / 2, "半Ⅰ-Ⅰ", "半Ⅱ-Ⅱ")},
            {Part::Longitudinal, 1, Fixed(650, 95), Halves(650, L, 115, H / 2, "半Ⅴ-Ⅴ", "半Ⅵ-Ⅵ")},
            {Part::Frame, 1, Fixed(420, 0), {}},
            {Part::DetailN1N2, 2, Fixed(980, 255), {}},
            {Part::DetailN3N4, 2, Fixed(980, 190), {}},
            {Part::DetailN5N6, 2, Fixed(980, 60), {}},
            {Part::Schedule, 2, Fixed(1170, 210), ScheduleTitle(1170, 220)},
            {Part::Notes, 2, Fixed(1110, 80), {}},
            {Part::Frame, 2, Fixed(840, 0), {}},
        };
    case 2:
        return {
            {Part::Plan, 0, Fixed(130, 160), Halves(130, B, 175, L / 2, "半Ⅲ-Ⅲ", "半Ⅳ-Ⅳ")},
            {Part::Transverse, 0, Fixed(310, 215), Halves(310, B, 235, H / 2, "半Ⅰ-Ⅰ", "半Ⅱ-Ⅱ")},
            {Part::Longitudinal, 0, Fixed(310, 95), Halves(310, L, 115, H / 2, "半Ⅴ-Ⅴ", "半Ⅵ-Ⅵ")},
            {Part::FrameA3, 0, Fixed(0, 0), {}},
            {Part::DetailN1N2, 1, Fixed(560, 240), {}},
            {Part::DetailN3N4, 1, Fixed(560, 170), {}},
            {Part::DetailN5N6, 1, Fixed(560, 60), {}},
            {Part::Schedule, 1, Fixed(740, 210), ScheduleTitle(740, 220)},
            {Part::Notes, 1, Fixed(680, 80), {}},
            {Part::Frame, 1, Fixed(420, 0), {}},
        };
    default: {
        // The sections hang from y = 255 and the plan from y = 160, their titles fixed above them.
        const Item schedule{Part::Schedule, 0, Fixed(300, 135), ScheduleTitle(300, 140)};
        return {
            {Part::Longitudinal, 0, At{290, 0, 255, -H / 2}, Halves(290, L, 275, 0, "半Ⅴ-Ⅴ", "半Ⅵ-Ⅵ")},
            {Part::Transverse, 0, At{140, 0, 255, -H / 2}, Halves(140, B, 275, 0, "半Ⅰ-Ⅰ", "半Ⅱ-Ⅱ")},
            {Part::Plan, 0, At{140, 0, 160, -L / 2}, Halves(140, B, 170, 0, "半Ⅲ-Ⅲ", "半Ⅳ-Ⅳ")},
            {Part::DetailN1N2, 0, Fixed(140, 47), {}},
            {Part::DetailN3N4, 0, At{370, 0, 255, -H / 2}, {}},
            {Part::DetailN5N6, 0, SideBarAndTie(schedule, B, reach, tie), {}},
            schedule,
            {Part::Notes, 0, Fixed(275, 40), {}},
            {Part::FrameA3, 0, Fixed(0, 0), {}},
        };
    }
    }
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
    const double B = m_承台横向宽, L = m_承台纵向宽, H = m_承台厚度;
    const std::vector<Item> items = Layout(Sheets(), B, L, H, SideBarReach(), TieDetailX());

    // The views first, in the layout's order: they leave the counts and lengths the schedule
    // prints. Then the schedule and the notes where they stand.
    using Drawer = glBlockPtr (RebPileCap::*)();
    static const std::map<Part, Drawer> drawers = {
        {Part::Plan, &RebPileCap::DrawPileCapPlan},
        {Part::Transverse, &RebPileCap::DrawTransverseSection},
        {Part::Longitudinal, &RebPileCap::DrawLongitudinalSection},
        {Part::DetailN1N2, &RebPileCap::DrawBarDetailN1N2},
        {Part::DetailN3N4, &RebPileCap::DrawBarDetailN3N4},
        {Part::DetailN5N6, &RebPileCap::DrawBarDetailN5N6},
    };
    std::vector<SheetFit::View> views(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        if (const auto d = drawers.find(items[i].part); d != drawers.end())
            views[i] = {(this->*d->second)(), items[i].at, items[i].titles};
    glBlockPtr schedule, notes;
    std::map<int, SheetFit::Sheet> sheets;
    for (const Item& item : items) {
        sheets.try_emplace(item.sheet, SheetFit::Sheet{Area(item.sheet), {}});
        const double x = item.at.x0, y = item.at.y0;
        if (item.part == Part::Schedule) {
            schedule = DrawRebTable();
            schedule->Change(0, 0, x, y, 0, 1);
            auto title = std::make_shared<glBlock>();
            AddScheduleTitle(*title, item);
            sheets[item.sheet].keepOff.push_back(SheetFit::ExtentOf(schedule));
            sheets[item.sheet].keepOff.push_back(SheetFit::ExtentOf(title));
        } else if (item.part == Part::Notes) {
            notes = DrawNotes(x, y);
            sheets[item.sheet].keepOff.push_back(SheetFit::ExtentOf(notes));
        }
    }

    // Each sheet's views at the largest scale at which they fit there.
    std::map<int, double> scales;
    for (auto& [index, sheet] : sheets) {
        std::vector<SheetFit::View*> onSheet;
        for (size_t i = 0; i < items.size(); ++i)
            if (views[i].block && items[i].sheet == index)
                onSheet.push_back(&views[i]);
        scales[index] = SheetFit::Place(onSheet, sheet);
    }

    auto drawing = std::make_shared<glBlock>();
    glBlock& s = *drawing;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const double x = item.at.x0, y = item.at.y0;
        switch (item.part) {
        case Part::FrameA3:
            s.AddFrameA3(x, y, QStringLiteral("承台钢筋图"), QStringLiteral("S1-2-123"));
            break;
        case Part::Frame:
            s.AddFrameNoName(x, y);
            break;
        case Part::Schedule:
            AddScheduleTitle(s, item);
            s.AddBlock(schedule);
            break;
        case Part::Notes:
            s.AddBlock(notes);
            break;
        default:
            SheetFit::AddTitled(s, views[i], scales[item.sheet]);
            break;
        }
    }
    return drawing;
}
