// The record store: element layout, search by key, growing and moving elements, the cell views
// and the store file.
#include "lib/project/record_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "lib/project/zeid.h"
#include "runtime/units.h"
#include <filesystem>
#include <unistd.h>

namespace {

const int kKey40[8] = {0, 0, 0, 1, 0, 40, 0, 0};

struct Store {
    explicit Store(int size) : A(size, 0.0f) {
        int status = 0;
        Tbinit(size, A.data(), 0, D, status, U);
    }
    int n() const { return static_cast<int>(A.size()); }
    std::uint32_t bits(int k) const { return CellBits(A[k - 1]); }
    int used() const { return static_cast<int>(D[6]); }

    // A new element with data 1, 2, ... b (offset by base); returns P.
    int add(const int* key, int b, float base = 0.0f, int sub = 1) {
        std::vector<float> src(b);
        for (int i = 0; i < b; ++i) src[i] = base + static_cast<float>(i + 1);
        int low = 0, P = 0, mode = 0, data = 0, status = -1;
        Ebinft(n(), A.data(), 0, D, low, U, P, 8, key, sub, mode, b, 0, src.data(), data, status);
        EXPECT_EQ(status, 0);
        return P;
    }
    // Stores into element P; returns the status and leaves mode, P and data behind.
    int put(int& P, const int* key, int sub, int b, float base, int& mode, int& data) {
        std::vector<float> src(b);
        for (int i = 0; i < b; ++i) src[i] = base + static_cast<float>(i + 1);
        int low = 0, status = -1;
        mode = 1;
        Ebinft(n(), A.data(), 0, D, low, U, P, 8, key, sub, mode, b, 0, src.data(), data, status);
        return status;
    }
    struct Found {
        int P = 0, data = 0, count = 0, high = 0, next = 0, status = -1;
        int key[8] = {};
    };
    Found find(const int* key, int from = 0, int range = 0, int start = 0, int end = 0) const {
        Found f;
        std::copy(key, key + 8, f.key);
        int ilen = 0;
        Esinft(n(), A.data(), 0, D, start, end, 8, f.key, range, from, f.P, f.data, ilen, f.count,
               f.high, f.next, f.status);
        return f;
    }

