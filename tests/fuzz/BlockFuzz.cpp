// A block of every kind of primitive entity and a table, driven by the input bytes through Change,
// ChangeZoom, Mirror, Clone, AddBlock, GetScope and Draw. Checks what a drawing must keep for
// any numbers: every entity extent ordered, the block's extent ordered and finite (entities whose
// numbers overflowed are left out of it and draw nothing), no vertex NaN or infinite, and no
// drawing without end.
#include "FuzzExtent.h"
#include "FuzzInput.h"
#include "GlNull.h"
#include "glBlock.h"
#include "glTable.h"

#include <cmath>
#include <stdexcept>

namespace {

// Entities as far as a sheet holds them; growing the block past this is skipped.
constexpr int kMaxEntities = 256;
// Far more than any entity draws (a polyline of the longest list below with a bulge arc on every
// piece); more means a drawing that runs away.
constexpr int64_t kMaxVertices = 4000000;

class CheckingGl final : public GlNull {
public:
    void Begin(uint32_t) override
    {
        FUZZ_CHECK(!m_open);
        m_open = true;
    }
    void End() override
    {
        FUZZ_CHECK(m_open);
        m_open = false;
    }
    void Vertex3f(float x, float y, float z) override
    {
        FUZZ_CHECK(m_open);
        FUZZ_CHECK(std::isfinite(x) && std::isfinite(y) && std::isfinite(z));
        FUZZ_CHECK(++m_vertices <= kMaxVertices);
    }
    void Translatef(float x, float y, float z) override
    {
        FUZZ_CHECK(std::isfinite(x) && std::isfinite(y) && std::isfinite(z));
    }
    void RasterPos3d(double x, double y, double z) override
    {
        FUZZ_CHECK(std::isfinite(x) && std::isfinite(y) && std::isfinite(z));
    }
    void Disk(uint32_t, double inner, double outer, int32_t, int32_t) override
    {
        FUZZ_CHECK(std::isfinite(inner) && std::isfinite(outer));
    }
    void Reset() { m_vertices = 0; }

private:
    bool m_open = false;
    int64_t m_vertices = 0;
};

bool Finite(const Scope& s)
{
    for (double v : s)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Up to `most` vertices of three values; the third of each from `third`.
template <class Third>
std::vector<double> Points(FuzzInput& in, int most, Third third)
{
    std::vector<double> pts;
    const int n = in.Int(0, most);
    for (int i = 0; i < n; ++i) {
        pts.push_back(in.Number());
        pts.push_back(in.Number());
        pts.push_back(third());
    }
    if (in.Byte() % 8 == 0 && !pts.empty())
        pts.pop_back(); // a trailing incomplete vertex
    return pts;
}

void AddEntity(glBlock& b, FuzzInput& in)
{
    const int kind = in.Byte() % 14;
    const auto v = in.Numbers<7>();
    const int32_t colour = in.Int(-1, 3) * 0x3F3F3F;
    const int16_t type = int16_t(in.Int(-1, 3));
    const bool flag = in.Byte() & 1;
    const int choice = in.Byte();
    // A bulge is the tangent of a quarter of the arc's angle: a drawing's arcs keep it within a
    // few units (1 is a half circle). A direction of travel is an angle.
    auto bulge = [&] { return in.Byte() % 2 ? 0.0 : in.Bounded(8); };
    auto angle = [&] { return in.Bounded(1000); };
    switch (kind) {
    case 0: b.AddLine(v[0], v[1], v[2], v[3], colour, 1, type); break;
    case 1: b.AddPLine(Points(in, 12, bulge), flag, colour, 1, type); break;
    case 2: b.AddRectang(v[0], v[1], v[2], v[3], colour, 1, type); break;
    case 3: b.AddPLineAlf(Points(in, 12, angle), flag, colour, 1, type); break;
    case 4: b.AddPolygon(Points(in, 12, [] { return 0.0; }), colour); break;
    case 5: b.AddArc(v[0], v[1], v[2], v[3], v[4], int16_t(choice % 5 - 2), colour, 1, type); break;
    case 6: b.AddArcGeo(v[0], v[1], v[2], v[3], v[4], colour, 1, type); break;
    case 7: b.AddCircle(v[0], v[1], v[2], colour, 1, type); break;
    case 8: b.AddPointer(v[0], v[1], v[2], colour); break;
    case 9: {
        const QString text = in.Text();
        b.AddText(v[0], v[1], text, v[2], v[3], v[4], choice % 3, colour, choice % 11 - 1, flag);
        break;
    }
    case 10: {
        static const char* const kSymbols[] = {"R1", "R2", "R3", "GJ1", "GJ2", "", "X"};
        b.AddSymbol(v[0], v[1], v[2], v[3], QString::fromLatin1(kSymbols[choice % 7]), int16_t(colour));
        break;
    }
    case 11: b.AddBreakLine(v[0], v[1], v[2], v[3], v[4], v[5], v[6]); break;
    case 12: b.AddFrameTag(v[0], v[1], choice % 101 - 2, choice % 7, v[2], v[3]); break;
    case 13: {
        auto t = std::make_shared<glTable>();
        t->setColS(choice % 6 + 1);
        t->setRowS(choice / 6 % 6 + 1);
        t->SetColWidth(choice % 5, v[0]);
        t->SetRowHeight(choice % 4, v[1]);
        if (const glTableCellPtr cell = t->Cell(choice % 3, choice % 2))
            cell->Text = in.Text();
        t->insPtX = v[2];
        t->insPtY = v[3];
        b.Add(t);
        break;
    }
    }
    if (in.Byte() % 4 == 0)
        b.Item(b.Count())->setPitch(in.Int(-1, 3)); // some stand for a parameter and are picked
}

void CheckScope(glBlock& b, bool inner)
{
    bool anyFinite = false;
    for (const glBlock::Element& e : *b.ElementS()) {
        const Scope s = e.entity->GetScope();
        CheckOrdered(s);
        anyFinite = anyFinite || Finite(s);
    }
    const Scope r = b.GetScope(inner);
    FUZZ_CHECK(Finite(r));
    CheckOrdered(r);
    FUZZ_CHECK(std::isfinite(b.modX()) && std::isfinite(b.modY()) && std::isfinite(b.modZ()));
    if (!anyFinite)
        FUZZ_CHECK(r == (Scope{0, 0, 0, 0, 0, 0}));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    CheckingGl gl;
    GlApi::Scope scope(gl);
    auto block = std::make_shared<glBlock>();
    for (int step = 0; step < 64 && in.More(); ++step) {
        const int op = in.Byte() % 12;
        const bool flag = in.Byte() & 1;
        const auto v = in.Numbers<6>();
        switch (op) {
        case 0:
        case 1:
        case 2:
            if (block->Count() < kMaxEntities)
                AddEntity(*block, in);
            break;
        case 3: block->Change(v[0], v[1], v[2], v[3], v[4], v[5]); break;
        case 4: block->ChangeZoom(v[0], v[1], v[2], v[3]); break;
        case 5:
            if (!flag || 2 * block->Count() <= kMaxEntities)
                block->Mirror(v[0], v[1], v[2], v[3], flag);
            break;
        case 6: block = block->Clone(v[0], v[1], v[2], v[3], v[4], v[5]); break;
        case 7:
            if (2 * block->Count() <= kMaxEntities)
                block->AddBlock(block->Clone(), flag);
            break;
        case 8: CheckScope(*block, flag); break;
        case 9:
            gl.Reset();
            block->setHighLightKey(in.Int(-1, 3));
            block->Draw(flag);
            break;
        case 10:
            // Each entity on its own, as a block of one draws it.
            if (block->Count() > 0) {
                auto one = std::make_shared<glBlock>();
                one->Add(block->Item(in.Int(1, block->Count())));
                gl.Reset();
                one->Draw();
            }
            break;
        case 11:
            if (block->Count() > 0)
                block->Remove(in.Int(1, block->Count()));
            break;
        }
    }
    CheckScope(*block, false);
    gl.Reset();
    block->Draw();
    return 0;
}
