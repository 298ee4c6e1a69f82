#pragma once
// The spreadsheet program as the table export sees it. Starting it gives an application object
// that stays running for the rest of the process, so a later export attaches to it and finds the
// workbooks and sheets written before. "Showing" a workbook saves it as a new .xlsx file in the
// session's folder (the temporary folder) named after the workbook and asks the desktop to open it.
// The session is also the recording backend (AutomationRecorder): it can log every member call in
// order and can be told to fail a chosen member with a chosen automation code; a range's object,
// as a failure names it, is its sheet ("Worksheet#2.Value").
#include "AutomationRecorder.h"

#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class SheetApplication;
class SheetWorkbook;

class SheetSession : public std::enable_shared_from_this<SheetSession>, public AutomationRecorder {
public:
    // The program refuses a value, a name, a reference or an operation.
    static constexpr int32_t kRefused = static_cast<int32_t>(0x800A03ECu);
    // No running instance to attach to.
    static constexpr int32_t kNotRunning = static_cast<int32_t>(0x800401E3u);
    // The workbook could not be written.
    static constexpr int32_t kSaveFailed = static_cast<int32_t>(0x800A0411u);

    static std::shared_ptr<SheetSession> Create();

    // The spreadsheet program of this desktop, shared by every export of the process; created on
    // first use. Use replaces it (tests install a recording one).
    static std::shared_ptr<SheetSession> Current();
    static void Use(std::shared_ptr<SheetSession> session);

    // The running instance; throws CadError(kNotRunning) when none has been started.
    std::shared_ptr<SheetApplication> GetActive();
    // Starts a new instance, which becomes the running one when none runs yet; throws
    // CadError(kCannotCreate) when the program cannot be started (see FailStart).
    std::shared_ptr<SheetApplication> Start();

    // The folder shown workbooks are saved in; the system's temporary folder unless set.
    QString Folder() const;
    void SetFolder(const QString& folder) { m_folder = folder; }
    // Saves the workbook as Folder()/<its name>.xlsx (<its name>-2.xlsx ... when that file exists)
    // and asks the desktop to open the file. A save or open that fails is told to the user;
    // returns whether the file was saved.
    bool Show(SheetWorkbook& workbook);

private:
    friend class SheetObject;
    SheetSession() = default;

    std::shared_ptr<SheetApplication> m_running;
    std::vector<std::shared_ptr<SheetApplication>> m_started; // kept alive, as started programs are
    QString m_folder;
};
