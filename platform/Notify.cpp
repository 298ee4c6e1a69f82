#include "Notify.h"

#include <cstdio>

namespace Notify {

namespace {
Notifier& Current()
{
    static Notifier notifier;
    return notifier;
}
} // namespace

void Message(const QString& text, const QString& title)
{
    if (Current()) {
        Current()(text, title);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
}

Notifier Install(Notifier notifier)
{
    Notifier old = std::move(Current());
    Current() = std::move(notifier);
    return old;
}

} // namespace Notify
