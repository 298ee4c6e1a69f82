#pragma once
// The texts a drawing shows, as the design tests check them (EntityTexts.h reads them), and the
// checks the design tests share on them.
#include "EntityTexts.h"
#include "glBlock.h"
#include "glCircle.h"
#include "glLine.h"
#include "glPLine.h"

#include <QString>
#include <gtest/gtest.h>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <vector>

// The texts of one kind of entity (all kinds with an empty kind), in drawing order.
inline QStringList TextsOf(const std::vector<DrawnText>& texts, const QString& kind = QString())
{
    QStringList out;
    for (const DrawnText& t : texts)
        if (kind.isEmpty() || t.kind == kind)
            out << t.text;
    return out;
}

// The pick keys of the entities that show `text`, in drawing order.
inline std::vector<int32_t> PicksOf(const std::vector<DrawnText>& texts, const QString& text)
{
    std::vector<int32_t> out;
    for (const DrawnText& t : texts)
        if (t.text == text)
            out.push_back(t.pick);
    return out;
}

inline const DrawnText* FindText(const std::vector<DrawnText>& texts, const QString& text)
{
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
    return it == texts.end() ? nullptr : &*it;
}

// Two point lists equal within `tolerance`, value by value.
inline void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance = 1e-9)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "at " << i;
}

// The entities of one class in a block, in drawing order; the block keeps them alive.
template <class T>
std::vector<const T*> EntitiesOf(const glBlock& b)
{
    std::vector<const T*> out;
    for (const auto& el : *b.ElementS())
        if (auto e = dynamic_cast<const T*>(el.entity.get()))
            out.push_back(e);
    return out;
}

// The entities of one class lying wholly between x0 and x1: one view of a sheet.
template <class T>
std::vector<const T*> Within(const glBlock& b, double x0, double x1)
{
    std::vector<const T*> out;
    for (const T* e : EntitiesOf<T>(b))
        if (const Scope s = const_cast<T*>(e)->GetScope(); s[0] >= x0 && s[3] <= x1)
            out.push_back(e);
    return out;
}

// A general arrangement sheet spans exactly its A3 frame, 420 by 297 from the origin; a drawing of
// several sheets side by side spans them all.
inline void ExpectA3Extent(glBlock& sheet, int sheets = 1)
{
    const Scope s = sheet.GetScope(false);
    EXPECT_NEAR(s[0], 0, 1e-9);
    EXPECT_NEAR(s[1], 0, 1e-9);
    EXPECT_NEAR(s[3], 420 * sheets, 1e-9);
    EXPECT_NEAR(s[4], 297, 1e-9);
}

// The polylines of a block, in drawing order.
inline std::vector<const glPLine*> Polylines(const glBlock& b) { return EntitiesOf<glPLine>(b); }

// The lines of one colour in a block, in drawing order.
inline std::vector<const glLine*> LinesOf(const glBlock& b, int32_t colour)
{
    std::vector<const glLine*> out;
    for (const glLine* l : EntitiesOf<glLine>(b))
        if (l->lColor == colour)
            out.push_back(l);
    return out;
}
