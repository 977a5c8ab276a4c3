// Cosine and sine of the angles that the searches of the bending stage turn the section by.
//
// One evaluation of a plane turns the section, its pieces and its steel by the same two or three
// angles many times over; the values of the last few angles are kept, so each is computed once.
// The values are those of std::cos and std::sin of the same float, bit for bit.
#pragma once

#include <bit>
#include <cstdint>

struct CosSin {
    float c;
    float s;
};

namespace angle_cache {

inline constexpr int kKept = 4;

struct Kept {
    std::uint32_t bits[kKept] = {};
    CosSin values[kKept] = {};
    int count = 0;  // filled entries
    int next = 0;   // the entry the next new angle replaces
};

inline thread_local Kept kept;

// Computes and keeps the values of an angle that is not kept.
CosSin Compute(float angle);

}  // namespace angle_cache

// Angles are told apart by their bits: -0 and +0, and every NaN, are kept apart.
inline CosSin CosSinOf(float angle) {
    angle_cache::Kept& k = angle_cache::kept;
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(angle);
    for (int i = 0; i < k.count; ++i)
        if (k.bits[i] == bits) return k.values[i];
    return angle_cache::Compute(angle);
}
