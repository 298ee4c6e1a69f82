#pragma once
// The records of the ribbon tool bar and the elements it shows. Plain data: TabToolBarModel fills
// them, TabToolBar paints them. Every length is in twips (1/1440 inch, 15 to a pixel).
#include <QString>
#include <cstdint>

struct TwipRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;

    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
    bool Contains(double x, double y) const { return x >= Left && x < Right() && y >= Top && y < Bottom(); }
    bool operator==(const TwipRect&) const = default;
};

// Colours as the ribbon keeps them: 24 bits with red in the low byte.
namespace RibbonColour {
constexpr uint32_t Caption = 0x8B4215;      // enabled button captions and every tab caption
constexpr uint32_t Disabled = 0x808080;     // caption of a disabled button
constexpr uint32_t Category = 0xB86A3E;     // category captions and the second title part
constexpr uint32_t Title = 0x797069;        // first title part
constexpr uint32_t FrameLight = 0xACE8F5;   // button frame, top and left
constexpr uint32_t FrameDark = 0x8DC0D2;    // button frame, bottom and right
} // namespace RibbonColour

struct RibbonTab {
    QString ID;
    QString Caption;
    QString SelButtonID; // the button selected while this tab is shown
};

struct RibbonCategory {
    QString ID;
    QString Caption;
    QString Tab; // ID of the tab the category belongs to
};

struct RibbonButton {
    QString ID;
    QString SubCat; // ID of the category the button belongs to
    QString Caption;
    QString Picture; // name of the button's icon
    QString ToolTip;
    bool PopupForm = false; // opens something instead of becoming the selected button
    int16_t Left = 0;       // area of the button on its category strip, written by the layout
    int16_t Width = 0;
    bool Enabled = true;
};

// A text that sizes itself to its contents.
struct RibbonText {
    QString Text;
    TwipRect Rect;
    double PointSize = 9;
    uint32_t Colour = RibbonColour::Caption;
    bool Visible = false;
    bool Centred = false; // the text is centred in a rectangle wider than itself
    bool operator==(const RibbonText&) const = default;
};

// One tab of the tab row: its caption, its frame (the selected look; the hover look has the same
// pieces) and the area that catches the mouse.
struct RibbonTabElement {
    RibbonText Caption;
    TwipRect FrameLeft, FrameCenter, FrameRight, Mouse;
    bool Selected = false;
    bool Hover = false;
    bool operator==(const RibbonTabElement&) const = default;
};

// One large button of the shown tab. The hover frame and the pressed frame share the pieces.
struct RibbonButtonElement {
    QString Tag; // category ID, the character 7, button ID
    TwipRect Mouse, FrameLeft, FrameCenter, FrameRight, Icon;
    QString Picture;
    QString ToolTip;
    RibbonText Caption;
    bool Visible = false; // icon, caption and mouse catcher
    bool Hover = false;
    bool Pressed = false; // pressed or selected
    bool operator==(const RibbonButtonElement&) const = default;
};

// One quick-access button of the title row.
struct RibbonTopButtonElement {
    TwipRect Image, Over, Mouse; // the pressed cell lies on the hover cell
    QString ToolTip;
    bool OverShown = false;
    bool OnShown = false;
    bool operator==(const RibbonTopButtonElement&) const = default;
};

// What a gesture of the mouse raised, in the order it was raised.
struct RibbonEvent {
    enum Kind { MainMenuClick, MenuClick, TabClick, ButtonClick, ButtonLeave, HelpClick };
    Kind Type = ButtonClick;
    QString ID;
    QString Caption;
    float X = 0, Y = 0;
    int16_t Index = 0;
    bool operator==(const RibbonEvent&) const = default;
};

// The category strips, their captions and the thin frames the surface carries under the elements.
struct RibbonStrip {
    double Left = 0, Width = 0;
    QString Caption;
    double CaptionLeft = 0;
};
struct RibbonButtonFrame {
    double X1 = 0, X2 = 0;
};
