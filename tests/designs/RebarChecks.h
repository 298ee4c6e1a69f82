#pragma once
// What the tests of the reinforcement drawings check alike: the bar schedule a design builds and
// its rows, the bars a view draws, and a drawing that stays whole for sizes at their limits.
#include "DesignSupport.h"
#include "DrawnTexts.h"
#include "ScheduleCells.h"
#include "glLine.h"
#include "glTable.h"

#include <QElapsedTimer>
#include <cmath>
#include <string>

// The lines of a colour, and those of them that run along x or along y.
constexpr int kAlongX = 0, kAlongY = 1;
inline int CountLines(const glBlock& b, int32_t colour, int along = -1)
{
    int n = 0;
    for (const glLine* l : EntitiesOf<glLine>(b)) {
        const bool vertical = std::fabs(l->sPtX() - l->ePtX()) < 1e-9;
        const bool horizontal = std::fabs(l->sPtY() - l->ePtY()) < 1e-9;
        n += l->lColor == colour && (along < 0 || (along == kAlongX ? horizontal : vertical));
    }
    return n;
}

// Texts expected at a place: a view title, a note.
struct PlacedText {
    const char* text;
    double x, y;
};

// Each text found, of `kind` (any when empty) on `layer` (any when empty), within 1e-9 of its
// place.
inline void ExpectPlaced(const std::vector<DrawnText>& texts, const std::vector<PlacedText>& placed,
                         const char* kind = "", const QString& layer = QString())
{
    for (const PlacedText& p : placed) {
        const DrawnText* t = FindText(texts, QString::fromUtf8(p.text));
        ASSERT_NE(t, nullptr) << p.text;
        if (*kind) {
            EXPECT_EQ(t->kind, QString::fromUtf8(kind)) << p.text;
        }
        if (!layer.isEmpty()) {
            EXPECT_EQ(t->layer, layer) << p.text;
        }
        EXPECT_NEAR(t->x, p.x, 1e-9) << p.text;
        EXPECT_NEAR(t->y, p.y, 1e-9) << p.text;
    }
}

// The notes of a reinforcement sheet whose reference point is (x, y): the design's second note,
// the note on units and the heading, each a text on the layer 附注.
inline void ExpectSheetNotes(const std::vector<DrawnText>& texts, double x, double y, const char* second)
{
    ExpectPlaced(texts,
                 {{second, x + 5, y},
                  {"1、本图尺寸除钢筋直径以毫米计外,余均以厘米为单位。", x + 5, y + 8},
                  {"注:", x, y + 16}},
                 "glText", QStringLiteral("附注"));
}

// The sheet and the report of a design whose sizes were pushed to their limits: drawn within two
// seconds, every entity's extent finite and ordered, no schedule cell holding a number that overflowed. Returns
// the report.
template <class Design>
QString ExpectWholeAtLimits(Design& d, const std::string& name)
{
    QElapsedTimer clock;
    clock.start();
    const glBlockPtr sheet = d.Draw();
    const QString info = d.GetRebInfo();
    EXPECT_LT(clock.elapsed(), 2000) << name;
    QString why;
    EXPECT_TRUE(WholeExtents(*sheet, &why)) << name << ": " << why.toStdString();
    const glTablePtr t = ScheduleOf(d);
    for (const auto& cell : *t)
        EXPECT_FALSE(cell->Text.contains("nan", Qt::CaseInsensitive) || cell->Text.contains("inf", Qt::CaseInsensitive))
            << name << ": " << cell->Text.toStdString();
    return info;
}
