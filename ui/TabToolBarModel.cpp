/*
 * Lays out and drives the ribbon in twips, separately from any painting. Tabs, categories and
 * buttons are only recorded when added, until Refresh or a tab click runs LayoutTabs and
 * LayoutButtons, which rebuild the element vectors the painter reads; ResizeHandler places what
 * follows the width, such as the window buttons, the title text and the help icons. Pointer calls
 * are resolved by HitTest into an item, held across a press in captured_, and routed by Dispatch,
 * which flips hover and pressed flags and raises RibbonEvents through Raise. Button elements are
 * counted from 1, and each element's Tag leads back to its button record.
 */
#include "TabToolBarModel.h"

#include "Numbers.h"
#include "RibbonSkin.h"

#include <algorithm>
#include <limits>

namespace {

// Fifteen twips to a pixel, so a skin picture 22 pixels wide measures 330 twips.
constexpr double TwipsPerPixel = 15;

// Size of a skin picture in twips.
double SkinWidth(const char* name) { return RibbonSkin::PixelSize(QLatin1String(name)).width() * TwipsPerPixel; }
double SkinHeight(const char* name) { return RibbonSkin::PixelSize(QLatin1String(name)).height() * TwipsPerPixel; }

double RoundTwip(double v) { return Numbers::Round(v); }

// Rounds, then clamps into the int16 range before narrowing, so an oversized layout value such as
// 40000 becomes 32767 rather than wrapping.
int16_t ToInt16(double v)
{
    const double r = std::clamp(Numbers::Round(v), double(std::numeric_limits<int16_t>::min()),
                                double(std::numeric_limits<int16_t>::max()));
    return static_cast<int16_t>(r);
}

// Joins a button's SubCat and ID inside an element's Tag; TagButtonID takes the part after it.
const QChar TagSeparator(7);

// Places of the elements that the layout does not move.
constexpr double AppMouseWidth = 690, AppMouseHeight = 675;
// One height shared by the quick-access strip, its cells, the top-right piece and the title bar,
// so all of them line up.
constexpr double TitleRowHeight = 390; // quick-access strip, its cells and the title bar
constexpr double TitleTop = 90;
constexpr double TabTop = 395, TabCaptionTop = 455, TabHeight = 360;
constexpr double HelpTop = 405;
// Vertical places and gaps of the large buttons; IconRoom is the space left over inside the frame
// that the icon and caption do not use.
constexpr double ButtonTop = 810, ButtonGap = 30, IconRoom = 75, IconToCaption = 105, CaptionMinWidth = 810;
// The first category starts 120 twips in, and each later one starts 135 twips after the previous
// one's right edge.
constexpr double FirstCategoryLeft = 120, CategoryGap = 135;
constexpr double TabFontSize = 11.25, ButtonFontSize = 10.5, ControlFontSize = 9, Title2FontSize = 9.75;

} // namespace

TabToolBarModel::TabToolBarModel(const Metrics& metrics, Window* window)
    : metrics_(metrics), window_(window)
{
    // The app button takes the size of its skin picture, but the mouse area below is a fixed 690
    // by 675 twips and may differ from it.
    appButton_ = {0, 0, SkinWidth("ButtonRibbonoff"), SkinHeight("ButtonRibbonoff")};
    appMouse_ = {0, 0, AppMouseWidth, AppMouseHeight};
    // The quick-access strip starts right of the app button and has no width until ResizeHandler
    // counts the top buttons.
    ribbonTop_ = {appButton_.Width, 0, 0, TitleRowHeight};
    ribbonTopRight_ = {ribbonTop_.Left, 0, SkinWidth("RibbonTopRight"), TitleRowHeight};
    barra_ = {0, 0, 0, TitleRowHeight};
    titulo_.PointSize = ControlFontSize;
    titulo_.Colour = RibbonColour::Title;
    titulo_.Rect.Top = TitleTop;
    titulo2_.PointSize = Title2FontSize;
    titulo2_.Colour = RibbonColour::Category;
    titulo2_.Rect.Top = TitleTop;
    // All three window buttons share the size of the close button's picture; ResizeHandler places
    // them from the right edge.
    for (auto& r : winRects_)
        r = {0, 0, SkinWidth("Endoff"), SkinHeight("Endoff")};
    for (auto& r : helpRects_)
        r = {0, HelpTop, SkinWidth("ImageHelp0"), SkinHeight("ImageHelp0")};
    // Element 0 is an empty placeholder, so real button elements run from index 1; the loops and
    // range checks that start at 1 rely on this.
    buttonEls_.resize(1);
    // With nothing added yet this leaves catLayout_ as the single {0, 0} entry, which
    // PaintCategoryStrips reads as "no strips".
    LayoutTabs();
    LayoutButtons();
}

// ---------------------------------------------------------------------------------------------
// Adding items

void TabToolBarModel::AddTab(const QString& zID, const QString& zCaption, const QString& SelButtonID)
{
    // Only recorded; the tab gets no element until the next LayoutTabs, run by Refresh.
    tabs_.push_back({zID, zCaption, SelButtonID});
    // The first tab added becomes the shown one.
    if (curTabID_.isEmpty()) {
        curTabID_ = zID;
        curTabIndex_ = 0;
    }
}

