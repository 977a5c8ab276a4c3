// Geometry of one cross-section of `sbcom`: reference point, area, centroid, outline corners,
// inset corner points, point-in-polygon, mirroring and rotation of points, and the grouping of
// reinforcement kinds. A section is given by its index 1 to 9; the section frame has y to the
// right and z downward with the origin at the section's reference corner.
#pragma once

#include "lib/geometry/plane_geometry.h"

// pi and the angle constants the routines use.
float PiValue();
constexpr float kDegree = 0.017453292f;

void Stbfn1(int i, float& y0, float& z0);
float SectionArea(int i);
float OpeningsStaticMoment(int i, int axis);
void SectionCentroid(int i, float& y, float& z);
void RotatePointList(int i, int type, float y, float z, float& yOut, float& zOut);

// Corners of section i in the calculation's frame, into sbcom.outlinePoints; n their number.
void SectionOutlinePoints(int i, int type, int& n);
// The point offset by d1 from the edge arriving at corner k and by d2 from the edge leaving it,
// over the n corners of sbcom.outlinePoints.
void DAJ3YZ(int k, float d1, float d2, int type, int n, float& y, float& z);

void stbfn3(int mode, int orientation, float& y, float& z, float y0, float z0);
bool SectionClassMatch(int kind, int type, int group);
