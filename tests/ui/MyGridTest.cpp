// The grid control on a real display: painting, pointer, keys, editors and the events its host sees.
#include "CommaLocale.h"
#include "GridPainter.h"
#include "MyGrid.h"
#include "UiColor.h"
#include "UiFont.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class QtApp : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "grid_widget_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};
const auto* const kApp = ::testing::AddGlobalTestEnvironment(new QtApp);

// Three groups as a design writes them: the default group, then two of its own.
const QStringList kList = {
    "绘图比例=ScaleStr=1",                                                        // 0
    "桥梁交角=桥梁交角",                                                          // 1
    "跨径组合$=跨径组合",                                                         // 2
    "桩间距$=桩间距==多排桩时输入200+300",                                        // 3
    "&台帽&台帽宽度=台帽宽度",                                                    // 4
    "台帽高=台帽高=6",                                                            // 5
    "设置支撑梁{否;支撑梁高,0;支撑梁宽,0|是;支撑梁高,1;支撑梁宽,1}=设置支撑梁=17", // 6
    "支撑梁高=支撑梁高",                                                          // 7
    "支撑梁宽=支撑梁宽",                                                          // 8
    "&桩基&桩基类型{摩擦桩|端承桩}=桩基类型",                                      // 9
    "桩径=桩径",                                                                  // 10
    "骨架A包含钢筋{上缘加强筋|弯起筋N3a|弯起筋N3b|下缘加强筋}L=A类骨架包含钢筋",    // 11
};
const QStringList kValues = {
    "ScaleStr=100", "桥梁交角=90", "跨径组合=3x20", "桩间距=200+300", "台帽宽度=180", "台帽高=150",
    "设置支撑梁=0", "支撑梁高=50",  "支撑梁宽=40",    "桩基类型=0",     "桩径=150",     "A类骨架包含钢筋=上缘加强筋,下缘加强筋",
};

// A plain window holding the grid and one other control to move the focus to.
struct Host {
    QWidget window;
    MyGrid* grid = new MyGrid(&window);
    QLineEdit* other = new QLineEdit(&window);
    QStringList events;
    std::function<void()> onValueChange;

    explicit Host(int gridHeight = 400, int gridWidth = 320)
    {
        grid->setGeometry(0, 0, gridWidth, gridHeight);
        other->setGeometry(0, gridHeight + 4, 120, 24);
        window.resize(gridWidth, gridHeight + 32);
        QObject::connect(grid, &MyGrid::ValueChange,
                         [this](const QString& name, const QString& key, const QString& value, int32_t index) {
                             events << QStringLiteral("ValueChange %1|%2|%3|%4").arg(name, key, value).arg(index);
                             events << QStringLiteral("  selected %1").arg(grid->SelectedRow());
                             if (onValueChange)
                                 onValueChange();
                         });
        QObject::connect(grid, &MyGrid::RowChange, [this](int32_t key) { events << QStringLiteral("RowChange %1").arg(key); });
        QObject::connect(grid, &MyGrid::HelpInfo, [this](const QString& help) { events << "HelpInfo " + help; });
        QObject::connect(grid, &MyGrid::DblClick, [this] { events << "DblClick"; });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The grid says goodbye (HelpInfo "") when it is destroyed: let it go while the log still exists.
    ~Host() { delete grid; }

    void Load(const QStringList& lines = kList, const QStringList& values = kValues)
    {
        grid->SetName(lines);
        grid->SetValue(values);
        events.clear();
    }

    template <typename T>
    T* Editor(const char* name) const
    {
        return grid->findChild<T*>(QLatin1String(name));
    }
    QLineEdit* Text1() const { return Editor<QLineEdit>("Text1"); }
    QComboBox* CB() const { return Editor<QComboBox>("CB"); }
    QListWidget* List1() const { return Editor<QListWidget>("List1"); }
    QScrollBar* VS1() const { return Editor<QScrollBar>("VS1"); }

    // The middle of a row's value cell, and of a group's header.
    QPoint RowPoint(int row) const
    {
        const ParamRow& r = grid->Model().Rows[row];
        EXPECT_GE(r.Y, 0) << "row " << row << " is not on screen";
        return {(grid->NameWidth() + grid->ContentWidth()) / 2, static_cast<int>(r.Y) + grid->RowHeight() / 2};
    }
    QPoint HeaderPoint(int group) const
    {
        return {40, static_cast<int>(grid->Model().Groups[group].Y) + grid->RowHeight() / 2};
    }

    void Move(QPoint p, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent move(QEvent::MouseMove, p, grid->mapToGlobal(p), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
    }
    void Click(QPoint p)
    {
        Move(p);
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, p);
    }
    void DoubleClick(QPoint p)
    {
        Move(p);
        QTest::mouseDClick(grid, Qt::LeftButton, Qt::NoModifier, p);
    }
    void Key(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }
};

// Closes every message box that shows while it lives and keeps the title and text of the last.
struct MessageCatcher {
    QString seen;
    QTimer timer;
    MessageCatcher()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = box->windowTitle() + ": " + box->text();
                box->accept();
            }
        });
        timer.start(10);
    }
};

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

