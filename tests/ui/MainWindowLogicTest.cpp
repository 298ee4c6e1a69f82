// The main window's handlers with fakes of the grid, the view, the ribbon, the window and the
// designs: the calls each request makes, in order.
#include "WindowLogicFakes.h"

#include <set>

using namespace WindowFakes;

// log.Take returns the calls made since the last Take. A substructure (401) hides the info label,
// loads names and then values into the grid, draws, hands the view sheet 1 with nothing
// highlighted, and fits it with ZoomAll last.
TEST_F(WindowLogic, SelectingASubstructureLoadsTheGridAndDrawsWithZoom)
{
    logic.ButtonClick(QStringLiteral("401"));
    EXPECT_EQ(log.Take(), QStringList({
                              "LabInfo hidden",
                              "SplitPanel2.ResizeChildControl",
                              "401.GetParam(0)",
                              "grid.SetName &401&a=a=6|b=b",
                              "401.GetValue",
                              "grid.SetValue a=1|b=2",
                              "401.DrawStructure(none, \"\")",
                              "view.ModelSpace 401 sheet 1, highlight 0",
                              "view.ZoomAll",
                          }));
}

TEST_F(WindowLogic, SelectingAReinforcementDrawingShowsItsSummaryRightAfterTheDrawing)
{
    // TypeCode reads controls.current, so the current button is set to the code being clicked.
    controls.current = QStringLiteral("1001");
    logic.ButtonClick(QStringLiteral("1001"));
    // A reinforcement drawing shows the label and draws with Draw rather than DrawStructure.
    // GetRebInfo's summary goes into the label before the view takes the sheet.
    EXPECT_EQ(log.Take(), QStringList({
                              "LabInfo shown",
                              "SplitPanel2.ResizeChildControl",
                              "1001.GetParam(0)",
                              "grid.SetName c=c",
                              "1001.GetValue",
                              "grid.SetValue c=3",
                              "1001.Draw(false, none)",
                              "1001.GetRebInfo",
                              QStringLiteral("LabInfo 配筋信息：\r\n总重 100 kg"),
                              "view.ModelSpace 1001 sheet 1, highlight 0",
                              "view.ZoomAll",
                          }));
}

TEST_F(WindowLogic, AnEditIsOneEntryAdjustedThenAllValuesAndADrawingAtTheSameZoom)
{
    // Index -1 is a typed value: the design takes the entry, the grid gets every value back from
    // the design, and the view takes a new sheet with no ZoomAll, so the zoom stays.
    logic.ValueChange(QStringLiteral("a"), QStringLiteral("150."), -1);
    EXPECT_EQ(log.Take(), QStringList({
                              "401.SetValue(a=150., true)",
                              "401.GetValue",
                              "grid.SetValue a=150.",
                              "401.DrawStructure(none, \"\")",
                              "view.ModelSpace 401 sheet 1, highlight 0",
                          }));
}

