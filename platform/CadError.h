#pragma once
// An error of the CAD automation model, carrying the automation code the CAD program would
// report, so that the export can react to a particular failure (a missing layer) and ignore others.
#include <QString>
#include <cstdint>
#include <stdexcept>

class CadError : public std::runtime_error {
public:
    // The named layer does not exist.
    static constexpr int32_t kLayerNotFound = static_cast<int32_t>(0x80200014u);
    // The named text style, line type or block does not exist.
    static constexpr int32_t kKeyNotFound = static_cast<int32_t>(0x80200016u);
    // The object has no member of that name.
    static constexpr int32_t kUnknownName = static_cast<int32_t>(0x80020006u);
    // Wrong number or type of arguments.
    static constexpr int32_t kBadArguments = static_cast<int32_t>(0x8002000Eu);
    // Geometry the CAD program refuses to create: a radius that is not positive, a polyline of
    // fewer than two vertices, a number that is not finite.
    static constexpr int32_t kInvalidInput = static_cast<int32_t>(0x80200000u);
    // The CAD program could not be started.
    static constexpr int32_t kCannotCreate = static_cast<int32_t>(0x800401F3u);

    CadError(int32_t code, const QString& description)
        : std::runtime_error(description.toStdString()), m_code(code)
    {
    }

    int32_t Code() const { return m_code; }

private:
    int32_t m_code;
};
