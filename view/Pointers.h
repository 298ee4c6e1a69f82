#pragma once
// The view's four 32 x 32 mouse pointers: 0 select, 1 pan, 2 zoom, 3 a pickable entity under the
// pointer. Drawn in code, white with a black outline so that they show on the black view.
#include <QCursor>

namespace Pointers {

inline constexpr int Select = 0, Pan = 1, Zoom = 2, Pickable = 3;

// The pointer of that picture; any other index gives the select pointer.
QCursor Picture(int index);

} // namespace Pointers