void TabToolBarModel::AddCat(const QString& zID, const QString& zTab, const QString& zCaption)
{
    cats_.push_back({zID, zCaption, zTab});
}

void TabToolBarModel::AddTopButton(const QString& zID, const QString& zCaption, double pictureWidth,
                                   double pictureHeight)
{
    // IDs and captions are kept in step with topEls_ by index, so Dispatch can read all three with
    // one hit index.
    topButtonIDs_.push_back(zID);
    topButtonCaptions_.push_back(zCaption);
    const int n = int(topEls_.size());
    RibbonTopButtonElement e;
    // Top buttons are placed at once rather than at Refresh: cell n sits n pitches right of the
    // strip's start.
    e.Over = {ribbonTop_.Left + TopButtonPitch * n, 0, SkinWidth("RibbonTop_over"), SkinHeight("RibbonTop_over")};
    e.Mouse = {e.Over.Left, 0, TopButtonPitch, TitleRowHeight};
    // Centres the picture in the hover cell and the title row; for example a 330-twip cell and a
    // 240-twip picture give a 45-twip inset.
    e.Image = {e.Over.Left + RoundTwip((e.Over.Width - pictureWidth) / 2), (ribbonTop_.Height - pictureHeight) / 2,
               pictureWidth, pictureHeight};
    e.ToolTip = zCaption;
    topEls_.push_back(e);
}

void TabToolBarModel::AddButton(const QString& zID, const QString& zSubCat, const QString& zCaption,
                                const QString& zPicture, const QString& zToolTip, bool PopupForm)
{
    RibbonButton b;
    b.ID = zID;
    b.SubCat = zSubCat;
    b.Caption = zCaption;
    b.Picture = zPicture;
    b.ToolTip = zToolTip;
    b.PopupForm = PopupForm;
    // Not laid out here; the button appears only once its category's tab is laid out again.
    buttons_.push_back(b);
}

void TabToolBarModel::Refresh()
{
    // Places the width-dependent pieces before the tabs and buttons are rebuilt.
    ResizeHandler();
    LayoutTabs();
    LayoutButtons();
    // Takes up the shown tab's remembered button; LayoutButtons above has already marked that
    // button pressed from the same SelButtonID.
    if (curTabIndex_ < int(tabs_.size()) && !tabs_[curTabIndex_].SelButtonID.isEmpty())
        curButtonID_ = tabs_[curTabIndex_].SelButtonID;
}

// ---------------------------------------------------------------------------------------------
// Properties

int TabToolBarModel::FindButton(const QString& id) const
{
    // Linear search; when IDs repeat, the first matching record wins.
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].ID == id)
            return int(i);
    return -1;
}

QString TabToolBarModel::TagButtonID(int k) const
{
    // Tag is "SubCat<sep>ID", so section 1 is the button ID.
    return buttonEls_[k].Tag.section(TagSeparator, 1, 1);
}

// The caption's colour is what tells an enabled button from a disabled one on the screen.
bool TabToolBarModel::ButtonElementEnabled(int k) const
{
    return buttonEls_[k].Caption.Colour == RibbonColour::Caption;
}

bool TabToolBarModel::ButtonEnable(const QString& ButtonID) const
{
    const int i = FindButton(ButtonID);
    // An unknown ID reads as disabled.
    return i >= 0 && buttons_[i].Enabled;
}

void TabToolBarModel::setButtonEnable(const QString& ButtonID, bool value)
{
    const int i = FindButton(ButtonID);
    if (i < 0 || buttons_[i].Enabled == value)
        return;
    buttons_[i].Enabled = value;
    // Only elements of the shown tab exist, so the first element carrying this ID is recoloured; a
    // button on another tab takes its colour from Enabled at its next layout.
    for (size_t k = 1; k < buttonEls_.size(); ++k)
        if (TagButtonID(int(k)) == ButtonID) {
            buttonEls_[k].Caption.Colour = value ? RibbonColour::Caption : RibbonColour::Disabled;
            break;
        }
}

void TabToolBarModel::setCurButtonID(const QString& New_ID)
{
    // Finds the tab that shows the button by going from the button's SubCat to its category and
    // then to that category's Tab.
    int tab = -1;
    for (const RibbonButton& b : buttons_) {
        if (b.ID != New_ID)
            continue;
        // Popup buttons never become the current button, so asking for one changes nothing.
        if (b.PopupForm)
            return;
        for (const RibbonCategory& c : cats_) {
            if (c.ID != b.SubCat)
                continue;
            for (size_t t = 0; t < tabs_.size() && tab < 0; ++t)
                if (tabs_[t].ID == c.Tab)
                    tab = int(t);
            if (tab >= 0)
                break;
        }
        if (tab >= 0)
            break;
    }
    if (tab < 0)
        return;
    // Switching tabs rebuilds buttonEls_ for that tab, which the element count below depends on.
    if (curTabIndex_ != tab)
        TabClickOn(tab);
    // The button's element number: the tab's buttons in layout order, counted from 1.
    const QString tabID = tabs_[tab].ID;
    // This count walks categories and buttons in the same order that LayoutButtons lays them out,
    // so k matches the element index; changing one order without the other would click the wrong
    // button.
    int k = 0;
    for (const RibbonCategory& c : cats_) {
        if (c.Tab != tabID)
            continue;
        for (const RibbonButton& b : buttons_) {
            if (b.SubCat != c.ID)
                continue;
            ++k;
            if (b.ID == New_ID) {
                // Before the first layout the element does not exist yet: nothing to click.
                if (k < int(buttonEls_.size()))
                    ButtonClickOn(k);
                return;
            }
        }
    }
}

