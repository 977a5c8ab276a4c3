// Box-drawing characters of the OEM code page drawn as straight lines inside their cell.
#pragma once

// Draws the character of that code (179 to 218) in the cell at row and column (1-based).
void ciarka(int row, int column, int code);
// How many segments the code draws (0 for codes that draw nothing).
int BoxSegmentCount(int code);
