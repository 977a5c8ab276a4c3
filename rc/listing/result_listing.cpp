// First half of the result listing. So far it loads ARB8 into the listing's result store, where
// the later listing parts find the results; the tables of section values, design results, shear,
// flange connections and torsion are still to come (their masks 50, 51, 60 to 64, 80, 90 and 100
// of the listing text file are not there yet).
#include "rc/listing/result_listing.h"

#include "lib/project/commal.h"
#include "lib/project/file_opener.h"
#include "lib/project/record_store.h"
#include "rc/listing/result_store.h"

void Stbvs1(int& status) {
    ResetStbres();
    Openan(commal.unitWork, status, 4, "ARB8", kOpenOld, kFormUnformatted, kAccessSequential, 0, 4,
           0);
    int st = 0, U = 0;
    Tbinit(kResultStoreWords, stbres.A, 0, stbres.D, st, U);
    Datget(kResultStoreWords, stbres.A, 0, stbres.D, st, U, commal.unitWork);
    CloseUnit(commal.unitWork, status);
}
