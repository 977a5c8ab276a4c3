// Inside check of the bar positions of reinforcement entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rc/section/bar_points.h"
#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"
#include "section_fixture.h"

namespace {

// A position whose cut c (1 to cuts) has one row on section `sectionOfCut[c - 1]`.
void Cuts(std::initializer_list<int> sectionOfCut) {
    int c = 0;
    for (int s : sectionOfCut) {
        ++c;
        sbcom.rowCount = c;
        ForceRow& r = sbcom.row(c);
        r.R(1) = static_cast<float>(s);
        r.setModeWord(2);
        r.R(11) = static_cast<float>(c);
        sbcom.cutCount = c;
        sbcom.firstRow[c - 1] = c;
        sbcom.cutRowCount[c - 1] = 1;
        sbcom.cutModes[c - 1] = 2;
    }
}

struct Bar {
    int kind;
    float b3 = 0;
    int h = 0, j = 0;
    float y1 = 0, z1 = 0, y2 = 0, z2 = 0;
    int mirror = 0;
    int cut = 1;
};

// Appends an entry and returns its number.
int AddEntry(const Bar& b) {
    const int k = ++sbcom.entryCount;
    ReinforcementEntry& e = sbcom.entry(k);
    e = ReinforcementEntry{};
    e.B(1) = static_cast<float>(b.cut);
    e.B(2) = static_cast<float>(b.kind);
    e.B(3) = b.b3;
    e.B(4) = static_cast<float>(b.h);
    e.B(5) = static_cast<float>(b.j);
    e.B(6) = b.y1;
    e.B(7) = b.z1;
    e.B(8) = b.y2;
    e.B(9) = b.z2;
    e.B(13) = 1.0f;
    e.B(14) = 1.0f;
    e.B(15) = static_cast<float>(b.mirror);
    return k;
}

int Check(const Bar& b) {
    sbcom.entryCount = 0;
    const int k = AddEntry(b);
    int status = -1;
    Sbkou(k, status);
    return status;
}

struct Case {
    const char* what;
    Bar bar;
    int status;
};

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(Check(c.bar), c.status) << c.what;
}

TEST(BarPoints, RectanglePointsCornerEdgeOutsideAndRows) {
    // Rectangle 0.3 wide, 0.5 deep; corners 1 (0, 0), 2 (0, 0.5), 3 (0.3, 0.5), 4 (0.3, 0).
    ClearPosition();
    SetSection(1, 2, {0.3f, 0.5f});
    Cuts({1});
    RunCases({
        {"single bar inside", {1, 0, 0, 0, 0.05f, 0.45f}, 1},
        {"single bar on an edge", {1, 0, 0, 0, 0.0f, 0.25f}, 1},
        {"single bar on a corner", {1, 0, 0, 0, 0.0f, 0.0f}, 0},
        {"single bar outside", {1, 0, 0, 0, 0.35f, 0.25f}, 0},
        {"single bar above the section", {1, 0, 0, 0, 0.1f, -0.01f}, 0},
        {"row between two points", {3, 0, 0, 0, 0.05f, 0.45f, 0.25f, 0.45f}, 1},
        {"row with its second end outside", {3, 0, 0, 0, 0.05f, 0.45f, 0.32f, 0.45f}, 0},
        {"row along the left edge", {2, 0.05f, 1, 2}, 1},
        {"row along the top edge", {2, 0.05f, 4, 1}, 1},
        {"row between two corners that are not neighbours", {2, 0.05f, 1, 3}, 2},
        {"row against the sense of its edge", {2, 0.05f, 2, 1}, 2},
        {"row at a distance beyond the width", {2, 0.32f, 1, 2}, 2},
        {"row along a corner that does not exist", {2, 0.05f, 4, 5}, 0},
        {"bars round the outline", {4, 0.05f}, 1},
        {"bars round the outline, kind 5", {5, 0.05f}, 1},
        {"bars round the outline beyond the width", {4, 0.31f}, 0},
        {"bars round the outline on the edges", {4, 0.0f}, 0},
        {"ratio", {6}, 1},
        {"area", {7}, 1},
    });
}

