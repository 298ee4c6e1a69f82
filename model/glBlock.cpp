/*
 * Holds a drawing as a shared, ordered list of optionally keyed entity pointers, and routes block
 * operations through it. Each factory builds an entity and hands it to Append, which gives it the
 * current layer. Transformations are forwarded to every entity. Draw and GetScope both go through
 * Measure, which copies the block's scales and arrow style into the global current style and
 * recomputes the centre m_modX/Y/Z. Draw relies on that order: Showable and every entity's Draw
 * use the centre Measure just set. Positions are 1-based, and only non-empty keys ever match.
 */
#include "glBlock.h"

#include "Geo.h"
#include "GlApi.h"
#include "Numbers.h"
#include "glArc.h"
#include "glArcGeo.h"
#include "glCircle.h"
#include "glPLine.h"
#include "glPLineAlf.h"
#include "glPointer.h"
#include "glPolygon.h"
#include "glText.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// An empty list counts as finite; one NaN or infinity makes the result false.
bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The classes whose pick key RemovePickName clears.
bool IsPickedDimension(const glEntity& e)
{
    // Matches the exact ClassName text, so only these three classes are affected; every other
    // class keeps its pick key.
    static const char* const names[] = {"glDimAng", "glDimLinear", "glDimDiametric"};
    for (const char* n : names)
        if (std::string_view(e.ClassName()) == n)
            return true;
    return false;
}

} // namespace

glBlock::glBlock() : m_ElementS(std::make_shared<ElementList>())
{
    // Makes sure the current style exists, so the block's own style below copies its colours,
    // heights and arrow style; both scales are then forced to 1 whatever the current style held.
    glDimStyle::Current(); // the first block creates the current style
    m_DimStyle = std::make_shared<glDimStyle>();
    m_DimStyle->GlobalScale = 1;
    m_DimStyle->LengthScale = 1;
}

void glBlock::setDimStyle(std::shared_ptr<glDimStyle> style)
{
    // A null style is ignored, so m_DimStyle is never null; Change, ChangeZoom and Measure
    // dereference it unchecked.
    if (style)
        m_DimStyle = std::move(style);
}

void glBlock::Add(const glEntityPtr& oneEle, const QString& sKey)
{
    // Both checks run before anything changes, so a rejected entity keeps its layer and the list
    // is untouched.
    if (!oneEle)
        throw std::invalid_argument("glBlock::Add: no entity");
    if (!sKey.isEmpty())
        for (const Element& e : *m_ElementS)
            if (e.key == sKey)
                throw std::invalid_argument("glBlock::Add: key already present");
    oneEle->setLayer(m_curLayer);
    m_ElementS->push_back({sKey, oneEle});
}

void glBlock::Remove(int index)
{
    // For a 3-element list, positions 1 to 3 are valid and 0 or 4 throw; position 1 erases vector
    // element 0.
    if (index < 1 || index > Count())
        throw std::out_of_range("glBlock::Remove: position outside the list");
    m_ElementS->erase(m_ElementS->begin() + (index - 1));
}

void glBlock::Remove(const QString& key)
{
    for (auto it = m_ElementS->begin(); it != m_ElementS->end(); ++it) {
        // An empty key never matches, not even an entry stored without a key, so Remove(QString())
        // always throws.
        if (!key.isEmpty() && it->key == key) {
            // Returns right after erasing, before the invalidated iterator could be advanced.
            m_ElementS->erase(it);
            return;
        }
    }
    throw std::out_of_range("glBlock::Remove: no entry with that key");
}

void glBlock::AddBlock(const glBlockPtr& vData, bool inheritLayer)
{
    // A null block adds nothing.
    if (!vData)
        return;
    // Count first: a block added to itself (or sharing its list) must not walk a list that grows.
    const ElementList& source = *vData->m_ElementS;
    const size_t n = source.size();
    m_ElementS->reserve(m_ElementS->size() + n);
    for (size_t i = 0; i < n; ++i) {
        // The pointer is copied out of source before the push.
        const glEntityPtr e = source[i].entity;
        // The entity is shared, so its new layer shows in every block that holds it.
        if (inheritLayer)
            e->setLayer(m_curLayer);
        // Keys are not carried over, so the appended entries cannot clash with existing keys.
        m_ElementS->push_back({QString(), e});
    }
}

