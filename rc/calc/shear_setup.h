// The set-up of the shear and torsion checks: Rsbc0 keeps each cut's bending values during the
// cut loop of a shear combination, Rsbc1a takes the member, material and shear-reinforcement
// values once per combination, Rsbc1b prepares the shear state for one cut's check.
#pragma once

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

// Stirrup and main steels are numbered 1..3; a number outside reads steel 1.
inline constexpr int kShearSteels = 3;
