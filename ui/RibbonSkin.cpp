#include "RibbonSkin.h"

#include <QPixmapCache>

// The resources live in a static library; registering them here keeps them linked in.
static void InitRibbonResources() { Q_INIT_RESOURCE(ribbon); }

namespace RibbonSkin {

const std::vector<Entry>& Pictures()
{
    static const std::vector<Entry> table = {
        // background of the control: left end, stretched middle, right end
        {"BarraLeft", 7, 142}, {"Barra2", 11, 142}, {"BarraRight", 7, 142},
        // category strip
        {"Cat_Left", 4, 89}, {"Cat_Center", 5, 89}, {"Cat_Right", 5, 89},
        // quick-access strip and its cells
        {"RibbonTop", 18, 26}, {"RibbonTopRight", 13, 26}, {"RibbonTop_over", 22, 26}, {"RibbonTop_on", 22, 26},
        // tab frames: selected and hover
        {"Tab_left", 10, 24}, {"Tab_center", 18, 24}, {"Tab_right", 10, 24},
        {"Tab_left_over", 10, 24}, {"Tab_center_over", 37, 24}, {"Tab_right_over", 10, 24},
        // button frames: hover, and pressed or selected
        {"Button_left", 3, 66}, {"Button_center", 49, 66}, {"Button_right", 3, 66},
        {"Button_left_over", 3, 66}, {"Button_center_over", 49, 66}, {"Button_right_over", 3, 66},
        // application button
        {"ButtonRibbonoff", 49, 45}, {"ButtonRibbonover", 49, 45}, {"ButtonRibbonon", 49, 45},
        // window buttons
        {"Minoff", 40, 23}, {"Maxoff", 40, 23}, {"Endoff", 40, 23},
        {"Minon", 40, 23}, {"Maxon", 40, 23}, {"Endon", 40, 23},
        // help icons: web site, help topics, about
        {"ImageHelp0", 22, 22}, {"ImageHelp1", 22, 22}, {"ImageHelp2", 22, 22},
        {"Help_over0", 22, 22}, {"Help_over1", 22, 22}, {"Help_over2", 22, 22},
        {"Help_on0", 22, 22}, {"Help_on1", 22, 22}, {"Help_on2", 22, 22},
        // logo and quick-access icons: open, save, export
        {"ImageICO", 24, 24}, {"Image1", 16, 14}, {"Image2", 14, 14}, {"Image3", 16, 16},
        // design icons
        {"Abut1", 32, 32}, {"Abut2", 32, 32}, {"Abut3", 32, 32}, {"Abut4", 32, 32}, {"Abut5", 32, 32},
        {"Abut6", 32, 32}, {"Pier1", 32, 32}, {"Pier2", 32, 32}, {"Pier3", 32, 32},
        {"Rebar1", 32, 32}, {"Rebar2", 32, 32}, {"Rebar3", 32, 32}, {"Rebar4", 32, 32}, {"Rebar5", 32, 32},
        {"Rebar6", 32, 32},
    };
    return table;
}

QSize PixelSize(const QString& name)
{
    for (const Entry& e : Pictures())
        if (name.compare(QLatin1String(e.Name), Qt::CaseInsensitive) == 0)
            return {e.Width, e.Height};
    return {};
}

QPixmap Picture(const QString& name)
{
    static bool registered = (InitRibbonResources(), true);
    (void)registered;
    // Qt's pixmap cache goes with the application, so no pixmap outlives it.
    const QString key = QStringLiteral(":/ribbon/") + name.toLower() + QStringLiteral(".png");
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap) && pixmap.load(key))
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace RibbonSkin
