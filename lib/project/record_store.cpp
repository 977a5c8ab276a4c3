// The record store: elements in a work array, found by key, grown by sub-records, saved as a
// store file. Every position is a 1-based cell number; cell k is A[k - 1].
//
// Element at cell P: four header cells (tag 19, X extension pairs, length L, ...), the X
// extension pairs, the info word I = P + 4 + 2X (K key cells, sub-record count, highest
// number), the K key cells, then the sub-records (a length word and its data cells). The
// element's last cell is P + 3 + 2X + L.
//
// Design notes:
//  1. The store's directory D (`zeid`) holds the used length in D[6]; cells 1 .. D[6] hold whole
//     elements one after the other, the rest is free. No element reaches past D[6].
//  2. An element's header, extension pairs, info word and key always lie inside it; a reader
//     that finds a tag other than +-19, a negative X, an L below 1 or a last cell past the
//     store treats the cell as holding no element.
//  3. A key is compared cell by cell; wildcards only in a search, never in a stored key.
//  4. A sub-record is a length word followed by its data cells; sub-record numbers rise and
//     never exceed 8191, a sub-record never holds more than 2048 cells.
//  5. An element that must grow and is not the last one is copied behind the used part and
//     its gap closed, so that rule 1 holds after every call. A store that would overflow is
//     left unchanged: the call returns status 1 and shows the full-store message.
//  6. A saved store file is one record with the cell count (a 16-bit integer, so at most 32767
//     cells) and one record with the cells; a longer store is refused with status 1.
#include "lib/project/record_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "lib/project/screen_reporter.h"
#include "lib/project/zeid.h"
#include "runtime/unformatted.h"
#include "runtime/units.h"

Zeid zeid = {};

namespace {

constexpr int kTagElement = 19;
constexpr int kMaxKeyChars = 256;
constexpr int kMaxSubCells = 2048;
constexpr int kMaxSubNumber = 8191;
constexpr int kMaxSavedCells = 32767;

float& Cell(float* A, int k) { return A[k - 1]; }
const float& Cell(const float* A, int k) { return A[k - 1]; }

int Round(float v) { return static_cast<int>(std::lround(v)); }

int UsedLength(const float* D) { return Round(D[6]); }

// Header, info word and key of the element at P; false when P holds no element.
struct ElementView {
    int tag = 0, X = 0, L = 0;
    int I = 0, K = 0, count = 0, high = 0;
    int last = 0;  // the element's last cell
};

bool ReadElement(int n, const float* A, int P, ElementView& v) {
    if (P < 1 || P + 4 > n + 1) return false;
    int units, second, w6, tens, w8, w2, e, f;
    Zgeta(P, n, A, v.tag, units, second, v.X, v.L, w6, tens, w8, w2, e, f);
    if (v.tag != kTagElement && v.tag != -kTagElement) return false;
    v.I = P + 4 + 2 * v.X;
    if (v.X < 0 || v.L < 1 || v.I > n) return false;
    Zkginf(v.I, A, v.K, v.count, v.high);
    v.last = P + 3 + 2 * v.X + v.L;
    // The key cells and the first length word lie inside the element, the element inside the
    // array: a damaged header never sends a reader past either.
    return v.last <= n && v.K >= 1 && v.I + v.K + 1 <= v.last;
}

void WriteHeader(int n, float* A, int P, int X, int L) {
    // tag 19, word 0; characters 0 and 1 with X; L and 1; characters 1 and 1 with 100.
    Zputa(P, n, A, kTagElement, 1, 1, X, L, 1, 0, 100, 0, 0, 1);
}

// The full-store message, on the mask screen when there is one (see screen_reporter.h).
void ShowFullStore() { project::ReportFullStore(); }

}  // namespace

// ---- Views of one cell --------------------------------------------------------------------

std::uint32_t CellBits(const float& cell) {
    std::uint32_t bits;
    std::memcpy(&bits, &cell, 4);
    return bits;
}

