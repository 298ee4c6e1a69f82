#include "Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Saved drawings and workbooks are opened through the toolkit's desktop services.
    Desktop::Install([](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
    std::printf("Velmora is built, but it has no main window yet: only the drawing layers exist so far.\n");
    return 0;
}
