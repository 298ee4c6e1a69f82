#pragma once
// Runs the body of an event handler, a timer step or one step of a longer sequence; whatever it
// throws stops that body only and is written to the diagnostics, so no input ends the program.
#include <QtGlobal>
#include <exception>

template <class F>
bool Guarded(const char* where, F&& body) noexcept
{
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        qWarning("%s: %s", where, e.what());
    } catch (...) {
        qWarning("%s: unknown failure", where);
    }
    return false;
}