void glBlock::RemovePickName()
{
    // A Pitch of -1 also takes these dimensions out of Draw(true), which skips every Pitch of 0 or
    // less.
    for (const Element& e : *m_ElementS)
        if (IsPickedDimension(*e.entity))
            e.entity->setPitch(-1);
}

// Empties the shared list itself, so a Clone of this block, or any block given the same list
// through setElementS, is emptied too.
void glBlock::Clear() { m_ElementS->clear(); }

glBlockPtr glBlock::Clone(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    // The constructor gives the copy a fresh style and list; both are replaced just below by this
    // block's own.
    auto copy = std::make_shared<glBlock>();
    copy->name = name;
    copy->m_DimStyle = m_DimStyle;
    // Because the list and the style are both shared, the Change below divides this block's
    // LengthScale too.
    copy->m_ElementS = m_ElementS;
    copy->Change(BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale);
    return copy;
}

std::vector<glEntityPtr> glBlock::Snapshot() const
{
    // Pointers in list order without keys, so callers can loop while the live list grows or
    // entities change.
    std::vector<glEntityPtr> out;
    out.reserve(m_ElementS->size());
    for (const Element& e : *m_ElementS)
        out.push_back(e.entity);
    return out;
}

void glBlock::Draw(bool DrawPickEle)
{
    std::vector<Scope> extents;
    // Fills extents with one entry per element in list order, so extents[i] matches entities[i]
    // below; it also sets the centre the loop draws about.
    Measure(&extents);
    GlApi& gl = GlApi::Current();
    gl.Normal3f(0, 0, 1);
    gl.PushMatrix();
    const std::vector<glEntityPtr> entities = Snapshot();
    for (size_t i = 0; i < entities.size(); ++i) {
        const glEntityPtr& e = entities[i];
        // Pitch 0 or less marks an entity not linked to a parameter.
        if (DrawPickEle && e->Pitch() <= 0)
            continue;
        if (!Showable(extents[i]))
            continue;
        // Every entity gets the block centre and the highlight key.
        e->Draw(m_modX, m_modY, m_modZ, m_HighLightKey);
    }
    gl.PopMatrix();
}

bool glBlock::Showable(const Scope& e) const
{
    // The view takes coordinates relative to the centre as 32-bit floats. An entity whose numbers
    // overflowed, or that lies beyond what such floats hold (with room for what an entity draws
    // past its extent, a bulge for instance), would reach the view as infinite points: it is
    // left out of the drawing as it is left out of the extent.
    constexpr double kReach = 1E36;
    const double centre[3] = {m_modX, m_modY, m_modZ};
    // k runs over min x, y, z and then max x, y, z, and k % 3 picks the matching centre
    // coordinate. The negated comparison also rejects a NaN difference. A min x of 2E36 about a
    // centre x of 0 fails.
    for (int k = 0; k < 6; ++k)
        if (!std::isfinite(e[k]) || !(std::fabs(e[k] - centre[k % 3]) <= kReach))
            return false;
    return true;
}

void glBlock::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    // PScale is compared with exactly 0; any nonzero finite scale is applied.
    if (PScale == 0 || !AllFinite({BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale}))
        return;
    for (const Element& e : *m_ElementS)
        e.entity->Change(BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale);
    // Keeps printed values at the original lengths: with PScale 2 a line is drawn twice as long
    // and LengthScale halves, so the printed value is unchanged.
    m_DimStyle->LengthScale /= PScale;
}

void glBlock::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    if (ScaleX == 0 || ScaleY == 0 || !AllFinite({BasePtX, BasePtY, ScaleX, ScaleY}))
        return;
    for (const Element& e : *m_ElementS)
        e.entity->ChangeZoom(BasePtX, BasePtY, ScaleX, ScaleY);
    // Only ScaleX adjusts LengthScale; ScaleY changes the geometry alone.
    m_DimStyle->LengthScale /= ScaleX;
}