void TabToolBarModel::setWindowStateMax(bool value)
{
    // Primed to the opposite of the wanted state, so the toggle below lands on `value` and also
    // moves the window accordingly.
    windowStateMax_ = !value;
    MaximiseToggle();
}

void TabToolBarModel::setCaption(const QString& New_Caption)
{
    caption_ = New_Caption;
    ResizeHandler();
}

// Only the size; ResizeHandler positions the logo.
void TabToolBarModel::setLogoSize(double width, double height)
{
    logo_.Width = width;
    logo_.Height = height;
}

// Returns the height the ribbon takes, in twips, for the given width and window height.
double TabToolBarModel::Resize(double width, double windowHeight)
{
    width_ = width;
    windowHeight_ = windowHeight;
    ResizeHandler();
    return height_;
}

// ---------------------------------------------------------------------------------------------
// Layout

void TabToolBarModel::ResizeHandler()
{
    const double W = width_;
    // The ribbon is the window height less 645 twips, capped at FullHeight and never negative; for
    // example a 700-twip window gives 55.
    height_ = std::max(0.0, std::min(FullHeight, windowHeight_ - 645));
    PaintCategoryStrips();

    const double bw = SkinWidth("Endoff");
    // The window buttons are packed from the right edge: close, then maximise, then minimise, each
    // one button width apart.
    winRects_[End].Left = W - bw;
    winRects_[Max].Left = winRects_[End].Left - bw;
    winRects_[Min].Left = winRects_[Max].Left - bw;

    // Centres the logo vertically in the app button and uses the same inset from the left.
    logo_.Top = (appButton_.Height - logo_.Height) / 2;
    logo_.Left = logo_.Top;

    ribbonTop_.Left = appButton_.Width;
    ribbonTop_.Width = TopButtonPitch * double(topEls_.size());
    ribbonTopRight_.Left = ribbonTop_.Left + ribbonTop_.Width;

    const double TL = RoundTwip(ribbonTopRight_.Left + ribbonTopRight_.Width);
    // The room for the title is what lies between the top-right piece and the three window
    // buttons; a negative value leaves the bar with no width.
    const double TW = RoundTwip(W - (TL + 3 * bw));
    barra_.Left = TL;
    barra_.Width = std::max(0.0, TW);
    PlaceTitle(TL, TW);

    for (int i = 0; i < HelpIcons; ++i)
        helpRects_[i].Left = W - 375 - TopButtonPitch * (HelpIcons - 1 - i);

    if (!tabEls_.empty()) {
        const double R = tabEls_.back().Mouse.Right();
        // Each further 330 twips of room right of the last tab shows one more icon, from the right.
        const int shown = R + 330 > W ? 0 : R + 660 > W ? 1 : R + 990 > W ? 2 : 3;
        for (int i = 0; i < HelpIcons; ++i)
            helpVisible_[i] = i >= HelpIcons - shown;
    }
}

void TabToolBarModel::PlaceTitle(double TL, double TW)
{
    auto width = [this](double pt, const QString& s) { return metrics_.TextWidth(pt, s); };
    auto fw = [&](const QString& s) { return width(ControlFontSize, s); };
    // The first characters that fit within `limit`, followed by "...", at least one character.
    auto shorten = [&](const QString& t, double prefix, double limit) {
        // For example, if the first four characters fit and the fifth does not, the loop stops at
        // i = 5 and the result is four characters plus "...". A string that fits entirely still
        // gains "...".
        int i = 1;
        for (; i <= t.size(); ++i)
            if (prefix + fw(t.left(i)) > limit)
                break;
        return (i < 2 ? t.left(1) : t.left(i - 1)) + QStringLiteral("...");
    };
    auto show = [&](RibbonText& el, const QString& text, double left) {
        el.Text = text;
        el.Rect.Left = left;
        el.Rect.Width = width(el.PointSize, text);
        el.Rect.Height = metrics_.TextHeight(el.PointSize);
        el.Visible = true;
    };

    // A caption with " - " is split into a first part and a second part, which are drawn in two
    // different colours.
    const qsizetype sep = caption_.indexOf(QStringLiteral(" - "));
    if (sep < 0) {
        const QString T = caption_.trimmed();
        // A title that fits with 200 twips to spare is centred in the room; otherwise it is
        // shortened to 300 twips less than the room and starts at the fixed left of 2000.
        if (fw(T) <= TW - 200) {
            show(titulo_, T, 0);
            titulo_.Rect.Left = TL + (TW - titulo_.Rect.Width) / 2;
        } else {
            show(titulo_, shorten(T, 0, TW - 300), 2000);
        }
        titulo2_.Visible = false;
        return;
    }
    // For "Doc - App", sep is 3, A is "Doc" and B is "App".
    QString A = caption_.left(sep + 1).trimmed();
    QString B = caption_.mid(sep + 3).trimmed();
    double left = 2000;
    bool centred = false;
    // The three cases are: the first part alone is too long, in which case both parts are
    // shortened; both fit, in which case the pair is centred; or only the second part is shortened
    // to the room left after the first.
    if (fw(A) > TW - 1200) {
        if (!B.isEmpty())
            B = B.left(1) + QStringLiteral("...");
        A = shorten(A, 0, TW - 1200);
    } else if (fw(A) + fw(B) <= TW - 1000) {
        centred = true;
    } else {
        B = shorten(B, fw(A), TW - 1000);
    }
    show(titulo_, A + QStringLiteral(" - "), left);
    show(titulo2_, B, 0);
    if (centred)
        titulo_.Rect.Left = TL + (TW - (titulo_.Rect.Width + titulo2_.Rect.Width)) / 2;
    // The second part always follows straight after the first part's " - ".
    titulo2_.Rect.Left = titulo_.Rect.Left + titulo_.Rect.Width;
}

