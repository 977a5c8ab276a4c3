// The reinforcement of one cut drawn into the section picture of the reinforcement mask: single
// bars, rows of bars, bars or a link line around the outline, and the notes of reinforcement
// given as a ratio or an area, each bar and row with its running number. Arrays are 0-based:
// X[0] is point 1.
#pragma once

// X, Y the outline of n points on the page, counter-clockwise, point n equal to point 1 (types
// 5 and 6: the centre in X[0], Y[0], the outside radius in X[1]); XH, YH the five inner points
// of type 8 in the same turning sense; scale page units per metre; a model point (u, v) lies at
// ((u + offsetX) * scale + x0, (v + offsetY) * scale + y0); size the size factor; cut the cut
// whose reinforcement entries are drawn.
void Sb4pv(const float* X, const float* Y, const float* XH, const float* YH, int section, int n,
           float scale, float x0, float y0, float size, float offsetX, float offsetY, int cut);

// Writes the running number (three characters, right-aligned in as many columns as it needs)
// at (x, y) in pen 1, then sets pen 4 again and counts the number on.
void DrawBarLabel(float x, float y, float size, int& number);

// Widens the extent (model units, y upward) by the single bars and the ends of the rows between
// two points of the cut, with their mirror images: a bar placed outside its section is drawn
// where it lies. originX, originY is the model point of outline point 1 (types 5 and 6: the
// centre).
void CutBarExtent(float originX, float originY, int section, int cut, float& xmin, float& xmax,
                  float& ymin, float& ymax);