bool HasDarkPixels(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

} // namespace

TEST(MyGrid, EmptyGridShowsOnlyItsBackground)
{
    Host h;
    // Cleared after a list was shown, with an editor open: nothing is committed and nothing is left.
    h.Load();
    h.grid->GetInputBox(6);
    QTest::keyClicks(h.Text1(), "99");
    h.grid->Clear();
    EXPECT_TRUE(h.Text1()->isHidden());
    EXPECT_EQ(h.events, (QStringList{"HelpInfo 台帽高", "RowChange 6", "HelpInfo "}));
    h.events.clear();
    const QImage shot = h.grid->grab().toImage();
    const QRgb background = UiColor::FromBgr(GridPainter::kBackground).rgb();
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            ASSERT_EQ(shot.pixel(x, y), background) << x << "," << y;
    h.Click({50, 10});
    h.DoubleClick({50, 30});
    h.Key(h.grid, Qt::Key_Return);
    h.grid->GetInputBox(0);
    h.grid->GetInputBox(0, true);
    EXPECT_EQ(h.grid->SelectedRow(), -1);
    EXPECT_TRUE(h.Text1()->isHidden());
    EXPECT_EQ(h.events, QStringList{"DblClick"});
}

TEST(MyGrid, PaintsThreeGroups)
{
    Host h;
    h.Load();
    const int RH = h.grid->RowHeight();
    EXPECT_EQ(RH, qRound(QFontMetricsF(UiFont::SongTi(9)).height() + 5));
    ASSERT_EQ(h.grid->Model().Groups.size(), 3U);

    // Headers and rows follow each other one line apart: header, its rows, next header ...
    const int order[] = {-1, 0, 1, 2, 3, -2, 4, 5, 6, 7, 8, -3, 9, 10, 11};
    for (int i = 0; i < 15; ++i) {
        const float y = order[i] < 0 ? h.grid->Model().Groups[-order[i] - 1].Y : h.grid->Model().Rows[order[i]].Y;
        EXPECT_EQ(y, i * RH) << "line " << i;
    }

    h.Click(h.RowPoint(5));
    const QImage shot = h.grid->grab().toImage();
    const auto& g1 = h.grid->Model().Groups[1];
    const auto& row5 = h.grid->Model().Rows[5];
    // Header gradient: darkest on its bottom line, lighter by (4, 3, 1) per line upwards.
    EXPECT_EQ(Pixel(shot, 5, static_cast<int>(g1.Y) + RH), QColor(152, 185, 236));
    EXPECT_EQ(Pixel(shot, 5, static_cast<int>(g1.Y) + 1),
              QColor(std::min(152 + 4 * (RH - 1), 255), std::min(185 + 3 * (RH - 1), 255), std::min(236 + RH - 1, 255)));
    // Name cell, its border, the selected value cell, an unselected one, the frame, the background.
    EXPECT_EQ(Pixel(shot, 2, static_cast<int>(row5.Y) + 2), QColor(240, 240, 240));
    EXPECT_EQ(Pixel(shot, 2, static_cast<int>(row5.Y)), QColor(160, 160, 160));
    EXPECT_EQ(Pixel(shot, h.grid->ContentWidth() - 3, static_cast<int>(row5.Y) + 2),
              QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(Pixel(shot, h.grid->ContentWidth() - 3, static_cast<int>(h.grid->Model().Rows[4].Y) + 2),
              QColor(255, 255, 255));
    EXPECT_EQ(Pixel(shot, 0, 399), QColor(127, 157, 185));
    EXPECT_EQ(Pixel(shot, 100, 395), UiColor::FromBgr(GridPainter::kBackground));

    // A drop-down shows its option's text, and nothing for an index that names no option.
    const auto& row6 = h.grid->Model().Rows[6];
    const QRect valueCell(h.grid->NameWidth() + 2, static_cast<int>(row6.Y) + 2,
                          h.grid->ContentWidth() - h.grid->NameWidth() - 4, RH - 3);
    EXPECT_TRUE(HasDarkPixels(shot, valueCell));
    h.grid->SetValue("设置支撑梁=5");
    EXPECT_FALSE(HasDarkPixels(h.grid->grab().toImage(), valueCell));
}

TEST(MyGrid, DoubleClickEditEnterCommitsOnceThenMoves)
{
    Host h;
    h.Load();
    h.Click(h.RowPoint(5));
    EXPECT_EQ(h.events, (QStringList{"HelpInfo 台帽高", "RowChange 6"}));
    h.events.clear();

    h.DoubleClick(h.RowPoint(5));
    QLineEdit* text1 = h.Text1();
    ASSERT_FALSE(text1->isHidden());
    EXPECT_TRUE(text1->hasFocus());
    EXPECT_EQ(text1->text(), "150.");
    EXPECT_EQ(text1->selectedText(), "150.");
    const ParamRow& row = h.grid->Model().Rows[5];
    EXPECT_EQ(text1->geometry(), QRect(h.grid->NameWidth() - 1, static_cast<int>(row.Y),
                                       h.grid->ContentWidth() - h.grid->NameWidth() + 1, h.grid->RowHeight()));
    EXPECT_EQ(h.events.last(), "DblClick");
    h.events.clear();

    QTest::keyClicks(text1, "175");
    h.Key(text1, Qt::Key_Return);
    // One commit, reported while the edited row is still selected, then the selection moves on.
    EXPECT_EQ(h.events, (QStringList{"ValueChange 台帽高|台帽高|175.|-1", "  selected 5", "HelpInfo 设置支撑梁",
                                     "RowChange 17"}));
    EXPECT_EQ(h.grid->SelectedRow(), 6);
    EXPECT_TRUE(text1->isHidden());
    EXPECT_TRUE(h.grid->hasFocus());
    EXPECT_TRUE(h.grid->GetValue().contains("台帽高=175."));

    // Enter on the grid opens the selected row's editor; retyping the same number reports nothing.
    h.events.clear();
    h.Key(h.grid, Qt::Key_Shift); // back to row 5
    h.Key(h.grid, Qt::Key_Return);
    ASSERT_FALSE(text1->isHidden());
    QTest::keyClicks(text1, "175.000");
    h.Key(text1, Qt::Key_Return);
    EXPECT_FALSE(h.events.join(';').contains("ValueChange"));
}

// Keys go where the keyboard sends them: to whatever holds the focus, and up to its parents when
// it leaves them alone, with the modifier keys pressed before the key they modify.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    QApplication::processEvents();
}
void Type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
    QApplication::processEvents();
}

