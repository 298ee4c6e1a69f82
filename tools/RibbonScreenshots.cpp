// Pictures of the ribbon and the split panel for docs/: the ribbon on each tab, a hover look,
// and a window holding both. Run through tools/screenshots.sh.
#include "RibbonContents.h"
#include "SplitPanel.h"
#include "TabToolBar.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cstdio>

namespace {

// A plain window that places the ribbon at its top and the split panel under it.
class Host : public QWidget {
public:
    Host()
    {
        bar = new TabToolBar(this);
        panel = new SplitPanel(this);
        panel->setBackColor(0xEFCBB0); // RGB (176, 203, 239)
        auto* view = new QLabel(QStringLiteral("视图"), panel);
        auto* grid = new QLabel(QStringLiteral("参数"), panel);
        for (QLabel* l : {view, grid}) {
            l->setAlignment(Qt::AlignCenter);
            l->setAutoFillBackground(true);
            l->setStyleSheet(QStringLiteral("background: white; color: #667; border: 1px solid #9ab;"));
        }
        panel->setVerticalValue(4500);
    }

    TabToolBar* bar;
    SplitPanel* panel;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        bar->setGeometry(0, 0, width(), bar->height());
        panel->setGeometry(0, bar->height(), width(), height() - bar->height());
    }
};

bool Save(const QPixmap& p, const QString& path)
{
    const bool ok = p.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

void MoveTo(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    Host host;
    host.resize(1100, 520);
    RibbonContents::BuildRibbon(*host.bar);
    host.show();
    host.bar->setCurButtonID(QStringLiteral("401"));
    app.processEvents();

    bool ok = Save(host.bar->grab(), dir + QStringLiteral("/ribbon-general.png"));

    // Hover over the rib abutment's button.
    const auto& els = host.bar->Model().ButtonElements();
    MoveTo(host.bar, TabToolBar::ToPixels(els[2].Mouse).center());
    app.processEvents();
    ok = Save(host.bar->grab(), dir + QStringLiteral("/ribbon-hover.png")) && ok;
    MoveTo(host.bar, QPoint(host.bar->width() / 2, host.bar->height() - 2));

    host.bar->setCurButtonID(QStringLiteral("1001"));
    app.processEvents();
    ok = Save(host.bar->grab(), dir + QStringLiteral("/ribbon-reinforcement.png")) && ok;

    ok = Save(host.grab(), dir + QStringLiteral("/ribbon-and-split-panel.png")) && ok;
    return ok ? 0 : 1;
}
