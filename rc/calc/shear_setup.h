// The set-up of the shear and torsion checks: Rsbc0 keeps each cut's bending values during the
// cut loop of a shear combination, Rsbc1a takes the member, material and shear-reinforcement
// values once per combination, Rsbc1b prepares the shear state for one cut's check. The three
// are declared with the other checks of the combination loop (pending_checks.h); this header
// adds what the set-up shares with its tests.
#pragma once

#include "rc/calc/pending_checks.h"

// Stirrup and main steels are numbered 1..3; a number outside reads steel 1.
inline constexpr int kShearSteels = 3;
