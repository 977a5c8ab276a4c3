// Opening and closing the work file `ARB1` on the work-file unit of the library.
#include "lib/project/comfilgr.h"
#include "lib/project/commal.h"
#include "lib/project/file_opener.h"
#include "rc/section/work_file.h"

void Stbarb(int& status) {
    // Old, unformatted, sequential, in the folder of path-table entry 4 (the work folder).
    Openan(commal.unitWork, status, 4, "ARB1", 2, 2, 2, 0, comfilgr.folder[3], 10);
}

void CloseWorkFile(int& status) {
    CloseUnit(commal.unitWork, status);
    status = 0;
}
