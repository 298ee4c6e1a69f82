// The cap beam's parameters: the grid's lists, the value entries with their limits and the
// layouts they regenerate; the skew, the piers, the bar positions and the cover outline every bar
// is measured in; which skeleton carries which bar.
#include "RebCapBeam.h"

#include "BarEnds.h"
#include "Geo.h"
#include "Numbers.h"
#include "RebTables.h"
#include "SpacingList.h"
#include "StirrupGroups.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

using Convert = ValueTable::Convert;
using Read = ValueTable::Read;

std::map<int32_t, QStringList> ParamLists()
{
    const QStringList full = {
        QStringLiteral("&构造参数(cm)&盖梁宽度=盖梁宽度"),
        QStringLiteral("盖梁厚度=盖梁厚度"),
        QStringLiteral("盖梁中部高=盖梁中部高"),
        QStringLiteral("盖梁端部高=盖梁端部高"),
        QStringLiteral("左悬臂长=左悬臂长"),
        QStringLiteral("右悬臂长=右悬臂长"),
        QStringLiteral("桥墩间距布置$=桥墩间距布置==独墩:输入0； 双墩:输入间距； 多墩:输入200+300"),
        QStringLiteral("桥墩类型{圆柱墩;桥墩直径#1;桥墩横向宽#0;桥墩纵向宽#0|方柱墩;桥墩直径#0;桥墩横向宽#1;桥墩纵向宽#1}=桥墩类型"),
        QStringLiteral("桥墩直径=桥墩直径"),
        QStringLiteral("桥墩横向宽=桥墩横向宽"),
        QStringLiteral("桥墩纵向宽=桥墩纵向宽"),
        QStringLiteral("盖梁砼标号{C20|C25|C30|C35|C40}=盖梁砼标号"),
        QStringLiteral("钢筋保护层厚=钢筋保护层厚"),
        QStringLiteral("斜交角度=斜交角度"),
        QStringLiteral("盖梁个数=盖梁个数"),
        QStringLiteral("绘图比例(1:x)=绘图比例"),
        QStringLiteral("&骨架钢筋&主筋直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=主筋直径"),
        QStringLiteral("主筋间距=主筋间距"),
        QStringLiteral("骨架A包含钢筋{上缘加强筋|弯起筋N3a|弯起筋N3b|弯起筋N3c|下缘加强筋}L=A类骨架包含钢筋"),
        QStringLiteral("骨架B包含钢筋{上缘加强筋|弯起筋N3a|弯起筋N3b|弯起筋N3c|下缘加强筋}L=B类骨架包含钢筋"),
        QStringLiteral("骨架钢筋排列顺序$=骨架钢筋排列顺序"),
        QStringLiteral("N3a弯起钢筋类型{通长|截断}=N3a钢筋类型"),
        QStringLiteral("N3b弯起钢筋类型{通长|截断}=N3b钢筋类型"),
        QStringLiteral("N3c弯起钢筋类型{通长|截断}=N3c钢筋类型"),
        QStringLiteral("墩顶内侧距离=墩顶内侧距离"),
        QStringLiteral("墩顶外侧距离=墩顶外侧距离"),
        QStringLiteral("弯起钢筋间距=弯起钢筋间距"),
        QStringLiteral("弯起钢筋弯钩长度=弯起钢筋弯钩长"),
        QStringLiteral("&箍筋&箍筋直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=箍筋直径"),
        QStringLiteral("箍筋标准间距=箍筋标准间距"),
        QStringLiteral("箍筋加密间距=箍筋加密间距"),
        QStringLiteral("悬臂箍筋间距=悬臂箍筋间距"),
        QStringLiteral("柱顶箍筋加密段长=柱顶箍筋加密段长"),
        QStringLiteral("箍筋配筋方式$=箍筋配筋方式"),
        QStringLiteral("&分布钢筋&分布钢筋直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=分布钢筋直径"),
        QStringLiteral("分布钢筋间距=分布钢筋间距"),
    };
    QStringList reinforcement = {QStringLiteral("&构造参数(cm)&盖梁砼标号{C20|C25|C30|C35|C40}=盖梁砼标号"), full[12],
                                 full[15]};
    reinforcement += full.mid(16);
    return {{0, full}, {1, reinforcement}, {2, {full[15]}}};
}

