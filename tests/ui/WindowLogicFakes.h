#pragma once
// Fakes of the grid, the view, the ribbon, the window, the user's answers and the designs for the
// main window's handlers: every call they get is logged as a line, and what they answer is set by
// the test. The fixture holds a window's logic over the registry's fifteen codes with fakes for
// 401 and 1001, 402 without a design, a factory that throws for 403, and no 1005 at all.
#include "MainWindowLogic.h"
#include "NotifierScope.h"
#include "RibbonContents.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace WindowFakes {

struct Log {
    QStringList lines;
    void operator()(const QString& line) { lines << line; }
    QStringList Take() { return std::exchange(lines, {}); }
};

// What a fake design does wrong, when asked.
struct Faults {
    bool getParam = false, setValue = false, draw = false;
};

class FakeSub : public SubStr {
public:
    FakeSub(int32_t code, Log& log, const Faults& faults) : m_code(QString::number(code)), m_log(log), m_faults(faults)
    {
        m_log("make " + m_code);
    }
    ~FakeSub() override { m_log("release " + m_code); }

    void AutoAdjust(int32_t) override { m_log(m_code + ".AutoAdjust"); }
    glBlockPtr DrawPLAN(bool, bool, int32_t) override { return std::make_shared<glBlock>(); }
    glBlockPtr DrawHDM(const GroundPoints&, bool, bool, double) override { return std::make_shared<glBlock>(); }
    glBlockPtr DrawStructure(const GroundPoints& PtsDMX, const QString& ApplyPileNO) override
    {
        m_log(QStringLiteral("%1.DrawStructure(%2, \"%3\")").arg(m_code, PtsDMX ? "points" : "none", ApplyPileNO));
        if (m_faults.draw)
            throw std::runtime_error("drawing failed");
        auto b = std::make_shared<glBlock>();
        b->name = m_code + " sheet " + QString::number(++m_drawings);
        return b;
    }
    QStringList GetParam(int32_t Key) override
    {
        m_log(QStringLiteral("%1.GetParam(%2)").arg(m_code).arg(Key));
        if (m_faults.getParam)
            throw std::runtime_error("no list");
        return {"&" + m_code + "&a=a=6", "b=b"};
    }
    QStringList GetValue() override
    {
        m_log(m_code + ".GetValue");
        return m_values;
    }
    void SetValue(const QStringList& vData, bool AutoAdjust) override
    {
        m_log(QStringLiteral("%1.SetValue(%2, %3)").arg(m_code, vData.join('|'), AutoAdjust ? "true" : "false"));
        if (m_faults.setValue)
            throw std::runtime_error("refused");
        m_values = vData;
    }
    std::shared_ptr<SubStr> Clone() override { return nullptr; }

private:
    QString m_code;
    Log& m_log;
    const Faults& m_faults;
    QStringList m_values{"a=1", "b=2"};
    int m_drawings = 0;
};

class FakeReb : public RebStr {
public:
    FakeReb(int32_t code, Log& log) : m_code(code), m_log(log) { m_log(QStringLiteral("make %1").arg(code)); }
    ~FakeReb() override { m_log(QStringLiteral("release %1").arg(m_code)); }

    int32_t ID() override { return m_code; }
    QString GetRebInfo() override
    {
        m_log(QStringLiteral("%1.GetRebInfo").arg(m_code));
        return QStringLiteral("总重 %1 kg").arg(m_drawings * 100);
    }
    glBlockPtr Draw(bool DesignMode, const SheetData& vSheetData) override
    {
        m_log(QStringLiteral("%1.Draw(%2, %3)").arg(m_code).arg(DesignMode ? "true" : "false", vSheetData ? "data" : "none"));
        auto b = std::make_shared<glBlock>();
        b->name = QStringLiteral("%1 sheet %2").arg(m_code).arg(++m_drawings);
        return b;
    }
    QStringList GetParam(int32_t Key) override
    {
        m_log(QStringLiteral("%1.GetParam(%2)").arg(m_code).arg(Key));
        return {"c=c"};
    }
    QStringList GetValue() override
    {
        m_log(QStringLiteral("%1.GetValue").arg(m_code));
        return {"c=3"};
    }
    void SetValue(const QStringList& vData, bool AutoAdjust) override
    {
        m_log(QStringLiteral("%1.SetValue(%2, %3)").arg(m_code).arg(vData.join('|'), AutoAdjust ? "true" : "false"));
    }

private:
    int32_t m_code;
    Log& m_log;
    int m_drawings = 0;
};