TEST(BarPoints, MirrorImagesAboutTheCentre) {
    // T-section: flange 0.8 x 0.15 on top, web 0.3, depth 0.6; its centre is (0.4, 0.3). A bar
    // in the flange mirrors into the flange about the vertical axis, below the web's side
    // about the horizontal one.
    ClearPosition();
    SetSection(1, 3, {0.3f, 0.6f, 0.15f, 0.8f});
    Cuts({1});
    RunCases({
        {"no mirror", {1, 0, 0, 0, 0.1f, 0.05f, 0, 0, 0}, 1},
        {"about the vertical axis", {1, 0, 0, 0, 0.1f, 0.05f, 0, 0, 1}, 1},
        {"about the horizontal axis", {1, 0, 0, 0, 0.1f, 0.05f, 0, 0, 2}, 0},
        {"both", {1, 0, 0, 0, 0.1f, 0.05f, 0, 0, 3}, 0},
        {"web bar, both", {1, 0, 0, 0, 0.3f, 0.5f, 0, 0, 3}, 1},
        {"web bar mirrored into the web", {1, 0, 0, 0, 0.3f, 0.4f, 0, 0, 1}, 1},
        {"row in the flange, both", {3, 0, 0, 0, 0.05f, 0.05f, 0.2f, 0.05f, 3}, 0},
        {"row in the flange, vertical", {3, 0, 0, 0, 0.05f, 0.05f, 0.2f, 0.05f, 1}, 1},
        {"edge row of the flange's top, both", {2, 0.05f, 8, 1, 0, 0, 0, 0, 3}, 0},
        {"edge row of the flange's top, vertical", {2, 0.05f, 8, 1, 0, 0, 0, 0, 1}, 1},
    });

    // Symmetry code 3 on a rectangle turned by 30 degrees: the images are about the turned
    // axes, so all four corners' bars stay inside; one bar beside the section fails.
    ClearPosition();
    SetSection(1, 2, {0.3f, 0.5f, 0, 0, 0, 30.0f});
    Cuts({1});
    RunCases({
        {"turned, near corner 1", {1, 0, 0, 0, 0.02f, 0.02f, 0, 0, 3}, 1},
        {"turned, near corner 3", {1, 0, 0, 0, 0.28f, 0.48f, 0, 0, 3}, 1},
        {"turned, beside the section", {1, 0, 0, 0, -0.01f, 0.25f, 0, 0, 3}, 0},
        {"turned, near the far side", {1, 0, 0, 0, 0.29f, 0.25f, 0, 0, 0}, 1},
        {"turned, edge row with images", {2, 0.04f, 1, 2, 0, 0, 0, 0, 3}, 1},
        {"turned, bars round the outline", {4, 0.04f}, 1},
    });
}

TEST(BarPoints, EdgeRowKeepsTheFirstRowsDistanceInItsCut) {
    // A row at 0.26 from the left edge of the 0.3 x 0.5 rectangle, alone, is inset 0.26 from
    // the top and bottom too: its ends cross. After a row on the same corners at 0.05 in the
    // same cut it keeps 0.05 from them; a row of another cut does not count.
    ClearPosition();
    SetSection(1, 2, {0.3f, 0.5f});
    SetSection(2, 2, {0.3f, 0.5f});
    Cuts({1, 2});
    int status = -1;
    EXPECT_EQ(Check({2, 0.26f, 1, 2}), 2);

    sbcom.entryCount = 0;
    AddEntry({2, 0.05f, 1, 2});
    int second = AddEntry({2, 0.26f, 1, 2});
    Sbkou(second, status);
    EXPECT_EQ(status, 1);

    sbcom.entryCount = 0;
    AddEntry({2, 0.05f, 1, 2, 0, 0, 0, 0, 0, 1});
    second = AddEntry({2, 0.26f, 1, 2, 0, 0, 0, 0, 0, 2});
    Sbkou(second, status);
    EXPECT_EQ(status, 2);
}