// A length in centimetres, read strictly. One beyond 1e5 cm (a kilometre) is no number: the
// stirrup and distribution runs along such a cap would keep the drawing busy for minutes.
constexpr double kLongestCm = 1e5;
Convert Length()
{
    Convert c = Convert::Length(Read::Strict);
    c.maxMagnitude = kLongestCm;
    return c;
}

// Option and diameter indexes: whole numbers of 32 bits, halves to even.
Convert Index()
{
    Convert c;
    c.read = Read::StrictWhole;
    return c;
}

// The skew in degrees, 0 to 180 both included (both mean a square cap). Beyond them the skew
// factor turns negative and every length along the cap with it.
Convert Skew()
{
    Convert c;
    c.read = Read::Strict;
    c.above = std::nextafter(0.0, -1.0);
    c.below = std::nextafter(180.0, 181.0);
    return c;
}

// A text row stored through `store`, reported as stored.
ValueTable::Row Text(const QString& key, QString& field, std::function<QString(const QString&)> store = {})
{
    ValueTable::Row r;
    r.key = key;
    r.storeText = [&field, store](const QString& v) {
        field = store ? store(v) : v;
        return true;
    };
    r.report = [&field] { return field; };
    return r;
}

} // namespace

RebCapBeam::RebCapBeam() : TableDesign({ValueTable::Lookup::KeyHash, true, true})
{
    AddRows();
    m_table.SetParamLists(ParamLists(), {QString()});
}

