// The ribbon's behaviour without a screen: event sequences, layout arithmetic, the title, the
// help icons, the window buttons and the hover looks.
#include "RibbonFixture.h"

#include <gtest/gtest.h>

namespace {

// --- events and the selected button -----------------------------------------------------------

// One step of a scenario: "cur X" sets CurButtonID, "tab N" clicks tab N, "btn X" clicks the
// button of identifier X, "off X" disables it, "events off" clears EnableEvent.
void RunStep(ProgramRibbon& r, const QString& step)
{
    // section(' ', 1) keeps everything from the second space-separated field to the end, so "tab
    // 1" gives "1" and an identifier that holds spaces stays whole; for "events off" the argument
    // is "off" and is not used.
    const QString arg = step.section(' ', 1);
    // FAIL() returns only from RunStep, so an unknown step marks the test failed while the calling
    // loop goes on with the next step.
    if (step.startsWith(QLatin1String("cur ")))
        r.model.setCurButtonID(arg);
    else if (step.startsWith(QLatin1String("tab ")))
        r.ClickTab(arg.toInt());
    else if (step.startsWith(QLatin1String("btn ")))
        r.ClickButton(arg);
    else if (step.startsWith(QLatin1String("off ")))
        r.model.setButtonEnable(arg, false);
    else if (step == QLatin1String("events off"))
        r.model.EnableEvent = false;
    else
        FAIL() << "unknown step " << step.toStdString();
}

// One scenario for the parameterised test below: the steps run in order on a fresh ProgramRibbon,
// and afterwards the recorded events, the selected identifier and the shown tab must all match.
struct EventCase {
    const char* name;
    QStringList steps;
    // Compared as a whole list, so an extra, missing or reordered event fails the case; an empty
    // list means nothing may be raised.
    QStringList events;
    const char* selected; // CurButtonID afterwards
    int tab;              // CurTabIndex afterwards
};

class RibbonEvents : public testing::TestWithParam<EventCase> {};

// Each case starts from the same state: tab 0 shown, button 401 selected, no events yet.
TEST_P(RibbonEvents, RaiseTheirEventsInOrder)
{
    const EventCase& c = GetParam();
    ProgramRibbon r(true);
    // ASSERT rather than EXPECT: if the starting selection or the event list differs, the expected
    // sequences below would not apply, so the case stops here.
    ASSERT_EQ(r.model.CurButtonID(), QStringLiteral("401")) << "Refresh selects the tab's button silently";
    ASSERT_TRUE(r.events.isEmpty());
    // Steps build on one another, so each case's event list is the record of the whole sequence.
    for (const QString& s : c.steps)
        RunStep(r, s);
    EXPECT_EQ(r.events, c.events);
    EXPECT_EQ(r.model.CurButtonID(), QString::fromUtf8(c.selected));
    EXPECT_EQ(r.model.CurTabIndex(), c.tab);
}

// Choosing a button on the shown tab raises Leave for the old one and then Click; on the other
// tab, a Tab event comes between them, plus a Leave for that tab's remembered button unless that
// button is the target. Popup 900 raises Click but is never selected, disabled buttons raise
// nothing, and with events off the state still changes without any record.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RibbonEvents,
    testing::Values(
        EventCase{"SelectTheSelectedButton", {"cur 401"}, {"Click 401 柱式台"}, "401", 0},
        EventCase{"SelectAnotherOnTheShownTab", {"cur 402"}, {"Leave 401 柱式台", "Click 402 肋式台"}, "402", 0},
        EventCase{"ClickAnotherButton", {"btn 301"}, {"Leave 401 柱式台", "Click 301 圆柱墩"}, "301", 0},
        EventCase{"SelectOnTheOtherTab",
                  {"cur 1002"},
                  {"Leave 401 柱式台", "Tab ID_钢筋图 钢筋图", "Leave 1001 挡块钢筋", "Click 1002 盖梁钢筋"},
                  "1002", 1},
        EventCase{"SelectTheOtherTabsRememberedButton",
                  {"cur 1001"},
                  {"Leave 401 柱式台", "Tab ID_钢筋图 钢筋图", "Click 1001 挡块钢筋"},
                  "1001", 1},
        EventCase{"ClickTheOtherTabSelectsItsDefault", {"tab 1"}, {"Leave 401 柱式台", "Tab ID_钢筋图 钢筋图"}, "1001", 1},
        EventCase{"ClickTheShownTabAgain", {"tab 0"}, {"Leave 401 柱式台", "Tab ID_一般构造图 一般构造图"}, "401", 0},
        EventCase{"EachTabRemembersItsButton",
                  {"btn 403", "tab 1", "btn 1007", "tab 0"},
                  {"Leave 401 柱式台", "Click 403 座板台", "Leave 403 座板台", "Tab ID_钢筋图 钢筋图",
                   "Leave 1001 挡块钢筋", "Click 1007 桩基钢筋", "Leave 1007 桩基钢筋", "Tab ID_一般构造图 一般构造图"},
                  "403", 0},
        EventCase{"PopupButtonIsNeverSelected", {"cur 900"}, {}, "401", 0},
        EventCase{"ClickPopupButton", {"btn 900"}, {"Click 900 弹出"}, "401", 0},
        EventCase{"UnknownIdentifier", {"cur 123"}, {}, "401", 0},
        EventCase{"DisabledButtonIgnoresSelection", {"off 402", "cur 402", "btn 402"}, {}, "401", 0},
        EventCase{"DisabledButtonOfOtherTabOnlySwitchesTab",
                  {"off 1004", "cur 1004"},
                  {"Leave 401 柱式台", "Tab ID_钢筋图 钢筋图"},
                  "1001", 1},
        EventCase{"DisabledSelectedButtonStaysSelected", {"off 401", "btn 401", "cur 401"}, {}, "401", 0},
        EventCase{"SilencedStillSwitchesAndSelects", {"events off", "tab 1", "btn 1006", "cur 402"}, {}, "402", 0}),
    [](const testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

TEST(RibbonEvents, RefreshTakesAnUnknownRememberedButton)
{
    // The tab's remembered identifier names no button: Refresh takes it all the same; a button
    // click then leaves it with an empty caption, while a tab click raises no ButtonLeave for it.
    FakeMetrics metrics;
    // A bare model instead of ProgramRibbon, so the first tab can remember "999", an identifier
    // that no AddButton ever adds.
    TabToolBarModel m(metrics, nullptr);
    QStringList events;
    // Raise is called for each event; the lambda captures the list by reference, so the events
    // accumulate here.
    m.Raise = [&](const RibbonEvent& e) { events << Describe(e); };
    m.Resize(15000, 12000);
    m.AddTab(QStringLiteral("T"), QStringLiteral("甲"), QStringLiteral("999"));
    m.AddTab(QStringLiteral("U"), QStringLiteral("乙"), QString());
    m.AddCat(QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("类"));
    m.AddButton(QStringLiteral("7"), QStringLiteral("C"), QStringLiteral("七"), QStringLiteral("I"));
    m.Refresh();
    // Refresh copies the tab's remembered identifier as it is, without checking that a button has
    // it.
    EXPECT_EQ(m.CurButtonID(), QStringLiteral("999"));

    // Tab U is the second tab; a press and release inside its mouse rectangle count as a tab
    // click.
    const auto tabMouse = m.TabElements()[1].Mouse;
    m.PointerPress(tabMouse.Left + 10, tabMouse.Top + 10, TabToolBarModel::LeftButton);
    m.PointerRelease(tabMouse.Left + 10, tabMouse.Top + 10, TabToolBarModel::LeftButton, 0);
    // Only the Tab event: the click raises no Leave for the unknown "999", and U remembers an
    // empty identifier, so the selection becomes empty.
    EXPECT_EQ(events, QStringList{QStringLiteral("Tab U 乙")});
    EXPECT_EQ(m.CurButtonID(), QString());

    events.clear();
    // The current identifier is empty here, so no Leave comes first: the model switches to T,
    // raises Tab, then Clicks 7.
    m.setCurButtonID(QStringLiteral("7")); // back on tab T, whose remembered button is unknown
    EXPECT_EQ(events, (QStringList{QStringLiteral("Tab T 甲"), QStringLiteral("Click 7 七")}));

    // The same, with the unknown identifier still the current button when a button is clicked.
    FakeMetrics metrics2;
    // A second model that is never resized, so "999" is still current when button 7 is chosen.
    TabToolBarModel m2(metrics2, nullptr);
    events.clear();
    m2.Raise = [&](const RibbonEvent& e) { events << Describe(e); };
    m2.AddTab(QStringLiteral("T"), QStringLiteral("甲"), QStringLiteral("999"));
    m2.AddCat(QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("类"));
    m2.AddButton(QStringLiteral("7"), QStringLiteral("C"), QStringLiteral("七"), QStringLiteral("I"));
    m2.Refresh();
    m2.setCurButtonID(QStringLiteral("7"));
    // "Leave 999 " ends with a space because no button supplies a caption for the unknown
    // identifier.
    EXPECT_EQ(events, (QStringList{QStringLiteral("Leave 999 "), QStringLiteral("Click 7 七")}));
}

TEST(RibbonEvents, FirstTabAddedIsShownAndTopButtonsStandInRow)
{
    ProgramRibbon r;
    // No tab was selected explicitly; the first tab added becomes the shown one.
    EXPECT_EQ(r.model.CurTabID(), QStringLiteral("ID_一般构造图"));
    const auto& tops = r.model.TopButtonElements();
    ASSERT_EQ(tops.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // Top buttons stand 330 apart from the quick strip's left edge: 0, 330 and 660 after it.
        EXPECT_EQ(tops[k].Over.Left, r.model.QuickStrip().Left + 330 * k);
        EXPECT_EQ(tops[k].Mouse.Left, tops[k].Over.Left);
    }
    EXPECT_EQ(tops[1].ToolTip, QStringLiteral("保存模板文件"));
    // A 14-pixel icon in a 22-pixel cell: (330 - 210) / 2 = 60 from the cell, centred on 390.
    EXPECT_EQ(tops[1].Image.Left, tops[1].Over.Left + 60);
    // The icon's top is fixed at 90 for every cell.
    EXPECT_EQ(tops[1].Image.Top, 90);

    // Clicking the third cell records "Menu 3 …" as its event string.
    r.ClickAt(tops[2].Mouse);
    // A right click on the application button records nothing; only the left press and release
    // that follow raise MainMenu.
    r.ClickAt(r.model.AppMouse(), TabToolBarModel::RightButton);
    const auto& app = r.model.AppMouse();
    r.model.PointerPress(100, 200, TabToolBarModel::LeftButton);
    r.model.PointerRelease(120, 230, TabToolBarModel::LeftButton, 0);
    // The press at (100, 200) and the release at (120, 230) both lie in the application rectangle,
    // and the event carries the release point.
    EXPECT_TRUE(app.Contains(120, 230));
    EXPECT_EQ(r.events, (QStringList{QStringLiteral("Menu 3 输出到AutoCAD"), QStringLiteral("MainMenu 120 230")}));
}

TEST(RibbonEvents, ButtonEnableFlagsAndColours)
{
    ProgramRibbon r;
    // An identifier with no button reads as disabled rather than failing.
    EXPECT_FALSE(r.model.ButtonEnable(QStringLiteral("123")));
    EXPECT_TRUE(r.model.ButtonEnable(QStringLiteral("1002")));

    // A button of the hidden tab only gets its flag; its tab shows it grey.
    r.model.setButtonEnable(QStringLiteral("1002"), false);
    EXPECT_FALSE(r.model.ButtonEnable(QStringLiteral("1002")));
    r.ClickTab(1);
    EXPECT_EQ(r.model.ButtonElements()[r.Element(QStringLiteral("1002"))].Caption.Colour, RibbonColour::Disabled);
    // With the tab shown, re-enabling recolours the element at once, without another tab switch.
    r.model.setButtonEnable(QStringLiteral("1002"), true);
    EXPECT_EQ(r.model.ButtonElements()[r.Element(QStringLiteral("1002"))].Caption.Colour, RibbonColour::Caption);
}

// --- layout -----------------------------------------------------------------------------------

struct ButtonCase {
    // Widths in twips; middle is the FrameCenter width, both offsets are measured from its left
    // edge, and mouseWidth is the whole button.
    double iconWidth, captionWidth;
    double middle, iconOffset, captionOffset, mouseWidth;
};

class ButtonLayout : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonLayout, WiderOfIconAndCaptionSetsTheFrame)
{
    const ButtonCase& c = GetParam();
    FakeMetrics metrics;
    // Icons of the given width and 480 high; only the widths vary between cases.
    metrics.icons[QStringLiteral("I")] = {c.iconWidth, 480};
    metrics.widths[QStringLiteral("按钮")] = c.captionWidth;
    metrics.widths[QStringLiteral("类")] = 10; // a category caption narrower than its button
    TabToolBarModel m(metrics, nullptr);
    m.AddTab(QStringLiteral("T"), QStringLiteral("甲"), {});
    m.AddCat(QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("类"));
    m.AddButton(QStringLiteral("1"), QStringLiteral("C"), QStringLiteral("按钮"), QStringLiteral("I"));
    m.Refresh();

