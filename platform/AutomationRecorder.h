#pragma once
// What makes an automation session (the CAD program's, the spreadsheet program's) the recording
// backend of the tests: a log of every member call in order, numbers for the objects of each kind
// ("Line#3"), and failures injected on a chosen member with a chosen automation code.
#include "CadError.h"

#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

class AutomationRecorder {
public:
    // Recording: every member call, one line each, in order.
    void SetRecording(bool on) { m_recording = on; }
    bool Recording() const { return m_recording; }
    const QStringList& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }

    // The next `times` uses of `member` fail with `code`. `member` is a bare member name ("Layer",
    // "Save") matching any object, or "Object.Member" ("Line#1.Layer") matching the member of one
    // object.
    void FailOn(const QString& member, int32_t code, int times = 1);
    // Makes starting the program fail, as when it is not installed.
    void FailStart(bool fail) { m_failStart = fail; }

protected:
    AutomationRecorder() = default;
    ~AutomationRecorder() = default;

    // The number of the next object of `kind`, counting from 1.
    int NextId(const QString& kind) { return ++m_ids[kind]; }
    void Record(const QString& line);
    // `line` followed by the code of the failure it met: "Line#1.Layer = \"x\" !! 0x80200014".
    void RecordFailure(const QString& line, const CadError& e);
    // Throws the injected failure for this use of `member` on an object, if one is pending. `name`
    // gives the object's name ("Line#1"); it is asked only then, as an export makes many calls and
    // a session rarely injects anything.
    template <class Name>
    void CheckInjected(const Name& name, const QString& member)
    {
        if (!m_failures.empty())
            ThrowInjected(name(), member);
    }
    // Throws CadError(kCannotCreate) about `program` after logging the refusal, when starting is
    // to fail (FailStart).
    void CheckStart(const QString& program);

private:
    void ThrowInjected(const QString& objectName, const QString& member);

    struct Failure {
        QString member;
        int32_t code;
        int times;
    };

    std::map<QString, int> m_ids;
    std::vector<Failure> m_failures;
    QStringList m_log;
    bool m_recording = false;
    bool m_failStart = false;
};