void RebCapBeam::AddRows()
{
    // A length; `least` is the smallest the field takes (a smaller value is stored as it).
    auto length = [this](const QString& key, double& field, std::optional<double> least = std::nullopt) {
        ValueTable::Row r = ValueTable::Length(key, field, Length());
        if (least)
            r.store = [&field, least](double v) { field = v < *least ? *least : v; };
        m_table.Add(std::move(r));
    };
    // A size the bar positions follow: the layouts it regenerates when adjusting, told whether
    // the number of positions changed.
    auto positionSize = [this](const QString& key, double& field, double least,
                               std::function<void(bool changed)> adjust) {
        ValueTable::Row r = ValueTable::Length(key, field, Length());
        r.store = [this, &field, least](double v) {
            m_previousSpacings = PositionSpacings();
            field = v < least ? least : v;
        };
        r.then = [this, adjust](const ValueTable::Applied& a) {
            if (a.stored && a.adjust)
                adjust(PositionSpacings() != m_previousSpacings);
        };
        m_table.Add(std::move(r));
    };
    auto index = [this](const QString& key, int32_t& field) { m_table.Add(ValueTable::Count(key, field, Index())); };
    // The drawing scale and the number of caps: the leading number of the text (0 for none) made a
    // 16-bit whole number, `least` at the least.
    auto shortWhole = [this](const QString& key, int32_t& field, double least) {
        Convert c = Convert::Short(Read::LeadingWhole);
        c.atLeast = least;
        m_table.Add(ValueTable::Count(key, field, c));
    };
    const double lowest = -std::numeric_limits<double>::infinity();

    length(QStringLiteral("盖梁宽度"), m_盖梁宽度, 2);
    positionSize(QStringLiteral("盖梁厚度"), m_盖梁厚度, 0.5, [this](bool changed) {
        RegenStirrupLayout();
        if (changed)
            RegenSkeletonOrder();
    });
    {
        // The densified stirrups over a column follow the cap's depth. A depth whose densified
        // length no length entry takes is refused: a copy read from the values would lose it.
        ValueTable::Row r = ValueTable::Length(QStringLiteral("盖梁中部高"), m_盖梁中部高, Length());
        auto previous = std::make_shared<double>(m_盖梁中部高);
        r.store = [this, previous](double v) {
            *previous = m_盖梁中部高;
            m_盖梁中部高 = v;
        };
        r.then = [this, previous](const ValueTable::Applied& a) {
            if (!a.stored || !a.adjust)
                return;
            const double densified = Numbers::Round(m_盖梁中部高 + 0.04, 1) + 0.2;
            if (std::fabs(densified) * 100 > kLongestCm)
                m_盖梁中部高 = *previous;
            else
                m_柱顶箍筋加密段长 = densified;
        };
        m_table.Add(std::move(r));
    }
    length(QStringLiteral("盖梁端部高"), m_盖梁端部高);
    length(QStringLiteral("左悬臂长"), m_左悬臂长);
    length(QStringLiteral("右悬臂长"), m_右悬臂长);
    m_table.Add(SpacingList::Row(QStringLiteral("桥墩间距布置"), m_桥墩间距布置));
    index(QStringLiteral("桥墩类型"), m_桥墩类型);
    length(QStringLiteral("桥墩直径"), m_桥墩直径);
    length(QStringLiteral("桥墩横向宽"), m_桥墩横向宽);
    length(QStringLiteral("桥墩纵向宽"), m_桥墩纵向宽);
    index(QStringLiteral("盖梁砼标号"), m_盖梁砼标号);
    positionSize(QStringLiteral("钢筋保护层厚"), m_钢筋保护层厚, lowest, [this](bool changed) {
        if (changed)
            RegenSkeletonOrder();
        RegenStirrupLayout();
    });
    m_table.Add(ValueTable::Plain(QStringLiteral("斜交角度"), m_斜交角度, Skew()));
    shortWhole(QStringLiteral("盖梁个数"), m_盖梁个数, lowest);
    shortWhole(QStringLiteral("绘图比例"), m_绘图比例, 10);
    m_table.Add(RebTables::DiameterRow(QStringLiteral("主筋直径"), m_主筋直径, Index()));
    positionSize(QStringLiteral("主筋间距"), m_主筋间距, 0.05, [this](bool changed) {
        RegenStirrupLayout();
        if (changed)
            RegenSkeletonOrder();
        RegenStirrupLayout();
    });
    m_table.Add(Text(QStringLiteral("A类骨架包含钢筋"), m_A类骨架包含钢筋));
    m_table.Add(Text(QStringLiteral("B类骨架包含钢筋"), m_B类骨架包含钢筋));
    {
        ValueTable::Row r = Text(QStringLiteral("骨架钢筋排列顺序"), m_骨架钢筋排列顺序,
                                 [](const QString& v) { return v.toUpper(); });
        r.then = [this](const ValueTable::Applied& a) {
            if (a.adjust)
                PadSkeletonOrder();
        };
        m_table.Add(std::move(r));
    }
    index(QStringLiteral("N3a钢筋类型"), m_N3钢筋类型[0]);
    index(QStringLiteral("N3b钢筋类型"), m_N3钢筋类型[1]);
    index(QStringLiteral("N3c钢筋类型"), m_N3钢筋类型[2]);
    length(QStringLiteral("墩顶内侧距离"), m_墩顶内侧距离);
    length(QStringLiteral("墩顶外侧距离"), m_墩顶外侧距离);
    length(QStringLiteral("弯起钢筋间距"), m_弯起钢筋间距);
    length(QStringLiteral("弯起钢筋弯钩长"), m_弯起钢筋弯钩长);
    m_table.Add(RebTables::DiameterRow(QStringLiteral("箍筋直径"), m_箍筋直径, Index()));
    length(QStringLiteral("箍筋标准间距"), m_箍筋标准间距, 0.05);
    length(QStringLiteral("箍筋加密间距"), m_箍筋加密间距, 0.05);
    length(QStringLiteral("悬臂箍筋间距"), m_悬臂箍筋间距, 0.05);
    length(QStringLiteral("柱顶箍筋加密段长"), m_柱顶箍筋加密段长);
    m_table.Add(Text(QStringLiteral("箍筋配筋方式"), m_箍筋配筋方式));
    m_table.Add(RebTables::DiameterRow(QStringLiteral("分布钢筋直径"), m_分布钢筋直径, Index()));
    length(QStringLiteral("分布钢筋间距"), m_分布钢筋间距, 0.05);
}

// ---- Layouts ----

double RebCapBeam::PositionSpacings() const
{
    return Numbers::Round((m_盖梁厚度 - 2 * m_钢筋保护层厚) / m_主筋间距, 0);
}

