#include "UiColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace UiColor {

QColor FromBgr(uint32_t value)
{
    if (value & 0x80000000u) {
        // Only the button face is used by the program; any other system colour falls back to it too.
        return QGuiApplication::palette().color(QPalette::Button);
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace UiColor
