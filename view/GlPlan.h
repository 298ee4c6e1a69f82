#pragma once
// The order in which a list's draws are replayed: gathered into batches of one primitive and one
// line state, so that a frame changes line width and pattern a few times instead of once for every
// dashed or wide line, and draws a batch's primitives with few calls. Software OpenGL stores its
// whole rasterizer state anew with each change it is given and pays for every call, which made
// changes and calls the larger part of a drawing's frame.
//
// The picture stays the one the draws give in their own order. With the depth test on, the order
// of two draws shows only where both reach one pixel at the same depth in different colours: the
// one drawn first keeps that pixel. So a draw moves ahead of another only when the two cannot
// meet so at any pixel size up to the one the plan is made for: their boxes, widened by what the
// primitives reach beyond their vertices, stay apart, or they lie at different depths, or both
// are of one and the same colour. A plan made for a pixel size holds for every smaller one.
#include <cstdint>
#include <vector>

class GlPlan {
public:
    // What one primitive may cover: the box of its vertices in the drawing's frame, how many pixels
    // beyond it the centre of a pixel it sets may lie, the depth of its vertices and its colour
    // when all its vertices share one.
    struct Footprint {
        double minX, minY, maxX, maxY;
        double minZ, maxZ;
        float reach;
        bool oneColour;
        float r, g, b;
    };
    // A draw, in the list's order: its kind (its primitive; draws of one kind in one batch can be
    // drawn by one call), its line state (a number for each width and pattern; `kAnyState`: a draw
    // no line state changes, of points or triangles) and its footprints.
    struct Draw {
        uint32_t kind;
        uint32_t state;
        uint32_t first, count; // into the footprints
    };
    static constexpr uint32_t kAnyState = UINT32_MAX;
    struct Batch {
        uint32_t kind;
        uint32_t state; // kAnyState: a batch that holds no lines
        uint32_t end;   // one past its last draw in Order()
    };

    // Orders `draws` for every pixel size up to `pixel` (units of the drawing's frame).
    void Make(const std::vector<Draw>& draws, const std::vector<Footprint>& footprints, double pixel);
    void Reset() { m_pixel = 0; }
    // Whether the plan serves a frame of `pixel`: it holds, and it is not far coarser than needed
    // (a plan made zoomed far out keeps apart what the nearer view could batch).
    bool Serves(double pixel) const { return pixel <= m_pixel && pixel * 8 > m_pixel; }

    // The draws by their index in the list's order, batch after batch.
    const std::vector<uint32_t>& Order() const { return m_order; }
    const std::vector<Batch>& Batches() const { return m_batches; }

private:
    double m_pixel = 0;
    std::vector<uint32_t> m_order;
    std::vector<Batch> m_batches;
};
