// The drawing primitives of the slope pictures: world coordinates (metres) mapped linearly onto
// the page window of the open picture (the page limits of the metafile layer), lines clipped to
// that window, dashed lines, circles, filled or hatched polygons and texts. Everything is drawn
// through the metafile layer, so the same calls draw on the screen or into a picture file.
// Colours are colour-table numbers; they are put into mask colour 15, which the lines use.
#pragma once

#include <string>
#include <string_view>

// The world window shown in the picture.
void Grascl(float wx1, float wx2, float wy1, float wy2);
// A number that changes with every world window set: what is placed in one picture (its labels)
// is known to be of that picture while it stays.
int WorldWindowSerial();
// World to page coordinates.
float Grafbx(float x);
float Grafby(float y);
// Window pixel to world coordinates (pixel rows grow downward).
float Grafix(float px);
float Grafiy(float py);
// A size of the 640 x 350 reference screen scaled to the window, rounded.
int Grapix(float v);
int Grapiy(float v);

// Sets the current point.
void Gramov(float x, float y);
// Line from the current point to (x, y), clipped to the page window; (x, y) becomes current.
void Graplt(float x, float y, int colour);
// As Graplt, dashed (style 1) or dotted (style 2).
void Grapss(float x, float y, int style, int colour);
// Selects pen n of the metafile layer.
void Grapen(int n);
// Circle of 72 chords; it also fills the polygon arrays with its points. A fill mode other than
// 0 fills it as Grapfl does.
void Gracrc(float x, float y, float r, int colour, int fillColour, int fillMode);
// Polygon of the first n points of the polygon arrays of `gracom`. Fill mode 0 or 1: outline
// only; 2 to 9: hatched with dashes m units apart; 11 and above: solid fill; 10: no fill. An
// outline colour below 0 draws no outline.
void Grapfl(int n, int outlineColour, int fillColour, int fillMode);
// Text at the world point (x, y) for placement 2, else at the pixel offset (px, py) from the
// picture window's top left corner; direction 1 to 4 turns it by 0, 90, 180 or 270 degrees.
// The text ends at its end mark; the size is not used.
void Gratxt(int px, int py, float x, float y, int placement, std::string_view text, int colour,
            int size, int direction);
// The same with text number n of the text pool.
void Gratxi(int px, int py, float x, float y, int placement, int n, int colour, int size,
            int direction);

// The box a text takes in world coordinates when it is written with Gratxt at the world point
// (x, y) in the direction (1 to 4): the reach of its glyphs as the stroke font draws them at the
// character size of the texts, the whole character cell where no font is read.
struct WorldBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Whether the two boxes share a point.
    bool Meets(const WorldBox& other) const {
        return x1 <= other.x2 && other.x1 <= x2 && y1 <= other.y2 && other.y1 <= y2;
    }
};
WorldBox GratxtBox(float x, float y, std::string_view text, int direction);
// The same for text number n of the text pool.
WorldBox GratxiBox(float x, float y, int n, int direction);

// A value written with the format (such as "(F12.1)"), without its leading blanks: the labels of
// the axes and the loads.
std::string LabelText(std::string_view format, float value);
// A number written with "(I2)": the point numbers keep the blank before a single digit, the
// layer numbers (trimmed) lose it.
std::string NumberText(int value, bool trimmed);
