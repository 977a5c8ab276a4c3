// The element tables of the calculation: Rsbtb1 to Rsbtb3 find every input element of the work
// array, count its records, build the position tables through which the checks address the data
// in place and report missing or faulty elements; CheckCapacities refuses input that the tables
// cannot hold.
//
// All positions are 1-based cell positions in the work array; 0 in a table means "none".
#pragma once

inline constexpr int kCombinationSlots = 8;
// The combination types by slot.
inline constexpr int kCombinationTypes[kCombinationSlots] = {9, 10, 11, 12, 13, 14, 15, 30};
inline constexpr int kCombinationNumbers = 5;
inline constexpr int kMaxSections = 10;
inline constexpr int kMaxConcretes = 2;
inline constexpr int kMaxReinforcementSets = 30;
inline constexpr int kMaxCuts = 20;

struct ElementTables {
    int counts[20];     // 1..8 counts of types 1..8 (6: highest set); 11..18 highest numbers
    int positions[10];  // data position of the first entry of types 1..8
    int lengths[10];    // entry lengths of types 1..8
    int sectionStarts[kMaxSections];    // offset + 1 of each section-values record
    int concreteStarts[kMaxConcretes];  // offset + 1 of each concrete record
    int bars[kMaxReinforcementSets];    // main-reinforcement elements by number and sub-kind
    int lines[kMaxReinforcementSets];
    int circles[kMaxReinforcementSets];
    int ratios[kMaxReinforcementSets];
    int combos[kCombinationSlots][kCombinationNumbers];  // data positions of the combinations
    int comboLengths[kCombinationSlots][kCombinationNumbers];
    int ISTAB;
    int barAreas[4][kCombinationNumbers];  // type-26 element of types 9..12 by number; 1 = none
};

// Slot (0-based) of a combination type, -1 for other types.
int CombinationSlot(int type);

void Rsbtb1(int n, float* A, float* D, ElementTables& t, int& IERR);
void Rsbtb2(int n, float* A, float* D, ElementTables& t, int& IERR);
void Rsbtb3(int n, float* A, float* D, ElementTables& t, int& IERR);
// Checks of the input that the calculation's tables cannot hold or that would make it read past
// its elements; each refuses the run (IERR = 999) with an error element of the element tables.
void CheckCapacities(int n, float* A, float* D, ElementTables& t, int& IERR);
