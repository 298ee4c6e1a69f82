/*
 * Keeps the current GlApi in one static pointer. Scopes swap it in and restore the previous one,
 * so they must nest.
 */
#include "GlApi.h"

#include "GlNull.h"

GlApi*& GlApi::CurrentSlot()
{
    static GlApi* current = nullptr;
    return current;
}

GlApi& GlApi::Current()
{
    static GlNull none;
    GlApi* c = CurrentSlot();
    return c ? *c : none;
}

GlApi::Scope::Scope(GlApi& target) : m_previous(CurrentSlot()) { CurrentSlot() = &target; }

GlApi::Scope::~Scope() { CurrentSlot() = m_previous; }
