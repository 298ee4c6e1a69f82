// The program's start: the toolkit's own dialogs and buttons in Chinese, the desktop opener and the
// message box for messages from code that knows no widgets, then the splash, which loads the stroke
// font and opens the main window. The program runs until its last window is closed.
#include "Desktop.h"
#include "DrawStru.h"
#include "MyWelcome.h"
#include "Notify.h"
#include "ToolkitLanguage.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace {

// An OK button, no icon, and the program's title where the message has none. The box stays on
// top, so the splash can never hide a message it is waiting for.
void ShowMessage(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? DrawStru::ProgramTitle() : title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

void Main()
{
    Notify::Install(ShowMessage);
    // Saved drawings and workbooks are opened through the toolkit's desktop services.
    Desktop::Install([](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
    auto* splash = new MyWelcome;
    splash->show();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(DrawStru::ProgramTitle());
    ToolkitLanguage::Install();
    Main();
    return QApplication::exec();
}
