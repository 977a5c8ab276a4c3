// The input steps that are not built yet: materials and cross-sections.
// Each shows nothing, changes nothing in `sbcom` and answers as if the user had paged on with
// PgDn, so that the wizard goes on to the cuts step.
#include "rc/input/wizard_steps.h"

namespace {
constexpr int kNextStep = 1;
}

// Missing: the materials mask with the concrete grades and the steel editors.
void Sbmsk1(int& result) { result = kNextStep; }

// Missing: the cross-section mask with types, dimensions, openings and polygon outlines.
void Sbmsk2(int& result) { result = kNextStep; }
