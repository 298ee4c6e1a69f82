#pragma once
// The program's ribbon: its logo and title, the three quick-access buttons, the two tabs, the
// three categories and the fifteen design buttons, whose identifiers are the designs' type codes.
#include <QStringList>

class TabToolBar;

namespace RibbonContents {

// Fills the ribbon and lays it out; the general-arrangement tab is shown with the column
// abutment (401) as its selected button, and no event is raised.
void BuildRibbon(TabToolBar& bar);

// The design buttons' identifiers, the type codes, in ribbon order.
QStringList DesignButtonIDs();

} // namespace RibbonContents
