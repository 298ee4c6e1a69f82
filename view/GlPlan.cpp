#include "GlPlan.h"

#include <algorithm>
#include <cmath>

namespace {

using Footprint = GlPlan::Footprint;

// The view maps z of -1000 .. 1000 onto a depth buffer of 16 bits or more, a step of 0.031: draws
// this far apart in z never share a depth value, and the nearer one wins wherever it was drawn.
constexpr double kDepthApart = 0.1;

// How far from its box a footprint may set a pixel (by the pixel's centre), in the drawing's frame:
// its reach in pixels, and what OpenGL's float arithmetic may add far from the origin.
double Reach(const Footprint& f, double pixel)
{
    const double far = std::max({std::fabs(f.minX), std::fabs(f.maxX), std::fabs(f.minY), std::fabs(f.maxY)});
    return f.reach * pixel + 1e-6 * far;
}

// Whether the order of two draws can show: at a pixel both may set, at one depth, in different
// colours.
bool OrderShows(const Footprint& a, double ra, const Footprint& b, double rb)
{
    if (a.minX - ra > b.maxX + rb || b.minX - rb > a.maxX + ra || a.minY - ra > b.maxY + rb ||
        b.minY - rb > a.maxY + ra)
        return false;
    if (a.oneColour && b.oneColour && a.r == b.r && a.g == b.g && a.b == b.b)
        return false;
    return !(a.maxZ + kDepthApart < b.minZ || b.maxZ + kDepthApart < a.minZ);
}

// The footprints placed so far, by the cells of a grid over the drawing, with the batch each went to.
// A footprint too large for the grid's cells, or with no finite box, is kept apart and checked
// against every question.
class Placed {
public:
    Placed(const std::vector<Footprint>& footprints, double pixel) : m_footprints(footprints)
    {
        m_reach.resize(footprints.size());
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (size_t i = 0; i < footprints.size(); ++i) {
            const Footprint& f = footprints[i];
            m_reach[i] = Reach(f, pixel);
            if (!Finite(i))
                continue;
            minX = std::min(minX, f.minX - m_reach[i]);
            minY = std::min(minY, f.minY - m_reach[i]);
            maxX = std::max(maxX, f.maxX + m_reach[i]);
            maxY = std::max(maxY, f.maxY + m_reach[i]);
        }
        if (!(minX <= maxX))
            return; // nothing finite: every footprint is kept apart
        m_x0 = minX;
        m_y0 = minY;
        m_cell = std::max({(maxX - minX) / kCells, (maxY - minY) / kCells, 1e-300});
        m_nx = std::min(kCells, int((maxX - minX) / m_cell) + 1);
        m_ny = std::min(kCells, int((maxY - minY) / m_cell) + 1);
        m_cells.resize(size_t(m_nx) * size_t(m_ny));
    }

    // The latest batch holding a footprint that one of `first` .. `first + count` meets, or -1.
    int32_t LatestMet(uint32_t first, uint32_t count) const
    {
        int32_t latest = -1;
        for (uint32_t i = first; i < first + count; ++i) {
            // The entries go latest batch first: the first one met is the latest of its list.
            auto meet = [&](const std::vector<Entry>& entries) {
                for (const Entry& e : entries) {
                    if (e.batch <= latest)
                        return;
                    if (OrderShows(m_footprints[i], m_reach[i], m_footprints[e.footprint], m_reach[e.footprint])) {
                        latest = e.batch;
                        return;
                    }
                }
            };
            meet(m_apart);
            int x0, y0, x1, y1;
            if (!Cells(i, x0, y0, x1, y1)) { // a footprint with no finite box meets whatever it may reach
                for (const std::vector<Entry>& cell : m_cells)
                    meet(cell);
                continue;
            }
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const size_t c = size_t(y) * size_t(m_nx) + size_t(x);
                    if (!m_cells[c].empty() && m_cells[c].front().batch > latest)
                        meet(m_cells[c]);
                }
        }
        return latest;
    }

