#pragma once
// A GlApi that drops every call: what entities draw into when nothing is installed, and a base for
// sinks that only care about a few calls (counting vertices in a benchmark, for instance).
#include "GlApi.h"

class GlNull : public GlApi {
public:
    void Begin(uint32_t) override {}
    void End() override {}
    void Vertex3f(float, float, float) override {}
    void Color3f(float, float, float) override {}
    void Normal3f(float, float, float) override {}
    void LineWidth(float) override {}
    void LineStipple(int32_t, uint16_t) override {}
    void Enable(uint32_t) override {}
    void Disable(uint32_t) override {}
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translatef(float, float, float) override {}
    void Rotatef(float, float, float, float) override {}
    void Scalef(float, float, float) override {}
    void InitNames() override {}
    void PushName(int32_t) override {}
    void LoadName(int32_t) override {}
    void RasterPos3d(double, double, double) override {}
    void Disk(uint32_t, double, double, int32_t, int32_t) override {}
};
