/*
 * Builds the program's frameless main window: the ribbon on top, a split panel with the drawing
 * view on the left and, in a nested split, the parameter grid over an info label, and a help text
 * and notice along the bottom. Wiring adapts these controls to the five faces MainWindowLogic
 * expects, so the logic drives them through those faces, while Connect forwards the controls'
 * signals back to the logic. MainFrameModel gives the frame's geometry in pixels and twips: the
 * mask region, where each child goes, the skin pieces to paint and, through m_frame, each drag or
 * resize step. Most steps that can fail run inside Guarded, so a failure there doesn't stop the
 * ones after it.
 */
#include "DrawStru.h"

#include "FileDialog.h"
#include "FrmAbout.h"
#include "Guarded.h"
#include "MyGL.h"
#include "MyGrid.h"
#include "RibbonContents.h"
#include "SplitPanel.h"
#include "TabToolBar.h"
#include "UiColor.h"
#include "UiFont.h"
#include "WindowPictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QUrl>
#include <cmath>

namespace {

constexpr double TwipsPerPixel = MainFrameModel::TwipsPerPixel;

// Rounds to the nearest whole pixel, halves away from zero, so a twip value worth 2.5 pixels
// becomes 3 and one worth 2.4 becomes 2; used to turn the frame model's twip rectangles back into
// a geometry.
int Px(double twips) { return int(std::lround(twips / TwipsPerPixel)); }

Qt::CursorShape Shape(MainFrameModel::Cursor c)
{
    // Arrow breaks out to the arrow cursor below, which also covers any value the switch doesn't
    // list.
    switch (c) {
    case MainFrameModel::Cursor::SizeNWSE: return Qt::SizeFDiagCursor;
    case MainFrameModel::Cursor::SizeNESW: return Qt::SizeBDiagCursor;
    case MainFrameModel::Cursor::SizeWE: return Qt::SizeHorCursor;
    case MainFrameModel::Cursor::SizeNS: return Qt::SizeVerCursor;
    case MainFrameModel::Cursor::Arrow: break;
    }
    return Qt::ArrowCursor;
}

void SetTextColour(QLabel* label, uint32_t colour)
{
    // Only the window-text role changes on a copy of the label's palette, so its other roles stay
    // as they were.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, UiColor::FromBgr(colour));
    label->setPalette(pal);
}

} // namespace

// The real controls behind the faces the window's logic speaks to.
class DrawStru::Wiring : public MainWindowLogic::Grid,
                         public MainWindowLogic::View,
                         public MainWindowLogic::Ribbon,
                         public MainWindowLogic::Shell,
                         public MainWindowLogic::Dialogs {
public:
    // Holds a reference, not ownership: the window owns this object through m_wiring.
    explicit Wiring(DrawStru& w) : m_w(w) {}

    void SetName(const QStringList& lines) override { m_w.m_grid->SetName(lines); }
    void SetValue(const QStringList& entries) override { m_w.m_grid->SetValue(entries); }
    void GetInputBox(int32_t key) override { m_w.m_grid->GetInputBox(key); }
    void EndEdit() override { m_w.m_grid->EndEdit(); }

    void SetModelSpace(const glBlockPtr& block) override { m_w.m_view->setModelSpace(block); }
    void ZoomAll() override { m_w.m_view->ZoomAll(); }

    QString CurButtonID() const override { return m_w.m_bar->CurButtonID(); }
    void setCurButtonID(const QString& ID) override { m_w.m_bar->setCurButtonID(ID); }

    void SetLabInfoVisible(bool visible) override { m_w.m_labInfo->setVisible(visible); }
    void SetLabInfoText(const QString& text) override { m_w.m_labInfo->setText(text); }
    void SetTaskBarText(const QString& text) override { m_w.SetTaskBarText(text); }
    void ShowParamPanel() override { m_w.m_split2->setVisible(true); }
    void ResizeMainPanel() override { m_w.m_split1->ResizeChildControl(); }
    void ResizeParamPanel() override { m_w.m_split2->ResizeChildControl(); }
    void SetWaitCursor(bool on) override { m_w.SetWaitCursor(on); }
    void SetInputEnabled(bool on) override { m_w.setEnabled(on); }
    void ProcessPendingEvents() override { QCoreApplication::processEvents(); }
    void ExportDrawing() override { m_w.ExportDrawing(); }
    void CloseWindow() override { m_w.close(); }
    void OpenWebPage() override { QDesktopServices::openUrl(QUrl(FrmAbout::WebPage())); }
    void ShowAbout() override
    {
        {
            // The box lives in its own scope, so it is destroyed before the main window is
            // activated again.
            FrmAbout box(&m_w);
            box.exec();
        }
        // Back in the main window, which fits its drawing as it becomes active.
        m_w.activateWindow();
    }
    QPoint CursorPos() const override { return QCursor::pos(); }
    // An item with id 0 becomes a separator and every other item an action carrying its id; the
    // chosen action's id comes back, or 0 when the menu is dismissed.
    int32_t TrackMenu(const std::vector<MainWindowLogic::MenuItem>& items, QPoint corner) override
    {
        QMenu menu(&m_w);
        menu.setObjectName(QStringLiteral("ApplicationMenu"));
        for (const MainWindowLogic::MenuItem& item : items) {
            if (item.id == 0)
                menu.addSeparator();
            else
                menu.addAction(item.text)->setData(item.id);
        }
        const QAction* chosen = menu.exec(corner);
        return chosen ? chosen->data().toInt() : 0;
    }

    QString FileDialog(const QString& title, const QString& filter, bool save) override
    {
        return ::FileDialog::Show(&m_w, title, filter, save);
    }
    bool AskYesNo(const QString& text) override
    {
        // Modal, with no icon and the program's title; any answer but Yes counts as no.
        QMessageBox box(QMessageBox::NoIcon, ProgramTitle(), text, QMessageBox::Yes | QMessageBox::No, &m_w);
        return box.exec() == QMessageBox::Yes;
    }

private:
    DrawStru& m_w;
};

