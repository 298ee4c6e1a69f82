#pragma once
// A window of the program on the test's own display, shown and active, driven with real events:
// clicks on the ribbon's tabs and buttons, rows of the grid and points of the view, with what the
// window told the user and gave the desktop to open.
#include "DrawStru.h"
#include "DrawnTexts.h"
#include "MyGL.h"
#include "MyGrid.h"
#include "NotifierScope.h"
#include "OpenedFiles.h"
#include "ParamLanguage.h"
#include "PointerMove.h"
#include "ShownView.h"
#include "StrokeFont.h"
#include "TabToolBar.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

inline QPoint Centre(const TwipRect& r) { return TabToolBar::ToPixels(r).center(); }

// The screen's own pixels of a window: what the user sees, the frame's clipping included.
inline QImage OnScreen(QWidget* w)
{
    return w->screen()->grabWindow(0).toImage().copy(w->frameGeometry());
}

// A window of the program with the registry's designs, shown and active, and what it told the
// user and gave the desktop to open.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override { Open(DesignRegistry::Program()); }

    void Open(const DesignRegistry& registry)
    {
        ASSERT_TRUE(LoadStrokeFont()); // as the splash does before the window exists
        window = std::make_unique<DrawStru>(registry);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
    }

    TabToolBar* Bar() const { return window->MainToolBar(); }
    MyGrid* Grid() const { return window->MyGrid1(); }
    MyGL* View() const { return window->MyGL1(); }

    // A real click on a ribbon element, the pointer brought over it first.
    void ClickRibbon(const TwipRect& r)
    {
        const QPoint at = Centre(r);
        MoveTo(Bar(), at);
        QTest::mouseClick(Bar(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    void ClickTab(int i) { ClickRibbon(Bar()->Model().TabElements()[size_t(i)].Mouse); }
    // Clicks a design's button, switching to its tab first when it is not shown.
    void ClickButton(int32_t code)
    {
        const QString id = QString::number(code);
        if (Element(id) == 0)
            ClickTab(Bar()->Model().CurTabIndex() == 0 ? 1 : 0);
        ASSERT_GT(Element(id), 0) << code;
        ClickRibbon(Bar()->Model().ButtonElements()[size_t(Element(id))].Mouse);
    }
    int Element(const QString& id) const
    {
        const auto& els = Bar()->Model().ButtonElements();
        for (size_t k = 1; k < els.size(); ++k)
            if (els[k].Tag.endsWith(QChar(7) + id))
                return int(k);
        return 0;
    }

    int RowOf(const QString& key) const
    {
        const auto& rows = Grid()->Model().Rows;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Key == key)
                return int(i);
        return -1;
    }
    QPoint RowPoint(int row) const
    {
        const ParamRow& r = Grid()->Model().Rows[size_t(row)];
        return {Grid()->NameWidth() / 2, int(r.Y) + Grid()->RowHeight() / 2};
    }
    void ClickRow(int row)
    {
        const QPoint at = RowPoint(row);
        MoveTo(Grid(), at);
        QTest::mouseClick(Grid(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    QImage Frame() const { return View()->grabFramebuffer(); }

    // The frame rectangle of an entity of the shown drawing.
    QRect OnFrame(glEntity& e) const
    {
        const Scope s = e.GetScope();
        const QPointF a = FramePoint(*View(), s[0], s[1]), b = FramePoint(*View(), s[3], s[4]);
        return QRectF(a, b).normalized().toAlignedRect().adjusted(-2, -2, 2, 2);
    }
    std::vector<glEntityPtr> EntitiesOf(int32_t pick) const
    {
        std::vector<glEntityPtr> out;
        for (const auto& el : *View()->ModelSpace()->ElementS())
            if (el.entity->Pitch() == pick)
                out.push_back(el.entity);
        return out;
    }
    // A point of the view where a pick finds `pick`, searched inside its entities' boxes (at most
    // 50 x 50 tries a box).
    std::optional<QPoint> PickPoint(int32_t pick) const
    {
        for (const glEntityPtr& e : EntitiesOf(pick)) {
            const QRect r = OnFrame(*e).intersected(QRect(QPoint(0, 0), View()->size()));
            const int dx = std::max(2, r.width() / 50), dy = std::max(2, r.height() / 50);
            for (int y = r.top(); y <= r.bottom(); y += dy)
                for (int x = r.left(); x <= r.right(); x += dx)
                    if (View()->PickAt(QPointF(x, y)) == pick)
                        return QPoint(x, y);
        }
        return std::nullopt;
    }
    void DoubleClickView(QPoint at)
    {
        MoveTo(View(), at);
        QTest::mouseDClick(View(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    static int Inked(const QImage& frame)
    {
        const QRgb background = frame.pixel(2, 2);
        int n = 0;
        for (int y = 0; y < frame.height(); y += 3)
            for (int x = 0; x < frame.width(); x += 3)
                n += frame.pixel(x, y) != background;
        return n;
    }

    QStringList messages;
    NotifierScope notifier{[this](const QString& text, const QString& title) { messages << title + "|" + text; }};
    OpenedFiles opened;
    std::unique_ptr<DrawStru> window;
};