TEST(BarPoints, BoxOuterOutlineAndCell) {
    // Box 1.0 x 1.0 with slabs 0.3 and walls 0.15, no overhangs: the outline is the square
    // (corners 1 to 4), the cell's corners are 5 to 8 (top left, top right, bottom right,
    // bottom left), x 0.15 to 0.85, z 0.3 to 0.7.
    ClearPosition();
    SetSection(1, 8, {1.0f, 1.0f, 1.0f, 0.3f, 0.3f, 0.15f, 0, 0});
    Cuts({1});
    RunCases({
        {"bar in the top slab", {1, 0, 0, 0, 0.5f, 0.1f}, 1},
        {"bar in a wall", {1, 0, 0, 0, 0.05f, 0.5f}, 1},
        {"bar in the cell", {1, 0, 0, 0, 0.5f, 0.5f}, 0},
        {"bar on the cell's edge", {1, 0, 0, 0, 0.5f, 0.3f}, 1},
        {"row across the cell", {3, 0, 0, 0, 0.05f, 0.5f, 0.95f, 0.5f}, 0},
        {"row in the top slab", {3, 0, 0, 0, 0.05f, 0.1f, 0.95f, 0.1f}, 1},
        {"row on the outer top edge", {2, 0.05f, 4, 1}, 1},
        {"row under the cell's top", {2, 0.05f, 5, 6}, 1},
        {"row beyond the top slab", {2, 0.32f, 5, 6}, 0},
        {"row along the cell's left side", {2, 0.05f, 8, 5}, 1},
        {"row between the cell and the outline", {2, 0.05f, 4, 5}, 2},
        {"row on a corner beyond the cell", {2, 0.05f, 8, 9}, 0},
        {"bars round both contours", {4, 0.1f}, 1},
        {"bars round both contours beyond the walls", {4, 0.16f}, 0},
    });

    // Thin slabs (0.1) and thick walls (0.3): each contour goes round by itself, so the cell's
    // top left corner is inset from the cell's own edges, not from the edge that joins the
    // cell to the outline (which would put it beyond the outline).
    SetSection(2, 8, {1.0f, 1.0f, 1.0f, 0.1f, 0.1f, 0.3f, 0, 0});
    Cuts({2});
    RunCases({
        {"thin slabs, bars round both contours", {4, 0.05f}, 1},
        {"thin slabs, bars round beyond the slabs", {4, 0.11f}, 0},
    });
}

