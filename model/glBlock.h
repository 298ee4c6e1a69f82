#pragma once
// The drawing container: an ordered list of entities (the drawing and export order), a dimension
// style of its own, the layer given to entities added next, the highlight key, and the centre of
// its last measured extent. Entities are shared by reference: the same entity may sit in several
// blocks, and a transformation through one block moves it in all of them.
#include "glDimStyle.h"
#include "glEntity.h"
#include "glLine.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class glBlock;
using glBlockPtr = std::shared_ptr<glBlock>;

class glBlock {
public:
    struct Element {
        QString key; // empty for entities added without one
        glEntityPtr entity;
    };
    using ElementList = std::vector<Element>;

    glBlock();

    QString name;

    // The block's own style; writing shares the given object.
    const std::shared_ptr<glDimStyle>& DimStyle() const { return m_DimStyle; }
    void setDimStyle(std::shared_ptr<glDimStyle> style);
    void setDimStyleLengthScale(double value) { m_DimStyle->LengthScale = value; }
    void setDimStyleGlobalScale(double value) { m_DimStyle->GlobalScale = value; }

    void SetCurLayer(const QString& LayerName) { m_curLayer = LayerName; }
    const QString& CurLayer() const { return m_curLayer; }
    int32_t HighLightKey() const { return m_HighLightKey; }
    void setHighLightKey(int32_t key) { m_HighLightKey = key; }
    double modX() const { return m_modX; }
    double modY() const { return m_modY; }
    double modZ() const { return m_modZ; }

    // Gives oneEle the current layer and appends it; a key already present throws.
    void Add(const glEntityPtr& oneEle, const QString& sKey = QString());
    // Removes the entry at a 1-based position or with a key; throws std::out_of_range otherwise.
    void Remove(int index);
    void Remove(const QString& key);
    // Appends vData's entity objects (shared); with inheritLayer they move to the current layer.
    void AddBlock(const glBlockPtr& vData, bool inheritLayer = false);
    // Dimensions (linear, angular, diameter) can no longer be picked or highlighted.
    void RemovePickName();
    void Clear();

    // A block sharing this block's name, style and element list, then transformed; because the
    // list and entities are shared, this block moves too.
    glBlockPtr Clone(double BasePtX = 0, double BasePtY = 0, double ToPtX = 0, double ToPtY = 0, double Alfer = 0,
                     double PScale = 1);

