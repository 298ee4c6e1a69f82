#pragma once
// A GlApi that keeps every call with its arguments, so a drawing can be checked without a context.
#include "GlApi.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class GlRecorder final : public GlApi {
public:
    struct Call {
        std::string name;          // "Begin", "Vertex3f", ...
        std::vector<double> args;  // in call order; 32-bit values widened exactly
    };

    void Begin(uint32_t mode) override;
    void End() override;
    void Vertex3f(float x, float y, float z) override;
    void Color3f(float r, float g, float b) override;
    void Normal3f(float x, float y, float z) override;
    void LineWidth(float width) override;
    void LineStipple(int32_t factor, uint16_t pattern) override;
    void Enable(uint32_t cap) override;
    void Disable(uint32_t cap) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void Translatef(float x, float y, float z) override;
    void Rotatef(float angle, float x, float y, float z) override;
    void Scalef(float x, float y, float z) override;
    void InitNames() override;
    void PushName(int32_t name) override;
    void LoadName(int32_t name) override;
    void RasterPos3d(double x, double y, double z) override;
    void Disk(uint32_t style, double inner, double outer, int32_t slices, int32_t loops) override;

    const std::vector<Call>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

    // One line per call, "Name(a, b, c)", numbers rounded to `decimals` places so that
    // expected call lists can be written by hand.
    QStringList Lines(int decimals = 4) const;

    // The vertices of every Begin/End run, flattened (x, y, z per vertex).
    std::vector<std::vector<double>> Primitives(uint32_t mode) const;

    // How many calls have this name.
    int Count(const std::string& name) const;

private:
    void Add(const char* name, std::initializer_list<double> args);
    std::vector<Call> m_calls;
};
