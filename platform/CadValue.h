#pragma once
// An argument or property value of the CAD automation model: the late-bound types the export
// passes (16- and 32-bit whole numbers, doubles, booleans, texts, arrays of doubles, objects).
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

class CadObject;
using CadObjectPtr = std::shared_ptr<CadObject>;

class CadValue {
public:
    using Storage = std::variant<std::monostate, bool, int16_t, int32_t, double, QString, std::vector<double>,
                                 CadObjectPtr, std::vector<CadObjectPtr>>;

    CadValue() = default;
    CadValue(bool v) : m_v(v) {}
    CadValue(int16_t v) : m_v(v) {}
    CadValue(int32_t v) : m_v(v) {}
    CadValue(double v) : m_v(v) {}
    CadValue(const char* v) : m_v(QString::fromUtf8(v)) {}
    CadValue(const QString& v) : m_v(v) {}
    CadValue(std::vector<double> v) : m_v(std::move(v)) {}
    CadValue(CadObjectPtr v) : m_v(std::move(v)) {}
    CadValue(std::vector<CadObjectPtr> v) : m_v(std::move(v)) {}

    const Storage& Raw() const { return m_v; }
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_v); }
    bool IsNumber() const;

    // Conversions the backends use; a value of another type gives 0, "" or an empty list.
    double ToDouble() const;
    int32_t ToLong() const;
    bool ToBool() const;
    QString ToString() const;
    std::vector<double> ToDoubles() const;
    CadObjectPtr ToObject() const;
    std::vector<CadObjectPtr> ToObjects() const;

    // How the recorder writes the value: 1.5, 7s (16-bit), 7 (32-bit), True, "text", (x, y, z), Line#3.
    QString ToText() const;

private:
    Storage m_v;
};
