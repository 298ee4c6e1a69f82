/*
 * Shows a TabToolBarModel as a Qt widget. Mouse, tool-tip and resize events arrive in pixels, are
 * converted to twips at 15 per pixel and handed to the model; the model's events come back through
 * its Raise callback and leave as signals. After each change, AfterChange takes a Look snapshot of
 * everything drawn and repaints only when it differs; it also starts or stops a 20 ms timer that
 * takes the hover looks away once the pointer leaves. Painting lays a cached surface pixmap under
 * the elements read from the model, and rebuilds that pixmap when the model's surface generation
 * or the widget's size changes.
 */
#include "TabToolBar.h"

#include "RibbonSkin.h"
#include "UiColor.h"
#include "UiFont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <array>
#include <cmath>
#include <map>

namespace {

constexpr double TwipsPerPixel = 15;

// Rounds to the nearest pixel, e.g. 825 twips gives 55.
int Px(double twips) { return int(std::lround(twips / TwipsPerPixel)); }

// Maps the one button that changed; any button other than right or middle is passed as the left.
TabToolBarModel::MouseButton FromQt(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton: return TabToolBarModel::RightButton;
    case Qt::MiddleButton: return TabToolBarModel::MiddleButton;
    default: return TabToolBarModel::LeftButton;
    }
}

// All held buttons, combined as the model's flags, for moves and releases.
int HeldButtons(Qt::MouseButtons held)
{
    return (held & Qt::LeftButton ? TabToolBarModel::LeftButton : 0) |
           (held & Qt::RightButton ? TabToolBarModel::RightButton : 0) |
           (held & Qt::MiddleButton ? TabToolBarModel::MiddleButton : 0);
}

TwipRect ToTwips(const QRect& r)
{
    return {r.x() * TwipsPerPixel, r.y() * TwipsPerPixel, r.width() * TwipsPerPixel, r.height() * TwipsPerPixel};
}

// Runs a handler; nothing that goes wrong inside it may end the program.
template <typename F>
void Guarded(F&& f)
{
    try {
        f();
    } catch (...) {
    }
}

} // namespace

// The window holding the ribbon, and the interface font's and the icons' sizes, for the model.
class TabToolBar::Host : public TabToolBarModel::Window, public TabToolBarModel::Metrics {
public:
    // bar_ is the ribbon widget; every window operation goes through its top-level window().
    explicit Host(QWidget* bar) : bar_(bar) {}

    TwipRect Rect() const override { return ToTwips(bar_->window()->geometry()); }
    void Move(const TwipRect& r) override
    {
        // Each field is rounded on its own here, unlike ToPixels, which rounds the edges.
        bar_->window()->setGeometry(Px(r.Left), Px(r.Top), Px(r.Width), Px(r.Height));
    }
    TwipRect WorkArea() const override
    {
        // Falls back to the primary screen, and with no screen at all to the window's own
        // rectangle.
        QScreen* screen = bar_->window()->screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        return screen ? ToTwips(screen->availableGeometry()) : Rect();
    }
    void Minimise() override { bar_->window()->showMinimized(); }
    void Close() override { bar_->window()->close(); }
    void ResetCursor() override { bar_->window()->unsetCursor(); }

    double TextWidth(double pointSize, const QString& text) const override
    {
        // Font metrics give pixels, so each text length is multiplied by 15.
        return Metrics(pointSize).horizontalAdvance(text) * TwipsPerPixel;
    }
    double TextHeight(double pointSize) const override { return Metrics(pointSize).height() * TwipsPerPixel; }
    double IconWidth(const QString& picture) const override
    {
        // Measures the loaded pixmap, so a name the resources lack measures 0.
        return RibbonSkin::Picture(picture).width() * TwipsPerPixel;
    }
    double IconHeight(const QString& picture) const override
    {
        return RibbonSkin::Picture(picture).height() * TwipsPerPixel;
    }

private:
    const QFontMetrics& Metrics(double pointSize) const
    {
        // One QFontMetrics per point size is built on first use and kept; the map is mutable
        // because the measuring calls are const.
        auto it = metrics_.find(pointSize);
        if (it == metrics_.end())
            it = metrics_.emplace(pointSize, QFontMetrics(UiFont::SongTi(pointSize))).first;
        return it->second;
    }

    QWidget* bar_;
    mutable std::map<double, QFontMetrics> metrics_;
};

