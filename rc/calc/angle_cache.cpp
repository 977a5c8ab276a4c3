// The kept cosines and sines of the last angles.
#include "rc/calc/angle_cache.h"

#include <cmath>

namespace angle_cache {

CosSin Compute(float angle) {
    Kept& k = kept;
    const CosSin v{std::cos(angle), std::sin(angle)};
    k.bits[k.next] = std::bit_cast<std::uint32_t>(angle);
    k.values[k.next] = v;
    k.next = (k.next + 1) % kKept;
    if (k.count < kKept) ++k.count;
    return v;
}

}  // namespace angle_cache
