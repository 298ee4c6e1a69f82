#pragma once
// The running spreadsheet program: its open workbooks, the active one, and its window. Maximising
// the window (or restoring it) is when the program shows the user its result: the active workbook
// is saved and opened on the desktop (SheetSession::Show).
#include "SheetObject.h"

#include <vector>

class SheetWorkbook;
using SheetWorkbookPtr = std::shared_ptr<SheetWorkbook>;

class SheetApplication : public SheetObject {
public:
    static constexpr int32_t kMaximized = -4137;
    static constexpr int32_t kMinimized = -4140;
    static constexpr int32_t kNormal = -4143;

    // A new workbook, which becomes the active one.
    SheetWorkbookPtr WorkbooksAdd();
    // The active workbook; nothing when none is open.
    SheetWorkbookPtr ActiveWorkbook() const { return m_active.lock(); }
    const std::vector<SheetWorkbookPtr>& Workbooks() const { return m_workbooks; }

    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    int32_t WindowState() const { return m_windowState; }
    // Refused for anything but the three window states.
    void setWindowState(int32_t state);

private:
    friend class SheetSession;
    explicit SheetApplication(std::weak_ptr<SheetSession> session);

    std::vector<SheetWorkbookPtr> m_workbooks;
    std::weak_ptr<SheetWorkbook> m_active;
    bool m_visible = false;
    int32_t m_windowState = kNormal;
};
