/*
 * Builds the program's table of design types once and looks up entries by type code. Each entry
 * holds one factory matching its kind: substructure entries a makeSub, reinforcement entries a
 * makeReb, and the other one empty.
 */
#include "DesignRegistry.h"

#include "ButtressAbutment.h"
#include "CircularColumnPier.h"
#include "ColumnAbutment.h"
#include "PlatePier.h"
#include "RebCapBeam.h"
#include "RebColumnPile.h"
#include "RebPileCap.h"
#include "RebPileFoundation.h"
#include "RebShearKey.h"
#include "RebTieBeam.h"
#include "RibAbutment.h"
#include "SeatPlateAbutment.h"
#include "SquareColumnPier.h"
#include "ThinWallAbutment.h"
#include "UShapedAbutment.h"

namespace {

// Converts the shared pointer of a concrete design to SubStrPtr, so one template fills every
// substructure entry.
template <class Design>
SubStrPtr MakeSub()
{
    return std::make_shared<Design>();
}

} // namespace

const DesignRegistry& DesignRegistry::Program()
{
    using K = Kind;
    // A function-local static, so the table is built on first call; 1004 comes before 1003 and
    // 1007 before 1006 on purpose, since the entries' order is the order of creation and release.
    static const DesignRegistry registry({
        {401, K::Substructure, MakeSub<ColumnAbutment>, nullptr},
        {402, K::Substructure, MakeSub<RibAbutment>, nullptr},
        {403, K::Substructure, MakeSub<SeatPlateAbutment>, nullptr},
        {404, K::Substructure, MakeSub<ThinWallAbutment>, nullptr},
        {405, K::Substructure, MakeSub<ButtressAbutment>, nullptr},
        {406, K::Substructure, MakeSub<UShapedAbutment>, nullptr},
        {301, K::Substructure, MakeSub<CircularColumnPier>, nullptr},
        {302, K::Substructure, MakeSub<SquareColumnPier>, nullptr},
        {303, K::Substructure, MakeSub<PlatePier>, nullptr},
        {1001, K::Reinforcement, nullptr, [] { return RebStrPtr(std::make_shared<RebShearKey>()); }},
        {1002, K::Reinforcement, nullptr, [] { return RebStrPtr(std::make_shared<RebCapBeam>()); }},
        {1004, K::Reinforcement, nullptr, [] { return RebStrPtr(std::make_shared<RebTieBeam>()); }},
        {1003, K::Reinforcement, nullptr, [] { return RebStrPtr(std::make_shared<RebColumnPile>()); }},
        {1007, K::Reinforcement, nullptr, [] { return RebStrPtr(std::make_shared<RebPileFoundation>()); }},
        {1006, K::Reinforcement, nullptr, [] { return RebStrPtr(std::make_shared<RebPileCap>()); }},
    });
    return registry;
}

const DesignRegistry::Entry* DesignRegistry::Find(int32_t code) const
{
    // A linear scan that returns the first entry with the code, so if a code were listed twice,
    // the later entry would never be found.
    for (const Entry& e : m_entries)
        if (e.code == code)
            return &e;
    return nullptr;
}
