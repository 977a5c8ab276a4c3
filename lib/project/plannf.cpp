// plannf and ReloadPlanFile in their first form. Still to come with the plan file's routines:
// the plan state (size, number of records, loaded, holder and changed flags) that plannf sets,
// and the write-back and reload of a loaded plan in ReloadPlanFile. Until then no plan is ever
// loaded, so the reload only re-reads the path table from the control file "rechnen".
#include "lib/project/plannf.h"

#include "lib/project/commal.h"
#include "lib/project/control_file.h"

void plannf() {}

void ReloadPlanFile()
{
    int status = 0;
    ReadPathTable(commal.unitControl, status, 7, "rechnen");
}
