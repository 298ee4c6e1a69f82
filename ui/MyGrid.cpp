/*
 * Implements the parameter grid widget. The rows live in model_; GridLayout places them and
 * GridPainter draws them into a back buffer, which paintEvent copies to the screen. Loading and
 * input events change model_, selectedRow_, curGroup_ and topLine_. After such a change,
 * FitScrollBar sizes the scroll bar from the content height, EnsureVisible scrolls to the
 * selection and PaintGrid re-renders. OpenEditor shows one of four child editors over a row's
 * value column; EndEdit hides it, checks and commits its value through the model and raises
 * ValueChange. Each event handler runs inside Guarded, so an exception drops only that event.
 */
#include "MyGrid.h"

#include "InputRules.h"
#include "Notify.h"
#include "Numbers.h"
#include "ParamLanguage.h"
#include "UiColor.h"
#include "UiFont.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Width of the vertical scroll bar at the right edge; FitScrollBar takes the bar's width off
// contentWidth_ while it shows.
constexpr int kScrollBarWidth = 18;
// Height of the multi-select list. OpenEditor puts the list below its row when y + rowHeight_ + 88
// still fits the grid's height, otherwise above the row.
constexpr int kListHeight = 88;
// The column border can be dragged no closer than this to either end.
constexpr double kBorderMargin = 20;

// Tooltip over the header of an expanded group; kExpandTip is the one for a folded group.
const QString kCollapseTip = QStringLiteral("双击鼠标，收起");
const QString kExpandTip = QStringLiteral("双击鼠标，展开");
// Tooltip while the pointer is on the name/value column border, or drags it.
const QString kBorderTip = QStringLiteral("调整宽度");

// Nothing that goes wrong while one event is handled may end the program: the event is dropped.
template <typename F>
void Guarded(const char* where, F&& handle) noexcept
{
    try {
        handle();
    } catch (const std::exception& e) {
        // The failure is only logged; whatever the handler changed before it threw stays changed.
        qWarning("parameter grid, %s: %s", where, e.what());
    } catch (...) {
        qWarning("parameter grid, %s: unknown failure", where);
    }
}

// Rounds to a whole pixel; used for every coordinate and width that is computed as a double.
int32_t Round(double v) { return Numbers::RoundToLong(v); }

} // namespace

MyGrid::MyGrid(QWidget* parent)
    : QWidget(parent)
{
    setFont(UiFont::SongTi(9));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Row height is the font's line height plus 5, rounded; e.g. a 12.0 px line gives 17.
    rowHeight_ = Round(QFontMetricsF(font()).height() + 5);

    QPalette editorPalette = palette();
    // Both Base (text fields, lists) and Button (combo faces) get the editor background, so every
    // kind of editor shows the same color.
    editorPalette.setColor(QPalette::Base, UiColor::FromBgr(GridPainter::kEditorBackground));
    editorPalette.setColor(QPalette::Button, UiColor::FromBgr(GridPainter::kEditorBackground));

    text1_ = new QLineEdit(this);
    text1_->setFrame(false);
    cb_ = new QComboBox(this);
    cbe_ = new QComboBox(this);
    cbe_->setEditable(true);
    // NoInsert keeps typed text out of the option list, so the list still holds only the row's
    // options.
    cbe_->setInsertPolicy(QComboBox::NoInsert);
    list1_ = new QListWidget(this);
    // MultiSelection toggles each clicked item without clearing the others; EndEdit collects every
    // selected item.
    list1_->setSelectionMode(QAbstractItemView::MultiSelection);
    // Scrolling the list is not leaving it.
    list1_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    list1_->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    const std::pair<QWidget*, const char*> editors[] = {
        {text1_, "Text1"}, {cb_, "CB"}, {cbe_, "CBE"}, {list1_, "List1"}};
    for (const auto& [editor, name] : editors) {
        editor->setObjectName(QLatin1String(name));
        editor->setPalette(editorPalette);
        editor->hide();
        // The grid filters each editor's events, so eventFilter sees its Escape, Enter and loss of
        // focus.
        editor->installEventFilter(this);
    }
    // An editable combo's keys and focus changes arrive at its inner line edit, so that object is
    // filtered too; EditorOf maps it back to cbe_.
    cbe_->lineEdit()->installEventFilter(this);

    vs1_ = new QScrollBar(Qt::Vertical, this);
    vs1_->setObjectName(QStringLiteral("VS1"));
    vs1_->setSingleStep(1);
    vs1_->setPageStep(2);
    vs1_->setMinimum(0);
    // The grid keeps the keyboard focus; the scroll bar never takes it.
    vs1_->setFocusPolicy(Qt::NoFocus);
    vs1_->hide();
    // A scroll commits any open editor first, because the editor was placed at its row's old
    // position and does not move with the rows.
    connect(vs1_, &QScrollBar::valueChanged, this, [this](int value) {
        Guarded("scroll", [&] {
            EndEdit();
            topLine_ = value;
            PaintGrid();
        });
    });

    // The back buffer starts at the current size; resizeEvent and RenderBackBuffer resize it as
    // the widget changes.
    painter_.Resize(size());
    nameWidth_ = Round(width() * nameWidthRatio_);
}

