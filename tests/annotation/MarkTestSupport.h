#pragma once
// What the tests of the marks share: the default style and font, the texts a drawing placed, and
// the drawing calls with the texts' strokes left out, so that expected call lists stay short.
#include "GlCapture.h"
#include "GlRecorder.h"
#include "RecordedExport.h"
#include "StrokeFont.h"
#include "glDimStyle.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

// Every test starts from the default dimension style, whatever the one before left behind.
class MarkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadStrokeFont()); }
    void SetUp() override
    {
        glDimStyle::ResetCurrent();
        style = glDimStyle::Current();
    }
    void TearDown() override { glDimStyle::ResetCurrent(); }

    std::shared_ptr<glDimStyle> style;
};

// A stroke-font text as the view received it: where its box starts, how high, and in what colour.
struct DrawnText {
    double x, y, z, height;
    double r, g, b;
};

// A text draws as PushMatrix, Translatef(origin), Scalef(h, h, 0), Rotatef, Color3f, its strokes,
// PopMatrix; nothing else scales with a zero z.
inline bool OpensText(const std::vector<GlRecorder::Call>& calls, size_t i)
{
    return calls[i].name == "PushMatrix" && i + 2 < calls.size() && calls[i + 2].name == "Scalef" &&
           calls[i + 2].args[2] == 0;
}

inline std::vector<DrawnText> Texts(const GlRecorder& rec)
{
    std::vector<DrawnText> out;
    const auto& calls = rec.Calls();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (!OpensText(calls, i))
            continue;
        const auto& t = calls[i + 1].args;
        const auto& c = calls[i + 4].args;
        out.push_back({t[0], t[1], t[2], calls[i + 2].args[0], c[0], c[1], c[2]});
    }
    return out;
}

// The recorded lines with every text replaced by one line "Text".
inline QStringList WithoutTexts(const GlRecorder& rec, int decimals = 4)
{
    const QStringList all = rec.Lines(decimals);
    const auto& calls = rec.Calls();
    QStringList out;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (!OpensText(calls, i)) {
            out << all[int(i)];
            continue;
        }
        out << "Text";
        while (i < calls.size() && calls[i].name != "PopMatrix")
            ++i;
    }
    return out;
}

// The selection names loaded, in order.
inline std::vector<int> LoadedNames(const GlRecorder& rec)
{
    std::vector<int> names;
    for (const auto& c : rec.Calls())
        if (c.name == "LoadName")
            names.push_back(int(c.args[0]));
    return names;
}

// Only the calls that create an object, by method name ("AddLine", "AddText" ...).
inline QStringList Created(const QStringList& lines)
{
    static const QRegularExpression creating("ModelSpace#?\\d*\\.(\\w+)\\(");
    QStringList out;
    for (const QString& line : lines) {
        const auto m = creating.match(line);
        if (m.hasMatch())
            out << m.captured(1);
    }
    return out;
}
