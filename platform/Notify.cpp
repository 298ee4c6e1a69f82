/*
 * Holds one installed notifier and one refusal sink. Message falls back to standard error, while a
 * refusal with no sink installed is dropped.
 */
#include "Notify.h"

#include <cstdio>

namespace Notify {

namespace {

// The one installed function of each kind.
template <class Function>
Function& Installed()
{
    // There is one static per std::function type; Notifier and RefusalSink are distinct types and
    // so get separate slots.
    static Function function;
    return function;
}

template <class Function>
Function Replace(Function function)
{
    Function old = std::move(Installed<Function>());
    Installed<Function>() = std::move(function);
    return old;
}

} // namespace

void Message(const QString& text, const QString& title)
{
    if (const Notifier& notifier = Installed<Notifier>()) {
        notifier(text, title);
        return;
    }
    // The title and the text are converted to UTF-8 for the console.
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
}

Notifier Install(Notifier notifier) { return Replace(std::move(notifier)); }

void Refused(const Refusal& refusal)
{
    if (const RefusalSink& sink = Installed<RefusalSink>())
        sink(refusal);
}

RefusalSink InstallRefusals(RefusalSink sink) { return Replace(std::move(sink)); }

} // namespace Notify