MyGrid::~MyGrid()
{
    // The editors outlive this object's own members while the base class destroys them; they
    // must not reach back into it.
    for (QObject* editor : {static_cast<QObject*>(text1_), static_cast<QObject*>(cb_),
                            static_cast<QObject*>(cbe_), static_cast<QObject*>(cbe_->lineEdit()),
                            static_cast<QObject*>(list1_)})
        editor->removeEventFilter(this);
    // Disconnecting keeps a value change during teardown from running the lambda, which touches
    // model_ and the painter.
    vs1_->disconnect(this);
    // Guarded because a destructor is implicitly noexcept, and the host's handler runs inside it.
    Guarded("close", [&] { emit HelpInfo(QString()); });
}

// ---- loading and reading values -------------------------------------------------------------

void MyGrid::SetName(const QStringList& vData, bool Redraw)
{
    // Editors are hidden without committing, because their row index refers to rows that are about
    // to be replaced.
    HideEditors();
    // An EndEdit whose ValueChange handler calls SetName compares generation_ afterwards and so
    // sees that its row was replaced.
    ++generation_;
    model_.SetName(vData);
    // The selection keeps its index, but never past the end of a shorter list.
    if (selectedRow_ >= static_cast<int32_t>(model_.Rows.size()))
        selectedRow_ = static_cast<int32_t>(model_.Rows.size()) - 1;
    if (model_.IsEmpty())
        selectedRow_ = -1;
    // The scroll bar is refitted to the new content even when painting waits for Redraw.
    FitScrollBar(false);
    if (Redraw)
        PaintGrid();
    // An empty help text tells the host that no row's help applies any more.
    emit HelpInfo(QString());
}

void MyGrid::SetValue(const QStringList& vData)
{
    model_.SetValue(vData);
    PaintGrid();
}

// A single entry is loaded as a one-element list.
void MyGrid::SetValue(const QString& entry) { SetValue(QStringList{entry}); }

QStringList MyGrid::GetValue() const { return model_.GetValue(); }

