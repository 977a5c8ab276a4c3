// The twelve input masks of the slope program. Each edits the slope model in place, takes no
// arguments (the listing-flag mask one that both callers pass as 0) and reports through the mask
// engine's end code, which it also returns: 3 when the user left with Esc, 5 when the user paged
// back out of the mask's first page, 0 otherwise.
#pragma once

int Schich();       // layer lines: line list and the points of every line
int Kennwt();       // soil values of the layers
int Energi();       // water lines and water zones
int Ueberd();       // water layer range
int Lasten();       // surface loads
int Verker();       // traffic loads
int Ankerl();       // anchors
int Zuschn();       // vertical segments
int Erdbeb();       // earthquake
int Kreise();       // slip circles
int Berart();       // calculation type
int Tirv31(int k);  // listing flags

namespace slope_input {
// The end of every mask: presets allowed again, the row list given back, the end code stored.
int EndMask(int code);
}  // namespace slope_input
