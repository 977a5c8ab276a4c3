// Shared state block `sbcom`: one reinforced-concrete position in memory.
//
// The input program fills and edits it, `Stbzap` packs it into the work file `ARB1` and
// `Stbcit` reads it back. Lengths are metres, forces kN, moments kNm, areas cm2, strengths and
// moduli MN/m2, strains per mille, angles degrees. Codes and counts inside real arrays are whole
// numbers held as reals (read with `RoundCode`); the row mode word and bar value 16 are integer
// bit patterns held in real cells and are copied, never converted. Texts are 850 bytes,
// blank-padded, without terminator.
#pragma once

#include <cstdint>

constexpr int kMaxSections = 9;
constexpr int kMaxOpenings = 5;
constexpr int kMaxRows = 45;
constexpr int kMaxCuts = 9;
constexpr int kMaxEntries = 50;
constexpr int kSectionWords = 137;
constexpr int kOutlinePairs = 64;

// A code or count held in a real: rounded half away from zero.
int RoundCode(float value);
// The integer bit pattern held in a real cell, and a real cell holding a bit pattern.
std::int32_t CellWord(const float& cell);
void SetCellWord(float& cell, std::int32_t word);

// One cross-section: 137 words. Words 1 to 107 are the section values (for type 10 words 4 to
// 107 are the outline: the point count, the points from word 5, the start corner in 105 to
// 107), words 108 to 137 the five openings.
struct CrossSection {
    float word[kSectionWords];

    float& S(int k) { return word[k - 1]; }  // word k, 1 to 137
    float S(int k) const { return word[k - 1]; }
    float& sectionType() { return word[0]; }
    float& openingsOn() { return word[1]; }
    float& openingCount() { return word[2]; }
    float& dim(int k) { return word[2 + k]; }  // dim1 .. dim6 = words 4 .. 9
    float& extra1() { return word[9]; }        // word 10
    float& extra2() { return word[10]; }       // word 11
    float* outline() { return &word[3]; }      // type 10: words 4 .. 107
    // Value v of opening j (1 to 5): 1 `openingKind` (1 rectangle, otherwise circle),
    // 2 `openingY` and 3 `openingZ` (the rectangle's corner or the circle's centre),
    // 4 `openingWidth`, 5 `openingHeight` (circle: diameter), 6 `openingAngle` (degrees).
    float& O(int j, int v) { return word[107 + 6 * (j - 1) + v - 1]; }
    float O(int j, int v) const { return word[107 + 6 * (j - 1) + v - 1]; }
};

// One internal-force row: values 1 to 11 (value 2 the mode word, a bit pattern) and its label.
struct ForceRow {
    float value[11];
    char rowLabel[10];

    float& R(int k) { return value[k - 1]; }
    float R(int k) const { return value[k - 1]; }
    std::int32_t modeWord() const { return CellWord(value[1]); }
    void setModeWord(std::int32_t w) { SetCellWord(value[1], w); }
};

// One reinforcement entry: values 1 to 16 (value 16 a bit pattern).
struct ReinforcementEntry {
    float value[16];

    float& B(int k) { return value[k - 1]; }
    float B(int k) const { return value[k - 1]; }
};

struct Sbcom {
    // Reinforcement.
    std::int32_t checkInsideOnExit;  // the reinforcement step's switch (new: 1)
    std::int32_t entryCount;         // 0 to 50
    ReinforcementEntry entries[kMaxEntries];
    float torsionEdgeDistance;  // the reinforcement step's value, cm (new: 3.0)

    // Internal-force rows and cuts.
    std::int32_t forceUnit;  // 1 kN and kNm, 0 thousands (new: 1)
    float forceFactor;       // 1.0 or 1000.0
    std::int32_t rowCount;   // 0 to 45
    ForceRow rows[kMaxRows];
    std::int32_t safetyFactorSet;        // the member's norm word (new: 1)
    std::int32_t shearOption;            // member switch, written as 1 - shearOption (new: 0)
    std::int32_t cutCount;               // 0 to 9
    std::int32_t firstRow[kMaxCuts];     // first row of each cut (rows are contiguous)
    std::int32_t cutRowCount[kMaxCuts];  // rows of each cut, at most 5
    std::int32_t cutModes[kMaxCuts];     // union of the cut's row mode words
    std::int32_t shearStressChoice;      // slab flag: TAU011 from value 6 (else 7) (new: 0)
    std::int32_t strainInputMode;        // input switch A (new: 1; read back > 1 as 0)
    std::int32_t crackInput;             // input switch B (new: 1; read back > 1 as 1)

    // Cross-sections.
    std::int32_t lengthUnit;    // 1 cm, 2 m (new: 1)
    float unitFactor;           // 0.01 for cm, 1.0 for m
    std::int32_t sectionCount;  // 0 to 9
    CrossSection sections[kMaxSections];
    std::int32_t centroidReference;  // 1: coordinates relative to the centroid (new: 1)
    std::int32_t regularDesign;      // 1: regular-section form (new: 0)
    char sectionTypeKeys[10];        // key letters of the section types

    // Materials: material codes 1 to 8.
    std::int32_t concreteGrade;        // code 1: 1 to 5 built-in, 6 user (new: 2)
    std::int32_t userConcreteDefined;  // code 2
    std::int32_t steelCode[3];         // codes 3, 4 (main steels 1, 2) and 7 (shear steel)
    std::int32_t userSteelDefined[3];  // codes 5, 6 and 8
    float userConcreteValues[10];
    char userConcreteName[14];
    float userSteelValues[3][3];  // main steels 1, 2, then the shear steel
    char userSteelName[3][14];

    // Files, options and scratch.
    char maskFileNames[3][12];  // mask file, text file, error-text file
    std::int32_t optionWord;    // listing switches, stored raw
    char scratchText[80];
    float outlinePoints[2 * kOutlinePairs];  // (y, z) pairs of `SectionOutlinePoints`

    CrossSection& section(int i) { return sections[i - 1]; }
    ForceRow& row(int r) { return rows[r - 1]; }
    ReinforcementEntry& entry(int b) { return entries[b - 1]; }
};

// The one instance of the process.
extern Sbcom sbcom;

// Concrete values of a grade: 1 to 5 from the built-in table, 6 the user concrete.
void Get(int grade, float values[10]);
// Steel values (modulus, yield strength, strain limit) of a code: 1 to 3 built-in; 4 the user
// steel of slot 1 or 2, or with slot 0 the user shear steel.
void GetSteelValues(int steel, float values[3], int slot);
