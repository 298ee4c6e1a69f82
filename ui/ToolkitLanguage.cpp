/*
 * Installs the toolkit's Chinese translator from its translations directory, parented to the
 * application, then sets the default locale to Chinese; a static pointer makes later calls return
 * true at once.
 */
#include "ToolkitLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ToolkitLanguage {

bool Install()
{
    static QTranslator* installed = nullptr;
    if (installed)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        qWarning("the toolkit's Chinese translations (qtbase_zh_CN.qm) are not installed");
        // Deleting it leaves the static pointer null, so a later call tries again.
        delete translator;
        return false;
    }
    installed = translator;
    // The dialogs' dates, sizes and kinds of file follow the toolkit's language too.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    return true;
}

} // namespace ToolkitLanguage
