#include "CadSession.h"

std::shared_ptr<CadSession> CadSession::Create() { return std::shared_ptr<CadSession>(new CadSession()); }

CadObjectPtr CadSession::Start()
{
    if (m_failStart) {
        Record("Start !! cannot start");
        throw CadError(CadError::kCannotCreate, "the CAD program cannot be started");
    }
    if (!m_application) {
        m_application = std::make_shared<CadObject>(weak_from_this(), QStringLiteral("Application"),
                                                    NextId("Application"), nullptr);
        m_application->Store("Caption", QStringLiteral("Velmora CAD"));
        m_application->Store("Path", QString());
        m_application->Store("Visible", false);
    }
    Record("Start -> " + m_application->Name());
    return m_application;
}

void CadSession::Record(const QString& line)
{
    if (m_recording)
        m_log << line;
}

void CadSession::FailOn(const QString& member, int32_t code, int times)
{
    m_failures.push_back({member, code, times});
}

void CadSession::CheckInjected(const CadObject& target, const QString& member)
{
    for (auto it = m_failures.begin(); it != m_failures.end(); ++it) {
        const bool bare = it->member.compare(member, Qt::CaseInsensitive) == 0;
        const bool named = it->member.compare(target.Name() + "." + member, Qt::CaseInsensitive) == 0;
        if (!bare && !named)
            continue;
        const int32_t code = it->code;
        if (--it->times <= 0)
            m_failures.erase(it);
        throw CadError(code, "injected failure of " + member);
    }
}

const QStringList& CadSession::TemplateLayers()
{
    static const QStringList names = {"0"};
    return names;
}

const QStringList& CadSession::TemplateLinetypes()
{
    static const QStringList names = {"ByBlock", "ByLayer", "Continuous", "CENTER", "DASHED"};
    return names;
}

const QStringList& CadSession::TemplateTextStyles()
{
    static const QStringList names = {"Standard", "Quil_Font", QStringLiteral("Quil_宋体")};
    return names;
}

const QStringList& CadSession::TemplateBlocks()
{
    static const QStringList names = {"ARR-1"};
    return names;
}
