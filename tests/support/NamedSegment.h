#pragma once
// A line that loads its pick key as the selection name while it draws, as the annotations that
// stand for a parameter do: what the view's picking finds.
#include "GlApi.h"
#include "glLine.h"

class NamedSegment final : public glEntity {
public:
    NamedSegment(double x1, double y1, double x2, double y2, int32_t pitch)
    {
        m_line.setsPtX(x1);
        m_line.setsPtY(y1);
        m_line.setePtX(x2);
        m_line.setePtY(y2);
        setPitch(pitch);
    }
    void Draw(double modX, double modY, double modZ, int32_t PickName) override
    {
        GlApi::Current().LoadName(Pitch());
        m_line.Draw(modX, modY, modZ, PickName);
        GlApi::Current().LoadName(-1);
    }
    void Change(double a, double b, double c, double d, double e, double f) override { m_line.Change(a, b, c, d, e, f); }
    void ChangeZoom(double a, double b, double c, double d) override { m_line.ChangeZoom(a, b, c, d); }
    void Mirror(double a, double b, double c, double d) override { m_line.Mirror(a, b, c, d); }
    Scope GetScope() override { return m_line.GetScope(); }
    std::shared_ptr<glEntity> Clone() const override { return nullptr; }
    void ToDWG() override {}
    const char* ClassName() const override { return "NamedSegment"; }

private:
    glLine m_line;
};