void glBlock::Mirror(double X1, double Y1, double X2, double Y2, bool Duplicate)
{
    if (!Duplicate) {
        // Each entity flips in place and the list keeps its length.
        for (const Element& e : *m_ElementS)
            e.entity->Mirror(X1, Y1, X2, Y2);
        return;
    }
    // Looping over a snapshot limits the loop to the original entities while the copies go onto
    // the live list; 3 entities that all clone give 6.
    const std::vector<glEntityPtr> originals = Snapshot();
    for (const glEntityPtr& e : originals) {
        glEntityPtr copy = e->Clone();
        if (!copy)
            continue; // a class that cannot copy itself gets no mirror image
        copy->Mirror(X1, Y1, X2, Y2);
        // Copies carry no key and keep the layer their Clone gave them rather than the current
        // layer.
        m_ElementS->push_back({QString(), copy});
    }
}

Scope glBlock::GetScope(bool InnerScope)
{
    const std::optional<Scope> measured = Measure(nullptr);
    // An empty block, or one whose every extent is non-finite, reports six zeros and keeps its
    // previous centre.
    if (!measured)
        return Scope{0, 0, 0, 0, 0, 0};
    Scope r = *measured;
    // The offset uses the centre Measure has just computed, so the result is symmetric: a min x of
    // 0 and a max x of 10 become -5 and 5.
    if (InnerScope) {
        r[0] -= m_modX;
        r[3] -= m_modX;
        r[1] -= m_modY;
        r[4] -= m_modY;
        r[2] -= m_modZ;
        r[5] -= m_modZ;
    }
    return r;
}

std::optional<Scope> glBlock::Measure(std::vector<Scope>* extents)
{
    // The block's settings go into the global style before any extent is asked for, because
    // annotation entities read that style to size themselves.
    const auto current = glDimStyle::Current();
    current->GlobalScale = m_DimStyle->GlobalScale;
    current->LengthScale = m_DimStyle->LengthScale;
    current->ArrowStyle = m_DimStyle->ArrowStyle;

    Scope r{0, 0, 0, 0, 0, 0};
    bool any = false;
    if (extents)
        extents->reserve(m_ElementS->size());
    for (const Element& element : *m_ElementS) {
        const Scope e = element.entity->GetScope();
        // Non-finite extents are still recorded, which keeps the indices aligned with the list;
        // Showable later rejects them.
        if (extents)
            extents->push_back(e);
        // An entity that reports a non-finite extent (degenerate input) must not poison the block.
        if (!AllFinite({e[0], e[1], e[2], e[3], e[4], e[5]}))
            continue;
        // The first finite extent seeds r, so the zeros r started with never enter the union.
        if (!any) {
            r = e;
            any = true;
            continue;
        }
        // Indices 0 to 2 hold the minima and 3 to 5 the maxima.
        for (int k = 0; k < 3; ++k)
            if (r[k] > e[k])
                r[k] = e[k];
        for (int k = 3; k < 6; ++k)
            if (r[k] < e[k])
                r[k] = e[k];
    }
    if (!any)
        return std::nullopt;
    // Halved before adding: the sum of two coordinates near the largest double overflows.
    m_modX = r[0] / 2 + r[3] / 2;
    m_modY = r[1] / 2 + r[4] / 2;
    m_modZ = r[2] / 2 + r[5] / 2;
    return r;
}

void glBlock::setElementS(std::shared_ptr<ElementList> list)
{
    // Null is ignored, so m_ElementS is never null; otherwise this block shares the given list
    // with every other holder.
    if (list)
        m_ElementS = std::move(list);
}

glEntityPtr glBlock::Item(int index) const
{
    // 1-based, as in Remove(int).
    if (index < 1 || index > Count())
        throw std::out_of_range("glBlock::Item: position outside the list");
    return (*m_ElementS)[index - 1].entity;
}

glEntityPtr glBlock::Item(const QString& key) const
{
    for (const Element& e : *m_ElementS)
        if (!key.isEmpty() && e.key == key)
            return e.entity;
    throw std::out_of_range("glBlock::Item: no entry with that key");
}

