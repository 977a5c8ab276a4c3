// The reinforcement table's rules: counts of single bars and bar lines, the rank within a cut,
// the net concrete area and the checks of the whole table on leaving.
#include <gtest/gtest.h>

#include <vector>

#include "rc/input/reinforcement_checks.h"
#include "rc/section/sbcom.h"

namespace {

// Sections of the given types and heights (rectangles 0.30 wide); one row per cut, cut k on
// section sections[k - 1]; every cut designs (mode word 3).
void Position(std::vector<int> types, std::vector<float> heights, std::vector<int> cutSections) {
    sbcom = Sbcom{};
    for (std::size_t i = 0; i < types.size(); ++i) {
        CrossSection& s = sbcom.section(static_cast<int>(i) + 1);
        s.sectionType() = static_cast<float>(types[i]);
        s.dim(1) = 0.30f;
        s.dim(2) = heights[i];
    }
    sbcom.sectionCount = static_cast<int>(types.size());
    for (std::size_t k = 0; k < cutSections.size(); ++k) {
        const int r = static_cast<int>(k) + 1;
        sbcom.row(r).R(1) = static_cast<float>(cutSections[k]);
        sbcom.row(r).setModeWord(3);
        sbcom.row(r).R(4) = 100;
        sbcom.row(r).R(10) = 1;
        sbcom.row(r).R(11) = static_cast<float>(r);
        sbcom.firstRow[k] = r;
        sbcom.cutRowCount[k] = 1;
        sbcom.cutModes[k] = 3;
    }
    sbcom.rowCount = sbcom.cutCount = static_cast<int>(cutSections.size());
    sbcom.checkInsideOnExit = 0;
    sbcom.centroidReference = 1;
}

// A completed entry of the cut.
ReinforcementEntry& Entry(int cut, int kind, float z1 = 0.05f, int mirror = 0, float rank = 1) {
    ReinforcementEntry& e = sbcom.entry(++sbcom.entryCount);
    e.B(1) = static_cast<float>(cut);
    e.B(2) = static_cast<float>(kind);
    e.B(3) = 0.05f;
    e.B(6) = 0.15f;
    e.B(7) = z1;
    e.B(10) = 1;
    e.B(11) = 10;
    e.B(12) = 5;
    e.B(13) = 1;
    e.B(14) = rank;
    e.B(15) = static_cast<float>(mirror);
    SetCellWord(e.B(16), ActiveFieldWord(kind, 3, kEntryCompleted, 2, 60));
    return e;
}

struct Counts {
    int singles, lines;
};
Counts Count() {
    int stop = 0, singles = 0, lines = 0;
    CountBarKinds(stop, singles, lines, 0);
    return {singles, lines};
}

TEST(ReinforcementChecks, BarCountsByKindAndSection) {
    // Two rows all round a rectangle: four edges each.
    Position({2}, {0.5f}, {1});
    Entry(1, 4);
    Entry(1, 4);
    EXPECT_EQ(Count().lines, 8);
    EXPECT_EQ(Count().singles, 0);
    // All round a circle: 12 single bars.
    Position({5}, {0.6f}, {1});
    Entry(1, 4);
    EXPECT_EQ(Count().singles, 12);
    // All round a regular hexagon: one line per edge.
    Position({9}, {0.6f}, {1});
    sbcom.section(1).dim(5) = 6;
    Entry(1, 5);
    EXPECT_EQ(Count().lines, 6);
    // Single bars mirrored both ways count four times; a line mirrored once twice.
    Position({2}, {0.5f}, {1});
    for (int i = 0; i < 5; ++i) Entry(1, 1, 0.05f, 3);
    Entry(1, 3, 0.05f, 1);
    EXPECT_EQ(Count().singles, 20);
    EXPECT_EQ(Count().lines, 2);
    for (int i = 0; i < 8; ++i) Entry(1, 1, 0.05f, 3);
    EXPECT_EQ(Count().singles, 52);
    EXPECT_EQ(BarLimitMessage(52, 2), 95);
    EXPECT_EQ(BarLimitMessage(52, 21), 94);
    EXPECT_EQ(BarLimitMessage(50, 20), 0);
    // The step is not left with them.
    EXPECT_EQ(CheckReinforcementTable(2, 60, 4).message, 95);
}

TEST(ReinforcementChecks, RankWithinTheCut) {
    Position({2}, {0.5f}, {1, 1});
    Entry(1, 1, 0.05f, 0, 1);
    Entry(1, 1, 0.05f, 0, 2);
    Entry(1, 1, 0.05f, 0, 2);
    Entry(2, 1, 0.05f, 0, 1);
    struct Case {
        int entry;
        float typed, stored;
        bool accepted;
    };
    const Case cases[] = {
        {1, 3, 1, false},  // the first entry of a cut
        {2, 1, 1, true},  {2, 2, 2, true},
        {2, 3, 2, false}, {3, 5, 3, false},  // at most one above the previous rank (2)
        {3, 1, 2, false},                    // not below it
        {4, 2, 1, false},                    // the first entry of the next cut
    };
    for (const Case& c : cases) {
        float rank = c.typed;
        EXPECT_EQ(BarNumberInCut(rank, c.entry, 0), c.accepted) << c.entry << " " << c.typed;
        EXPECT_FLOAT_EQ(rank, c.stored) << c.entry << " " << c.typed;
    }
    // Leaving: ranks 1, 3, 4 become 1, 2, 3 (the step of the 3 moves the 4 along); notice 68.
    Position({2}, {0.5f}, {1});
    Entry(1, 1, 0.05f, 0, 1);
    Entry(1, 1, 0.10f, 0, 3);
    Entry(1, 1, 0.45f, 0, 4);
    const ReinforcementCheck check = CheckReinforcementTable(2, 60, 4);
    EXPECT_EQ(check.message, 0);
    EXPECT_EQ(check.notices, std::vector<int>{68});
    EXPECT_FLOAT_EQ(sbcom.entry(2).B(14), 2);
    EXPECT_FLOAT_EQ(sbcom.entry(3).B(14), 3);
}

TEST(ReinforcementChecks, NetSectionArea) {
    Position({6}, {1.0f}, {1});
    sbcom.section(1).dim(1) = 0.1f;
    EXPECT_NEAR(NetSectionArea(1), 3.1415927f * 0.1f * 0.9f, 1e-6f);
    // A rectangle 0.30 x 0.50 with a rectangular opening 0.10 x 0.20 and a round one of 0.10.
    Position({2}, {0.5f}, {1});
    CrossSection& s = sbcom.section(1);
    s.openingsOn() = 1;
    s.openingCount() = 2;
    s.O(1, 1) = 1;
    s.O(1, 4) = 0.1f;
    s.O(1, 5) = 0.2f;
    s.O(2, 1) = 2;
    s.O(2, 5) = 0.1f;
    EXPECT_NEAR(NetSectionArea(1), 0.15f - 0.02f - 0.0078540f, 1e-6f);
    s.openingsOn() = 0;
    EXPECT_NEAR(NetSectionArea(1), 0.15f, 1e-6f);
}

TEST(ReinforcementChecks, LeavingChecks) {
    // No entry; a cut without entries.
    Position({2}, {0.5f}, {1, 1});
    EXPECT_EQ(CheckReinforcementTable(2, 60, 4).message, 15);
    Entry(1, 1);
    EXPECT_EQ(CheckReinforcementTable(2, 60, 4).message, 83);
    // The defaults of a fresh entry lie below the leaving minimum of the areas.
    Position({2}, {0.5f}, {1});
    ReinforcementEntry& e = Entry(1, 1);
    e.B(10) = 0.004f;
    e.B(11) = 0.0045f;
    ReinforcementCheck c = CheckReinforcementTable(2, 60, 4);
    EXPECT_EQ(c.message, 63);
    EXPECT_EQ(c.entry, 1);
    // Not completed; a kind the cut's section does not allow (the last condition decides).
    Position({2, 5}, {0.5f, 0.6f}, {1, 2});
    Entry(1, 1);
    ReinforcementEntry& open = Entry(2, 1);
    SetCellWord(open.B(16), CellWord(open.B(16)) & ~kEntryCompleted);
    c = CheckReinforcementTable(2, 60, 4);
    EXPECT_EQ(c.message, 27);
    EXPECT_EQ(c.entry, 2);
    open.B(2) = 2;
    EXPECT_EQ(CheckReinforcementTable(2, 60, 4).message, 65);
}

TEST(ReinforcementChecks, RegularDesignLayersPerCut) {
    // Both layers below mid-height: refused.
    Position({2}, {0.5f}, {1});
    sbcom.regularDesign = 1;
    Entry(1, 1, 0.30f);
    Entry(1, 1, 0.45f);
    EXPECT_EQ(CheckReinforcementTable(2, 60, 4).message, 131);
    sbcom.entry(1).B(7) = 0.05f;
    EXPECT_EQ(CheckReinforcementTable(2, 60, 4).message, 0);
    // Two cuts on sections 0.50 and 1.00 high: the second cut's layers at 0.45 and 0.95 lie on
    // both sides of its own mid-height (0.50), though both lie below that of the first section.
    Position({2, 2}, {0.5f, 1.0f}, {1, 2});
    sbcom.regularDesign = 1;
    Entry(1, 1, 0.05f);
    Entry(1, 1, 0.45f);
    Entry(2, 1, 0.45f);
    Entry(2, 1, 0.95f);
    EXPECT_EQ(CheckReinforcementTable(2, 60, 4).message, 0);
    sbcom.entry(3).B(7) = 0.55f;
    const ReinforcementCheck c = CheckReinforcementTable(2, 60, 4);
    EXPECT_EQ(c.message, 131);
    EXPECT_EQ(c.entry, 3);
}

TEST(ReinforcementChecks, StrainRowsAgainstTheSteelLimit) {
    // A strain row at 90 degrees on the rectangle 0.30 x 0.50 with its bar 0.05 below the top
    // edge (u = -0.20): EPCMI -3.5 and EPCMA 5.0 give 4.15 at the bar, below the limit 5.0;
    // EPCMA 8.0 gives PN = 0.25 - 0.5 x 3.5 / 11.5 = 0.0978 and 8.0 x 0.2978 / 0.3478 = 6.85,
    // above it: message 111 for the row's cut.
    Position({2}, {0.5f}, {1});
    ForceRow& r = sbcom.row(1);
    r.setModeWord(0x21);
    r.R(10) = 2;
    r.R(3) = -3.5f;
    r.R(4) = 5.0f;
    r.R(5) = 90;
    sbcom.cutModes[0] = 0x21;
    Entry(1, 1, 0.05f);
    EXPECT_EQ(CheckReinforcementTable(2, 60, 4).message, 0);
    EXPECT_NEAR(r.R(6), 4.15f, 0.001f);
    r.R(4) = 8.0f;
    const ReinforcementCheck c = CheckReinforcementTable(2, 60, 4);
    EXPECT_EQ(c.message, 111);
    EXPECT_EQ(c.cut, 1);
    EXPECT_NEAR(r.R(6), 6.85f, 0.01f);
    // Without a centroid reference the strain rows are not checked here.
    sbcom.centroidReference = 0;
    EXPECT_EQ(CheckReinforcementTable(2, 60, 4).message, 0);
}

TEST(ReinforcementChecks, KindsAndActiveFields) {
    struct Case {
        int kind, type;
        bool allowed;
    };
    const Case cases[] = {{2, 5, false},  {3, 6, false}, {2, 2, true}, {4, 3, false},
                          {5, 10, false}, {4, 9, true},  {4, 5, true}, {6, 5, true}};
    for (const Case& c : cases) EXPECT_EQ(KindAllowedOn(c.kind, c.type), c.allowed) << c.kind;
    // A cut without design modes loses the design fields; without check modes the given area.
    const std::int32_t single = KindFieldMask(1);
    EXPECT_EQ(ActiveFieldWord(1, 3, 0, 2, 60), single & ~(1 << 10));
    EXPECT_EQ(ActiveFieldWord(1, 4, 0, 2, 60), single & ~((1 << 8) | (1 << 9) | (1 << 12)));
    EXPECT_EQ(ActiveFieldWord(1, 3, kEntryCompleted, 2, 60) & kEntryCompleted, kEntryCompleted);
}

}  // namespace