TEST(MyGrid, InsideAnOpenEditorEveryKeyIsTheEditors)
{
    Host h;
    h.Load();
    QLineEdit* text1 = h.Text1();
    auto open = [&](int row) {
        h.Click(h.RowPoint(row));
        h.DoubleClick(h.RowPoint(row));
        ASSERT_TRUE(text1->hasFocus());
        h.events.clear();
    };

    // Select all and type over it: still one editor, nothing committed, the selection stays.
    open(5);
    Type("1");
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(text1->isHidden());
    EXPECT_EQ(text1->selectedText(), "1");
    Type("2");
    EXPECT_EQ(text1->text(), "2");
    // Undo and the other edit keys stay in the editor too.
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Y, Qt::ControlModifier);
    Press(Qt::Key_X, Qt::ControlModifier);
    Press(Qt::Key_Shift);
    Press(Qt::Key_Control);
    EXPECT_FALSE(text1->isHidden());
    EXPECT_TRUE(h.events.isEmpty()) << h.events.join(';').toStdString();
    EXPECT_EQ(h.grid->SelectedRow(), 5);
    EXPECT_EQ(h.grid->Model().Rows[5].Value, "150.");
    Press(Qt::Key_Escape);

    // Shift types: "+" and capitals are part of the text, the selection does not move.
    open(3);
    Press(Qt::Key_A, Qt::ControlModifier);
    Type("300");
    QTest::keyClick(QApplication::focusWidget(), '+', Qt::ShiftModifier);
    Type("400");
    QTest::keyClick(QApplication::focusWidget(), 'L', Qt::ShiftModifier);
    EXPECT_EQ(text1->text(), "300+400L");
    EXPECT_EQ(h.grid->SelectedRow(), 3);
    EXPECT_TRUE(h.events.isEmpty()) << h.events.join(';').toStdString();
    Press(Qt::Key_Backspace);

    // Copy here, paste into another row: the value makes the round trip; Enter commits once and
    // moves on to the next row.
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    Press(Qt::Key_Escape);
    EXPECT_EQ(h.grid->Model().Rows[3].Value, "200+300");
    open(2);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text1->text(), "300+400");
    Press(Qt::Key_Return);
    EXPECT_EQ(h.events, (QStringList{"ValueChange 跨径组合|跨径组合|300+400|-1", "  selected 2",
                                     "HelpInfo " + h.grid->Model().Rows[3].Help,
                                     "RowChange " + QString::number(h.grid->Model().Rows[3].PickKey)}));
    EXPECT_TRUE(h.grid->hasFocus());

    // Escape after typing commits nothing.
    open(5);
    Type("77");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(h.events.isEmpty());
    EXPECT_EQ(h.grid->Model().Rows[5].Value, "150.");

    // The grid itself holds the focus between edits: there Ctrl and Shift move the selection.
    ASSERT_TRUE(h.grid->hasFocus());
    Press(Qt::Key_Control);
    EXPECT_EQ(h.grid->SelectedRow(), 6);
    Press(Qt::Key_Shift);
    Press(Qt::Key_Shift);
    EXPECT_EQ(h.grid->SelectedRow(), 4);
}