void MyGrid::GetInputBox(int32_t SelectKey, bool IsIndex)
{
    // Any open editor is committed first, as leaving it would.
    EndEdit();
    if (SelectKey < 0 || model_.IsEmpty())
        return;
    // With IsIndex the key is taken as a row index, but only if that row exists; otherwise it is
    // looked up as a pick key. E.g. GetInputBox(3, true) picks row 3, while GetInputBox(3) picks
    // the row whose PickKey is 3. A negative result ends the call.
    const int32_t row = IsIndex ? (model_.IsRow(SelectKey) ? SelectKey : -1) : model_.FindPickKey(SelectKey);
    if (row < 0)
        return;
    selectedRow_ = row;

    // Make the row reachable: open its group, which changes what the scroll bar must cover.
    const int32_t group = model_.Rows[row].Group;
    // In style 0 the row's group is expanded if it was folded; in the other styles the row's group
    // becomes curGroup_.
    if (displayStyle_ == 0) {
        if (group >= 0 && group < static_cast<int32_t>(model_.Groups.size()) && !model_.Groups[group].Expanded) {
            model_.Groups[group].Expanded = true;
            // FitScrollBar runs before LayoutRows, so topLine_ is clamped to the new content
            // height before the rows are placed.
            FitScrollBar(false);
            LayoutRows();
        }
    } else if (curGroup_ != group) {
        curGroup_ = group;
        FitScrollBar(false);
        LayoutRows();
    }
    EnsureVisible();
    PaintGrid();

    // A read-only row gets no editor. When it was reached by index (Enter on the selection), the
    // selection moves on to the next row instead.
    if (model_.Rows[row].ReadOnly) {
        if (IsIndex)
            SelectNextRow();
        return;
    }
    // The editor is already showing when HelpInfo and RowChange reach the host.
    OpenEditor(row);
    RaiseSelection();
}

// ---- properties -------------------------------------------------------------------------------

void MyGrid::setLocked(bool locked)
{
    locked_ = locked;
    model_.SetLocked(locked);
    PaintGrid();
}

void MyGrid::Clear()
{
    // Editors are hidden without committing. Bumping generation_ stops an EndEdit still in
    // progress from applying drop-down rules afterwards.
    HideEditors();
    ++generation_;
    model_.Clear();
    selectedRow_ = -1;
    PaintGrid();
    emit HelpInfo(QString());
}

void MyGrid::Refresh()
{
    // The scroll bar is a child widget that paints itself, so it is updated apart from the back
    // buffer.
    if (!vs1_->isHidden())
        vs1_->update();
    PaintGrid();
}

double MyGrid::GetHeight() const { return GridLayout::ContentHeight(model_, displayStyle_, curGroup_, rowHeight_); }

void MyGrid::setNameWidthRatio(float ratio)
{
    // NaN fails both comparisons, so it is tested on its own and given the lower bound. E.g. 0.95
    // becomes 0.9; 0.05 or NaN becomes 0.1.
    if (ratio >= 0.9F)
        ratio = 0.9F;
    else if (ratio <= 0.1F || std::isnan(ratio))
        ratio = 0.1F;
    nameWidthRatio_ = ratio;
    // E.g. a content width of 400 and a ratio of 0.3 give a name column 120 pixels wide.
    nameWidth_ = Round(contentWidth_ * static_cast<double>(ratio));
    PaintGrid();
}

// ---- layout, scrolling and painting -------------------------------------------------------------

GridLayout::View MyGrid::View() const
{
    return {displayStyle_, topLine_, curGroup_, static_cast<double>(height()), rowHeight_};
}

// Lays out the rows, setting the Line read by EnsureVisible and the Y read by OpenEditor; the
// layout's result becomes curGroup_.
void MyGrid::LayoutRows() { curGroup_ = GridLayout::LayoutRows(model_, View()); }

void MyGrid::PlaceScrollBar()
{
    // In style 0 the bar spans the whole height. Otherwise it starts under the current group's
    // header, and its height leaves out one row per group. E.g. with 4 groups, rowHeight_ 17,
    // curGroup_ 1 and a 300-pixel grid, the bar starts at 34 and is 232 high.
    const int top = displayStyle_ == 0 ? 0 : (curGroup_ + 1) * rowHeight_;
    const int h = displayStyle_ == 0 ? height() : height() - static_cast<int>(model_.Groups.size()) * rowHeight_;
    vs1_->setGeometry(width() - kScrollBarWidth, top, kScrollBarWidth, std::max(h, 0));
}

