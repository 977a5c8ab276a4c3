// Outlines of the fixed section types in the drawing frame (x to the right, y upward, origin at
// the section's origin corner, so depths are negative), the places of the corner numbers beside
// an outline, the point inset from a corner by a distance from both of its edges, and the
// intersection of two lines given by a point and a direction.
//
// The printed section picture and the screen picture of the reinforcement mask each have their
// own name for every routine (`Sbpr1` / `Sbprp`, `Zibo1` / `Zibop`, `Sbpom` /
// `EdgeOffsetPointScreen`, `LineIntersectionList` / `LineIntersectionScreen`); the twins share
// one computation. Arrays are 0-based here: X[0] is point 1.
#pragma once

// Most points of a fixed-type outline (type 7 and 8: 12 corners and the closing point).
constexpr int kFixedOutlinePoints = 13;
// Points of the closed inner outline (the cell) of a type-8 box.
constexpr int kInnerOutlinePoints = 5;
// Most points of an `Sbm4p` list, the closing point included (a polygon of 49 corners).
constexpr int kOutlineListPoints = 50;

// Outline of section `section` for types 1, 2, 3, 4, 7 and 8, clockwise from the origin corner
// along the top edge; n the number of points including the closing point; XH, YH the inner
// outline of type 8. x0, y0, w, h, the page rectangle of the picture, are narrowed by the room
// for the dimension lines (spacing between two lines). Types 5, 6, 9 and 10 only get
// X[0] = Y[0] = 0, and n, XH, YH and the rectangle are left as they are.
void Sbpr1(float* X, float* Y, float* XH, float* YH, int spacing, int& n, float& x0, float& y0,
           float& w, float& h, int section);
void Sbprp(float* X, float* Y, float* XH, float* YH, int spacing, int& n, float& x0, float& y0,
           float& w, float& h, int section);

// On entry X, Y hold a closed outline of n points; on return points 1 to n - 1 hold the lower
// left corner of the two-character number label of that corner, set off along the corner's
// bisector by `gap` beyond the label's half diagonal (outside a counter-clockwise outline).
// Point n is left without meaning.
void Zibo1(float* X, float* Y, float cw, float ch, int gap, int n);
void Zibop(float* X, float* Y, float cw, float ch, int gap, int n);

// The point that lies d * f from the edge Q -> P and from the edge P -> R (to the left of both,
// inside a counter-clockwise outline). P is the corner, Q the corner before it, R after it.
void Sbpom(float xP, float yP, float xQ, float yQ, float xR, float yR, float d, float f, float& x,
           float& y);
void EdgeOffsetPointScreen(float xP, float yP, float xQ, float yQ, float xR, float yR, float d,
                           float f, float& x, float& y);

// Intersection of the line through (x0, y0) with direction a and the line with direction b
// through (x0 + t cos c, y0 + t sin c); for parallel lines that second point. The result may
// be written over (x0, y0).
void LineIntersectionList(float x0, float y0, float a, float b, float c, float t, float& x,
                          float& y);
void LineIntersectionScreen(float x0, float y0, float a, float b, float c, float t, float& x,
                            float& y);

// Outline corners of section i in the drawing frame for the input program's sketches and the
// inside checks: points holds (x, y) pairs, counter-clockwise from the origin corner (type 10 in
// the order entered, z negated), the first point repeated at the end; n the number of corners.
// For type 8 innerY, innerZ receive the closed inner outline (5 points, clockwise); for other
// types they are left as they are. Types 5 and 6 and sections without a shape give n = 0.
// points must hold 2 * kOutlineListPoints values.
void Sbm4p(float* points, float* innerY, float* innerZ, int& n, int i);
