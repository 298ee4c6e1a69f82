#pragma once
// How the window benchmarks end a request: once the view has put its next frame on the screen.
#include <QCoreApplication>
#include <QElapsedTimer>

// Runs the event loop until `swapped` is set (by the view's frameSwapped); ten seconds without a
// frame end the run.
inline void WaitForFrame(bool& swapped)
{
    QElapsedTimer t;
    t.start();
    while (!swapped && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!swapped)
        qFatal("the view drew no frame");
}
