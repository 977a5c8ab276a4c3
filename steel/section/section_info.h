// The section information block of the column's input listing: a heading line naming the
// section, the table of its plates or parts, the tables of their holes and, on request, a drawing
// of the section stored as a plot file of the position. Texts and FORMATs come from masks 10 to 15
// of the listing text file "volmxaus.msk".
#pragma once

#include <cstdint>

// p: slot number; status: handed to the listing control, the file opener and the close routine;
// picture: 1 adds the drawing; number: 0 headings without a number, else the heading variant that
// prints this number.
void Vmx_i(int32_t& p, int32_t& status, int32_t& picture, int32_t& number);