TEST(MyGrid, ModifierKeysStayInEveryEditor)
{
    Host h;
    h.Load();
    struct Case {
        int row;
        const char* editor;
    };
    for (const Case c : {Case{6, "CB"}, Case{11, "List1"}}) {
        h.Click(h.RowPoint(c.row));
        h.DoubleClick(h.RowPoint(c.row));
        QWidget* editor = h.Editor<QWidget>(c.editor);
        ASSERT_FALSE(editor->isHidden()) << c.editor;
        h.events.clear();
        Press(Qt::Key_Shift);
        Press(Qt::Key_Control);
        Press(Qt::Key_A, Qt::ControlModifier);
        EXPECT_FALSE(editor->isHidden()) << c.editor;
        EXPECT_EQ(h.grid->SelectedRow(), c.row) << c.editor;
        EXPECT_TRUE(h.events.isEmpty()) << c.editor << ": " << h.events.join(';').toStdString();
        Press(Qt::Key_Escape);
    }
}

TEST(MyGrid, EscapeFocusLossAndRefusedInput)
{
    Host h;
    h.Load();
    QLineEdit* text1 = h.Text1();

    // Escape drops what was typed; the focus leaving afterwards commits nothing either.
    h.Click(h.RowPoint(10));
    h.DoubleClick(h.RowPoint(10));
    QTest::keyClicks(text1, "999");
    h.Key(text1, Qt::Key_Escape);
    EXPECT_TRUE(text1->isHidden());
    EXPECT_TRUE(h.grid->hasFocus());
    h.other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(h.grid->Model().Rows[10].Value, "150.");

    // Moving the focus away commits, once.
    h.Click(h.RowPoint(10));
    h.DoubleClick(h.RowPoint(10));
    QTest::keyClicks(text1, "160");
    h.events.clear();
    h.other->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(h.other->hasFocus());
    EXPECT_TRUE(text1->isHidden());
    EXPECT_EQ(h.events, (QStringList{"ValueChange 桩径|桩径|160.|-1", "  selected 10"}));

    // A span combination with an empty piece is refused with a message and not committed.
    h.Click(h.RowPoint(2));
    h.DoubleClick(h.RowPoint(2));
    QTest::keyClicks(text1, "20+");
    h.events.clear();
    {
        MessageCatcher catcher;
        h.Key(text1, Qt::Key_Return);
        EXPECT_EQ(catcher.seen, "提示: 跨径组合语法不正确!");
    }
    EXPECT_FALSE(h.events.join(';').contains("ValueChange"));
    EXPECT_EQ(h.grid->Model().Rows[2].Value, "3x20");

    // The crossing angle is brought into range; numbers keep their point under a comma locale.
    CommaLocale comma;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& [typed, committed] : {std::pair{"20", "30."}, std::pair{"2.5", "30."}, std::pair{"112.5", "112.5"}}) {
        h.Click(h.RowPoint(1));
        h.DoubleClick(h.RowPoint(1));
        QTest::keyClicks(text1, typed);
        h.Key(text1, Qt::Key_Return);
        EXPECT_EQ(h.grid->Model().Rows[1].Value, committed) << typed;
    }
    h.Click(h.RowPoint(5));
    h.DoubleClick(h.RowPoint(5));
    QTest::keyClicks(text1, "2.5");
    h.Key(text1, Qt::Key_Return);
    EXPECT_EQ(h.grid->Model().Rows[5].Value, "2.5");
    QLocale::setDefault(QLocale::c());
}

