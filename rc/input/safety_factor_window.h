// The safety-factor window of the cuts step: four choices for the position's safety-factor set
// (1 the factors of the design rules, 0 a factor of 1.0, -1 a fixed 1.75, -2 a fixed 2.1).
#pragma once

// Opens the window below the cuts mask's reference row row0 and leaves the choice in
// sbcom.safetyFactorSet. The texts are those of mask 31, the mask the cuts step read last.
void Sbgamm(int row0);

namespace vrako1 {
// The set after an arrow key in the window: up (+1) wraps from 1 to -2, down (-1) from -2 to 1.
int StepSafetyFactorSet(int set, int direction);
}  // namespace vrako1
