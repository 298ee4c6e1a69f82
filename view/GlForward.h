#pragma once
// The GlApi that the view installs while it compiles its display lists: every call goes to the
// OpenGL context that is current, so what the entities draw lands in the list being compiled.
//
// A compiled list replays fastest when its vertices form long batches, and OpenGL ends a batch at
// every primitive boundary it cannot join, every state change and every colour set between
// primitives. So, without changing what is drawn:
// - consecutive independent line segments (one Begin/End each) are joined into one primitive;
// - a line width, stipple pattern or stipple switch the list has already set is not set again;
// - a colour set between primitives is passed on inside the next primitive, where it is a vertex
//   colour, or before anything else that uses the current colour.
#include "GlApi.h"

#include <array>
#include <optional>
#include <utility>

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

    // A new list starts: nothing is known of the state it will be replayed in.
    void StartList();
    // The list ends: the open primitive is closed and a waiting colour is set, so that the list
    // leaves OpenGL as the entities left it.
    void EndList();

private:
    // Closes a line primitive kept open for the next segment.
    void CloseLines();
    // Sets a colour still waiting, outside any primitive.
    void SetWaitingColour();

    std::optional<float> m_width;
    std::optional<std::pair<int32_t, uint16_t>> m_stipple;
    std::optional<bool> m_stippleOn;
    std::optional<std::array<float, 3>> m_colour; // set by an entity, not yet passed on
    uint32_t m_mode = 0;                           // of the entity's current primitive
    bool m_inside = false;                         // between the entity's Begin and End
    bool m_linesOpen = false;                      // a line primitive ended by the entity, kept open
};
