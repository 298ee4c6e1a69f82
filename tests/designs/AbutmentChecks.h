#pragma once
// What the tests of the abutments on pile caps check alike: the general arrangement sheet on its
// frame, and the pile levels that an entry of the body height moves.
#include "DesignSupport.h"
#include "DrawnTexts.h"
#include "SubInfo.h"

// The design's sheet: the A3 frame with `title`, the three view titles in their order, notes 1 to
// 7 and "注:". Returns the sheet's texts for further checks.
inline std::vector<DrawnText> CheckedSheet(SubStr& d, const QString& title)
{
    return CheckedSheet(d, title, QStringLiteral("桥台"));
}

// An entry (with or without adjusting) on a design whose levels start at `pier` and `pileTop`
// (the pile 30 long), and the pile top, pile length and body height (`heightKey`) afterwards.
struct PileMoveCase {
    const char* entry;
    bool adjust;
    double top, length;
    const char* height;
};

template <class Design>
void ExpectPileMoves(const std::vector<PileMoveCase>& cases, const QString& heightKey, double pier, double pileTop)
{
    for (const PileMoveCase& c : cases) {
        Design d;
        d.Info()->ElevaPier = pier;
        d.Info()->ElevaPileTop = pileTop;
        d.SetValue({QString::fromUtf8(c.entry)}, c.adjust);
        EXPECT_NEAR(d.Info()->ElevaPileTop, c.top, 1e-12) << c.entry << " " << c.adjust;
        EXPECT_NEAR(d.Info()->PileLength, c.length, 1e-12) << c.entry << " " << c.adjust;
        EXPECT_NEAR(d.PileTipLevel(), c.top - c.length, 1e-12) << c.entry;
        EXPECT_EQ(ValueOf(d, heightKey), QString::fromUtf8(c.height)) << c.entry << " " << c.adjust;
    }
}
