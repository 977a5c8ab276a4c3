// The input steps that are not built yet: cuts and reinforcement.
// Each shows nothing, changes nothing in `sbcom` and answers as if the user had paged on with
// PgDn, so that the wizard runs through to the output options and writes the work file.
#include "rc/input/wizard_steps.h"

namespace {
constexpr int kNextStep = 1;
}

// Missing: the cuts mask with the internal-force rows, design modes and safety factors.
void Sbmsk3(int& result) { result = kNextStep; }

// Missing: the reinforcement mask with its drawing and the inside checks.
void Sbmsk4(int& result, int, int, int) { result = kNextStep; }
