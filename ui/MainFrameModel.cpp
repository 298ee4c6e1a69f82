#include "MainFrameModel.h"

#include <cmath>

int MainFrameModel::Zone(double X, double Y, int SW, int SH)
{
    const int c = CornerZone, e = EdgeZone;
    // The first that holds, corners before edges.
    if (X < c && Y < c)
        return 1;
    if (X < c && Y > SH - c)
        return 2;
    if (X > SW - c && Y > SH - c)
        return 3;
    if (X > SW - c && Y < c)
        return 4;
    if (X < e)
        return 5;
    if (Y > SH - e)
        return 6;
    if (X > SW - e)
        return 7;
    if (Y < e)
        return 8;
    return 0;
}

MainFrameModel::Cursor MainFrameModel::CursorOf(int zone)
{
    static constexpr Cursor cursors[] = {Cursor::Arrow,    Cursor::SizeNWSE, Cursor::SizeNESW,
                                         Cursor::SizeNWSE, Cursor::SizeNESW, Cursor::SizeWE,
                                         Cursor::SizeNS,   Cursor::SizeWE,   Cursor::SizeNS};
    return zone >= 0 && zone <= 8 ? cursors[zone] : Cursor::Arrow;
}

void MainFrameModel::Press(double X, double Y, int SW, int SH)
{
    m_pressX = X;
    m_pressY = Y;
    m_zone = Zone(X, Y, SW, SH);
}

MainFrameModel::Step MainFrameModel::Move(double X, double Y, bool leftOnly, bool maximised, const TwipRect& window,
                                          int SW, int SH)
{
    if (maximised)
        return {Cursor::Arrow, std::nullopt};
    if (!leftOnly || m_zone == 0)
        return {CursorOf(Zone(X, Y, SW, SH)), std::nullopt};

    const double L = window.Left, T = window.Top, Wd = window.Width, Ht = window.Height;
    const double k = TwipsPerPixel;
    const double dX = (X - m_pressX) * k, dY = (Y - m_pressY) * k;
    if (m_zone <= 4) {
        // The top and left sides follow the pointer itself, the bottom and right sides its
        // movement since the last step.
        TwipRect r;
        switch (m_zone) {
        case 1: r = {L + k * X, T + k * Y, Wd - k * X, Ht - k * Y}; break;
        case 2: r = {L + k * X, T, Wd - k * X, Ht + dY}; break;
        case 3: r = {L, T, Wd + dX, Ht + dY}; break;
        default: r = {L, T + k * Y, Wd + dX, Ht - k * Y}; break;
        }
        if (!(r.Width > MinWidth || r.Height > MinHeight))
            return {};
        if (r.Width >= MinWidth) {
            m_pressX = X;
        } else {
            r.Width = MinWidth;
            r.Left = L;
        }
        if (r.Height >= MinHeight) {
            m_pressY = Y;
        } else {
            r.Height = MinHeight;
            r.Top = T;
        }
        return {std::nullopt, r};
    }

    // An edge moves one side, and only while the size stays above the minimum.
    std::optional<TwipRect> r;
    switch (m_zone) {
    case 5:
        if (Wd - k * X > MinWidth)
            r = TwipRect{L + k * X, T, Wd - k * X, Ht};
        break;
    case 6:
        if (Ht + dY > MinHeight)
            r = TwipRect{L, T, Wd, Ht + dY};
        break;
    case 7:
        if (Wd + dX > MinWidth)
            r = TwipRect{L, T, Wd + dX, Ht};
        break;
    default:
        if (Ht - k * Y > MinHeight)
            r = TwipRect{L, T + k * Y, Wd, Ht - k * Y};
        break;
    }
    if (r) {
        m_pressX = X;
        m_pressY = Y;
    }
    return {std::nullopt, r};
}

