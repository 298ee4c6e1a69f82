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

namespace {
RefusalSink& CurrentSink()
{
    static RefusalSink sink;
    return sink;
}
} // namespace

void Refused(const Refusal& refusal)
{
    if (CurrentSink())
        CurrentSink()(refusal);
}

RefusalSink InstallRefusals(RefusalSink sink)
{
    RefusalSink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

} // namespace Notify
