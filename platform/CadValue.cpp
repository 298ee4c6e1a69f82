/*
 * Converts a late-bound value to the types the backends read, and writes it as recorder text. Each
 * conversion checks the held alternative and falls back to 0, an empty text, an empty list or a
 * null object.
 */
#include "CadValue.h"

#include "CadObject.h"
#include "Numbers.h"

#include <QStringList>

bool CadValue::IsNumber() const
{
    return std::holds_alternative<int16_t>(m_v) || std::holds_alternative<int32_t>(m_v) ||
           std::holds_alternative<double>(m_v) || std::holds_alternative<bool>(m_v);
}

double CadValue::ToDouble() const
{
    if (auto p = std::get_if<double>(&m_v))
        return *p;
    if (auto p = std::get_if<int32_t>(&m_v))
        return *p;
    if (auto p = std::get_if<int16_t>(&m_v))
        return *p;
    if (auto p = std::get_if<bool>(&m_v))
        return *p ? -1 : 0; // automation booleans are -1 and 0
    return 0;
}

// Rounds with ties to even, clamps to the 32-bit range and turns NaN into 0: 2.5 gives 2, true
// gives -1, a text gives 0.
int32_t CadValue::ToLong() const { return Numbers::RoundToLong(ToDouble()); }

bool CadValue::ToBool() const
{
    if (auto p = std::get_if<bool>(&m_v))
        return *p;
    // Texts are not parsed: "1" reads as 0 here and gives false, while 0.5 gives true.
    return ToDouble() != 0;
}

QString CadValue::ToString() const
{
    if (auto p = std::get_if<QString>(&m_v))
        return *p;
    // Written with 15 significant digits, so 0.1 + 0.2 comes out as "0.3".
    if (IsNumber())
        return Numbers::ToText(ToDouble());
    return QString();
}

std::vector<double> CadValue::ToDoubles() const
{
    if (auto p = std::get_if<std::vector<double>>(&m_v))
        return *p;
    return {};
}

CadObjectPtr CadValue::ToObject() const
{
    if (auto p = std::get_if<CadObjectPtr>(&m_v))
        return *p;
    return nullptr;
}

std::vector<CadObjectPtr> CadValue::ToObjects() const
{
    if (auto p = std::get_if<std::vector<CadObjectPtr>>(&m_v))
        return *p;
    return {};
}

QString CadValue::ToText() const
{
    struct Visitor {
        QString operator()(std::monostate) const { return QStringLiteral("Empty"); }
        QString operator()(bool v) const { return v ? QStringLiteral("True") : QStringLiteral("False"); }
        // The suffix keeps a 16-bit 7 apart from a 32-bit 7 in the log.
        QString operator()(int16_t v) const { return QString::number(v) + "s"; }
        QString operator()(int32_t v) const { return QString::number(v); }
        // Rounded to 6 places first, so 1.0000004 is logged as 1 and float noise does not change
        // the recorded line.
        QString operator()(double v) const { return Numbers::ToText(Numbers::Round(v, 6)); }
        QString operator()(const QString& v) const { return "\"" + v + "\""; }
        QString operator()(const std::vector<double>& v) const
        {
            QStringList parts;
            for (double d : v)
                parts << Numbers::ToText(Numbers::Round(d, 6));
            return "(" + parts.join(", ") + ")";
        }
        QString operator()(const CadObjectPtr& v) const { return v ? v->Name() : QStringLiteral("Nothing"); }
        QString operator()(const std::vector<CadObjectPtr>& v) const
        {
            QStringList parts;
            for (const auto& o : v)
                parts << (o ? o->Name() : QStringLiteral("Nothing"));
            return "[" + parts.join(", ") + "]";
        }
    };
    return std::visit(Visitor{}, m_v);
}
