// Shared state block `LoadComm`: the table of bound loads of the position being edited, three
// dimensions of 64-byte entries `LoadType` with the source reference of each entry and a 16-bit
// word per entry. Read from and written to the position's bind file by Loadbind.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// One bound load, exchanged whole with the load-transfer data.
struct LoadType {
    std::int32_t i = 0, j = 0, k = 0;  // its place in the table (set when the table is written)
    std::int32_t loadNumber = 0;       // 0 unused, n > 0 transferred load, -n typed value
    std::int32_t support = 0;          // support, load and reaction component in the source
    std::int32_t load = 0;
    std::int32_t component = 0;
    std::int32_t padding = 0;
    double factor = 0.0;
    double value = 0.0;  // the typed value (load number below 0)
    std::int32_t unused = 0;
    std::int32_t further1 = 0, further3 = 0, further2 = 0;  // further words of the dialog
};
static_assert(sizeof(LoadType) == 64, "a bound load is exchanged as 64 bytes");

inline constexpr int kLoadReferenceLength = 260;
using LoadReference = std::array<char, kLoadReferenceLength>;

struct LoadComm {
    int n1 = 0, n2 = 0, n3 = 0;
    bool allocated = false;
    std::vector<LoadType> entries;
    std::vector<LoadReference> references;
    std::vector<std::int16_t> words;

    // The place of entry (i, j, k), 1-based within the dimensions, or -1.
    int Index(int i, int j, int k) const {
        if (!allocated || i < 1 || j < 1 || k < 1 || i > n1 || j > n2 || k > n3) return -1;
        return ((i - 1) * n2 + (j - 1)) * n3 + (k - 1);
    }
};

extern LoadComm loadComm;

void ResetLoadComm();