void MyGrid::FitScrollBar(bool hideWhenEqual)
{
    // contentHeight_ is cached here; MoveTo's border test reads it.
    contentHeight_ = Round(GetHeight());
    PlaceScrollBar();
    // E.g. content exactly 300 high in a 300-pixel grid: hideWhenEqual true hides the bar, false
    // keeps it showing.
    const bool fits = hideWhenEqual ? height() >= contentHeight_ : height() > contentHeight_;
    // Blocked so that the setValue below does not run the scroll handler, which would commit the
    // editor and repaint.
    const QSignalBlocker quiet(vs1_);
    if (fits) {
        vs1_->hide();
        topLine_ = 0;
        // Without the bar the content takes the full width and the view returns to the top.
        contentWidth_ = width();
    } else {
        vs1_->setMaximum(GridLayout::ScrollMaximum(contentHeight_, height(), rowHeight_));
        vs1_->show();
        // A shorter list must not leave the window scrolled past its end.
        topLine_ = std::clamp(topLine_, 0, vs1_->maximum());
        contentWidth_ = width() - vs1_->width();
    }
    vs1_->setValue(topLine_);
    nameWidth_ = Round(contentWidth_ * static_cast<double>(nameWidthRatio_));
}

// Moves the scroll bar as a user would, with painting held back; the caller repaints.
void MyGrid::ScrollTo(int32_t topLine)
{
    const int32_t maximum = vs1_->isHidden() ? 0 : vs1_->maximum();
    topLine = std::clamp(topLine, 0, maximum);
    if (topLine == topLine_)
        return;
    // Setting the bar's value runs the scroll handler, whose PaintGrid does nothing while
    // paintEnabled_ is false. The rollback restores paintEnabled_ when ScrollTo returns.
    QScopedValueRollback<bool> hold(paintEnabled_, false);
    vs1_->setValue(topLine);
    topLine_ = topLine;
}

void MyGrid::EnsureVisible()
{
    if (!model_.IsRow(selectedRow_))
        return;
    // Laid out first, so the selected row's Line is current.
    LayoutRows();
    const int32_t line = model_.Rows[selectedRow_].Line;
    // TopLineToShow gives a top line that puts that row in view; ScrollTo clamps it to the bar's
    // range.
    ScrollTo(GridLayout::TopLineToShow(line, View(), static_cast<int32_t>(model_.Groups.size())));
}

void MyGrid::PaintGrid()
{
    // Skipped while ScrollTo holds painting back; that caller repaints afterwards.
    if (!paintEnabled_)
        return;
    // The buffer is redrawn now; update() has Qt copy it to the screen in the next paint event.
    RenderBackBuffer();
    update();
}

void MyGrid::RenderBackBuffer()
{
    Guarded("paint", [&] {
        // The buffer follows the widget size even when this runs before resizeEvent.
        if (painter_.Back().size() != size())
            painter_.Resize(size());
        if (model_.IsEmpty()) {
            painter_.PaintEmpty();
            return;
        }
        // Layout runs on every render, so the row positions match topLine_ and curGroup_.
        LayoutRows();
        GridPainter::Frame f;
        f.DisplayStyle = displayStyle_;
        f.SelectedRow = selectedRow_;
        f.RowHeight = rowHeight_;
        f.NameWidth = nameWidth_;
        f.ContentWidth = contentWidth_;
        // The painter is given the bar's width only in style 0, and only while the bar shows.
        f.ScrollBarWidth = displayStyle_ == 0 && !vs1_->isHidden() ? vs1_->width() : 0;
        f.Font = font();
        painter_.Paint(model_, f);
    });
}

void MyGrid::paintEvent(QPaintEvent*)
{
    Guarded("paint", [&] {
        QPainter p(this);
        // A size mismatch means no buffer was rendered for this size yet, so one is rendered
        // before copying.
        if (painter_.Back().size() != size())
            RenderBackBuffer();
        p.drawImage(0, 0, painter_.Back());
    });
}

void MyGrid::resizeEvent(QResizeEvent*)
{
    Guarded("resize", [&] {
        painter_.Resize(size());
        // The open editor is committed, since its geometry was computed for the old size.
        EndEdit();
        FitScrollBar(false);
        PaintGrid();
    });
}

// ---- selection --------------------------------------------------------------------------------

void MyGrid::RaiseSelection()
{
    if (!model_.IsRow(selectedRow_))
        return;
    const ParamRow& row = model_.Rows[selectedRow_];
    const int32_t pickKey = row.PickKey;
    emit HelpInfo(row.Help);
    emit RowChange(pickKey);
}

