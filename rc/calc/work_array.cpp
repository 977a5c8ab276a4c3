// Reading and writing the elements of the calculation's work array.
#include "rc/calc/work_array.h"

#include <algorithm>

#include "lib/project/record_store.h"
#include "rc/calc/protocol.h"

namespace {

// Eginft accepts this tag with either sign at the head of an element; any other value there means
// that P names no element.
constexpr int kTag = 19;

}  // namespace

// keyLen and word work both ways. keyLen brings the room in key and returns the key's length; word
// brings 0 for the whole entry or the one-based word wanted, and returns the entry's length. Entry
// 0 reads the key only and leaves word as it was.
void Eginft(int n, const float* A, const float* /*D*/, int P, int& keyLen, int* key, int entry,
            int& dataPos, int& word, int& chars, float* dest, int destCap, int& K, int& count,
            int& high, int& status) {
    if (word < 0 || word > kMaxEntryWords) {
        status = 3;
        return;
    }
    // Preset, so that each plain return down to the key check reports an unreadable element; it is
    // cleared only once the key has been unpacked.
    status = 2;
    if (P < 1 || P + 4 > n) return;
    int tag, units, second, X, L, w6, tens, w8, w2, e, f;
    Zgeta(P, n, A, tag, units, second, X, L, w6, tens, w8, w2, e, f);
    if (tag != kTag && tag != -kTag) return;
    const int I = P + 4 + 2 * X;
    const int last = P + 3 + 2 * X + L;
    if (X < 0 || L < 1 || I > n || last > n) return;
    Zkginf(I, A, K, count, high);
    // Each key word unpacks to four numbers, so K words need 4 * K places in key.
    if (keyLen < 4 * K) {
        status = 4;
        return;
    }
    if (I + K > n) return;
    Zkgsch(I + 1, A, K, key);
    keyLen = 4 * K;
    status = 0;
    if (entry == 0) return;
    // s stands on the length word of an entry, its data in s + 1 to s + cells, so the next length
    // word follows at s + cells + 1. The first one comes right behind the K key words.
    for (int s = I + K + 1; s <= last;) {
        int number, cells, ch;
        Zkgwsl(s, A, number, cells, ch);
        // A length word whose data would reach beyond the element is damaged.
        if (cells < 0 || s + cells > last) {
            status = 2;
            return;
        }
        if (number == entry) {
            if (word > 0) {
                dataPos = s + word;
                if (dest && destCap > 0 && dataPos <= n) dest[0] = A[dataPos - 1];
            } else {
                dataPos = s + 1;
                // The copy is limited by the room in dest and the end of the array, while word
                // still returns the full length; a caller can thus tell that it received only
                // part.
                const int m = std::min({destCap, cells, n - s});
                for (int i = 0; i < m && dest; ++i) dest[i] = A[s + i];
            }
            word = cells;
            chars = ch;
            return;
        }
        s += cells + 1;
    }
    status = 5;
}

void Rsba22(int n, float* A, float* D, int k4, int k5, int type, int k7, int k8, int& pos, int& len,
            int& IERR) {
    // The result for "nothing found" is still a valid position, so A[pos - 1] stays inside the
    // array; callers must go by len.
    pos = n;
    len = 0;
    // An error from an earlier call is kept, and the search is skipped.
    if (IERR != 0) return;
    int key[kKeyChars] = {0, 0, 0, k4, k5, type, k7, k8};
    int P = 0, data = 0, ilen = 0, cnt = 0, high = 0, next = 0, st = 0;
    Esinft(n, A, 0, D, 1, int(D[6]), kKeyChars, key, 1, 1, P, data, ilen, cnt, high, next, st);
    if (st == 0 && P == 0) return;
    if (st == 0) {
        // Word 1 fetches just the position and value of the first data word, without copying the
        // entry; word then returns its length.
        int keyLen = kKeyChars, K, hi, chars = 0, word = 1, dpos = 0;
        int got[kKeyChars];
        float first = 0.0f;
        Eginft(n, A, D, P, keyLen, got, 1, dpos, word, chars, &first, 1, K, cnt, hi, st);
        if (st == 0) {
            pos = dpos;
            len = word;
            return;
        }
    }
    // Reached when either the search or the reading failed. The row keeps the status beside 171,
    // and it is stored before Pfree is called.
    float row[1][kErrorRow] = {{171.0f, float(st)}};
    int s2 = 0;
    Rsba24(n, A, D, k4, k5, type, k7, k8, row, 1, s2);
    pos = n;
    len = 0;
    IERR = 999;
    Pfree({"ABBRUCH ----> FEHLER ARRAY"});
}

