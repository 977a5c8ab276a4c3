// The section list's bookkeeping: force rows renumbered when a section is deleted or copied,
// the polygon counter, and the corner references of edge reinforcement.
#include <gtest/gtest.h>

#include <vector>

#include "rc/input/cross_section_step.h"
#include "rc/section/sbcom.h"

namespace {

// Sections of the given types; one row per given section number, each row its own cut.
void Position(std::initializer_list<int> types, std::initializer_list<int> rowSections) {
    sbcom = Sbcom{};
    int i = 0;
    for (int t : types) {
        ++i;
        sbcom.section(i).sectionType() = static_cast<float>(t);
        sbcom.section(i).dim(1) = 0.1F * static_cast<float>(i);
    }
    sbcom.sectionCount = i;
    int r = 0;
    for (int s : rowSections) {
        ++r;
        sbcom.row(r).R(1) = static_cast<float>(s);
        sbcom.row(r).R(11) = static_cast<float>(r);
        sbcom.firstRow[r - 1] = r;
        sbcom.cutRowCount[r - 1] = 1;
    }
    sbcom.rowCount = r;
    sbcom.cutCount = r;
}

std::vector<int> RowSections() {
    std::vector<int> v;
    for (int r = 1; r <= sbcom.rowCount; ++r) v.push_back(RoundCode(sbcom.row(r).R(1)));
    return v;
}

void EdgeBar(int cut, int firstCorner, int lastCorner, int kind = 2) {
    ReinforcementEntry& e = sbcom.entry(++sbcom.entryCount);
    e.B(1) = static_cast<float>(cut);
    e.B(2) = static_cast<float>(kind);
    e.B(4) = static_cast<float>(firstCorner);
    e.B(5) = static_cast<float>(lastCorner);
}

TEST(CrossSectionStep, DeletingRenumbersTheForceRows) {
    Position({2, 3, 5, 10}, {1, 2, 3, 4, 2});
    EXPECT_TRUE(DeleteSection(2));
    EXPECT_EQ(sbcom.sectionCount, 3);
    EXPECT_EQ(RowSections(), (std::vector<int>{1, 0, 2, 3, 0}));
    EXPECT_EQ(RoundCode(sbcom.section(2).sectionType()), 5);
    EXPECT_FLOAT_EQ(sbcom.section(3).dim(1), 0.4F);
    // The slot behind is the new line, not a second polygon.
    EXPECT_EQ(sbcom.section(4).sectionType(), 0.0F);
    EXPECT_EQ(PolygonSectionCount(), 1);
    // The last section: its rows lose their section too.
    EXPECT_TRUE(DeleteSection(3));
    EXPECT_EQ(RowSections(), (std::vector<int>{1, 0, 2, 0, 0}));
    // A section no row uses.
    Position({2, 3}, {1});
    EXPECT_FALSE(DeleteSection(2));
    EXPECT_EQ(RowSections(), (std::vector<int>{1}));
}

TEST(CrossSectionStep, CopyingMovesTheLaterRowsUp) {
    Position({2, 3, 5}, {1, 2, 3, 2});
    EXPECT_TRUE(InsertSectionCopy(2));
    EXPECT_EQ(sbcom.sectionCount, 4);
    EXPECT_EQ(RowSections(), (std::vector<int>{1, 3, 4, 3}));
    EXPECT_EQ(RoundCode(sbcom.section(2).sectionType()), 3);
    EXPECT_EQ(RoundCode(sbcom.section(3).sectionType()), 3);
    EXPECT_FLOAT_EQ(sbcom.section(2).dim(1), 0.2F);
    EXPECT_FLOAT_EQ(sbcom.section(3).dim(1), 0.2F);
    EXPECT_EQ(RoundCode(sbcom.section(4).sectionType()), 5);

    // From 8 sections on no copy is made, so a list of 8 cannot be filled by copying.
    Position({2, 2, 2, 2, 2, 2, 2}, {7});
    EXPECT_TRUE(InsertSectionCopy(7));
    EXPECT_EQ(sbcom.sectionCount, 8);
    EXPECT_FALSE(InsertSectionCopy(1));
    EXPECT_EQ(sbcom.sectionCount, 8);
    EXPECT_EQ(RowSections(), (std::vector<int>{8}));
}

TEST(CrossSectionStep, PolygonCounterCountsTheNewLine) {
    Position({}, {});
    EXPECT_EQ(PolygonSectionCount(), 0);
    sbcom.section(1).sectionType() = 10.0F;  // the new line of an empty list
    EXPECT_EQ(PolygonSectionCount(), 1);
    Position({10, 2, 10, 2, 2, 2, 2, 2, 2}, {});
    EXPECT_EQ(PolygonSectionCount(), 2);  // a full list has no new line
}

TEST(CrossSectionStep, CornerReferencesOfEdgeBars) {
    // Cut 1 on the hexagon (section 1), cut 2 on the rectangle (section 2).
    Position({9, 2}, {1, 2});
    sbcom.section(1).dim(5) = 6.0F;
    EdgeBar(2, 1, 4);
    EdgeBar(1, 3, 8, 3);  // a line between points refers to no corner
    EXPECT_FALSE(SectionHasCornerBars(1));
    EXPECT_TRUE(SectionHasCornerBars(2));
    EXPECT_FALSE(CornerBarsBeyondCount(1, 6));
    // No corner bars on the section: any change is accepted without a message.
    EXPECT_FALSE(CheckCornerCountChange(1, 4, 6));

    EdgeBar(1, 8, 2);
    EXPECT_TRUE(SectionHasCornerBars(1));
    EXPECT_TRUE(CornerBarsBeyondCount(1, 6));
    EXPECT_FALSE(CornerBarsBeyondCount(1, 8));
    EXPECT_FALSE(CornerBarsBeyondCount(2, 4));
    EXPECT_TRUE(CornerBarsBeyondCount(2, 3));
}

}  // namespace

