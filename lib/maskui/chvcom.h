// The shared state block `CHVCOM`: the visibility of the last clipped line (-1 invisible,
// 1 visible).
#pragma once

#include <cstdint>

struct Chvcom {
    int32_t visible = 0;
};

extern Chvcom chvcom;
