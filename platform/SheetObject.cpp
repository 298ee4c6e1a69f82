/*
 * Ties each automation object to its session through a weak pointer, so every forwarded call
 * silently does nothing once the session is gone.
 */
#include "SheetObject.h"

#include "SheetSession.h"

SheetObject::SheetObject(std::weak_ptr<SheetSession> session, const QString& kind) : m_session(std::move(session))
{
    const auto s = m_session.lock();
    // Numbers count per kind within the session; an object made without a live session gets number
    // 0.
    m_id = kind + "#" + QString::number(s ? s->NextId(kind) : 0);
}

void SheetObject::CheckInjected(const QString& member) const
{
    if (const auto s = m_session.lock())
        s->CheckInjected([this] { return m_id; }, member);
}

void SheetObject::Record(const QString& line) const
{
    if (const auto s = m_session.lock())
        s->Record(line);
}

void SheetObject::RecordFailure(const QString& line, const CadError& e) const
{
    if (const auto s = m_session.lock())
        s->RecordFailure(line, e);
}
