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

// A value the user or a template gave that a design did not take as given. The window says so in
// its help line (or lists them after opening a template), so an edit is never silently undone.
struct Refusal {
    QString key;    // the parameter's key as the entry gave it
    QString typed;  // the value text as given
    QString kept;   // what the design holds afterwards, as its value list writes it
    QString reason; // why, in a few words: "超出允许范围", "不是有效数值", "须为整数" ...
    bool changed = false; // taken but changed on the way in (kept is what was stored); else refused
};
using RefusalSink = std::function<void(const Refusal&)>;

// Tells the installed sink; with none installed the refusal is dropped, as nobody typed it.
void Refused(const Refusal& refusal);

// Installs `sink` and returns the one it replaces.
RefusalSink InstallRefusals(RefusalSink sink);

} // namespace Notify
