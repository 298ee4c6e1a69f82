// The block's factories of annotation entities. The block lives in the model layer, which knows
// nothing of annotations; the factories are members of it all the same (designs call them on the
// block), so they are declared with the block and defined here, in the layer of what they create.
#include "glBlock.h"
#include "glCrossSectionLocal.h"
#include "glCrossSectionLocal2.h"
#include "glCrossSectionName.h"
#include "glDimAng.h"
#include "glDimDiametric.h"
#include "glDimLeader.h"
#include "glDimLinear.h"
#include "glDimPo.h"
#include "glDimRebar.h"
#include "glDimRoadSurface.h"
#include "glDimText.h"
#include "glElevationMark.h"
#include "glElevationMark2.h"
#include "glFrameA3.h"
#include "glFrameNoName.h"
#include "glSectionLine.h"

namespace {

// The two level marks take the same arguments.
template <class Mark>
std::shared_ptr<Mark> LevelMark(double insPtX, double insPtY, const QString& Text, bool DirectionLeft,
                                int32_t PickName, int32_t lColor, double DrawScale)
{
    // Both level-mark classes take these members under these names; PickName goes to the pitch as
    // with the dimensions, and DrawScale and lColor are stored as given.
    auto m = std::make_shared<Mark>();
    m->insPtX = insPtX;
    m->insPtY = insPtY;
    m->Text = Text;
    m->DirectionLeft = DirectionLeft;
    m->setPitch(PickName);
    m->lColor = lColor;
    m->DrawScale = DrawScale;
    return m;
}

} // namespace

// ---- Factories of dimensions and marks ----
// Each creates the entity, sets it up from its arguments in the order stated with the class,
// gives it the block's current layer and appends it without a key.

void glBlock::AddDimLinear(double sPtX, double sPtY, double ePtX, double ePtY, double Dimdist, const QString& Value,
                           int32_t PickName, double TwistAngle, const QString& Prefix, const QString& Suffix,
                           bool ShrinkLine)
{
    // Value stays as typed: DimConventions::ShownLengthText shows the measured length when it is
    // empty and otherwise rewrites it with FormatDimValue, so "5*20+30" under a length scale of
    // 0.1 reads "5*2+3".
    auto d = std::make_shared<glDimLinear>();
    d->setsPtX(sPtX);
    d->setsPtY(sPtY);
    d->setePtX(ePtX);
    d->setePtY(ePtY);
    d->setDimdist(Dimdist);
    d->Value = Value;
    // DimConventions::IsHighlighted draws highlighted only while this pitch is positive and equals
    // the pick name it is drawn with, so a PickName of 0 or below never highlights.
    d->setPitch(PickName);
    d->setTwistAngle(TwistAngle);
    d->Prefix = Prefix;
    d->Suffix = Suffix;
    d->ShrinkLine = ShrinkLine;
    Append(d);
}

void glBlock::AddDimAng(double insPtX, double insPtY, double sPtX, double sPtY, double ePtX, double ePtY,
                        double Dimdist, const QString& Value, int32_t PickName, const QString& Prefix,
                        const QString& Suffix)
{
    // The insertion point and the two end points go in through setters before Dimdist, as for the
    // linear dimension; Prefix and Suffix are stored as given.
    auto d = std::make_shared<glDimAng>();
    d->setinsPtX(insPtX);
    d->setinsPtY(insPtY);
    d->setsPtX(sPtX);
    d->setsPtY(sPtY);
    d->setePtX(ePtX);
    d->setePtY(ePtY);
    d->setDimdist(Dimdist);
    d->Value = Value;
    d->setPitch(PickName);
    d->Prefix = Prefix;
    d->Suffix = Suffix;
    Append(d);
}

void glBlock::AddDimDiametric(double cPtX, double cPtY, double Radius, double Angle, const QString& Value,
                              int32_t PickName, const QString& Prefix, const QString& Suffix)
{
    // Unlike the linear dimension, the centre, radius and angle are plain fields set without
    // setters.
    auto d = std::make_shared<glDimDiametric>();
    d->cPtX = cPtX;
    d->cPtY = cPtY;
    d->Radius = Radius;
    d->Value = Value;
    d->Angle = Angle;
    d->setPitch(PickName);
    d->Prefix = Prefix;
    d->Suffix = Suffix;
    Append(d);
}

void glBlock::AddDimText(double insPtX, double insPtY, const QString& Text, double Angle, int32_t Color,
                         int32_t AlignMode, double ScaleValue, int32_t PickName, const QString& Prefix,
                         const QString& Suffix)
{
    // Color goes to lColor, while ScaleValue and AlignMode are kept as given for the text to use.
    auto t = std::make_shared<glDimText>();
    t->insPtX = insPtX;
    t->insPtY = insPtY;
    t->Angle = Angle;
    t->Text = Text;
    t->ScaleValue = ScaleValue;
    t->AlignMode = AlignMode;
    t->setPitch(PickName);
    t->lColor = Color;
    t->Prefix = Prefix;
    t->Suffix = Suffix;
    Append(t);
}

void glBlock::AddDimLeader(double insPtX, double insPtY, double SecPtX, double SecPtY, const QString& TextStr,
                           int32_t PickName, const QString& Prefix, const QString& Suffix)
{
    // TextStr goes to the leader's Text; both points are stored as absolute coordinates, unlike
    // the rebar callout's offsets.
    auto d = std::make_shared<glDimLeader>();
    d->insPtX = insPtX;
    d->insPtY = insPtY;
    d->SecPtX = SecPtX;
    d->SecPtY = SecPtY;
    d->Text = TextStr;
    d->setPitch(PickName);
    d->Prefix = Prefix;
    d->Suffix = Suffix;
    Append(d);
}