void Rsba24(int n, float* A, float* D, int k4, int k5, int k6, int k7, int k8,
            const float (*rows)[kErrorRow], int nrows, int& status) {
    const int key[kKeyChars] = {0, 19, 0, k4, k5, k6, k7, k8};
    status = 0;
    int P = 0;
    for (int r = 0; r < nrows; ++r) {
        // Starts at 1 so that a row of zeros still makes an entry and the entry numbers keep
        // matching the rows.
        int len = 1;
        for (int k = 0; k < kErrorRow; ++k)
            if (rows[r][k] != 0.0f) len = k + 1;
        // The first row makes the element and sets P; the later rows are added to it as entries 2,
        // 3 and so on. U is fetched from D for each row, since the row before has changed the
        // array.
        int low = 0, U = int(D[6]), mode = r == 0 ? 0 : 1, data = 0;
        Ebinft(n, A, 0, D, low, U, P, kKeyChars, key, r + 1, mode, len, 0, rows[r], data, status);
        // Rows stored before the failure remain in the array.
        if (status != 0) return;
    }
}

void Rsbput(int n, float* A, float* D, int rtype, int ctype, int cnum, int len, int& pos,
            int& status) {
    const int key[kKeyChars] = {0, 0, 0, 1, 0, rtype, ctype, cnum};
    int low = 0, U = int(D[6]), P = 0, data = 0;
    Ebinf0(n, A, 0, D, low, U, kKeyChars, key, len, P, data, status);
    // Positions are one-based, so 0 cannot be a real one; check status before using A[pos - 1].
    pos = status == 0 ? data : 0;
}

// first is the cell at position p and dest receives the count cells behind it: p = 10 and count =
// 3 give position 10 and then 11 to 13.
void Rsarra(const float* A, int p, int count, float& first, float* dest) {
    first = A[p - 1];
    for (int i = 0; i < count; ++i) dest[i] = A[p + i];
}

void Rsb000(float* a, int count) {
    for (int i = 0; i < count; ++i) a[i] = 0.0f;
}

void Rsbias(const int* /*counts*/, int firstCut, int lastCut, const float* cuts, const float* A,
            const int* bars, const int* lines, const int* circles, const int* ratios, int* starts,
            int& total) {
    total = 0;
    auto items = [&](const int* table, int set) {
        const int pos = table[set - 1];
        // A table value of 0 or 1 means that the set has no items of this kind.
        if (pos <= 1) return 0;
        int any = 0, n = 0;
        Mseqri(A[pos - 1], any, n);
        return std::max(n, 0);
    };
    for (int c = firstCut; c <= lastCut; ++c) {
        int concrete = 0, set = 0;
        Mseqri(cuts[(c - 1) * 6 + 2], concrete, set);
        int nb = 0, nl = 0, nc = 0, nr = 0;
        // The set number indexes the four tables, so a value outside 1 to 30 reads none of them
        // and the cut takes a single word.
        if (set >= 1 && set <= 30) {
            nb = items(bars, set);
            nl = items(lines, set);
            nc = items(circles, set);
            nr = items(ratios, set);
        }
        starts[c - 1] = total + 1;
        // One word for the cut, one per item and twelve more per circle: 3 bars and 2 circles give
        // 1 + 3 + 2 + 24 = 30.
        total += 1 + nb + nl + nc + nr + 12 * nc;
    }
}

// Zero counts as positive, which SameSignFour relies on when a and b are both 0.
int Isig(float v) { return v >= 0.0f ? 1 : -1; }

int SameSignFour(float a, float b, float c, float d) {
    if (a != 0.0f && b != 0.0f) return Isig(a) == Isig(c) && Isig(d) == Isig(b) ? 1 : 0;
    // With a = 0 the pair a, c is left out and b, d decide. If b is 0 too, its sign is 1 and the
    // result depends on d >= 0.
    if (a == 0.0f) return Isig(d) == Isig(b) ? 1 : 0;
    return Isig(a) == Isig(c) ? 1 : 0;
}