void MyGrid::SelectRow(int32_t row)
{
    // No bounds check here; EnsureVisible and RaiseSelection both do nothing for an index that is
    // not a row.
    selectedRow_ = row;
    EnsureVisible();
    PaintGrid();
    RaiseSelection();
}

void MyGrid::SelectNextRow()
{
    // An empty result leaves the selection where it is.
    if (const auto next = GridLayout::NextRow(model_, selectedRow_, displayStyle_, curGroup_)) {
        SelectRow(*next);
        // Focus returns to the grid, so after Enter commits an editor the grid's own keys work
        // again.
        setFocus(Qt::OtherFocusReason);
    }
}

void MyGrid::SelectPreviousRow()
{
    if (const auto previous = GridLayout::PreviousRow(model_, selectedRow_, displayStyle_, curGroup_))
        SelectRow(*previous);
}

// ---- pointer and keys ---------------------------------------------------------------------------

void MyGrid::MoveTo(QPointF pos, Qt::MouseButtons buttons)
{
    const double x = pos.x(), y = pos.y();
    // The rounded position is kept; the press and double-click handlers act on it.
    lastX_ = Round(x);
    lastY_ = Round(y);

    // While the border is dragged, the name column follows the pointer, but no closer than 20
    // pixels to either end. E.g. with contentWidth_ 400, x 100 gives nameWidth_ 100 and a ratio of
    // 0.25; x 390 is ignored.
    if (buttons == Qt::LeftButton && dragging_) {
        if (kBorderMargin < x && x < contentWidth_ - kBorderMargin) {
            nameWidth_ = Round(x);
            nameWidthRatio_ = static_cast<float>(x / contentWidth_);
            PaintGrid();
        }
        return;
    }

    const int32_t lastGroup = static_cast<int32_t>(model_.Groups.size()) - 1;
    // Over a header the border cursor is dropped. A tooltip is set only for a header a click can
    // change: not the current group in styles above 0, and in style 0 only when there is more than
    // one group.
    const int32_t header = GridLayout::HeaderUnder(model_, lastY_, rowHeight_);
    if (header >= 0) {
        sizing_ = false;
        unsetCursor();
        if ((displayStyle_ > 0 && header == curGroup_) || (displayStyle_ == 0 && lastGroup == 0))
            return;
        setToolTip(model_.Groups[header].Expanded ? kCollapseTip : kExpandTip);
        return;
    }

    // The border zone spans x from nameWidth_ − 5 to nameWidth_ + 3, exclusive, e.g. 115 to 123
    // for nameWidth_ 120. It lies above contentHeight_ minus one row per group after the current
    // one, and exists only while no editor is open.
    const bool onBorder = nameWidth_ - 5 < x && x < nameWidth_ + 3 &&
                          y < contentHeight_ - static_cast<double>(lastGroup - curGroup_) * rowHeight_ &&
                          !OpenEditorWidget();
    // dragging_ keeps the border cursor here too, when the buttons held are not exactly the left
    // one alone.
    if (dragging_ || onBorder) {
        sizing_ = true;
        setCursor(Qt::SizeHorCursor);
        setToolTip(kBorderTip);
        return;
    }
    sizing_ = false;
    unsetCursor();
    QString tip;
    // A row's help shows as a tooltip only inside the content width, when ShowHelp is nonzero and
    // the help differs from the row's name.
    if (lastX_ < contentWidth_) {
        const int32_t row = GridLayout::RowAt(model_, lastY_, rowHeight_);
        if (row >= 0 && showHelp_ != 0 && model_.Rows[row].Help != model_.Rows[row].Name)
            tip = model_.Rows[row].Help;
    }
    setToolTip(tip);
}

void MyGrid::mouseMoveEvent(QMouseEvent* event)
{
    Guarded("pointer move", [&] { MoveTo(event->position(), event->buttons()); });
}

