/*
 * Keeps the call log and the pending injected failures. Record writes only while recording;
 * RecordFailure appends the error code as eight zero-padded hex digits. ThrowInjected consumes one
 * use of the first matching failure, and CheckStart logs and throws when FailStart is set.
 */
#include "AutomationRecorder.h"

void AutomationRecorder::FailOn(const QString& member, int32_t code, int times)
{
    m_failures.push_back({member, code, times});
}

void AutomationRecorder::Record(const QString& line)
{
    if (m_recording)
        m_log << line;
}

void AutomationRecorder::RecordFailure(const QString& line, const CadError& e)
{
    Record(line + QStringLiteral(" !! 0x%1").arg(uint32_t(e.Code()), 8, 16, QChar('0')));
}

void AutomationRecorder::ThrowInjected(const QString& objectName, const QString& member)
{
    // The first failure whose name matches is used. Its count goes down by one, and it is removed
    // at zero, so later calls succeed again.
    for (auto it = m_failures.begin(); it != m_failures.end(); ++it) {
        // Matching ignores case. A bare name matches the member on any object, while a qualified
        // name matches only "objectName.member".
        const bool bare = it->member.compare(member, Qt::CaseInsensitive) == 0;
        const bool named = it->member.compare(objectName + "." + member, Qt::CaseInsensitive) == 0;
        if (!bare && !named)
            continue;
        const int32_t code = it->code;
        // The code is copied before erasing, since erasing invalidates it.
        if (--it->times <= 0)
            m_failures.erase(it);
        throw CadError(code, "injected failure of " + member);
    }
}

void AutomationRecorder::CheckStart(const QString& program)
{
    if (!m_failStart)
        return;
    Record("Start !! cannot start");
    throw CadError(CadError::kCannotCreate, program + " cannot be started");
}