TabToolBar::TabToolBar(QWidget* parent)
    : QWidget(parent), host_(std::make_unique<Host>(this))
{
    // host_ is created in the initializer list, before the model, which takes it as both its
    // window and its metrics.
    model_ = std::make_unique<TabToolBarModel>(*host_, host_.get());
    // Every event the model raises goes out through Deliver as one of the widget's signals.
    model_->Raise = [this](const RibbonEvent& e) { Deliver(e); };
    // Move events arrive even with no button held, which the hover looks need.
    setMouseTracking(true);
    // Qt does not clear the background before paintEvent, which starts by drawing the surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The starting height is the model's full height in pixels; Relayout sets the final one.
    resize(width(), Px(TabToolBarModel::FullHeight));
    // 20 ms gives fifty polls a second; only AfterChange starts and stops the timer.
    timer1_.setInterval(20);
    connect(&timer1_, &QTimer::timeout, this, [this] { Guarded([this] { Poll(); }); });
}

QRect TabToolBar::ToPixels(const TwipRect& r)
{
    // Edges are rounded, not lengths, so pieces that touch in twips touch on the screen.
    const int l = Px(r.Left), t = Px(r.Top);
    return QRect(l, t, Px(r.Right()) - l, Px(r.Bottom()) - t);
}

void TabToolBar::Deliver(const RibbonEvent& e)
{
    // Each event kind has its own signal: MainMenuClick carries the position, HelpClick the icon
    // index, the others the ID and caption.
    switch (e.Type) {
    case RibbonEvent::MainMenuClick: emit MainMenuClick(e.X, e.Y); break;
    case RibbonEvent::MenuClick: emit MenuClick(e.ID, e.Caption); break;
    case RibbonEvent::TabClick: emit TabClick(e.ID, e.Caption); break;
    case RibbonEvent::ButtonClick: emit ButtonClick(e.ID, e.Caption); break;
    case RibbonEvent::ButtonLeave: emit ButtonLeave(e.ID, e.Caption); break;
    case RibbonEvent::HelpClick: emit HelpClick(e.Index); break;
    }
}

// Everything the control paints from its model. A repaint of the ribbon composes the whole window
// again, the view's frame included, so the ribbon repaints only when this changed.
struct TabToolBar::Look {
    // Changes when the model's layout changes, so a new surface causes a repaint even when every
    // element compares equal.
    int surface = 0;
    TwipRect appButton, logo, quickStrip, quickStripEnd;
    bool appOver = false, appOn = false;
    RibbonText title, title2;
    std::vector<RibbonTopButtonElement> tops;
    std::vector<RibbonTabElement> tabs;
    std::vector<RibbonButtonElement> buttons;
    std::array<TwipRect, 3> windowRects;
    std::array<bool, 3> windowHover{};
    std::array<TwipRect, TabToolBarModel::HelpIcons> helpRects;
    std::array<std::array<bool, 3>, TabToolBarModel::HelpIcons> help{};

    explicit Look(const TabToolBarModel& m)
        : surface(m.SurfaceGeneration()), appButton(m.AppButton()), logo(m.Logo()), quickStrip(m.QuickStrip()),
          quickStripEnd(m.QuickStripEnd()), appOver(m.AppOver()), appOn(m.AppOn()), title(m.Title()),
          title2(m.Title2()), tops(m.TopButtonElements()), tabs(m.TabElements()), buttons(m.ButtonElements())
    {
        // Indices 0 to 2 as WindowButton values; paintEvent pairs them with the Min, Max and End
        // pictures.
        for (int b = 0; b < 3; ++b) {
            const auto wb = TabToolBarModel::WindowButton(b);
            windowRects[size_t(b)] = m.WindowButtonRect(wb);
            windowHover[size_t(b)] = m.WindowButtonHover(wb);
        }
        for (int i = 0; i < TabToolBarModel::HelpIcons; ++i) {
            helpRects[size_t(i)] = m.HelpRect(i);
            // Per help icon: shown, hover and pressed, the three layers paintEvent draws.
            help[size_t(i)] = {m.HelpVisible(i), m.HelpOver(i), m.HelpOn(i)};
        }
    }
    bool operator==(const Look&) const = default;
};

TabToolBar::~TabToolBar() = default;

// After the model changed: repaint when what it shows changed, and run the hover poll while the
// model wants it.
void TabToolBar::AfterChange()
{
    // The timer follows the model first, so a change that ends hovering stops the poll even when
    // nothing looks different.
    if (model_->TimerEnabled() && !timer1_.isActive())
        timer1_.start();
    else if (!model_->TimerEnabled() && timer1_.isActive())
        timer1_.stop();
    Look now(*model_);
    // shown_ is null before the first change, so the first call always repaints.
    if (shown_ && *shown_ == now)
        return;
    shown_ = std::make_unique<Look>(std::move(now));
    update();
}