void MyGrid::mousePressEvent(QMouseEvent* event)
{
    Guarded("pointer press", [&] {
        // Decide what lies under the pointer where it is pressed, even when no move came first.
        const QPointF pos = event->position();
        if (Round(pos.x()) != lastX_ || Round(pos.y()) != lastY_)
            MoveTo(pos, Qt::NoButton);

        // A left press on the border starts a drag; mouseReleaseEvent ends it.
        dragging_ = event->button() == Qt::LeftButton && sizing_;
        // Any press commits the open editor before it acts.
        EndEdit();
        setFocus(Qt::MouseFocusReason);
        if (dragging_)
            return;

        // A press on another group's header makes that group current, scrolls to the top and
        // selects the group's first row, if it has one.
        const int32_t header = GridLayout::HeaderInside(model_, lastY_, rowHeight_);
        if (header >= 0) {
            if (header == curGroup_)
                return;
            curGroup_ = header;
            // hideWhenEqual is true here, so content exactly as high as the grid shows no scroll
            // bar.
            FitScrollBar(true);
            ScrollTo(0);
            const auto first = std::find_if(model_.Rows.begin(), model_.Rows.end(),
                                            [&](const ParamRow& r) { return r.Group == header; });
            if (first == model_.Rows.end()) {
                PaintGrid();
                return;
            }
            selectedRow_ = static_cast<int32_t>(first - model_.Rows.begin());
            PaintGrid();
            RaiseSelection();
            return;
        }

        // A press on the border or over the scroll bar's column selects nothing.
        if (sizing_ || lastX_ >= contentWidth_)
            return;
        const int32_t row = GridLayout::RowAt(model_, lastY_, rowHeight_);
        if (row < 0)
            return;
        // A click selects, and reports, even the row that was already selected.
        selectedRow_ = row;
        PaintGrid();
        RaiseSelection();
    });
}

void MyGrid::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void MyGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    Guarded("double-click", [&] {
        const QPointF pos = event->position();
        if (Round(pos.x()) != lastX_ || Round(pos.y()) != lastY_)
            MoveTo(pos, Qt::NoButton);

        if (displayStyle_ == 0) {
            const int32_t header = GridLayout::HeaderInside(model_, lastY_, rowHeight_);
            if (header >= 0) {
                // In style 0, double-clicking a header flips its group open or shut.
                ParamGroup& g = model_.Groups[header];
                // A lone group cannot fold away.
                g.Expanded = !g.Expanded || model_.Groups.size() == 1;
                // The content height changed, so the bar is refitted and topLine_ clamped.
                FitScrollBar(true);
                PaintGrid();
                return;
            }
        }
        // Off a header and off the border, a double-click opens the row's editor unless the row is
        // read-only; DblClick is raised every time except when a header folds.
        if (!sizing_) {
            const int32_t row = GridLayout::RowInside(model_, lastY_, rowHeight_);
            if (row >= 0 && !model_.Rows[row].ReadOnly)
                OpenEditor(row);
        }
        emit DblClick();
    });
}

void MyGrid::keyPressEvent(QKeyEvent* event)
{
    // A key an open editor left alone comes up here too; inside an editor every key is the
    // editor's (Shift types a capital, Ctrl+A selects its text), so only the grid's own keys move
    // the selection.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && isAncestorOf(focus)) {
        event->accept();
        return;
    }
    Guarded("key", [&] {
        // Shift and Control act when pressed on their own: Shift selects the previous row and
        // Control the next, each reported through HelpInfo and RowChange.
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Opens the selected row's editor by index; a read-only row passes the selection on to
            // the next row.
            GetInputBox(selectedRow_, true);
            break;
        case Qt::Key_Shift:
            SelectPreviousRow();
            break;
        case Qt::Key_Control:
            SelectNextRow();
            break;
        case Qt::Key_Up:
            // Moves the bar by one line; its valueChanged handler sets topLine_ and repaints.
            if (!vs1_->isHidden())
                vs1_->setValue(std::max(vs1_->value() - 1, 0));
            break;
        case Qt::Key_Down:
            if (!vs1_->isHidden())
                vs1_->setValue(std::min(vs1_->value() + 1, vs1_->maximum()));
            break;
        default:
            // QWidget's handler ignores the key, so it goes on to the parent.
            QWidget::keyPressEvent(event);
            break;
        }
    });
}

