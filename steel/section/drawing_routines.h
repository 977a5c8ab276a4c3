// Drawing in world coordinates on top of the plot metafile writer: moves and scaled steps, boxes
// and arcs, the drawing angle, section colours, the colour record, axis arrows, the centroid mark,
// a turned vector, the window of a sketch and the dimension chain through world points.
#pragma once

#include <cstdint>

void WorldMove(float x, float y);
void WorldDraw(float x, float y);
// Steps of world lengths, multiplied by the window's x and y scale.
void ScaledIncrementalMove(float dx, float dy);
void ScaledIncrementalDraw(float dx, float dy);
void Mwbox(int32_t pen, int32_t lineType, float x, float y, float w, float h, float angle);
void Mwcirc(int32_t pen, int32_t lineType, float arc, float cx, float cy, float rx, float ry,
            float start, float sweep, float rotation);
// Sets the drawing angle (radians); text follows it.
void Msetwi(float angle);
// Metafile record 140: the colour value.
void Msetfa(int32_t value);
void WriteMetafileRecord67();
// Section colour k: the screen colour in direct drawing, else the mask colour table's entry k.
void SetSectionColour(int32_t k);
// Axis arrows at the page point of the world point (x, y).
void DrawAxisArrows(float x, float y, int32_t yFlag, int32_t zFlag);
// The centroid mark at the world point (ys, -zs).
void DrawCentroidMark(float ys, float zs);
// The vector (dx, dy) turned by the angle.
void PolarOffset(float dx, float dy, float& x, float& y, float angle);
// The world window of a sketch, widened so that it holds the origin (bounds changed in place);
// mode 3 adds 5 % on each side.
void SetDrawingWindow(float& xmin, float& xmax, float& ymin, float& ymax, int32_t mode);
// Dimension chain through n world points (x1, y1, x2, y2, ...): mode 0 horizontal, 1 vertical,
// 2 along the chain; offset r of the dimension line (its sign gives the side), text height s,
// decimals code of the numbers.
void Mwmasl(const float* points, int32_t n, int32_t mode, float offset, float textHeight,
            int32_t format);
