#pragma once
// Details that several pier and abutment views share: the shear keys standing on an abutment cap,
// the back wall with the approach slab of a side view, and the small ground mark at the ends of a
// ground line. Each returns a new block in the caller's model metres (y = 0 at the top of the
// bearings), which the caller merges into its view.
#include "SubInfo.h"
#include "glBlock.h"

namespace ModGraphics {

// The two shear keys on the level -SupportHeight, their inner faces WidthDL / 2 + 0.05 from the
// middle. WithDimensions stretches every x by 1 / cos(SkewAngle) and dimensions both keys. The
// left key is left out when the record's BridgeType is 0 and its BeamKeyL 203.
glBlockPtr DrawShearKeys(const SubInfo& Info, double SupportHeight, double KeyHeight, double KeyWidth,
                         double SkewAngle, bool WithDimensions);

// The back wall with its corbel, the wing wall (when WingWallLength > 0), the approach slab with
// its road and break mark, their dimensions and the layer callout, for a side view whose cap is
// CapWidth wide and centred on x = 0. WingFootDepth 0 and WingFootX 0 select the default foot.
glBlockPtr DrawApproachSlab(double CapWidth, double WingWallLength, double BackWallThickness, double BeamHeight,
                            double PavementThickness, double SupportHeight, int32_t Color, double WingFootDepth,
                            double WingFootX);

// Four short grey lines hanging below and to the right of (X, Y).
glBlockPtr DrawGroundHatch(double X, double Y);

} // namespace ModGraphics
