// The one instance of the listing's result store.
#include "rc/listing/result_store.h"

#include <cstring>

Stbres stbres;

void ResetStbres() {
    std::memset(&stbres, 0, sizeof stbres);
    stbres.KSCHL[3] = 1;
}
