// The openings of a cross-section of types 2 to 5: the inside and overlap check.
#pragma once

// True when x0 < x < x1 and y0 < y < y1.
bool PointInOpenBox(float x, float y, float x0, float y0, float x1, float y1);

// Checks the first `count` openings of section `section`. On false, second 0: first openings lie
// outside the section, their numbers in OpeningsOutside(); second above 0: openings first and
// second overlap.
bool CheckSectionOpenings(int section, int count, int& first, int& second);

// The numbers of the openings that the last failing check found outside (1 to 5, 0 behind).
const int* OpeningsOutside();
