// The result array `RARRAY`: the whole result file "arb8." of the column calculation in memory,
// 32-bit words numbered from 1, and the listing's governing-case selection `sstaus`. Every result
// listing reads the results only through RarrayWord and RarrayReal; blocks are found through the
// byte offsets that the file's head and directory hold (word 15 the section part, word 17 block X,
// words 18 to 34 the directory).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The unit on which the result file is opened.
inline constexpr int kResultUnit = 125;

// The words of the result file; empty while no result file is held.
extern std::vector<int32_t> RARRAY;

// Word k (1-based) as a signed integer; as the same bits read as a single-precision real.
int32_t RarrayWord(int32_t k);
float RarrayReal(int32_t k);

// The governing-case selection of the listing (five words, index 1 to 5 at [0] to [4]):
// 1 to 3 the governing load cases of the y check, the z check and lateral-torsional buckling,
// 4 the governing column-base case (each 1-based, 0 = none), 5 = 1 when only those are listed.
struct Sstaus {
    int32_t word[5] = {};
    int32_t& operator()(int i) { return word[i - 1]; }
};
extern Sstaus sstaus;

// Reads the file of the host path into RARRAY (its length / 4 words). Returns 0, or 1 when the
// file cannot be read or the array cannot be allocated (RARRAY is then empty).
int LoadRarray(const std::string& path);
// Releases RARRAY.
void ReleaseRarray();

// The number of words held; readers that follow offsets out of the file test against it.
int32_t RarraySize();

// The block offset held in word d, as a word offset o: block word j is RARRAY word o + j.
inline int32_t RarrayBlock(int32_t d) { return RarrayWord(d) / 4; }

// Fills sstaus from the result file (words 1 to 4 and 5 = 1) when only the governing cases are
// listed (governingOnly = 1); with any other value all five words are 0.
void FillGoverningCases(int32_t governingOnly);