    std::vector<float> A;
    float D[kZeidEntries] = {};
    int U = 0;
};

TEST(RecordStore, EmptyStoreFindsNothing) {
    Store s(100);
    EXPECT_EQ(s.D[19], 100.0f);
    EXPECT_EQ(s.D[4], 0.0f);
    EXPECT_EQ(s.D[6], 0.0f);
    const int any[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(s.find(any).P, 0);
    EXPECT_EQ(s.find(kKey40).P, 0);
}

TEST(RecordStore, NewElementLayout) {
    Store s(100);
    const int P = s.add(kKey40, 10);
    EXPECT_EQ(P, 1);
    EXPECT_EQ(s.U, 18);
    EXPECT_EQ(s.used(), 18);
    // Header: tag 19 and 0; characters 0, 1 and X = 0; L = 14 and 1; characters 1, 1 and 100.
    EXPECT_EQ(s.bits(1), 19u);
    EXPECT_EQ(s.bits(2), 0x0100u);
    EXPECT_EQ(s.bits(3), 14u | (1u << 16));
    EXPECT_EQ(s.bits(4), 0x0101u | (100u << 16));
    // Info word: bytes 02 01 01 00.
    EXPECT_EQ(s.bits(5), 0x00010102u);
    // Key characters at 6 and 7, one byte per key entry.
    EXPECT_EQ(s.bits(6), 0x01000000u);
    EXPECT_EQ(s.bits(7), 40u << 8);
    // Length word: sub-record 1 with 10 cells.
    EXPECT_EQ(s.bits(8), 65546u);
    for (int k = 9; k <= 18; ++k) EXPECT_EQ(s.A[k - 1], static_cast<float>(k - 8));
    EXPECT_EQ(s.A[18], 0.0f);

    const Store::Found f = s.find(kKey40);
    EXPECT_EQ(f.P, 1);
    EXPECT_EQ(f.data, 9);
    EXPECT_EQ(f.count, 1);
    EXPECT_EQ(f.high, 1);
    EXPECT_EQ(f.next, 19);
}

TEST(RecordStore, ReplaceInPlaceGrowsTheLastElement) {
    Store s(100);
    int P = s.add(kKey40, 10);
    int mode = 0, data = 0;
    EXPECT_EQ(s.put(P, kKey40, 1, 12, 100.0f, mode, data), 0);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(P, 1);
    EXPECT_EQ(s.U, 20);
    EXPECT_EQ(s.bits(8), 65536u + 12u);
    EXPECT_EQ(s.bits(3) & 0xFFFFu, 16u);
    for (int k = 9; k <= 20; ++k) EXPECT_EQ(s.A[k - 1], 100.0f + static_cast<float>(k - 8));

    // Shrinking closes the gap and clears the freed cells.
    EXPECT_EQ(s.put(P, kKey40, 1, 3, 200.0f, mode, data), 0);
    EXPECT_EQ(s.U, 11);
    EXPECT_EQ(s.A[10], 203.0f);
    EXPECT_EQ(s.A[11], 0.0f);
}

TEST(RecordStore, LongerSubRecordMovesElementBehindTheNext) {
    Store s(200);
    const int key2[8] = {0, 0, 0, 1, 0, 41, 0, 0};
    int P1 = s.add(kKey40, 10, 0.0f);
    const int P2 = s.add(key2, 5, 50.0f);
    EXPECT_EQ(P2, 19);
    EXPECT_EQ(s.U, 31);

    int mode = 0, data = 0;
    EXPECT_EQ(s.put(P1, kKey40, 1, 12, 100.0f, mode, data), 0);
    EXPECT_EQ(mode, 2);
    // The second element moved down to cell 1; the first now follows it.
    EXPECT_EQ(s.find(key2).P, 1);
    EXPECT_EQ(s.find(key2).data, 9);
    EXPECT_EQ(s.A[8], 51.0f);
    EXPECT_EQ(P1, 14);
    EXPECT_EQ(s.find(kKey40).P, 14);
    EXPECT_EQ(s.U, 13 + 20);
    EXPECT_EQ(data, 14 + 8);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s.A[data - 1 + i], 101.0f + static_cast<float>(i));
}

// A store is whole while its used part is whole elements one after the other; each of these
// changes of one cell (or of the used length) leaves an element that a search stops at.
TEST(RecordStore, StoreIsWholeFindsEachDamagedElement) {
    const int key2[8] = {0, 0, 0, 1, 0, 41, 0, 0};
    // Element 1 at cell 1: info word 5, key 6 and 7, length word 8, data 9 to 18. Element 2 at
    // cell 19: info word 23, length word 26, data 27 to 31.
    const auto made = [&] {
        Store s(200);
        s.add(kKey40, 10);
        s.add(key2, 5, 50.0f);
        return s;
    };
    {
        Store s = made();
        EXPECT_TRUE(StoreIsWhole(s.n(), s.A.data(), s.D));
        // Grown, moved and appended to, it stays whole.
        int P1 = 1, mode = 0, data = 0;
        ASSERT_EQ(s.put(P1, kKey40, 1, 12, 100.0f, mode, data), 0);
        ASSERT_EQ(s.put(P1, kKey40, 7, 3, 70.0f, mode, data), 0);
        EXPECT_TRUE(StoreIsWhole(s.n(), s.A.data(), s.D));
        Store empty(20);
        EXPECT_TRUE(StoreIsWhole(empty.n(), empty.A.data(), empty.D));
    }
    const struct {
        const char* name;
        int cell;            // the cell changed (0: none)
        std::uint32_t bits;  // its new bits
        int used;            // the used length (0: as made)
    } cases[] = {
        {"the second key runs behind its element", 23, 20u, 0},
        {"the first sub-record runs behind its element", 8, (1u << 16) | 11u, 0},
        {"the second element is no element", 19, 0u, 0},
        {"the used length ends inside the second element", 0, 0u, 30},
        {"the used length runs on behind the last element", 0, 0u, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store s = made();
        ASSERT_EQ(s.used(), 31);
        if (c.cell > 0) SetCellBits(s.A[c.cell - 1], c.bits);
        if (c.used > 0) s.D[6] = static_cast<float>(c.used);
        EXPECT_FALSE(StoreIsWhole(s.n(), s.A.data(), s.D));
    }
}

TEST(RecordStore, AppendSubRecords) {
    Store s(200);
    const int key2[8] = {0, 0, 0, 1, 0, 41, 0, 0};
    int P1 = s.add(kKey40, 4);
    s.add(key2, 2, 50.0f);
    int mode = 0, data = 0;
    EXPECT_EQ(s.put(P1, kKey40, 7, 3, 70.0f, mode, data), 0);
    EXPECT_EQ(mode, 1);
    const Store::Found f = s.find(kKey40);
    EXPECT_EQ(f.P, P1);
    EXPECT_EQ(f.count, 2);
    EXPECT_EQ(f.high, 7);
    EXPECT_EQ(s.U, 10 + 12 + 4);  // element 2 (10 cells), element 1 (12 + 4 cells)
    EXPECT_EQ(s.bits(data - 1), (7u << 16) | 3u);
    EXPECT_EQ(s.A[data - 1], 71.0f);
    // Sub-record 1 is still in front: replacing it with the same length keeps the element.
    EXPECT_EQ(s.put(P1, kKey40, 1, 4, 10.0f, mode, data), 0);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(data, f.data);
    EXPECT_EQ(s.A[data - 1], 11.0f);
}

TEST(RecordStore, WildcardsOnlyInSearch) {
    Store s(200);
    const int keyA[8] = {0, 0, 0, 1, 0, 9, 1, 1};
    const int keyB[8] = {0, 0, 0, 1, 0, 9, 2, 1};
    const int PA = s.add(keyA, 4);
    const int PB = s.add(keyB, 4);
    const int wild[8] = {0, 0, 0, 1, 0, 9, -1, 1};
    Store::Found f = s.find(wild);
    EXPECT_EQ(f.P, PA);
    EXPECT_EQ(f.key[6], 1);  // the stored key comes back
    f = s.find(wild, f.next);
    EXPECT_EQ(f.P, PB);
    EXPECT_EQ(f.key[6], 2);
    EXPECT_EQ(s.find(wild, f.next).P, 0);

    // In Ebinft the key must match exactly.
    int P = PA, mode = 0, data = 0;
    EXPECT_EQ(s.put(P, wild, 1, 4, 0.0f, mode, data), 1);
    EXPECT_EQ(s.put(P, keyB, 1, 4, 0.0f, mode, data), 1);
    P = 3;  // not an element
    EXPECT_EQ(s.put(P, keyA, 1, 4, 0.0f, mode, data), 1);

    // A range search: only within start .. end; a from before start searches nothing.
    f = s.find(wild, 0, 1, PB, s.U);
    EXPECT_EQ(f.P, PB);
    f = s.find(wild, 1, 1, PB, s.U);
    EXPECT_EQ(f.P, 0);
    EXPECT_EQ(f.status, 1);
}

TEST(RecordStore, RefusedStores) {
    Store s(40);
    std::vector<float> src(2100, 1.0f);
    struct Case {
        const char* what;
        int klen, sub, b;
    };
    const Case cases[] = {
        {"more than 2048 cells", 8, 1, 2049},
        {"key over 256 characters", 260, 1, 1},
        {"key length not a multiple of 4", 7, 1, 1},
        {"sub-record number above 13 bits", 8, 8192, 1},
        {"negative cell count", 8, 1, -1},
    };
    std::vector<int> key(260, 0);
    for (const Case& c : cases) {
        int low = 0, P = 0, mode = 0, data = 0, status = 0, U = s.U;
        Ebinft(s.n(), s.A.data(), 0, s.D, low, U, P, c.klen, key.data(), c.sub, mode, c.b, 0,
               src.data(), data, status);
        EXPECT_EQ(status, 1) << c.what;
        EXPECT_EQ(s.used(), 0) << c.what;
    }
    // Sub-record 8191 is the highest number a length word can hold.
    int low = 0, P = 0, mode = 0, data = 0, status = 1;
    Ebinft(s.n(), s.A.data(), 0, s.D, low, s.U, P, 8, kKey40, 8191, mode, 1, 0, src.data(), data,
           status);
    EXPECT_EQ(status, 0);
    int number = 0, cells = 0, chars = 0;
    Zkgwsl(8, s.A.data(), number, cells, chars);
    EXPECT_EQ(number, 8191);
}

TEST(RecordStore, ZeroElementAndTextSubRecord) {
    Store s(100);
    int low = 0, P = 0, data = 0, status = 1;
    Ebinf0(s.n(), s.A.data(), 0, s.D, low, s.U, 8, kKey40, 5, P, data, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(data, 9);
    EXPECT_EQ(s.U, 13);
    Ebinf0(s.n(), s.A.data(), 0, s.D, low, s.U, 8, kKey40, 32769, P, data, status);
    EXPECT_EQ(status, 1);

    // Text of 6 characters in 2 cells: r = 3, read back as 6 characters.
    Zkpwsl(20, s.A.data(), 2, 2, 6);
    int number = 0, cells = 0, chars = 0;
    Zkgwsl(20, s.A.data(), number, cells, chars);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(cells, 2);
    EXPECT_EQ(chars, 6);
    EXPECT_EQ(s.bits(20) >> 29, 3u);
}

TEST(RecordStore, StoreFile) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "korvane-record-store-tests";
    fs::create_directories(dir);
    rt::OpenOptions o;
    o.form = rt::Form::Unformatted;
    o.access = rt::Access::Sequential;
    auto reopen = [&](const fs::path& p, rt::OpenStatus st) {
        rt::close_unit(31);
        o.status = st;
        return rt::open_unit(31, p.string(), o);
    };

    Store s(100);
    s.add(kKey40, 10);
    const fs::path full = dir / "full.store";
    fs::remove(full);
    ASSERT_EQ(reopen(full, rt::OpenStatus::New), 0);
    int status = -1;
    Datput(s.n(), s.A.data(), 0, s.D, status, 0, 31);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(reopen(full, rt::OpenStatus::Old), 0);
    Store back(100);
    int U = 0;
    Datget(back.n(), back.A.data(), 0, back.D, status, U, 31);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(U, 18);
    EXPECT_EQ(back.used(), 18);
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(back.bits(k), s.bits(k)) << k;

    // A store file longer than the array is refused: nothing is read.
    ASSERT_EQ(reopen(full, rt::OpenStatus::Old), 0);
    Store small(10);
    Datget(small.n(), small.A.data(), 0, small.D, status, U, 31);
    EXPECT_EQ(U, 0);
    EXPECT_EQ(small.used(), 0);

    // An empty store writes nothing; a used length the 16-bit count cannot hold is refused.
    const fs::path empty = dir / "empty.store";
    fs::remove(empty);
    ASSERT_EQ(reopen(empty, rt::OpenStatus::New), 0);
    Store none(10);
    Datput(none.n(), none.A.data(), 0, none.D, status, 0, 31);
    EXPECT_EQ(status, 0);
    std::vector<float> big(40000, 0.0f);
    float D[kZeidEntries] = {};
    D[6] = 32768.0f;
    Datput(40000, big.data(), 0, D, status, 0, 31);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(reopen(empty, rt::OpenStatus::Old), 0);
    Datget(none.n(), none.A.data(), 0, none.D, status, U, 31);
    EXPECT_EQ(U, 0);
    rt::close_unit(31);
}

TEST(CellViews, PackWordFields) {
    struct Case {
        int p, q, r;
        std::uint32_t word;
    };
    const Case cases[] = {
        {5, 300, 1, 537198892u}, {1, 10, 0, 65546u},     {8191, 65535, 0, 0x1FFFFFFFu},
        {0, 0, -1, 0xE0000000u}, {3, 7, 4, 0x80030007u},  // r = 4 comes back as -4 (3 signed bits)
    };
    for (const Case& c : cases) {
        std::int32_t word = 0;
        int p = c.p, q = c.q, r = c.r;
        PackWordFields(word, p, q, r, 1);
        EXPECT_EQ(static_cast<std::uint32_t>(word), c.word);
        PackWordFields(word, p, q, r, 0);
        EXPECT_EQ(p, c.p);
        EXPECT_EQ(q, c.q);
        EXPECT_EQ(r, c.r == 4 ? -4 : c.r);
    }
}

TEST(CellViews, PairsBytesAndHeader) {
    float cell = 0.0f;
    Mseqir(cell, -2, 300);
    EXPECT_EQ(CellBits(cell), 0x012CFFFEu);
    int a = 0, b = 0;
    Mseqri(cell, a, b);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 300);
    char c[4];
    Mseqrc(cell, c);
    EXPECT_EQ(static_cast<unsigned char>(c[0]), 0xFE);
    EXPECT_EQ(static_cast<unsigned char>(c[3]), 0x01);
    float back = 0.0f;
    Mseqcr(back, c);
    EXPECT_EQ(CellBits(back), CellBits(cell));
    char two[2];
    Mseqic(0x1234, two);
    EXPECT_EQ(two[0], 0x34);
    int v = 0;
    Mseqci(v, two);
    EXPECT_EQ(v, 0x1234);

    // A header written with w8 = 36 reads back as 100; the first character of cell 4 splits
    // into tens and units.
    float A[4] = {};
    Zputa(1, 4, A, 19, 3, 5, 0, 12, 1, 2, 36, 0, 0, 1);
    int tag, units, second, X, L, w6, tens, w8, w2, e, f;
    Zgeta(1, 4, A, tag, units, second, X, L, w6, tens, w8, w2, e, f);
    EXPECT_EQ(tag, 19);
    EXPECT_EQ(units, 3);
    EXPECT_EQ(tens, 2);
    EXPECT_EQ(second, 5);
    EXPECT_EQ(L, 12);
    EXPECT_EQ(w8, 100);
    EXPECT_EQ(f, 1);
}

}  // namespace
