#include "ProgramStart.h"

#include "Desktop.h"
#include "DrawStru.h"
#include "MyWelcome.h"
#include "Notify.h"
#include "ToolkitLanguage.h"
#include "WholeFile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace ProgramStart {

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

void Prepare() { WholeFile::SurviveFileSizeLimit(); }

int Run(int argc, char** argv)
{
    // Before the toolkit starts: it may write caches of its own.
    Prepare();
    QApplication app(argc, argv);
    QApplication::setApplicationName(DrawStru::ProgramTitle());
    ToolkitLanguage::Install();
    Main();
    return QApplication::exec();
}

} // namespace ProgramStart