// The timer's one job: noticing that the pointer has left, which takes the hover looks away. While
// the pointer rests on the ribbon nothing changes, and nothing more is done. Whether it is on the
// ribbon the toolkit knows from the window system's reports of every crossing, a window shown in
// front included; asking the window system anew 50 times a second costs more than all the rest.
void TabToolBar::Poll()
{
    // underMouse is the toolkit's own enter and leave state, so no pointer query is made.
    model_->HoverEndPoll(underMouse());
    // The model switches the timer off when the poll ended a hover; only then is there anything to
    // repaint.
    if (!model_->TimerEnabled())
        AfterChange();
}

void TabToolBar::AddTab(const QString& zID, const QString& zCaption, const QString& SelButtonID)
{
    // Adding tabs, categories and buttons lays nothing out by itself; Refresh places them and
    // repaints.
    model_->AddTab(zID, zCaption, SelButtonID);
}

void TabToolBar::AddCat(const QString& zID, const QString& zTab, const QString& zCaption)
{
    model_->AddCat(zID, zTab, zCaption);
}

void TabToolBar::AddTopButton(const QString& zID, const QString& zCaption, const QPixmap& zPicture)
{
    // Pictures are kept in the order the buttons are added; paintEvent pairs them with the model's
    // top buttons by index.
    topPictures_.push_back(zPicture);
    // The model gets only the picture's size, in twips.
    model_->AddTopButton(zID, zCaption, zPicture.width() * TwipsPerPixel, zPicture.height() * TwipsPerPixel);
    update();
}

void TabToolBar::AddButton(const QString& zID, const QString& zSubCat, const QString& zCaption,
                           const QString& zPicture, const QString& zToolTip, bool PopupForm)
{
    model_->AddButton(zID, zSubCat, zCaption, zPicture, zToolTip, PopupForm);
}

void TabToolBar::Refresh()
{
    Relayout();
    // The model has the current size before it refreshes; AfterChange then repaints and updates
    // the timer.
    model_->Refresh();
    AfterChange();
}

void TabToolBar::setButtonEnable(const QString& ButtonID, bool value)
{
    model_->setButtonEnable(ButtonID, value);
    AfterChange();
}

void TabToolBar::setCurButtonID(const QString& New_ID)
{
    model_->setCurButtonID(New_ID);
    AfterChange();
}

void TabToolBar::setWindowStateMax(bool value)
{
    model_->setWindowStateMax(value);
    AfterChange();
}

void TabToolBar::setCaption(const QString& New_Caption)
{
    model_->setCaption(New_Caption);
    AfterChange();
}

void TabToolBar::setPicture(const QPixmap& New_Picture)
{
    logo_ = New_Picture;
    // The logo pixmap stays here and the model places only a rectangle of its size; update
    // repaints directly, because a new picture of the same size leaves Look unchanged.
    model_->setLogoSize(logo_.width() * TwipsPerPixel, logo_.height() * TwipsPerPixel);
    update();
}

// Hands the model the control's width and the height of the window holding it, and takes the
// height the model chose.
void TabToolBar::Relayout()
{
    // A ribbon that is its own window uses its full height plus 645 twips as the window height;
    // otherwise it uses the holding window's height in twips.
    const double windowHeight = window() == this ? TabToolBarModel::FullHeight + 645
                                                 : window()->geometry().height() * TwipsPerPixel;
    const int h = Px(model_->Resize(width() * TwipsPerPixel, windowHeight));
    // Resizing only on a real change ends the cycle in which resize calls resizeEvent, which runs
    // Relayout again.
    if (h != height())
        resize(width(), h);
}

void TabToolBar::resizeEvent(QResizeEvent*)
{
    Guarded([this] {
        Relayout();
        AfterChange();
    });
}

bool TabToolBar::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        Guarded([&] {
            auto* help = static_cast<QHelpEvent*>(e);
            // The tip is the model's text for that point in twips; an empty text hides any tip
            // already shown.
            const QString tip = model_->ToolTipAt(help->pos().x() * TwipsPerPixel, help->pos().y() * TwipsPerPixel);
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, this);
        });
        // The event is handled in full here, so QWidget's own tool-tip handling never runs.
        return true;
    }
    return QWidget::event(e);
}

void TabToolBar::mouseMoveEvent(QMouseEvent* e)
{
    Guarded([&] {
        model_->PointerMove(e->position().x() * TwipsPerPixel, e->position().y() * TwipsPerPixel,
                            HeldButtons(e->buttons()));
        AfterChange();
    });
}

