#include "GlApi.h"

namespace {

class NullGl final : public GlApi {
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

} // namespace

GlApi*& GlApi::CurrentSlot()
{
    static GlApi* current = nullptr;
    return current;
}

GlApi& GlApi::Current()
{
    static NullGl none;
    GlApi* c = CurrentSlot();
    return c ? *c : none;
}

GlApi::Scope::Scope(GlApi& target) : m_previous(CurrentSlot()) { CurrentSlot() = &target; }

GlApi::Scope::~Scope() { CurrentSlot() = m_previous; }
