#pragma once
// What the main window does with the user's requests, without a widget: it owns one design of
// each built type, turns a ribbon click into the grid's lists and values and a new drawing, an
// edit into one value entry for the design, a selected row into a highlighted drawing, a pick
// into the grid's editor, and the export's start and end into a busy window. Its commands save
// the current design as a template and open one into the design of its type, export, close the
// window, and answer the help icons. It reaches the grid, the view, the ribbon, the window around
// them and the user's answers through the narrow faces below; DrawStru wires the real controls to
// them, the tests fakes that log the calls.
//
// Nothing a design or a control throws leaves a handler: the step that failed is dropped and the
// view keeps the drawing it shows.
#include "DesignRegistry.h"
#include "Notify.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class MainWindowLogic {
public:
    // The parameter grid.
    class Grid {
    public:
        virtual ~Grid() = default;
        virtual void SetName(const QStringList& lines) = 0;
        virtual void SetValue(const QStringList& entries) = 0;
        // Selects the row of the pick key and opens its editor.
        virtual void GetInputBox(int32_t key) = 0;
        // Commits the open editor as leaving it does; nothing when none is open.
        virtual void EndEdit() = 0;
    };

    // The drawing view.
    class View {
    public:
        virtual ~View() = default;
        virtual void SetModelSpace(const glBlockPtr& block) = 0;
        virtual void ZoomAll() = 0;
    };

    // The ribbon: its current button is the current type code, and no other copy of it exists.
    class Ribbon {
    public:
        virtual ~Ribbon() = default;
        virtual QString CurButtonID() const = 0;
        // Selects the button: the ribbon switches to its tab first when needed (which loads the
        // tab's remembered button), then raises its click. An identifier of no button does nothing.
        virtual void setCurButtonID(const QString& ID) = 0;
    };

    // An entry of the application menu; id 0 is the separator.
    struct MenuItem {
        int32_t id;
        QString text;
    };

    // The window around the controls: the panels, the labels, the cursor and the input.
    class Shell {
    public:
        virtual ~Shell() = default;
        virtual void SetLabInfoVisible(bool visible) = 0;
        virtual void SetLabInfoText(const QString& text) = 0;
        virtual void SetTaskBarText(const QString& text) = 0;
        virtual void ShowParamPanel() = 0;   // the parameter column in the outer panel
        virtual void ResizeMainPanel() = 0;  // the outer panel: view | parameter column
        virtual void ResizeParamPanel() = 0; // the parameter column: grid over LabInfo
        virtual void SetWaitCursor(bool on) = 0;
        virtual void SetInputEnabled(bool on) = 0;
        virtual void ProcessPendingEvents() = 0;
        // The commands that leave the window's own handlers.
        virtual void ExportDrawing() = 0;
        virtual void CloseWindow() = 0;
        virtual void OpenWebPage() = 0; // the maker's web page on the desktop
        virtual void ShowAbout() = 0; // modal: returns once the box is closed
        // The mouse cursor on the screen, in pixels.
        virtual QPoint CursorPos() const = 0;
        // Shows a popup menu with its top-left corner at `corner` (screen pixels) and waits for
        // the user: the chosen item's id, 0 when the menu was dismissed.
        virtual int32_t TrackMenu(const std::vector<MenuItem>& items, QPoint corner) = 0;
    };

    // What the user is asked while saving and opening a template.
    class Dialogs {
    public:
        virtual ~Dialogs() = default;
        // The path chosen in the open or save dialog; empty when cancelled.
        virtual QString FileDialog(const QString& title, const QString& filter, bool save) = 0;
        // A question answered with Yes (true) or No.
        virtual bool AskYesNo(const QString& text) = 0;
    };

    MainWindowLogic(const DesignRegistry& registry, Grid& grid, View& view, Ribbon& ribbon, Shell& shell,
                    Dialogs& dialogs);
    ~MainWindowLogic();
    MainWindowLogic(const MainWindowLogic&) = delete;
    MainWindowLogic& operator=(const MainWindowLogic&) = delete;

    // One design of each built type, in the registry's order; a factory that throws leaves its
    // type without a design.
    void CreateDesigns();
    // Releases them in the same order.
    void ReleaseDesigns();

    // --- handlers of the controls' events -------------------------------------------------------
    void ButtonClick(const QString& ID);
    void TabClick();
    void ValueChange(const QString& ParamKey, const QString& Value, int32_t ComboIndex);
    void RowChange(int32_t pickKey);
    void HelpInfo(const QString& HelpStr);
    void PickEntity(int32_t pickKey);
    void ToDWGstart();
    void ToDWGend();
    // The window became active: the drawing is fitted again.
    void Activate();

    // What is typed into the grid's open editor and not yet confirmed counts: it is committed to
    // the design shown, as leaving the editor commits it, before a command reads, writes or
    // replaces the values. The commands below call it first; the window calls it before the
    // ribbon acts (the ribbon never takes the keyboard focus, so the editor is not left) and
    // before it closes.
    void CommitEdit();

    // --- commands -----------------------------------------------------------------------------------
    // The application button released at (X, Y) twips inside it: the application menu.
    void MainMenuClick(float X, float Y);
    // A quick-access button: "1" opens a template, "2" saves one, "3" exports.
    void MenuClick(const QString& ID);
    // A help icon: 0 the web page, 2 the about box; the others do nothing.
    void HelpClick(int16_t Index);
    // Writes the current design's values to a template file the user chooses.
    void SaveTemplate();
    // Reads a template file the user chooses into the design of its type, and selects that type.
    void OpenTemplate();

    // The application menu's entries, in order.
    static const std::vector<MenuItem>& ApplicationMenu();
    // Where the menu's corner goes: 45 pixels below the application button's top-left corner,
    // found from the cursor and its place (X, Y) inside the button in twips; halves to even.
    static QPoint MenuCorner(QPoint cursor, float X, float Y);
    // The dialogs the user answers; the window's own unless a test puts its own in.
    void SetDialogs(Dialogs& dialogs) { m_dialogs = &dialogs; }

    // The ribbon's current button as a type code (its leading number, halves to even).
    int32_t TypeCode() const;
    // The design object held for a code; null when the code has none.
    SubStrPtr Substructure(int32_t code) const;
    RebStrPtr Reinforcement(int32_t code) const;

    // The entry a grid edit becomes: the option index of a drop-down row, else the committed text.
    static QString ValueEntry(const QString& ParamKey, const QString& Value, int32_t ComboIndex);

    // One line saying what became of a value that was refused or changed on the way in:
    // "背墙厚：99999999 超出允许范围，保留 35", "桩根数：150 超过最大值，取 100".
    static QString RefusalLine(const Notify::Refusal& refusal, const QString& label);
    // The message after opening a template whose values were not all taken as stored.
    static QString OpenedRefusalsMessage(const QStringList& lines);

