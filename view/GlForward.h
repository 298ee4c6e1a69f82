#pragma once
// The GlApi that the view installs while it compiles its display lists: every call goes to the
// OpenGL context that is current, so what the entities draw lands in the list being compiled.
#include "GlApi.h"

class GlForward final : public GlApi {
public:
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
};