TEST(MyGrid, DropDownRulesApplyAfterTheHostReloads)
{
    Host h;
    h.Load({"甲{关;2#0|开;2#1}=甲", "乙{关;2#0|开;2#1}=乙", "目标=目标"}, {"甲=0", "乙=0"});
    EXPECT_TRUE(h.grid->Model().Rows[2].ReadOnly);
    // The host takes the edit and reloads every value, as the main window does; on reload the
    // later drop-down would make the target read-only again.
    h.onValueChange = [&] { h.grid->SetValue(QStringList{"甲=1", "乙=0"}); };

    h.Click(h.RowPoint(0));
    h.DoubleClick(h.RowPoint(0));
    QComboBox* cb = h.CB();
    ASSERT_FALSE(cb->isHidden());
    EXPECT_EQ(cb->count(), 2);
    EXPECT_EQ(cb->currentIndex(), 0);
    h.Key(cb, Qt::Key_Down); // choosing is not committing
    EXPECT_EQ(cb->currentIndex(), 1);
    EXPECT_FALSE(h.events.join(';').contains("ValueChange"));
    h.events.clear();
    h.Key(cb, Qt::Key_Return);
    EXPECT_EQ(h.events.first(), "ValueChange 甲|甲|开|1");
    EXPECT_FALSE(h.grid->Model().Rows[2].ReadOnly);
    EXPECT_EQ(h.grid->SelectedRow(), 1);
}

TEST(MyGrid, GetInputBoxOpensTheParameterOfAPickedDimension)
{
    Host h;
    h.Load();
    h.grid->GetInputBox(17);
    EXPECT_EQ(h.grid->SelectedRow(), 6);
    EXPECT_FALSE(h.CB()->isHidden());
    EXPECT_EQ(h.events, (QStringList{"HelpInfo 设置支撑梁", "RowChange 17"}));

    // A read-only row is selected but not opened; by index the selection moves on to the next row.
    h.events.clear();
    h.grid->GetInputBox(h.grid->Model().Rows[7].PickKey);
    EXPECT_TRUE(h.CB()->isHidden());
    EXPECT_EQ(h.grid->SelectedRow(), 7);
    EXPECT_TRUE(h.events.isEmpty());
    h.grid->GetInputBox(7, true);
    EXPECT_EQ(h.grid->SelectedRow(), 8);
    EXPECT_EQ(h.events, (QStringList{"HelpInfo 支撑梁宽", "RowChange " + QString::number(h.grid->Model().Rows[8].PickKey)}));

    // A double-click on a read-only row opens nothing but is still reported.
    h.events.clear();
    h.DoubleClick(h.RowPoint(7));
    EXPECT_TRUE(h.Text1()->isHidden());
    EXPECT_EQ(h.events.last(), "DblClick");

    // Unknown keys and indexes past the rows change nothing.
    h.events.clear();
    for (int32_t key : {-1, 99999})
        h.grid->GetInputBox(key);
    h.grid->GetInputBox(12, true);
    EXPECT_EQ(h.grid->SelectedRow(), 8);
    EXPECT_TRUE(h.events.isEmpty());

    // A folded group opens for its row.
    h.DoubleClick(h.HeaderPoint(2));
    EXPECT_FALSE(h.grid->Model().Groups[2].Expanded);
    h.grid->GetInputBox(10, true);
    EXPECT_TRUE(h.grid->Model().Groups[2].Expanded);
    EXPECT_FALSE(h.Text1()->isHidden());
    EXPECT_GE(h.grid->Model().Rows[10].Y, 0);
}

TEST(MyGrid, MultiSelectListNearTheBottomOpensAbove)
{
    Host h;
    h.Load();
    // Just tall enough for every line: the last row sits at the bottom.
    const int contentHeight = h.grid->ContentHeight();
    h.grid->resize(320, contentHeight + 1);
    QApplication::processEvents();
    const ParamRow& row = h.grid->Model().Rows[11];
    h.Click(h.RowPoint(11));
    h.DoubleClick(h.RowPoint(11));
    QListWidget* list = h.List1();
    ASSERT_FALSE(list->isHidden());
    EXPECT_EQ(list->geometry(), QRect(h.grid->NameWidth() - 1, static_cast<int>(row.Y) - 88,
                                      h.grid->ContentWidth() - h.grid->NameWidth(), 88));
    QStringList chosen;
    for (QListWidgetItem* item : list->selectedItems())
        chosen << item->text();
    EXPECT_EQ(chosen, (QStringList{"上缘加强筋", "下缘加强筋"}));

    // Leaving it unchanged still reports; a toggled item joins the value in list order.
    h.events.clear();
    h.Key(list, Qt::Key_Return);
    EXPECT_EQ(h.events.first(), "ValueChange 骨架A包含钢筋|A类骨架包含钢筋|上缘加强筋,下缘加强筋|-1");
    h.Click(h.RowPoint(11));
    h.DoubleClick(h.RowPoint(11));
    list->item(1)->setSelected(true);
    h.events.clear();
    h.Key(list, Qt::Key_Return);
    EXPECT_EQ(h.events.first(), "ValueChange 骨架A包含钢筋|A类骨架包含钢筋|上缘加强筋,弯起筋N3a,下缘加强筋|-1");
}

