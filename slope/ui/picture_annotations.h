// The frame of reference of the slope pictures: the extent fitted to the picture's aspect ratio
// with a margin, coordinate axes with ticks and labels at round values, and loads drawn as rows
// of arrows with their values.
#pragma once

#include <string>
#include <vector>

#include "slope/ui/drawing_primitives.h"

// Fits the extent into the aspect ratio of the screen picture (of the listing picture while the
// input listing draws) with a tenth of margin on every side; the result is the world window.
void Gramst(float& x1, float& x2, float& y1, float& y2);
// The height of the open picture's drawing area over its width as it is shown: on the screen in
// its pixels (a page unit is a pixel factor wider than high there), in a picture file in page
// units, which the viewer and the picture renderer show square.
float PictureAspect();
// Grows the extent so that a world unit is as long across as down in the open picture: the
// height upward (the lower edge kept) or the width to the left (the right edge kept).
void SquareExtent(float& x1, float& x2, float& y1, float& y2);
// Axes: mode 1 both at the lower left, 2 the x axis only, 3 the y axis only; r and s are the
// tick lengths in x and y. Mode 1 returns the y axis position in xmin and the x axis's in ymin.
// A tick whose label would meet the box `clear` (a text of the picture such as its unit) is left
// out with its label, as a tick too near the picture's edge is. `labels` holds the boxes of the
// labels written before (another axis's): a label that would meet one of them is left out, its
// tick stays; the labels the axis writes are added to it.
void graaxe(int mode, float& xmin, float xmax, float& ymin, float ymax, float r, float s,
            int colour, const WorldBox* clear = nullptr, std::vector<WorldBox>* labels = nullptr);
// A load from (x1, y1) to (x2, y2) of the ground with the values q1 and q2: kind 1 vertical
// arrows, kind 4 arrows inclined by the angle (radians from the vertical); a negative kind draws
// no value labels; x2 = x1 gives a single arrow. g is the arrow size, h the scale of the values.
void Gralas(int kind, float x1, float y1, float x2, float y2, float q1, float q2, float angle,
            float g, float h, int colour);

// A value label of a load: its text at a world point in a direction (1 level, 2 turned by 90
// degrees), and the highest point of the picture below which it may stand there.
struct LoadLabel {
    std::string text;
    float x = 0, y = 0;
    int direction = 1;
    float top = 0;
};
// The value labels that Gralas writes for the load, where it writes them (none for a negative
// kind, none that would stand outside the picture).
std::vector<LoadLabel> GralasLabels(int kind, float x1, float y1, float x2, float y2, float q1,
                                    float q2, float angle, float g, float h);
