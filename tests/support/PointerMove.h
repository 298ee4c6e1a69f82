#pragma once
// The pointer moved over a widget with no button held, as the window tests move it: the display's
// own pointer is put there (hover polls ask the display where it is) and the widget hears the move
// at once. QTest's move without a button only warps the display's pointer and leaves the widget to
// hear of it whenever the display's event comes, which a loaded machine can delay past the next step.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

inline void MoveTo(QWidget* w, QPoint at)
{
    QCursor::setPos(w->mapToGlobal(at));
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}
