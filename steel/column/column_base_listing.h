// The column-base part of the steel column's result listing: per load case the concrete pressure,
// the shear transfer by friction and anchor bolts, the bolt tension, tension and shear together,
// the bolt bearing and the bending of the base plate; then the plate's dimensions, the drawing of
// the column base and the minimum bolt distances (masks 155, 156, 250 and 401 to 409).
#pragma once

// The column-base section; the driver calls it after the column-base summary.
void SST_FNW();
// The drawing of the column base with the plate thickness t (m): plan of the plate with the
// section, the axes, the bolts and two dimension chains, a side view and the bolt values, written
// as a picture file of the position and announced in the listing.
void SSTFUSS(float& t);
// An arrowhead with its tip at the world point (x, y): direction 0 points in +x, any other in -y.
void PFEIL(int& pen, int& lineType, float& x, float& y, int& direction, float& size);
// A cross of two strokes of the given length centred on (x, y), turned by the angle (radians).
void KREUZ(int& pen, int& lineType, float& x, float& y, float& length, float& angle);
