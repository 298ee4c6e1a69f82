/*
 * Builds a new block per call, with one text per line at (x + dx, y + dy); the lines are read and
 * not kept.
 */
#include "SheetNotes.h"

namespace SheetNotes {

glBlockPtr Draw(double x, double y, const std::vector<Line>& lines, double height)
{
    auto b = std::make_shared<glBlock>();
    b->SetCurLayer(QStringLiteral("附注"));
    for (const Line& l : lines)
        b->AddText(x + l.dx, y + l.dy, l.text, height, 0, 0.78, 0, -1, 0, false);
    return b;
}

} // namespace SheetNotes