void TabToolBar::mousePressEvent(QMouseEvent* e)
{
    Guarded([&] {
        // Only the pressed button is passed; press, release and double click each convert it the
        // same way.
        model_->PointerPress(e->position().x() * TwipsPerPixel, e->position().y() * TwipsPerPixel, FromQt(e->button()));
        AfterChange();
    });
}

void TabToolBar::mouseReleaseEvent(QMouseEvent* e)
{
    Guarded([&] {
        // The released button, plus the buttons still held after it.
        model_->PointerRelease(e->position().x() * TwipsPerPixel, e->position().y() * TwipsPerPixel,
                               FromQt(e->button()), HeldButtons(e->buttons()));
        AfterChange();
    });
}

void TabToolBar::mouseDoubleClickEvent(QMouseEvent* e)
{
    Guarded([&] {
        model_->PointerDoubleClick(e->position().x() * TwipsPerPixel, e->position().y() * TwipsPerPixel,
                                   FromQt(e->button()));
        AfterChange();
    });
}

// The surface under the elements: background, category strips with their captions, the thin
// frames of the ordinary buttons. Painted once per layout or resize and kept.
void TabToolBar::PaintSurface()
{
    // The surface is made at the device pixel ratio, so it is drawn sharp on scaled screens.
    const qreal dpr = devicePixelRatioF();
    surface_ = QPixmap(size() * dpr);
    surface_.setDevicePixelRatio(dpr);
    // Filled transparent first, so any area the pieces do not cover stays transparent.
    surface_.fill(Qt::transparent);
    QPainter p(&surface_);
    const int W = width(), H = Px(TabToolBarModel::FullHeight);
    const QPixmap left = RibbonSkin::Picture(QStringLiteral("BarraLeft"));
    const QPixmap mid = RibbonSkin::Picture(QStringLiteral("Barra2"));
    const QPixmap right = RibbonSkin::Picture(QStringLiteral("BarraRight"));
    // The background comes in three pieces: 7-pixel ends and a 7-pixel slice of the middle picture
    // stretched across W - 14 pixels, all FullHeight tall.
    p.drawPixmap(QRect(0, 0, 7, H), left, QRect(0, 0, 7, H));
    p.drawPixmap(QRect(7, 0, std::max(0, W - 14), H), mid, QRect(0, 0, 7, H));
    p.drawPixmap(QRect(W - 7, 0, 7, H), right, QRect(0, 0, 7, H));

    const QPixmap catLeft = RibbonSkin::Picture(QStringLiteral("Cat_Left"));
    const QPixmap catCenter = RibbonSkin::Picture(QStringLiteral("Cat_Center"));
    const QPixmap catRight = RibbonSkin::Picture(QStringLiteral("Cat_Right"));
    p.setFont(UiFont::SongTi(9));
    p.setPen(UiColor::FromBgr(RibbonColour::Category));
    for (const RibbonStrip& s : model_->Strips()) {
        // Strip pieces start 750 twips (50 px) down and are 1335 (89 px) tall; the left end sits
        // 60 twips (4 px) before the strip and the right end 75 (5 px) after it, matching the
        // pictures' widths.
        p.drawPixmap(ToPixels({s.Left - 60, 750, 60, 1335}), catLeft);
        p.drawPixmap(ToPixels({s.Left, 750, s.Width, 1335}), catCenter);
        p.drawPixmap(ToPixels({s.Left + s.Width, 750, 75, 1335}), catRight);
        // The caption's top is at 1845 twips (123 px); adding the ascent turns that top into
        // drawText's baseline.
        p.drawText(QPoint(Px(s.CaptionLeft), Px(1845) + p.fontMetrics().ascent()), s.Caption);
    }
    // Frame rows in pixels: top 55, bottom 118, and the dark right edge one pixel longer, to 119,
    // so it reaches the corner of the bottom line.
    const int top = Px(825), bottom = Px(1770), rightBottom = Px(1785);
    for (const RibbonButtonFrame& f : model_->Frames()) {
        const int x1 = Px(f.X1), x2 = Px(f.X2);
        // Light top and left, dark right and bottom.
        p.setPen(UiColor::FromBgr(RibbonColour::FrameLight));
        p.drawLine(x1, top, x1, bottom);
        p.drawLine(x1, top, x2, top);
        p.setPen(UiColor::FromBgr(RibbonColour::FrameDark));
        p.drawLine(x2, top, x2, rightBottom);
        p.drawLine(x1, bottom, x2, bottom);
    }
    // Recorded so that paintEvent rebuilds the surface only when the model's layout generation
    // moves on.
    surfaceGeneration_ = model_->SurfaceGeneration();
}

