// The plan file's routines; the program start calls plannf, a project change ReloadPlanFile.
#pragma once

#include "lib/project/plan_file.h"