TEST(MyGrid, GroupsCollapseAndExpand)
{
    Host h;
    h.Load();
    const int RH = h.grid->RowHeight();
    h.Move(h.HeaderPoint(1));
    EXPECT_EQ(h.grid->toolTip(), "双击鼠标，收起");

    h.DoubleClick(h.HeaderPoint(1));
    EXPECT_FALSE(h.grid->Model().Groups[1].Expanded);
    for (int r = 4; r <= 8; ++r)
        EXPECT_LT(h.grid->Model().Rows[r].Y, 0) << r;
    EXPECT_EQ(h.grid->Model().Groups[2].Y, 6 * RH);
    EXPECT_EQ(h.grid->ContentHeight(), 10 * RH);
    h.Move(h.HeaderPoint(1) + QPoint(0, 1));
    EXPECT_EQ(h.grid->toolTip(), "双击鼠标，展开");
    // Folding a header is not a double-click on a parameter.
    EXPECT_FALSE(h.events.contains("DblClick"));

    h.DoubleClick(h.HeaderPoint(1));
    EXPECT_TRUE(h.grid->Model().Groups[1].Expanded);
    EXPECT_EQ(h.grid->Model().Rows[8].Y, 10 * RH);

    // Help texts as tooltips, unless they only repeat the label or help is switched off.
    h.Move(h.RowPoint(3));
    EXPECT_EQ(h.grid->toolTip(), "多排桩时输入200+300");
    h.Move(h.RowPoint(5));
    EXPECT_EQ(h.grid->toolTip(), "");
    h.grid->setShowHelp(0);
    h.Move(h.RowPoint(3));
    EXPECT_EQ(h.grid->toolTip(), "");

    // A lone group cannot fold and offers no tooltip.
    h.Load({"台帽高=台帽高", "桩径=桩径"}, {});
    h.grid->setToolTip("");
    h.Move(h.HeaderPoint(0));
    EXPECT_EQ(h.grid->toolTip(), "");
    h.DoubleClick(h.HeaderPoint(0));
    EXPECT_TRUE(h.grid->Model().Groups[0].Expanded);
}

TEST(MyGrid, ScrollingKeepsTheSelectedRowInView)
{
    Host probe;
    const int RH = probe.grid->RowHeight();
    Host h(6 * RH + RH / 2);
    h.Load();
    const int H = h.grid->height();
    QScrollBar* vs1 = h.VS1();
    ASSERT_FALSE(vs1->isHidden());
    EXPECT_EQ(vs1->maximum(), GridLayout::ScrollMaximum(15 * RH, H, RH));
    EXPECT_EQ(h.grid->ContentWidth(), h.grid->width() - 18);

    h.Click(h.RowPoint(0));
    auto inView = [&](int row) {
        const float y = h.grid->Model().Rows[row].Y;
        return y >= 0 && y + RH <= H;
    };
    for (int expected = 1; expected <= 11; ++expected) {
        h.Key(h.grid, Qt::Key_Control);
        ASSERT_EQ(h.grid->SelectedRow(), expected);
        EXPECT_TRUE(inView(expected)) << expected;
        EXPECT_EQ(h.grid->TopLine(), vs1->value());
        EXPECT_LE(h.grid->TopLine(), vs1->maximum());
    }
    h.events.clear();
    h.Key(h.grid, Qt::Key_Control); // past the last row nothing happens
    EXPECT_TRUE(h.events.isEmpty());
    for (int expected = 10; expected >= 0; --expected) {
        h.Key(h.grid, Qt::Key_Shift);
        ASSERT_EQ(h.grid->SelectedRow(), expected);
        EXPECT_TRUE(inView(expected)) << expected;
    }
    EXPECT_EQ(h.grid->TopLine(), 1); // the row's own line, under its group's header

    // Up and Down scroll without touching the selection.
    h.Key(h.grid, Qt::Key_Up);
    EXPECT_EQ(h.grid->TopLine(), 0);
    h.Key(h.grid, Qt::Key_Up);
    EXPECT_EQ(h.grid->TopLine(), 0);
    h.Key(h.grid, Qt::Key_Down);
    h.Key(h.grid, Qt::Key_Down);
    EXPECT_EQ(h.grid->TopLine(), 2);
    EXPECT_EQ(h.grid->SelectedRow(), 0);
    EXPECT_LT(h.grid->Model().Rows[0].Y, 0);

    // A click on another group's header scrolls to the top and selects that group's first row.
    h.events.clear();
    h.Click(h.HeaderPoint(1));
    EXPECT_EQ(h.grid->CurGroup(), 1);
    EXPECT_EQ(h.grid->TopLine(), 0);
    EXPECT_EQ(h.grid->SelectedRow(), 4);
    EXPECT_EQ(h.events, (QStringList{"HelpInfo 台帽宽度", "RowChange " + QString::number(h.grid->Model().Rows[4].PickKey)}));
}

