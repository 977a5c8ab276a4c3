// Reading entries, storing error and result elements, the bar-area layout and the sign tests.
#include <gtest/gtest.h>

#include <vector>

#include "lib/project/record_store.h"
#include "rc/calc/work_array.h"

namespace {

// The constructor has Tbinit set up A and D, so every test starts from its own fresh work array.
struct Store {
    std::vector<float> A = std::vector<float>(kWorkCells, 0.0f);
    float D[20] = {};
    Store() {
        int st = 0, U = 0;
        Tbinit(kWorkCells, A.data(), 0, D, st, U);
    }
    // Read from D at each call, so that a search also covers the elements stored since the last
    // one.
    int used() const { return int(D[6]); }
    // Position of the first element with the key, 0 when none.
    int Find(std::vector<int> key, int from = 1, int* next = nullptr) {
        int P = 0, data = 0, ilen = 0, cnt = 0, high = 0, nx = 0, st = 0;
        // The search starts at from. The position handed back through next lets a caller carry on
        // behind the first hit, which is how a second element under the same key is found.
        Esinft(kWorkCells, A.data(), 0, D, 1, used(), kKeyChars, key.data(), 1, from, P, data, ilen,
               cnt, high, nx, st);
        if (next) *next = nx;
        return P;
    }
    // Eginft takes word = 0 as a request for the whole entry and returns the entry's length in it,
    // so out is cut to that length. With a status other than 0 the result is an empty vector.
    std::vector<float> Entry(int P, int entry, int* status = nullptr) {
        int keyLen = kKeyChars, key[kKeyChars], K, cnt, high, chars = 0, word = 0, pos = 0, st = 0;
        std::vector<float> out(kMaxEntryWords);
        Eginft(kWorkCells, A.data(), D, P, keyLen, key, entry, pos, word, chars, out.data(),
               kMaxEntryWords, K, cnt, high, st);
        if (status) *status = st;
        out.resize(st == 0 ? size_t(word) : 0);
        return out;
    }
};

TEST(WorkArray, ErrorRowsDropTrailingZeros) {
    Store s;
    // Lengths 1, 1 and 3 are expected: zeros behind the last nonzero value are dropped, but the
    // zero between 171 and 5 stays because a value follows it.
    float rows[3][kErrorRow] = {{20.0f}, {}, {171.0f, 0.0f, 5.0f}};
    int st = -1;
    Rsba24(kWorkCells, s.A.data(), s.D, 1, 0, 3, 0, 0, rows, 3, st);
    EXPECT_EQ(st, 0);
    // The arguments 1, 0, 3, 0, 0 fill the last five key numbers; the 19 in second place is put
    // there by Rsba24.
    const int P = s.Find({0, 19, 0, 1, 0, 3, 0, 0});
    ASSERT_GT(P, 0);
    EXPECT_EQ(s.Entry(P, 1), (std::vector<float>{20.0f}));
    EXPECT_EQ(s.Entry(P, 2), (std::vector<float>{0.0f}));  // a row of zeros keeps one word
    EXPECT_EQ(s.Entry(P, 3), (std::vector<float>{171.0f, 0.0f, 5.0f}));
    int status = 0;
    s.Entry(P, 4, &status);
    // The element itself is sound but holds only entries 1 to 3, which gives 5 and not the 2 of an
    // unreadable element.
    EXPECT_EQ(status, 5);
    // Every call makes a new element, also under the same key.
    Rsba24(kWorkCells, s.A.data(), s.D, 1, 0, 3, 0, 0, rows, 1, st);
    int next = 0;
    s.Find({0, 19, 0, 1, 0, 3, 0, 0}, 1, &next);
    EXPECT_GT(s.Find({0, 19, 0, 1, 0, 3, 0, 0}, next), P);
}

TEST(WorkArray, ReadStatuses) {
    Store s;
    int pos = 0, st = 0;
    Rsbput(kWorkCells, s.A.data(), s.D, 16, 9, 1, 48, pos, st);
    ASSERT_EQ(st, 0);
    // Rsbput sets the fourth key number to 1 itself; 16, 9 and 1 are its type, ctype and number
    // arguments.
    const int P = s.Find({0, 0, 0, 1, 0, 16, 9, 1});
    ASSERT_GT(P, 0);
    const std::vector<float> e = s.Entry(P, 1);
    EXPECT_EQ(e, std::vector<float>(48, 0.0f));
    EXPECT_EQ(&s.A[pos - 1], &s.A[0] + (pos - 1));
    s.A[pos - 1 + 5] = 7.0f;  // the data position names the entry's first word
    EXPECT_EQ(s.Entry(P, 1)[5], 7.0f);

    // The range of word is checked before anything else, so status 3 comes back with dest
    // untouched and one keeps its -1.
    int keyLen = kKeyChars, key[kKeyChars], K, cnt, high, chars, word = 2049, dpos = 0, status = 0;
    float one = -1.0f;
    Eginft(kWorkCells, s.A.data(), s.D, P, keyLen, key, 1, dpos, word, chars, &one, 1, K, cnt, high,
           status);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(one, -1.0f);
    // A word above 0 picks a single one-based word. Word 6 lies five cells behind the first, hence
    // pos + 5 and the 7 stored above. On return word holds the entry length 48, so it must be set
    // again before the next request.
    word = 6;
    Eginft(kWorkCells, s.A.data(), s.D, P, keyLen, key, 1, dpos, word, chars, &one, 1, K, cnt, high,
           status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(one, 7.0f);
    EXPECT_EQ(word, 48);
    EXPECT_EQ(dpos, pos + 5);
    // On entry keyLen is the room in key. Four numbers are too few for this element's key, so the
    // call stops before the key is unpacked.
    keyLen = 4;
    Eginft(kWorkCells, s.A.data(), s.D, P, keyLen, key, 1, dpos, word, chars, &one, 1, K, cnt, high,
           status);
    EXPECT_EQ(status, 4);
    keyLen = kKeyChars;
    // One cell behind the start of the element there is no valid tag, so the position is rejected.
    Eginft(kWorkCells, s.A.data(), s.D, P + 1, keyLen, key, 1, dpos, word, chars, &one, 1, K, cnt,
           high, status);
    EXPECT_EQ(status, 2);

    // More than an entry holds is refused.
    Rsbput(kWorkCells, s.A.data(), s.D, 16, 9, 2, 2049, pos, st);
    EXPECT_EQ(st, 1);
}

TEST(WorkArray, LocatingInputElements) {
    Store s;
    int pos = 0, len = 0, IERR = 0;
    Rsba22(kWorkCells, s.A.data(), s.D, 1, 0, 3, 0, 0, pos, len, IERR);
    // A missing element is no error: pos becomes the array size, IERR stays 0, and only len = 0
    // tells the caller that nothing was found.
    EXPECT_EQ(pos, kWorkCells);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(IERR, 0);
    const int key[kKeyChars] = {0, 0, 0, 1, 0, 3, 0, 0};
    const float words[3] = {1.0f, 2.0f, 3.0f};
    // Mode 0 makes a new element, here with three words as entry 1, the entry that Rsba22 looks
    // up.
    int low = 0, U = s.used(), P = 0, mode = 0, data = 0, st = 0;
    Ebinft(kWorkCells, s.A.data(), 0, s.D, low, U, P, kKeyChars, key, 1, mode, 3, 0, words, data,
           st);
    Rsba22(kWorkCells, s.A.data(), s.D, 1, 0, 3, 0, 0, pos, len, IERR);
    EXPECT_EQ(len, 3);
    EXPECT_EQ(s.A[pos - 1], 1.0f);
    // With IERR set on entry nothing is searched.
    IERR = 999;
    Rsba22(kWorkCells, s.A.data(), s.D, 1, 0, 3, 0, 0, pos, len, IERR);
    EXPECT_EQ(len, 0);
}

TEST(WorkArray, BarAreaLayoutPerCut) {
    std::vector<float> A(100, 0.0f);
    // Mseqir packs two whole numbers into one cell; the second is the item count that Rsbias
    // reads. Positions are one-based, so position 10 is A[9].
    Mseqir(A[9], 1, 3);   // position 10: 3 bars of set 1
    Mseqir(A[29], 3, 2);  // position 30: 2 circles of set 1
    float cuts[18] = {};
    // Each cut takes six cells and keeps its set number in the third, hence the indices 2, 8 and
    // 14.
    Mseqir(cuts[2], 1, 0);   // cut 1 without reinforcement
    Mseqir(cuts[8], 1, 1);   // cut 2: set 1
    Mseqir(cuts[14], 1, 0);  // cut 3 without
    int bars[30] = {10}, circles[30] = {30}, none[30] = {}, starts[20] = {}, total = 0;
    const int counts[20] = {};
    Rsbias(counts, 1, 3, cuts, A.data(), bars, none, circles, none, starts, total);
    EXPECT_EQ(starts[0], 1);
    EXPECT_EQ(starts[1], 2);                   // cut 1: one word
    EXPECT_EQ(starts[2], 2 + 1 + 3 + 2 + 24);  // cut 2: 1 + 3 bars + 2 circles x 13
    // The cuts take 1 + 30 + 1 words, so the single word of cut 3 is both its start and the last
    // word of the layout.
    EXPECT_EQ(total, 32);                      // and cut 3 one word again
}

TEST(WorkArray, SignTests) {
    EXPECT_EQ(Isig(0.0f), 1);
    EXPECT_EQ(Isig(-0.5f), -1);
    struct Case {
        float a, b, c, d;
        int expected;
    };
    // a is compared with c and b with d. A zero in a or b takes its pair out of the test: in {0,
    // -1, 5, -2} only -1 and -2 count, in {-1, 0, -3, 9} only -1 and -3.
    const Case cases[] = {
        {1, 1, 2, 3, 1},   {1, -1, 2, -3, 1}, {1, -1, -2, -3, 0}, {1, -1, 2, 3, 0},
        {0, 0, 5, 0, 1},   {0, 0, 5, -1, 0},  // a = b = 0: true exactly when d >= 0
        {0, -1, 5, -2, 1}, {-1, 0, -3, 9, 1}, {-1, 0, 3, 9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameSignFour(c.a, c.b, c.c, c.d), c.expected) << c.a << c.b << c.c << c.d;
}

}  // namespace
