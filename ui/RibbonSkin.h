#pragma once
// The ribbon's pictures: skins, help icons, window buttons, the quick-access icons, the logo and
// the fifteen design icons. They are compiled in from resources/ribbon.qrc and looked up by name;
// the layout depends on their pixel sizes, which this table fixes.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

namespace RibbonSkin {

struct Entry {
    const char* Name;
    int Width, Height; // pixels
};

// Every picture the ribbon shows, with its size in pixels.
const std::vector<Entry>& Pictures();

// Size of a picture of the table in pixels; an empty size for a name it does not hold.
// Names compare without regard to letter case, as icon names always have.
QSize PixelSize(const QString& name);

// The picture of that name; a null pixmap for a name the resources do not hold.
QPixmap Picture(const QString& name);

} // namespace RibbonSkin