TEST(MyGrid, ScrollBarWhenTheContentFitsExactly)
{
    Host h;
    h.Load();
    h.grid->resize(h.grid->width(), h.grid->ContentHeight());
    QApplication::processEvents();
    // A resize keeps the scroll bar for content exactly as high as the grid ...
    EXPECT_FALSE(h.VS1()->isHidden());
    EXPECT_EQ(h.VS1()->maximum(), 1);
    // ... a click on another group's header does not.
    h.Click(h.HeaderPoint(1));
    EXPECT_TRUE(h.VS1()->isHidden());
    EXPECT_EQ(h.grid->ContentWidth(), h.grid->width());
}

TEST(MyGrid, SingleGroupStyle)
{
    Host h;
    h.grid->setDisplayStyle(1);
    h.Load();
    const int RH = h.grid->RowHeight();
    h.grid->resize(h.grid->width(), 8 * RH);
    QApplication::processEvents();
    // Only the first group's rows, the later headers at the bottom.
    EXPECT_EQ(h.grid->Model().Groups[0].Y, 0);
    EXPECT_EQ(h.grid->Model().Groups[2].Y, 8 * RH - RH - 1);
    EXPECT_EQ(h.grid->Model().Groups[1].Y, 8 * RH - 2 * RH - 1);
    EXPECT_LT(h.grid->Model().Rows[4].Y, 0);

    // A bottom header opens its group under the headers before it; the scroll bar sits below them.
    h.Click(h.HeaderPoint(1));
    EXPECT_EQ(h.grid->CurGroup(), 1);
    EXPECT_EQ(h.grid->SelectedRow(), 4);
    EXPECT_EQ(h.grid->Model().Groups[1].Y, RH);
    EXPECT_EQ(h.grid->Model().Rows[4].Y, 2 * RH);
    EXPECT_TRUE(h.VS1()->isHidden());
    h.grid->resize(h.grid->width(), 6 * RH);
    QApplication::processEvents();
    ASSERT_FALSE(h.VS1()->isHidden());
    EXPECT_EQ(h.VS1()->geometry(), QRect(h.grid->width() - 18, 2 * RH, 18, 6 * RH - 3 * RH));

    // The keyboard wraps round inside the open group.
    h.Key(h.grid, Qt::Key_Shift);
    EXPECT_EQ(h.grid->SelectedRow(), 8);
    h.Key(h.grid, Qt::Key_Control);
    EXPECT_EQ(h.grid->SelectedRow(), 4);
}

TEST(MyGrid, SelectionAndScrollStayInsideAShorterList)
{
    Host probe;
    const int RH = probe.grid->RowHeight();
    Host h(6 * RH + RH / 2);
    h.Load();
    h.grid->GetInputBox(11, true);
    h.Key(h.List1(), Qt::Key_Escape);
    ASSERT_EQ(h.grid->SelectedRow(), 11);
    ASSERT_GT(h.grid->TopLine(), 3);

    // A shorter list that still needs the scroll bar: the selection and the scroll position are
    // kept within it, and the grid goes on working.
    QStringList shorter;
    for (int i = 0; i < 7; ++i)
        shorter << QStringLiteral("行%1=k%1").arg(i);
    h.grid->SetName(shorter);
    h.grid->SetValue(QStringList{});
    EXPECT_EQ(h.grid->SelectedRow(), 6);
    EXPECT_LE(h.grid->TopLine(), h.VS1()->maximum());
    EXPECT_EQ(h.grid->TopLine(), h.VS1()->value());
    EXPECT_GE(h.grid->Model().Rows[6].Y, 0);
    h.Key(h.grid, Qt::Key_Return);
    EXPECT_FALSE(h.Text1()->isHidden());
    h.Key(h.Text1(), Qt::Key_Escape);

    // Bringing the last row into view never scrolls past the scroll bar's range.
    for (int height = 3 * RH; height <= 9 * RH; ++height) {
        h.grid->resize(h.grid->width(), height);
        h.grid->GetInputBox(6, true);
        h.Key(h.Text1(), Qt::Key_Escape);
        SCOPED_TRACE(height);
        EXPECT_LE(h.grid->TopLine(), h.VS1()->isHidden() ? 0 : h.VS1()->maximum());
        EXPECT_EQ(h.grid->TopLine(), h.VS1()->isHidden() ? 0 : h.VS1()->value());
        EXPECT_GE(h.grid->Model().Rows[6].Y, 0);
        EXPECT_LE(h.grid->Model().Rows[6].Y + RH, height);
    }
}

