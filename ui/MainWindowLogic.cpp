#include "MainWindowLogic.h"

#include "Guarded.h"
#include "Notify.h"
#include "Numbers.h"
#include "ParamLanguage.h"
#include "ReadTextLines.h"
#include "TemplateFile.h"
#include "WholeFile.h"

#include <QFileInfo>

namespace {

// The ids of the application menu; the quick-access buttons use the first three.
constexpr int32_t OpenCommand = 1, SaveCommand = 2, ExportCommand = 3, ExitCommand = 4;

// The help icons that do something.
constexpr int16_t kWebPageIcon = 0;
constexpr int16_t kAboutIcon = 2;

constexpr double kTwipsPerPixel = 15;

} // namespace

MainWindowLogic::MainWindowLogic(const DesignRegistry& registry, Grid& grid, View& view, Ribbon& ribbon,
                                 Shell& shell, Dialogs& dialogs)
    : m_registry(registry), m_grid(grid), m_view(view), m_ribbon(ribbon), m_shell(shell), m_dialogs(&dialogs),
      m_otherSink(Notify::InstallRefusals([this](const Notify::Refusal& r) { Told(r); }))
{
}

MainWindowLogic::~MainWindowLogic()
{
    Notify::InstallRefusals(std::move(m_otherSink));
    ReleaseDesigns();
}

void MainWindowLogic::CreateDesigns()
{
    ReleaseDesigns();
    for (const DesignRegistry::Entry& e : m_registry.Entries()) {
        Held held{e.code, nullptr, nullptr};
        Guarded("creating a design", [&] {
            if (e.kind == DesignRegistry::Kind::Substructure && e.makeSub)
                held.sub = e.makeSub();
            else if (e.kind == DesignRegistry::Kind::Reinforcement && e.makeReb)
                held.reb = e.makeReb();
        });
        m_designs.push_back(std::move(held));
    }
}

void MainWindowLogic::ReleaseDesigns()
{
    for (Held& held : m_designs) {
        held.sub.reset();
        held.reb.reset();
    }
    m_designs.clear();
}

const MainWindowLogic::Held* MainWindowLogic::Find(int32_t code) const
{
    for (const Held& held : m_designs)
        if (held.code == code)
            return held.Present() ? &held : nullptr;
    return nullptr;
}

SubStrPtr MainWindowLogic::Substructure(int32_t code) const
{
    const Held* held = Find(code);
    return held ? held->sub : nullptr;
}

RebStrPtr MainWindowLogic::Reinforcement(int32_t code) const
{
    const Held* held = Find(code);
    return held ? held->reb : nullptr;
}

int32_t MainWindowLogic::TypeCode() const
{
    return Numbers::RoundToLong(Numbers::LeadingNumber(m_ribbon.CurButtonID()));
}

QString MainWindowLogic::ValueEntry(const QString& ParamKey, const QString& Value, int32_t ComboIndex)
{
    return ParamKey + QLatin1Char('=') + (ComboIndex >= 0 ? QString::number(ComboIndex) : Value);
}

namespace {

// A number as the user reads it: the grid's trailing point of a whole number left off.
QString AsRead(const QString& value)
{
    return value.endsWith(QLatin1Char('.')) && Numbers::IsNumber(value) ? value.chopped(1) : value;
}

} // namespace

QString MainWindowLogic::RefusalLine(const Notify::Refusal& r, const QString& label)
{
    return label + QStringLiteral("：") + AsRead(r.typed) + QLatin1Char(' ') + r.reason +
           (r.changed ? QStringLiteral("，取 ") : QStringLiteral("，保留 ")) + AsRead(r.kept);
}

QString MainWindowLogic::OpenedRefusalsMessage(const QStringList& lines)
{
    return QStringLiteral("模板中的下列数值没有按原样采用：\n") + lines.join(QLatin1Char('\n'));
}

QString MainWindowLogic::LabelOf(const QString& key) const
{
    // The design the value went to: the template's while one opens, else the one shown.
    const Held* held = Find(m_opening ? m_openingCode : TypeCode());
    if (!held)
        return key;
    std::vector<ParamRow> rows;
    std::vector<ParamGroup> groups;
    ParamLanguage::Parse(held->GetParam(0), rows, groups);
    for (const ParamRow& row : rows)
        if (row.Key == key)
            return row.Name;
    return key;
}

void MainWindowLogic::Told(const Notify::Refusal& refusal)
{
    // Named as the grid names the row, which is what the user knows it by.
    const QString line = RefusalLine(refusal, LabelOf(refusal.key));
    if (m_opening) {
        m_openRefused << line;
        return;
    }
    // A refusal outside an edit (the grid's own) stands alone; those of one edit share the line.
    if (!m_editing)
        m_refused.clear();
    m_refused << line;
    Guarded("showing a refused value", [&] { ShowStatus(); });
}