void TabToolBarModel::LayoutTabs()
{
    const double leftW = SkinWidth("Tab_left"), rightW = SkinWidth("Tab_right");
    tabEls_.assign(tabs_.size(), RibbonTabElement{});
    for (size_t j = 0; j < tabs_.size(); ++j) {
        RibbonTabElement& e = tabEls_[j];
        // The first tab starts right of the app button's mouse area, and each later tab starts
        // where the previous tab's right piece ends.
        const double left = j == 0 ? appMouse_.Width : tabEls_[j - 1].FrameRight.Left + rightW;
        e.Caption.Text = tabs_[j].Caption;
        e.Caption.PointSize = TabFontSize;
        e.Caption.Colour = RibbonColour::Caption;
        e.Caption.Visible = true;
        const double cw = metrics_.TextWidth(TabFontSize, e.Caption.Text);
        e.FrameLeft = {left, TabTop, leftW, TabHeight};
        e.FrameCenter = {left + leftW, TabTop, cw, TabHeight};
        e.FrameRight = {e.FrameCenter.Right(), TabTop, rightW, TabHeight};
        e.Caption.Rect = {e.FrameCenter.Left, TabCaptionTop, cw, metrics_.TextHeight(TabFontSize)};
        // The mouse area covers both side pieces and the caption's width.
        e.Mouse = {left, TabTop, leftW + rightW + cw, TabHeight};
        // The shown tab carries the selected frame (the first tab until another is clicked).
        e.Selected = int(j) == curTabIndex_;
    }
}

std::vector<int> TabToolBarModel::ShownCategories() const
{
    std::vector<int> shown;
    // No tab has been added yet, so no category is shown.
    if (curTabID_.isEmpty())
        return shown;
    for (size_t i = 0; i < cats_.size(); ++i)
        if (!cats_[i].Tab.isEmpty() && cats_[i].Tab == curTabID_)
            shown.push_back(int(i));
    return shown;
}

void TabToolBarModel::LayoutButtons()
{
    const std::vector<int> shown = ShownCategories();
    // Drops the old tab's elements but keeps the placeholder at index 0.
    buttonEls_.resize(1);
    buttonEls_[0] = RibbonButtonElement{};
    catLayout_.clear();
    for (size_t j = 0; j < shown.size(); ++j) {
        const RibbonCategory& cat = cats_[shown[j]];
        // For example, a first category of 2000 twips at 120 puts the next one at 120 + 2000 + 135
        // = 2255.
        const double left = j == 0 ? FirstCategoryLeft : double(catLayout_[j - 1][0]) + catLayout_[j - 1][1] + CategoryGap;
        const double b = LayoutCategoryButtons(cat, left);
        double w = RoundTwip(metrics_.TextWidth(ControlFontSize, cat.Caption));
        // A category is as wide as the wider of its caption and its buttons.
        if (w < b)
            w = b;
        catLayout_.push_back({ToInt16(left), ToInt16(w)});
    }
    // A tab without categories keeps one {0, 0} entry, which PaintCategoryStrips takes as "nothing
    // to paint".
    if (catLayout_.empty())
        catLayout_.push_back({0, 0});

    // The tab's remembered button shows as selected.
    if (curTabIndex_ < int(tabs_.size()) && !tabs_[curTabIndex_].SelButtonID.isEmpty())
        for (size_t k = 1; k < buttonEls_.size(); ++k)
            if (TagButtonID(int(k)) == tabs_[curTabIndex_].SelButtonID) {
                buttonEls_[k].Pressed = true;
                break;
            }
    PaintCategoryStrips();
}

