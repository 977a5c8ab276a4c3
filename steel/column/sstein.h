// The input block `sstein` of the steel column: the print line in which the column's listings
// build one line at a time, the input integers IW and reals RW, the single loads (entry 0 the
// self weight), the actions and the load cases. The stored-input reader fills it once per run;
// the listings and the kernel text read it. One instance for the process; tests reset it.
#pragma once

#include <cstdint>

inline constexpr int kSstMaxLoads = 20;    // single loads 0 to 19
inline constexpr int kSstMaxActions = 20;  // actions 1 to 20
inline constexpr int kSstMaxCases = 1024;  // load cases 1 to 1024

// Single loads by index 0 to 19, as parallel arrays.
struct SstLoads {
    int32_t action[kSstMaxLoads] = {};
    char direction[kSstMaxLoads];  // "X" axial, "Y" or "Z" transverse
    char position[kSstMaxLoads];   // load-position letter
    float a[kSstMaxLoads] = {};    // start position from the first end (m)
    float l[kSstMaxLoads] = {};    // loaded length (m); 0: a concentrated load at a
    float lineStart[kSstMaxLoads] = {};
    float lineEnd[kSstMaxLoads] = {};
    float axialForce[kSstMaxLoads] = {};
    float transverseForce[kSstMaxLoads] = {};
    float fourth[kSstMaxLoads] = {};          // the moment-like fourth value of a transverse load
    int32_t eccentricity[kSstMaxLoads] = {};  // cm
    SstLoads() {
        for (int i = 0; i < kSstMaxLoads; ++i) direction[i] = position[i] = ' ';
    }
};

// Actions by index 1 to 20 (stored at index - 1).
struct SstAction {
    int32_t number = 0;
    float gamma = 0;  // partial safety factor
    float psi = 0;    // combination factor
    char name[16];
    char code[2];        // first character "G" permanent, "Q" variable, "F" accidental
    int32_t sketch = 0;  // 1: draw this action's restraint sketch in the listing
    SstAction() {
        for (char& c : name) c = ' ';
        code[0] = code[1] = ' ';
    }
};

// Load cases by index 1 to 1024 (stored at index - 1).
struct SstCase {
    int32_t mask = 0;  // bit j - 1 set when action j belongs to the case
    char code[2];      // "G1", "G2" or "A "
    float values[5] = {};
    SstCase() { code[0] = code[1] = ' '; }
};

struct Sstein {
    char printLine[80];
    int32_t iw[100] = {};
    float rw[100] = {};
    int32_t further[8] = {};  // carried from the stored input, not used
    int32_t oneMore = 0;      // carried from the stored input, not used
    SstLoads loads;
    SstAction actions[kSstMaxActions];
    SstCase cases[kSstMaxCases];
    Sstein() {
        for (char& c : printLine) c = ' ';
    }
    // Cells by their 1-based numbers.
    int32_t& IW(int i) { return iw[i - 1]; }
    float& RW(int i) { return rw[i - 1]; }
    SstAction& action(int j) { return actions[j - 1]; }
    SstCase& loadCase(int c) { return cases[c - 1]; }
};

extern Sstein sstein;

// Back to the start values: all zero, texts blank.
void ResetSstein();
