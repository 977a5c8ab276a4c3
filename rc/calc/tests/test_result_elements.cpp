// The error list of a section and the packing of results into result blocks and error elements.
#include <gtest/gtest.h>

#include <vector>

#include "lib/project/record_store.h"
#include "rc/calc/comm1.h"
#include "rc/calc/error_list.h"
#include "rc/calc/result_elements.h"
#include "rc/calc/work_array.h"

namespace {

// The code doubles as the entry's single value, so a stored or packed error shows at once which
// call it came from; NFEHL is passed on and grows with the call.
void Add(int code) { Rszerr(code, 1, float(code), 0, 0, 0, comm1.NFEHL, comm1.IFEHL, comm1.FEHLW); }

TEST(ErrorList, KeepsFourteenAndMarksTheOverflow) {
    ResetComm1();
    for (int i = 0; i < 15; ++i) Add(150 + i);
    EXPECT_EQ(comm1.NFEHL, 15);
    // Codes 150 to 164 go in. The first fourteen fill slots 0 to 13, so slot 13 holds 163; the
    // fifteenth, 164, is lost and slot 14 holds the marker 166 with no values.
    EXPECT_EQ(comm1.IFEHL[13][0], 163);
    EXPECT_EQ(comm1.IFEHL[14][0], 166);
    EXPECT_EQ(comm1.IFEHL[14][1], 0);
    // Once the marker stands, a further error changes neither the count nor the marker.
    Add(199);
    EXPECT_EQ(comm1.NFEHL, 15);
    EXPECT_EQ(comm1.IFEHL[14][0], 166);
    EXPECT_EQ(comm1.IFEHL[0][0], 150);
}

TEST(ErrorList, RemovesEveryEntryOfACode) {
    ResetComm1();
    Add(150);
    Rszerr(151, 2, 1.5f, 2.5f, 0, 0, comm1.NFEHL, comm1.IFEHL, comm1.FEHLW);
    Add(150);
    RemoveErrorCode(150, comm1.NFEHL, comm1.IFEHL, comm1.FEHLW);
    ASSERT_EQ(comm1.NFEHL, 1);
    // The survivor moves up to slot 0, and its value count and values must move with it.
    EXPECT_EQ(comm1.IFEHL[0][0], 151);
    EXPECT_EQ(comm1.IFEHL[0][1], 2);
    EXPECT_EQ(comm1.FEHLW[0][1], 2.5f);
}

TEST(ResultElements, ThreeErrorsGiveThreeElementsOfOneKey) {
    std::vector<float> A(kWorkCells, 0.0f);
    float D[20];
    int st, U;
    Tbinit(kWorkCells, A.data(), 0, D, st, U);
    ResetComm1();
    Add(150);
    Add(151);
    Rszerr(159, 2, 3.0f, 4.0f, 0, 0, comm1.NFEHL, comm1.IFEHL, comm1.FEHLW);
    // The five numbers after the descriptor return as the last five characters of the key searched
    // below, behind 0, 19, 0.
    Rsberr(kWorkCells, A.data(), D, 1, 0, 2, 161, 1, comm1.NFEHL, comm1.IFEHL, comm1.FEHLW, st);
    EXPECT_EQ(st, 0);
    std::vector<std::vector<float>> found;
    // All three elements share one key, so only the position tells them apart: each search resumes
    // at the place the last one returned, and P = 0 ends the loop.
    for (int from = 1;;) {
        int key[kKeyChars] = {0, 19, 0, 1, 0, 2, 161, 1};
        int P = 0, data = 0, ilen, cnt, high, next = 0, s2;
        Esinft(kWorkCells, A.data(), 0, D, 1, int(D[6]), kKeyChars, key, 1, from, P, data, ilen,
               cnt, high, next, s2);
        if (P == 0) break;
        int keyLen = kKeyChars, k2[kKeyChars], K, c2, h2, chars, word = 0, pos;
        std::vector<float> w(8);
        Eginft(kWorkCells, A.data(), D, P, keyLen, k2, 1, pos, word, chars, w.data(), 8, K, c2, h2,
               s2);
        // Cut to the words actually read, so that the comparisons below check each element's
        // length too: the code plus one value gives two words, plus two values three.
        w.resize(size_t(word));
        found.push_back(w);
        from = next;
    }
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], (std::vector<float>{150.0f, 150.0f}));
    EXPECT_EQ(found[2], (std::vector<float>{159.0f, 3.0f, 4.0f}));
}

