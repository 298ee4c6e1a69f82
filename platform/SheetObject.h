#pragma once
// What every object of the spreadsheet automation model shares: the session it belongs to and its
// name in the session's log ("Workbook#2"). Every member that changes something runs through
// Perform, which is where the session records the call and where a test's injected failure
// strikes, before the member has any effect.
#include "CadError.h"

#include <QString>
#include <memory>
#include <type_traits>

class SheetSession;

class SheetObject {
public:
    virtual ~SheetObject() = default;
    SheetObject(const SheetObject&) = delete;
    SheetObject& operator=(const SheetObject&) = delete;

    // "Worksheet#3": the kind and its number within the session, as the log shows the object.
    const QString& Id() const { return m_id; }
    std::shared_ptr<SheetSession> Session() const { return m_session.lock(); }

protected:
    SheetObject(std::weak_ptr<SheetSession> session, const QString& kind);

    // Runs `action` as the member `member` of this object (`line` is how the log shows the call):
    // an injected failure throws before the action runs; a CadError from the action is logged with
    // its code and passed on; otherwise the line is logged once the action has succeeded.
    template <class Action>
    auto Perform(const QString& member, const QString& line, Action action) -> decltype(action())
    {
        try {
            CheckInjected(member);
            if constexpr (std::is_void_v<decltype(action())>) {
                action();
                Record(line);
            } else {
                auto result = action();
                // A member that makes an object names it, so the log says which object is which.
                if constexpr (requires { result->Id(); })
                    Record(line + " -> " + result->Id());
                else
                    Record(line);
                return result;
            }
        } catch (const CadError& e) {
            RecordFailure(line, e);
            throw;
        }
    }

private:
    void CheckInjected(const QString& member) const;
    void Record(const QString& line) const;
    void RecordFailure(const QString& line, const CadError& e) const;

    std::weak_ptr<SheetSession> m_session;
    QString m_id;
};
