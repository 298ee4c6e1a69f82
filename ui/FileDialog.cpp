#include "FileDialog.h"

#include "Numbers.h"

#include <QEvent>
#include <QFileDialog>

namespace FileDialog {

namespace {

// The filter chosen last (1-based; 0 before the first dialog): the next dialog starts from it.
int& ChosenFilter()
{
    static int index = 0;
    return index;
}

// Centres the dialog over its owner as it is shown, once.
class CentreOnShow : public QObject {
public:
    explicit CentreOnShow(QWidget* owner) : m_owner(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* dialog = static_cast<QWidget*>(watched);
            dialog->move(CentredOver(m_owner->frameGeometry(), dialog->frameGeometry()));
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget* m_owner;
};

} // namespace

QStringList ToolkitFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& label = parts[i];
        // The toolkit separates patterns by blanks where the filter separates them by ";".
        const QString pattern = parts[i + 1].trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString bracketed = QLatin1Char('(') + pattern + QLatin1Char(')');
        filters << (label.endsWith(bracketed) ? label : label + QLatin1Char(' ') + bracketed);
    }
    return filters;
}

QString WithExtension(const QString& name, const QString& filter, int filterIndex)
{
    if (filter.trimmed().isEmpty() || filterIndex < 1)
        return name;
    const QStringList parts = filter.split(QLatin1Char('|'));
    const qsizetype at = 2 * qsizetype(filterIndex) - 1;
    if (at >= parts.size() || parts[at].trimmed().isEmpty())
        return name;
    const QStringList pieces = parts[at].trimmed().split(QLatin1Char('.'));
    if (pieces.size() < 2 || pieces[1].isEmpty())
        return name;
    const QString extension = pieces[1];
    if (name.toUpper().endsWith(QLatin1Char('.') + extension.toUpper()))
        return name;
    return name + QLatin1Char('.') + extension;
}

QPoint CentredOver(const QRect& owner, const QRect& dialog)
{
    const double x = owner.left() + owner.width() / 2.0 - dialog.width() / 2.0;
    const double y = owner.top() + owner.height() / 2.0 - dialog.height() / 2.0;
    return {Numbers::RoundToLong(x), Numbers::RoundToLong(y)};
}

QString Show(QWidget* owner, const QString& title, const QString& filter, bool save)
{
    QFileDialog dialog(owner, title);
    // The toolkit's own dialog on every desktop, so that it can be centred; the caller asks
    // before a file is replaced. A name that does not exist may be typed in either dialog: opening
    // it tells the user that it is missing.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = ToolkitFilters(filter);
    dialog.setNameFilters(filters);
    int& chosen = ChosenFilter();
    if (chosen >= 1 && chosen <= filters.size())
        dialog.selectNameFilter(filters[chosen - 1]);

    CentreOnShow centre(owner);
    if (owner)
        dialog.installEventFilter(&centre);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    dialog.removeEventFilter(&centre);

    if (const qsizetype index = filters.indexOf(dialog.selectedNameFilter()); index >= 0)
        chosen = int(index) + 1;
    const QStringList files = dialog.selectedFiles();
    if (!accepted || files.isEmpty() || files.first().isEmpty())
        return {};
    return save ? WithExtension(files.first(), filter, chosen) : files.first();
}

} // namespace FileDialog
