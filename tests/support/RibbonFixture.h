/*
 * ProgramRibbon builds a TabToolBarModel over a FakeMetrics and a FakeWindow that it owns. It
 * fills the model with three top buttons, two tabs, three categories and fifteen buttons (sixteen
 * with the popup), then lays it out once. Every event the model raises goes through Describe into
 * the events list, one line each, so a test can compare that list. ClickButton and ClickTab find
 * an element's mouse rectangle in the laid-out model and send a move, a press and a release at its
 * centre.
 */
#pragma once
// A ribbon model without a screen: text widths of a fixed rate per character (so the layout's
// arithmetic can be followed by hand), icons 32 pixels square, and a window that records what
// the ribbon does to it.
#include "TabToolBarModel.h"

#include <QStringList>
#include <cmath>
#include <map>

struct FakeMetrics : TabToolBarModel::Metrics {
    std::map<QString, double> widths; // overrides, by text
    std::map<QString, std::pair<double, double>> icons;

    // A text found in widths takes its width from there; any other costs 20 per point per
    // character, so four characters at 9 points measure 4 × 9 × 20 = 720.
    double TextWidth(double pt, const QString& text) const override
    {
        auto it = widths.find(text);
        return it != widths.end() ? it->second : text.size() * pt * 20;
    }
    double TextHeight(double pt) const override { return std::round(pt * 20); }
    // An icon path missing from icons measures 480 in both directions.
    double IconWidth(const QString& p) const override
    {
        auto it = icons.find(p);
        return it != icons.end() ? it->second.first : 480;
    }
    double IconHeight(const QString& p) const override
    {
        auto it = icons.find(p);
        return it != icons.end() ? it->second.second : 480;
    }
};

struct FakeWindow : TabToolBarModel::Window {
    TwipRect rect{3000, 2000, 12000, 9000};
    TwipRect work{0, 0, 24000, 14400}; // a screen of 24000 by 15000 with a task bar at the bottom
    // Counters of the calls the model made to the window; Move instead keeps the rectangle it was
    // given, and Rect returns it.
    int minimised = 0, closed = 0, cursorResets = 0;

    TwipRect Rect() const override { return rect; }
    void Move(const TwipRect& r) override { rect = r; }
    TwipRect WorkArea() const override { return work; }
    void Minimise() override { ++minimised; }
    void Close() override { ++closed; }
    void ResetCursor() override { ++cursorResets; }
};

// The events a ribbon raised, one readable line each.
inline QString Describe(const RibbonEvent& e)
{
    // The two-argument arg fills %1 with the ID and %2 with the caption; a type the switch does
    // not name gives an empty string.
    switch (e.Type) {
    case RibbonEvent::MainMenuClick: return QStringLiteral("MainMenu %1 %2").arg(e.X).arg(e.Y);
    case RibbonEvent::MenuClick: return QStringLiteral("Menu %1 %2").arg(e.ID, e.Caption);
    case RibbonEvent::TabClick: return QStringLiteral("Tab %1 %2").arg(e.ID, e.Caption);
    case RibbonEvent::ButtonClick: return QStringLiteral("Click %1 %2").arg(e.ID, e.Caption);
    case RibbonEvent::ButtonLeave: return QStringLiteral("Leave %1 %2").arg(e.ID, e.Caption);
    case RibbonEvent::HelpClick: return QStringLiteral("Help %1").arg(e.Index);
    }
    return {};
}

// The program's ribbon, filled as the main window fills it, in a control 18000 twips wide.
struct ProgramRibbon {
    FakeMetrics metrics;
    FakeWindow window;
    // Declared after metrics and window because members are built in declaration order, and the
    // model is handed both when it is constructed.
    TabToolBarModel model{metrics, &window};
    QStringList events;

