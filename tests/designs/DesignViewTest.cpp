// Every registered design's default drawing in the real view: it fills the view, ink stands
// inside its frames, and (asked for by tools/screenshots.sh) the picture goes into docs/.
#include "DesignSupport.h"
#include "ShownView.h"
#include "StrokeFont.h"

#include <QDir>
#include <map>

namespace {

// The pictures in docs/, by type code.
const std::map<int32_t, QString> kPictures = {
    {401, QStringLiteral("column-abutment-sheet.png")},
    {404, QStringLiteral("thin-wall-abutment-sheet.png")},
    {402, QStringLiteral("rib-abutment-sheet.png")},
    {403, QStringLiteral("seat-plate-abutment-sheet.png")},
    {405, QStringLiteral("buttress-abutment-sheet.png")},
    {406, QStringLiteral("u-abutment-sheet.png")},
    {303, QStringLiteral("plate-pier-sheet.png")},
    {302, QStringLiteral("square-column-pier-sheet.png")},
    {301, QStringLiteral("circular-column-pier-sheet.png")},
    {1004, QStringLiteral("rebar-1004-tie-beam.png")},
    {1007, QStringLiteral("rebar-1007-pile-foundation.png")},
    {1001, QStringLiteral("rebar-1001-shear-key.png")},
    {1003, QStringLiteral("rebar-1003-column-pile.png")},
    {1006, QStringLiteral("rebar-1006-pile-cap.png")},
    {1002, QStringLiteral("rebar-1002-cap-beam.png")},
};

} // namespace

class InView : public ::testing::TestWithParam<int32_t> {};

TEST_P(InView, TheDefaultDrawingShowsWithInk)
{
    ASSERT_TRUE(LoadStrokeFont()); // as the program's start-up does
    AnyDesign d = MakeDesign(GetParam());
    ShownView shown(1260, 891);
    MyGL& view = shown.view;
    view.setModelSpace(d.Drawing());
    view.ZoomAll();
    const QImage frame = shown.Frame();

    // The drawing spans the view in one direction at least, and ink lies all over it: a sheet
    // divided into a 6 x 4 grid has something drawn in most of its cells.
    const Scope s = view.ModelSpace()->GetScope(false);
    const QPointF lo = FramePoint(view, s[0], s[1]), hi = FramePoint(view, s[3], s[4]);
    EXPECT_TRUE(hi.x() - lo.x() > frame.width() * 0.8 || lo.y() - hi.y() > frame.height() * 0.8);
    const QRgb background = frame.pixel(2, 2);
    int inked = 0;
    for (int gx = 0; gx < 6; ++gx)
        for (int gy = 0; gy < 4; ++gy) {
            const int x0 = int(lo.x() + (hi.x() - lo.x()) * gx / 6), x1 = int(lo.x() + (hi.x() - lo.x()) * (gx + 1) / 6);
            const int y0 = int(hi.y() + (lo.y() - hi.y()) * gy / 4), y1 = int(hi.y() + (lo.y() - hi.y()) * (gy + 1) / 4);
            bool ink = false;
            for (int y = std::max(y0, 0); y < std::min(y1, frame.height()) && !ink; ++y)
                for (int x = std::max(x0, 0); x < std::min(x1, frame.width()) && !ink; ++x)
                    ink = frame.pixel(x, y) != background;
            inked += ink;
        }
    EXPECT_GE(inked, 16);

    const QString docs = qEnvironmentVariable("VELMORA_DOCS_DIR");
    const auto picture = kPictures.find(GetParam());
    if (!docs.isEmpty() && picture != kPictures.end()) {
        EXPECT_TRUE(frame.convertToFormat(QImage::Format_RGB32).save(QDir(docs).filePath(picture->second)));
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, InView, ::testing::ValuesIn(BuiltCodes()), CodeName);
