#pragma once
// An export session that records every automation call, open for the lifetime of the object.
#include "ModToDWG.h"

#include <QRegularExpression>
#include <QStringList>

struct RecordedExport {
    std::shared_ptr<CadSession> session = CadSession::Create();
    bool opened = false;

    explicit RecordedExport(ModToDWG::DimVariables dim = {})
    {
        session->SetRecording(true);
        ModToDWG::UseSession(session);
        opened = ModToDWG::OpenAcadSession(dim);
    }
    ~RecordedExport() { ModToDWG::ReleaseAcadSession(); }
    RecordedExport(const RecordedExport&) = delete;
    RecordedExport& operator=(const RecordedExport&) = delete;

    int Mark() const { return static_cast<int>(session->Log().size()); }
    QStringList Tail(int from) const { return session->Log().mid(from); }
    // The calls an action made.
    template <class F>
    QStringList Calls(F&& action)
    {
        const int from = Mark();
        action();
        return Tail(from);
    }
    // What the model space holds, in creation order.
    const std::vector<CadObjectPtr>& Created() const { return ModToDWG::AcadModelSpace()->Items(); }
};

// Recorded automation calls without the objects' numbers.
inline QStringList Unnumbered(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines)
        out << QString(line).remove(QRegularExpression("#\\d+"));
    return out;
}
