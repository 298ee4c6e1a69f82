#pragma once
// The pile cap (承台) of a pier with its bored piles (桩基) in the three views of the general
// arrangement sheet. The piles stand in a grid centred on the cap: nT rows across the bridge sT
// apart and nL rows along it sL apart; under a cap they are drawn P long and broken halfway. Each
// procedure returns a new block in the caller's model metres, moves and scales nothing, and keeps
// every entity on layer "0". A count below 1 draws no piles.
#include "glBlock.h"

#include <cstdint>

namespace mDrawPlatformPile {

// The plan, the cap centred on (x, y), W across and L along, with gaps gl and gr left open in the
// middle of its left and right edges where tie beams join (0 closes the edge); with `dims` the
// dimension chains along its lower and right edges and a diameter on every pile.
glBlockPtr DrawPlatformPilePlan(double x, double y, double W, double L, double gl, double gr, double D, int32_t nT,
                                int32_t nL, double sT, double sL, bool dims, int32_t col);

// The side view, the cap's top centred on (x, y), L along and T thick, the dashed tie beam tw wide
// and th high in it when tie > 0, and the nL piles with their dimensions.
glBlockPtr DrawPlatformPileSide(double x, double y, double L, double T, int32_t tie, double tw, double th, double D,
                                int32_t nL, double sL, double P, int32_t col);

// The elevation, the cap's top centred on (x, y), W across and T thick, and the nT piles with their
// dimensions.
glBlockPtr DrawPlatformPileElevation(double x, double y, double W, double T, double D, int32_t nT, double sT,
                                     double P, int32_t col);

} // namespace mDrawPlatformPile
