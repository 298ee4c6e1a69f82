#pragma once
// A sheet of the kind a general-arrangement or reinforcement drawing makes, holding every mark:
// the elevation of a cap beam on a column with a hatched section, leader notes, bar mark
// callouts, slope marks, a road surface callout, both level marks and both section-cut marks.
// Sheet millimetres, A3.
#include "glBlock.h"

#include <QString>

struct MarkSheetKeys {
    static constexpr int32_t leader = 101, rebar = 201, road = 301, level = 401, level2 = 402;
};

inline glBlockPtr MakeMarkSheet()
{
    auto b = std::make_shared<glBlock>();
    b->AddRectang(10, 10, 410, 287, 0xFF00);

    // The cap beam (140 x 40) on a column (30 wide), its section hatched.
    b->AddPLine({60, 150, 0, 200, 150, 0, 200, 190, 0, 60, 190, 0}, true);
    b->AddLine(115, 150, 115, 60);
    b->AddLine(145, 150, 145, 60);
    b->AddSectionLine({250, 150, 0, 250, 190, 0, 290, 190, 0, 290, 150, 0}, 3, -1, 0x808080);
    b->AddSectionLine({320, 60, 0, 320, 120, 0, 350, 120, 0, 380, 90, 0, 350, 60, 0}, 4, 0xFFFF, 0xFFFF);

    b->AddDimLeader(70, 190, 80, 215, QStringLiteral("支撑中心线"), MarkSheetKeys::leader);
    b->AddDimLeader(190, 170, 175, 230, QStringLiteral("橡胶块"), -1, "2", QStringLiteral("号"));
    b->AddDimRebar(100, 155, 0, -30, 15, 0, "1", MarkSheetKeys::rebar);
    b->AddDimRebar(160, 185, 10, -20, 15, -10, "2");
    b->AddDimRebar(270, 160, -10, -25, 0, -10, "3");
    b->AddDimPo(90, 196, QStringLiteral("2%"));
    b->AddDimPo(170, 196, QStringLiteral("2%"), true);
    const QChar sep(7);
    b->AddDimRoadSurface(300, 190, QStringLiteral("30cm搭板") + sep + QStringLiteral("8cm路面层"), true,
                         MarkSheetKeys::road);
    b->AddDimRoadSurface(240, 190, QStringLiteral("铺装"), false);
    b->AddElevationMark(60, 190, QStringLiteral("设计标高"), false, MarkSheetKeys::level);
    b->AddElevationMark(200, 150, QStringLiteral("112.500"), true);
    b->AddElevationMark2(145, 60, QStringLiteral("HC1"), true, MarkSheetKeys::level2);
    b->AddElevationMark2(115, 60, QStringLiteral("100.000"), false, -1, 0xFFFF00, 1.5);
    b->AddCrossSectionLocal(130, 210, 170, "1");
    b->AddCrossSectionLocal(30, 210, 60, "2", true);
    b->AddCrossSectionLocal2(240, 135, 60, "3");
    b->AddCrossSectionLocal2(310, 130, 80, "4", true);
    return b;
}
