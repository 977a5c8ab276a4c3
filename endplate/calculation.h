// The calculation unit of the 2.0 kernel: preparation and input checks, section values and
// case analysis, plate and hole pattern, welds, bolts, bearing, the two end-plate methods
// and the driver. Every routine works on the one model `uvarsp`.
#pragma once

#include <cstdint>

#include "endplate/model.h"

namespace endplate {

// Steps of the preparation that both kernels take: the working copies of the section (with
// its clear web height and the end of the root radius); the load factor (1 unless the method
// is plastic-plastic), the safety factor of the loads, the actions and the weld strength; the
// force of the tension flange (left as it is when the lever arm is not positive).
void SectionCopies();
void LoadValues();
void TensionFlangeForce();

int16_t First();  // 0 ready, 1 section table missing, 2 section not in the table
int16_t Check();  // 0 no error entry, 1 errors, 2 section table missing

// The moments of inertia (cm⁴) of the web (`Iys`) and of the three plates of the section
// (`Iy`) about the centroid `e1`/`e2`, without the root fillets.
void PlateInertia();
void Widerstandsmoment();
void Fallunterscheidung();

void Masse(TLochBild& lb);

void Calc_amin_amax();
uint16_t Calc_NahtLaengen();  // 1 when a weld length is 0 or less
void Schweissnaht();
inline constexpr int kMaxWeldPasses = 2500;  // 0.2 mm steps: at most 500 mm of throat

void Schr_Nachweis();

double BearingFactor(double e, int kind);  // kind 0 edge distance, 1 spacing of holes
double LochleibungMin(double a, double b);
bool Lochleibung();

void Dast_Nachweis();
void TA_Nachweis();

int16_t Rechnen();         // failure bit mask, 0 when every check is met
int16_t EvaluateChecks();  // failure bit mask; sets the nine check flags

}  // namespace endplate
