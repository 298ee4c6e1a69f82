// The marks together on a sheet, as the view compiles them: which of them can be picked, and which
// are drawn highlighted when their parameter is selected.
#include "MarkSheet.h"
#include "MarkTestSupport.h"

#include <algorithm>

namespace {

using MarkSheetTest = MarkTest;

GlRecorder Compile(glBlock& sheet, bool pickList, int32_t highlight)
{
    sheet.setHighLightKey(highlight);
    GlRecorder rec;
    GlApi::Scope scope(rec);
    sheet.Draw(pickList);
    return rec;
}

} // namespace

// The pick list holds the marks standing for a parameter, each between its key and -1: the leader
// note, the bar mark callout, the road surface callout and both level marks. Slope marks,
// section-cut marks and hatched areas never enter it.
TEST_F(MarkSheetTest, ThePickListHoldsTheMarksWithAKey)
{
    const glBlockPtr sheet = MakeMarkSheet();
    using K = MarkSheetKeys;
    EXPECT_EQ(LoadedNames(Compile(*sheet, true, 0)),
              (std::vector<int>{K::leader, -1, K::rebar, -1, K::road, -1, K::level, -1, K::level2, -1}));
    // In the list for showing, the marks without a key load theirs (-1) too, and nothing else does.
    const std::vector<int> shown = LoadedNames(Compile(*sheet, false, 0));
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](int n) { return n > 0; }), 5);
}

// Selecting a parameter highlights only a bar mark callout that shows it: its leader and circle
// in three passes. Leader notes, road surface callouts and level marks look the same selected.
TEST_F(MarkSheetTest, OnlyTheBarMarkCalloutIsDrawnHighlighted)
{
    const glBlockPtr sheet = MakeMarkSheet();
    const QStringList plain = Compile(*sheet, false, 0).Lines();
    using K = MarkSheetKeys;
    for (int32_t key : {K::leader, K::road, K::level, K::level2})
        EXPECT_EQ(Compile(*sheet, false, key).Lines(), plain) << key;
    const GlRecorder lit = Compile(*sheet, false, K::rebar);
    EXPECT_EQ(lit.Count("Disk"), 3 + 2); // the selected callout's circle three times, the others once
    EXPECT_EQ(lit.Lines().count("LineWidth(3)"), 1);
    EXPECT_EQ(Compile(*sheet, false, 0).Count("Disk"), 3);
}
