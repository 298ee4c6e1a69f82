#pragma once
// What a window costs while the user only rests the pointer on it: the process's own CPU time,
// every thread of it counted (the GL rasteriser's threads too), over the wall time the event loop
// ran with the pointer resting at one place. A loaded machine stretches the wall time of the work
// the process does, not how much of it there is.
#include "PointerMove.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <ctime>

inline double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct IdleCost {
    double cpu = 0;  // seconds of CPU
    double wall = 0; // seconds of the event loop running
    double Share() const { return wall > 0 ? cpu / wall : 0; }
};

// Rests the pointer at `at` on `w`, lets what the arrival itself does settle (a frame or two, a
// hover look: until a quarter of a second passes with next to no CPU, three seconds at most), then
// runs the event loop for `restMs` and measures.
inline IdleCost RestPointer(QWidget* w, QPoint at, int restMs)
{
    // The program's own event loop, asleep until something happens.
    auto run = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    MoveTo(w, at);
    QElapsedTimer settling;
    settling.start();
    for (double before = ProcessCpuSeconds(); settling.elapsed() < 3000; before = ProcessCpuSeconds()) {
        run(250);
        if (ProcessCpuSeconds() - before < 0.25 * 0.05)
            break;
    }
    QElapsedTimer wall;
    const double cpu = ProcessCpuSeconds();
    wall.start();
    run(restMs);
    return {ProcessCpuSeconds() - cpu, double(wall.nsecsElapsed()) * 1e-9};
}
