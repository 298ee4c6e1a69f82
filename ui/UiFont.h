#pragma once
// The interface font. The controls are laid out for 宋体, which is not free; a free CJK font takes
// its place, and every width and height is taken from its metrics.
#include <QFont>

namespace UiFont {

// 宋体 at `pointSize` points (9 in the grid and the ribbon).
QFont SongTi(double pointSize = 9);

} // namespace UiFont
