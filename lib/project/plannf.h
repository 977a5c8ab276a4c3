// The plan file's start and reload, as far as the program start needs them.
#pragma once

// At program start: the plan file's size and number of records; clears the loaded, holder and
// changed flags.
void plannf();
// After a project change: re-reads the path table (and the plan file once it is loaded).
void ReloadPlanFile();