    // Emits the drawing; with DrawPickEle only entities standing for a parameter (Pitch > 0).
    // Entities left out of the extent (numbers that overflowed) draw nothing, nor do those lying
    // beyond what the view's 32-bit coordinates hold about the centre.
    void Draw(bool DrawPickEle = false);
    // A PScale of 0 (or any non-finite argument) leaves the block as it is: it would collapse the
    // drawing and make the style's length scale infinite.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer = 0, double PScale = 1);
    // A zero or non-finite factor leaves the block as it is, for the same reason.
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY);
    // The default axis is the y axis. Duplicate keeps the entities and appends their mirror images.
    void Mirror(double X1 = 0, double Y1 = 0, double X2 = 0, double Y2 = 100, bool Duplicate = false);
    // The union of the entities' extents (six zeros when empty); passes this block's scales and
    // arrow style into the current style. InnerScope gives it relative to the new centre.
    Scope GetScope(bool InnerScope = false);

    const std::shared_ptr<ElementList>& ElementS() const { return m_ElementS; }
    void setElementS(std::shared_ptr<ElementList> list);
    int Count() const { return static_cast<int>(m_ElementS->size()); }
    // The entity at a 1-based position or with a key; throws std::out_of_range otherwise.
    glEntityPtr Item(int index) const;
    glEntityPtr Item(const QString& key) const;

    // ---- Factories of the line entity ----
    // A new line from (X1, Y1) to (X2, Y2) on the current layer, appended and returned so that a
    // design can go on working with it.
    glLinePtr AddLine(double X1, double Y1, double X2, double Y2, int32_t Color = -1, int16_t Width = 1,
                      int16_t LineType = 0);

    // ---- Factories of polylines, arcs, circles, dots, filled polygons and direction polylines ----
    // Each gives the new entity the current layer and appends it; point lists are copied, so the
    // caller may change and reuse its array. Width and LineType are screen pixels and 0 solid,
    // 1 centre line, 2 dashed; colours are RGB with red in the low byte, -1 the default colour.

    // Pts: (x, y, bulge) per vertex; Lclose joins the last vertex to the first.
    void AddPLine(const std::vector<double>& Pts, bool Lclose, int32_t Color = -1, int16_t Width = 1,
                  int16_t LineType = 0);
    // The closed polyline (X1, Y1), (X1, Y2), (X2, Y2), (X2, Y1).
    void AddRectang(double X1, double Y1, double X2, double Y2, int32_t Color = -1, int16_t Width = 1,
                    int16_t LineType = 0);
    // Pts: (x, y, direction of the path) per vertex.
    void AddPLineAlf(const std::vector<double>& Pts, bool Lclose, int32_t Color = -1, int16_t Width = 1,
                     int16_t LineType = 0);
    // Pts: (x, y, third value) per vertex of a solid-filled area.
    void AddPolygon(const std::vector<double>& Pts, int32_t Color = -1);
    // A tangent arc from (sPtX, sPtY) in the direction sPtAng, turning left for Direction > 0.
    void AddArc(double sPtX, double sPtY, double sPtAng, double Radius, double length, int16_t Direction,
                int32_t Color = -1, int16_t Width = 1, int16_t LineType = 0);
    // The arc of the circle about (cPtX, cPtY) counter-clockwise from StartD to EndD.
    void AddArcGeo(double cPtX, double cPtY, double Radius, double StartD, double EndD, int32_t Color = -1,
                   int16_t Width = 1, int16_t LineType = 0);
    void AddCircle(double CenX, double CenY, double Radius, int32_t Color = -1, int16_t Width = 1,
                   int16_t LineType = 0);
    // A filled dot: a bar seen end-on.
    void AddPointer(double CenX, double CenY, double Radius, int32_t Color = -1);

    // ---- Factories of texts, symbols, break lines and page tags ----
    void AddText(double insX, double insY, const QString& Text, double Height, double Angle = 0, double FontWH = 0.78,
                 int32_t TextType = 0, int32_t Color = -1, int32_t AlignMode = 0, bool LockSize = false);
    // The named unit symbol of Geo::MakeSymbol, Height high, turned by Angle.
    void AddSymbol(double insPtX, double insPtY, double Height, double Angle, const QString& Text = QStringLiteral("R1"),
                   int16_t lColor = -1);
    // The segment from (sPtX, sPtY) to (ePtX, ePtY) with a break-line zigzag of size Size at its
    // midpoint; lColor is rounded to a whole colour. Pos is accepted and not used.
    void AddBreakLine(double sPtX, double sPtY, double ePtX, double ePtY, double Pos = 0.5, double Size = 6,
                      double lColor = 255);
    // The page tag hanging down and to the left from a sheet's top-right corner (insPtX, insPtY):
    // "第 n 页" and "共 n 页", with a third row of scales unless both scales are 0.
    void AddFrameTag(double insPtX, double insPtY, int32_t PageNO, int32_t PageNum, double ScaleX = 0,
                     double ScaleY = 0);

    // ---- Factories of dimensions and marks ----
    // These create annotation entities and are defined in the annotation library: a program that
    // calls them links velmora_annotation. PickName becomes the entity's Pitch: -1 links it to no
    // parameter.

    // A linear dimension from sPt to ePt, its dimension line Dimdist (style units) on the right of
    // that direction; TwistAngle in degrees.
    void AddDimLinear(double sPtX, double sPtY, double ePtX, double ePtY, double Dimdist,
                      const QString& Value = QString(), int32_t PickName = -1, double TwistAngle = 0,
                      const QString& Prefix = QString(), const QString& Suffix = QString(), bool ShrinkLine = false);
    // An angle at the vertex insPt from the direction to sPt to the direction to ePt, on an arc of
    // radius Dimdist (model units).
    void AddDimAng(double insPtX, double insPtY, double sPtX, double sPtY, double ePtX, double ePtY, double Dimdist,
                   const QString& Value = QString(), int32_t PickName = -1, const QString& Prefix = QString(),
                   const QString& Suffix = QString());
    // A diameter dimension of the circle (cPtX, cPtY, Radius), its line at Angle degrees.
    void AddDimDiametric(double cPtX, double cPtY, double Radius, double Angle = 45, const QString& Value = QString(),
                         int32_t PickName = -1, const QString& Prefix = QString(), const QString& Suffix = QString());
    // A text at the style's text height times ScaleValue, turned by Angle (radians).
    void AddDimText(double insPtX, double insPtY, const QString& Text, double Angle, int32_t Color = -1,
                    int32_t AlignMode = 0, double ScaleValue = 1, int32_t PickName = -1,
                    const QString& Prefix = QString(), const QString& Suffix = QString());
    // A note on a shelf at the knee (SecPtX, SecPtY), its leader from (insPtX, insPtY); the shelf
    // carries Prefix & TextStr & Suffix.
    void AddDimLeader(double insPtX, double insPtY, double SecPtX, double SecPtY, const QString& TextStr,
                      int32_t PickName = -1, const QString& Prefix = QString(), const QString& Suffix = QString());
    // A bar number in a circle at the end of a leader from (insPtX, insPtY): the knee lies
    // (comPt1X, comPt1Y) from the start, the end (comPt2X, comPt2Y) from the knee.
    void AddDimRebar(double insPtX, double insPtY, double comPt1X, double comPt1Y, double comPt2X, double comPt2Y,
                     const QString& Value, int32_t PickName = -1);
    // A slope mark centred on the point, its arrow at the right end with DrawRight. Never picked.
    void AddDimPo(double insPtX, double insPtY, const QString& Po = QStringLiteral("i%"), bool DrawRight = false);
    // A road surface callout: one shelf per line of Text (lines separated by the character 7), to
    // the right with Right.
    void AddDimRoadSurface(double insPtX, double insPtY, const QString& Text, bool Right = false,
                           int32_t PickName = -1);
    // Level marks: the triangle's tip on the point, or (the second shape) its base line from the
    // point. DirectionLeft puts the text right of the point; lColor 0 takes the style's colours;
    // DrawScale sizes this mark.
    void AddElevationMark(double insPtX, double insPtY, const QString& Text = QStringLiteral("设计标高"),
                          bool DirectionLeft = false, int32_t PickName = -1, int32_t lColor = 0,
                          double DrawScale = 1);
    void AddElevationMark2(double insPtX, double insPtY, const QString& Text = QStringLiteral("设计标高"),
                           bool DirectionLeft = false, int32_t PickName = -1, int32_t lColor = 0,
                           double DrawScale = 1);
    // A closed boundary through the (x, y, third value) vertices of Pts, hatched at 45 degrees
    // SpacingDist apart in Scolor; a spacing of 0 or less leaves the boundary without a hatch.
    void AddSectionLine(const std::vector<double>& Pts, double SpacingDist, int32_t lColor = -1, int32_t Scolor = -1,
                        int16_t Width = 1, int16_t LineType = 0);

    // ---- Factories of frames, titles, section marks and tables ----
    // These create annotation entities and are defined in the annotation library: a program that
    // calls them links velmora_annotation.

    // A view title centred on (insPtX, insPtY); "&1&" in the title shows the symbol pair I - I,
    // an empty ScaleText no scale text.
    void AddCrossSectionName(double insPtX, double insPtY, const QString& TitleText, const QString& ScaleText);
    // Section-cut marks: a vertical cut from the point down over Height, its arrows pointing
    // right (left with DirectionLeft); a horizontal cut from the point right over length, its
    // arrows pointing up (down with DirectionDown). Text is the section's label.
    void AddCrossSectionLocal(double insPtX, double insPtY, double Height, const QString& Text,
                              bool DirectionLeft = false);
    void AddCrossSectionLocal2(double insPtX, double insPtY, double length, const QString& Text,
                               bool DirectionDown = false);
    // An A3 sheet with its title strip, its lower-left corner at (insPtX, insPtY), holding the
    // default company and project names. Unlike the other factories it leaves the frame's layer
    // unset: a frame always draws on the layer "图框".
    void AddFrameA3(double insPtX = 0, double insPtY = 0, const QString& DrawingName = QStringLiteral("图纸名称(XX结构图)"),
                    const QString& DrawingNO = QStringLiteral("S1-2-123"), bool Rotate = false);
    // The two borders of an A3 sheet without title strip.
    void AddFrameNoName(double insPtX = 0, double insPtY = 0, bool Rotation = false);

    // Exports every entity in order, letting pending window events run after each one. It walks a
    // snapshot, so a list changed while it yields cannot pull entities from under it.
    void ToDWG();

private:
    // Gives the entity the current layer and appends it without a key: what every factory does.
    template <class T>
    std::shared_ptr<T> Append(std::shared_ptr<T> entity)
    {
        entity->setLayer(m_curLayer);
        m_ElementS->push_back({QString(), entity});
        return entity;
    }
    std::vector<glEntityPtr> Snapshot() const;
    // Gives the current style this block's scales; then the union of the finite entity extents,
    // with the centre brought up to date, or nothing when there is none. Each entity's extent
    // goes into `extents` if given.
    std::optional<Scope> Measure(std::vector<Scope>* extents);
    // Whether an entity of this extent can be drawn about the current centre.
    bool Showable(const Scope& extent) const;

    std::shared_ptr<ElementList> m_ElementS;
    std::shared_ptr<glDimStyle> m_DimStyle;
    QString m_curLayer = QStringLiteral("0");
    int32_t m_HighLightKey = 0;
    double m_modX = 0, m_modY = 0, m_modZ = 0;
};