void MainWindowLogic::ShowStatus()
{
    m_shell.SetTaskBarText(m_refused.isEmpty() ? QStringLiteral("帮助：") + m_help
                                               : m_refused.join(QStringLiteral("；")));
}

// ---- handlers ---------------------------------------------------------------------------------

void MainWindowLogic::ButtonClick(const QString& ID)
{
    const int32_t code = Numbers::RoundToLong(Numbers::LeadingNumber(ID));
    // The label and the column's layout follow the button even when no design answers it.
    Guarded("showing the reinforcement label", [&] { m_shell.SetLabInfoVisible(code > 900); });
    Guarded("laying out the parameter column", [&] { m_shell.ResizeParamPanel(); });
    const Held* held = Find(code);
    if (!held)
        return;
    // What the help line said of another design's value goes with its rows.
    m_refused.clear();
    Guarded("selecting a design", [&] {
        m_grid.SetName(held->GetParam(0));
        m_grid.SetValue(held->GetValue());
        RedrawDesign(true, 0);
    });
}

void MainWindowLogic::TabClick()
{
    Guarded("showing the parameter column", [&] { m_shell.ShowParamPanel(); });
    Guarded("laying out the window", [&] { m_shell.ResizeMainPanel(); });
    ButtonClick(m_ribbon.CurButtonID());
}

void MainWindowLogic::ValueChange(const QString& ParamKey, const QString& Value, int32_t ComboIndex)
{
    const Held* held = Find(TypeCode());
    if (!held)
        return;
    const QStringList entry{ValueEntry(ParamKey, Value, ComboIndex)};
    // The line saying an earlier value was refused goes once a value is taken; a refused one
    // says so instead.
    const bool refusedBefore = !m_refused.isEmpty();
    m_refused.clear();
    // Each step on its own: whatever the design made of the entry, the grid shows the design's
    // values again, and a drawing that fails leaves the last one in the view.
    m_editing = true;
    Guarded("applying an edit", [&] { held->SetValue(entry, true); });
    m_editing = false;
    if (refusedBefore && m_refused.isEmpty())
        Guarded("showing the help text", [&] { ShowStatus(); });
    Guarded("reloading the values", [&] { m_grid.SetValue(held->GetValue()); });
    Guarded("redrawing after an edit", [&] { RedrawDesign(false, 0); });
}

void MainWindowLogic::RowChange(int32_t pickKey)
{
    Guarded("highlighting a parameter", [&] { RedrawDesign(false, pickKey); });
}

void MainWindowLogic::HelpInfo(const QString& HelpStr)
{
    m_help = HelpStr;
    Guarded("showing the help text", [&] { ShowStatus(); });
}

void MainWindowLogic::PickEntity(int32_t pickKey)
{
    Guarded("opening a picked parameter", [&] { m_grid.GetInputBox(pickKey); });
}

void MainWindowLogic::ToDWGstart()
{
    Guarded("export start", [&] { m_shell.SetWaitCursor(true); });
    Guarded("export start", [&] { m_shell.ProcessPendingEvents(); });
    Guarded("export start", [&] { m_shell.SetInputEnabled(false); });
}

void MainWindowLogic::ToDWGend()
{
    Guarded("export end", [&] { m_shell.SetWaitCursor(false); });
    Guarded("export end", [&] { m_shell.ProcessPendingEvents(); });
    Guarded("export end", [&] { m_shell.SetInputEnabled(true); });
}

void MainWindowLogic::Activate()
{
    Guarded("fitting the drawing", [&] { m_view.ZoomAll(); });
}

// The current design's drawing into the view; the code is read anew from the ribbon. A design
// that has none keeps the view as it is.
void MainWindowLogic::RedrawDesign(bool zoom, int32_t highlightKey)
{
    const Held* held = Find(TypeCode());
    if (!held)
        return;
    glBlockPtr block;
    if (held->sub) {
        block = held->sub->DrawStructure(std::nullopt, QString());
    } else {
        block = held->reb->Draw(false, std::nullopt);
        // Asked at once: some summaries hold totals that this drawing computed.
        const QString info = held->reb->GetRebInfo();
        m_shell.SetLabInfoText(QStringLiteral("配筋信息：\r\n") + info);
    }
    if (!block)
        return;
    block->setHighLightKey(highlightKey);
    m_view.SetModelSpace(block);
    if (zoom)
        m_view.ZoomAll();
}

// ---- commands ----------------------------------------------------------------------------------