double TabToolBarModel::LayoutCategoryButtons(const RibbonCategory& cat, double start)
{
    const double sideW = SkinWidth("Button_left"), frameH = SkinHeight("Button_center");
    // The index of the last element before this category, so the category's first button starts at
    // `start` and every later one follows its neighbour.
    const size_t p0 = buttonEls_.size() - 1;
    double total = 0;
    for (RibbonButton& b : buttons_) {
        if (b.SubCat != cat.ID)
            continue;
        const size_t p = buttonEls_.size() - 1;
        RibbonButtonElement e;
        e.Tag = b.SubCat + TagSeparator + b.ID;
        // A later button starts 30 twips right of the previous element's mouse area.
        const double left = p == p0 ? start : RoundTwip(buttonEls_[p].Mouse.Right() + ButtonGap);
        e.FrameLeft = {left, ButtonTop, sideW, frameH};
        e.FrameCenter = {left + sideW, ButtonTop, 0, frameH};

        e.Caption.Text = b.Caption;
        e.Caption.PointSize = ButtonFontSize;
        e.Caption.Colour = b.Enabled ? RibbonColour::Caption : RibbonColour::Disabled;
        e.Caption.Centred = true;
        e.Picture = b.Picture;
        const double iw = metrics_.IconWidth(b.Picture), ih = metrics_.IconHeight(b.Picture);
        double cw = metrics_.TextWidth(ButtonFontSize, b.Caption);
        const double ch = metrics_.TextHeight(ButtonFontSize);

        // Splits the spare height evenly above and below the icon and caption block; the caption
        // sits 105 twips under the icon.
        const double v = RoundTwip(frameH - (ch + ih) - IconRoom);
        e.Icon = {0, e.FrameCenter.Top + v / 2, iw, ih};
        e.Caption.Rect = {0, e.Icon.Bottom() + IconToCaption, 0, ch};
        // Captions are given at least 810 twips, so a short caption still makes a button of a
        // steady width.
        if (cw < CaptionMinWidth)
            cw = CaptionMinWidth;
        e.Caption.Rect.Width = cw;
        double w;
        // The wider of icon and caption sets the middle of the frame; the narrower is centred on it.
        if (cw > iw) {
            e.Caption.Rect.Left = e.FrameCenter.Left;
            e.Icon.Left = e.Caption.Rect.Left + RoundTwip((cw - iw) / 2);
            w = RoundTwip(cw);
        } else {
            e.Icon.Left = e.FrameCenter.Left;
            e.Caption.Rect.Left = e.Icon.Left + RoundTwip((iw - cw) / 2);
            w = RoundTwip(iw);
        }
        e.FrameCenter.Width = w;
        e.FrameRight = {e.FrameCenter.Right(), ButtonTop, sideW, frameH};
        e.Mouse = {left, ButtonTop, sideW + w + sideW, frameH};
        e.ToolTip = b.ToolTip;
        e.Visible = true;
        e.Caption.Visible = true;
        // Sums each button's width plus one gap; the last gap is taken off on return. For example,
        // buttons of 900 and 1000 give 1960 - 30 = 1930, the span from the first left edge to the
        // last right edge.
        total = RoundTwip(total + e.Mouse.Width + ButtonGap);
        e.Pressed = b.ID == curButtonID_;
        // Written back into the button record for PaintCategoryStrips, clamped to int16.
        b.Left = ToInt16(e.Mouse.Left);
        b.Width = ToInt16(e.Mouse.Width);
        buttonEls_.push_back(e);
    }
    return total - ButtonGap;
}

void TabToolBarModel::PaintCategoryStrips()
{
    // Bumped on every repaint of strips so a cached picture of them can be told out of date.
    ++surfaceGeneration_;
    strips_.clear();
    frames_.clear();
    if (catLayout_.size() == 1 && catLayout_[0][1] == 0)
        return;
    const std::vector<int> shown = ShownCategories();
    for (size_t t = 0; t < catLayout_.size() && t < shown.size(); ++t) {
        RibbonStrip s;
        s.Left = catLayout_[t][0];
        s.Width = catLayout_[t][1];
        s.Caption = cats_[shown[t]].Caption;
        // Centres the category caption in its strip.
        s.CaptionLeft = s.Left + (s.Width - metrics_.TextWidth(ControlFontSize, s.Caption)) / 2;
        strips_.push_back(s);
    }
    for (const RibbonButton& b : buttons_) {
        if (b.PopupForm)
            continue;
        // Only non-popup buttons on the shown tab get a frame, given as a pair of left and right
        // positions, 15 twips in from the left edge and 30 twips in from the right edge.
        const bool onShownTab = std::any_of(cats_.begin(), cats_.end(), [&](const RibbonCategory& c) {
            return c.Tab == curTabID_ && c.ID == b.SubCat;
        });
        if (onShownTab)
            frames_.push_back({b.Left + 15.0, b.Left + b.Width - 30.0});
    }
}

// ---------------------------------------------------------------------------------------------
// Clicks

void TabToolBarModel::Emit(RibbonEvent::Kind type, const QString& id, const QString& caption, float x, float y,
                           int16_t index, bool always)
{
    // Dropped while events are disabled unless `always` is set, and dropped when no Raise handler
    // is attached.
    if ((EnableEvent || always) && Raise) {
        RibbonEvent e;
        e.Type = type;
        e.ID = id;
        e.Caption = caption;
        e.X = x;
        e.Y = y;
        e.Index = index;
        Raise(e);
    }
}

