#include "MainWindowLogic.h"

#include "Guarded.h"
#include "Numbers.h"

MainWindowLogic::MainWindowLogic(const DesignRegistry& registry, Grid& grid, View& view, Ribbon& ribbon,
                                 Shell& shell)
    : m_registry(registry), m_grid(grid), m_view(view), m_ribbon(ribbon), m_shell(shell)
{
}

MainWindowLogic::~MainWindowLogic() { ReleaseDesigns(); }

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
    // Each step on its own: whatever the design made of the entry, the grid shows the design's
    // values again, and a drawing that fails leaves the last one in the view.
    Guarded("applying an edit", [&] { held->SetValue(entry, true); });
    Guarded("reloading the values", [&] { m_grid.SetValue(held->GetValue()); });
    Guarded("redrawing after an edit", [&] { RedrawDesign(false, 0); });
}

void MainWindowLogic::RowChange(int32_t pickKey)
{
    Guarded("highlighting a parameter", [&] { RedrawDesign(false, pickKey); });
}

void MainWindowLogic::HelpInfo(const QString& HelpStr)
{
    Guarded("showing the help text", [&] { m_shell.SetTaskBarText(QStringLiteral("帮助：") + HelpStr); });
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
