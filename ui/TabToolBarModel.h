#pragma once
// The ribbon tool bar without a screen: its tabs, categories and buttons, where each of its
// pictures and texts stands (twips), which of them are shown, and what every mouse gesture does
// and raises. TabToolBar paints this state and hands it the mouse; the tests drive it directly.
#include "RibbonRecords.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class TabToolBarModel {
public:
    // The window that holds the ribbon, in twips.
    class Window {
    public:
        virtual ~Window() = default;
        virtual TwipRect Rect() const = 0; // outer rectangle
        virtual void Move(const TwipRect& rect) = 0;
        virtual TwipRect WorkArea() const = 0; // its screen less the task bars
        virtual void Minimise() = 0;
        virtual void Close() = 0;
        virtual void ResetCursor() = 0;
    };

    // Sizes of texts in the interface font and of the button icons, in twips.
    class Metrics {
    public:
        virtual ~Metrics() = default;
        virtual double TextWidth(double pointSize, const QString& text) const = 0;
        virtual double TextHeight(double pointSize) const = 0;
        virtual double IconWidth(const QString& picture) const = 0;
        virtual double IconHeight(const QString& picture) const = 0;
    };

    // Mouse buttons, as the events carry them.
    enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

    // What lies under a point, in the order the elements are stacked (the first found wins).
    enum class Item { Background, Button, Tab, TopButton, AppButton, HelpImage, HelpOver,
                      MinOff, MaxOff, EndOff, MinOn, MaxOn, EndOn, TitleBar, TopRight };
    struct Hit {
        Item What = Item::Background;
        int Index = 0;
        TwipRect Area;
        bool operator==(const Hit& o) const { return What == o.What && Index == o.Index; }
    };

    static constexpr double FullHeight = 2130; // the ribbon's own height when the window allows it
    static constexpr double TopButtonPitch = 330;
    static constexpr int HelpIcons = 3;

    TabToolBarModel(const Metrics& metrics, Window* window);

    // Receives every event the ribbon raises, synchronously.
    std::function<void(const RibbonEvent&)> Raise;

    // --- the interface of the control -------------------------------------------------------
    bool EnableEvent = true; // false silences every event but HelpClick

    void AddTab(const QString& zID, const QString& zCaption, const QString& SelButtonID);
    void AddCat(const QString& zID, const QString& zTab, const QString& zCaption);
    // `pictureWidth`/`pictureHeight`: the size of the button's picture, twips.
    void AddTopButton(const QString& zID, const QString& zCaption, double pictureWidth, double pictureHeight);
    void AddButton(const QString& zID, const QString& zSubCat, const QString& zCaption, const QString& zPicture,
                   const QString& zToolTip = {}, bool PopupForm = false);
    void Refresh();

    bool ButtonEnable(const QString& ButtonID) const;
    void setButtonEnable(const QString& ButtonID, bool value);
    const QString& CurButtonID() const { return curButtonID_; }
    void setCurButtonID(const QString& New_ID);
    bool WindowStateMax() const { return windowStateMax_; }
    void setWindowStateMax(bool value);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& New_Caption);
    // The logo's size, twips; the logo sits on the application button.
    void setLogoSize(double width, double height);

    // The host sized the control: `width` is its new width, `windowHeight` the outer height of
    // the window holding it. Lays the control out and returns the height it takes.
    double Resize(double width, double windowHeight);

    // --- the mouse (coordinates relative to the control) -------------------------------------
    Hit HitTest(double x, double y) const;
    void PointerMove(double x, double y, int heldButtons);
    void PointerPress(double x, double y, MouseButton button);
    void PointerRelease(double x, double y, MouseButton button, int stillHeld);
    void PointerDoubleClick(double x, double y, MouseButton button);
    // The hover poll: whether the cursor is over the control now.
    void HoverEndPoll(bool cursorOverControl);
    bool TimerEnabled() const { return timerEnabled_; }
    QString ToolTipAt(double x, double y) const;

    // --- state, for painting and for the tests ------------------------------------------------
    const std::vector<RibbonTab>& Tabs() const { return tabs_; }
    const std::vector<RibbonCategory>& Cats() const { return cats_; }
    const std::vector<RibbonButton>& Buttons() const { return buttons_; }
    const QString& CurTabID() const { return curTabID_; }
    int CurTabIndex() const { return curTabIndex_; }
    const TwipRect& RestoreRect() const { return restoreRect_; }
    bool Dragging() const { return dragging_; }

    double Width() const { return width_; }
    double Height() const { return height_; }
    // Start and width of each category strip of the shown tab; one column of zeros for none.
    const std::vector<std::array<int16_t, 2>>& CatLayout() const { return catLayout_; }
    // What the surface under the elements carries: category strips with their captions and the
    // thin frames of the ordinary buttons. Bumped whenever any of it changes.
    const std::vector<RibbonStrip>& Strips() const { return strips_; }
    const std::vector<RibbonButtonFrame>& Frames() const { return frames_; }
    int SurfaceGeneration() const { return surfaceGeneration_; }

    const std::vector<RibbonTabElement>& TabElements() const { return tabEls_; }
    // Element 0 is the hidden template; elements 1 to N are the buttons of the shown tab.
    const std::vector<RibbonButtonElement>& ButtonElements() const { return buttonEls_; }
    const std::vector<RibbonTopButtonElement>& TopButtonElements() const { return topEls_; }

    const TwipRect& AppButton() const { return appButton_; }
    const TwipRect& AppMouse() const { return appMouse_; }
    const TwipRect& Logo() const { return logo_; }
    bool AppOver() const { return appOver_; }
    bool AppOn() const { return appOn_; }
    const TwipRect& QuickStrip() const { return ribbonTop_; }
    const TwipRect& QuickStripEnd() const { return ribbonTopRight_; }
    const TwipRect& TitleBar() const { return barra_; }
    const RibbonText& Title() const { return titulo_; }
    const RibbonText& Title2() const { return titulo2_; }

    enum WindowButton { Min, Max, End };
    const TwipRect& WindowButtonRect(WindowButton b) const { return winRects_[b]; }
    bool WindowButtonHover(WindowButton b) const { return winOn_[b]; }

    const TwipRect& HelpRect(int i) const { return helpRects_[i]; }
    bool HelpVisible(int i) const { return helpVisible_[i]; }
    bool HelpOver(int i) const { return helpOver_[i]; }
    bool HelpOn(int i) const { return helpOn_[i]; }

