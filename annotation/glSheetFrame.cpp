/*
 * Turns a frame's few parameters into a block whenever one is needed. Layout() gives borders,
 * lines and texts in the upright sheet's own frame, and BuildFrameBlock() puts them on the layer
 * "图框" and moves the block onto the corner, turning it a quarter when Rotation is set. Draw and
 * ToDWG both go through that fresh block, so a changed parameter shows at the next call. The
 * transforms touch only the corner point.
 */
#include "glSheetFrame.h"

#include "Geo.h"
#include "glBlock.h"

namespace {

constexpr int32_t kInnerColour = 0xFF7F00; // azure
constexpr int32_t kOuterColour = -1;

std::vector<double> Rectangle(double x1, double y1, double x2, double y2)
{
    return {x1, y1, 0, x1, y2, 0, x2, y2, 0, x2, y1, 0};
}

} // namespace

glSheetFrame::Drawing glSheetFrame::Layout() const
{
    const double W = Extra();
    Drawing d;
    // The inner border keeps a 30 margin on the left and 10 on the other sides of the 420 by 297
    // sheet; only its right edge moves with the extra length.
    d.borders.push_back({Rectangle(30, 10, 410 + W, 287), kInnerColour});
    d.borders.push_back({Rectangle(0, 0, kSheetWidth + W, kSheetHeight), kOuterColour});
    return d;
}

std::shared_ptr<glBlock> glSheetFrame::BuildFrameBlock() const
{
    auto block = std::make_shared<glBlock>();
    block->SetCurLayer(QStringLiteral("图框"));
    const Drawing d = Layout();
    for (const Border& b : d.borders)
        block->AddPLine(b.Pts, true, b.colour, 1, 0);
    for (const Line& l : d.lines)
        block->AddLine(l.x1, l.y1, l.x2, l.y2, l.colour, 1, 0);
    for (const Text& t : d.texts)
        block->AddText(t.x, t.y, t.text, t.height, 0, 0.78, 0, -1, 4, false);
    // A turned sheet is turned about its corner and moved right by its new width.
    if (Rotation)
        block->Change(0, 0, insPtX + kSheetHeight, insPtY, Geo::HALF_PI, 1);
    else
        block->Change(0, 0, insPtX, insPtY, 0, 1);
    return block;
}

void glSheetFrame::Draw(double modX, double modY, double modZ, int32_t)
{
    const auto block = BuildFrameBlock();
    for (const auto& e : *block->ElementS())
        e.entity->Draw(modX, modY, modZ);
}

void glSheetFrame::ToDWG() { BuildFrameBlock()->ToDWG(); }

void glSheetFrame::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(insPtX, insPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, insPtX, insPtY);
}

void glSheetFrame::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(insPtX, insPtY, BasePtX, BasePtY, ScaleX, ScaleY, insPtX, insPtY);
}

void glSheetFrame::Mirror(double X1, double Y1, double X2, double Y2)
{
    Geo::MirrorPoint(insPtX, insPtY, X1, Y1, X2, Y2);
}

Scope glSheetFrame::GetScope()
{
    // A turned sheet swaps its spans: with Extra() 50 it covers 297 in x and 470 in y from the
    // corner.
    const double along = kSheetWidth + Extra();
    if (Rotation)
        return {insPtX, insPtY, 0, insPtX + kSheetHeight, insPtY + along, 0};
    return {insPtX, insPtY, 0, insPtX + along, insPtY + kSheetHeight, 0};
}
