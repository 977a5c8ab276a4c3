// The steps that the section picture of the reinforcement mask and the section picture of the
// listing have in common: texts and short polylines on the page, a length in the unit of the
// position, the y and z axes, the extent of the section, the corners of a regular polygon from
// the topmost one, the angle mark of a turned section, the openings of types 2 to 5 and the
// corner numbers. Each twin picture calls these in its own order with its own box and scale.
#pragma once

#include <initializer_list>
#include <string>

#include "rc/section/sbcom.h"

// A text at (x, y) in the current character size.
void PictureText(float x, float y, const std::string& text);

// An open polyline through up to 8 points given as x1, y1, x2, y2, ...
void PicturePolyline(std::initializer_list<float> xy);

// A length divided by the unit factor in 6 columns, 1 decimal for cm and 2 for m; asterisks
// when it does not fit.
std::string PictureLength6(float value);

// The y and z axes from the upper left corner of the box, `top` its upper edge; the screen
// picture sets line type 1 again before the z axis.
void PictureAxes(float x0, float top, float cw, float ch, bool lineTypeBeforeZ);

// The coordinate table of the n points of a polygon section at the right of the box, `rows`
// points a column: w is narrowed by the columns; tw, th the character size of the table,
// headerStep the step below the first heading line and rowStep the step of all other lines; the
// character size cw, ch is set again afterwards.
void PictureCoordinateTable(const CrossSection& sec, int n, float x0, float y0, float& w, float h,
                            float tw, float th, float headerStep, float rowStep, int rows, float cw,
                            float ch);

// The extent of the section in its own frame: the circumscribed square of types 5, 6 and 9
// (which narrows the box by the room for their dimension lines), else the bounds of the n
// outline points.
void PictureExtent(const CrossSection& sec, int type, const float* X, const float* Y, int n, int L7,
                   float& w, float& h, float& y0, float& xmin, float& xmax, float& ymin,
                   float& ymax);

// The n points of a regular polygon of circumradius R, from its topmost corner clockwise;
// phi0 is the angle of the first corner, delta the angle between two corners.
void PolygonCornersFromTop(float* X, float* Y, int n, float R, float phi0, float delta);

// The angle mark of a turned rectangle (type 2) or regular polygon (type 9) on the page
// outline X, Y of n points: two legs of length L15, the arc and the label beside it.
void PictureAngleMarks(const CrossSection& sec, int type, const float* X, const float* Y, int n,
                       int L15, const std::string& label);

// The openings of types 2 to 5 on the page, (x1, y1) the page point of the section's origin and
// s the scale; `marks` adds the mark of each opening's reference point (a triangle for a round
// opening, a cross for a rectangular one).
void PictureOpenings(const CrossSection& sec, int type, float x1, float y1, float s, bool marks);

// The numbers of the corners at the label places X, Y (and XH, YH of the inner outline of a
// type-8 box, numbered after the outer corners); ch the character height.
void PictureCornerNumbers(const float* X, const float* Y, const float* XH, const float* YH, int n,
                          int type, float ch);

// The outline lists of regular polygons (type 9) and polygons (type 10) before the extent: for
// type 9 the angle between two corners (delta), the angle of the first corner (phi0), the
// corner count n + 1 (corners bounded by the outline list) and the centre XH[0], YH[0]; for type
// 10 the n points of the section with z turned downwards (n bounded by the list).
void PictureRegularOutlines(const CrossSection& sec, int type, float* X, float* Y, float* XH,
                            float* YH, int listPoints, int& n, float& delta, float& phi0);

// Scale and placement of the extent in the box x0, y0, w, h: the scale s at which the extent
// fits, the box moved to centre it in the direction with room to spare (and narrowed to the
// picture when `narrow`). A section without extent in one direction is drawn at the scale of the
// other; false (nothing to draw) when it has no extent at all.
bool PictureScale(float xmin, float xmax, float ymin, float ymax, float& x0, float& y0, float& w,
                  float& h, bool narrow, float& s);

// The outline of a full circle (type 5) or ring (type 6) on the page, the extent corners mapped
// by (u - min) * s + box origin: X[0], Y[0] its centre, X[1] its radius, X[2] the ring's wall on
// the page; `mark` adds the mark of the reference point at the centre.
void PictureCircleOutline(const CrossSection& sec, int type, float xmin, float xmax, float ymin,
                          float ymax, float x0, float y0, float s, float* X, float* Y, bool mark);

// The outline points X, Y (n) and, for a type-8 box, the inner outline XH, YH mapped onto the
// page by (u - min) * s + box origin; for a regular polygon (type 9) also its centre XH[0],
// YH[0] and radius XH[1], and its circumscribed circle drawn dashed.
void PictureOutlineOnPage(int type, float* X, float* Y, int n, float* XH, float* YH, float xmin,
                          float xmax, float ymin, float ymax, float x0, float y0, float s);
