/*
 * A segment entity whose geometry operations move its two endpoints in place and whose other hooks
 * leave traces for tests. Draw keeps the pick name it was given, ToDWG counts its calls and runs
 * onExport, and Clone copies only the endpoints and the layer, or returns null when cloneable is
 * false.
 */
#pragma once
// A minimal entity for container tests: a segment that records how it was drawn.
#include "Geo.h"
#include "GlApi.h"
#include "glEntity.h"

#include <vector>

class TestSegment final : public glEntity {
public:
    TestSegment(double x1, double y1, double x2, double y2) : x1(x1), y1(y1), x2(x2), y2(y2) {}

    void Draw(double modX, double modY, double modZ, int32_t PickName) override
    {
        lastPickName = PickName;
        GlApi& gl = GlApi::Current();
        gl.Begin(GlApi::LINES);
        // Points are drawn relative to the model origin passed in, with z at -modZ.
        gl.Vertex3f(float(x1 - modX), float(y1 - modY), float(-modZ));
        gl.Vertex3f(float(x2 - modX), float(y2 - modY), float(-modZ));
        gl.End();
    }
    void Change(double bx, double by, double tx, double ty, double a, double s) override
    {
        // Each endpoint is both the input and the output of the transform.
        Geo::TransformPoint(x1, y1, bx, by, tx, ty, a, s, x1, y1);
        Geo::TransformPoint(x2, y2, bx, by, tx, ty, a, s, x2, y2);
    }
    void ChangeZoom(double bx, double by, double sx, double sy) override
    {
        Geo::ScalePointXY(x1, y1, bx, by, sx, sy, x1, y1);
        Geo::ScalePointXY(x2, y2, bx, by, sx, sy, x2, y2);
    }
    void Mirror(double X1, double Y1, double X2, double Y2) override
    {
        Geo::MirrorPoint(x1, y1, X1, Y1, X2, Y2);
        Geo::MirrorPoint(x2, y2, X1, Y1, X2, Y2);
    }
    Scope GetScope() override
    {
        return {std::min(x1, x2), std::min(y1, y2), 0, std::max(x1, x2), std::max(y1, y2), 0};
    }
    std::shared_ptr<glEntity> Clone() const override
    {
        if (!cloneable)
            return nullptr;
        auto c = std::make_shared<TestSegment>(x1, y1, x2, y2);
        c->setLayer(Layer());
        return c;
    }
    void ToDWG() override
    {
        ++exports;
        if (onExport)
            onExport();
    }
    const char* ClassName() const override { return className; }

    double x1, y1, x2, y2;
    // Stays -99 until the first Draw.
    int32_t lastPickName = -99;
    int exports = 0;
    bool cloneable = true;
    const char* className = "TestSegment";
    std::function<void()> onExport;
};