// The positions are numbered as 16-bit whole numbers: a cover of more than half the thickness
// leaves none, and so does a count beyond that range.
bool RebCapBeam::PositionsInRange(double n) const { return n >= 0 && n <= 32766; }

void RebCapBeam::RegenSkeletonOrder()
{
    const double n = PositionSpacings();
    if (!PositionsInRange(n))
        return;
    const auto count = qsizetype(n) + 1;
    QString order(count, u'A');
    for (qsizetype i = 0; i <= (count - 1) / 2; ++i) {
        const QChar letter = i % 2 == 0 ? u'A' : u'B';
        order[i] = letter;
        order[count - 1 - i] = letter;
    }
    m_骨架钢筋排列顺序 = order;
}

void RebCapBeam::RegenStirrupLayout()
{
    const double n = PositionSpacings();
    if (!PositionsInRange(n))
        return;
    m_箍筋配筋方式 = StirrupGroups::Default(n + 1, 22);
}

void RebCapBeam::PadSkeletonOrder()
{
    QString order;
    for (const QChar ch : m_骨架钢筋排列顺序)
        if (ch == u'A' || ch == u'B')
            order += ch;
    if (order.isEmpty())
        order = QStringLiteral("A");
    const double n = PositionSpacings();
    if (PositionsInRange(n) && order.size() < qsizetype(n) + 1)
        order += QString(qsizetype(n) + 1 - order.size(), order.back());
    m_骨架钢筋排列顺序 = order;
}

QString RebCapBeam::ParseStirrupLayout() const
{
    const double n = PositionSpacings();
    return StirrupGroups::Normalise(m_箍筋配筋方式, PositionsInRange(n) ? n + 1 : 0);
}

// ---- What the bars are measured in ----

double RebCapBeam::SkewFactor() const
{
    const double k = std::cos((90 - m_斜交角度) * Geo::PI / 180);
    return std::fabs(k) < 0.1 ? 1 : k;
}

double RebCapBeam::Segment::Length() const { return std::hypot(x2 - x1, y2 - y1); }

