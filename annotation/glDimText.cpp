/*
 * Prepared builds one glText from the entity's fields at the style's height, and Draw, GetScope
 * and ToDWG all use it. All three therefore see Prefix, Text and Suffix at the same size. The
 * transforms change only the insertion point and, in Change, the angle.
 */
#include "glDimText.h"

#include "DimConventions.h"
#include "Geo.h"
#include "glDimStyle.h"
#include "glText.h"

glText glDimText::Prepared() const
{
    const auto style = glDimStyle::Current();
    glText t;
    // Example: GlobalScale 100, TextHeight 2.5 and ScaleValue 1.2 give a height of 300.
    t.setHeight(style->GlobalScale * style->TextHeight * ScaleValue);
    t.setFontWH(0.78); // fixed: the style's width factor is not used
    t.TextType = 0;
    t.insPtX = insPtX;
    t.insPtY = insPtY;
    t.Angle = Angle;
    t.AlignMode = AlignMode;
    t.Text = Prefix + Text + Suffix;
    t.lColor = lColor;
    t.setLayer(Layer());
    return t;
}

void glDimText::Draw(double modX, double modY, double modZ, int32_t)
{
    // Picked like a dimension, but drawn at the depth of the primitives and never highlighted.
    DimConventions::WithPickName(Pitch(), [&] { Prepared().Draw(modX, modY, modZ, 0); });
}

void glDimText::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(insPtX, insPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, insPtX, insPtY);
    // Alfer is added to Angle, so a rotating Change turns the text along with its position.
    Angle += Alfer;
}

void glDimText::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    // The height is not scaled here: it is rebuilt from the style and ScaleValue whenever the text
    // is prepared.
    Geo::ScalePointXY(insPtX, insPtY, BasePtX, BasePtY, ScaleX, ScaleY, insPtX, insPtY);
}

void glDimText::Mirror(double X1, double Y1, double X2, double Y2) { Geo::MirrorPoint(insPtX, insPtY, X1, Y1, X2, Y2); }

Scope glDimText::GetScope() { return Prepared().GetScope(); }

double glDimText::GetTextLength() const
{
    glText t;
    t.Text = Text;
    return t.GetTextLength();
}

glEntityPtr glDimText::Clone() const
{
    auto copy = std::make_shared<glDimText>(*this);
    return copy;
}

void glDimText::ToDWG() { Prepared().ToDWG(); }
