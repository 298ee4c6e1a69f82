#pragma once
// The CAD program as the export sees it: starting it gives the application object, whose
// documents are opened from a built-in template holding what the drawings rely on (layer "0",
// the line types CENTER and DASHED, the text styles Quil_Font and Quil_宋体, the arrow block
// ARR-1). The session is also the recording backend (AutomationRecorder): it can log every Put and
// Call in order and can be told to fail a chosen member with a chosen automation code.
#include "AutomationRecorder.h"
#include "CadObject.h"

#include <QStringList>
#include <memory>

class CadSession : public std::enable_shared_from_this<CadSession>, public AutomationRecorder {
public:
    static std::shared_ptr<CadSession> Create();

    // Starts the CAD program and returns its application object; throws CadError when it cannot
    // start (see FailStart).
    CadObjectPtr Start();
    CadObjectPtr Application() const { return m_application; }

    // The named objects a new document holds.
    static const QStringList& TemplateLayers();
    static const QStringList& TemplateLinetypes();
    static const QStringList& TemplateTextStyles();
    static const QStringList& TemplateBlocks();

private:
    friend class CadObject;
    CadSession() = default;

    CadObjectPtr m_application;
};