TEST(WindowLogicEntries, ADropDownSendsItsOptionIndexAnythingElseItsText)
{
    struct Case {
        const char* value;
        int32_t index;
        const char* entry;
    };
    // With an index of 0 or more the entry carries the index, even for an empty text; with -1 it
    // carries the text as typed, an "=" inside included.
    const Case cases[] = {
        {"第三项", 2, "桩基类型=2"},
        {"", 0, "桩基类型=0"},
        {"摩擦桩", -1, "桩基类型=摩擦桩"},
        {"150.", -1, "桩基类型=150."},
        {"", -1, "桩基类型="},
        {"a=b", -1, "桩基类型=a=b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainWindowLogic::ValueEntry(QStringLiteral("桩基类型"), QString::fromUtf8(c.value), c.index),
                  QString::fromUtf8(c.entry))
            << c.value << " " << c.index;
}

TEST_F(WindowLogic, ARowHighlightsItsParameterAPickOpensItAndHelpGoesToTheStatusStrip)
{
    // A row change redraws with that row's key highlighted and reloads no values; a pick opens the
    // grid's editor for that key; help, even empty, goes to the status strip after the prefix.
    logic.RowChange(6);
    logic.PickEntity(6);
    logic.HelpInfo(QStringLiteral("台帽高"));
    logic.HelpInfo(QString());
    EXPECT_EQ(log.Take(), QStringList({
                              "401.DrawStructure(none, \"\")",
                              "view.ModelSpace 401 sheet 1, highlight 6",
                              "grid.GetInputBox 6",
                              QStringLiteral("TaskBarText 帮助：台帽高"),
                              QStringLiteral("TaskBarText 帮助："),
                          }));
}

TEST_F(WindowLogic, ATabClickShowsTheColumnAndSelectsTheTabsButton)
{
    controls.current = QStringLiteral("1001"); // the ribbon has made the tab's button current
    // The tab click first shows the second panel and resizes the first, then runs the button's own
    // sequence, ending with ZoomAll.
    logic.TabClick();
    const QStringList l = log.Take();
    ASSERT_GE(l.size(), 4);
    EXPECT_EQ(l.mid(0, 4), QStringList({"SplitPanel2 shown", "SplitPanel1.ResizeChildControl", "LabInfo shown",
                                        "SplitPanel2.ResizeChildControl"}));
    EXPECT_EQ(l.last(), "view.ZoomAll");
    EXPECT_TRUE(l.contains("1001.Draw(false, none)"));
}

TEST_F(WindowLogic, ACodeWithoutADesignChangesOnlyTheLabelAndTheLayout)
{
    struct Case {
        const char* id;
        const char* label;
    };
    // 402 has no factory, 403's factory threw, 1005 is not in the table.
    for (const Case c : {Case{"402", "LabInfo hidden"}, Case{"403", "LabInfo hidden"}, Case{"1005", "LabInfo shown"}}) {
        controls.current = QString::fromUtf8(c.id);
        logic.ButtonClick(controls.current);
        // Without a design nothing is logged past the layout, and later edits and row changes log
        // nothing; 1005 still shows the label where 402 and 403 hide it.
        EXPECT_EQ(log.Take(), QStringList({c.label, "SplitPanel2.ResizeChildControl"})) << c.id;
        logic.ValueChange(QStringLiteral("a"), QStringLiteral("1"), -1);
        logic.RowChange(6);
        EXPECT_EQ(log.Take(), QStringList()) << c.id;
        // No substructure is found for such a code.
        EXPECT_FALSE(logic.Substructure(logic.TypeCode()));
    }
}

TEST_F(WindowLogic, TheExportMakesTheWindowBusyAndFreesIt)
{
    // The start makes the window busy: wait cursor, pending events handled, window disabled. The
    // end undoes these in the same order.
    logic.ToDWGstart();
    logic.ToDWGend();
    EXPECT_EQ(log.Take(), QStringList({"cursor wait", "pending events", "disabled", "cursor default",
                                       "pending events", "enabled"}));
    // A failing step does not keep the window from being freed.
    controls.failCursor = true;
    // With the cursor call failing, its entry is missing, but the events are still handled and the
    // window enabled.
    logic.ToDWGend();
    EXPECT_EQ(log.Take(), QStringList({"pending events", "enabled"}));
}

TEST_F(WindowLogic, ActivationFitsTheDrawing)
{
    // Activation only refits the drawing; no other call is logged.
    logic.Activate();
    EXPECT_EQ(log.Take(), QStringList({"view.ZoomAll"}));
}

TEST_F(WindowLogic, TheTypeCodeIsTheCurrentButtonsLeadingNumberRoundedHalvesToEven)
{
    // The leading number is read after leading spaces and rounded half to even: 401.5 goes to 402
    // and 402.5 stays 402; text with no leading number gives 0.
    const std::pair<const char*, int32_t> cases[] = {
        {"401", 401}, {" 1001", 1001}, {"401.5", 402}, {"402.5", 402}, {"1004abc", 1004}, {"", 0}, {"x", 0}};
    for (auto [id, code] : cases) {
        controls.current = QString::fromUtf8(id);
        EXPECT_EQ(logic.TypeCode(), code) << id;
    }
}

TEST_F(WindowLogic, WhatADesignThrowsStaysInTheHandlerAndTheViewKeepsItsDrawing)
{
    logic.ButtonClick(QStringLiteral("401"));
    log.Take();

    // With drawing failing, no view.ModelSpace entry follows either DrawStructure, so the view
    // keeps the last sheet, and both handlers return without the error escaping.
    faults.draw = true;
    logic.ValueChange(QStringLiteral("a"), QStringLiteral("2"), -1);
    logic.RowChange(6);
    EXPECT_EQ(log.Take(), QStringList({"401.SetValue(a=2, true)", "401.GetValue", "grid.SetValue a=2",
                                       "401.DrawStructure(none, \"\")", "401.DrawStructure(none, \"\")"}));
    faults.draw = false;

    // A refused entry: the grid shows the design's values again, and the drawing follows them.
    faults.setValue = true;
    // A refused SetValue still reloads the grid from the design, which gives back the old a=2, and
    // then redraws.
    logic.ValueChange(QStringLiteral("a"), QStringLiteral("x"), -1);
    EXPECT_EQ(log.Take(), QStringList({"401.SetValue(a=x, true)", "401.GetValue", "grid.SetValue a=2",
                                       "401.DrawStructure(none, \"\")", "view.ModelSpace 401 sheet 2, highlight 0"}));
    faults.setValue = false;

    faults.getParam = true;
    // If GetParam fails, the click stops there: no values, no drawing, no zoom.
    logic.ButtonClick(QStringLiteral("401"));
    EXPECT_EQ(log.Take(), QStringList({"LabInfo hidden", "SplitPanel2.ResizeChildControl", "401.GetParam(0)"}));
}

TEST_F(WindowLogic, DesignsAreMadeAndReleasedInTheRegistrysOrder)
{
    // Release and creation both follow the registry's order, 401 before 1001.
    logic.ReleaseDesigns();
    EXPECT_EQ(log.Take(), QStringList({"release 401", "release 1001"}));
    logic.CreateDesigns();
    EXPECT_EQ(log.Take(), QStringList({"make 401", "make 1001"}));
    EXPECT_TRUE(logic.Substructure(401));
    EXPECT_TRUE(logic.Reinforcement(1001));
    EXPECT_FALSE(logic.Reinforcement(401));
    // Switching away and back finds the same design with the values last set.
    controls.current = QStringLiteral("401");
    // The value set on 401 must still be there after a click on 1001 and back, so the click finds
    // the design already made.
    logic.ValueChange(QStringLiteral("a"), QStringLiteral("7"), -1);
    controls.current = QStringLiteral("1001");
    logic.ButtonClick(controls.current);
    controls.current = QStringLiteral("401");
    log.Take();
    logic.ButtonClick(controls.current);
    EXPECT_TRUE(log.Take().contains("grid.SetValue a=7"));
}

TEST(DesignCodes, TheRibbonAndTheRegistryNameTheSameFifteen)
{
    std::set<int32_t> registry, ribbon;
    for (const DesignRegistry::Entry& e : DesignRegistry::Program().Entries())
        registry.insert(e.code);
    for (const QString& id : RibbonContents::DesignButtonIDs())
        ribbon.insert(id.toInt());
    // Fifteen distinct registry codes, equal to the ribbon's set, together with a ribbon list of
    // length 15 mean the ribbon names each code exactly once.
    EXPECT_EQ(registry.size(), 15u);
    EXPECT_EQ(ribbon, registry);
    EXPECT_EQ(RibbonContents::DesignButtonIDs().size(), 15);
}
