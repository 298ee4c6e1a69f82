/*
 * Puts the split rule of SplitPanelModel on screen. The panel converts its size, and the pointer's
 * place on the bar, from pixels to twips, asks the model where the panes and the bar go, and
 * places the widgets in pixels. The bar is a child widget of its own, and the panel filters its
 * mouse events: a press starts a drag, moves slide only the bar, and the release lays the panes
 * out again at the bar's new place and emits SplitChange.
 */
#include "SplitPanel.h"

#include "UiColor.h"

#include <QMouseEvent>
#include <cmath>

namespace {

constexpr double TwipsPerPixel = 15;
// Colour of the bar during a drag; the colour given to setBackColor comes back on release.
constexpr uint32_t DragColour = 0x3186D6;

// Rounds to the nearest pixel: 1776 twips is 118.4 pixels and gives 118.
int Px(double twips) { return int(std::lround(twips / TwipsPerPixel)); }

// Edges are rounded, not lengths, so the panes and the bar meet without gap or overlap.
QRect ToPixels(const TwipRect& r)
{
    // Example: a bar at 1776 twips, 80 wide, gets left 118 and right Px(1856) = 124, so it is 6
    // pixels wide, and a pane ending at 1776 twips ends at pixel 118 too.
    const int l = Px(r.Left), t = Px(r.Top);
    return QRect(l, t, Px(r.Right()) - l, Px(r.Bottom()) - t);
}

// Packs the buttons as bits: left 1, right 2, middle 4; the model starts a drag only on 1.
int Buttons(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// Packs Shift, Ctrl and Alt as bits 1, 2 and 4 for the MouseMove signal.
int Shift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

SplitPanel::SplitPanel(QWidget* parent)
    : QWidget(parent), backColor_(UiColor::ButtonFace), splitter_(new QWidget(this))
{
    splitter_->setObjectName(QStringLiteral("Splitter"));
    splitter_->setAutoFillBackground(true);
    // The panel takes the bar's mouse events in its own eventFilter.
    splitter_->installEventFilter(this);
    // Stays hidden until Arrange finds two panes to separate.
    splitter_->hide();
    setAutoFillBackground(true);
    // Puts the starting colour into both the panel's and the bar's palettes.
    setBackColor(backColor_);
    // Sets the bar's cursor and runs the first layout.
    setHorizontalSplit(false);
}

void SplitPanel::setHorizontalSplit(bool on)
{
    model_.setHorizontalSplit(on);
    // A horizontal bar is dragged up and down, a vertical one left and right.
    splitter_->setCursor(on ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    Arrange();
}

void SplitPanel::setHorizontalValue(float v)
{
    model_.setHorizontalValue(v);
    Arrange();
}

void SplitPanel::setVerticalValue(float v)
{
    model_.setVerticalValue(v);
    Arrange();
}

void SplitPanel::setBackColor(uint32_t colour)
{
    backColor_ = colour;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, UiColor::FromBgr(colour));
    setPalette(pal);
    PaintBar(colour);
}

void SplitPanel::PaintBar(uint32_t colour)
{
    QPalette pal = splitter_->palette();
    pal.setColor(QPalette::Window, UiColor::FromBgr(colour));
    splitter_->setPalette(pal);
    // Repaints at once, so the drag colour shows on the press itself.
    splitter_->update();
}

void SplitPanel::ResizeChildControl() { Arrange(); }

void SplitPanel::resizeEvent(QResizeEvent*)
{
    // An exception from the layout is swallowed here and does not leave the resize handler.
    try {
        Arrange();
    } catch (...) {
    }
}

void SplitPanel::Arrange()
{
    // The panes are the first two visible children, in the order the panel holds them.
    QWidget* panes[2] = {nullptr, nullptr};
    int visible = 0;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // The bar, top-level windows parented to the panel and hidden children are not panes.
        if (!w || w == splitter_ || w->isWindow() || w->isHidden())
            continue;
        // A third visible child only needs counting, because the model places two at most.
        if (visible == 2) {
            visible = 3;
            break;
        }
        panes[visible++] = w;
    }
    // The widget's size goes to the model in twips; the model answers with rectangles in twips for
    // ToPixels.
    const SplitPanelModel::Layout l = model_.Arrange(width() * TwipsPerPixel, height() * TwipsPerPixel, visible);
    if (l.Panes == 0)
        return;
    // The bar shows only between two panes; a single pane fills the panel.
    splitter_->setVisible(l.BarVisible);
    panes[0]->setGeometry(ToPixels(l.First));
    if (l.Panes == 2) {
        panes[1]->setGeometry(ToPixels(l.Second));
        splitter_->setGeometry(ToPixels(l.Bar));
    }
    splitter_->update();
}

bool SplitPanel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != splitter_)
        return QWidget::eventFilter(watched, e);
    try {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            // Only a left press (bit 1) starts a drag; the position is the pointer's inside the
            // bar, and the model keeps it as the grab offset.
            if (model_.Press(Buttons(m->button()), float(m->position().x() * TwipsPerPixel),
                             float(m->position().y() * TwipsPerPixel))) {
                PaintBar(DragColour);
                // Lifted above the panes, so the bar stays visible when slid across them.
                splitter_->raise();
            }
            // Every press on the bar is consumed, whether or not it started a drag.
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            const bool horizontal = model_.HorizontalSplit();
            // The bar's current top edge (horizontal bar) or left edge (vertical bar) in twips;
            // the model adds to it the pointer's travel since the press.
            const float barPos = float((horizontal ? splitter_->y() : splitter_->x()) * TwipsPerPixel);
            const SplitPanelModel::Move mv =
                model_.DragMove(m->buttons() == Qt::LeftButton, barPos, float(m->position().x() * TwipsPerPixel),
                                float(m->position().y() * TwipsPerPixel), width() * TwipsPerPixel,
                                height() * TwipsPerPixel);
            // Only the bar moves during a drag; the panes keep their sizes until the release.
            if (mv.BarPos) {
                const int p = Px(*mv.BarPos);
                if (horizontal)
                    splitter_->move(splitter_->x(), p);
                else
                    splitter_->move(p, splitter_->y());
            }
            // Raise is false only when the panel has no room along the drag.
            if (mv.Raise)
                emit MouseMove(Buttons(m->buttons()), Shift(m->modifiers()), mv.X, mv.Y);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            // Releasing the left button ends the drag: the bar takes the panel colour again,
            // Arrange applies the ratio or length the drag left in the model, and SplitChange
            // tells listeners.
            if (model_.Release(Buttons(m->button()))) {
                PaintBar(backColor_);
                Arrange();
                emit SplitChange();
            }
            return true;
        }
        default:
            break;
        }
    } catch (...) {
    }
    // The bar's other event types go through the default filtering.
    return QWidget::eventFilter(watched, e);
}