// ---- editors ------------------------------------------------------------------------------------

void MyGrid::OpenEditor(int32_t row)
{
    if (!model_.IsRow(row))
        return;
    const ParamRow& r = model_.Rows[row];
    // The row the commit writes to; EndEdit reads it after hiding the editor.
    editRow_ = row;
    QFont editorFont = font();
    editorFont.setPointSize(editorFontSize_);
    // The editor covers the value column, from one pixel left of the border to the content's right
    // edge.
    const int x = nameWidth_ - 1;
    const int y = Round(r.Y);
    const int w = contentWidth_ - nameWidth_ + 1;

    QWidget* editor = nullptr;
    switch (r.Kind) {
    case ParamModel::DropDown: {
        cb_->clear();
        cb_->setFont(editorFont);
        cb_->addItems(ParamLanguage::OptionTexts(r.Options));
        // The value is the option index as text. A value that is not a number, or an index past
        // the last option, leaves no choice made; e.g. "2" with three options selects the third.
        const auto chosen = Numbers::StrictNumber(r.Value);
        const int32_t index = chosen ? Numbers::RoundToLong(*chosen) : -1;
        cb_->setCurrentIndex(index < cb_->count() ? index : -1);
        cb_->setGeometry(x, y, w, cb_->sizeHint().height());
        editor = cb_;
        break;
    }
    case ParamModel::EditableCombo:
        cbe_->clear();
        cbe_->setFont(editorFont);
        cbe_->addItems(ParamLanguage::OptionTexts(r.Options));
        cbe_->setEditText(r.Value);
        cbe_->setGeometry(x, y, w, cbe_->sizeHint().height());
        editor = cbe_;
        break;
    case ParamModel::MultiSelect: {
        list1_->clear();
        list1_->setFont(editorFont);
        list1_->addItems(ParamLanguage::Items(r.Options));
        // The value is a comma-separated list of item texts; each item whose text appears in it
        // starts selected.
        const QStringList chosen = r.Value.split(u',');
        for (int i = 0; i < list1_->count(); ++i)
            list1_->item(i)->setSelected(chosen.contains(list1_->item(i)->text()));
        // Below the row when the list fits there, else above it.
        const int top = y + rowHeight_ + kListHeight <= height() ? y + rowHeight_ : y - kListHeight;
        list1_->setGeometry(x, top, contentWidth_ - nameWidth_, kListHeight);
        editor = list1_;
        break;
    }
    default:
        text1_->setFont(editorFont);
        text1_->setText(r.Value);
        // The whole text is selected, so typing replaces the old value.
        text1_->selectAll();
        text1_->setGeometry(x, y, w, rowHeight_);
        editor = text1_;
        break;
    }
    // Raised and focused, so keys go to the editor, and leaving it sends the FocusOut that
    // commits.
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
}

QWidget* MyGrid::OpenEditorWidget() const
{
    // Returns the first editor that shows, or null when none does; null means no edit is in
    // progress.
    for (QWidget* editor : {static_cast<QWidget*>(text1_), static_cast<QWidget*>(cb_),
                            static_cast<QWidget*>(cbe_), static_cast<QWidget*>(list1_)})
        if (!editor->isHidden())
            return editor;
    return nullptr;
}

QWidget* MyGrid::EditorOf(QObject* object) const
{
    // The combo's inner line edit maps to the combo, so its keys and loss of focus act on cbe_.
    if (object == cbe_->lineEdit())
        return cbe_;
    for (QWidget* editor : {static_cast<QWidget*>(text1_), static_cast<QWidget*>(cb_),
                            static_cast<QWidget*>(cbe_), static_cast<QWidget*>(list1_)})
        if (object == editor)
            return editor;
    return nullptr;
}

// Hides an editor without committing; the keyboard focus comes back to the grid if the editor
// held it, so that it does not wander off to another control.
void MyGrid::HideEditor(QWidget* editor)
{
    // closingEditor_ stays true while the editor hides, so the FocusOut this causes does not
    // commit through eventFilter.
    QScopedValueRollback<bool> closing(closingEditor_, true);
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == editor || editor->isAncestorOf(focus)))
        setFocus(Qt::OtherFocusReason);
    editor->hide();
}

