// The record store: tagged elements in one work array of 4-byte cells.
//
// The reinforced-concrete family keeps its work files (`ARB1`, `ARB8`) in a record store. An
// element is found by a key of small integers (one per key character) and holds numbered
// sub-records of data. The used part of the array is saved as a store file of two unformatted
// records: one 16-bit cell count, then the cells.
//
// Conventions of every routine here:
// - A is the work array; cell k (counted from 1, as every position argument is) is A[k - 1].
//   Cells are 32-bit and hold a real, two 16-bit integers (the first in the low half), four
//   characters or a packed word; the views are converted bit for bit.
// - D is the store descriptor (normally `zeid.descriptor`); entry k is D[k - 1]: entry 5 the
//   cells before the first element (0), entry 7 the used length, entry 20 the capacity.
// - The third argument of the store routines is not read (pass 0).
// - Statuses are 0 for success, 1 for a refusal.
#pragma once

#include <cstdint>

// ---- Views of one cell --------------------------------------------------------------------

// Splits a cell into its two signed 16-bit integers (first = low half).
void Mseqri(const float& cell, int& i1, int& i2);
// Builds a cell from two 16-bit integers (each cut to its low 16 bits).
void Mseqir(float& cell, int i1, int i2);
// Splits a cell into its four bytes in storage order.
void Mseqrc(const float& cell, char c[4]);
// Builds a cell from four bytes in storage order.
void Mseqcr(float& cell, const char c[4]);
// Splits a 16-bit integer into its two bytes, low byte first.
void Mseqic(int value, char c[2]);
// Builds a 16-bit integer (signed) from two bytes, low byte first.
void Mseqci(int& value, const char c[2]);
// A 32-bit word as r (bits 29..31, signed), p (bits 16..28) and q (bits 0..15, unsigned).
// mode != 0 packs p, q, r into word; mode 0 unpacks word into p, q, r.
void PackWordFields(std::int32_t& word, int& p, int& q, int& r, int mode);

// The raw 32 bits of a cell, and a cell from raw bits.
std::uint32_t CellBits(const float& cell);
void SetCellBits(float& cell, std::uint32_t bits);

// ---- Element header, info word, key and length words ---------------------------------------

// Reads the header of the element at P: tag and w2 of cell P; characters e, f and X of P + 1;
// L and w6 of P + 2; the first character of P + 3 as tens x 10 + units, its second character
// and w8 (36 read as 100).
void Zgeta(int P, int n, const float* A, int& tag, int& units, int& second, int& X, int& L, int& w6,
           int& tens, int& w8, int& w2, int& e, int& f);
// Writes the header of the element at P (w8 0 or 36 is written as 100).
void Zputa(int P, int n, float* A, int tag, int units, int second, int X, int L, int w6, int tens,
           int w8, int w2, int e, int f);
// The info word at cell I: key length K in cells, sub-record count, highest sub-record number.
void Zkginf(int I, const float* A, int& K, int& count, int& high);
void Zkpinf(int I, float* A, int K, int count, int high);
// K key cells from cell I as 4K key entries (one entry per character, 0 to 255).
void Zkgsch(int I, const float* A, int K, int* key);
void Zkpsch(int I, float* A, int K, const int* key);
// A sub-record length word at cell I: number, data cells, characters (0 for numeric data).
void Zkgwsl(int I, const float* A, int& number, int& cells, int& chars);
void Zkpwsl(int I, float* A, int number, int cells, int chars);

// ---- Moves and the capacity test -----------------------------------------------------------

// Copies n cells from src to dst, first cell first (for a move to lower cells).
void Copyr(const float* src, float* dst, int n);
// Copies n cells from src to dst, last cell first (for a move to higher cells).
void Lkcopr(const float* src, float* dst, int n);
// 0 when need fits into capacity; otherwise shows the full-store message and returns 1.
int Ifnq(int need, int capacity, int unused);

// ---- The store ------------------------------------------------------------------------------

// Empties a store of capacity n: D(20) = n, D(5) = 0, D(7) = 0, all cells 0; status 1, U 0.
void Tbinit(int n, float* A, int unused, float* D, int& status, int& U);

// Reads a store file from unit into A and sets D(7) = U. U is 0 when the first record cannot
// be read, and when its count is negative or exceeds the capacity n (then nothing is read).
// status is set to 1 and carries no further information.
void Datget(int n, float* A, int unused, float* D, int& status, int& U, int unit);

// True when the used part of the store, cells D(5) + 1 to D(7), holds whole elements one after
// the other: each with its key and every sub-record inside it, the last one ending at D(7). A
// store read from a file that is not so was damaged: a search stops at the damaged element and
// never finds what lies behind it.
bool StoreIsWhole(int n, const float* A, const float* D);

// Writes the used part D(7) (rounded) of the store as a store file on unit; nothing when it is
// 0 or less. status 0 written or nothing to write; 1 refused (used length above 32767, which
// the 16-bit count cannot hold, or a used length beyond n) or the write failed. The sixth
// argument is not read.
void Datput(int n, const float* A, int unused, const float* D, int& status, int unused2, int unit);

// Finds an element by key (klen characters; key[i] == -1 matches any character). Searches the
// elements from D(5) + 1 to D(7), or from start to end when range > 0 (then only tag 19);
// from > 0 starts at that element cell. On a match P is the element's cell, data the first
// data cell of its first sub-record, ilen 1, count and high from the info word, next the cell
// after the element, and key receives the stored key; P = 0 when nothing matches.
// status 0 (1 when range > 0 and from lies before start: nothing searched; 2 when the search met a
// damaged element, one whose key, first sub-record or end lies beyond the element, the array or
// the searched part: P is 0 and nothing behind it is searched).
void Esinft(int n, const float* A, int unused, const float* D, int start, int end, int klen,
            int* key, int range, int from, int& P, int& data, int& ilen, int& count, int& high,
            int& next, int& status);

// Stores b cells from src as sub-record sub of the element with key key[0 .. klen - 1]
// (c > 0: the data are text of c characters). mode 0 creates a new element at U + 1; mode
// non-zero stores into the existing element P: a sub-record of the same number is replaced
// (mode becomes 2), otherwise one is appended (mode becomes 1). data returns the first data
// cell written, U the new used length, low the lowest cell that was moved, P the element's
// (possibly new) cell. status 1 stores nothing: b outside 0..2048, klen outside 1..256 or not
// a multiple of 4, sub outside 0..8191, no element or another key at P, or a full store.
void Ebinft(int n, float* A, int unused, float* D, int& low, int& U, int& P, int klen,
            const int* key, int sub, int& mode, int b, int c, const float* src, int& data,
            int& status);

// A new element with one sub-record (number 1) of b zero cells. status 1 without a message when
// b exceeds 32768 or klen 256; otherwise as `Ebinft`.
void Ebinf0(int n, float* A, int unused, float* D, int& low, int& U, int klen, const int* key,
            int b, int& P, int& data, int& status);

// Moves element P (ending at cell E) to the end of the used part and closes the gap; P becomes
// its new cell, newpos = off + new P, low = min(low, old P). status 1 when the store has no room
// for the move (the full-store message is shown).
void Zkaren(int n, float* A, int unused, float* D, int& low, int& U, int& P, int E, int off,
            int& newpos, int& status);
