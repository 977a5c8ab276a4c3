// The cuts step's bookkeeping: cut numbers of the rows, row copies and deletions with the cut
// table and the reinforcement entries, the design modes and the checks on leaving.
#include <gtest/gtest.h>

#include <vector>

#include "rc/input/cut_rows.h"
#include "rc/section/sbcom.h"

namespace {

using namespace vrako1;

// Two rectangles; rows given by their cut numbers, every row a design row with My = 100.
void Position(std::vector<int> cuts) {
    sbcom = Sbcom{};
    sbcom.sectionCount = 2;
    for (int i = 1; i <= 2; ++i) {
        sbcom.section(i).sectionType() = 2;
        sbcom.section(i).dim(1) = 0.3f;
        sbcom.section(i).dim(2) = 0.5f;
    }
    sbcom.forceFactor = 1;
    int r = 0;
    for (int c : cuts) {
        ++r;
        ForceRow& row = sbcom.row(r);
        row.R(1) = 1;
        row.setModeWord(3);
        row.R(4) = 100;
        row.R(10) = 1;
        row.R(11) = static_cast<float>(c);
        if (c > sbcom.cutCount) {
            sbcom.cutCount = c;
            sbcom.firstRow[c - 1] = r;
        }
        ++sbcom.cutRowCount[c - 1];
    }
    sbcom.rowCount = r;
    PrepareNewRow();
}

std::vector<int> RowCuts() {
    std::vector<int> v;
    for (int r = 1; r <= sbcom.rowCount; ++r) v.push_back(RoundCode(sbcom.row(r).R(11)));
    return v;
}

void Bar(int cut) {
    ReinforcementEntry& e = sbcom.entry(++sbcom.entryCount);
    e.B(1) = static_cast<float>(cut);
    e.B(2) = 1;
}

TEST(CutRows, CutNumbersOfTheRows) {
    struct Case {
        std::vector<int> rows;
        int row;
        float typed;
        int message;
    };
    const Case cases[] = {
        {{}, 1, 2, 1},                // row 1 is cut 1
        {{}, 1, 1, 0},                //
        {{1, 2}, 3, 4, 1},            // a jump by two
        {{1, 2}, 3, 1, 1},            // a fall
        {{1, 2}, 2, 1, 51},           // an existing row keeps its cut
        {{1, 2}, 3, 3, 0},            // the next cut on the new row
        {{1, 1, 1, 1, 1}, 6, 1, 53},  // a sixth row of a cut
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, 10, 58},
    };
    for (const Case& c : cases) {
        Position(c.rows);
        EXPECT_EQ(TakeCutNumber(c.row, c.typed), c.message) << c.row << " " << c.typed;
    }
    // A cut opened on the new row is dropped again when the number goes back.
    Position({1, 2});
    EXPECT_EQ(TakeCutNumber(3, 3), 0);
    EXPECT_EQ(sbcom.cutCount, 3);
    EXPECT_EQ(TakeCutNumber(3, 2), 0);
    EXPECT_EQ(sbcom.cutCount, 2);
    // Below a full cut the new row proposes, and takes, the next cut.
    Position({1, 1, 1, 1, 1});
    EXPECT_FLOAT_EQ(ProposeCutNumber(6), 2);
    EXPECT_TRUE(AppendNewRow());
    EXPECT_EQ(sbcom.cutCount, 2);
    EXPECT_EQ(RowCuts(), (std::vector<int>{1, 1, 1, 1, 1, 2}));
    // The very first row makes cut 1.
    Position({});
    EXPECT_TRUE(AppendNewRow());
    EXPECT_EQ(sbcom.cutCount, 1);
    EXPECT_EQ(sbcom.cutRowCount[0], 1);
    EXPECT_EQ(sbcom.row(1).modeWord(), 3);
}

