// The screen plotter (the O family): the drawing calls of a direct drawing put straight onto the
// program window. A world window is mapped onto a pixel viewport with one common scale; lines
// are clipped to the viewport and drawn with the pen and line type of the drawing (`metcom`),
// texts with the stroke font, ellipse arcs as polylines. State: `olicom`, `chvcom`.
#pragma once

#include <string_view>

void Oinioli(int x1, int x2, int y1, int y2);
void Oscale(float xmin, float xmax, float ymin, float ymax);
void Omove(float x, float y);
void Oimove(float dx, float dy);
void Oplot(float x, float y);
void Oiplot(float dx, float dy);
void Ocsize(float w, float h, float a);
// Draws n characters of text at the current point; n = -1 draws one character with per-stroke
// clipping and sets n to 1. The current point does not move.
void Ocplot(int& n, std::string_view text);
void Okreis(float step, float cx, float cy, float rx, float ry, float start, float arc, float rot,
            int& drawn);
void Ocircl(float step, float cx, float cy, float rx, float ry, float start, float arc, float rot);
// One pixel line (y upward) with the drawing's pen weight and line type, in its colour.
void Mdrwvec(int x1, int y1, int x2, int y2);
void SetScreenLineStyle(int type);
// The windowing library's style mask of a line type.
int LineStyleMask(int type);
void Ochkvec(float& x1, float& y1, float& x2, float& y2, int& visible);
void Ozschn2(float& x1, float& y1, float& x2, float& y2, float ax, float ay, float bx, float by,
             float cx, float cy, float rx, float ry, float rot, int& none);
void Osorpoi(int n, float table[][2], float& x1, float& y1, float& x2, float& y2);
void Ozquad(float& r1, float& r2, float a, float b, float c, int& none);