void glBlock::ToDWG()
{
    // The temporary snapshot lives for the whole loop.
    for (const glEntityPtr& e : Snapshot()) {
        try {
            e->ToDWG();
        } catch (...) {
            // An entity's export never fails to its caller; the next entity still goes out.
        }
        // Events are processed only when a Qt application object exists, so the export also runs
        // without one.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
}

// ---- Factories of the line entity ----

glLinePtr glBlock::AddLine(double X1, double Y1, double X2, double Y2, int32_t Color, int16_t Width, int16_t LineType)
{
    auto line = std::make_shared<glLine>();
    line->setsPtX(X1);
    line->setsPtY(Y1);
    line->setePtX(X2);
    line->setePtY(Y2);
    line->LWidth = Width;
    line->LType = LineType;
    line->lColor = Color;
    // Append returns the typed pointer, so the caller gets a glLinePtr rather than a plain entity.
    return Append(line);
}

// ---- Factories of polylines, arcs, circles, dots, filled polygons and direction polylines ----

void glBlock::AddPLine(const std::vector<double>& Pts, bool Lclose, int32_t Color, int16_t Width, int16_t LineType)
{
    auto e = std::make_shared<glPLine>();
    e->setPts(Pts);
    e->setLclose(Lclose);
    e->Is3DLine = false;
    e->LWidth = Width;
    e->LType = LineType;
    e->lColor = Color;
    Append(e);
}

void glBlock::AddRectang(double X1, double Y1, double X2, double Y2, int32_t Color, int16_t Width, int16_t LineType)
{
    auto e = std::make_shared<glPLine>();
    // Each vertex's bulge is 0, so all four sides are straight; the closing flag supplies the side
    // back to (X1, Y1).
    e->setPts({X1, Y1, 0, X1, Y2, 0, X2, Y2, 0, X2, Y1, 0});
    e->LWidth = Width;
    e->LType = LineType;
    e->lColor = Color;
    e->setLclose(true);
    Append(e);
}

void glBlock::AddPLineAlf(const std::vector<double>& Pts, bool Lclose, int32_t Color, int16_t Width,
                          int16_t LineType)
{
    auto e = std::make_shared<glPLineAlf>();
    e->setPts(Pts);
    e->setLclose(Lclose);
    e->LWidth = Width;
    e->LType = LineType;
    e->lColor = Color;
    Append(e);
}

void glBlock::AddPolygon(const std::vector<double>& Pts, int32_t Color)
{
    auto e = std::make_shared<glPolygon>();
    e->setPts(Pts);
    e->lColor = Color;
    Append(e);
}

void glBlock::AddArc(double sPtX, double sPtY, double sPtAng, double Radius, double length, int16_t Direction,
                     int32_t Color, int16_t Width, int16_t LineType)
{
    auto e = std::make_shared<glArc>();
    e->setSPtX(sPtX);
    e->setSPtY(sPtY);
    e->setSPtAng(sPtAng);
    e->setRadius(Radius);
    e->setLength(length);
    e->setDirection(Direction);
    e->LWidth = Width;
    e->LType = LineType;
    e->lColor = Color;
    Append(e);
}

void glBlock::AddArcGeo(double cPtX, double cPtY, double Radius, double StartD, double EndD, int32_t Color,
                        int16_t Width, int16_t LineType)
{
    auto e = std::make_shared<glArcGeo>();
    e->cPtX = cPtX;
    e->cPtY = cPtY;
    e->Radius = Radius;
    e->StartD = StartD;
    e->EndD = EndD;
    e->lColor = Color;
    e->LWidth = Width;
    e->LType = LineType;
    Append(e);
}

void glBlock::AddCircle(double CenX, double CenY, double Radius, int32_t Color, int16_t Width, int16_t LineType)
{
    auto e = std::make_shared<glCircle>();
    e->cPtX = CenX;
    e->cPtY = CenY;
    e->Radius = Radius;
    e->LWidth = Width;
    e->LType = LineType;
    e->lColor = Color;
    Append(e);
}

void glBlock::AddPointer(double CenX, double CenY, double Radius, int32_t Color)
{
    auto e = std::make_shared<glPointer>();
    e->cPtX = CenX;
    e->cPtY = CenY;
    e->Radius = Radius;
    e->lColor = Color;
    Append(e);
}

// ---- Factories of texts, symbols, break lines and page tags ----

void glBlock::AddText(double insX, double insY, const QString& Text, double Height, double Angle, double FontWH,
                      int32_t TextType, int32_t Color, int32_t AlignMode, bool LockSize)
{
    auto t = std::make_shared<glText>();
    t->insPtX = insX;
    t->insPtY = insY;
    t->Text = Text;
    t->setHeight(Height);
    t->Angle = Angle;
    t->setFontWH(FontWH);
    t->TextType = TextType;
    t->lColor = Color;
    t->AlignMode = AlignMode;
    t->LockSize = LockSize;
    Append(t);
}

void glBlock::AddSymbol(double insPtX, double insPtY, double Height, double Angle, const QString& Text, int16_t lColor)
{
    // Only the colour is set after MakeSymbol builds the entity.
    auto symbol = Geo::MakeSymbol(insPtX, insPtY, Height, Angle, Text);
    symbol->lColor = lColor;
    Append(symbol);
}

void glBlock::AddBreakLine(double sPtX, double sPtY, double ePtX, double ePtY, double, double Size, double lColor)
{
    const double L = Geo::Distance2D(sPtX, sPtY, ePtX, ePtY);
    const double S = Size;
    // The zigzag is point-symmetric, so the direction need only be known up to a half turn.
    double a;
    // A vertical segment would divide by zero inside atan, so it gets a right angle directly.
    // Otherwise atan returns an angle within a half turn, which is enough given the symmetry.
    if (ePtX == sPtX)
        a = ePtY < sPtY ? 3 * Geo::PI / 2 : Geo::PI / 2;
    else
        a = std::atan((ePtY - sPtY) / (ePtX - sPtX));
    auto line = std::make_shared<glPLine>();
    // The shape lies on the x axis centred on the origin: a line from -L/2 to -S/2, a zigzag
    // through (-0.7S, 0.5S) and (0.7S, -0.5S), then a line from S/2 to L/2. With S 6 the zigzag
    // spans -4.2 to 4.2.
    line->setPts({-L / 2, 0, 0, -S / 2, 0, 0, -0.7 * S, 0.5 * S, 0, 0.7 * S, -0.5 * S, 0, S / 2, 0, 0, L / 2, 0, 0});
    line->lColor = Numbers::RoundToLong(lColor);
    // Rotating by a about the origin and then moving the origin to the segment's midpoint lays the
    // shape over the segment.
    line->Change(0, 0, sPtX / 2 + ePtX / 2, sPtY / 2 + ePtY / 2, a, 1); // halved first: no overflow
    Append(line);
}

void glBlock::AddFrameTag(double insPtX, double insPtY, int32_t PageNO, int32_t PageNum, double ScaleX, double ScaleY)
{
    const double x = insPtX, y = insPtY;
    // Every tag line is green (0xFF00), width 1 and solid; every text is 4 high, width factor
    // 0.78, default colour and align mode 4.
    auto line = [&](double x1, double y1, double x2, double y2) { AddLine(x1, y1, x2, y2, 0xFF00, 1, 0); };
    auto text = [&](double tx, double ty, const QString& s) { AddText(tx, ty, s, 4, 0, 0.78, 0, -1, 4, false); };
    // One nonzero scale is enough to add the scale row.
    const bool scales = !(ScaleX == 0 && ScaleY == 0);
    if (!scales) {
        // One 8-unit row between x-40 and x, split at x-20; lines are drawn only on the left, in
        // the middle and at the bottom.
        line(x - 40, y, x - 40, y - 8);
        line(x - 20, y, x - 20, y - 8);
        line(x, y - 8, x - 40, y - 8);
    } else {
        // Three 8-unit rows: page numbers, then the scale caption with no split, then the
        // horizontal and vertical scales.
        line(x - 40, y, x - 40, y - 24);
        line(x - 40, y - 8, x, y - 8);
        line(x - 40, y - 16, x, y - 16);
        line(x - 40, y - 24, x, y - 24);
        line(x - 20, y, x - 20, y - 8);
        line(x - 20, y - 16, x - 20, y - 24);
    }
    // Texts sit at the cell centres: x-30 and x-10 across, y-4, y-12 and y-20 down the rows.
    text(x - 30, y - 4, QStringLiteral("第 %1 页").arg(PageNO));
    text(x - 10, y - 4, QStringLiteral("共 %1 页").arg(PageNum));
    if (scales) {
        text(x - 20, y - 12, QStringLiteral("比例尺"));
        text(x - 30, y - 20, QStringLiteral("水平1:") + Numbers::ToText(ScaleX));
        text(x - 10, y - 20, QStringLiteral("垂直1:") + Numbers::ToText(ScaleY));
    }
}
