/*
 * Holds the ribbon's entries in four fixed tables and feeds them to a TabToolBar in order:
 * quick-access buttons, tabs, categories, design buttons, so each parent is added before the
 * entries that name it, and Refresh lays out once at the end. DesignButtonIDs reads the same
 * button table, so its list keeps the ribbon's order.
 */
#include "RibbonContents.h"

#include "RibbonSkin.h"
#include "TabToolBar.h"

namespace RibbonContents {

namespace {

// One row of any table; Parent and Picture mean something different in each, as the comments above
// the tables say, and an unused field is empty.
struct Item {
    const char* ID;
    const char* Parent;
    const char* Caption;
    const char* Picture;
};

// Tabs: identifier, caption, the button selected on the first visit.
constexpr Item Tabs[] = {
    {"ID_一般构造图", "", "一般构造图", "401"},
    {"ID_钢筋图", "", "钢筋图", "1001"},
};

// Categories: identifier, tab, caption.
constexpr Item Cats[] = {
    {"ID_桥台一般构造图", "ID_一般构造图", "桥台一般构造图", ""},
    {"ID_桥墩一般构造图", "ID_一般构造图", "桥墩一般构造图", ""},
    {"ID_桥墩钢筋图", "ID_钢筋图", "桥墩钢筋图", ""},
};

// Design buttons in ribbon order: type code, category, caption, icon.
constexpr Item Buttons[] = {
    {"401", "ID_桥台一般构造图", "柱式台", "Abut1"},
    {"402", "ID_桥台一般构造图", "肋式台", "Abut2"},
    {"403", "ID_桥台一般构造图", "座板台", "Abut3"},
    {"404", "ID_桥台一般构造图", "薄壁台", "Abut4"},
    {"405", "ID_桥台一般构造图", "扶壁台", "Abut5"},
    {"406", "ID_桥台一般构造图", "U型台", "Abut6"},
    {"301", "ID_桥墩一般构造图", "圆柱墩", "Pier1"},
    {"302", "ID_桥墩一般构造图", "方柱墩", "Pier2"},
    {"303", "ID_桥墩一般构造图", "板式墩", "Pier3"},
    {"1001", "ID_桥墩钢筋图", "挡块钢筋", "Rebar1"},
    {"1002", "ID_桥墩钢筋图", "盖梁钢筋", "Rebar2"},
    {"1004", "ID_桥墩钢筋图", "系梁钢筋", "Rebar3"},
    {"1003", "ID_桥墩钢筋图", "柱桩钢筋", "Rebar4"},
    {"1007", "ID_桥墩钢筋图", "桩基钢筋", "Rebar5"},
    {"1006", "ID_桥墩钢筋图", "承台钢筋", "Rebar6"},
};

// Quick-access buttons: identifier, caption, picture.
constexpr Item TopButtons[] = {
    {"1", "", "打开模板文件", "Image1"},
    {"2", "", "保存模板文件", "Image2"},
    {"3", "", "输出到AutoCAD", "Image3"},
};

// The tables hold UTF-8 literals, Chinese captions among them, so each is converted with fromUtf8.
QString Text(const char* s) { return QString::fromUtf8(s); }

} // namespace

void BuildRibbon(TabToolBar& bar)
{
    bar.setPicture(RibbonSkin::Picture(QStringLiteral("ImageICO")));
    bar.setCaption(QStringLiteral("Sollum - KalveroV2.1.1"));
    for (const Item& t : TopButtons)
        bar.AddTopButton(Text(t.ID), Text(t.Caption), RibbonSkin::Picture(Text(t.Picture)));
    for (const Item& t : Tabs)
        bar.AddTab(Text(t.ID), Text(t.Caption), Text(t.Picture));
    for (const Item& c : Cats)
        bar.AddCat(Text(c.ID), Text(c.Parent), Text(c.Caption));
    for (const Item& b : Buttons)
        bar.AddButton(Text(b.ID), Text(b.Parent), Text(b.Caption), Text(b.Picture));
    bar.Refresh();
}

QStringList DesignButtonIDs()
{
    QStringList ids;
    // The order is the table's, not the codes': 1004 comes before 1003.
    for (const Item& b : Buttons)
        ids << Text(b.ID);
    return ids;
}

} // namespace RibbonContents
