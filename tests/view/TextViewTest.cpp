// Texts in the real view: the stroke font's glyphs land where the text's layout says they are, and
// the program's CAD fonts draw them there too.
#include "MyGL.h"

#include "Cp936.h"
#include "RunReader.h"
#include "ShapeFonts.h"
#include "ShownView.h"
#include "StrokeFont.h"

#include <QDir>
#include <QJsonArray>
#include <QPainter>
#include <QTemporaryDir>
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

// The program's CAD fonts, as an export writes them beside a drawing and as an independent
// shape-font reader lays a text out with them, draw the text where the view draws it: every inked
// pixel of one lies within two pixels of an inked pixel of the other.
TEST(TextInView, CadFontsDrawWhatTheViewDraws)
{
    ASSERT_TRUE(LoadStrokeFont());
    const QString text = QStringLiteral("&16 ^10 2&20 盖梁钢筋图 45° ±0.5");
    const double H = 10;
    auto block = std::make_shared<glBlock>();
    block->AddText(0, 0, text, H, 0, 1);
    ShownView v(1200, 160);
    MyGL& view = v.view;
    view.setModelSpace(block);
    view.ZoomAll();
    const QImage inView = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);

    QTemporaryDir dir;
    const QString written = ShapeFonts::WriteBeside(dir.filePath("drawing.dxf"));
    ASSERT_TRUE(written.isEmpty()) << written.toStdString();
    QString failure;
    const QJsonObject laidOut = RunReader(QStringLiteral("shx_readback.mjs"),
                                          {"--text", dir.filePath(ShapeFonts::kShapeFontFile),
                                           dir.filePath(ShapeFonts::kBigFontFile),
                                           QString::fromLatin1(Cp936::FromUnicode(text).toHex())},
                                          &failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_NEAR(laidOut["advance"].toDouble() * H, block->GetScope()[3] - block->GetScope()[0], 0.05);

    // The reader's strokes, one text height being 1, drawn into a frame of the view's size at the
    // places the view shows.
    QImage inCad(inView.size(), QImage::Format_RGB32);
    inCad.fill(Qt::black);
    {
        QPainter p(&inCad);
        p.setPen(QPen(Qt::white, 1));
        for (const QJsonValue& line : laidOut["polylines"].toArray()) {
            QPolygonF poly;
            for (const QJsonValue& pt : line.toArray())
                poly << FramePoint(view, pt.toArray()[0].toDouble() * H, pt.toArray()[1].toDouble() * H);
            p.drawPolyline(poly);
        }
    }
    auto strays = [](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += Lit(a.pixel(x, y)) && LitIn(b, QRect(x - 2, y - 2, 5, 5)) == 0;
        return n;
    };
    ASSERT_GT(LitIn(inCad, inCad.rect()), 1000);
    EXPECT_EQ(strays(inCad, inView), 0);
    EXPECT_EQ(strays(inView, inCad), 0);

    // The two pictures, the CAD fonts above the view, for the documentation when asked for.
    const QString docs = qEnvironmentVariable("VELMORA_DOCS_DIR");
    if (!docs.isEmpty()) {
        QImage both(inView.width(), inView.height() * 2 + 2, QImage::Format_RGB32);
        both.fill(QColor(90, 90, 90));
        QPainter p(&both);
        p.drawImage(0, 0, inCad);
        p.drawImage(0, inView.height() + 2, inView);
        p.setPen(QColor(150, 150, 150));
        p.drawText(8, 18, QStringLiteral("CAD: FSDB_E.SHX + HZTXT.SHX, read by @mlightcad/shx-parser"));
        p.drawText(8, inView.height() + 20, QStringLiteral("View: stroke font"));
        p.end();
        EXPECT_TRUE(both.save(QDir(docs).filePath("cad-fonts.png")));
    }
}