void TabToolBarModel::ButtonClickOn(int k)
{
    // Index 0 and disabled elements do nothing.
    if (k <= 0 || k >= int(buttonEls_.size()) || !ButtonElementEnabled(k))
        return;
    const QString old = curButtonID_;
    const QString b = TagButtonID(k);
    const QString clickedCaption = buttonEls_[k].Caption.Text;
    const int rec = FindButton(b);
    // A popup button still raises ButtonClick below, but it does not become current, and the
    // pressed state stays on the previous button.
    if (rec >= 0 && !buttons_[rec].PopupForm) {
        curButtonID_ = b;
        if (curTabIndex_ < int(tabs_.size()))
            tabs_[curTabIndex_].SelButtonID = b;
        for (size_t j = 0; j < buttonEls_.size(); ++j)
            buttonEls_[j].Pressed = int(j) == k;
    }
    // When the current button changes, the old one gets ButtonLeave before the new ButtonClick, so
    // listeners see the leave first.
    if (curButtonID_ != old && !old.isEmpty()) {
        if (!EnableEvent)
            return;
        const int o = FindButton(old);
        Emit(RibbonEvent::ButtonLeave, old, o >= 0 ? buttons_[o].Caption : QString());
    }
    Emit(RibbonEvent::ButtonClick, b, clickedCaption);
}

void TabToolBarModel::TabClickOn(int i)
{
    if (i < 0 || i >= int(tabs_.size()))
        return;
    // Resets every tab to unselected with no hover before marking the clicked one.
    for (RibbonTabElement& e : tabEls_) {
        e.Hover = e.Selected = false;
        e.Caption.Colour = RibbonColour::Caption;
    }
    if (i < int(tabEls_.size()))
        tabEls_[i].Selected = true;
    curTabID_ = tabs_[i].ID;
    const QString old = curButtonID_;
    curTabIndex_ = i;
    curButtonID_.clear();
    const QString& sel = tabs_[i].SelButtonID;
    // The new tab's remembered button becomes current only if it still exists.
    if (!sel.isEmpty() && FindButton(sel) >= 0)
        curButtonID_ = sel;
    // Rebuilds the buttons for the new tab; this moves element indices, so any index held from
    // before is stale.
    LayoutButtons();
    PaintCategoryStrips();
    const QString tabID = tabs_[i].ID;
    const QString tabCaption = i < int(tabEls_.size()) ? tabEls_[i].Caption.Text : QString();
    // The button that was current before the switch gets ButtonLeave, then the tab gets TabClick.
    if (!old.isEmpty()) {
        const int o = FindButton(old);
        if (o >= 0)
            Emit(RibbonEvent::ButtonLeave, old, buttons_[o].Caption);
    }
    Emit(RibbonEvent::TabClick, tabID, tabCaption);
}

void TabToolBarModel::MaximiseToggle()
{
    const bool wasMax = windowStateMax_;
    windowStateMax_ = !wasMax;
    if (window_) {
        // Restoring uses the saved rectangle, grown to at least 4000 by 1350 twips so the window
        // cannot come back too small to use.
        if (wasMax) {
            restoreRect_.Width = std::max(restoreRect_.Width, 4000.0);
            restoreRect_.Height = std::max(restoreRect_.Height, 1350.0);
            window_->Move(restoreRect_);
        } else {
            const TwipRect r = window_->Rect();
            // Saves the rectangle from before maximising, so the next toggle can return to it.
            restoreRect_ = {RoundTwip(r.Left), RoundTwip(r.Top), RoundTwip(r.Width), RoundTwip(r.Height)};
            window_->ResetCursor();
            // Maximised is the screen's work area, wherever its task bars stand.
            window_->Move(window_->WorkArea());
        }
    }
    // Drops the button's hover look, so it must be hovered again before the next click acts.
    winOn_[Max] = false;
}

// ---------------------------------------------------------------------------------------------
// The mouse