void MyGrid::HideEditors()
{
    while (QWidget* editor = OpenEditorWidget())
        HideEditor(editor);
    editRow_ = -1;
}

void MyGrid::EndEdit()
{
    // The editor is hidden before anything else, so an EndEdit reached again while this one runs,
    // through the message box or the host's handler, finds no editor and returns.
    QWidget* editor = OpenEditorWidget();
    if (!editor)
        return;
    const int32_t row = editRow_;
    const uint32_t generation = generation_;
    HideEditor(editor);
    editRow_ = -1;
    if (!model_.IsRow(row))
        return;

    std::optional<ValueChangeArgs> change;
    if (editor == text1_) {
        const ParamRow& r = model_.Rows[row];
        const QString typed = text1_->text();
        // InputRules may rewrite the text and may refuse it. A message, if there is one, is shown
        // whether or not the text passes.
        const InputRules::Verdict verdict = InputRules::Check(r.Name, typed);
        if (!verdict.Message.isEmpty())
            ShowMessage(verdict.Message);
        // A numeric row also needs the checked text to be a number; a refused value leaves the row
        // unchanged.
        if (!verdict.Accepted || (r.IsNumeric && !Numbers::IsNumber(verdict.Text))) {
            // The value stays as it was; unless a message said why, the host's help line does.
            if (verdict.Message.isEmpty() && !typed.trimmed().isEmpty())
                Notify::Refused({r.Key, typed.trimmed(), r.Value, QStringLiteral("不是有效数值"), false});
            return;
        }
        text1_->setText(verdict.Text);
        change = model_.CommitText(row, verdict.Text);
    } else if (editor == cb_) {
        // The drop-down commits its index, the editable combo its text and the list its selected
        // item texts. An empty result raises no ValueChange and skips the repaint.
        change = model_.CommitDropDown(row, cb_->currentIndex());
    } else if (editor == cbe_) {
        change = model_.CommitCombo(row, cbe_->currentText());
    } else {
        QStringList chosen;
        for (int i = 0; i < list1_->count(); ++i)
            if (list1_->item(i)->isSelected())
                chosen.append(list1_->item(i)->text());
        change = model_.CommitList(row, chosen);
    }
    if (!change)
        return;

    // The host's handler runs to its end here; it usually reloads every value, and with them the
    // drop-downs' rules, so the edited choice's own rules are applied after it and have the last
    // word on their targets.
    emit ValueChange(change->ParamName, change->ParamKey, change->Value, change->ComboIndex);
    // The rules are skipped when generation_ moved: the handler called SetName or Clear, and row
    // may now name a different row.
    if (editor == cb_ && generation == generation_)
        model_.ApplyDependencies(row, true);
    PaintGrid();
}

void MyGrid::ShowMessage(const QString& text)
{
    // exec runs a nested event loop until OK is pressed, so other events can reach the grid
    // meanwhile.
    QMessageBox box(QMessageBox::NoIcon, InputRules::kTitle, text, QMessageBox::Ok, this);
    box.exec();
}

bool MyGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Events of objects other than the editors go to QWidget's own filter.
    QWidget* editor = EditorOf(watched);
    if (!editor)
        return QWidget::eventFilter(watched, event);
    bool handled = false;
    Guarded("editor", [&] {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Escape drops the edit without committing; the row keeps its value.
            if (key == Qt::Key_Escape) {
                HideEditor(editor);
                editRow_ = -1;
                handled = true;
            } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                EndEdit();
                SelectNextRow();
                handled = true;
            }
        } else if (event->type() == QEvent::FocusOut && !closingEditor_ && !editor->isHidden()) {
            // A popup of the editor's own, or another window coming to the front, is not leaving it.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                EndEdit();
        }
    });
    // Only Escape and Enter are consumed; every other event, FocusOut included, still reaches the
    // editor.
    return handled;
}
