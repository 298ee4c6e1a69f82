#pragma once
// Paints the parameter grid into an off-screen back buffer. Every row and header is first drawn
// at the corner of a scratch image and then only its cells are copied into the back buffer, which
// clips long texts at their cell; the widget shows the back buffer in one copy, so it does not
// flicker while it repaints on every scroll step and every move of the column border.
#include "ParamModel.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <cstdint>

class QPainter;

class GridPainter
{
public:
    // Colours with red in the low byte (UiColor).
    static constexpr uint32_t kBackground = 0xF3E5D5;
    static constexpr uint32_t kEditorBackground = 0xF4EED0;

    struct Frame {
        int32_t DisplayStyle = 0;
        int32_t SelectedRow = -1;
        int32_t RowHeight = 17;
        int32_t NameWidth = 0;
        int32_t ContentWidth = 0;
        int32_t ScrollBarWidth = 0; // the part of the right edge the frame leaves to the scroll bar
        QFont Font;
    };

    // Both images take the size and are cleared to the background.
    void Resize(QSize size);
    // Only the background: a grid without rows has no frame.
    void PaintEmpty();
    // Rows and headers of a laid-out model (those with Y >= 0), then the frame.
    void Paint(const ParamModel& model, const Frame& frame);

    const QImage& Back() const { return back_; }

private:
    void PaintRow(QPainter& back, QPainter& temp, const ParamModel& model, int32_t row, const Frame& f,
                  double baseline);
    void PaintGroupHeader(QPainter& back, QPainter& temp, const ParamGroup& group, int32_t width, int32_t rowHeight,
                          const QFont& bold, double baseline);

    QImage back_;
    QImage temp_;
};
