// First half of the result listing (being filled in).
#include "rc/listing/result_listing.h"

#include "lib/project/commal.h"
#include "lib/project/file_opener.h"
#include "lib/project/record_store.h"
#include "rc/listing/result_store.h"

void Stbvs1(int& status)
{
    ResetStbres();
    Openan(commal.unitWork, status, 4, "ARB8", kOpenOld, kFormUnformatted, kAccessSequential, 0, 4, 0);
    int st = 0, U = 0;
    Tbinit(kResultStoreWords, stbres.A, 0, stbres.D, st, U);
    Datget(kResultStoreWords, stbres.A, 0, stbres.D, st, U, commal.unitWork);
    CloseUnit(commal.unitWork, status);
}
