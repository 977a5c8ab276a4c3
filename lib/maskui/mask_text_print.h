// The print of mask texts into the listing: the kept element's text lines of the last mask read
// (msktxt) written as listing lines of 66 characters through the listing control's line writer.
#pragma once

// Writes the first 66 characters of an 80-character text as one listing line.
void Wprint(const char* text);
// n not 0: kept mask text line n as a listing line; n = 0: a one-character blank line.
void Txtsch(int n);
// Kept mask text lines a to b as listing lines.
void PrintMaskTexts(int a, int b);
