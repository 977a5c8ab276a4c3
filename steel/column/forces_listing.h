// The support reactions per action and the internal forces and section results per load case of
// the steel column's result listing.
#pragma once

// Support reactions at the head and the foot of every action (masks 110 and 111).
void Sst_a_au();
// Internal forces at the governing points of every listed load case, then the section's design
// resistances at the same points (masks 120 to 122).
void Sst_a_sg();