TEST(MyGrid, ColumnBorder)
{
    Host h;
    h.Load();
    const int CW = h.grid->ContentWidth();
    for (const auto& [set, stored] : {std::pair{0.95F, 0.9F}, std::pair{0.05F, 0.1F}, std::pair{0.1F, 0.1F},
                                      std::pair{0.5F, 0.5F}}) {
        h.grid->setNameWidthRatio(set);
        EXPECT_EQ(h.grid->NameWidthRatio(), stored);
        EXPECT_EQ(h.grid->NameWidth(), qRound(CW * static_cast<double>(stored)));
    }

    const int y = static_cast<int>(h.grid->Model().Rows[1].Y) + 5;
    const QPoint border(h.grid->NameWidth(), y);
    h.Move(border);
    EXPECT_EQ(h.grid->cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(h.grid->toolTip(), "调整宽度");
    QTest::mousePress(h.grid, Qt::LeftButton, Qt::NoModifier, border);
    h.Move({100, y}, Qt::LeftButton);
    EXPECT_EQ(h.grid->NameWidth(), 100);
    EXPECT_FLOAT_EQ(h.grid->NameWidthRatio(), 100.0F / CW);
    h.Move({15, y}, Qt::LeftButton);       // too near the edge
    h.Move({CW - 15, y}, Qt::LeftButton);
    EXPECT_EQ(h.grid->NameWidth(), 100);
    QTest::mouseRelease(h.grid, Qt::LeftButton, Qt::NoModifier, {100, y});
    h.Move({200, y});
    EXPECT_NE(h.grid->cursor().shape(), Qt::SizeHorCursor);

    // No drag starts while an editor is open.
    h.DoubleClick(h.RowPoint(1));
    ASSERT_FALSE(h.Text1()->isHidden());
    h.Move({100, y});
    EXPECT_NE(h.grid->cursor().shape(), Qt::SizeHorCursor);
}

TEST(MyGrid, NoInputEndsTheProgram)
{
    // Malformed lines, a host that swaps the whole list while a commit is under way, and a storm of
    // random pointer and key input.
    Host h(160);
    const QStringList odd = {"没有等号", "&无组名", "坏头}=k", "坏头{甲=k", "甲{关;0-99#0;1;|开;甲,1}=甲",
                             "乙{;|}=乙", "表{a|b}L=表", "组{x|y}$=组", "&&=", "=", "说明!=说明"};
    int swaps = 0;
    h.onValueChange = [&] {
        if (++swaps % 3 == 0)
            h.grid->SetName(swaps % 2 ? odd : kList);
        h.grid->SetValue(h.grid->GetValue());
    };
    h.Load(odd, {"甲=0", "乙=7", "表=a,c"});

    MessageCatcher messages;
    QRandomGenerator random(20240601);
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Up,
                            Qt::Key_Down,   Qt::Key_A,      Qt::Key_1,     Qt::Key_Period,  Qt::Key_Plus};
    for (int i = 0; i < 600; ++i) {
        const QPoint p(random.bounded(h.grid->width()), random.bounded(h.grid->height()));
        switch (random.bounded(6)) {
        case 0:
            h.Click(p);
            break;
        case 1:
            h.DoubleClick(p);
            break;
        case 2:
            h.Move(p);
            break;
        case 3: {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : h.grid;
            QTest::keyClick(target, keys[random.bounded(10)]);
            break;
        }
        case 4:
            if (i % 50 == 0)
                h.grid->resize(200 + random.bounded(200), 40 + random.bounded(300));
            else
                h.grid->GetInputBox(random.bounded(-2, 14), random.bounded(2) == 0);
            break;
        default:
            h.other->setFocus();
            break;
        }
        QApplication::processEvents();
    }
    EXPECT_FALSE(h.grid->GetValue().isEmpty());
}