namespace {

TEST(CrossSectionStep, ChecksOnLeavingForward) {
    int section = -1;
    Position({}, {});
    EXPECT_EQ(CheckSectionListOnLeaving(section), 15);

    // A complete rectangle with an opening inside: passes.
    Position({2, 2}, {1, 2});
    for (int i = 1; i <= 2; ++i) {
        sbcom.section(i).dim(1) = 0.3F;
        sbcom.section(i).dim(2) = 0.5F;
    }
    CrossSection& s = sbcom.section(2);
    s.openingsOn() = 1.0F;
    s.openingCount() = 1.0F;
    s.O(1, 1) = 1.0F;
    s.O(1, 2) = 0.05F;
    s.O(1, 3) = 0.05F;
    s.O(1, 4) = 0.1F;
    s.O(1, 5) = 0.1F;
    EXPECT_EQ(CheckSectionListOnLeaving(section), 0);

    // The opening moved onto the border: refused with 41 on section 2.
    s.O(1, 2) = 0.0F;
    EXPECT_EQ(CheckSectionListOnLeaving(section), 41);
    EXPECT_EQ(section, 2);
    // Openings on, none entered: 39.
    s.openingCount() = 0.0F;
    EXPECT_EQ(CheckSectionListOnLeaving(section), 39);
    // Incompleteness comes first.
    sbcom.section(1).dim(2) = 0.0F;
    EXPECT_EQ(CheckSectionListOnLeaving(section), 42);
    EXPECT_EQ(section, 1);

    // A hexagon whose edge bar refers to corner 8.
    Position({9}, {1});
    sbcom.section(1).dim(2) = 0.5F;
    sbcom.section(1).dim(5) = 6.0F;
    EdgeBar(1, 2, 8);
    EXPECT_EQ(CheckSectionListOnLeaving(section), 8);
    EXPECT_EQ(section, 1);
    sbcom.section(1).dim(5) = 8.0F;
    EXPECT_EQ(CheckSectionListOnLeaving(section), 0);
}

}  // namespace

namespace {

TEST(CrossSectionStep, TypeKeys) {
    sbcom = Sbcom{};
    const char keys[] = "PRTUKGIBVA";
    for (int k = 0; k < 10; ++k) sbcom.sectionTypeKeys[k] = keys[k];
    EXPECT_EQ(SectionTypeOfKey('R'), 2);
    EXPECT_EQ(SectionTypeOfKey('a'), 10);
    EXPECT_EQ(SectionTypeOfKey('k'), 5);
    EXPECT_EQ(SectionTypeOfKey('X'), 0);
    EXPECT_EQ(SectionTypeOfKey(' '), 0);
}

}  // namespace