TEST(CutRows, CopyInsertAndDelete) {
    Position({1, 2, 2, 3});
    sbcom.row(2).R(4) = 50;
    EXPECT_EQ(CopyOrInsertRow(2, false), 0);
    EXPECT_EQ(RowCuts(), (std::vector<int>{1, 2, 2, 2, 3}));
    EXPECT_FLOAT_EQ(sbcom.row(3).R(4), 50);
    EXPECT_EQ(sbcom.firstRow[2], 5);
    EXPECT_EQ(CopyOrInsertRow(2, true), 0);
    EXPECT_FLOAT_EQ(sbcom.row(2).R(4), 0);
    EXPECT_EQ(sbcom.cutRowCount[1], 4);
    EXPECT_EQ(CopyOrInsertRow(7, false), -1);  // the new row
    // From 44 rows on nothing is copied or inserted.
    Position({1, 1, 1, 1, 1});
    EXPECT_EQ(CopyOrInsertRow(1, false), 53);
    std::vector<int> rows44;
    for (int c = 1; c <= 9; ++c)
        for (int i = 0; i < 5 && rows44.size() < 44; ++i) rows44.push_back(c);
    Position(rows44);
    EXPECT_EQ(CopyOrInsertRow(44, true), 16);
    rows44.pop_back();
    Position(rows44);
    EXPECT_EQ(CopyOrInsertRow(43, false), 0);

    // The only row of cut 2 with bars: asks first; deleting takes its bars, and the later cut,
    // its rows and its bars move down one cut number.
    Position({1, 2, 3, 3});
    Bar(1);
    Bar(2);
    Bar(3);
    EXPECT_TRUE(DeletingAsksFirst(2));
    EXPECT_FALSE(DeletingAsksFirst(3));
    DeleteCutBars(2);
    DeleteRow(2);
    EXPECT_EQ(RowCuts(), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(sbcom.cutCount, 2);
    EXPECT_EQ(sbcom.firstRow[1], 2);
    EXPECT_EQ(sbcom.cutRowCount[1], 2);
    ASSERT_EQ(sbcom.entryCount, 2);
    EXPECT_EQ(RoundCode(sbcom.entry(2).B(1)), 2);
    // The last row: row 1 is cut 1 again.
    Position({1});
    DeleteRow(1);
    EXPECT_EQ(sbcom.rowCount, 0);
    EXPECT_EQ(sbcom.cutCount, 0);
    EXPECT_FLOAT_EQ(sbcom.row(1).R(11), 1);
}

TEST(CutRows, DesignModesAndSections) {
    Position({1, 2});
    struct Case {
        int item;
        std::int32_t word;
        int kind;
    };
    const Case cases[] = {{1, 0x3, 1},  {2, 0x5, 1},  {4, 0x11, 1},
                          {5, 0x21, 2}, {6, 0x43, 1}, {7, 0x83, 1}};
    for (const Case& c : cases) {
        ChooseDesignMode(1, c.item);
        EXPECT_EQ(sbcom.row(1).modeWord(), c.word) << c.item;
        EXPECT_EQ(RoundCode(sbcom.row(1).R(10)), c.kind) << c.item;
        EXPECT_EQ(DesignModeItem(c.word), c.item);
    }
    // A new section on a cut's first row goes to every row of that cut only.
    Position({1, 1, 2});
    SetCutSection(1, 2);
    EXPECT_FLOAT_EQ(sbcom.row(2).R(1), 2);
    EXPECT_FLOAT_EQ(sbcom.row(3).R(1), 1);
    SetCutSection(1, 1);
    // Different sections among the cuts' first rows and the number given.
    EXPECT_EQ(CountCutSections(2), 2);
    EXPECT_EQ(CountCutSections(1), 1);
    sbcom.cutCount = 0;
    EXPECT_EQ(CountCutSections(1), 0);
}

TEST(CutRows, LeavingChecks) {
    Position({});
    EXPECT_EQ(CheckCutRows().message, 15);
    // Design with capacity in one cut.
    Position({1, 1});
    ChooseDesignMode(2, 2);
    CutCheck c = CheckCutRows();
    EXPECT_EQ(c.message, 119);
    EXPECT_EQ(c.row, 1);
    // Capacity, strain check and service stresses go together.
    Position({1, 1, 1});
    ChooseDesignMode(1, 2);
    ChooseDesignMode(2, 3);
    ChooseDesignMode(3, 4);
    EXPECT_EQ(CheckCutRows().message, 0);
    // A row without values; a row without section.
    Position({1});
    sbcom.row(1).R(4) = 0;
    EXPECT_EQ(CheckCutRows().message, 99);
    Position({1});
    sbcom.row(1).R(1) = 0;
    EXPECT_EQ(CheckCutRows().message, 71);
    // Torsion alone on a rectangle is accepted and marked with bit 6; Qy without Mz is not.
    Position({1});
    sbcom.row(1).R(4) = 0;
    sbcom.row(1).R(6) = 20;
    EXPECT_EQ(CheckCutRows().message, 0);
    EXPECT_EQ(sbcom.row(1).modeWord() & 0x40, 0x40);
    Position({1});
    sbcom.row(1).R(8) = 30;
    EXPECT_EQ(CheckCutRows().message, 19);
    // Shear on a later row of a cut whose first row has none.
    Position({1, 1});
    sbcom.row(2).R(7) = 40;
    EXPECT_EQ(CheckCutRows().message, 69);
    // A strain row: EPCMI above EPCMA; the strain at the reinforcement above the steel's limit
    // (5.0 per mille for the standard steels) by more than the rounding; PHI above 360.
    struct StrainCase {
        float e1, e2, es, phi;
        int message;
    };
    const StrainCase strains[] = {{-3.5f, 5.0f, 5.0f, 90, 0},
                                  {2.0f, 1.0f, 1.0f, 90, 90},
                                  {-3.5f, 5.0f, 5.0009f, 90, 0},
                                  {-3.5f, 5.0f, 5.01f, 90, 107},
                                  {-3.5f, 5.0f, 4.0f, 361, 108}};
    for (const StrainCase& k : strains) {
        Position({1});
        ChooseDesignMode(1, 5);
        ForceRow& row = sbcom.row(1);
        row.R(3) = k.e1;
        row.R(4) = k.e2;
        row.R(6) = k.es;
        row.R(5) = k.phi;
        sbcom.centroidReference = 1;
        EXPECT_EQ(CheckCutRows().message, k.message) << k.es << " " << k.phi;
    }
    // The cut modes are collected on success.
    Position({1, 2});
    ChooseDesignMode(2, 4);
    EXPECT_EQ(CheckCutRows().message, 0);
    EXPECT_EQ(sbcom.cutModes[0], 3);
    EXPECT_EQ(sbcom.cutModes[1], 0x11);
}

}  // namespace