private:
    struct Held {
        int32_t code;
        SubStrPtr sub;
        RebStrPtr reb;
        bool Present() const { return sub || reb; }
        QStringList GetParam(int32_t key) const { return sub ? sub->GetParam(key) : reb->GetParam(key); }
        QStringList GetValue() const { return sub ? sub->GetValue() : reb->GetValue(); }
        void SetValue(const QStringList& v, bool adjust) const { sub ? sub->SetValue(v, adjust) : reb->SetValue(v, adjust); }
    };

    const Held* Find(int32_t code) const;
    // A value the grid or a design did not take as given: said in the help line, or kept for the
    // message after a template was opened.
    void Told(const Notify::Refusal& refusal);
    // The grid's label of a parameter key of the design a value went to; the key when it has none.
    QString LabelOf(const QString& key) const;
    // The help line: what became of the last edit's value while it was refused, else the help of
    // the selected row.
    void ShowStatus();
    void RedrawDesign(bool zoom, int32_t highlightKey);
    // A command of the application menu by its id; the quick-access buttons share 1 to 3.
    void RunCommand(int32_t id);

    const DesignRegistry& m_registry;
    Grid& m_grid;
    View& m_view;
    Ribbon& m_ribbon;
    Shell& m_shell;
    Dialogs* m_dialogs;
    std::vector<Held> m_designs;

    Notify::RefusalSink m_otherSink; // the sink this window's replaced, put back when it goes
    QString m_help;                  // the selected row's help text
    QStringList m_refused;           // the last edit's refused values, shown until an edit succeeds
    bool m_editing = false;          // an edit is with the design: what it refuses belongs to it
    bool m_opening = false;          // a template's values are with the design
    int32_t m_openingCode = 0;       // of the design the template's values go to
    QStringList m_openRefused;
};
