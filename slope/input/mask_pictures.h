// The pictures beside the input masks: each draws the sketch of the slope into the open picture
// window (its frame with title, axes and unit text, then its content) and is the routine without
// arguments that a mask hands to the mask engine for its enlarged picture.
#pragma once

void Plschi();  // layer lines, the line being edited highlighted
void Plener();  // layer lines and water lines
void Plgwbe();  // water zones
void Plober();  // surface loads
void Plverk();  // traffic loads
void Planke();  // anchors
void Plzsch();  // vertical segments
void Plkrei();  // slip circles of the circle list
void Plrstr();  // grid of circle centres
void Pldurg();  // pass-through point
// The empty picture of the masks without a picture.
void Sqqbic();
