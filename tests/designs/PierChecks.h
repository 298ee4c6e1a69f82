#pragma once
// What the tests of the piers check alike: the pick keys of the grid's lists, the rows a design's
// values leave read-only in the grid, and the cap beam of a skewed plan.
#include "DesignSupport.h"
#include "KeyHash.h"
#include "ParamLanguage.h"
#include "ParamModel.h"
#include "SubStr.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

// List 0 parsed into `groupCount` groups, each row with the pick key of `picks` (0 standing for
// the hash of the row's own key); the rows of lists 1 and 2 carry their key's pick key from list 0, list 3's one row the
// code 1. Returns list 0's rows for further checks.
inline std::vector<ParamRow> CheckedPickKeys(SubStr& d, const std::vector<int32_t>& picks, size_t groupCount)
{
    std::vector<ParamRow> rows;
    std::vector<ParamGroup> groups;
    ParamLanguage::Parse(d.GetParam(0), rows, groups);
    EXPECT_EQ(groups.size(), groupCount);
    EXPECT_EQ(rows.size(), picks.size());
    for (size_t i = 0; i < std::min(rows.size(), picks.size()); ++i)
        EXPECT_EQ(rows[i].PickKey, picks[i] ? picks[i] : KeyHash(rows[i].Key)) << i;
    for (int32_t list : {1, 2}) {
        std::vector<ParamRow> sub;
        std::vector<ParamGroup> subGroups;
        ParamLanguage::Parse(d.GetParam(list), sub, subGroups);
        for (const ParamRow& r : sub) {
            const auto same = std::find_if(rows.begin(), rows.end(), [&](const ParamRow& f) { return f.Key == r.Key; });
            EXPECT_NE(same, rows.end()) << r.Key.toStdString();
            if (same != rows.end()) {
                EXPECT_EQ(r.PickKey, same->PickKey) << r.Key.toStdString();
            }
        }
    }
    std::vector<ParamRow> sheet;
    ParamLanguage::Parse(d.GetParam(3), sheet, groups);
    EXPECT_EQ(sheet.size(), 1u);
    if (!sheet.empty()) {
        EXPECT_EQ(sheet[0].PickKey, 1);
    }
    return rows;
}

// The rows of list 0 that the design's values leave read-only once loaded into the grid.
inline std::vector<int> ReadOnlyRows(SubStr& d)
{
    ParamModel grid;
    grid.SetName(d.GetParam(0));
    EXPECT_TRUE(grid.SetValue(d.GetValue()));
    std::vector<int> readOnly;
    for (int i = 0; i < static_cast<int>(grid.Rows.size()); ++i)
        if (grid.Rows[i].ReadOnly)
            readOnly.push_back(i);
    return readOnly;
}

// The plan of a pier whose cap beam is W by B with shear keys keyText wide, skewed both ways and
// for either side of the road: the deviation drawn (at most 70) is every cap dimension's twist
// (the width's turned), and the cap's upper left end follows the skew's shear, mirrored for a
// right-hand pier.
template <class Design>
void ExpectSkewedCapPlans(const QString& keyText, double W, double B)
{
    struct Case {
        double angle;
        int32_t lorR;
        double theta;
    } cases[] = {{60, -1, 30}, {10, -1, 70}, {120, -1, -30}, {60, 1, 30}};
    for (const Case& c : cases) {
        Design d;
        d.SetValue({"斜交角度=" + QString::number(c.angle)});
        d.Info().LorR = c.lorR;
        const glBlockPtr b = d.DrawPLAN(true, true, 0xFFFF00);
        const auto dims = EntitiesOf<glDimLinear>(*b);
        ASSERT_GE(dims.size(), 4u);
        EXPECT_EQ(dims[0]->ShownText(), keyText + "/e");
        EXPECT_EQ(dims[0]->TwistAngle(), c.theta) << c.angle;
        EXPECT_EQ(dims[3]->TwistAngle(), -c.theta) << c.angle; // the cap's width along the skew
        const double a = c.theta * 3.14159265358979 / 180;
        const double upperLeft = (-W / std::cos(a) + std::tan(c.lorR > 0 ? -a : a) * B) * 0.5;
        EXPECT_NEAR(dims[0]->sPtX(), c.lorR > 0 ? -upperLeft : upperLeft, 1e-12) << c.angle;
    }
}

// The design's default sheet, checked as every sheet is, with the pier's note 6 for bearings 15 cm
// high. Returns the sheet's texts for further checks.
inline std::vector<DrawnText> CheckedPierSheet(SubStr& d, const QString& title)
{
    const auto texts = CheckedSheet(d, title, QStringLiteral("桥墩"));
    EXPECT_NE(FindText(texts, QStringLiteral("6、桥墩处支座系统高度按15cm设计,当实际支座高度与设计不符时,")), nullptr);
    return texts;
}

// Each text with the set of pick keys it carries wherever it stands among `texts`.
using PickSets = std::vector<std::pair<const char*, std::set<int32_t>>>;
inline void ExpectPickSets(const std::vector<DrawnText>& texts, const PickSets& table)
{
    for (const auto& [text, keys] : table) {
        const std::vector<int32_t> found = PicksOf(texts, QString::fromUtf8(text));
        EXPECT_EQ(std::set<int32_t>(found.begin(), found.end()), keys) << text;
    }
}
