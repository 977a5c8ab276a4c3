// Finding the calculation's results of one cut and internal-force row in the record store that
// holds ARB8: the entry of a result element (one fixed-length entry per cut of the member), the
// design entry of a row, the bar areas of a cut, and the area word of one reinforcement entry
// among them. Positions are word numbers of the store counted from 1.
#pragma once

// Entry length of result types 16 to 21 (0 for any other type).
int ResultEntryLength(int t);
// Bar positions (area words of the bar results) of reinforcement entry b in section type T of
// section s.
int BarPositions(int b, int s, int T);
// Combination element type of row r: 10 when its Qz, Qy or torsional moment is non-zero, else 9.
int RowCombinationType(int r);

// Searches from the first element for (0, 0, 0, 1, 0, t, m, k) (the key record receives the
// element's key). found: the element (0 none), status: the search status. When found without
// error, pos = LEN(t) x (e - 1) + first data word - 1, so that A(pos + w) is word w of entry e;
// otherwise pos is left as it was.
void FindResultElement(int n, float* A, int unused, float* D, int klen, int* key, int& found,
                       int& status, int e, int t, int m, int k, int& pos);
// The design entry (type 16) of cut i for the row with global number r, number j in its cut.
void FindRowResult(int n, float* A, int unused, float* D, int klen, int* key, int& found,
                   int& status, int i, int r, int j, int& pos);
// The bar results (type 26) of cut i, row r (number j in its cut): pos = the word of cut i's
// first bar area.
void Stbnel(int n, float* A, int unused, float* D, int klen, int* key, int& found, int& status,
            int i, int r, int j, int& pos);
// idx = the word of the first bar area of entry b within cut i's bar results (start from
// Stbnel); first: the cut's first entry, s and type: its section and section type.
void BarIndexInCut(int start, int b, int i, int first, int s, int type, int& idx);
