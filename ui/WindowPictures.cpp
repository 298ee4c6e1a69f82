#include "WindowPictures.h"

// The resources live in a static library; registering them here keeps them linked in.
static void InitWindowResources() { Q_INIT_RESOURCE(window); }

namespace WindowPictures {

QPixmap Picture(const QString& name)
{
    static const bool registered = (InitWindowResources(), true);
    (void)registered;
    return QPixmap(QStringLiteral(":/window/") + name + QStringLiteral(".png"));
}

} // namespace WindowPictures