private:
    void ResizeHandler();
    void PlaceTitle(double TL, double TW);
    void LayoutTabs();
    void LayoutButtons();
    double LayoutCategoryButtons(const RibbonCategory& cat, double start);
    void PaintCategoryStrips();
    std::vector<int> ShownCategories() const;

    void ButtonClickOn(int k);
    void TabClickOn(int i);
    void MaximiseToggle();

    void ClearHover() { HideHoverExcept(Item::Background, 0); }
    // Hides every hover and pressed look of the hover set but those of the item hovered now.
    void HideHoverExcept(Item item, int index);
    enum class Gesture { Move, Down, Up, Click, DoubleClick };
    void Dispatch(const Hit& hit, Gesture g, double x, double y, int button);

    int FindButton(const QString& id) const;
    bool ButtonElementEnabled(int k) const;
    QString TagButtonID(int k) const;
    void Emit(RibbonEvent::Kind type, const QString& id = {}, const QString& caption = {},
              float x = 0, float y = 0, int16_t index = 0, bool always = false);

    const Metrics& metrics_;
    Window* window_;

    std::vector<RibbonTab> tabs_;
    std::vector<RibbonCategory> cats_;
    std::vector<RibbonButton> buttons_;
    std::vector<QString> topButtonIDs_, topButtonCaptions_;
    QString curTabID_;
    int curTabIndex_ = 0;
    std::vector<std::array<int16_t, 2>> catLayout_{{0, 0}};
    bool dragging_ = false;
    double dragX_ = 0, dragY_ = 0;
    QString caption_;
    QString curButtonID_;
    bool windowStateMax_ = false;
    TwipRect restoreRect_;

    double width_ = 0, height_ = FullHeight, windowHeight_ = FullHeight + 645; // no window yet: full height
    std::vector<RibbonStrip> strips_;
    std::vector<RibbonButtonFrame> frames_;
    int surfaceGeneration_ = 0;

    std::vector<RibbonTabElement> tabEls_;
    std::vector<RibbonButtonElement> buttonEls_;
    std::vector<RibbonTopButtonElement> topEls_;
    TwipRect appButton_, appMouse_, logo_, ribbonTop_, ribbonTopRight_, barra_;
    bool appOver_ = false, appOn_ = false;
    RibbonText titulo_, titulo2_;
    std::array<TwipRect, 3> winRects_;
    std::array<bool, 3> winOn_{};
    std::array<TwipRect, HelpIcons> helpRects_;
    std::array<bool, HelpIcons> helpVisible_{true, true, true};
    std::array<bool, HelpIcons> helpOver_{}, helpOn_{};
    bool timerEnabled_ = false;

    std::optional<Hit> captured_;
};
