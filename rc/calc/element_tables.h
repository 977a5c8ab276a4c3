// The element tables of the calculation and the member driver. Rsbtb finds every input element
// of the work array, counts its records, builds the position tables through which the checks
// address the data in place and reports missing or faulty elements; Rsbeme2 runs every load
// combination of the member over its cuts (Rsbst1).
//
// All positions are 1-based cell positions in the work array; 0 in a table means "none".
#pragma once

inline constexpr int kCombinationSlots = 8;  // types 9, 10, 11, 12, 13, 14, 15, 30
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

void Rsbtb(int n, float* A, float* D, int& IERR);
void Rsbtb1(int n, float* A, float* D, ElementTables& t, int& IERR);
void Rsbtb2(int n, float* A, float* D, ElementTables& t, int& IERR);
void Rsbtb3(int n, float* A, float* D, ElementTables& t, int& IERR);
void Rsbeme2(int n, float* A, float* D, ElementTables& t, int& IERR);
// One load combination (type ctype, number cnum) over all cuts of the member.
void Rsbst1(int n, float* A, float* D, int& IERR, ElementTables& t, int ctype, int cnum);
