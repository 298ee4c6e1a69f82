#pragma once
// Messages for the user from code that knows no widgets. The user interface installs the notifier
// that shows a message box; tests install one that keeps the messages; with none installed a
// message goes to standard error so that it is never silently lost.
#include <QString>
#include <functional>

namespace Notify {

using Notifier = std::function<void(const QString& text, const QString& title)>;

// An empty title means the program's own title.
void Message(const QString& text, const QString& title = QString());

// Installs `notifier` and returns the one it replaces.
Notifier Install(Notifier notifier);

} // namespace Notify
