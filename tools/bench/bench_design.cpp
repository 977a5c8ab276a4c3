// bench-design RUNS DIR...: the time of the design call of the reinforced-concrete calculation
// (the design of a general section with its protocol printout) on the ARB1 of each folder, in
// this process. The calculation runs once as rc-calc runs it; each time it comes to the design,
// the design is repeated RUNS times more from the same state, and the median and the least time
// of one design are printed in milliseconds. A repeat that leaves another state than the first
// design is an error: the times are only worth comparing while every repeat does the same work.
// The calculation's call of the design is routed here by the linker (--wrap).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "rc/calc/comm1.h"
#include "rc/calc/driver.h"
#include "rc/calc/protocol.h"
#include "runtime/units.h"

extern "C" void __real__Z7Rsbfeb1v();

namespace {

int gRepeats = 0;
bool gDiffering = false;
std::vector<double> gTimes;

static_assert(std::is_trivially_copyable_v<Comm1>);
Comm1 gBefore, gAfter;

}  // namespace

// The design as the calculation calls it: once, then repeated from the state before it.
extern "C" void __wrap__Z7Rsbfeb1v() {
    std::memcpy(&gBefore, &comm1, sizeof comm1);
    __real__Z7Rsbfeb1v();
    std::memcpy(&gAfter, &comm1, sizeof comm1);
    for (int r = 0; r < gRepeats; ++r) {
        std::memcpy(&comm1, &gBefore, sizeof comm1);
        const auto t0 = std::chrono::steady_clock::now();
        __real__Z7Rsbfeb1v();
        const auto t1 = std::chrono::steady_clock::now();
        gTimes.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (std::memcmp(&comm1, &gAfter, sizeof comm1) != 0) gDiffering = true;
    }
}

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (argc < 3 || runs < 1) {
        std::fprintf(stderr, "usage: bench-design RUNS DIR...\n");
        return 2;
    }
    const std::filesystem::path start = std::filesystem::current_path();
    for (int a = 2; a < argc; ++a) {
        std::filesystem::current_path(start);
        std::filesystem::current_path(argv[a]);
        gRepeats = runs;
        gTimes.clear();
        gDiffering = false;
        int IERR = 0;
        Rsbram(IERR);
        rt::close_unit(kProtocolUnit);
        if (IERR != 0 || gTimes.empty() || gDiffering) {
            std::fprintf(stderr, "bench-design: %s: %s\n", argv[a],
                         IERR != 0        ? "the calculation ends with an error"
                         : gTimes.empty() ? "the calculation makes no design of a general section"
                                          : "a repeated design leaves another state");
            return 1;
        }
        std::sort(gTimes.begin(), gTimes.end());
        std::printf("%s %.4f %.4f\n", argv[a], gTimes[gTimes.size() / 2], gTimes.front());
    }
    return 0;
}