// The commit raises the grid's ValueChange, whose handler has reloaded the grid and redrawn before
// this returns: the command then runs on the values the user sees.
void MainWindowLogic::CommitEdit()
{
    Guarded("ending the edit", [&] { m_grid.EndEdit(); });
}

const std::vector<MainWindowLogic::MenuItem>& MainWindowLogic::ApplicationMenu()
{
    static const std::vector<MenuItem> items{
        {OpenCommand, QStringLiteral("打开模板(&O)")},
        {SaveCommand, QStringLiteral("保存模板(&S)")},
        {ExportCommand, QStringLiteral("输出到AutoCAD(&C)")},
        {0, QStringLiteral("-")},
        {ExitCommand, QStringLiteral("退出(Q)")},
    };
    return items;
}

QPoint MainWindowLogic::MenuCorner(QPoint cursor, float X, float Y)
{
    return {Numbers::RoundToLong(cursor.x() - X / kTwipsPerPixel),
            Numbers::RoundToLong(cursor.y() - Y / kTwipsPerPixel + 45)};
}

void MainWindowLogic::RunCommand(int32_t id)
{
    switch (id) {
    case OpenCommand: OpenTemplate(); break;
    case SaveCommand: SaveTemplate(); break;
    case ExportCommand:
        CommitEdit();
        Guarded("export", [&] { m_shell.ExportDrawing(); });
        break;
    case ExitCommand:
        CommitEdit();
        Guarded("closing the window", [&] { m_shell.CloseWindow(); });
        break;
    default: break; // the menu dismissed
    }
}

void MainWindowLogic::MainMenuClick(float X, float Y)
{
    CommitEdit();
    int32_t id = 0;
    Guarded("application menu", [&] { id = m_shell.TrackMenu(ApplicationMenu(), MenuCorner(m_shell.CursorPos(), X, Y)); });
    RunCommand(id);
}

void MainWindowLogic::MenuClick(const QString& ID)
{
    const double id = Numbers::LeadingNumber(ID);
    for (int32_t command : {OpenCommand, SaveCommand, ExportCommand})
        if (id == command)
            RunCommand(command);
}

void MainWindowLogic::HelpClick(int16_t Index)
{
    if (Index == kWebPageIcon)
        Guarded("opening the web page", [&] { m_shell.OpenWebPage(); });
    else if (Index == kAboutIcon)
        Guarded("about box", [&] { m_shell.ShowAbout(); });
}

void MainWindowLogic::SaveTemplate()
{
    CommitEdit();
    Guarded("saving a template", [&] {
        // A type without a design has no values: no dialog, no file.
        if (TypeCode() < 300 || !Find(TypeCode()))
            return;
        const QString path = m_dialogs->FileDialog(QStringLiteral("保存"), TemplateFile::DialogFilter(), true);
        if (path.isEmpty())
            return;
        if (QFileInfo::exists(path) && !m_dialogs->AskYesNo(QStringLiteral("文件已经存在，是否替换？")))
            return;
        const int32_t code = TypeCode();
        const Held* held = Find(code);
        if (!held)
            return;
        QString reason;
        if (!WholeFile::Save(path, TemplateFile::Write(code, held->GetValue()), &reason))
            Notify::Message(QStringLiteral("文件:") + path + QStringLiteral("保存失败!\n") + reason);
    });
}

void MainWindowLogic::OpenTemplate()
{
    CommitEdit();
    Guarded("opening a template", [&] {
        const QString path = m_dialogs->FileDialog(QStringLiteral("打开"), TemplateFile::DialogFilter(), false);
        if (path.isEmpty())
            return;
        using O = TemplateFile::Result::Outcome;
        const TemplateFile::Result file =
            TemplateFile::Open(path, [this](int32_t code) { return Find(code) != nullptr; });
        switch (file.outcome) {
        case O::Ignored: return;
        case O::NotFound: Notify::Message(MissingFileMessage(path)); return;
        case O::WrongFormat: Notify::Message(QStringLiteral("此文件格式不正确!")); return;
        case O::Opened: break;
        }
        // The stored values as they are, without adjusting; then the type is selected, which
        // loads the grid and draws, after the tab's remembered design when the tab changes. The
        // values the design did not take as stored are listed once, over the opened design.
        m_openRefused.clear();
        m_opening = true;
        m_openingCode = file.code;
        Guarded("applying a template", [&] { Find(file.code)->SetValue(file.entries, false); });
        m_opening = false;
        m_ribbon.setCurButtonID(QString::number(file.code));
        if (!m_openRefused.isEmpty())
            Notify::Message(OpenedRefusalsMessage(m_openRefused));
    });
}
