#include "UiColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace UiColor {

QColor FromBgr(uint32_t value)
{
    if (value & 0x80000000u) {
        if (value == Highlight)
            return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
        // The toolkit has no role for the workspace grey; this is the desktop's usual one.
        if (value == AppWorkspace)
            return QColor(0xAB, 0xAB, 0xAB);
        // Any other system colour the program does not use falls back to the button face.
        return QGuiApplication::palette().color(QPalette::Button);
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace UiColor
