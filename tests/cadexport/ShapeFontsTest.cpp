// The program's CAD fonts as an export writes them, read by an independent shape-font reader
// (tests/support/shx_readback.mjs), against the stroke font the view draws with.
#include "ShapeFonts.h"

#include "Cp936.h"
#include "RunReader.h"
#include "StrokeFont.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPointF>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using Polyline = std::vector<QPointF>;

// What the reader makes of the font file `file` written beside a drawing, with the pen paths of
// `codes`.
struct ReadFont {
    QJsonObject json;
    double above = 0; // shape units to one text height

    ReadFont(const QString& file, const std::vector<int>& codes)
    {
        static const QTemporaryDir dir;
        static const QString written = ShapeFonts::WriteBeside(dir.filePath("drawing.dxf"));
        EXPECT_TRUE(written.isEmpty()) << written.toStdString();
        QStringList args{dir.filePath(file)};
        for (int c : codes)
            args << QString::number(c);
        QString failure;
        json = RunReader(QStringLiteral("shx_readback.mjs"), args, &failure);
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        above = json["above"].toDouble();
    }
    std::set<int> Codes() const
    {
        std::set<int> codes;
        for (const QJsonValue& c : json["codes"].toArray())
            codes.insert(c.toInt());
        return codes;
    }
    std::vector<Polyline> Glyph(int code) const
    {
        std::vector<Polyline> out;
        for (const QJsonValue& line : json["glyphs"].toObject()[QString::number(code)].toArray()) {
            Polyline p;
            for (const QJsonValue& pt : line.toArray())
                p.push_back({pt.toArray()[0].toDouble(), pt.toArray()[1].toDouble()});
            out.push_back(p);
        }
        return out;
    }
};

// The codes the stroke font holds a glyph for: the single-byte ones (with the three symbols that no
// character reaches) and the double-byte ones.
std::set<int> StrokeFontCodes(bool doubleByte)
{
    std::set<int> codes;
    const std::vector<int32_t>& index = StrokeFont::Current().StrokeFontIndex();
    for (int c = 0; c < int(index.size()); ++c)
        if (index[c] != 0 && (c > 258) == doubleByte)
            codes.insert(c);
    return codes;
}

// A glyph's strokes as the view draws them, in shape units (`above` to a text height). A stroke of
// one point draws nothing, like the font's closing point at the advance.
std::vector<Polyline> StrokeFontGlyph(int code, double above)
{
    const StrokeFont::Glyph g = StrokeFont::Current().GetGlyph(static_cast<int16_t>(code));
    const double k = above / StrokeFont::kUnits;
    std::vector<Polyline> strokes;
    for (int j = 0; j < g.count; ++j) {
        const QPointF p(g.points[3 * j + 1] * k, g.points[3 * j + 2] * k);
        if (g.points[3 * j] == 0)
            strokes.push_back({p});
        else
            strokes.back().push_back(p);
    }
    std::erase_if(strokes, [](const Polyline& s) { return s.size() < 2; });
    return strokes;
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0);
    const QPointF d = p - (a + ab * t);
    return std::hypot(d.x(), d.y());
}

// How far the farthest point of `from` lies from the path `to`.
double Farthest(const Polyline& from, const Polyline& to)
{
    double worst = 0;
    for (QPointF p : from) {
        double best = INFINITY;
        for (size_t i = 0; i + 1 < to.size(); ++i)
            best = std::min(best, DistanceToSegment(p, to[i], to[i + 1]));
        worst = std::max(worst, best);
    }
    return worst;
}

// The code of one character in code page 936, as the fonts number it.
int Code(const QString& ch)
{
    const QByteArray b = Cp936::FromUnicode(ch);
    return b.size() == 2 ? (uchar(b[0]) << 8) | uchar(b[1]) : uchar(b[0]);
}

// A point rounded to the shape grid is at most half a unit off in x and in y.
const double kRounding = std::sqrt(0.5) + 1e-9;

} // namespace