namespace {

glLinePtr NewLine(double x1, double y1, double x2, double y2)
{
    auto l = std::make_shared<glLine>();
    l->setsPtX(x1);
    l->setsPtY(y1);
    l->setePtX(x2);
    l->setePtY(y2);
    return l;
}

// The sine of the angle from a's direction to b's; NaN when either has no length.
double SineBetween(const glLine& a, const glLine& b)
{
    const double ax = a.ePtX() - a.sPtX(), ay = a.ePtY() - a.sPtY();
    const double bx = b.ePtX() - b.sPtX(), by = b.ePtY() - b.sPtY();
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    return (ax / la) * (by / lb) - (ay / la) * (bx / lb);
}

// The box a corner of the cover outline lies in: the cap's, widened by the cover.
struct CornerBox {
    double minX, maxX, minY, maxY;
    bool Holds(double x, double y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

// Where the infinite lines through a and b cross; nothing when they are parallel (or one has no
// length) or the crossing lies outside `box`. Two lines a hair off parallel, offset to either
// side (a cover against a soffit above the top), cross kilometres away: a corner there is no
// corner of the cap, so the lines keep their own ends, as parallel ones do.
std::optional<std::array<double, 2>> Crossing(const glLinePtr& a, const glLinePtr& b, const CornerBox& box)
{
    if (!(std::fabs(SineBetween(*a, *b)) > RebCapBeamStyle::kParallel))
        return std::nullopt;
    const std::vector<double> p = a->GetCrossPt(b);
    if (p.size() < 2 || !box.Holds(p[0], p[1]))
        return std::nullopt;
    return std::array<double, 2>{p[0], p[1]};
}

void SetStart(glLine& l, const std::array<double, 2>& p)
{
    l.setsPtX(p[0]);
    l.setsPtY(p[1]);
}

void SetEnd(glLine& l, const std::array<double, 2>& p)
{
    l.setePtX(p[0]);
    l.setePtY(p[1]);
}

} // namespace

RebCapBeam::CoverLines RebCapBeam::CoverOutline() const
{
    const double k = SkewFactor(), W = m_盖梁宽度, Hm = m_盖梁中部高, He = m_盖梁端部高, c = m_钢筋保护层厚;
    const double end = W / (2 * k);
    const double reach = std::fabs(end) + std::fabs(c);
    const CornerBox box{-reach, reach, std::min({0.0, -He, -Hm}) - std::fabs(c), std::max({0.0, -He, -Hm}) + std::fabs(c)};
    CoverLines o;
    o.leftEnd = NewLine(-end + c, -c, -end + c, -He);
    o.leftSlope = NewLine(-end, -He, (-W / 2 + m_左悬臂长) / k, -Hm)->Offset(-c);
    if (const auto p = Crossing(o.leftEnd, o.leftSlope, box)) {
        SetEnd(*o.leftEnd, *p);
        SetStart(*o.leftSlope, *p);
    }
    o.middle = NewLine(-end, c - Hm, end, c - Hm);
    if (const auto p = Crossing(o.middle, o.leftSlope, box)) {
        SetEnd(*o.leftSlope, *p);
        SetStart(*o.middle, *p);
    }
    o.rightSlope = NewLine(end, -He, (W / 2 - m_右悬臂长) / k, -Hm)->Offset(c);
    if (const auto p = Crossing(o.middle, o.rightSlope, box)) {
        SetEnd(*o.middle, *p);
        SetEnd(*o.rightSlope, *p);
    }
    o.rightEnd = NewLine(end - c, -c, end - c, -He);
    if (const auto p = Crossing(o.rightEnd, o.rightSlope, box)) {
        SetEnd(*o.rightEnd, *p);
        SetStart(*o.rightSlope, *p);
    }
    return o;
}

RebCapBeam::Layout RebCapBeam::Geometry() const
{
    Layout g;
    g.k = SkewFactor();
    g.spacings = SpacingList::ParseSpacingList(m_桥墩间距布置);
    g.S = SpacingList::SumArray(g.spacings);
    double x = (m_左悬臂长 - m_右悬臂长 - g.S) * 0.5 / g.k;
    g.axes.push_back(x);
    for (size_t i = 1; i < g.spacings.size(); ++i) {
        x += g.spacings[i] / g.k;
        g.axes.push_back(x);
    }
    g.n = PositionSpacings();
    const bool inRange = PositionsInRange(g.n);
    g.positions = inRange ? g.n + 1 : 0;
    g.pitch = inRange && g.n >= 1 ? (m_盖梁厚度 - 2 * m_钢筋保护层厚) / g.n : 0;
    g.cover = CoverOutline();
    return g;
}

double RebCapBeam::OuterDiameterM() const { return BarEnds::OuterDiameter(m_主筋直径) / 1000; }

// ---- Skeletons ----

bool RebCapBeam::InEitherSkeleton(const QString& item) const
{
    return (m_A类骨架包含钢筋.contains(item) && m_骨架钢筋排列顺序.contains(u'A')) ||
           (m_B类骨架包含钢筋.contains(item) && m_骨架钢筋排列顺序.contains(u'B'));
}

RebCapBeam::Skeleton RebCapBeam::SkeletonOfBentBar(const QString& mark) const
{
    if (m_A类骨架包含钢筋.contains(mark) && m_骨架钢筋排列顺序.contains(u'A'))
        return Skeleton::A;
    if (m_B类骨架包含钢筋.contains(mark) && m_骨架钢筋排列顺序.contains(u'B'))
        return Skeleton::B;
    return Skeleton::None;
}

bool RebCapBeam::HeldBySkeleton(Skeleton type, const QString& item) const
{
    switch (type) {
    case Skeleton::A:
        return m_A类骨架包含钢筋.contains(item);
    case Skeleton::B:
        return m_B类骨架包含钢筋.contains(item) && !m_A类骨架包含钢筋.contains(item);
    case Skeleton::None:
        break;
    }
    return false;
}

double RebCapBeam::LettersInOrder(QChar letter, double count) const
{
    const qsizetype end = count < double(m_骨架钢筋排列顺序.size()) ? qsizetype(std::max(count, 0.0))
                                                                      : m_骨架钢筋排列顺序.size();
    return double(QStringView(m_骨架钢筋排列顺序).left(end).count(letter));
}
