#include "Pointers.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace Pointers {

namespace {

// Outlined in black, filled in white: readable on the black drawing and on light windows.
void Stroke(QPainter& p, const QPainterPath& path, qreal width = 1.5)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QCursor Draw(int index)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    QPoint hot(16, 16);
    switch (index) {
    case Pan: { // four arrows from the centre
        for (auto [dx, dy] : std::array<std::pair<int, int>, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}) {
            const QPointF tip(16 + 13 * dx, 16 + 13 * dy);
            path.moveTo(16, 16);
            path.lineTo(tip);
            path.moveTo(tip - QPointF(4 * dx + 4 * dy, 4 * dy + 4 * dx));
            path.lineTo(tip);
            path.lineTo(tip - QPointF(4 * dx - 4 * dy, 4 * dy - 4 * dx));
        }
        Stroke(p, path);
        break;
    }
    case Zoom: { // a magnifier, hot spot in the lens
        path.addEllipse(QPointF(12, 12), 8, 8);
        path.moveTo(18, 18);
        path.lineTo(29, 29);
        path.moveTo(8, 12);
        path.lineTo(16, 12);
        path.moveTo(12, 8);
        path.lineTo(12, 16);
        Stroke(p, path, 2);
        hot = QPoint(12, 12);
        break;
    }
    case Pickable: { // an arrow with a small box: something here can be picked
        QPainterPath arrow;
        arrow.moveTo(1, 1);
        arrow.lineTo(1, 19);
        arrow.lineTo(6, 14);
        arrow.lineTo(10, 22);
        arrow.lineTo(13, 21);
        arrow.lineTo(9, 13);
        arrow.lineTo(16, 13);
        arrow.closeSubpath();
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawPath(arrow);
        path.addRect(18, 18, 10, 10);
        Stroke(p, path);
        hot = QPoint(1, 1);
        break;
    }
    default: // select: the view draws its own cross-hair, the pointer only marks the centre
        path.addRect(13, 13, 6, 6);
        Stroke(p, path, 1);
        break;
    }
    p.end();
    return QCursor(pixmap, hot.x(), hot.y());
}

} // namespace

QCursor Picture(int index)
{
    static const std::array<QCursor, 4> pictures = {Draw(Select), Draw(Pan), Draw(Zoom), Draw(Pickable)};
    return index >= 0 && index < 4 ? pictures[static_cast<size_t>(index)] : pictures[0];
}

} // namespace Pointers
