// The painters of the slope pictures: each draws one part of the slope model into the current
// picture in world coordinates (metres), through the drawing primitives and the load arrows.
// Colours are colour-table numbers; the highlighted layer line is drawn in 12, the highlighted
// water line in 11. Nothing here writes the model.
#pragma once

// The part of a slip circle below the ground line.
void Gokkrs(float cx, float cy, float r, int colour);
// Layer lines, the highlighted line with its point numbers, and the layer numbers.
void Ppschi(int colour);
// The two water lines, dotted.
void Ppener(int colour);
// The water zones, hatched; the first colour is not used.
void Ppgelt(int colour, int fillColour);
// Ground line with surface loads (k = 1) or traffic loads (k = 2); a negative k draws the loads
// without value labels.
void Ppober(int k, int loadColour, int groundColour);
// Ground line and anchors.
void Ppanke(int anchorColour, int groundColour);
// The vertical segments of the Zuschn rows.
void Ppzsch(int colour);
// The slip circles of the circle list.
void Ppkrei(int colour);
// The grid of circle centres and the pass-through point.
void Pprstr(int colour);
// The pass-through point.
void Ppdurg(int colour);
// The sketches of the calculation-type mask.
void Keilic();
// A line drawn in pieces of about four pixels, alternating the colour with the screen background.
void Strlrt(float x1, float y1, float x2, float y2, int colour);