    const RibbonButtonElement& e = m.ButtonElements().at(1);
    // The button starts at 120 and its left frame is 45 wide, since the whole button is 45 +
    // middle + 45 (900 = 45 + 810 + 45).
    const double middleLeft = 120 + 45;
    EXPECT_EQ(e.FrameCenter.Left, middleLeft);
    EXPECT_EQ(e.FrameCenter.Width, c.middle);
    EXPECT_EQ(e.Icon.Left - middleLeft, c.iconOffset);
    EXPECT_EQ(e.Caption.Rect.Left - middleLeft, c.captionOffset);
    EXPECT_EQ(e.Mouse.Width, c.mouseWidth);
    EXPECT_EQ(e.FrameRight.Left, middleLeft + c.middle);
    // CatLayout entries are {left, width}; with one button the category is as wide as that button,
    // because its 10-wide caption is narrower.
    EXPECT_EQ(m.CatLayout().at(0)[1], c.mouseWidth) << "a category of one button is that button wide";
    EXPECT_EQ(m.Buttons()[0].Left, 120);
    EXPECT_EQ(m.Buttons()[0].Width, c.mouseWidth);
}

// Icon 480 with caption 600 gives a middle of at least 810, icon offset (810 - 480) / 2 = 165;
// caption 1000 gives (1000 - 480) / 2 = 260 and a button 1090 wide. In the last case, 195 = (1200
// - 810) / 2 fits a caption box 810 wide centred in the 1200 middle.
INSTANTIATE_TEST_SUITE_P(Widths, ButtonLayout,
                         testing::Values(ButtonCase{480, 600, 810, 165, 0, 900},   // narrow caption widens to 810
                                         ButtonCase{480, 1000, 1000, 260, 0, 1090}, // caption sets the width
                                         ButtonCase{480, 811, 811, 166, 0, 901},    // 165.5 rounds to even
                                         ButtonCase{1200, 600, 1200, 0, 195, 1290})); // icon wider than 810

TEST(ButtonLayout, CategoriesFollowOneAnotherAndButtonsNumberOnAcrossThem)
{
    FakeMetrics metrics; // captions of 10.5 pt at 210 a character; category captions 9 pt at 180
    TabToolBarModel m(metrics, nullptr);
    m.AddTab(QStringLiteral("T"), QStringLiteral("甲"), QStringLiteral("b"));
    m.AddTab(QStringLiteral("U"), QStringLiteral("乙"), {});
    m.AddCat(QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("两个"));
    m.AddCat(QStringLiteral("X"), QStringLiteral("U"), QStringLiteral("别的"));
    m.AddCat(QStringLiteral("B"), QStringLiteral("T"), QStringLiteral("一个很长很长的类别名称"));
    m.AddCat(QStringLiteral("E"), QStringLiteral("T"), QStringLiteral("空"));
    m.AddButton(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("甲甲甲"), QStringLiteral("I"));
    m.AddButton(QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("乙"), QStringLiteral("I"));
    m.AddButton(QStringLiteral("c"), QStringLiteral("B"), QStringLiteral("丙"), QStringLiteral("I"));
    m.AddButton(QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("丁丁丁丁丁"), QStringLiteral("I"));
    m.Refresh();

    // Category A: "a" 45 + 810 + 45 = 900, then "b" 30 later with 5 x 210 = 1050: 45 + 1050 + 45.
    // Category B: one button 900, but its caption is 11 x 180 = 1980 wide.
    // Category E: no button (-30), its caption 180 wide.
    const auto& cl = m.CatLayout();
    // Three categories, not four: X belongs to tab U, and only the shown tab's categories are laid
    // out, in the order they were added.
    ASSERT_EQ(cl.size(), 3u);
    EXPECT_EQ(cl[0][0], 120);
    EXPECT_EQ(cl[0][1], 900 + 30 + 1140);
    // Categories are separated by 135: A spans 120 plus 2070, so B starts at 2325; B is as wide as
    // its 1980 caption, so E starts at 4440.
    EXPECT_EQ(cl[1][0], 120 + 2070 + 135);
    EXPECT_EQ(cl[1][1], 1980);
    EXPECT_EQ(cl[2][0], 2325 + 1980 + 135);
    EXPECT_EQ(cl[2][1], 180);

    const auto& els = m.ButtonElements();
    ASSERT_EQ(els.size(), 4u) << "template and three buttons: the other tab's button is not laid out";
    // Tag joins the category and button identifiers with character 7. Button b comes second, after
    // a, although it was added after c: buttons are grouped by category.
    EXPECT_EQ(els[1].Tag, QStringLiteral("A") + QChar(7) + QStringLiteral("a"));
    EXPECT_EQ(els[2].Tag, QStringLiteral("A") + QChar(7) + QStringLiteral("b"));
    EXPECT_EQ(els[2].Mouse.Left, 120 + 900 + 30);
    EXPECT_EQ(els[3].Tag, QStringLiteral("B") + QChar(7) + QStringLiteral("c"));
    // c starts at B's left edge although B is much wider than the button.
    EXPECT_EQ(els[3].Mouse.Left, 2325);
    // Element 0 is a hidden template; real buttons start at index 1.
    EXPECT_FALSE(els[0].Visible);
    EXPECT_TRUE(els[2].Pressed) << "the tab's remembered button shows selected";
    EXPECT_FALSE(els[1].Pressed);

    // Icon over caption, centred in the 66-pixel frame: v = 990 - (210 + 480) - 75 = 225.
    EXPECT_EQ(els[1].Icon.Top, 810 + 112.5);
    // The caption starts 105 below the icon's 480-high box.
    EXPECT_EQ(els[1].Caption.Rect.Top, 810 + 112.5 + 480 + 105);

    // The surface: a strip per category with its caption centred, a thin frame per button.
    ASSERT_EQ(m.Strips().size(), 3u);
    // A's caption "两个" is 2 × 180 = 360 wide, centred in 2070: 120 + 855.
    EXPECT_EQ(m.Strips()[0].CaptionLeft, 120 + (2070 - 360) / 2.0);
    ASSERT_EQ(m.Frames().size(), 3u);
    // The frame runs from 15 inside the button's left edge to 30 short of its right edge: 1065 to
    // 2160 for b.
    EXPECT_EQ(m.Frames()[2].X1, 120 + 900 + 30 + 15);
    EXPECT_EQ(m.Frames()[2].X2, 120 + 900 + 30 + 1140 - 30);
}

TEST(ButtonLayout, TabsWithoutCategoriesAndPopupButtons)
{
    FakeMetrics metrics;
    TabToolBarModel m(metrics, nullptr);
    m.AddTab(QStringLiteral("T"), QStringLiteral("一般"), {});
    m.AddTab(QStringLiteral("U"), QStringLiteral("空的"), {});
    m.AddCat(QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("类"));
    // The final true makes a a popup button, and popup buttons get no frame.
    m.AddButton(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("甲"), QStringLiteral("I"), {}, true);
    m.AddButton(QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("乙"), QStringLiteral("I"));
    m.Refresh();
    ASSERT_EQ(m.Frames().size(), 1u) << "a popup button has no frame";
    // The one frame belongs to b, Buttons()[1], with the same 15 inset.
    EXPECT_EQ(m.Frames()[0].X1, m.Buttons()[1].Left + 15);

    // Tabs follow one another: 10 px + caption + 10 px, the first right of the application button.
    const auto& tabs = m.TabElements();
    // "一般" is 2 × 225 = 450 wide, and each side adds 150, giving 750.
    EXPECT_EQ(tabs[0].Mouse.Left, 690);
    EXPECT_EQ(tabs[0].Mouse.Width, 150 + 2 * 225 + 150);
    // The next tab's frame begins 150 after the previous tab's right frame piece starts.
    EXPECT_EQ(tabs[1].FrameLeft.Left, tabs[0].FrameRight.Left + 150);
    EXPECT_EQ(tabs[1].Caption.Rect.Left, tabs[1].FrameLeft.Left + 150);
    EXPECT_TRUE(tabs[0].Selected);
    EXPECT_FALSE(tabs[1].Selected);

    // Tab U has no categories; showing it leaves one {0, 0} layout entry, no strips or frames, and
    // only the template element.
    m.PointerPress(tabs[1].Mouse.Left + 5, 400, TabToolBarModel::LeftButton);
    m.PointerRelease(tabs[1].Mouse.Left + 5, 400, TabToolBarModel::LeftButton, 0);
    EXPECT_EQ(m.CatLayout(), (std::vector<std::array<int16_t, 2>>{{0, 0}}));
    EXPECT_TRUE(m.Strips().empty());
    EXPECT_TRUE(m.Frames().empty());
    EXPECT_EQ(m.ButtonElements().size(), 1u);
    EXPECT_TRUE(m.TabElements()[1].Selected);
    EXPECT_FALSE(m.TabElements()[0].Selected);
}

TEST(ButtonLayout, RefreshMarksTheShownTabNotTheFirst)
{
    ProgramRibbon r;
    r.ClickTab(1);
    // Refresh keeps the tab shown by the click and rebuilds its strips, rather than going back to
    // the first tab.
    r.model.Refresh();
    EXPECT_FALSE(r.model.TabElements()[0].Selected);
    EXPECT_TRUE(r.model.TabElements()[1].Selected);
    EXPECT_FALSE(r.model.Strips().empty()) << "the strips are painted after Refresh too";
}

// --- title and help icons -----------------------------------------------------------------------

struct TitleCase {
    const char* name;
    const char* caption;
    // The width of the title area; the test resizes to TW + 3720 so that the area is exactly TW
    // wide.
    double TW;
    const char* first;
    const char* second; // nullptr: the second part is hidden
    // Cases that are not centred all start at 2000, 80 after the title area's left edge of 1920.
    double left;        // Left of the first part; -1 for centred
};

class Title : public testing::TestWithParam<TitleCase> {};

TEST_P(Title, FitsOrIsShortened)
{
    // Three top buttons put the title area at TL = 735 + 990 + 195 = 1920 and TW = W - 3720.
    // Widths: 180 a character at 9 pt, 195 at 9.75 pt.
    const TitleCase& c = GetParam();
    FakeMetrics metrics;
    TabToolBarModel m(metrics, nullptr);
    for (int i = 0; i < 3; ++i)
        m.AddTopButton(QString::number(i), {}, 240, 240);
    m.Resize(c.TW + 3720, 12000);
    m.setCaption(QString::fromUtf8(c.caption));
    const double TL = 1920;
    EXPECT_EQ(m.TitleBar().Left, TL);
    EXPECT_EQ(m.Title().Text, QString::fromUtf8(c.first));
    if (c.second) {
        EXPECT_TRUE(m.Title2().Visible);
        EXPECT_EQ(m.Title2().Text, QString::fromUtf8(c.second));
        // The second part follows the first with no gap, so centring uses the sum of both widths.
        EXPECT_EQ(m.Title2().Rect.Left, m.Title().Rect.Left + m.Title().Rect.Width);
    } else {
        EXPECT_FALSE(m.Title2().Visible);
    }
    const double width = m.Title().Rect.Width + (c.second ? m.Title2().Rect.Width : 0);
    // Centred means TL plus half of the width left unused, e.g. 1920 + (5000 - width) / 2.
    EXPECT_EQ(m.Title().Rect.Left, c.left < 0 ? TL + (c.TW - width) / 2 : c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Title,
    testing::Values(
        TitleCase{"OnePartFits", "  ABCDEFGH ", 5000, "ABCDEFGH", nullptr, -1},
        // 20 characters (3600) > TW - 200; the first 16 exceed TW - 300 = 2700, so 15 stay.
        TitleCase{"OnePartShortened", "ABCDEFGHIJKLMNOPQRST", 3000, "ABCDEFGHIJKLMNO...", nullptr, 2000},
        TitleCase{"NotEvenOneCharacterFits", "ABCDEF", 100, "A...", nullptr, 2000},
        TitleCase{"TwoPartsCentred", "Sollum - KalveroV2.1.1", 8000, "Sollum - ", "KalveroV2.1.1", -1},
        // "Sollum" 1080 + B: 5400 - 1000 = 4400 leaves 3320 for B: 18 characters of 180.
        TitleCase{"SecondPartShortened", "Sollum - ABCDEFGHIJKLMNOPQRSTUVWXYZ", 5400, "Sollum - ",
                  "ABCDEFGHIJKLMNOPQR...", 2000},
        // A (1080) > 2000 - 1200: A shortened against 800 to 4 characters, B to its first.
        TitleCase{"FirstPartTooLong", "Sollum - KalveroV2.1.1", 2000, "Soll... - ", "K...", 2000},
        TitleCase{"EmptySecondPartCentred", "Sollum - ", 8000, "Sollum - ", "", -1},
        TitleCase{"EmptySecondPartStaysEmpty", "Sollum - ", 1500, "S... - ", "", 2000}),
    [](const testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

TEST(HelpIcons, ShowOneMoreForEachFurther330Twips)
{
    // One tab "甲乙" (2 x 225 at 11.25 pt): it ends at R = 690 + 150 + 450 + 150 = 1440.
    FakeMetrics metrics;
    TabToolBarModel m(metrics, nullptr);
    m.AddTab(QStringLiteral("T"), QStringLiteral("甲乙"), {});
    m.Refresh();
    const double R = 1440;
    // R is where the tab row ends; each case gives a width and the expected visibility of icons 0,
    // 1 and 2.
    const struct {
        double W;
        std::array<bool, 3> shown;
    } cases[] = {
        {R + 329, {false, false, false}}, {R + 330, {false, false, true}}, {R + 659, {false, false, true}},
        {R + 660, {false, true, true}},   {R + 989, {false, true, true}}, {R + 990, {true, true, true}},
        {R + 5000, {true, true, true}},
    };
    // Icons appear from the right: 330 past R shows icon 2, 660 shows icons 1 and 2, and 990 shows
    // all three; 329 and 659 fall just short.
    for (const auto& c : cases) {
        m.Resize(c.W, 12000);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(m.HelpVisible(i), c.shown[i]) << "W = R + " << c.W - R << ", icon " << i;
        // The positions depend only on W, whether an icon is shown or not: 1035 and 375 from the
        // right edge, 660 apart, with the minimise button 1800 from the right.
        EXPECT_EQ(m.HelpRect(0).Left, c.W - 1035);
        EXPECT_EQ(m.HelpRect(2).Left, c.W - 375);
        EXPECT_EQ(m.HelpRect(2).Top, 405);
        EXPECT_EQ(m.WindowButtonRect(TabToolBarModel::Min).Left, c.W - 1800);
    }
}

TEST(RibbonHeight, FullOrWindowLess645)
{
    FakeMetrics metrics;
    TabToolBarModel m(metrics, nullptr);
    // Resize returns the ribbon height: the full 2130 while the window height is at least 2775,
    // otherwise height minus 645 (2700 gives 2055), never below 0 (300 gives 0).
    EXPECT_EQ(m.Resize(9000, 12000), 2130);
    EXPECT_EQ(m.Resize(9000, 2775), 2130);
    EXPECT_EQ(m.Resize(9000, 2700), 2055);
    EXPECT_EQ(m.Resize(9000, 300), 0);
}

// --- window buttons -------------------------------------------------------------------------------

struct MaxCase {
    const char* name;
    TwipRect start, work;
    // "button" hovers over the maximise button and then clicks it; "dbl" double-clicks in the
    // title bar and releases there.
    QStringList steps; // "max" (the ribbon's property), "restore", "button" (the maximise button), "dbl"
    // saved is the rectangle that RestoreRect reports at the end.
    TwipRect end, saved;
    bool maximised;
};

class WindowButtons : public testing::TestWithParam<MaxCase> {};

TEST_P(WindowButtons, MaximiseAndRestore)
{
    const MaxCase& c = GetParam();
    ProgramRibbon r;
    r.window.rect = c.start;
    r.window.work = c.work;
    for (const QString& s : c.steps) {
        if (s == QLatin1String("max"))
            r.model.setWindowStateMax(true);
        else if (s == QLatin1String("restore"))
            r.model.setWindowStateMax(false);
        else if (s == QLatin1String("button")) {
            const TwipRect b = r.model.WindowButtonRect(TabToolBarModel::Max);
            // The hover look is set first, so that the click finds the hover picture; after the
            // click the look is cleared.
            r.model.PointerMove(b.Left + 5, b.Top + 5, 0);
            EXPECT_TRUE(r.model.WindowButtonHover(TabToolBarModel::Max));
            r.ClickAt(b);
            EXPECT_FALSE(r.model.WindowButtonHover(TabToolBarModel::Max));
        } else {
            const TwipRect t = r.model.TitleBar();
            // A double-click followed by a release in the title bar toggles the maximised state
            // once.
            r.model.PointerDoubleClick(t.Left + 50, 100, TabToolBarModel::LeftButton);
            r.model.PointerRelease(t.Left + 50, 100, TabToolBarModel::LeftButton, 0);
        }
    }
    EXPECT_EQ(r.window.rect, c.end);
    EXPECT_EQ(r.model.RestoreRect(), c.saved);
    EXPECT_EQ(r.model.WindowStateMax(), c.maximised);
}

const TwipRect Normal{3000, 2000, 12000, 9000};
const TwipRect BottomBar{0, 0, 24000, 14400};

// Maximising fills the work area wherever the task bar sits and saves the earlier rectangle.
// Restoring before any maximise gives 0, 0, 4000, 1350, and restoring enlarges the saved rectangle
// to at least 4000 × 1350 with its corner rounded, 100.4 to 100 and 200.5 to 200. A second
// maximise saves the maximised rectangle, so the restore returns to BottomBar.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowButtons,
    testing::Values(
        MaxCase{"MaximiseKeepsTheTaskBarFree", Normal, BottomBar, {"max"}, BottomBar, Normal, true},
        MaxCase{"TaskBarAtTheTop", Normal, {0, 600, 24000, 14400}, {"max"}, {0, 600, 24000, 14400}, Normal, true},
        MaxCase{"TaskBarAtTheLeft", Normal, {900, 0, 23100, 15000}, {"button"}, {900, 0, 23100, 15000}, Normal, true},
        MaxCase{"RestoreReturnsToTheRectangle", Normal, BottomBar, {"max", "button"}, Normal, Normal, false},
        MaxCase{"DoubleClickTogglesTwice", Normal, BottomBar, {"dbl", "dbl"}, Normal, Normal, false},
        MaxCase{"RestoreBeforeMaximise", Normal, BottomBar, {"restore"}, {0, 0, 4000, 1350}, {0, 0, 4000, 1350}, false},
        MaxCase{"RestoreNeverSmallerThan4000By1350", {100.4, 200.5, 1000, 500}, BottomBar, {"max", "restore"},
                {100, 200, 4000, 1350}, {100, 200, 4000, 1350}, false},
        MaxCase{"MaximisingTwiceForgetsTheNormalRectangle", Normal, BottomBar, {"max", "max", "restore"}, BottomBar,
                BottomBar, false}),
    [](const testing::TestParamInfo<MaxCase>& info) { return std::string(info.param.name); });

TEST(WindowButtons, MinimiseCloseAndDrag)
{
    ProgramRibbon r;
    // Moving over the button first gives it the hover look, which the click needs in order to act.
    auto clickWindowButton = [&](TabToolBarModel::WindowButton b) {
        const TwipRect rect = r.model.WindowButtonRect(b);
        r.model.PointerMove(rect.Left + 5, rect.Top + 5, 0);
        r.ClickAt(rect);
    };
    clickWindowButton(TabToolBarModel::Min);
    EXPECT_EQ(r.window.minimised, 1);
    clickWindowButton(TabToolBarModel::End);
    EXPECT_EQ(r.window.closed, 1);
    // A press without the hover look first finds the normal picture, which does nothing.
    r.model.PointerMove(10, 1500, 0);
    const TwipRect end = r.model.WindowButtonRect(TabToolBarModel::End);
    // The cursor sits far from the button, so this press at y = 5 finds no hover look: the window
    // is not closed again and no event is raised.
    r.model.PointerPress(end.Left + 5, 5, TabToolBarModel::LeftButton);
    r.model.PointerRelease(end.Left + 5, 5, TabToolBarModel::LeftButton, 0);
    EXPECT_EQ(r.window.closed, 1);
    EXPECT_TRUE(r.events.isEmpty());

    // Dragging the title bar with any button keeps the press point under the cursor.
    const TwipRect t = r.model.TitleBar();
    r.model.PointerPress(t.Left + 100, 100, TabToolBarModel::RightButton);
    // The pointer moved 300 right and 50 up, and the window follows: 3000, 2000 becomes 3300,
    // 1950.
    r.model.PointerMove(t.Left + 400, 50, TabToolBarModel::RightButton);
    EXPECT_EQ(r.window.rect, (TwipRect{3300, 1950, 12000, 9000}));
    r.model.PointerRelease(t.Left + 400, 50, TabToolBarModel::RightButton, 0);
    EXPECT_FALSE(r.model.Dragging());
    // After the release, moving the pointer no longer moves the window.
    r.model.PointerMove(t.Left + 900, 50, 0);
    EXPECT_EQ(r.window.rect.Left, 3300);

    // Maximised, the window does not move.
    r.model.setWindowStateMax(true);
    const TwipRect max = r.window.rect;
    r.model.PointerPress(t.Left + 100, 100, TabToolBarModel::LeftButton);
    // While maximised, the drag leaves the rectangle unchanged, and the test expects exactly one
    // cursorResets count.
    r.model.PointerMove(t.Left + 700, 300, TabToolBarModel::LeftButton);
    EXPECT_EQ(r.window.rect, max);
    EXPECT_EQ(r.window.cursorResets, 1);
}

// --- hover looks --------------------------------------------------------------------------------

TEST(Hover, OneItemAtATimeAndClearedWhenTheCursorLeaves)
{
    ProgramRibbon r;
    auto& m = r.model;
    // The pointer goes to the centre of the rectangle, well inside the hit area.
    auto moveTo = [&](const TwipRect& rect) { m.PointerMove(rect.Left + rect.Width / 2, rect.Top + rect.Height / 2, 0); };
    const auto& els = m.ButtonElements();
    const int k402 = r.Element(QStringLiteral("402")), k403 = r.Element(QStringLiteral("403"));

    moveTo(els[k402].Mouse);
    EXPECT_TRUE(els[k402].Hover);
    // A button's hover look starts the timer that polls for the cursor leaving.
    EXPECT_TRUE(m.TimerEnabled());
    moveTo(els[k403].Mouse);
    // Only one item keeps a hover look: moving to 403 clears 402's.
    EXPECT_FALSE(els[k402].Hover);
    EXPECT_TRUE(els[k403].Hover);
    moveTo(els[r.Element(QStringLiteral("401"))].Mouse);
    EXPECT_FALSE(els[r.Element(QStringLiteral("401"))].Hover) << "the selected button shows no hover";
    EXPECT_FALSE(els[k403].Hover);

    // Pressed between down and up; an ordinary button's press look goes on release, and comes
    // back as the selection with the click.
    m.PointerPress(els[k402].Mouse.Left + 10, 900, TabToolBarModel::RightButton);
    EXPECT_TRUE(els[k402].Pressed);
    m.PointerRelease(els[k402].Mouse.Left + 10, 900, TabToolBarModel::RightButton, 0);
    // The pressed look was shown while the button was down, but the right click did not select the
    // button, so the release removes it.
    EXPECT_FALSE(els[k402].Pressed) << "a right click does not select";

    // Tabs: the shown tab has no hover look.
    moveTo(m.TabElements()[0].Mouse);
    // The shown tab gets no hover look; the other tab does.
    EXPECT_FALSE(m.TabElements()[0].Hover);
    moveTo(m.TabElements()[1].Mouse);
    EXPECT_TRUE(m.TabElements()[1].Hover);

    // A disabled button shows no hover and ignores presses.
    m.setButtonEnable(QStringLiteral("404"), false);
    const int k404 = r.Element(QStringLiteral("404"));
    moveTo(els[k404].Mouse);
    // Moving onto disabled 404 gives it no look, but still clears the hover from tab 1.
    EXPECT_FALSE(els[k404].Hover);
    EXPECT_FALSE(m.TabElements()[1].Hover);
    m.PointerPress(els[k404].Mouse.Left + 10, 900, TabToolBarModel::LeftButton);
    // The press on the disabled button sets no pressed look.
    EXPECT_FALSE(els[k404].Pressed);
    m.PointerRelease(els[k404].Mouse.Left + 10, 900, TabToolBarModel::LeftButton, 0);

    // Quick-access cell, then the application button.
    moveTo(m.TopButtonElements()[1].Mouse);
    EXPECT_TRUE(m.TopButtonElements()[1].OverShown);
    moveTo(m.AppMouse());
    // Moving to the application button clears the quick-access cell's look.
    EXPECT_FALSE(m.TopButtonElements()[1].OverShown);
    EXPECT_TRUE(m.AppOver());

    // The poll keeps the looks while the cursor is on the control and clears them once it is not.
    m.HoverEndPoll(true);
    EXPECT_TRUE(m.AppOver());
    m.HoverEndPoll(false);
    EXPECT_FALSE(m.AppOver());
    EXPECT_FALSE(m.TimerEnabled());
}

TEST(Hover, HelpIconsAnswerEveryButtonAndKeepTheirLookWithoutThePoll)
{
    ProgramRibbon r;
    auto& m = r.model;
    const TwipRect h1 = m.HelpRect(1);
    m.PointerMove(h1.Left + 100, h1.Top + 100, 0);
    EXPECT_TRUE(m.HelpOver(1));
    // Help icons set their look without starting the poll, so HoverEndPoll(false) leaves it in
    // place.
    EXPECT_FALSE(m.TimerEnabled()) << "the help icons do not start the poll";
    EXPECT_EQ(m.ToolTipAt(h1.Left + 100, h1.Top + 100), QStringLiteral("帮助主题"));
    m.HoverEndPoll(false);
    EXPECT_TRUE(m.HelpOver(1));

    // Any mouse button works on a help icon: a middle press sets its on look.
    m.PointerPress(h1.Left + 100, h1.Top + 100, TabToolBarModel::MiddleButton);
    EXPECT_TRUE(m.HelpOn(1));
    // EnableEvent does not apply to help clicks; "Help 1" is still recorded.
    m.EnableEvent = false; // HelpClick is raised regardless
    m.PointerRelease(h1.Left + 100, h1.Top + 100, TabToolBarModel::MiddleButton, 0);
    EXPECT_EQ(r.events, QStringList{QStringLiteral("Help 1")});
    // The release that raises Help also clears both the over and the on look.
    EXPECT_FALSE(m.HelpOver(1));
    EXPECT_FALSE(m.HelpOn(1));

    // Moving over the background clears a help icon's look.
    m.PointerMove(h1.Left + 100, h1.Top + 100, 0);
    // A move onto the background clears a help icon's look without any poll.
    m.PointerMove(5000, 1500, 0);
    EXPECT_FALSE(m.HelpOver(1));
}

} // namespace
