/*
 * Draws, copies and exports a circle from its centre and radius: Draw sets colour, line type and
 * width before the outline is drawn about the block centre. Clone copies every field and the
 * layer, and ToDWG passes centre and radius to the CAD export.
 */
#include "glCircle.h"

#include "Geo.h"
#include "GlApi.h"
#include "ModToDWG.h"

void glCircle::Draw(double modX, double modY, double modZ, int32_t)
{
    Geo::SetGLColor(lColor);
    Geo::SetGLLineType(LType);
    GlApi::Current().LineWidth(float(LWidth));
    DrawDisk(GlApi::GLU_LINE, Radius, modX, modY, modZ); // a 128-sided outline
}

glEntityPtr glCircle::Clone() const
{
    auto c = std::make_shared<glCircle>();
    c->cPtX = cPtX;
    c->cPtY = cPtY;
    c->Radius = Radius;
    c->lColor = lColor;
    c->LType = LType;
    c->LWidth = LWidth;
    c->setLayer(Layer());
    return c;
}

void glCircle::ToDWG()
{
    using namespace ModToDWG;
    Finish(Create("AddCircle", {Point(cPtX, cPtY), Radius}), lColor, LType, Layer());
}