TEST(ShapeFonts, EveryGlyphOfTheStrokeFontIsThereWithItsAdvance)
{
    ASSERT_TRUE(LoadStrokeFont());
    struct Case {
        const char* file;
        const char* type;
        const char* version;
        bool doubleByte;
    } cases[] = {{ShapeFonts::kShapeFontFile, "shapes", "1.1", false},
                 {ShapeFonts::kBigFontFile, "bigfont", "1.0", true}};
    for (const Case& c : cases) {
        const ReadFont font(QLatin1String(c.file), {});
        ASSERT_FALSE(font.json.isEmpty()) << c.file;
        EXPECT_EQ(font.json["fileHeader"].toString(), "AutoCAD-86") << c.file;
        EXPECT_EQ(font.json["fontType"].toString(), c.type) << c.file;
        EXPECT_EQ(font.json["version"].toString(), c.version) << c.file;
        EXPECT_EQ(font.json["orientation"].toString(), "horizontal") << c.file;
        EXPECT_GT(font.above, 0) << c.file;

        // Every code but 0, which in a shape font describes the font itself.
        std::set<int> expected = StrokeFontCodes(c.doubleByte);
        expected.erase(0);
        EXPECT_EQ(font.Codes(), expected) << c.file;
        EXPECT_EQ(font.Codes().size(), c.doubleByte ? 7455u : 101u) << c.file;

        // The pen ends at the glyph's advance: texts run as long as in the view.
        const QJsonObject advances = font.json["advances"].toObject();
        QStringList wrong;
        for (int code : expected) {
            const QJsonArray end = advances[QString::number(code)].toArray();
            const double advance =
                StrokeFont::Current().GetGlyph(int16_t(code)).advance * font.above / StrokeFont::kUnits;
            if (end.size() != 2 || std::fabs(end[0].toDouble() - advance) > 0.5 || end[1].toDouble() != 0)
                wrong << QString::number(code);
        }
        EXPECT_TRUE(wrong.isEmpty()) << c.file << " codes ending elsewhere: " << wrong.join(' ').toStdString();
    }
}

// Each glyph's pen path is the stroke font's glyph within the shape grid's rounding: the same
// strokes in the same order, every point of one within rounding of the other's path.
TEST(ShapeFonts, GlyphsDrawTheStrokesOfTheView)
{
    ASSERT_TRUE(LoadStrokeFont());
    const std::vector<QString> characters = {"A", "g", "&", "^", "%", QStringLiteral("°"),
                                             QStringLiteral("盖"), QStringLiteral("梁"), QStringLiteral("钢"),
                                             QStringLiteral("筋")};
    std::vector<int> single, twoByte;
    for (const QString& ch : characters)
        (Code(ch) > 0xFF ? twoByte : single).push_back(Code(ch));
    single.insert(single.end(), {256, 257, 258}); // the degree, plus-minus and diameter signs of %%d, %%p, %%c
    EXPECT_EQ(twoByte.size(), 5u); // the degree sign is a double-byte character of the code page

    const std::pair<const char*, std::vector<int>> fonts[] = {{ShapeFonts::kShapeFontFile, single},
                                                              {ShapeFonts::kBigFontFile, twoByte}};
    for (const auto& [file, codes] : fonts) {
        const ReadFont font(QLatin1String(file), codes);
        for (int code : codes) {
            const std::vector<Polyline> view = StrokeFontGlyph(code, font.above);
            const std::vector<Polyline> cad = font.Glyph(code);
            ASSERT_FALSE(view.empty()) << code;
            ASSERT_EQ(cad.size(), view.size()) << file << " code " << code;
            for (size_t s = 0; s < view.size(); ++s) {
                EXPECT_LE(Farthest(cad[s], view[s]), kRounding) << code << " stroke " << s;
                EXPECT_LE(Farthest(view[s], cad[s]), kRounding) << code << " stroke " << s;
                for (auto [a, b] : {std::pair{cad[s].front(), view[s].front()}, {cad[s].back(), view[s].back()}})
                    EXPECT_LE(std::hypot(a.x() - b.x(), a.y() - b.y()), kRounding) << code << " stroke " << s;
            }
        }
    }
}