TEST(BarPoints, PolygonInEitherSense) {
    // The square 0.1 .. 0.5 entered in the sense the input program accepts and reversed.
    const float accepted[] = {0.1f, 0.1f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.1f, 0.1f};
    const float reversed[] = {0.1f, 0.1f, 0.5f, 0.1f, 0.5f, 0.5f, 0.1f, 0.5f, 0.1f, 0.1f};
    for (int sense = 0; sense < 2; ++sense) {
        ClearPosition();
        CrossSection& s = SetSection(1, 10, {5.0f});
        for (int k = 0; k < 10; ++k) s.S(5 + k) = sense == 0 ? accepted[k] : reversed[k];
        Cuts({1});
        const std::string what = sense == 0 ? "accepted sense" : "reversed";
        EXPECT_EQ(Check({1, 0, 0, 0, 0.2f, 0.3f, 0, 0, 3}), 1) << what;
        EXPECT_EQ(Check({1, 0, 0, 0, 0.05f, 0.3f}), 0) << what;  // left of the square
        EXPECT_EQ(Check({1, 0, 0, 0, 0.3f, 0.1f}), 1) << what;   // on an edge
        EXPECT_EQ(Check({3, 0, 0, 0, 0.15f, 0.15f, 0.45f, 0.45f}), 1) << what;
        EXPECT_EQ(Check({3, 0, 0, 0, 0.15f, 0.15f, 0.55f, 0.45f}), 0) << what;
        EXPECT_EQ(Check({1, 0, 0, 0, 0.15f, 0.3f, 0, 0, 1}), 1) << what;  // image at 0.45

        // Inset corners are tested where the work file puts them: inside for the accepted
        // sense, outside for the other one.
        int n = 0;
        SectionOutlinePoints(1, 10, n);
        float y, z;
        DAJ3YZ(1, 0.05f, 0.05f, 10, n, y, z);
        int where = -1;
        const float square[] = {0.1f, 0.1f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.1f, 0.1f};
        Lkpoin(square, 10, y, z, 0.0001f, where);
        EXPECT_EQ(where, sense == 0 ? 1 : 0) << what;
        EXPECT_EQ(Check({4, 0.05f}), sense == 0 ? 1 : 0) << what;
        EXPECT_EQ(Check({2, 0.05f, 1, 2}), sense == 0 ? 1 : 0) << what;
    }
}

TEST(BarPoints, CircleRingRegularPolygonAndSlab) {
    ClearPosition();
    SetSection(1, 6, {0.1f, 0.5f});              // ring: wall 0.1, diameter 0.5
    SetSection(2, 5, {0.0f, 0.4f});              // circle
    SetSection(3, 9, {0, 0.5f, 0, 0, 6.0f, 0});  // hexagon with a flat top
    SetSection(4, 1, {0, 0.2f});                 // slab strip 0.2 thick
    Cuts({1, 2, 3, 4});
    RunCases({
        // Round sections have their centre as the local origin: a bar is held against the
        // radii, its mirror images lie as far from the centre as it does.
        {"ring, bars round it", {4, 0.05f, 0, 0, 0, 0, 0, 0, 0, 1}, 1},
        {"ring, bars round it beyond the wall", {4, 0.12f, 0, 0, 0, 0, 0, 0, 0, 1}, 0},
        {"ring, a bar in the wall", {1, 0, 0, 0, 0.0f, 0.2f, 0, 0, 3, 1}, 1},
        {"ring, a bar in the hole", {1, 0, 0, 0, 0.05f, 0.05f, 0, 0, 0, 1}, 0},
        {"circle, a bar far outside", {1, 0, 0, 0, 5.0f, 5.0f, 0, 0, 0, 2}, 0},
        {"circle, a bar just outside", {1, 0, 0, 0, 0.15f, 0.15f, 0, 0, 0, 2}, 0},
        {"circle, a bar on its edge", {1, 0, 0, 0, 0.0f, 0.2f, 0, 0, 0, 2}, 1},
        {"circle, a bar inside with its images", {1, 0, 0, 0, 0.1f, -0.1f, 0, 0, 3, 2}, 1},
        {"circle, a row with one end outside", {3, 0, 0, 0, 0, 0, 0.0f, 0.3f, 0, 2}, 0},
        {"circle, bars round it at the radius", {4, 0.2f, 0, 0, 0, 0, 0, 0, 0, 2}, 0},
        // The hexagon's origin is the top left corner, its centre (0.125, 0.2165).
        {"hexagon, bar at the centre", {1, 0, 0, 0, 0.125f, 0.2165f, 0, 0, 3, 3}, 1},
        {"hexagon, bar beside the top left corner", {1, 0, 0, 0, -0.05f, 0.02f, 0, 0, 0, 3}, 0},
        {"hexagon, bars round it", {4, 0.05f, 0, 0, 0, 0, 0, 0, 0, 3}, 1},
        {"hexagon, images about its centre", {1, 0, 0, 0, 0.1f, 0.1f, 0, 0, 3, 3}, 1},
        {"slab, bar inside", {1, 0, 0, 0, 0.5f, 0.15f, 0, 0, 3, 4}, 1},
        {"slab, bar below", {1, 0, 0, 0, 0.5f, 0.25f, 0, 0, 0, 4}, 0},
        {"slab, bottom row", {2, 0.03f, 2, 3, 0, 0, 0, 0, 0, 4}, 1},
    });
}