void SetCellBits(float& cell, std::uint32_t bits) { std::memcpy(&cell, &bits, 4); }

void Mseqri(const float& cell, int& i1, int& i2) {
    const std::uint32_t bits = CellBits(cell);
    i1 = static_cast<std::int16_t>(bits & 0xFFFFu);
    i2 = static_cast<std::int16_t>(bits >> 16);
}

void Mseqir(float& cell, int i1, int i2) {
    const std::uint32_t bits = (static_cast<std::uint32_t>(i1) & 0xFFFFu) |
                               ((static_cast<std::uint32_t>(i2) & 0xFFFFu) << 16);
    SetCellBits(cell, bits);
}

void Mseqrc(const float& cell, char c[4]) { std::memcpy(c, &cell, 4); }

void Mseqcr(float& cell, const char c[4]) { std::memcpy(&cell, c, 4); }

void Mseqic(int value, char c[2]) {
    c[0] = static_cast<char>(value & 0xFF);
    c[1] = static_cast<char>((value >> 8) & 0xFF);
}

void Mseqci(int& value, const char c[2]) {
    const unsigned lo = static_cast<unsigned char>(c[0]);
    const unsigned hi = static_cast<unsigned char>(c[1]);
    value = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

void PackWordFields(std::int32_t& word, int& p, int& q, int& r, int mode) {
    if (mode != 0) {
        const std::uint32_t bits = ((static_cast<std::uint32_t>(r) & 0x7u) << 29) |
                                   ((static_cast<std::uint32_t>(p) & 0x1FFFu) << 16) |
                                   (static_cast<std::uint32_t>(q) & 0xFFFFu);
        word = static_cast<std::int32_t>(bits);
    } else {
        const std::uint32_t bits = static_cast<std::uint32_t>(word);
        r = static_cast<int>(bits >> 29);
        if (r >= 4) r -= 8;
        p = static_cast<int>((bits >> 16) & 0x1FFFu);
        q = static_cast<int>(bits & 0xFFFFu);
    }
}

// ---- Element header, info word, key and length words ---------------------------------------

void Zgeta(int P, int /*n*/, const float* A, int& tag, int& units, int& second, int& X, int& L,
           int& w6, int& tens, int& w8, int& w2, int& e, int& f) {
    Mseqri(Cell(A, P), tag, w2);
    int chars, hi;
    Mseqri(Cell(A, P + 1), chars, X);
    char c[2];
    Mseqic(chars, c);
    e = static_cast<unsigned char>(c[0]);
    f = static_cast<unsigned char>(c[1]);
    Mseqri(Cell(A, P + 2), L, w6);
    Mseqri(Cell(A, P + 3), chars, hi);
    Mseqic(chars, c);
    const int first = static_cast<unsigned char>(c[0]);
    tens = first / 10;
    units = first % 10;
    second = static_cast<unsigned char>(c[1]);
    w8 = hi == 36 ? 100 : hi;
}

void Zputa(int P, int /*n*/, float* A, int tag, int units, int second, int X, int L, int w6,
           int tens, int w8, int w2, int e, int f) {
    Mseqir(Cell(A, P), tag, w2);
    char c[2] = {static_cast<char>(e), static_cast<char>(f)};
    int chars;
    Mseqci(chars, c);
    Mseqir(Cell(A, P + 1), chars, X);
    Mseqir(Cell(A, P + 2), L, w6);
    c[0] = static_cast<char>(tens * 10 + units);
    c[1] = static_cast<char>(second);
    Mseqci(chars, c);
    Mseqir(Cell(A, P + 3), chars, (w8 == 0 || w8 == 36) ? 100 : w8);
}

void Zkginf(int I, const float* A, int& K, int& count, int& high) {
    char c[4];
    Mseqrc(Cell(A, I), c);
    K = static_cast<unsigned char>(c[0]);
    count = static_cast<unsigned char>(c[1]);
    high = static_cast<unsigned char>(c[2]);
}

void Zkpinf(int I, float* A, int K, int count, int high) {
    const char c[4] = {static_cast<char>(K), static_cast<char>(count), static_cast<char>(high), 0};
    Mseqcr(Cell(A, I), c);
}

void Zkgsch(int I, const float* A, int K, int* key) {
    for (int j = 0; j < K; ++j) {
        char c[4];
        Mseqrc(Cell(A, I + j), c);
        for (int i = 0; i < 4; ++i) key[4 * j + i] = static_cast<unsigned char>(c[i]);
    }
}

void Zkpsch(int I, float* A, int K, const int* key) {
    for (int j = 0; j < K; ++j) {
        char c[4];
        for (int i = 0; i < 4; ++i) c[i] = static_cast<char>(key[4 * j + i]);
        Mseqcr(Cell(A, I + j), c);
    }
}

void Zkgwsl(int I, const float* A, int& number, int& cells, int& chars) {
    std::int32_t word = static_cast<std::int32_t>(CellBits(Cell(A, I)));
    int r;
    PackWordFields(word, number, cells, r, 0);
    chars = r > 0 ? 4 * cells - r + 1 : 0;
}

void Zkpwsl(int I, float* A, int number, int cells, int chars) {
    int r = chars > 0 ? 4 * ((chars - 1) / 4 + 1) - chars + 1 : 0;
    std::int32_t word = 0;
    PackWordFields(word, number, cells, r, 1);
    SetCellBits(Cell(A, I), static_cast<std::uint32_t>(word));
}

// ---- Moves and the capacity test -----------------------------------------------------------

void Copyr(const float* src, float* dst, int n) {
    if (n > 0) std::memmove(dst, src, static_cast<std::size_t>(n) * 4);
}

void Lkcopr(const float* src, float* dst, int n) {
    if (n > 0) std::memmove(dst, src, static_cast<std::size_t>(n) * 4);
}

int Ifnq(int need, int capacity, int /*unused*/) {
    if (need <= capacity) return 0;
    ShowFullStore();
    return 1;
}

// ---- The store ------------------------------------------------------------------------------

void Tbinit(int n, float* A, int /*unused*/, float* D, int& status, int& U) {
    D[19] = static_cast<float>(n);
    D[4] = 0.0f;
    D[6] = 0.0f;
    for (int k = 1; k <= n; ++k) Cell(A, k) = 0.0f;
    status = 1;
    U = 0;
}

void Datget(int n, float* A, int /*unused*/, float* D, int& status, int& U, int unit) {
    status = 1;
    U = 0;
    D[6] = 0.0f;
    std::vector<std::uint8_t> record;
    if (rt::read_record(unit, record) != rt::kIoOk) return;
    rt::RecordReader count(record);
    const int cells = count.i16();
    // A count the array cannot hold is refused: nothing is read past the array's end.
    if (count.failed() || cells <= 0 || cells > n) return;
    if (rt::read_record(unit, record) != rt::kIoOk ||
        record.size() < static_cast<std::size_t>(cells) * 4) {
        std::fprintf(stderr, "store file on unit %d: the %d cells cannot be read\n", unit, cells);
        return;
    }
    std::memcpy(A, record.data(), static_cast<std::size_t>(cells) * 4);
    U = cells;
    D[6] = static_cast<float>(cells);
}

bool StoreIsWhole(int n, const float* A, const float* D) {
    const int used = std::min(UsedLength(D), n);
    int at = Round(D[4]) + 1;
    while (at >= 1 && at <= used) {
        ElementView v;
        if (!ReadElement(n, A, at, v) || v.last > used) return false;
        // The sub-records, each a length word and its data cells, fill the element to its end.
        int w = v.I + v.K + 1;
        while (w <= v.last) {
            int number = 0, cells = 0, chars = 0;
            Zkgwsl(w, A, number, cells, chars);
            if (w + cells > v.last) return false;
            w += cells + 1;
        }
        at = v.last + 1;
    }
    return at == used + 1;
}

void Datput(int n, const float* A, int /*unused*/, const float* D, int& status, int /*unused2*/,
            int unit) {
    status = 0;
    const int cells = UsedLength(D);
    if (cells <= 0) return;
    // The count is one 16-bit integer: a longer store cannot be saved.
    if (cells > kMaxSavedCells || cells > n) {
        status = 1;
        return;
    }
    rt::RecordWriter count;
    count.i16(static_cast<std::int16_t>(cells));
    if (rt::write_record(unit, count.record()) != rt::kIoOk ||
        rt::write_record(unit, A, static_cast<std::size_t>(cells) * 4) != rt::kIoOk)
        status = 1;
}

void Esinft(int n, const float* A, int /*unused*/, const float* D, int start, int end, int klen,
            int* key, int range, int from, int& P, int& data, int& ilen, int& count, int& high,
            int& next, int& status) {
    P = 0;
    status = 0;
    int first = Round(D[4]) + 1;
    int last = UsedLength(D);
    if (range > 0) {
        if (from > 0 && from < start) {
            status = 1;
            return;
        }
        first = start;
        last = end;
    }
    if (from > 0) first = from;
    last = std::min(last, n);

    int stored[kMaxKeyChars];
    for (int at = first; at >= 1 && at <= last;) {
        ElementView v;
        // Cells that hold no element end the search; an element whose header, key or end
        // reaches beyond itself or the searched part is damaged: the search ends with status 2.
        if (!ReadElement(n, A, at, v)) {
            if (v.tag == kTagElement || v.tag == -kTagElement) status = 2;
            return;
        }
        if (v.last > last) {
            status = 2;
            return;
        }
        const bool live = range > 0 ? v.tag == kTagElement : true;
        if (live && v.K * 4 == klen && v.K <= kMaxKeyChars / 4) {
            Zkgsch(v.I + 1, A, v.K, stored);
            bool match = true;
            for (int i = 0; i < klen && match; ++i)
                if (key[i] != -1 && key[i] != stored[i]) match = false;
            if (match) {
                P = at;
                data = v.I + v.K + 2;
                ilen = 1;
                count = v.count;
                high = v.high;
                next = v.last + 1;
                std::copy(stored, stored + klen, key);
                return;
            }
        }
        at = v.last + 1;
    }
}

void Zkaren(int n, float* A, int /*unused*/, float* D, int& low, int& U, int& P, int E, int off,
            int& newpos, int& status) {
    status = 0;
    const int used = UsedLength(D);
    if (E < used) {
        const int size = E - P + 1;
        if (Ifnq(used + size, n, 0) != 0) {
            status = 1;
            return;
        }
        // Copy the element behind the used part, then close its gap.
        Copyr(&Cell(A, P), &Cell(A, used + 1), size);
        Copyr(&Cell(A, E + 1), &Cell(A, P), used + size - E);
        for (int k = used + 1; k <= used + size; ++k) Cell(A, k) = 0.0f;
        low = std::min(low, P);
        P = used - size + 1;
        U = used;
    }
    newpos = off + P;
}

void Ebinft(int n, float* A, int /*unused*/, float* D, int& low, int& U, int& P, int klen,
            const int* key, int sub, int& mode, int b, int c, const float* src, int& data,
            int& status) {
    status = 1;
    if (b < 0 || b > kMaxSubCells || klen < 1 || klen > kMaxKeyChars || klen % 4 != 0 || sub < 0 ||
        sub > kMaxSubNumber)
        return;
    const int K = (klen - 1) / 4 + 1;

    if (mode == 0) {
        // A new element behind the used part.
        const int at = U + 1;
        const int L = b + K + 2;
        if (Ifnq(at + b + K + 5, n, 0) != 0) return;
        WriteHeader(n, A, at, 0, L);
        const int I = at + 4;
        Zkpinf(I, A, K, 1, sub);
        Zkpsch(I + 1, A, K, key);
        Zkpwsl(I + K + 1, A, sub, b, c);
        Copyr(src, &Cell(A, I + K + 2), b);
        P = at;
        low = at;
        data = I + K + 2;
        D[6] = static_cast<float>(std::max(UsedLength(D), at + L + 3));
        U = UsedLength(D);
        status = 0;
        return;
    }

    // Store into the existing element at P: it must carry exactly this key.
    ElementView v;
    if (!ReadElement(n, A, P, v) || v.K * 4 != klen) return;
    {
        int stored[kMaxKeyChars];
        Zkgsch(v.I + 1, A, v.K, stored);
        for (int i = 0; i < klen; ++i)
            if (stored[i] != key[i]) return;
    }
    low = P;

    // Look for the sub-record.
    int at = 0, number = 0, cells = 0, chars = 0;
    if (sub != 0) {
        for (int w = v.I + v.K + 1; w <= v.last;) {
            Zkgwsl(w, A, number, cells, chars);
            if (number == sub) {
                at = w;
                break;
            }
            w += cells + 1;
        }
    }

    if (at != 0) {
        // Replace the data of sub-record sub.
        mode = 2;
        const int diff = b - cells;
        if (diff != 0) {
            int offset = at - P, newpos = 0, moved = 0;
            if (v.last != UsedLength(D)) {
                Zkaren(n, A, 0, D, low, U, P, v.last, offset, newpos, moved);
                if (moved != 0) return;
                at = newpos;
            }
            const int used = UsedLength(D);        // the element now ends here
            const int tail = used - (at + cells);  // cells behind the old data
            if (diff < 0) {
                Copyr(&Cell(A, at + 1 + cells), &Cell(A, at + 1 + b), tail);
                for (int k = used + diff + 1; k <= used; ++k) Cell(A, k) = 0.0f;
            } else {
                if (Ifnq(used + diff, n, 0) != 0) return;
                Lkcopr(&Cell(A, at + 1 + cells), &Cell(A, at + 1 + b), tail);
            }
            D[6] = static_cast<float>(used + diff);
            U = used + diff;
            v.L += diff;
            WriteHeader(n, A, P, v.X, v.L);
        }
        Zkpwsl(at, A, sub, b, c);
        Copyr(src, &Cell(A, at + 1), b);
        data = at + 1;
        status = 0;
        return;
    }

    // Append sub-record sub at the element's end.
    mode = 1;
    {
        int newpos = 0, moved = 0;
        Zkaren(n, A, 0, D, low, U, P, v.last, 0, newpos, moved);
        if (moved != 0) return;
    }
    const int end = P + 3 + 2 * v.X + v.L;  // the element's last cell
    if (Ifnq(end + b + 1, n, 0) != 0) return;
    v.L += b + 1;
    WriteHeader(n, A, P, v.X, v.L);
    Zkpwsl(end + 1, A, sub, b, c);
    Copyr(src, &Cell(A, end + 2), b);
    Zkpinf(P + 4 + 2 * v.X, A, v.K, v.count + 1, std::max(v.high, sub));
    data = end + 2;
    D[6] = static_cast<float>(std::max(UsedLength(D), P + v.L + 2 * v.X + 3));
    U = UsedLength(D);
    status = 0;
}

void Ebinf0(int n, float* A, int /*unused*/, float* D, int& low, int& U, int klen, const int* key,
            int b, int& P, int& data, int& status) {
    status = 1;
    if (b > 32768 || klen > kMaxKeyChars) return;
    if (b > kMaxSubCells || b < 0) return;  // `Ebinft`'s limit
    static const float zeros[kMaxSubCells] = {};
    int mode = 0;
    Ebinft(n, A, 0, D, low, U, P, klen, key, 1, mode, b, 0, zeros, data, status);
}
