#pragma once
// Asks the desktop to open a file with the program the user has chosen for its kind, as a finished
// export (a drawing, a workbook) is shown. The user interface installs the desktop services of its
// toolkit as the opener; tests install one that keeps the paths. With none installed the desktop's
// standard opener (xdg-open) is started.
#include <QString>
#include <functional>

namespace Desktop {

using Opener = std::function<bool(const QString& path)>;

// Whether the desktop accepted the request.
bool Open(const QString& path);

// Installs `opener` and returns the one it replaces.
Opener Install(Opener opener);

} // namespace Desktop
