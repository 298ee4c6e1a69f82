/*
 * Sends open requests to the installed opener, or starts xdg-open detached when none is installed.
 */
#include "Desktop.h"

#include <QProcess>

namespace Desktop {

namespace {
Opener& Current()
{
    static Opener opener;
    return opener;
}
} // namespace

bool Open(const QString& path)
{
    if (Current())
        return Current()(path);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

Opener Install(Opener opener)
{
    // The next line refills the slot that this move leaves behind.
    Opener old = std::move(Current());
    Current() = std::move(opener);
    return old;
}

} // namespace Desktop
