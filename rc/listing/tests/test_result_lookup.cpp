// The lookups of the result elements: keys by the row's shear and torsion, entry positions by
// cut, the walk over the bar results of earlier cuts and the class order within a cut.
#include <gtest/gtest.h>

#include "rc/listing/result_lookup.h"
#include "rc/listing/tests/result_fixture.h"

namespace {

class ResultLookup : public ResultFixture {
protected:
    int found = 0, status = 0;
    int Row(int i, int r, int j) {
        int pos = -7;
        FindRowResult(kResultStoreWords, stbres.A, 0, stbres.D, kResultKeyLength, stbres.KSCHL,
                      found, status, i, r, j, pos);
        return pos;
    }
    int Bars(int i, int r, int j) {
        int pos = -7;
        Stbnel(kResultStoreWords, stbres.A, 0, stbres.D, kResultKeyLength, stbres.KSCHL, found,
               status, i, r, j, pos);
        return pos;
    }
};

TEST_F(ResultLookup, RowIsFoundUnderTheCombinationOfItsShearAndTorsion) {
    SetSection(1, 2);
    SetCut(1, 1, 4, 1);
    std::vector<float> three(3 * 24, 0.0f);
    const int plain = AddResult(16, 9, 2, three);
    const int shear = AddResult(16, 10, 2, three);
    // Row 2 without shear and torsion: combination 9; cut 3 lies 2 x 24 words on.
    EXPECT_EQ(Row(1, 2, 2), plain - 1);
    EXPECT_EQ(Row(3, 2, 2), plain - 1 + 48);
    EXPECT_EQ(stbres.KSCHL[6], 9);
    // Any one of T, Qz, Qy makes it combination 10.
    for (int value : {6, 7, 8}) {
        sbcom.row(2).R(value) = 1.5f;
        EXPECT_EQ(Row(1, 2, 2), shear - 1) << "value " << value;
        EXPECT_EQ(RowCombinationType(2), 10);
        sbcom.row(2).R(value) = 0.0f;
    }
    // A row without an element: found 0, pos unchanged.
    EXPECT_EQ(Row(1, 3, 3), -7);
    EXPECT_EQ(found, 0);
}

TEST_F(ResultLookup, FindResultElementUsesTheEntryLengthOfItsType) {
    const int data = AddResult(21, 10, 1, std::vector<float>(100, 0.0f));
    int pos = 0;
    FindResultElement(kResultStoreWords, stbres.A, 0, stbres.D, kResultKeyLength, stbres.KSCHL,
                      found, status, 3, 21, 10, 1, pos);
    EXPECT_EQ(pos, data - 1 + 50);
    for (auto [t, len] : std::vector<std::pair<int, int>>{
             {16, 24}, {17, 24}, {18, 12}, {19, 12}, {20, 8}, {21, 25}, {26, 0}})
        EXPECT_EQ(ResultEntryLength(t), len) << t;
}

TEST_F(ResultLookup, BarResultsOfACutFollowTheEarlierCuts) {
    // Cut 1: rectangle with a kind-1 entry of four bars and a kind-4 entry (4 corners);
    // cut 2: circle with a kind-4 entry (13 words) and a kind-6 entry.
    SetSection(1, 2);
    SetSection(2, 5);
    SetCut(1, 1, 1, 1);
    SetCut(2, 2, 1, 2);
    SetCut(3, 3, 1, 1);
    AddEntry(1, 1, 3);
    AddEntry(1, 4);
    AddEntry(2, 4);
    AddEntry(2, 6);
    const int data = AddResult(26, 9, 1, std::vector<float>(40, 0.0f));
    EXPECT_EQ(Bars(1, 1, 1), data + 1);
    EXPECT_EQ(Bars(2, 2, 1), data + 1 + 8 + 1);
    EXPECT_EQ(Bars(3, 3, 1), data + 1 + 8 + 1 + 14 + 1);

    // In the circle the kind-6 entry comes after the kind-4 entry's twelve bars.
    int idx = 0;
    BarIndexInCut(100, 4, 2, 3, 2, 5, idx);
    EXPECT_EQ(idx, 112);
    BarIndexInCut(100, 3, 2, 3, 2, 5, idx);
    EXPECT_EQ(idx, 100);
    // In the rectangle class 1 (kind 1) comes before class 2 (kind 4 in a rectangle).
    BarIndexInCut(50, 2, 1, 1, 1, 2, idx);
    EXPECT_EQ(idx, 54);
}

TEST_F(ResultLookup, BarPositionsByKindSubKindAndSection) {
    SetSection(1, 9, 0.5f, 6.0f);
    struct Case {
        int kind, sub, type, positions;
    };
    for (const Case& c : std::vector<Case>{{1, 0, 2, 1},
                                           {2, 1, 2, 2},
                                           {3, 2, 3, 2},
                                           {1, 3, 2, 4},
                                           {4, 0, 5, 13},
                                           {5, 0, 6, 13},
                                           {4, 0, 9, 6},
                                           {4, 0, 2, 4},
                                           {5, 0, 3, 8},
                                           {4, 0, 7, 12},
                                           {4, 0, 10, 0},
                                           {6, 0, 2, 1},
                                           {8, 0, 5, 1}}) {
        sbcom.entryCount = 0;
        AddEntry(1, c.kind, c.sub);
        EXPECT_EQ(BarPositions(1, 1, c.type), c.positions)
            << c.kind << " " << c.sub << " " << c.type;
    }
}

}  // namespace
