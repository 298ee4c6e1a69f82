// The main window on a display of its own, driven with real events: the start on the column
// abutment, a button without a design, an edit in the grid and the regenerated sheet, a selected
// row's highlight, a picked dimension opening its row, the export, activation, every registered
// design through its ribbon button, the restored window's frame, and the program itself closing.
#include "ColumnAbutment.h"
#include "DesignSupport.h"
#include "DisplayWindows.h"
#include "DxfReadBack.h"
#include "IdleCost.h"
#include "MainWindowFixture.h"
#include "SplitPanel.h"

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <cmath>

TEST_F(MainWindow, StartsMaximisedOnTheColumnAbutmentsSheet)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("MerrowV1.0"));
    EXPECT_EQ(Bar()->CurButtonID(), QStringLiteral("401"));
    EXPECT_TRUE(Bar()->WindowStateMax());
    EXPECT_EQ(window->geometry(), window->screen()->availableGeometry());
    EXPECT_TRUE(window->mask().contains(QPoint(0, 0))); // square corners
    EXPECT_TRUE(window->LabInfo()->isHidden());
    EXPECT_EQ(window->TaskBarText()->text(), QStringLiteral("帮助："));

    // The grid holds the column abutment's fifteen rows in its three groups.
    const ParamModel& m = Grid()->Model();
    ASSERT_EQ(m.Rows.size(), 15u);
    QStringList groups;
    for (const ParamGroup& g : m.Groups)
        groups << g.Name;
    EXPECT_EQ(groups, QStringList({"台帽(cm)", "基础(cm)", "构造参数"}));
    EXPECT_EQ(m.Rows[size_t(RowOf(QStringLiteral("台帽高")))].Value, QStringLiteral("120."));

    // The view on the left, the parameter column 300 pixels wide on the right, the grid filling it
    // while the label is hidden.
    EXPECT_EQ(View()->parentWidget(), window->SplitPanel1());
    EXPECT_LT(View()->x(), window->SplitPanel2()->x());
    EXPECT_EQ(window->SplitPanel2()->width(), 300);
    EXPECT_EQ(Grid()->height(), window->SplitPanel2()->height());

    // An A3 sheet fitted into the view, with ink all over it.
    const Scope s = View()->ModelSpace()->GetScope(false);
    EXPECT_NEAR(s[3] - s[0], 420, 6);
    EXPECT_NEAR(s[4] - s[1], 297, 6);
    const QPointF lo = FramePoint(*View(), s[0], s[1]), hi = FramePoint(*View(), s[3], s[4]);
    const QRectF shown(QPointF(lo.x(), hi.y()), QPointF(hi.x(), lo.y()));
    EXPECT_TRUE(QRectF(0, 0, View()->width() + 1, View()->height() + 1).contains(shown));
    EXPECT_TRUE(shown.width() > View()->width() * 0.85 || shown.height() > View()->height() * 0.85);
    EXPECT_GT(Inked(Frame()), 2000);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // The picture of the whole window in docs/, asked for by tools/screenshots.sh.
    const QString docs = qEnvironmentVariable("VELMORA_DOCS_DIR");
    if (!docs.isEmpty()) {
        EXPECT_TRUE(OnScreen(window.get()).save(QDir(docs).filePath(QStringLiteral("main-window.png"))));
    }
}

TEST_F(MainWindow, AButtonWithoutADesignChangesNeitherGridNorDrawing)
{
    // Only the column abutment is built here, and 1006 is not in the table at all.
    std::vector<DesignRegistry::Entry> entries;
    for (const DesignRegistry::Entry& e : DesignRegistry::Program().Entries())
        if (e.code != 1006)
            entries.push_back(e.code == 401 ? e : DesignRegistry::Entry{e.code, e.kind, nullptr, nullptr});
    const DesignRegistry onlyColumnAbutment(entries);
    window.reset();
    Open(onlyColumnAbutment);

    const QStringList values = Grid()->GetValue();
    const glBlockPtr drawing = View()->ModelSpace();
    const double zoom = View()->Zoom();
    for (int32_t code : {402, 301}) {
        ClickButton(code);
        EXPECT_EQ(Bar()->CurButtonID(), QString::number(code));
        EXPECT_TRUE(window->LabInfo()->isHidden());
    }
    for (int32_t code : {1001, 1006}) {
        ClickButton(code);
        EXPECT_EQ(Bar()->CurButtonID(), QString::number(code));
        EXPECT_FALSE(window->LabInfo()->isHidden()); // the label follows the button all the same
        EXPECT_EQ(window->LabInfo()->height(), 100);
        EXPECT_LT(Grid()->geometry().bottom(), window->LabInfo()->y());
    }
    EXPECT_EQ(Grid()->GetValue(), values);
    EXPECT_EQ(View()->ModelSpace(), drawing);
    EXPECT_EQ(View()->Zoom(), zoom);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // Back on the first tab: its remembered button, the last one clicked there, has no design
    // either. The column abutment's button loads it and draws it again.
    ClickTab(0);
    EXPECT_EQ(Bar()->CurButtonID(), QStringLiteral("301"));
    EXPECT_TRUE(window->LabInfo()->isHidden());
    EXPECT_EQ(View()->ModelSpace(), drawing);
    ClickButton(401);
    EXPECT_EQ(Grid()->height(), window->SplitPanel2()->height());
    EXPECT_NE(View()->ModelSpace(), drawing);
    EXPECT_EQ(Grid()->GetValue(), values);
}

