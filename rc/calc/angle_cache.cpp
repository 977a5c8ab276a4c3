// The kept cosines and sines of the last angles.
#include "rc/calc/angle_cache.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kKept = 4;

struct Kept {
    std::uint32_t bits[kKept] = {};
    CosSin values[kKept] = {};
    int count = 0;  // filled entries
    int next = 0;   // the entry the next new angle replaces
};

thread_local Kept g_kept;

}  // namespace

CosSin CosSinOf(float angle) {
    Kept& k = g_kept;
    // Angles are told apart by their bits: -0 and +0, and every NaN, are kept apart.
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(angle);
    for (int i = 0; i < k.count; ++i)
        if (k.bits[i] == bits) return k.values[i];
    const CosSin v{std::cos(angle), std::sin(angle)};
    k.bits[k.next] = bits;
    k.values[k.next] = v;
    k.next = (k.next + 1) % kKept;
    if (k.count < kKept) ++k.count;
    return v;
}
