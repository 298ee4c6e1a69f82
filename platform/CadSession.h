#pragma once
// The CAD program as the export sees it: starting it gives the application object, whose
// documents are opened from a built-in template holding what the drawings rely on (layer "0",
// the line types CENTER and DASHED, the text styles Quil_Font and Quil_宋体, the arrow block
// ARR-1). The session is also the recording backend: it can log every Put and Call in order and
// can be told to fail a chosen member with a chosen automation code.
#include "CadError.h"
#include "CadObject.h"

#include <QStringList>
#include <map>
#include <memory>

class CadSession : public std::enable_shared_from_this<CadSession> {
public:
    static std::shared_ptr<CadSession> Create();

    // Starts the CAD program and returns its application object; throws CadError when it cannot
    // start (see FailStart).
    CadObjectPtr Start();
    CadObjectPtr Application() const { return m_application; }

    // Recording: every Put and Call, one line each, in order.
    void SetRecording(bool on) { m_recording = on; }
    bool Recording() const { return m_recording; }
    const QStringList& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }

    // The next `times` uses of `member` fail with `code`. `member` is a bare member name ("Layer",
    // "AddLine") matching any object, or "Name.Member" ("Line#1.Layer") matching one object.
    void FailOn(const QString& member, int32_t code, int times = 1);
    // Makes Start fail, as when no CAD program is installed.
    void FailStart(bool fail) { m_failStart = fail; }

    // The named objects a new document holds.
    static const QStringList& TemplateLayers();
    static const QStringList& TemplateLinetypes();
    static const QStringList& TemplateTextStyles();
    static const QStringList& TemplateBlocks();

private:
    friend class CadObject;
    CadSession() = default;
    int NextId(const QString& kind) { return ++m_ids[kind]; }
    void Record(const QString& line);
    // Throws the injected failure for this use of `member` on `target`, if one is pending.
    void CheckInjected(const CadObject& target, const QString& member);

    struct Failure {
        QString member;
        int32_t code;
        int times;
    };

    CadObjectPtr m_application;
    std::map<QString, int> m_ids;
    std::vector<Failure> m_failures;
    QStringList m_log;
    bool m_recording = false;
    bool m_failStart = false;
};