void TabToolBar::paintEvent(QPaintEvent*)
{
    Guarded([this] {
        const TabToolBarModel& m = *model_;
        // Rebuilt when the layout changed or when the widget's size or pixel ratio no longer
        // matches the kept pixmap.
        if (surfaceGeneration_ != m.SurfaceGeneration() || surface_.size() != size() * devicePixelRatioF())
            PaintSurface();
        QPainter p(this);
        p.drawPixmap(0, 0, surface_);
        auto pic = [&](const TwipRect& r, const char* name) {
            p.drawPixmap(ToPixels(r), RibbonSkin::Picture(QLatin1String(name)));
        };
        auto text = [&](const RibbonText& t) {
            if (!t.Visible)
                return;
            p.setFont(UiFont::SongTi(t.PointSize));
            p.setPen(UiColor::FromBgr(t.Colour));
            p.drawText(ToPixels(t.Rect), (t.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextDontClip,
                       t.Text);
        };

        // Title row: application button and logo, quick-access strip, title, window buttons.
        pic(m.AppButton(), m.AppOn() ? "ButtonRibbonon" : m.AppOver() ? "ButtonRibbonover" : "ButtonRibbonoff");
        // The logo is drawn only when setPicture gave one.
        if (!logo_.isNull())
            p.drawPixmap(ToPixels(m.Logo()), logo_);
        // A zero-width strip is skipped; the end piece is always drawn.
        if (m.QuickStrip().Width > 0)
            pic(m.QuickStrip(), "RibbonTop");
        pic(m.QuickStripEnd(), "RibbonTopRight");
        const auto& tops = m.TopButtonElements();
        for (size_t i = 0; i < tops.size(); ++i) {
            // Hover cell, then the pressed cell on the same rectangle, then the icon above both.
            if (tops[i].OverShown)
                pic(tops[i].Over, "RibbonTop_over");
            if (tops[i].OnShown)
                pic(tops[i].Over, "RibbonTop_on");
            // A top button with no picture kept here gets its cells but no icon.
            if (i < topPictures_.size())
                p.drawPixmap(ToPixels(tops[i].Image), topPictures_[i]);
        }
        text(m.Title());
        text(m.Title2());
        static const char* offNames[] = {"Minoff", "Maxoff", "Endoff"};
        static const char* onNames[] = {"Minon", "Maxon", "Endon"};
        for (int b = 0; b < 3; ++b) {
            const auto wb = TabToolBarModel::WindowButton(b);
            // A hovered window button shows its on picture.
            pic(m.WindowButtonRect(wb), m.WindowButtonHover(wb) ? onNames[b] : offNames[b]);
        }

        // Tab row.
        for (const RibbonTabElement& t : m.TabElements()) {
            // Selected frame first, the hover frame over it, and the caption last so no frame
            // covers it.
            if (t.Selected) {
                pic(t.FrameCenter, "Tab_center");
                pic(t.FrameLeft, "Tab_left");
                pic(t.FrameRight, "Tab_right");
            }
            if (t.Hover) {
                pic(t.FrameCenter, "Tab_center_over");
                pic(t.FrameLeft, "Tab_left_over");
                pic(t.FrameRight, "Tab_right_over");
            }
            text(t.Caption);
        }
        for (int i = 0; i < TabToolBarModel::HelpIcons; ++i) {
            // Picture names take the icon index as digits: 0 gives ImageHelp0, Help_over0 and
            // Help_on0.
            const QByteArray n = QByteArray::number(i);
            if (m.HelpVisible(i))
                pic(m.HelpRect(i), ("ImageHelp" + n).constData());
            if (m.HelpOver(i))
                pic(m.HelpRect(i), ("Help_over" + n).constData());
            if (m.HelpOn(i))
                pic(m.HelpRect(i), ("Help_on" + n).constData());
        }

        // The design buttons of the shown tab.
        const auto& buttons = m.ButtonElements();
        for (size_t k = 1; k < buttons.size(); ++k) {
            const RibbonButtonElement& b = buttons[k];
            // The hover frame is drawn before the pressed frame, so a button that is both shows
            // the pressed look.
            if (b.Hover) {
                pic(b.FrameLeft, "Button_left");
                pic(b.FrameRight, "Button_right");
                pic(b.FrameCenter, "Button_center");
            }
            if (b.Pressed) {
                pic(b.FrameLeft, "Button_left_over");
                pic(b.FrameRight, "Button_right_over");
                pic(b.FrameCenter, "Button_center_over");
            }
            // Icon and caption appear only for visible buttons; the frames follow Hover and
            // Pressed alone.
            if (b.Visible) {
                p.drawPixmap(ToPixels(b.Icon), RibbonSkin::Picture(b.Picture));
                text(b.Caption);
            }
        }
    });
}
