#pragma once
// Keeps the refusals the designs report while the object lives, and puts back the sink it replaced,
// also when a failed assertion leaves the test early.
#include "Notify.h"

#include <vector>

class RefusalLog {
public:
    RefusalLog() : m_old(Notify::InstallRefusals([this](const Notify::Refusal& r) { all.push_back(r); })) {}
    ~RefusalLog() { Notify::InstallRefusals(std::move(m_old)); }
    RefusalLog(const RefusalLog&) = delete;
    RefusalLog& operator=(const RefusalLog&) = delete;

    std::vector<Notify::Refusal> all;

private:
    Notify::RefusalSink m_old;
};