    void Place(uint32_t first, uint32_t count, int32_t batch)
    {
        auto add = [&](std::vector<Entry>& entries, uint32_t i) {
            const auto after = std::upper_bound(entries.begin(), entries.end(), batch,
                                                [](int32_t b, const Entry& e) { return b > e.batch; });
            entries.insert(after, {batch, i});
        };
        for (uint32_t i = first; i < first + count; ++i) {
            int x0, y0, x1, y1;
            if (!Cells(i, x0, y0, x1, y1) || (x1 - x0 + 1) * (y1 - y0 + 1) > kWide) {
                add(m_apart, i);
                continue;
            }
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    add(m_cells[size_t(y) * size_t(m_nx) + size_t(x)], i);
        }
    }

private:
    struct Entry {
        int32_t batch;
        uint32_t footprint;
    };
    static constexpr int kCells = 128; // cells along the longer side of the drawing
    static constexpr int kWide = 1024; // cells a footprint may cover before it is kept apart

    bool Finite(size_t i) const
    {
        const Footprint& f = m_footprints[i];
        return std::isfinite(f.minX) && std::isfinite(f.minY) && std::isfinite(f.maxX) && std::isfinite(f.maxY) &&
               std::isfinite(m_reach[i]);
    }
    // The cells the footprint may reach; false when it has no finite box or there is no grid.
    bool Cells(size_t i, int& x0, int& y0, int& x1, int& y1) const
    {
        if (m_cells.empty() || !Finite(i))
            return false;
        const Footprint& f = m_footprints[i];
        auto cell = [&](double v, double origin, int n) { return std::clamp(int((v - origin) / m_cell), 0, n - 1); };
        x0 = cell(f.minX - m_reach[i], m_x0, m_nx);
        x1 = cell(f.maxX + m_reach[i], m_x0, m_nx);
        y0 = cell(f.minY - m_reach[i], m_y0, m_ny);
        y1 = cell(f.maxY + m_reach[i], m_y0, m_ny);
        return true;
    }

    const std::vector<Footprint>& m_footprints;
    std::vector<double> m_reach;
    double m_x0 = 0, m_y0 = 0, m_cell = 1;
    int m_nx = 0, m_ny = 0;
    // The footprints that reach each cell, with their batches, the latest batch first.
    std::vector<std::vector<Entry>> m_cells;
    std::vector<Entry> m_apart;
};

} // namespace

// Each draw goes to the first batch it may join: one of its kind and line state (or of none yet)
// that is drawn after every batch holding a draw it meets. It is drawn after all that the batch held before
// it, all of them given earlier, so only draws that do not meet it change places with it.
void GlPlan::Make(const std::vector<Draw>& draws, const std::vector<Footprint>& footprints, double pixel)
{
    m_pixel = pixel;
    Placed placed(footprints, pixel);
    std::vector<std::vector<uint32_t>> members;
    m_batches.clear();
    auto joins = [](const Batch& b, const Draw& d) {
        return b.kind == d.kind && (b.state == d.state || b.state == kAnyState || d.state == kAnyState);
    };
    for (uint32_t i = 0; i < draws.size(); ++i) {
        const Draw& d = draws[i];
        size_t target = size_t(placed.LatestMet(d.first, d.count) + 1);
        while (target < m_batches.size() && !joins(m_batches[target], d))
            ++target;
        if (target == m_batches.size()) {
            members.emplace_back();
            m_batches.push_back({d.kind, kAnyState, 0});
        }
        if (d.state != kAnyState)
            m_batches[target].state = d.state;
        members[target].push_back(i);
        placed.Place(d.first, d.count, int32_t(target));
    }
    m_order.clear();
    for (size_t b = 0; b < members.size(); ++b) {
        m_order.insert(m_order.end(), members[b].begin(), members[b].end());
        m_batches[b].end = uint32_t(m_order.size());
    }
}
