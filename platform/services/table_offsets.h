// Pixel offsets of table frame lines, added by the mask engine's table routines to the centres of
// the cells at a table's corners: (a, b) towards the upper left, (c, d) towards the lower right.
#pragma once

#include <cstdint>

// The outer outline of a table.
void TAB_N1(std::int32_t& a, std::int32_t& b, std::int32_t& c, std::int32_t& d,
            std::int32_t screenClass);
// The left and right ends of the rule under a table's heading.
void TAB_N2(std::int32_t& a, std::int32_t& c, std::int32_t screenClass);
// The rule along the top row of an extended table.
void TAB_N3(std::int32_t& a, std::int32_t& b, std::int32_t& c, std::int32_t& d,
            std::int32_t screenClass);
// The rule along the row above the bottom of an extended table.
void TAB_N4(std::int32_t& a, std::int32_t& b, std::int32_t& c, std::int32_t& d,
            std::int32_t screenClass);
