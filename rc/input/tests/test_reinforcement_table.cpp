// The reinforcement table's buttons (copy, insert, delete) against the limit of 50 entries and
// the kinds that may appear only once or twice in a cut, and the point test of the bar fields.
#include <gtest/gtest.h>

#include "rc/input/reinforcement_checks.h"
#include "rc/input/reinforcement_step.h"
#include "rc/section/sbcom.h"

namespace {

using namespace vrako1;

// Section 1 of the type (rectangle 0.30 x 0.50, circle or ring of diameter 0.60 with a wall of
// 0.10), one design cut, and n single bars whose area tells them apart.
void Table(int type, int n) {
    sbcom = Sbcom{};
    sbcom.sectionCount = 1;
    CrossSection& s = sbcom.section(1);
    s.sectionType() = static_cast<float>(type);
    s.dim(1) = type == 2 ? 0.30f : 0.10f;
    s.dim(2) = type == 2 ? 0.50f : 0.60f;
    sbcom.rowCount = sbcom.cutCount = 1;
    sbcom.row(1).R(1) = 1;
    sbcom.row(1).setModeWord(3);
    sbcom.firstRow[0] = sbcom.cutRowCount[0] = 1;
    sbcom.cutModes[0] = 3;
    for (int b = 1; b <= n; ++b) {
        sbcom.entry(b).B(1) = 1;
        sbcom.entry(b).B(2) = 1;
        sbcom.entry(b).B(10) = static_cast<float>(b);
    }
    sbcom.entryCount = n;
}

TEST(ReinforcementTable, FiftyEntriesAtMost) {
    // With 49 entries neither a copy nor an inserted entry fits (the fresh row still takes the
    // 50th); deleting still works.
    Table(2, 49);
    EXPECT_EQ(CopyEntry(3, 60), 16);
    EXPECT_EQ(InsertEntry(3, 2, 60), 16);
    EXPECT_EQ(sbcom.entryCount, 49);
    Table(2, 48);
    EXPECT_EQ(CopyEntry(3, 60), 0);
    EXPECT_EQ(sbcom.entryCount, 49);
    EXPECT_FLOAT_EQ(sbcom.entry(4).B(10), 3);  // the copy behind its original
    EXPECT_FLOAT_EQ(sbcom.entry(5).B(10), 4);
    // From a full table a deletion leaves place 50 a fresh entry with the default areas.
    Table(2, 50);
    EXPECT_EQ(DeleteEntry(3), 0);
    EXPECT_EQ(sbcom.entryCount, 49);
    EXPECT_FLOAT_EQ(sbcom.entry(3).B(10), 4);
    EXPECT_FLOAT_EQ(sbcom.entry(50).B(10), 0.004f);
    EXPECT_FLOAT_EQ(sbcom.entry(50).B(12), 0.004f);
    // On the fresh row every button only beeps.
    Table(2, 2);
    EXPECT_EQ(CopyEntry(3, 60), -1);
    EXPECT_EQ(DeleteEntry(3), -1);
    // An inserted entry is empty, of the same cut, not completed.
    EXPECT_EQ(InsertEntry(2, 2, 60), 0);
    EXPECT_EQ(sbcom.entryCount, 3);
    EXPECT_FLOAT_EQ(sbcom.entry(2).B(10), 0);
    EXPECT_FLOAT_EQ(sbcom.entry(2).B(1), 1);
    EXPECT_EQ(CellWord(sbcom.entry(2).B(16)) & kEntryCompleted, 0);
    EXPECT_FLOAT_EQ(sbcom.entry(3).B(10), 2);
}

TEST(ReinforcementTable, KindsThatMayNotBeCopied) {
    // A ring-around or total reinforcement is the only entry of its cut.
    for (int kind : {5, 6, 7, 8}) {
        Table(2, 1);
        sbcom.entry(1).B(2) = static_cast<float>(kind);
        EXPECT_EQ(CopyEntry(1, 60), 28) << kind;
    }
    // Bars all round a circle: two entries at most.
    Table(5, 1);
    sbcom.entry(1).B(2) = 4;
    EXPECT_EQ(CopyEntry(1, 60), 0);
    EXPECT_EQ(CopyEntry(1, 60), 28);
    // Regular design on a rectangle: two layers at most.
    Table(2, 1);
    sbcom.regularDesign = 1;
    EXPECT_EQ(CopyEntry(1, 60), 0);
    EXPECT_EQ(CopyEntry(1, 60), 28);
}

TEST(ReinforcementTable, PointsInTheSection) {
    struct Case {
        int type;
        float y, z;
        bool inside;
    };
    // The section's own frame: the rectangle from its top left corner with z downward, the
    // circle and the ring from their centre.
    const Case cases[] = {
        {2, 0.15f, 0.45f, true},  {2, 0.05f, 0.05f, true},   {2, 0.35f, 0.10f, false},
        {2, 0.15f, 0.55f, false}, {2, 0.15f, -0.05f, false}, {5, 0.29f, 0.0f, true},
        {5, 0.22f, 0.22f, false}, {6, 0.25f, 0.0f, true},    {6, 0.10f, 0.0f, false},
    };
    for (const Case& c : cases) {
        Table(c.type, 0);
        EXPECT_EQ(PointInSection(1, c.y, c.z), c.inside) << c.type << " " << c.y << " " << c.z;
    }
}

}  // namespace
