// The constant block `kor_inc`: eleven integers holding 0 to 10, passed where a routine wants a
// variable that holds a small literal (a mode, a count, a unit, a text line number).
#pragma once

#include <cstdint>

struct KorInc {
    int32_t k[11] = {};
};
extern KorInc kor_inc;

// Sets the members to 0 to 10; called once when the column program starts.
void InitKorInc();
