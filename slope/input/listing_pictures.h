// The pictures of the input listing, drawn into a picture file opened with Grawou: the whole
// system, the water lines and the slip circles, on the common frame Pschim.
#pragma once

// The frame of a listing picture: kind 0 water lines, 1 system, 2 circle list, 3 grid of centres;
// the colours of the title, the axes and the layer lines.
void Pschim(int kind, int titleColour, int axesColour, int lineColour);
void Pgeoma();  // whole system with loads, anchors and vertical segments
void Pgwasa();  // water lines and zones
void Pkreia();  // slip circles (circle list or grid)