// The column abutment, but its sheet cannot be drawn.
class UndrawableDesign : public SubStr {
public:
    void AutoAdjust(int32_t Key) override { m_design.AutoAdjust(Key); }
    glBlockPtr DrawPLAN(bool a, bool b, int32_t c) override { return m_design.DrawPLAN(a, b, c); }
    glBlockPtr DrawHDM(const GroundPoints& p, bool a, bool b, double c) override { return m_design.DrawHDM(p, a, b, c); }
    glBlockPtr DrawStructure(const GroundPoints&, const QString&) override
    {
        throw std::runtime_error("the sheet cannot be drawn");
    }
    QStringList GetParam(int32_t Key) override { return m_design.GetParam(Key); }
    QStringList GetValue() override { return m_design.GetValue(); }
    void SetValue(const QStringList& v, bool adjust) override { m_design.SetValue(v, adjust); }
    std::shared_ptr<SubStr> Clone() override { return m_design.Clone(); }

private:
    ColumnAbutment m_design;
};

TEST_F(MainWindow, ADesignThatThrowsLeavesTheLastDrawingInTheView)
{
    std::vector<DesignRegistry::Entry> entries = DesignRegistry::Program().Entries();
    for (DesignRegistry::Entry& e : entries)
        if (e.code == 402)
            e.makeSub = [] { return std::make_shared<UndrawableDesign>(); };
    const DesignRegistry registry(entries);
    window.reset();
    Open(registry);

    const glBlockPtr drawing = View()->ModelSpace();
    ClickButton(402);
    EXPECT_EQ(Bar()->CurButtonID(), QStringLiteral("402"));
    EXPECT_EQ(Grid()->Model().Rows.size(), 15u); // its list and values came before the drawing failed
    EXPECT_EQ(View()->ModelSpace(), drawing);

    // An edit reaches the design and comes back into the grid; the view keeps its drawing.
    const int row = RowOf(QStringLiteral("台帽高"));
    ClickRow(row);
    QTest::keyClick(Grid(), Qt::Key_Return);
    auto* editor = Grid()->findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_TRUE(editor && editor->isVisible());
    QTest::keyClicks(editor, QStringLiteral("150"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(window->Logic().Substructure(402)->GetValue().contains(QStringLiteral("台帽高=150")));
    EXPECT_EQ(View()->ModelSpace(), drawing);
    EXPECT_TRUE(window->isVisible());

    ClickButton(401);
    EXPECT_NE(View()->ModelSpace(), drawing);
}

TEST_F(MainWindow, AnEditRedrawsAtTheSameZoomARowHighlightsAndAPickOpensTheRow)
{
    const SubStrPtr design = window->Logic().Substructure(401);
    ASSERT_TRUE(design);
    const int row = RowOf(QStringLiteral("台帽高"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(Grid()->Model().Rows[size_t(row)].PickKey, 6);
    ASSERT_FALSE(EntitiesOf(6).empty());
    for (const DrawnText& t : DrawnTexts(*View()->ModelSpace()))
        if (t.pick == 6) {
            EXPECT_EQ(t.text, QStringLiteral("120")) << t.kind.toStdString();
        }

    // Type 150 into the row's editor and commit with Enter.
    ClickRow(row);
    QTest::keyClick(Grid(), Qt::Key_Return);
    auto* editor = Grid()->findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_TRUE(editor && editor->isVisible());
    const double zoom = View()->Zoom(), panX = View()->PanX(), panY = View()->PanY();
    QTest::keyClicks(editor, QStringLiteral("150"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();

    EXPECT_TRUE(design->GetValue().contains(QStringLiteral("台帽高=150")));
    int shown = 0;
    for (const DrawnText& t : DrawnTexts(*View()->ModelSpace()))
        if (t.pick == 6) {
            EXPECT_EQ(t.text, QStringLiteral("150")) << t.kind.toStdString();
            ++shown;
        }
    EXPECT_GT(shown, 0);
    EXPECT_EQ(View()->Zoom(), zoom);
    EXPECT_EQ(View()->PanX(), panX);
    EXPECT_EQ(View()->PanY(), panY);
    // The grid moved on to the next row, whose parameter is now the highlighted one.
    EXPECT_EQ(View()->ModelSpace()->HighLightKey(), Grid()->Model().Rows[size_t(Grid()->SelectedRow())].PickKey);

    // Selecting the edited row again highlights its dimensions: pixels change where they stand.
    const QImage before = Frame();
    ClickRow(row);
    EXPECT_EQ(View()->ModelSpace()->HighLightKey(), 6);
    const QImage after = Frame();
    int changed = 0;
    for (const glEntityPtr& e : EntitiesOf(6)) {
        const QRect r = OnFrame(*e).intersected(after.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                changed += before.pixel(x, y) != after.pixel(x, y);
    }
    EXPECT_GT(changed, 20);
    EXPECT_EQ(View()->Zoom(), zoom);

    // Select another row, then double-click one of 台帽高's dimensions in the view.
    ClickRow(0);
    const std::optional<QPoint> spot = PickPoint(6);
    ASSERT_TRUE(spot);
    // What the pick opened, seen as soon as the window has handled it.
    QString opened;
    QObject::connect(View(), &MyGL::PickEntity, window.get(),
                     [&] { opened = editor->isVisible() ? editor->text() : QStringLiteral("(closed)"); });
    DoubleClickView(*spot);
    EXPECT_EQ(Grid()->SelectedRow(), row);
    EXPECT_EQ(opened, QStringLiteral("150."));
    EXPECT_EQ(window->TaskBarText()->text(), QStringLiteral("帮助：台帽高"));
    EXPECT_EQ(View()->ModelSpace()->HighLightKey(), 6);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(MainWindow, TheExportDisablesTheWindowUntilItEndsAndWritesACleanDrawing)
{
    struct Seen {
        bool enabled;
        bool waitCursor;
    };
    std::vector<Seen> seen;
    auto look = [&] {
        const QCursor* c = QApplication::overrideCursor();
        seen.push_back({window->isEnabled(), c && c->shape() == Qt::WaitCursor});
    };
    QObject::connect(View(), &MyGL::ToDWGstart, window.get(), look);
    QObject::connect(View(), &MyGL::ToDWGend, window.get(), look);
    // The export's messages come after its end: the user reads them in a free window.
    std::vector<Seen> atMessage;
    NotifierScope watch{[&](const QString& text, const QString& title) {
        messages << title + "|" + text;
        const QCursor* c = QApplication::overrideCursor();
        atMessage.push_back({window->isEnabled(), c && c->shape() == Qt::WaitCursor});
    }};

    window->ExportDrawing();
    ASSERT_EQ(atMessage.size(), 1u);
    EXPECT_TRUE(atMessage[0].enabled);
    EXPECT_FALSE(atMessage[0].waitCursor);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].enabled);
    EXPECT_TRUE(seen[0].waitCursor);
    EXPECT_TRUE(seen[1].enabled);
    EXPECT_FALSE(seen[1].waitCursor);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(QApplication::overrideCursor());

    ASSERT_EQ(opened.paths.size(), 1);
    EXPECT_EQ(messages, QStringList{QStringLiteral("提示|图形已保存为:\n") + opened.paths[0]});
    QString failure;
    const QJsonObject dxf = ReadBackDxf(opened.paths[0], &failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(dxf["errors"].toArray().size(), 0);
    EXPECT_GT(dxf["entities"].toArray().size(), 100);
    QFile::remove(opened.paths[0]);

    // So does the message of a CAD program that cannot be started.
    auto failing = CadSession::Create();
    failing->FailStart(true);
    ModToDWG::UseSession(failing);
    messages.clear();
    atMessage.clear();
    window->ExportDrawing();
    EXPECT_EQ(messages, QStringList{QStringLiteral("提醒|不能运行AutoCAD,请检查是否安装了AutoCAD")});
    ASSERT_EQ(atMessage.size(), 1u);
    EXPECT_TRUE(atMessage[0].enabled);
    EXPECT_FALSE(atMessage[0].waitCursor);

    // Should the window never hear the end, it is free all the same when the export returns.
    QObject::disconnect(View(), &MyGL::ToDWGend, window.get(), nullptr);
    window->ExportDrawing();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(QApplication::overrideCursor());
    for (const QString& path : opened.paths)
        QFile::remove(path);
}

// A value the design refuses or changes on the way in is said in the help line, in one line, until
// an edit succeeds; the grid shows what the design kept.
TEST_F(MainWindow, ARefusedOrChangedValueIsSaidInTheHelpLineUntilAnEditSucceeds)
{
    const SubStrPtr design = window->Logic().Substructure(401);
    ASSERT_TRUE(design);
    auto value = [&](const QString& key) {
        QString v = Grid()->Model().Rows[size_t(RowOf(key))].Value;
        return v.endsWith('.') ? v.chopped(1) : v;
    };
    auto type = [&](const QString& key, const QString& text) {
        ClickRow(RowOf(key));
        QTest::keyClick(Grid(), Qt::Key_Return);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor->isVisible() && editor != Grid()) << key.toStdString();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    const struct {
        const char16_t* key;
        const char16_t* typed;
        const char16_t* said; // then what the row holds
        const char16_t* kept; // null: the value before
    } cases[] = {
        {u"背墙厚", u"99999999", u"超出允许范围，保留 ", nullptr},
        {u"背墙厚", u"abc", u"不是有效数值，保留 ", nullptr},
        {u"斜交角度", u"200", u"超出允许范围，保留 ", nullptr},
        {u"桩根数", u"150", u"超过最大值，取 ", u"100"},
    };
    for (const auto& c : cases) {
        const QString key = QString::fromUtf16(c.key), typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(key.toStdString() + " " + typed.toStdString());
        const QString kept = c.kept ? QString::fromUtf16(c.kept) : value(key);
        type(key, typed);
        EXPECT_EQ(window->TaskBarText()->text(), key + "：" + typed + " " + QString::fromUtf16(c.said) + kept);
        EXPECT_EQ(value(key), kept);
        EXPECT_TRUE(design->GetValue().contains(key + "=" + kept));
    }
    type(QStringLiteral("台帽高"), QStringLiteral("140"));
    EXPECT_EQ(value(QStringLiteral("台帽高")), QStringLiteral("140"));
    EXPECT_EQ(window->TaskBarText()->text(),
              QStringLiteral("帮助：") + Grid()->Model().Rows[size_t(Grid()->SelectedRow())].Help);

    // A row labelled apart from its key is named as the grid shows it.
    ClickButton(402);
    const QString bearing = value(QStringLiteral("支座高"));
    type(QStringLiteral("支座高"), QStringLiteral("99999999"));
    EXPECT_EQ(window->TaskBarText()->text(), QStringLiteral("支座系统高：99999999 超出允许范围，保留 ") + bearing);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Runs the event loop until the view has put its next frame on the screen (two seconds at most);
// how long that took, milliseconds. With `repaint` the whole window is asked for the frame.
qint64 NextFrame(MyGL* view, bool repaint = false)
{
    QElapsedTimer t;
    bool swapped = false;
    const auto c = QObject::connect(view, &QOpenGLWidget::frameSwapped, [&] { swapped = true; });
    t.start();
    if (repaint) {
        view->window()->update();
        view->update();
    }
    while (!swapped && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(c);
    return t.elapsed();
}

// The view's pixels on the screen: what the user sees of it.
QImage ViewOnScreen(MyGL* view)
{
    return view->screen()->grabWindow(0).toImage().copy(QRect(view->mapToGlobal(QPoint(0, 0)), view->size()));
}

int Differing(const QImage& a, const QImage& b, const QRect& area)
{
    const QRect r = area.intersected(a.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

void RunEvents(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST_F(MainWindow, TheCrossHairAndTheCoordinatesGoWhenThePointerJumpsOntoTheRibbon)
{
    const QPoint onRibbon = Centre(Bar()->Model().TabElements()[1].Mouse);
    // The cross-hair stands where the pointer rests, the coordinates at the view's top left.
    const QPoint p(60, View()->height() - 60);
    const QRect crossHair(p - QPoint(34, 34), QSize(69, 69));
    const QRect coordinates(6, 4, 254, 22); // inside the focus border

    // Once with the keyboard elsewhere, once with the view holding it after a click.
    for (const bool clicked : {false, true}) {
        SCOPED_TRACE(clicked ? "after a click in the view" : "only moved over");
        MoveTo(Grid(), RowPoint(0));
        RunEvents(200);
        NextFrame(View(), true);
        const QImage without = ViewOnScreen(View());

        // Moved over the view (and clicked): the cross-hair and the coordinates come, once a busy
        // machine has drawn the frame.
        MoveTo(View(), p);
        if (clicked)
            QTest::mouseClick(View(), Qt::LeftButton, {}, p);
        QImage with;
        QElapsedTimer shown;
        shown.start();
        do {
            NextFrame(View());
            with = ViewOnScreen(View());
        } while (Differing(without, with, crossHair) <= 60 && shown.elapsed() < 3000);
        ASSERT_GT(Differing(without, with, crossHair), 60);
        ASSERT_GT(Differing(without, with, coordinates), 20);

        // The jump: the pointer is put over the ribbon, the view hears of no move out of it. Timed to
        // the first frame the view puts on the screen without them: the timer's next look (50 ms at
        // most) and a frame of the whole window (the ribbon shows its hover too), 60 to 90 ms under
        // the sanitizers. A machine that other builds keep busy takes longer for each frame: its
        // frames now, measured, are allowed for.
        const qint64 frame = NextFrame(View(), true);
        const qint64 bound = std::max<qint64>(100, 50 + 3 * frame);
        QElapsedTimer t;
        qint64 gone = -1;
        const auto swapped = QObject::connect(View(), &QOpenGLWidget::frameSwapped, window.get(), [&] {
            if (gone < 0 && View()->StatusText().isEmpty())
                gone = t.elapsed();
        });
        t.start();
        QCursor::setPos(Bar()->mapToGlobal(onRibbon));
        while (gone < 0 && t.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QObject::disconnect(swapped);
        EXPECT_GE(gone, 0);
        EXPECT_LE(gone, bound) << "ms; a frame took " << frame << " ms";
        const QImage after = ViewOnScreen(View());
        EXPECT_EQ(Differing(without, after, crossHair), 0);
        EXPECT_EQ(Differing(without, after, coordinates), 0);
    }
}

#ifdef __SANITIZE_ADDRESS__
constexpr double kSlowerCode = 3;
#else
constexpr double kSlowerCode = 1;
#endif

// While the user only rests the pointer, the program costs next to nothing: a repaint of the
// ribbon composes the whole window with the view's frame, which must not happen 50 times a second.
TEST_F(MainWindow, RestingThePointerOnRibbonViewOrGridCostsNoCpu)
{
    const struct {
        const char* where;
        QWidget* widget;
        QPoint at;
    } places[] = {
        {"ribbon (a design button)", Bar(), Centre(Bar()->Model().ButtonElements()[2].Mouse)},
        {"view", View(), QPoint(View()->width() / 2, View()->height() / 2)},
        {"grid", Grid(), RowPoint(3)},
    };
    for (const auto& place : places) {
        const IdleCost cost = RestPointer(place.widget, place.at, 5000);
        // 2 % of a core (three times that for the sanitizers' slower code), and 100 ms more for a
        // machine that other builds keep busy; the fault this guards against cost a whole core.
        EXPECT_LT(cost.cpu, 0.02 * kSlowerCode * cost.wall + 0.1)
            << place.where << ": " << cost.cpu << " s of CPU in " << cost.wall << " s";
    }
}

TEST_F(MainWindow, EveryActivationFitsTheDrawingAgain)
{
    const double fitted = View()->Zoom();
    View()->ZoomWindows({0, 0, 0, 50, 50, 0});
    ASSERT_NE(View()->Zoom(), fitted);
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_DOUBLE_EQ(View()->Zoom(), fitted);

    // Clicking the selected button again reloads and refits too.
    View()->ZoomWindows({0, 0, 0, 50, 50, 0});
    ClickButton(401);
    EXPECT_DOUBLE_EQ(View()->Zoom(), fitted);
}

TEST_F(MainWindow, EveryRegisteredDesignLoadsDrawsAndAnswersAPick)
{
    for (int32_t code : BuiltCodes()) {
        SCOPED_TRACE(code);
        ClickButton(code);
        ASSERT_EQ(Bar()->CurButtonID(), QString::number(code));
        EXPECT_EQ(window->LabInfo()->isHidden(), code < 900);
        AnyDesign design{window->Logic().Substructure(code), window->Logic().Reinforcement(code)};
        ASSERT_TRUE(design.sub || design.reb);
        if (design.reb) {
            EXPECT_TRUE(window->LabInfo()->text().startsWith(QStringLiteral("配筋信息：\r\n")));
        }

        // The grid holds the design's list.
        std::vector<ParamRow> rows;
        std::vector<ParamGroup> groups;
        ParamLanguage::Parse(design.GetParam(0), rows, groups);
        ASSERT_EQ(Grid()->Model().Rows.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(Grid()->Model().Rows[i].Key, rows[i].Key) << i;

        // A drawing of finite extent, fitted, with ink.
        QString why;
        EXPECT_TRUE(WholeExtents(*View()->ModelSpace(), &why)) << why.toStdString();
        EXPECT_GT(Inked(Frame()), 500);

        // A picked parameter opens its row.
        for (const ParamRow& r : rows) {
            if (r.PickKey <= 0 || EntitiesOf(r.PickKey).empty())
                continue;
            const std::optional<QPoint> spot = PickPoint(r.PickKey);
            if (!spot)
                continue;
            DoubleClickView(*spot);
            ASSERT_GE(Grid()->SelectedRow(), 0);
            EXPECT_EQ(Grid()->Model().Rows[size_t(Grid()->SelectedRow())].PickKey, r.PickKey);
            if (QWidget* editor = QApplication::focusWidget())
                QTest::keyClick(editor, Qt::Key_Escape);
            break;
        }
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(MainWindow, RestoredItClipsItsCornersAndTheBottomRightCornerResizesIt)
{
    // The ribbon's maximise button restores the window.
    const QPoint max = Centre(Bar()->Model().WindowButtonRect(TabToolBarModel::Max));
    MoveTo(Bar(), max);
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, max);
    ASSERT_FALSE(Bar()->WindowStateMax());
    QTRY_VERIFY(window->geometry() != window->screen()->availableGeometry());
    const QRect restored = window->geometry();
    EXPECT_EQ(Bar()->geometry(), QRect(8, 8, restored.width() - 16, Bar()->height()));

    // The four corners are cut by the region; what shows there is the screen under the window.
    EXPECT_FALSE(window->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(window->mask().contains(QPoint(2, 0)));
    QTest::qWait(50);
    const QImage shot = OnScreen(window.get());
    const QRgb outline = qRgb(58, 90, 130);
    const int W = shot.width(), H = shot.height();
    for (QPoint corner : {QPoint(0, 0), QPoint(W - 1, 0), QPoint(0, H - 1), QPoint(W - 1, H - 1)})
        EXPECT_NE(shot.pixel(corner) & 0xFFFFFF, outline & 0xFFFFFF) << corner.x() << ", " << corner.y();
    EXPECT_EQ(shot.pixel(4, 0) & 0xFFFFFF, outline & 0xFFFFFF);
    EXPECT_EQ(shot.pixel(0, H / 2) & 0xFFFFFF, outline & 0xFFFFFF);

    // Drag the bottom-right corner by (-40, -28) in four steps.
    QWindow* handle = window->windowHandle();
    QPoint at(restored.width() - 3, restored.height() - 3);
    QTest::mouseMove(handle, at);
    EXPECT_EQ(window->cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    for (int i = 0; i < 4; ++i) {
        at -= QPoint(10, 7);
        QTest::mouseMove(handle, at);
        // The next step once the display has the window at its new size.
        QTRY_COMPARE(handle->size(), window->size());
    }
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    QTRY_COMPARE(window->size(), restored.size() - QSize(40, 28));
    EXPECT_EQ(window->pos(), restored.topLeft());
    EXPECT_EQ(window->Frame().ResizeZone(), 0);
    EXPECT_FALSE(window->mask().contains(QPoint(window->width() - 1, window->height() - 1)));
}

TEST(Program, StartsWithItsSplashAndClosingItsWindowEndsItWithCodeZero)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(VELMORA_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(10000));

    // The main window appears on the display once the splash has loaded the font.
    DisplayWindows display;
    ASSERT_TRUE(display.Connected());
    xcb_window_t main = XCB_WINDOW_NONE;
    QElapsedTimer waited;
    waited.start();
    while (main == XCB_WINDOW_NONE && waited.elapsed() < 60000 && program.state() == QProcess::Running) {
        QTest::qWait(100);
        main = display.Find("MerrowV1.0");
    }
    ASSERT_NE(main, xcb_window_t(XCB_WINDOW_NONE)) << "no main window within a minute";

    // Closed as a window manager closes it.
    display.Close(main);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}
