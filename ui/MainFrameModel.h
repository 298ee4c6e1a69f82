#pragma once
// The main window's own frame without a screen. The window has no frame of the system: it clips
// itself to a rounded outline, paints its border and status strip from the frame skin, places its
// children, and resizes itself when its exposed edges and corners are dragged. Positions inside the
// window are pixels of its client area (SW x SH); the window's own rectangle is in twips, and a
// pixel distance is turned into twips by the fixed factor 15. The widget (DrawStru) applies what
// this class decides.
#include "RibbonRecords.h"

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

class MainFrameModel {
public:
    static constexpr double TwipsPerPixel = 15;
    static constexpr double MinWidth = 4000, MinHeight = 1350; // twips, reached by dragging
    static constexpr int CornerZone = 40, EdgeZone = 10;       // pixels
    static constexpr int Rounding = 9;                         // corner ellipse of the normal state
    static constexpr uint32_t BackColour = 0xEFCBB0;           // colours: red in the low byte
    static constexpr uint32_t TextColour = 0x8B4215;
    static constexpr uint32_t SeparatorColour = 0xD5AB8A;
    static constexpr uint32_t GripColour = 0x805D45;
    static constexpr uint32_t White = 0xFFFFFF;
    static constexpr QSize FrameSkinSize{13, 69};
    static constexpr QSize CompanySize{17, 15};

    enum class Cursor { Arrow, SizeNWSE, SizeNESW, SizeWE, SizeNS };

    // --- the mouse ------------------------------------------------------------------------------
    // The edge or corner under a point: 1 top-left, 2 bottom-left, 3 bottom-right, 4 top-right
    // corner, 5 left, 6 bottom, 7 right, 8 top edge, 0 elsewhere.
    static int Zone(double X, double Y, int SW, int SH);
    static Cursor CursorOf(int zone);

    // A press of any button, also while maximised.
    void Press(double X, double Y, int SW, int SH);
    struct Step {
        std::optional<Cursor> cursor;  // the cursor to show, when it changes
        std::optional<TwipRect> moveTo; // the window's new rectangle, when it changes
    };
    // A move with `leftOnly` when exactly the left button is held; `window` is the window's
    // outer rectangle in twips.
    Step Move(double X, double Y, bool leftOnly, bool maximised, const TwipRect& window, int SW, int SH);
    void Release() { m_zone = 0; }

    int ResizeZone() const { return m_zone; }
    double PressX() const { return m_pressX; }
    double PressY() const { return m_pressY; }

    // --- the outline ----------------------------------------------------------------------------
    // The corner ellipse's size: Rounding in the normal state, 0 (square corners) maximised.
    static int RegionRounding(bool maximised) { return maximised ? 0 : Rounding; }
    // Pixels cut from each end of the rows 0, 1 ... at the top (and SH - 1, SH - 2 ... at the
    // bottom) by a corner ellipse of that size; the frame skin's magenta corners follow it.
    static std::vector<int> CornerInsets(int rounding);
    // The window's region: one rectangle per clipped row, then the rest.
    static std::vector<QRect> Region(int SW, int SH, bool maximised);

    // --- the children ---------------------------------------------------------------------------
    // The status strip's height below the split panel: 26 maximised, 34 normal.
    static int StatusStrip(bool maximised) { return maximised ? 26 : 34; }
    // Where the ribbon goes; maximised it keeps its own height `ribbonHeight`.
    static QRect RibbonPlace(int SW, int SH, bool maximised, int ribbonHeight);
    struct Children {
        QRect TaskBarText, TaskBarLogo, SplitPanel1;
    };
    // The rest, once the ribbon has taken its height `h`; N is the width of the TaskBarLogo text.
    static Children Place(int SW, int SH, bool maximised, int N, int h);

    // --- painting -------------------------------------------------------------------------------
    struct Piece {
        QRect source; // in the frame skin
        QRect target; // in the window; stretched when larger
    };
    struct Line {
        int x, y1, y2; // a vertical line from (x, y1) down to, not including, (x, y2)
        uint32_t colour;
    };
    struct Pixel {
        int x, y;
        uint32_t colour;
    };
    struct Paint {
        std::vector<Piece> pieces; // in order, each replacing what is under it
        std::vector<Pixel> grip;   // the size grip, normal state only
        std::vector<Line> lines;   // separator and its highlight
        QPoint company;            // top-left of the company logo, copied whole
    };
    static Paint Painting(int SW, int SH, bool maximised, int N);

private:
    int m_zone = 0;
    double m_pressX = 0, m_pressY = 0;
};