TabToolBarModel::Hit TabToolBarModel::HitTest(double x, double y) const
{
    static constexpr Item offItems[] = {Item::MinOff, Item::MaxOff, Item::EndOff};
    static constexpr Item onItems[] = {Item::MinOn, Item::MaxOn, Item::EndOn};
    // Window buttons are tested first. A button whose winOn_ is set, which happens once the
    // pointer has moved over it, answers as its "On" item, and only the "On" items act on a click.
    for (int b = 0; b < 3; ++b)
        if (winRects_[b].Contains(x, y))
            return {winOn_[b] ? onItems[b] : offItems[b], b, winRects_[b]};
    // Help icons work in the same two steps: a visible icon answers as HelpImage until a move sets
    // helpOver_, and after that it answers as HelpOver, which is the item that takes presses.
    // Hidden icons fall through to the items below.
    for (int i = 0; i < HelpIcons; ++i) {
        if (!helpRects_[i].Contains(x, y))
            continue;
        if (helpOver_[i])
            return {Item::HelpOver, i, helpRects_[i]};
        if (helpVisible_[i])
            return {Item::HelpImage, i, helpRects_[i]};
    }
    // Searched from last to first, so the later of two overlapping areas wins.
    for (int i = int(topEls_.size()) - 1; i >= 0; --i)
        if (topEls_[i].Mouse.Contains(x, y))
            return {Item::TopButton, i, topEls_[i].Mouse};
    if (appMouse_.Contains(x, y))
        return {Item::AppButton, 0, appMouse_};
    for (int i = int(tabEls_.size()) - 1; i >= 0; --i)
        if (tabEls_[i].Mouse.Contains(x, y))
            return {Item::Tab, i, tabEls_[i].Mouse};
    for (size_t k = 1; k < buttonEls_.size(); ++k)
        if (buttonEls_[k].Visible && buttonEls_[k].Mouse.Contains(x, y))
            return {Item::Button, int(k), buttonEls_[k].Mouse};
    if (barra_.Contains(x, y))
        return {Item::TitleBar, 0, barra_};
    if (ribbonTopRight_.Contains(x, y))
        return {Item::TopRight, 0, ribbonTopRight_};
    // Anything else is the background, covering the whole control.
    return {Item::Background, 0, {0, 0, width_, height_}};
}

void TabToolBarModel::HideHoverExcept(Item item, int index)
{
    for (size_t i = 0; i < tabEls_.size(); ++i)
        if (!(item == Item::Tab && int(i) == index))
            tabEls_[i].Hover = false;
    for (size_t k = 0; k < buttonEls_.size(); ++k)
        if (!(item == Item::Button && int(k) == index))
            buttonEls_[k].Hover = false;
    // When a top button is hovered, every top button keeps its pressed look, and only the other
    // cells lose their hover look (the loop below).
    for (size_t i = 0; i < topEls_.size(); ++i) {
        if (item == Item::TopButton)
            continue; // the hovered cell stays, and no pressed cell of any top button is touched
        topEls_[i].OverShown = topEls_[i].OnShown = false;
    }
    if (item == Item::TopButton)
        for (size_t i = 0; i < topEls_.size(); ++i)
            if (int(i) != index)
                topEls_[i].OverShown = false;
    static constexpr Item windowItems[] = {Item::MinOff, Item::MaxOff, Item::EndOff};
    for (int b = 0; b < 3; ++b)
        if (item != windowItems[b])
            winOn_[b] = false;
    if (item != Item::AppButton)
        appOver_ = false;
    // The pressed look of the app button and of the help icons is always cleared, whatever item is
    // hovered.
    appOn_ = false;
    helpOver_.fill(false);
    helpOn_.fill(false);
}

void TabToolBarModel::PointerMove(double x, double y, int heldButtons)
{
    // While a press is held, moves go to the item that was pressed, so a title-bar drag keeps
    // going even when the pointer leaves the bar.
    const Hit hit = captured_ && heldButtons ? *captured_ : HitTest(x, y);
    Dispatch(hit, Gesture::Move, x, y, heldButtons);
}

void TabToolBarModel::PointerPress(double x, double y, MouseButton button)
{
    // The first press captures the item; later presses made while it is held go to the same item.
    if (!captured_)
        captured_ = HitTest(x, y);
    Dispatch(*captured_, Gesture::Down, x, y, button);
}

void TabToolBarModel::PointerRelease(double x, double y, MouseButton button, int stillHeld)
{
    const Hit target = captured_ ? *captured_ : HitTest(x, y);
    // Hits compare by item, index and area, so releasing on another button of the same kind is not
    // a click.
    const bool overTarget = HitTest(x, y) == target;
    // Capture ends only when no mouse button is still held.
    if (!stillHeld)
        captured_.reset();
    Dispatch(target, Gesture::Up, x, y, button);
    // A click is a left press and release on the same item.
    if (button == LeftButton && overTarget)
        Dispatch(target, Gesture::Click, x, y, button);
}

void TabToolBarModel::PointerDoubleClick(double x, double y, MouseButton button)
{
    const Hit hit = HitTest(x, y);
    if (hit.What == Item::TitleBar) {
        // Captured, so the release that follows goes to the title bar.
        captured_ = hit;
        Dispatch(hit, Gesture::DoubleClick, x, y, button);
    } else {
        // Nothing else answers a double-click: its second press counts as a press of its own.
        PointerPress(x, y, button);
    }
}

void TabToolBarModel::HoverEndPoll(bool cursorOverControl)
{
    // Runs only after some hover has armed it, and only once the cursor is off the control, so
    // stale hover looks are cleared a single time.
    if (!timerEnabled_ || cursorOverControl)
        return;
    timerEnabled_ = false;
    ClearHover();
}

QString TabToolBarModel::ToolTipAt(double x, double y) const
{
    const Hit hit = HitTest(x, y);
    switch (hit.What) {
    case Item::TopButton: return topEls_[hit.Index].ToolTip;
    case Item::Button: return buttonEls_[hit.Index].ToolTip;
    case Item::HelpOver: {
        // One fixed tooltip for each help icon, picked by the hit's index; it is shown only once
        // the icon is in its hover state.
        static const QString tips[] = {QStringLiteral("官方网站"), QStringLiteral("帮助主题"), QStringLiteral("关于")};
        return tips[hit.Index];
    }
    default: return {};
    }
}

