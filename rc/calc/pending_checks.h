// Checks that the combination loop calls: the regular design, the strain check at ultimate load,
// the forces for prescribed strains, the service-stress check with crack control (until each is
// built, its definition writes one protocol line saying that it did not run and leaves comm1 as
// it is), and the shear and torsion set-up and checks (shear_setup.cpp, shear_checks.cpp).
#pragma once

#include <string>

void Rsbreb();
void Rsbeps();
void Rsbszd();
void Rsbsps3();

// Copies the cut's section, strains and forces into the shear state.
void Rsbc0(const float* cut, const float* values, int cutNumber, const float* forces,
           const int* sectionStarts, float firstWord);
// Member, shear-reinforcement and steel values of the shear state.
void Rsbc1a(const float* member, const float* shearReinforcement, const float* steels,
            int steelNumber);
// The cut's section and bending results in the shear state. memory[0..2] hold the section,
// concrete and reinforcement-set numbers of the previous call (0 before the first cut).
void Rsbc1b(const float* cut, const float* values, const float* geometry, const float* concretes,
            const float* work, const int* counts, int* memory, int cutNumber,
            const int* sectionStarts, const int* concreteStarts, const int* bars, const int* lines,
            const int* circles, const int* ratios, const float* designBlock,
            const float* capacityBlock, int mode);
// Shear and torsion checks of the current cut.
void Rsbq01();

// The two text lines of the batch progress window (25 characters each, code page 850).
void BatchProgressText(const std::string& line1, const std::string& line2);
