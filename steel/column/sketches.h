// The system and restraint sketches of the steel column's input listing: the column drawn three
// times side by side (axial, "Y" and "Z" views) with the support symbols of its ends, written as a
// picture file of the position each and announced in the listing.
#pragma once

#include <cstdint>

// The system sketch, after mask 51 of "sstaus.msk" was read: supports, effective-length factors,
// restraint counts and flexural-buckling switches.
void Sst_z2();
// The restraint sketch of action j (index of the action table), or of all actions for -1: the
// supports and the single loads as arrows and line-load diagrams.
void sstm4z2(int32_t j);
// One support symbol by its code at the world point (x, y), turned by the angle (radians).
void Zeiauf(float x, float y, float angle, int32_t code);
