// The bolt and end-plate values that both splice kernels compute alike: the bolts that carry
// the shear, the least shank, the preload divisor and the preload of a flush tension side,
// the tension and shear resistance of one bolt, the tension-shear interaction, the values of
// the end plate by the DASt method, and the bolt force and plate thickness by the
// Thomsen/Agerskov method. Each works on the splice model; the kernels' searches around
// them differ.
#pragma once

#include <cstdint>

#include "endplate/model.h"

namespace endplate::bolts {

// The bolts that carry the shear (`nq`), by the compression zone and the plate form.
void ShearBolts();
// The least nominal diameter (mm) of a bolt of grade 10.9 for its share of the shear.
double LeastShank();
// The preload divisor `alpha` by the plate form and the bolts in a row.
void PreloadDivisor();
// The preload each bolt must give on a flush tension side (`hss` is set on the way).
double FlushPreload();
// Tension and shear resistance of one bolt of the current size (kN).
double TensionResistance();
double ShearResistance();
// With both flanges in tension: the interaction of tension and shear, `Inakt` set when it
// applies; true when it is met (and always when a flange is in compression).
bool InteractionMet();

// The plate by the DASt method at the current thickness and bolt: lever arms (the shorter
// one at least `c1_least`), plastic moments, prying force, plate shear and bolt force. True
// when plate bending, plate shear and bolt tension are met.
bool DastPlate(double c1_least);

// Thomsen/Agerskov: the bolt force with prying (`Zs`) and the stress area it needs (`Asp`).
void TaBoltForce();
// The lever arm of the plate between bolt row and flange for the current bolt.
double TaLever();
// The required plate thickness (`dpo`, `hilf`, `dperf`) with the current yield strength.
void TaRequiredThickness(double lever);

}  // namespace endplate::bolts
