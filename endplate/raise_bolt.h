// Raising the bolt the program chooses while a condition fails: the condition is evaluated,
// and on failure the next size is taken, up to M36; a given bolt is evaluated once.
#pragma once

#include "endplate/model.h"

namespace endplate {

template <class Fails>
void RaiseBoltWhile(Fails fails) {
    UVarSP& m = uvarsp;
    bool failed;
    do {
        failed = fails();
        if (failed && m.Schr_Var) m.Schr_art = static_cast<uint16_t>(m.Schr_art + 1);
    } while (failed && m.Schr_art <= 8 && m.Schr_Var);
    if (m.Schr_art > 8) m.Schr_art = 8;
}

}  // namespace endplate
