#pragma once
// What the tests of the piers check alike: the grid's rows of their lists with their pick keys, the
// rows the grid makes read-only once it holds a design's values, and the general arrangement sheet.
#include "DesignSupport.h"
#include "KeyHash.h"
#include "ParamLanguage.h"
#include "ParamModel.h"
#include "SubStr.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

// The rows of list 0, each with the pick key its Part gives (0 stands for the hash of the row's own
// key), in `groups` groups; the subsets 1 and 2 give a key the same pick key, and list 3 is the
// sheet's one row with the pick key 1.
inline void ExpectPierPickKeys(SubStr& d, const std::vector<int32_t>& picks, size_t groups)
{
    std::vector<ParamRow> rows;
    std::vector<ParamGroup> parsedGroups;
    ParamLanguage::Parse(d.GetParam(0), rows, parsedGroups);
    ASSERT_EQ(rows.size(), picks.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].PickKey, picks[i] ? picks[i] : KeyHash(rows[i].Key)) << i;
    EXPECT_EQ(parsedGroups.size(), groups);

    for (int32_t list : {1, 2}) {
        std::vector<ParamRow> sub;
        std::vector<ParamGroup> subGroups;
        ParamLanguage::Parse(d.GetParam(list), sub, subGroups);
        for (const ParamRow& r : sub) {
            const auto same = std::find_if(rows.begin(), rows.end(), [&](const ParamRow& f) { return f.Key == r.Key; });
            ASSERT_NE(same, rows.end()) << r.Key.toStdString();
            EXPECT_EQ(r.PickKey, same->PickKey) << r.Key.toStdString();
        }
    }
    std::vector<ParamRow> sheet;
    ParamLanguage::Parse(d.GetParam(3), sheet, parsedGroups);
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_EQ(sheet[0].PickKey, 1);
}

// The rows of list 0 that the grid leaves read-only once it holds the design's values.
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