    explicit ProgramRibbon(bool withPopup = false)
    {
        // Installed before anything is added, so events raised while the ribbon is filled are
        // recorded too.
        model.Raise = [this](const RibbonEvent& e) { events << Describe(e); };
        model.Resize(18000, 12000);
        model.setCaption(QStringLiteral("Sollum - KalveroV2.1.1"));
        model.AddTopButton(QStringLiteral("1"), QStringLiteral("打开模板文件"), 240, 210);
        model.AddTopButton(QStringLiteral("2"), QStringLiteral("保存模板文件"), 210, 210);
        model.AddTopButton(QStringLiteral("3"), QStringLiteral("输出到AutoCAD"), 240, 240);
        model.AddTab(QStringLiteral("ID_一般构造图"), QStringLiteral("一般构造图"), QStringLiteral("401"));
        model.AddTab(QStringLiteral("ID_钢筋图"), QStringLiteral("钢筋图"), QStringLiteral("1001"));
        model.AddCat(QStringLiteral("ID_桥台一般构造图"), QStringLiteral("ID_一般构造图"), QStringLiteral("桥台一般构造图"));
        model.AddCat(QStringLiteral("ID_桥墩一般构造图"), QStringLiteral("ID_一般构造图"), QStringLiteral("桥墩一般构造图"));
        model.AddCat(QStringLiteral("ID_桥墩钢筋图"), QStringLiteral("ID_钢筋图"), QStringLiteral("桥墩钢筋图"));
        // Each row is id, category id, caption; the category id ties the button to one of the
        // three categories above.
        const char* buttons[][3] = {
            {"401", "ID_桥台一般构造图", "柱式台"}, {"402", "ID_桥台一般构造图", "肋式台"},
            {"403", "ID_桥台一般构造图", "座板台"}, {"404", "ID_桥台一般构造图", "薄壁台"},
            {"405", "ID_桥台一般构造图", "扶壁台"}, {"406", "ID_桥台一般构造图", "U型台"},
            {"301", "ID_桥墩一般构造图", "圆柱墩"}, {"302", "ID_桥墩一般构造图", "方柱墩"},
            {"303", "ID_桥墩一般构造图", "板式墩"}, {"1001", "ID_桥墩钢筋图", "挡块钢筋"},
            {"1002", "ID_桥墩钢筋图", "盖梁钢筋"}, {"1004", "ID_桥墩钢筋图", "系梁钢筋"},
            {"1003", "ID_桥墩钢筋图", "柱桩钢筋"}, {"1007", "ID_桥墩钢筋图", "桩基钢筋"},
            {"1006", "ID_桥墩钢筋图", "承台钢筋"},
        };
        for (auto& b : buttons)
            model.AddButton(QString::fromUtf8(b[0]), QString::fromUtf8(b[1]), QString::fromUtf8(b[2]),
                            QStringLiteral("Icon"));
        if (withPopup)
            model.AddButton(QStringLiteral("900"), QStringLiteral("ID_桥墩一般构造图"), QStringLiteral("弹出"),
                            QStringLiteral("Icon"), {}, true);
        model.Refresh();
    }

    // The element of the shown tab that carries button `id`; 0 when none does.
    int Element(const QString& id) const
    {
        const auto& els = model.ButtonElements();
        // Starts at element 1, so 0 can mean that no element carries the id; an element's id is
        // the second field of its tag split at character 7.
        for (size_t k = 1; k < els.size(); ++k)
            if (els[k].Tag.section(QChar(7), 1, 1) == id)
                return int(k);
        return 0;
    }

    void ClickAt(const TwipRect& r, TabToolBarModel::MouseButton b = TabToolBarModel::LeftButton)
    {
        // The centre of the rectangle: Left 1000 and Width 600 give x = 1300.
        const double x = r.Left + r.Width / 2, y = r.Top + r.Height / 2;
        // A move first, then press and release at the same point, as a real click arrives.
        model.PointerMove(x, y, 0);
        model.PointerPress(x, y, b);
        model.PointerRelease(x, y, b, 0);
    }
    // An unknown id makes Element return 0, so the click lands on element 0's rectangle.
    void ClickButton(const QString& id) { ClickAt(model.ButtonElements()[Element(id)].Mouse); }
    void ClickTab(int i) { ClickAt(model.TabElements()[i].Mouse); }
};