std::vector<int> MainFrameModel::CornerInsets(int rounding)
{
    // A pixel is inside when its centre lies inside the quarter circle of the corner.
    std::vector<int> insets;
    const double R = rounding / 2.0;
    for (int row = 0; row < R; ++row) {
        const double dy = R - (row + 0.5);
        const double dx = std::sqrt(std::max(0.0, R * R - dy * dy));
        const int inset = std::max(0, int(std::ceil(R - dx - 0.5)));
        if (inset == 0)
            break;
        insets.push_back(inset);
    }
    return insets;
}

std::vector<QRect> MainFrameModel::Region(int SW, int SH, bool maximised)
{
    const std::vector<int> insets = CornerInsets(RegionRounding(maximised));
    const int rows = std::min(int(insets.size()), SH / 2);
    std::vector<QRect> region;
    for (int r = 0; r < rows; ++r) {
        const int i = insets[size_t(r)];
        region.emplace_back(i, r, SW - 2 * i, 1);
        region.emplace_back(i, SH - 1 - r, SW - 2 * i, 1);
    }
    region.emplace_back(0, rows, SW, SH - 2 * rows);
    return region;
}

QRect MainFrameModel::RibbonPlace(int SW, int SH, bool maximised, int ribbonHeight)
{
    return maximised ? QRect(0, 0, SW, ribbonHeight) : QRect(8, 8, SW - 16, SH - 35);
}

MainFrameModel::Children MainFrameModel::Place(int SW, int SH, bool maximised, int N, int h)
{
    if (maximised)
        return {QRect(15, SH - 19, SW - 160, 20), QRect(SW - N - 20, SH - 19, N, 20), QRect(0, h, SW, SH - h - 26)};
    return {QRect(15, SH - 27, SW - 160, 15), QRect(SW - N - 20, SH - 27, N, 20),
            QRect(8, h + 8, SW - 16, SH - h - 42)};
}

MainFrameModel::Paint MainFrameModel::Painting(int SW, int SH, bool maximised, int N)
{
    Paint p;
    // The top band with its corners and the side edges, then the bottom band of the state: the
    // status strip is 26 rows of the skin's bottom band maximised and all 34 in the normal state.
    p.pieces = {
        {QRect(0, 0, 8, 34), QRect(0, 0, 8, 34)},
        {QRect(7, 0, 1, 34), QRect(8, 0, SW - 16, 34)},
        {QRect(5, 0, 8, 34), QRect(SW - 8, 0, 8, 34)},
        {QRect(0, 34, 8, 1), QRect(0, 34, 8, SH - 60)},
        {QRect(5, 34, 8, 1), QRect(SW - 8, 34, 8, SH - 60)},
    };
    const int strip = StatusStrip(maximised);
    p.pieces.push_back({QRect(0, 35, 8, strip), QRect(0, SH - strip, 8, strip)});
    p.pieces.push_back({QRect(5, 35, 8, strip), QRect(SW - 8, SH - strip, 8, strip)});
    p.pieces.push_back({QRect(6, 35, 1, strip), QRect(8, SH - strip, SW - 16, strip)});

    if (!maximised) {
        // Six dots in a triangle at the corner: a dark 2 x 2 square with a white shadow.
        for (int x = SW - 20; x <= SW - 6; x += 5)
            for (int y = SH - 23; y <= SH - 9; y += 5) {
                if (x + y - SW - SH <= -38)
                    continue;
                for (const auto& [dx, dy] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}})
                    p.grip.push_back({x + dx, y + dy, White});
                for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                    p.grip.push_back({x + dx, y + dy, GripColour});
            }
    }
    // The separator before the company's logo and notice, with a white line beside it.
    const int sx = maximised ? SW - N - 48 : SW - N - 53;
    const int y1 = maximised ? SH - 22 : SH - 30, y2 = maximised ? SH - 4 : SH - 12;
    p.lines = {{sx, y1, y2, SeparatorColour}, {sx + 1, y1, y2, White}};
    p.company = maximised ? QPoint(SW - N - 42, SH - 20) : QPoint(SW - N - 47, SH - 28);
    return p;
}