// A row is inside only as a whole: its ends inside do not let it cross a ring's hole, an
// opening or the outside of a re-entrant corner. Rows that touch a hole's edge, or run beside it,
// stay inside; a bar in an opening is outside, on its edge inside (as on the outline).
TEST(BarPoints, RowsAndBarsAcrossHolesAreOutside) {
    ClearPosition();
    SetSection(1, 6, {0.1f, 0.5f});  // ring: diameter 50 cm, wall 10 cm, hole radius 0.15
    CrossSection& circle = SetSection(2, 5, {0.0f, 0.4f});  // circle 40 cm with two openings
    circle.S(2) = 1, circle.S(3) = 2;
    circle.O(1, 1) = 2, circle.O(1, 2) = 0.0f, circle.O(1, 3) = 0.0f, circle.O(1, 5) = 0.1f;
    circle.O(2, 1) = 2, circle.O(2, 2) = 0.15f, circle.O(2, 3) = 0.0f, circle.O(2, 5) = 0.06f;
    // Rectangle 30/50 with the opening y 0.10 .. 0.20, z 0.20 .. 0.30, and a small one beside
    // its left edge, y 0.02 .. 0.07, z 0.05 .. 0.10; the same turned by 30 degrees.
    auto holed = [](int i, float turn) {
        CrossSection& r = SetSection(i, 2, {0.3f, 0.5f, 0, 0, 0, turn});
        r.S(2) = 1, r.S(3) = 2;
        r.O(1, 1) = 1, r.O(1, 2) = 0.1f, r.O(1, 3) = 0.2f, r.O(1, 4) = 0.1f, r.O(1, 5) = 0.1f;
        r.O(2, 1) = 1, r.O(2, 2) = 0.02f, r.O(2, 3) = 0.05f, r.O(2, 4) = 0.05f, r.O(2, 5) = 0.05f;
    };
    holed(3, 0.0f);
    holed(4, 30.0f);
    SetSection(5, 3, {0.3f, 0.6f, 0.15f, 0.8f});  // T: flange 80 x 15, web 30 from y 0.25
    Cuts({1, 2, 3, 4, 5});
    RunCases({
        {"ring, row across the hole", {3, 0, 0, 0, -0.2f, 0.0f, 0.2f, 0.0f, 0, 1}, 0},
        {"ring, row between two points of the wall, over the hole",
         {3, 0, 0, 0, 0.17f, 0.0f, 0.0f, 0.17f, 0, 1}, 0},
        {"ring, row in the wall", {3, 0, 0, 0, 0.2f, -0.02f, 0.2f, 0.02f, 0, 1}, 1},
        {"ring, row in the wall mirrored into it", {3, 0, 0, 0, 0.2f, -0.02f, 0.2f, 0.02f, 1, 1},
         1},
        {"ring, row touching the hole", {3, 0, 0, 0, -0.1f, 0.15f, 0.1f, 0.15f, 0, 1}, 1},
        {"circle, bar in the central opening", {1, 0, 0, 0, 0.02f, 0.0f, 0, 0, 0, 2}, 0},
        {"circle, bar mirrored into an opening", {1, 0, 0, 0, -0.15f, 0.0f, 0, 0, 1, 2}, 0},
        {"circle, row across the central opening", {3, 0, 0, 0, -0.12f, 0.0f, 0.1f, 0.0f, 0, 2},
         0},
        {"circle, row beside the openings", {3, 0, 0, 0, -0.15f, 0.1f, 0.15f, 0.1f, 0, 2}, 1},
        {"circle, bars round it through an opening", {5, 0.05f, 0, 0, 0, 0, 0, 0, 0, 2}, 0},
        {"circle, bars round it clear of the openings", {5, 0.015f, 0, 0, 0, 0, 0, 0, 0, 2}, 1},
        {"rectangle, bar in the opening", {1, 0, 0, 0, 0.15f, 0.25f, 0, 0, 0, 3}, 0},
        {"rectangle, bar on the opening's edge", {1, 0, 0, 0, 0.1f, 0.25f, 0, 0, 0, 3}, 1},
        {"rectangle, row across the opening", {3, 0, 0, 0, 0.05f, 0.25f, 0.25f, 0.25f, 0, 3}, 0},
        {"rectangle, row above the opening", {3, 0, 0, 0, 0.12f, 0.15f, 0.25f, 0.15f, 0, 3}, 1},
        {"rectangle, row beside the small opening",
         {3, 0, 0, 0, 0.245f, 0.075f, 0.275f, 0.075f, 0, 3}, 1},
        {"rectangle, the same row mirrored across the small opening",
         {3, 0, 0, 0, 0.245f, 0.075f, 0.275f, 0.075f, 1, 3}, 0},
        {"rectangle, edge row through the opening", {2, 0.15f, 1, 2, 0, 0, 0, 0, 0, 3}, 0},
        {"rectangle, edge row through the small opening", {2, 0.05f, 1, 2, 0, 0, 0, 0, 0, 3}, 0},
        {"rectangle, edge row between the openings", {2, 0.09f, 1, 2, 0, 0, 0, 0, 0, 3}, 1},
        {"rectangle, edge row clear of both openings", {2, 0.01f, 1, 2, 0, 0, 0, 0, 0, 3}, 1},
        {"rectangle, bars round it through an opening", {4, 0.05f, 0, 0, 0, 0, 0, 0, 0, 3}, 0},
        {"rectangle, bars round it clear of the openings", {4, 0.01f, 0, 0, 0, 0, 0, 0, 0, 3}, 1},
        {"turned rectangle, bar in the opening", {1, 0, 0, 0, 0.15f, 0.25f, 0, 0, 0, 4}, 0},
        {"turned rectangle, row across the opening",
         {3, 0, 0, 0, 0.05f, 0.25f, 0.25f, 0.25f, 0, 4}, 0},
        {"turned rectangle, row above the opening",
         {3, 0, 0, 0, 0.12f, 0.15f, 0.25f, 0.15f, 0, 4}, 1},
        {"T, row from the flange to the web round the corner",
         {3, 0, 0, 0, 0.05f, 0.1f, 0.3f, 0.5f, 0, 5}, 0},
        {"T, row down the web from the flange", {3, 0, 0, 0, 0.4f, 0.05f, 0.4f, 0.55f, 0, 5}, 1},
    });
}

TEST(BarPoints, EntriesThatReferToNothing) {
    ClearPosition();
    SetSection(1, 2, {0.3f, 0.5f});
    Cuts({1});
    EXPECT_EQ(Check({1, 0, 0, 0, 0.1f, 0.1f, 0, 0, 0, 0}), 0);  // cut 0
    EXPECT_EQ(Check({1, 0, 0, 0, 0.1f, 0.1f, 0, 0, 0, 2}), 0);  // a cut not there
    sbcom.row(1).R(1) = 4.0f;                                   // a section not there
    EXPECT_EQ(Check({1, 0, 0, 0, 0.1f, 0.1f}), 0);
    sbcom.row(1).R(1) = 1.0f;
    SetSection(1, 0, {});  // a section not yet typed
    EXPECT_EQ(Check({1, 0, 0, 0, 0.1f, 0.1f}), 0);
    int status = -1;
    Sbkou(7, status);  // an entry not there
    EXPECT_EQ(status, 0);
}

}  // namespace
