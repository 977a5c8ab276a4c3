// Access to the calculation's work array, a record store of 4-byte cells: reading one entry of
// an element, locating an input element, storing error and result elements, block copies, the
// layout of the bar-area result, and two sign tests of the iterations.
//
// Positions are 1-based cell indices (position k is A[k - 1]); n is the array size and D the
// store descriptor (zeid). Keys are eight small integers (one per key character).
#pragma once

inline constexpr int kWorkCells = 10000;
inline constexpr int kKeyChars = 8;
inline constexpr int kMaxEntryWords = 2048;
inline constexpr int kErrorRow = 11;  // values of one error row

// Reads entry `entry` of the element at P (0 = the key only). keyLen: in the key buffer's
// capacity in characters, out the key's length. word: in 0 to 2048 (0 = copy the first destCap
// words of the entry into dest, else copy word `word` into dest[0]); out the entry's length.
// status 0 done, 2 no element at P, 3 word outside 0..2048, 4 key buffer too small, 5 no such
// entry.
void Eginft(int n, const float* A, const float* D, int P, int& keyLen, int* key, int entry,
            int& dataPos, int& word, int& chars, float* dest, int destCap, int& K, int& count,
            int& high, int& status);

// Locates the input element (0, 0, 0, k4, k5, type, k7, k8): position of its first entry's first
// word and the entry's length; position n and length 0 when there is none. A failed search or
// read stores the error row (171, status) and sets IERR to 999.
void Rsba22(int n, float* A, float* D, int k4, int k5, int type, int k7, int k8, int& pos, int& len,
            int& IERR);

// Stores an error element (0, 19, 0, k4 .. k8) of nrows rows of 11 values (rows[r][0..10]), row
// r as entry r with its trailing zeros dropped (at least one word). status of the failed store.
void Rsba24(int n, float* A, float* D, int k4, int k5, int k6, int k7, int k8,
            const float (*rows)[kErrorRow], int nrows, int& status);

// Creates the result element (0, 0, 0, 1, 0, rtype, ctype, cnum) with one entry of len zeros.
// status 0 stored, 1 refused (pos then 0).
void Rsbput(int n, float* A, float* D, int rtype, int ctype, int cnum, int len, int& pos,
            int& status);

// The word at position p, and the count words at p + 1 .. p + count into dest.
void Rsarra(const float* A, int p, int count, float& first, float* dest);
// Sets the first count words of a to 0.
void Rsb000(float* a, int count);

// Lays out the per-cut blocks of the bar-area result: starts[c - 1] the 1-based start of cut c's
// block (cuts firstCut .. lastCut), total the element's length. cuts = the data of the cut
// element; bars .. ratios the positions of the main-reinforcement elements by number.
void Rsbias(const int* counts, int firstCut, int lastCut, const float* cuts, const float* A,
            const int* bars, const int* lines, const int* circles, const int* ratios, int* starts,
            int& total);

// +1 for v >= 0, -1 otherwise.
int Isig(float v);
// The sign test of the iterations (1 true, 0 false).
int SameSignFour(float a, float b, float c, float d);
