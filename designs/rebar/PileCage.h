#pragma once
// The details of a round reinforcement cage that the pile foundation and the pier column with
// pile draw alike: the cross-section with its main bars, the main bars seen from the side, the
// spirals and single hoops, the rings with their lapped joints, the bar shapes and the locating
// bar. Every detail is a new block in model metres about its own origin; the calling design scales
// and places it. The design tells the cage what it needs through a Record of its own values, so
// the details never reach into a design.
#include "glBlock.h"

#include <QString>
#include <cstdint>
#include <optional>

class PileCage {
public:
    // The values of the design that is drawing: sizes in metres, bar diameters in millimetres,
    // marks as written in the callouts, pick keys of the grid rows the callouts show.
    struct Record {
        double pileDiameter = 1.3; // Dp
        double pileCover = 0.075;  // cp, from the outline to the main bars' centres
        // The cage the pile spiral starts on at its top: the column's in a pier column with
        // pile, the pile's own in a pile foundation.
        double topDiameter = 1.3;
        double topCover = 0.075;
        double taper = 0.2;          // the main bars' narrowing over the pile's last metre
        int32_t mainCount = 22;      // main bars on the pile's circle
        double mainDiameter = 25;    // dm
        double spiralDiameter = 10;  // the pile spiral, dh
        QString spiralMark;          // "3" or "7"
        int32_t spiralPick = -1;
        double denseLength = 8;      // the pile spiral's close-pitched zone
        int32_t densePick = -1;
        double columnSpiralDiameter = 10; // the column spiral (pier column with pile only)
        QString columnSpiralMark;
        int32_t columnSpiralPick = -1;
        double triangleDiameter = 22; // the triangular stiffener bars inside a ring
        QString triangleMark;
        int32_t trianglePick = -1;
        double locatingDiameter = 12; // the locating bars
        QString locatingMark;
        int32_t locatingPick = -1;
    };

    explicit PileCage(Record record) : m_r(std::move(record)) {}
    const Record& Values() const { return m_r; }

    // ---- The main-bar count ----
    // What every drawing and schedule makes of a stored count: 6 to 120, and even.
    static int32_t ClampCount(int32_t n);
    // The count a pile of D metres takes with bars of d mm: 0.8 D^2 / (d^2 x 0.0001) + 0.5 made
    // whole (halves to even), then even. Worked out wide and held at 32766 at most, so a pile of
    // any size gives a count instead of an overflow.
    static int32_t CountFor(double D, double d);
    // Neighbouring bars on a circle of radius R stand closer than 8 cm: they are drawn in pairs.
    static bool Paired(double R, int32_t n);

    // ---- Cross-section and main bars in elevation ----
    // A section of outer radius R with n bars (n / 2 pairs when paired) c inside the outline, the
    // bar circle's diameter, the two covers and the overall diameter at the pile's half depth.
    // No outline to draw (R <= 0, or no bar) gives an empty block.
    glBlockPtr DrawPileSection(double R, int32_t n, double c, bool Paired, int32_t PickDiameter,
                               int32_t PickCover) const;
    // The bars of one circle of n seen from the side, from radius r1 at y0 to r2 at y0 - h, the
    // first on the axis (FirstAtZero) or half a step from it, each doubled 0.02 to the right when
    // paired; with a mark, ticks at the fraction k of h (on the second lines with ShiftTicks) and
    // a callout through them. Fewer than one bar draws nothing.
    static glBlockPtr DrawBarsOnCircle(double x0, double y0, double r1, double r2, double h, int32_t n,
                                       const QString& Mark, bool FirstAtZero, bool Paired, bool ShiftTicks, double k,
                                       int32_t PickKey);

    // ---- Spirals and hoop lines ----
    // A helix seen from the side as one polyline, steps of pi/20 from a0 towards a1, falling
    // `pitch` a turn, its radius going from r1 to r2; empty when the span is below one step.
    static glBlockPtr DrawHelix(double x0, double y0, double r1, double r2, double a0, double a1, double pitch);
    // The developed length (m) of a spiral between radii r1 and r2 (their harmonic mean) at
    // pitch s over the height L. A spiral without radius or pitch has no length: 0.
    static double GetSpiralLength(double r1, double r2, double s, double L);
    // The pile spiral: its close-pitched zone, a break, the normal zone and the narrowing at the
    // toe, with the pitches, the two lengths, the callout and the centre-line diameter.
    glBlockPtr DrawHoopDetail() const;
    // The column spiral of a pier column with pile: sixteen turns with the pitch, "h", the callout
    // and the centre-line diameter.
    glBlockPtr DrawColumnSpiral() const;
    // n single hoops from y0 down, s apart, half widths from r1 to r2, ticks and a callout on the
    // pile's half bar spacing. One hoop is a line of half width r1; none draws nothing.
    glBlockPtr DrawHoopLines(double x0, double y0, double r1, double r2, double s, int32_t n, const QString& Mark,
                             int32_t PickKey) const;
    // The N5 spiral in the flared top of a cage of radius R in a member of diameter D, flared by w:
    // ten turns with the callout, the diameter text of dN5 mm, the cage diameter and "10x10".
    static glBlockPtr DrawTopSpiral(double R, double D, double w, double dN5);

    // The top metre of a cage of radius R in a member of diameter D, inside the structure above:
    // nb main bars flaring out by w, and the N5 spiral or seven single hoops with their callout and
    // their height.
    glBlockPtr DrawFlaredTop(double R, double D, double w, int32_t nb, bool paired, bool spiral,
                             int32_t PickN5) const;

    // ---- Rings, bar shapes and the locating bar ----
    // A ring of centre-line radius R with its lapped joint, its diameter and its callout (texts
    // above and below the shelf); with Triangle the triangular stiffener bars inside.
    glBlockPtr DrawStiffenerRing(double R, const QString& DiameterText, const QString& Mark, const QString& TextAbove,
                                 const QString& TextBelow, bool Triangle, int32_t PickKey) const;
    // The ring of a bar of d mm on a cage of radius R, its centre line half of both bars further
    // out: diameter and developed length (a lap of 15 cm) in centimetres. With a flare w it is a
    // hoop of the flared top: widened by 1 + 0.45 w and both texts marked averaged ("平均").
    glBlockPtr DrawRing(double R, double dMain, double d, std::optional<double> flare, const QString& Mark,
                        bool Triangle, int32_t PickKey) const;
    // A main bar: the flared top (a across, b up), the straight part p, the toe (c across, q
    // down), its callout at the fraction k of p and a slope triangle for each bend.
    static glBlockPtr DrawBarShape(double a, double b, double p, double c, double q, const QString& Mark,
                                   const QString& TextAbove, const QString& TextBelow, double k, int32_t PickKey);
    // The locating bar about the main bar's point (x, y): with Detail its dimensions and callout,
    // else the plain yellow outline; Mirrored about x = 0.
    glBlockPtr DrawLocatingBar(double x, double y, bool Detail, bool Mirrored) const;

private:
    // The shelf of a bar callout at P, its length following the text below it.
    static void Callout(glBlock& b, double px, double py, const QString& Mark, const QString& TextAbove,
                        const QString& TextBelow, int32_t PickKey);

    Record m_r;
};
