#pragma once
// Installs a notifier for the messages for the user while the object lives and puts back the one
// it replaced, also when a failed assertion leaves the test early.
#include "Notify.h"

class NotifierScope {
public:
    explicit NotifierScope(Notify::Notifier notifier) : m_old(Notify::Install(std::move(notifier))) {}
    ~NotifierScope() { Notify::Install(std::move(m_old)); }
    NotifierScope(const NotifierScope&) = delete;
    NotifierScope& operator=(const NotifierScope&) = delete;

private:
    Notify::Notifier m_old;
};
