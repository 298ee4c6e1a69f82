/*
 * Keeps one process-wide session in a function-local static and creates application objects. It
 * records attach and start attempts in the log. Showing a workbook becomes saving it to a new file
 * and opening that file on the desktop.
 */
#include "SheetSession.h"

#include "Desktop.h"
#include "Notify.h"
#include "SheetApplication.h"
#include "SheetWorkbook.h"

#include <QDir>
#include <QFileInfo>

namespace {
std::shared_ptr<SheetSession>& CurrentSession()
{
    // Lives until process exit; after Use(nullptr) the next Current creates a fresh session.
    static std::shared_ptr<SheetSession> session;
    return session;
}
} // namespace

std::shared_ptr<SheetSession> SheetSession::Create() { return std::shared_ptr<SheetSession>(new SheetSession()); }

std::shared_ptr<SheetSession> SheetSession::Current()
{
    if (!CurrentSession())
        CurrentSession() = Create();
    return CurrentSession();
}

void SheetSession::Use(std::shared_ptr<SheetSession> session) { CurrentSession() = std::move(session); }

std::shared_ptr<SheetApplication> SheetSession::GetActive()
{
    // Recorded directly rather than through Perform; "!!" marks the failed attach in the log.
    if (!m_running) {
        Record("GetActive !! not running");
        throw CadError(kNotRunning, "no spreadsheet program is running");
    }
    Record("GetActive -> " + m_running->Id());
    return m_running;
}

std::shared_ptr<SheetApplication> SheetSession::Start()
{
    // Runs before anything is built, so a refused start creates no application.
    CheckStart(QStringLiteral("the spreadsheet program"));
    auto app = std::shared_ptr<SheetApplication>(new SheetApplication(weak_from_this()));
    m_started.push_back(app);
    // The first started instance stays the running one; later starts give separate applications
    // that GetActive never returns.
    if (!m_running)
        m_running = app;
    Record("Start -> " + app->Id());
    return app;
}

QString SheetSession::Folder() const { return m_folder.isEmpty() ? QDir::tempPath() : m_folder; }

bool SheetSession::Show(SheetWorkbook& workbook)
{
    // A file of its own each time: one the user still has open from an earlier export (or an
    // earlier run) is never overwritten.
    const QDir folder(Folder());
    QString path = folder.filePath(workbook.Name() + ".xlsx");
    // With Book1.xlsx present this tries Book1-2.xlsx, then Book1-3.xlsx, until a name is free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1-%2.xlsx").arg(workbook.Name()).arg(n));
    try {
        workbook.Save(path);
    } catch (const CadError& e) {
        // A failed save records no Open line and reports false.
        Notify::Message(QStringLiteral("无法保存文件:") + path + "\n" + QString::fromStdString(e.what()));
        return false;
    }
    Record("Open " + path);
    // A failed open is only told to the user; the result stays true because the file was saved.
    if (!Desktop::Open(path))
        Notify::Message(QStringLiteral("无法打开文件:") + path);
    return true;
}