// x, y relative to the control; the handlers see them relative to the item.
void TabToolBarModel::Dispatch(const Hit& hit, Gesture g, double x, double y, int button)
{
    const int i = hit.Index;
    // For example, a title-bar press at x = 3000 with the bar starting at 2500 gives rx = 500.
    const double rx = x - hit.Area.Left, ry = y - hit.Area.Top;
    auto hover = [&](Item item) {
        HideHoverExcept(item, i);
        timerEnabled_ = true;
    };
    switch (hit.What) {
    case Item::Button: {
        if (i >= int(buttonEls_.size()))
            return;
        RibbonButtonElement& e = buttonEls_[i];
        if (g == Gesture::Move) {
            if (!e.Pressed && !e.Hover && ButtonElementEnabled(i))
                e.Hover = true;
            hover(Item::Button);
        } else if (g == Gesture::Down) {
            if (ButtonElementEnabled(i))
                e.Pressed = true;
        } else if (g == Gesture::Up) {
            // Releasing over the current button keeps it pressed; any other button springs back
            // until its click makes it current.
            if (ButtonElementEnabled(i) && TagButtonID(i) != curButtonID_)
                e.Pressed = false;
        } else if (g == Gesture::Click) {
            ButtonClickOn(i);
        }
        return;
    }
    case Item::Tab:
        if (i >= int(tabEls_.size()))
            return;
        if (g == Gesture::Move) {
            if (!tabEls_[i].Selected)
                tabEls_[i].Hover = true;
            hover(Item::Tab);
        } else if (g == Gesture::Click) {
            TabClickOn(i);
        }
        return;
    case Item::TopButton:
        if (g == Gesture::Move) {
            topEls_[i].OverShown = true;
            hover(Item::TopButton);
        } else if (g == Gesture::Down) {
            topEls_[i].OnShown = true;
        } else if (g == Gesture::Up) {
            topEls_[i].OnShown = false;
        } else if (g == Gesture::Click) {
            Emit(RibbonEvent::MenuClick, topButtonIDs_[i], topButtonCaptions_[i]);
        }
        return;
    case Item::AppButton:
        if (g == Gesture::Move) {
            appOver_ = true;
            appOn_ = false;
            hover(Item::AppButton);
        } else if (g == Gesture::Down) {
            appOver_ = false;
            appOn_ = true;
        } else if (g == Gesture::Up) {
            appOver_ = true;
            appOn_ = false;
            // Only a left-button release opens the main menu, reporting the point relative to the
            // app button.
            if (button == LeftButton)
                Emit(RibbonEvent::MainMenuClick, {}, {}, float(rx), float(ry));
        }
        return;
    case Item::HelpImage:
        if (g == Gesture::Move)
            for (int j = 0; j < HelpIcons; ++j)
                helpOver_[j] = j == i;
        return;
    case Item::HelpOver:
        if (g == Gesture::Down) {
            helpOn_[i] = true;
        } else if (g == Gesture::Up) {
            // Raised even while events are disabled, and on any release over the icon, not only on
            // a click.
            Emit(RibbonEvent::HelpClick, {}, {}, 0, 0, int16_t(i), true);
            helpOver_[i] = helpOn_[i] = false;
        }
        return;
    case Item::MinOff:
    case Item::MaxOff:
    case Item::EndOff:
        if (g == Gesture::Move) {
            winOn_[i] = true;
            hover(hit.What);
        }
        return;
    case Item::MinOn:
        if (g == Gesture::Click) {
            if (window_)
                window_->Minimise();
            winOn_[Min] = false;
        }
        return;
    case Item::MaxOn:
        if (g == Gesture::Click)
            MaximiseToggle();
        return;
    case Item::EndOn:
        if (g == Gesture::Click) {
            winOn_[End] = false;
            if (window_)
                window_->Close();
        }
        return;
    case Item::TitleBar:
        if (g == Gesture::Move) {
            // Moves the window by how far the pointer has moved since the press: pressed at rx
            // 500, now at 650, the window moves 150 twips right. It does nothing while maximised.
            if (dragging_ && !windowStateMax_ && window_) {
                TwipRect r = window_->Rect();
                r.Left -= dragX_ - rx;
                r.Top -= dragY_ - ry;
                window_->Move(r);
            }
            // The title bar shows no hover, and moving onto it clears any hover shown elsewhere.
            ClearHover();
        } else if (g == Gesture::Down) {
            dragX_ = RoundTwip(rx);
            dragY_ = RoundTwip(ry);
            dragging_ = true;
        } else if (g == Gesture::Up) {
            dragging_ = false;
        } else if (g == Gesture::DoubleClick) {
            MaximiseToggle();
        }
        return;
    case Item::Background:
    case Item::TopRight:
        if (g == Gesture::Move)
            ClearHover();
        return;
    }
}
