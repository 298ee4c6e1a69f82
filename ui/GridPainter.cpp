#include "GridPainter.h"

#include "Numbers.h"
#include "UiColor.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

constexpr uint32_t kNameFill = 0xF0F0F0;
constexpr uint32_t kCellBorder = 0xA0A0A0;
constexpr uint32_t kNameText = 0x000000;
constexpr uint32_t kReadOnlyName = 0x8D8D8D;
constexpr uint32_t kValueFill = 0xFFFFFF;
constexpr uint32_t kValueText = 0x000000;
constexpr uint32_t kSelectedText = 0xFFFFFF;
constexpr uint32_t kSelectedCell = UiColor::Highlight;
constexpr uint32_t kReadOnlyValue = UiColor::AppWorkspace;
constexpr uint32_t kHeaderText = 0x893501;
constexpr uint32_t kOuterFrame = 0xB99D7F;

// A box from (x1, y1) to (x2, y2), both corners included: filled, then outlined.
void Box(QPainter& p, int x1, int y1, int x2, int y2, const QColor& fill, const QColor& border)
{
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), fill);
    p.setPen(border);
    p.drawRect(x1, y1, x2 - x1, y2 - y1);
}

// Where texts stand in a line: the top of the text cell centred as the row height was measured,
// and the baseline below it.
struct TextPlace {
    double top;
    double baseline;
    TextPlace(const QFont& font, int32_t rowHeight)
    {
        const QFontMetricsF m(font);
        top = (rowHeight - m.height()) / 2;
        baseline = top + m.ascent();
    }
};

void TextAt(QPainter& p, double x, double baseline, const QString& text, const QColor& colour)
{
    if (text.isEmpty())
        return;
    p.setPen(colour);
    p.drawText(QPointF(x, baseline), text);
}

int Top(float y) { return Numbers::RoundToLong(y); }

QColor Rgb(uint32_t value) { return UiColor::FromBgr(value); }

} // namespace

void GridPainter::Resize(QSize size)
{
    size = size.expandedTo(QSize(1, 1));
    back_ = QImage(size, QImage::Format_RGB32);
    back_.fill(Rgb(kBackground));
    temp_ = QImage(size, QImage::Format_RGB32);
    temp_.fill(Rgb(kBackground));
}

void GridPainter::PaintEmpty() { back_.fill(Rgb(kBackground)); }

void GridPainter::Paint(const ParamModel& model, const Frame& f)
{
    back_.fill(Rgb(kBackground));
    // The scratch image must hold one whole line, however small the grid is.
    const QSize tempNeeded(std::max(back_.width(), f.ContentWidth + 2), f.RowHeight + 2);
    if (temp_.width() < tempNeeded.width() || temp_.height() < tempNeeded.height()) {
        temp_ = QImage(tempNeeded.expandedTo(temp_.size()), QImage::Format_RGB32);
        temp_.fill(Rgb(kBackground));
    }
    QPainter back(&back_);
    QPainter temp(&temp_);
    const TextPlace plain(f.Font, f.RowHeight);
    QFont boldFont = f.Font;
    boldFont.setBold(true);
    const TextPlace bold(boldFont, f.RowHeight);
    const int32_t rows = static_cast<int32_t>(model.Rows.size());
    if (f.DisplayStyle == 0) {
        for (int32_t g = 0; g < static_cast<int32_t>(model.Groups.size()); ++g) {
            if (model.Groups[g].Expanded)
                for (int32_t r = 0; r < rows; ++r)
                    if (model.Rows[r].Group == g && model.Rows[r].Y >= 0)
                        PaintRow(back, temp, model, r, f, plain.baseline);
            if (model.Groups[g].Y >= 0)
                PaintGroupHeader(back, temp, model.Groups[g], f.ContentWidth, f.RowHeight, boldFont, plain.top + (bold.baseline - bold.top));
        }
    } else {
        // Rows first, so that the headers at the bottom cover rows that run below them.
        for (int32_t r = 0; r < rows; ++r)
            if (model.Rows[r].Y >= 0)
                PaintRow(back, temp, model, r, f, plain.baseline);
        for (const ParamGroup& g : model.Groups)
            if (g.Y >= 0)
                PaintGroupHeader(back, temp, g, back_.width(), f.RowHeight, boldFont, plain.top + (bold.baseline - bold.top));
    }
    back.setPen(Rgb(kOuterFrame));
    back.drawRect(0, 0, back_.width() - 1 - f.ScrollBarWidth, back_.height() - 1);
}

void GridPainter::PaintRow(QPainter& back, QPainter& temp, const ParamModel& model, int32_t index, const Frame& f,
                           double baseline)
{
    const ParamRow& row = model.Rows[index];
    const bool selected = index == f.SelectedRow;
    const int RH = f.RowHeight, NW = f.NameWidth, CW = f.ContentWidth;
    temp.setFont(f.Font);

    Box(temp, 0, 0, NW, RH, Rgb(kNameFill), Rgb(kCellBorder));
    TextAt(temp, 5, baseline, row.Name, Rgb(row.ReadOnly ? kReadOnlyName : kNameText));
    back.drawImage(QPoint(0, Top(row.Y)), temp_, QRect(0, 0, NW, RH + 1));

    if (selected)
        Box(temp, 1, 1, CW - NW - 1, RH - 1, Rgb(kSelectedCell), Rgb(kSelectedCell));
    else
        Box(temp, 0, 0, CW - NW, RH, Rgb(kValueFill), Rgb(kCellBorder));
    const uint32_t colour = row.ReadOnly ? kReadOnlyValue : selected ? kSelectedText : kValueText;
    TextAt(temp, 5, baseline, model.DisplayValue(index), Rgb(colour));
    // The value cell's left border falls on the name cell's last column; rows share border lines.
    back.drawImage(QPoint(NW - 1, Top(row.Y)), temp_, QRect(0, 0, CW - NW + 1, RH + 1));
}

void GridPainter::PaintGroupHeader(QPainter& back, QPainter& temp, const ParamGroup& group, int32_t width,
                                   int32_t rowHeight, const QFont& bold, double baseline)
{
    const int RH = rowHeight, w = width;
    // Darkest at the bottom line, lightest at the top.
    for (int i = 0; i <= RH; ++i) {
        temp.setPen(QColor(std::min(152 + 4 * i, 255), std::min(185 + 3 * i, 255), std::min(236 + i, 255)));
        temp.drawLine(0, RH - i, w - 1, RH - i);
    }
    temp.setFont(bold);
    TextAt(temp, 15, baseline, group.Name, Rgb(kHeaderText));

    // A double chevron at fixed pixels: up while the group is open, down while it is closed.
    temp.setPen(QPen(Rgb(kHeaderText), 2));
    const int up = group.Expanded ? 1 : 0;
    const int tip1 = up ? 4 : 8, tail1 = up ? 8 : 4;
    const int tip2 = up ? 8 : 12, tail2 = up ? 12 : 8;
    temp.drawLine(w - 15, tip1, w - 19, tail1);
    temp.drawLine(w - 15, tip1, w - 11, tail1);
    temp.drawLine(w - 15, tip2, w - 19, tail2);
    temp.drawLine(w - 15, tip2, w - 11, tail2);
    temp.setPen(QPen(Rgb(kHeaderText), 1));

    back.drawImage(QPoint(0, Top(group.Y)), temp_, QRect(0, 0, w, RH + 1));
}