TEST(ResultElements, ServiceBlockPacksTruncatedDiameterAndSpacing) {
    ResetComm1();
    comm1.DSG = 12.7f;
    comm1.RSG = 15.9f;
    comm1.NXU = 1.0f;
    comm1.PHI = 2.0f;
    comm1.ECM = 30000000.0f;
    comm1.EPS1 = -2.0f;
    comm1.RSSMA = 123.0f;
    float block[12] = {};
    Rsberg(1, 19, block);
    int d = 0, r = 0;
    // Both fractions lie above one half, so rounding would give 13 and 16 here.
    Mseqri(block[1], d, r);
    EXPECT_EQ(d, 12);
    EXPECT_EQ(r, 15);
    EXPECT_EQ(block[0], 1.0f);
    EXPECT_EQ(block[2], 1.0f);
    EXPECT_EQ(block[9], 2.0f);
    // The strain is in per mille: -2 / 1000 x 30000000 = -60000.
    EXPECT_EQ(block[10], -60000.0f);
    EXPECT_EQ(block[11], 123.0f);
}

TEST(ResultElements, DesignBlocksOfBarsLinesAndCircles) {
    ResetComm1();
    Comm1& c = comm1;
    // One single bar, one line of 2 m, then two circles of twelve bars each.
    c.NBAR = 25;
    c.NLIN = 1;
    c.NKREIS = 2;
    c.AS[0] = 9.0f;
    // NBAR counts the circle bars too (1 + 2 x 12 = 25), so circle 1 owns AS[1] to AS[12] and
    // circle 2 the twelve after them.
    for (int j = 1; j <= 12; ++j) c.AS[j] = 1.0f;
    for (int j = 13; j <= 24; ++j) c.AS[j] = 2.0f;
    c.RKREIS[0] = 0.5f;
    c.RKREIS[1] = 0.25f;
    c.TS[0] = 4.0f;
    c.YL[1][0] = 2.0f;
    c.TSMIN[0] = 0.5f;
    c.TSMAX[0] = 1.5f;
    c.BGMIN = 0.1f;
    c.BGMAX = 0.2f;
    c.ERFAS = 1.5f;
    c.DSG = 16.0f;
    c.RSG = 20.0f;
    float b26[40] = {};
    Rsberg(1, 26, b26);
    EXPECT_EQ(b26[1], 9.0f);
    EXPECT_EQ(b26[26], 4.0f);
    EXPECT_FLOAT_EQ(b26[27], 12.0f / (6.283185f * 0.5f));  // only the bars of circle 1
    EXPECT_FLOAT_EQ(b26[28], 24.0f / (6.283185f * 0.25f));
    // Packing also writes to comm1: the circle's area per length of circumference is left in ASKR.
    EXPECT_FLOAT_EQ(c.ASKR[1], b26[28]);
    EXPECT_EQ(b26[29], 0.0f);

    float b16[24] = {};
    Rsberg(1, 16, b16);
    EXPECT_EQ(b16[1], 1.5f);
    EXPECT_FLOAT_EQ(b16[2], 0.1f);  // with circles the ratios stand for the areas
    EXPECT_FLOAT_EQ(b16[3], 0.2f);
    // The two scale differently: 16 / 1000 for the diameter, 20 / 100 for the spacing.
    EXPECT_FLOAT_EQ(b16[22], 0.016f);
    EXPECT_FLOAT_EQ(b16[23], 0.2f);
    c.NKREIS = 0;
    // The circle bars leave the count together with their circles.
    c.NBAR = 1;
    c.ASMIN[0] = 1.0f;
    c.ASMAX[0] = 3.0f;
    Rsberg(1, 17, b16);
    // Without circles the limits are areas, the bar plus the line's value times its 2 m: 1 + 0.5 x
    // 2 = 2 and 3 + 1.5 x 2 = 6.
    EXPECT_FLOAT_EQ(b16[2], 1.0f + 0.5f * 2.0f);
    EXPECT_FLOAT_EQ(b16[3], 3.0f + 1.5f * 2.0f);
    // A given ratio stands in word 2 of the bar-area block.
    c.IBEW = 2;
    c.BGRAD = 0.8f;
    Rsberg(1, 26, b26);
    // The block is reused and held the bar's 9.0 here, so 0.8 shows that the word was overwritten.
    EXPECT_EQ(b26[1], 0.8f);
}

}  // namespace