void glBlock::AddDimRebar(double insPtX, double insPtY, double comPt1X, double comPt1Y, double comPt2X,
                          double comPt2Y, const QString& Value, int32_t PickName)
{
    // The knee and the end are offsets, the end's from the knee; the callout keeps them absolute.
    auto d = std::make_shared<glDimRebar>();
    // With insertion point (10, 20), comPt1 (3, 4) and comPt2 (5, 0), the knee lands at (13, 24)
    // and the end at (18, 24).
    d->insPtX = insPtX;
    d->insPtY = insPtY;
    d->comPt1X = insPtX + comPt1X;
    d->comPt1Y = insPtY + comPt1Y;
    d->comPt2X = insPtX + (comPt1X + comPt2X);
    d->comPt2Y = insPtY + (comPt1Y + comPt2Y);
    d->Value = Value;
    d->setPitch(PickName);
    Append(d);
}

void glBlock::AddDimPo(double insPtX, double insPtY, const QString& Po, bool DrawRight)
{
    // No pick name is set, so the slope mark keeps the pitch it is created with; DrawRight is
    // stored as Right.
    auto d = std::make_shared<glDimPo>();
    d->insPtX = insPtX;
    d->insPtY = insPtY;
    d->Text = Po;
    d->Right = DrawRight;
    Append(d);
}

void glBlock::AddDimRoadSurface(double insPtX, double insPtY, const QString& Text, bool Right, int32_t PickName)
{
    // Right picks the side the mark draws to, and PickName goes to the pitch as with the
    // dimensions.
    auto d = std::make_shared<glDimRoadSurface>();
    d->insPtX = insPtX;
    d->insPtY = insPtY;
    d->Text = Text;
    d->Right = Right;
    d->setPitch(PickName);
    Append(d);
}

void glBlock::AddElevationMark(double insPtX, double insPtY, const QString& Text, bool DirectionLeft,
                               int32_t PickName, int32_t lColor, double DrawScale)
{
    // The two level-mark factories differ only in the class they hand to LevelMark.
    Append(LevelMark<glElevationMark>(insPtX, insPtY, Text, DirectionLeft, PickName, lColor, DrawScale));
}

void glBlock::AddElevationMark2(double insPtX, double insPtY, const QString& Text, bool DirectionLeft,
                                int32_t PickName, int32_t lColor, double DrawScale)
{
    Append(LevelMark<glElevationMark2>(insPtX, insPtY, Text, DirectionLeft, PickName, lColor, DrawScale));
}

void glBlock::AddSectionLine(const std::vector<double>& Pts, double SpacingDist, int32_t lColor, int32_t Scolor,
                             int16_t Width, int16_t LineType)
{
    // Pts is handed whole to setPts; Width and LineType reach the 16-bit fields LWidth and LType,
    // and Scolor is kept apart from lColor.
    auto s = std::make_shared<glSectionLine>();
    s->setPts(Pts);
    s->SpacingDist = SpacingDist;
    s->lColor = lColor;
    s->Scolor = Scolor;
    s->LWidth = Width;
    s->LType = LineType;
    Append(s);
}

// ---- Factories of frames, titles, section marks and tables ----

void glBlock::AddCrossSectionName(double insPtX, double insPtY, const QString& TitleText, const QString& ScaleText)
{
    // TitleText may hold a label between two '&', which glCrossSectionName draws as a pair of
    // symbols; an empty ScaleText leaves out the scale text.
    auto title = std::make_shared<glCrossSectionName>();
    title->insPtX = insPtX;
    title->insPtY = insPtY;
    title->Text = TitleText;
    title->ScaleText = ScaleText;
    Append(title);
}

void glBlock::AddCrossSectionLocal(double insPtX, double insPtY, double Height, const QString& Text,
                                   bool DirectionLeft)
{
    // Only the insertion point, Height, Text and direction are set; no pick name is given.
    auto m = std::make_shared<glCrossSectionLocal>();
    m->insPtX = insPtX;
    m->insPtY = insPtY;
    m->Height = Height;
    m->Text = Text;
    m->DirectionLeft = DirectionLeft;
    Append(m);
}

void glBlock::AddCrossSectionLocal2(double insPtX, double insPtY, double length, const QString& Text,
                                    bool DirectionDown)
{
    // Only the insertion point, length, Text and direction are set; no pick name is given.
    auto m = std::make_shared<glCrossSectionLocal2>();
    m->insPtX = insPtX;
    m->insPtY = insPtY;
    m->length = length;
    m->Text = Text;
    m->DirectionDown = DirectionDown;
    Append(m);
}

void glBlock::AddFrameA3(double insPtX, double insPtY, const QString& DrawingName, const QString& DrawingNO,
                         bool Rotate)
{
    // The frame gets fixed texts for its two name fields and goes onto the element list directly,
    // as a pair of an empty key and the frame, not through Append.
    auto frame = std::make_shared<glFrameA3>();
    frame->insPtX = insPtX;
    frame->insPtY = insPtY;
    frame->CompanyName = QStringLiteral("XX设计研究院");
    frame->ProjectName = QStringLiteral("XX高速公路XX桥");
    frame->DrawingName = DrawingName;
    frame->DrawingNO = DrawingNO;
    frame->Rotation = Rotate;
    m_ElementS->push_back({QString(), frame});
}

void glBlock::AddFrameNoName(double insPtX, double insPtY, bool Rotation)
{
    // Only the insertion point and Rotation are set; the frame has no texts to fill.
    auto frame = std::make_shared<glFrameNoName>();
    frame->insPtX = insPtX;
    frame->insPtY = insPtY;
    frame->Rotation = Rotation;
    Append(frame);
}
