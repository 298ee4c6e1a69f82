#include "UiFont.h"

#include <QStringList>

namespace UiFont {

QFont SongTi(double pointSize)
{
    QFont font;
    // The first family installed wins; the set-up installs AR PL UMing.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("AR PL UMing TW"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(pointSize);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace UiFont
