/*
 * Draws the dot as a filled GLU disk in its colour, copies itself field by field (LWidth is not
 * copied, as the dot never uses it), and exports it as a closed two-vertex polyline with bulges
 * and a constant width.
 */
#include "glPointer.h"

#include "Geo.h"
#include "GlApi.h"
#include "ModToDWG.h"

void glPointer::Draw(double modX, double modY, double modZ, int32_t)
{
    Geo::SetGLColor(lColor);
    DrawDisk(GlApi::GLU_FILL, 0, modX, modY, modZ);
}

glEntityPtr glPointer::Clone() const
{
    auto c = std::make_shared<glPointer>();
    c->cPtX = cPtX;
    c->cPtY = cPtY;
    c->Radius = Radius;
    c->lColor = lColor;
    c->LType = LType;
    c->setLayer(Layer());
    return c;
}

void glPointer::ToDWG()
{
    using namespace ModToDWG;
    CadObjectPtr pl =
        Create("AddLightWeightPolyline", {std::vector<double>{cPtX - Radius / 2, cPtY, cPtX + Radius / 2, cPtY}});
    if (!pl)
        return;
    Step([&] { pl->Put("Closed", true); });
    // A bulge of 1 on each vertex turns each of the two segments into a half circle.
    Step([&] { pl->Call("SetBulge", {int16_t(0), int16_t(1)}); });
    Step([&] { pl->Call("SetBulge", {int16_t(1), int16_t(1)}); });
    Step([&] { pl->Put("ConstantWidth", Radius); });
    Finish(pl, lColor, -1, Layer()); // no line type: the dot is solid
}
