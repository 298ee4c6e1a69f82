// Texts in the real view: the stroke font's glyphs land where the text's layout says they are.
#include "MyGL.h"

#include "ShownView.h"
#include "StrokeFont.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

bool Lit(QRgb p) { return qRed(p) > 64 || qGreen(p) > 64 || qBlue(p) > 64; }

int LitIn(const QImage& img, QRect r)
{
    r = r.intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Lit(img.pixel(x, y));
    return n;
}

} // namespace

// The title of a cap beam's bar schedule line, 10 high: every glyph inks its own cell, the spaces
// stay dark, and nothing is drawn outside the text box (but the descenders' room below it).
TEST(TextInView, GlyphsInkTheirCells)
{
    ASSERT_TRUE(LoadStrokeFont());
    const QString text = QStringLiteral("盖梁宽度 1:100 &25");
    const double H = 10, wh = 0.78;
    auto block = std::make_shared<glBlock>();
    block->AddText(0, 0, text, H, 0, wh);

    ShownView v(960, 200);
    MyGL& view = v.view;
    ASSERT_TRUE(view.GLReady());
    view.setModelSpace(block);
    view.ZoomAll();
    const QImage frame = view.grabFramebuffer();
    ASSERT_GT(LitIn(frame, frame.rect()), 500);

    auto px = [&](double x) { return FramePoint(view, x, 0).x(); };
    auto py = [&](double y) { return FramePoint(view, 0, y).y(); };
    auto cell = [&](double x0, double x1, double y0, double y1, int inset) {
        return QRect(QPoint(int(std::ceil(px(x0))) + inset, int(std::ceil(py(y1))) + inset),
                     QPoint(int(std::floor(px(x1))) - inset, int(std::floor(py(y0))) - inset));
    };

    double pen = 0;
    for (int16_t code : StrokeFont::TextToCodes(text)) {
        const double advance = StrokeFont::Current().GetGlyph(code).advance / StrokeFont::kUnits * wh * H;
        if (code == ' ')
            EXPECT_EQ(LitIn(frame, cell(pen, pen + advance, -0.3 * H, H, 2)), 0) << "space at " << pen;
        else
            EXPECT_GT(LitIn(frame, cell(pen, pen + advance, 0, H, 0)), 20) << "glyph " << code << " at " << pen;
        pen += advance;
    }
    const QRect box = cell(0, pen, -0.3 * H, H, -3);
    EXPECT_EQ(LitIn(frame, frame.rect()), LitIn(frame, box)) << "ink outside the text box";

    // The picture of the font for the documentation, when asked for.
    const QString docs = qEnvironmentVariable("VELMORA_DOCS_DIR");
    if (!docs.isEmpty()) {
        EXPECT_TRUE(frame.convertToFormat(QImage::Format_RGB32).save(QDir(docs).filePath("stroke-font-text.png")));
    }
}
