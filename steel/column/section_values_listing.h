// The section values of the steel column's result listing: areas, second moments, section
// moduli, the warping moment of inertia, lengths and the angle of the principal axes that the
// section library computed, in the dimension unit of the section (mask 20 of "volmxaus.msk").
#pragma once

#include <cstdint>

// The section values; b = 1 would go on to the per-element values, which the listing never asks.
void Qswa_vmx(int32_t a, int32_t b);
// One line k of mask 20 with its last q values (positions 4 - q to 3); f is the format state:
// 0 fixed, 1 exponent (chosen per value by its size), 2 the angle at position 1.
void SectionValueLine(int32_t k, int32_t q, int32_t& f, float x1, float x2, float x3);