QString DrawStru::WindowCaption() { return QStringLiteral("MerrowV1.0"); }

QString DrawStru::TaskBarNotice() { return QStringLiteral("Velmora 开源项目 · GPL-3.0-or-later"); }

QString DrawStru::ProgramTitle() { return QStringLiteral("Velmora"); }

DrawStru::DrawStru(const DesignRegistry& registry, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_wiring(std::make_unique<Wiring>(*this))
{
    // One Wiring serves as all five faces; the logic is made here in the body, after m_wiring has
    // been initialised.
    m_logic = std::make_unique<MainWindowLogic>(registry, *m_wiring, *m_wiring, *m_wiring, *m_wiring, *m_wiring);
    setWindowTitle(WindowCaption());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, UiColor::FromBgr(MainFrameModel::BackColour));
    setPalette(pal);
    setMouseTracking(true);
    m_frameSkin = WindowPictures::Picture(QStringLiteral("ImageFrame"));
    m_company = WindowPictures::Picture(QStringLiteral("ImageCompany"));

    // The panes are the panels' first two visible children in the order they were placed: the
    // view left of the parameter column, the grid over the label.
    m_bar = new TabToolBar(this);
    // The filter lets the window see the ribbon's mouse releases before the ribbon acts on them.
    m_bar->installEventFilter(this);
    m_split1 = new SplitPanel(this);
    m_view = new MyGL(m_split1);
    m_split2 = new SplitPanel(m_split1);
    m_grid = new MyGrid(m_split2);
    m_labInfo = new QLabel(m_split2);
    m_labInfo->setObjectName(QStringLiteral("LabInfo"));
    m_labInfo->setFont(UiFont::SongTi(9));
    m_labInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labInfo->setWordWrap(true);
    m_taskBarText = new QLabel(QStringLiteral("帮助："), this);
    m_taskBarText->setObjectName(QStringLiteral("TaskBarText"));
    m_taskBarLogo = new QLabel(TaskBarNotice(), this);
    m_taskBarLogo->setObjectName(QStringLiteral("TaskBarLogo"));
    for (QLabel* l : {m_taskBarText, m_taskBarLogo}) {
        l->setFont(UiFont::SongTi(9));
        SetTextColour(l, MainFrameModel::TextColour);
        l->adjustSize();
    }
    // The panels' own colour, and how they share their room: the parameter column keeps 300
    // pixels on the right, the label 100 pixels under the grid.
    for (SplitPanel* p : {m_split1, m_split2})
        p->setBackColor(MainFrameModel::BackColour);
    m_split1->setHorizontalSplit(false);
    m_split1->setHorizontalValue(4500);
    m_split1->setVerticalValue(4500);
    m_split2->setHorizontalSplit(true);
    m_split2->setHorizontalValue(1500);
    m_split2->setVerticalValue(1500);

    // Before the load maximises it, the window stands in the middle of its screen; the ribbon
    // restores it there.
    if (const QScreen* s = screen()) {
        const QRect a = s->availableGeometry();
        // Three quarters of the available area, at least 300 by 120: an available area of 1920 by
        // 1040 at the origin gives 1440 by 780, and its centre (959, 519) less (720, 390) puts the
        // top-left at (239, 129).
        const QSize size(std::max(300, a.width() * 3 / 4), std::max(120, a.height() * 3 / 4));
        setGeometry(QRect(a.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
    // Load comes last, once every control and the logic exist, since its steps fill the ribbon and
    // drive the logic that reaches the controls through Wiring.
    Load();
}

DrawStru::~DrawStru()
{
    // The controls outlive the logic while the base class destroys them, and some of them still
    // raise events on their way out.
    for (QObject* control : {static_cast<QObject*>(m_bar), static_cast<QObject*>(m_grid),
                             static_cast<QObject*>(m_view)})
        control->disconnect(this);
    // Removed so that the ribbon's own teardown passes no more events to this window.
    m_bar->removeEventFilter(this);
    m_logic->ReleaseDesigns();
}

// The load: every step runs, whichever failed before it.
void DrawStru::Load()
{
    Guarded("connecting the controls", [&] { Connect(); });
    Guarded("filling the ribbon", [&] { RibbonContents::BuildRibbon(*m_bar); });
    Guarded("creating the designs", [&] { m_logic->CreateDesigns(); });
    Guarded("selecting the column abutment", [&] { m_bar->setCurButtonID(QStringLiteral("401")); });
    Guarded("maximising the window", [&] { m_bar->setWindowStateMax(true); });
}

void DrawStru::Connect()
{
    MainWindowLogic& l = *m_logic;
    // Every lambda captures the logic by reference and drops the arguments the logic doesn't take,
    // such as the ribbon's second string; the window is each connection's context, which the
    // destructor's disconnect(this) relies on.
    connect(m_bar, &TabToolBar::ButtonClick, this, [&l](const QString& ID, const QString&) { l.ButtonClick(ID); });
    connect(m_bar, &TabToolBar::TabClick, this, [&l](const QString&, const QString&) { l.TabClick(); });
    connect(m_bar, &TabToolBar::MainMenuClick, this, [&l](float X, float Y) { l.MainMenuClick(X, Y); });
    connect(m_bar, &TabToolBar::MenuClick, this, [&l](const QString& ID, const QString&) { l.MenuClick(ID); });
    connect(m_bar, &TabToolBar::HelpClick, this, [&l](int16_t Index) { l.HelpClick(Index); });
    connect(m_grid, &MyGrid::ValueChange, this,
            [&l](const QString&, const QString& key, const QString& value, int32_t index) {
                l.ValueChange(key, value, index);
            });
    connect(m_grid, &MyGrid::RowChange, this, [&l](int32_t key) { l.RowChange(key); });
    connect(m_grid, &MyGrid::HelpInfo, this, [&l](const QString& help) { l.HelpInfo(help); });
    connect(m_view, &MyGL::PickEntity, this, [&l](int32_t key) { l.PickEntity(key); });
    connect(m_view, &MyGL::ToDWGstart, this, [&l] { l.ToDWGstart(); });
    connect(m_view, &MyGL::ToDWGend, this, [&l] { l.ToDWGend(); });
}

void DrawStru::SetTaskBarText(const QString& text)
{
    m_taskBarText->setText(text);
    // Fits the label to its new text at once, without waiting for the next frame layout.
    m_taskBarText->adjustSize();
}

// The wait cursor is the application's, set once and taken away once.
void DrawStru::SetWaitCursor(bool on)
{
    // Without this guard a second call with true would push a second override cursor, and one
    // restore would leave the wait cursor showing.
    if (on == m_waitCursor)
        return;
    m_waitCursor = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void DrawStru::ExportDrawing()
{
    // Its destructor runs however the export ends, even if ToDWG throws, so the window is enabled
    // again and the wait cursor taken away.
    struct FreeWindow {
        DrawStru& w;
        ~FreeWindow()
        {
            w.SetWaitCursor(false);
            w.setEnabled(true);
        }
    } freeWindow{*this};
    Guarded("export", [&] { m_view->ToDWG(); });
}

void DrawStru::SaveTemplate() { m_logic->SaveTemplate(); }

void DrawStru::OpenTemplate() { m_logic->OpenTemplate(); }

void DrawStru::SetDialogs(MainWindowLogic::Dialogs* dialogs)
{
    // A null pointer puts back the window's own dialogs, those of Wiring.
    m_logic->SetDialogs(dialogs ? *dialogs : static_cast<MainWindowLogic::Dialogs&>(*m_wiring));
}

TwipRect DrawStru::WindowTwips() const
{
    const QRect g = geometry();
    // The inverse of Px, without rounding: the pixel geometry times TwipsPerPixel, in the units
    // m_frame works in.
    return {g.x() * TwipsPerPixel, g.y() * TwipsPerPixel, g.width() * TwipsPerPixel, g.height() * TwipsPerPixel};
}

// ---- the frame ---------------------------------------------------------------------------------

// Region, children and status strip for the window's size and state.
void DrawStru::ApplyFrame()
{
    const int SW = width(), SH = height();
    // The notice's text width in pixels, which the model needs both to place and to paint the
    // strip around it.
    const int N = m_taskBarLogo->fontMetrics().horizontalAdvance(m_taskBarLogo->text());
    const bool max = m_bar->WindowStateMax();
    Guarded("window region", [&] {
        // The window's shape is the union of the model's rectangles; the mask cuts away everything
        // outside them.
        QRegion region;
        for (const QRect& r : MainFrameModel::Region(SW, SH, max))
            region += r;
        setMask(region);
    });
    Guarded("placing the ribbon", [&] { m_bar->setGeometry(MainFrameModel::RibbonPlace(SW, SH, max, m_bar->height())); });
    const MainFrameModel::Children c = MainFrameModel::Place(SW, SH, max, N, m_bar->height());
    Guarded("placing the help text", [&] { m_taskBarText->setGeometry(c.TaskBarText); });
    Guarded("placing the notice", [&] { m_taskBarLogo->setGeometry(c.TaskBarLogo); });
    Guarded("placing the panels", [&] { m_split1->setGeometry(c.SplitPanel1); });
    // The outer panel first: it sizes the nested panel, which then lays out the grid and label
    // inside the room it was just given.
    Guarded("laying out the panels", [&] { m_split1->ResizeChildControl(); });
    Guarded("laying out the panels", [&] { m_split2->ResizeChildControl(); });
    // Asks for a repaint, since the painted pieces depend on the new size.
    update();
}

void DrawStru::resizeEvent(QResizeEvent*) { ApplyFrame(); }

void DrawStru::paintEvent(QPaintEvent*)
{
    Guarded("painting the frame", [&] {
        const MainFrameModel::Paint p = MainFrameModel::Painting(width(), height(), m_bar->WindowStateMax(),
                                                                 m_taskBarLogo->fontMetrics().horizontalAdvance(
                                                                     m_taskBarLogo->text()));
        QPainter painter(this);
        // Source copies the skin's pixels as they are, alpha included, instead of blending them
        // over what was there.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const MainFrameModel::Piece& piece : p.pieces)
            painter.drawPixmap(piece.target, m_frameSkin, piece.source);
        for (const MainFrameModel::Pixel& dot : p.grip) {
            painter.setPen(UiColor::FromBgr(dot.colour));
            painter.drawPoint(dot.x, dot.y);
        }
        for (const MainFrameModel::Line& line : p.lines) {
            painter.setPen(UiColor::FromBgr(line.colour));
            // The model's end row is exclusive, hence y2 - 1.
            painter.drawLine(line.x, line.y1, line.x, line.y2 - 1);
        }
        // The logo is blended, so its transparent parts show the frame beneath.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawPixmap(p.company, m_company);
    });
}

void DrawStru::mousePressEvent(QMouseEvent* event)
{
    // Hands the press point and the window's size to the frame model, whose Move answers each
    // later move until Release.
    Guarded("frame press", [&] { m_frame.Press(event->position().x(), event->position().y(), width(), height()); });
}

void DrawStru::mouseMoveEvent(QMouseEvent* event)
{
    Guarded("frame move", [&] {
        // Moves arrive without a button too, since the window tracks the mouse, so the cursor can
        // follow the pointer; only a move with the left button alone is passed as pressed.
        const MainFrameModel::Step step =
            m_frame.Move(event->position().x(), event->position().y(), event->buttons() == Qt::LeftButton,
                         m_bar->WindowStateMax(), WindowTwips(), width(), height());
        if (step.cursor)
            setCursor(Shape(*step.cursor));
        if (step.moveTo) {
            const TwipRect& r = *step.moveTo;
            // The model answers in twips; Px rounds each of the four values on its own.
            setGeometry(Px(r.Left), Px(r.Top), Px(r.Width), Px(r.Height));
        }
    });
}

void DrawStru::mouseReleaseEvent(QMouseEvent*) { m_frame.Release(); }

// ---- activation and unload ---------------------------------------------------------------------

void DrawStru::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only on becoming active, not on losing activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_logic->Activate();
}

void DrawStru::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown by the splash, the window takes the input at once: that activation fits the drawing.
    if (!m_shown) {
        m_shown = true;
        activateWindow();
    }
}

// The ribbon acts on the release of a click (a design, a tab, a command), and the grid's edit is
// ended just before it: the ribbon never takes the keyboard focus, so the editor would stay open,
// and once the ribbon has acted a design switch would take the value to the next design. Should
// the commit say something in a message box, the ribbon has had its press and still gets its
// release, after the box.
bool DrawStru::eventFilter(QObject* watched, QEvent* event)
{
    // The release still goes on to the ribbon: the filter never stops it.
    if (watched == m_bar && event->type() == QEvent::MouseButtonRelease)
        m_logic->CommitEdit();
    return QWidget::eventFilter(watched, event);
}

void DrawStru::closeEvent(QCloseEvent* event)
{
    // An open edit is committed before the designs are released; the close is always accepted.
    m_logic->CommitEdit();
    Guarded("releasing the designs", [&] { m_logic->ReleaseDesigns(); });
    event->accept();
}
