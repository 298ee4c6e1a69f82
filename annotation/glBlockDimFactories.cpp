// The block's factories of dimensions: each creates the entity, sets it up from its arguments in
// the stated order, gives it the block's current layer and appends it without a key.
#include "glBlock.h"
#include "glDimDiametric.h"
#include "glDimLinear.h"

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