struct FakeControls : MainWindowLogic::Grid,
                      MainWindowLogic::View,
                      MainWindowLogic::Ribbon,
                      MainWindowLogic::Shell,
                      MainWindowLogic::Dialogs {
    Log& log;
    QString current = QStringLiteral("401");
    bool failCursor = false;
    // The ribbon's click of a selected button (the fixture hands it to the logic).
    std::function<void(const QString&)> click;
    QPoint cursor{500, 300};
    int32_t menuChoice = 0; // what the user picks in the application menu
    QString path;           // what the user chooses in a file dialog ("" cancels)
    bool replace = false;   // the answer to the question before a file is replaced
    // What is typed into the grid's open editor and not confirmed, "key=value"; empty: no editor
    // is open. Ending the edit commits it through `commit`, as the grid raises ValueChange.
    QString typed;
    std::function<void(const QString& key, const QString& value)> commit;
    explicit FakeControls(Log& l) : log(l) {}

    void SetName(const QStringList& lines) override { log("grid.SetName " + lines.join('|')); }
    void SetValue(const QStringList& entries) override { log("grid.SetValue " + entries.join('|')); }
    void GetInputBox(int32_t key) override { log(QStringLiteral("grid.GetInputBox %1").arg(key)); }
    void EndEdit() override
    {
        if (typed.isEmpty())
            return;
        log("grid.EndEdit " + typed);
        const QString entry = std::exchange(typed, {});
        if (commit)
            commit(entry.section('=', 0, 0), entry.section('=', 1));
    }
    void SetModelSpace(const glBlockPtr& block) override
    {
        log(QStringLiteral("view.ModelSpace %1, highlight %2").arg(block->name).arg(block->HighLightKey()));
    }
    void ZoomAll() override { log("view.ZoomAll"); }
    QString CurButtonID() const override { return current; }
    // As the ribbon: a design button becomes current and is clicked; anything else does nothing.
    void setCurButtonID(const QString& ID) override
    {
        log("ribbon.CurButtonID " + ID);
        if (!RibbonContents::DesignButtonIDs().contains(ID))
            return;
        current = ID;
        if (click)
            click(ID);
    }
    void SetLabInfoVisible(bool visible) override { log(visible ? "LabInfo shown" : "LabInfo hidden"); }
    void SetLabInfoText(const QString& text) override { log("LabInfo " + text); }
    void SetTaskBarText(const QString& text) override { log("TaskBarText " + text); }
    void ShowParamPanel() override { log("SplitPanel2 shown"); }
    void ResizeMainPanel() override { log("SplitPanel1.ResizeChildControl"); }
    void ResizeParamPanel() override { log("SplitPanel2.ResizeChildControl"); }
    void SetWaitCursor(bool on) override
    {
        if (failCursor)
            throw std::runtime_error("no cursor");
        log(on ? "cursor wait" : "cursor default");
    }
    void SetInputEnabled(bool on) override { log(on ? "enabled" : "disabled"); }
    void ProcessPendingEvents() override { log("pending events"); }
    void ExportDrawing() override { log("export"); }
    void CloseWindow() override { log("close"); }
    void OpenWebPage() override { log("web page"); }
    void ShowAbout() override { log("about box"); }
    QPoint CursorPos() const override { return cursor; }
    int32_t TrackMenu(const std::vector<MainWindowLogic::MenuItem>& items, QPoint corner) override
    {
        QStringList entries;
        for (const MainWindowLogic::MenuItem& item : items)
            entries << QStringLiteral("%1 %2").arg(item.id).arg(item.text);
        log(QStringLiteral("menu at %1,%2: %3").arg(corner.x()).arg(corner.y()).arg(entries.join('|')));
        return menuChoice;
    }

    QString FileDialog(const QString& title, const QString& filter, bool save) override
    {
        log(QStringLiteral("%1 dialog \"%2\" %3").arg(save ? "save" : "open", title, filter));
        return path;
    }
    bool AskYesNo(const QString& text) override
    {
        log("ask " + text);
        return replace;
    }
};

// The registry's fifteen codes with fakes for 401 and 1001, 402 without a design, a factory that
// throws for 403, and no 1005 at all.
class WindowLogic : public ::testing::Test {
protected:
    WindowLogic()
        : registry(Entries()), controls(log), logic(registry, controls, controls, controls, controls, controls)
    {
        controls.click = [this](const QString& ID) { logic.ButtonClick(ID); };
        controls.commit = [this](const QString& key, const QString& value) { logic.ValueChange(key, value, -1); };
        logic.CreateDesigns();
        log.Take();
    }

    std::vector<DesignRegistry::Entry> Entries()
    {
        std::vector<DesignRegistry::Entry> entries;
        for (const DesignRegistry::Entry& e : DesignRegistry::Program().Entries())
            entries.push_back({e.code, e.kind, nullptr, nullptr});
        entries[0].makeSub = [this] { return std::make_shared<FakeSub>(401, log, faults); };
        entries[2].makeSub = []() -> SubStrPtr { throw std::runtime_error("cannot make it"); };
        entries[9].makeReb = [this] { return std::make_shared<FakeReb>(1001, log); };
        return entries;
    }

    Log log;
    Faults faults;
    QStringList messages;
    NotifierScope notifier{[this](const QString& text, const QString& title) { messages << title + "|" + text; }};
    DesignRegistry registry;
    FakeControls controls;
    MainWindowLogic logic;
};


} // namespace WindowFakes
