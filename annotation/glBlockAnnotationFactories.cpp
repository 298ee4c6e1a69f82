// The block's factories of annotation entities. The block lives in the model layer, which knows
// nothing of annotations; the factories are members of it all the same (designs call them on the
// block), so they are declared with the block and defined here, in the layer of what they create.
#include "glBlock.h"
#include "glCrossSectionName.h"
#include "glDimAng.h"
#include "glDimDiametric.h"
#include "glDimLinear.h"
#include "glDimText.h"

// ---- Factories of dimensions and marks ----
// Each creates the entity, sets it up from its arguments in the order stated with the class,
// gives it the block's current layer and appends it without a key.

void glBlock::AddDimLinear(double sPtX, double sPtY, double ePtX, double ePtY, double Dimdist, const QString& Value,
                           int32_t PickName, double TwistAngle, const QString& Prefix, const QString& Suffix,
                           bool ShrinkLine)
{
    auto d = std::make_shared<glDimLinear>();
    d->setsPtX(sPtX);
    d->setsPtY(sPtY);
    d->setePtX(ePtX);
    d->setePtY(ePtY);
    d->setDimdist(Dimdist);
    d->Value = Value;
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

// ---- Factories of frames, titles, section marks and tables ----

void glBlock::AddCrossSectionName(double insPtX, double insPtY, const QString& TitleText, const QString& ScaleText)
{
    auto title = std::make_shared<glCrossSectionName>();
    title->insPtX = insPtX;
    title->insPtY = insPtY;
    title->Text = TitleText;
    title->ScaleText = ScaleText;
    Append(title);
}
