/*
 * Starts the CAD application once per session and hands out the name lists a new document is
 * opened from.
 */
#include "CadSession.h"

std::shared_ptr<CadSession> CadSession::Create() { return std::shared_ptr<CadSession>(new CadSession()); }

CadObjectPtr CadSession::Start()
{
    // The check comes before anything is created, so when it throws no application object is left
    // behind.
    CheckStart(QStringLiteral("the CAD program"));
    // A second Start reuses the first application object and its stored properties; only the
    // record line is written again.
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

const QStringList& CadSession::TemplateLayers()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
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
