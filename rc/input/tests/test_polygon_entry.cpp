// The outline checks of a general polygon section when its point mask is left forward, the
// reversal of an outline entered the other way round, and its start corner.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rc/input/polygon_entry.h"
#include "rc/section/sbcom.h"

namespace {

using Points = std::vector<std::pair<float, float>>;

int Load(const Points& p) {
    sbcom = Sbcom{};
    sbcom.sectionCount = 1;
    CrossSection& s = sbcom.section(1);
    s.sectionType() = 10.0F;
    for (std::size_t j = 1; j <= p.size(); ++j) {
        s.S(2 * static_cast<int>(j) + 3) = p[j - 1].first;
        s.S(2 * static_cast<int>(j) + 4) = p[j - 1].second;
    }
    s.S(4) = static_cast<float>(p.size());
    return static_cast<int>(p.size());
}

Points Stored(int n) {
    Points p;
    for (int j = 1; j <= n; ++j)
        p.emplace_back(sbcom.section(1).S(2 * j + 3), sbcom.section(1).S(2 * j + 4));
    return p;
}

TEST(PolygonEntry, ChecksOnLeaving) {
    struct Case {
        const char* what;
        Points points;
        int message;
    };
    const Case cases[] = {
        {"triangle", {{0, 0}, {0, 1}, {1, 0}, {0, 0}}, 0},
        {"square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, 0},
        {"L shape", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 0},
        {"three points", {{0, 0}, {0, 1}, {0, 0}}, 34},
        {"not closed", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 35},
        {"two equal points", {{0, 0}, {0, 1}, {0, 1}, {1, 0}, {0, 0}}, 49},
        {"first edge of no length", {{0, 0}, {0, 0}, {0, 1}, {1, 0}, {0, 0}}, 49},
        // A figure of eight turns neither way round.
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 0}}, 45},
        // Once round, yet two edges cross twice.
        {"crossing edges", {{0, 1}, {2, 0}, {0, 0}, {2, 4}, {2, 3}, {3, 2}, {0, 1}}, 46},
    };
    for (const Case& c : cases) {
        const int n = Load(c.points);
        EXPECT_EQ(CheckPolygonOutline(1, n), c.message) << c.what;
    }
}

TEST(PolygonEntry, OutlineOfTheOtherSenseIsReversed) {
    const Points ccw = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    const int n = Load(ccw);
    int flag = 9;
    EXPECT_FALSE(PolygonOrientation(1, n, flag));
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(CheckPolygonOutline(1, n), 64);
    const Points reversed = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    EXPECT_EQ(Stored(n), reversed);
    // Leaving again passes.
    EXPECT_EQ(CheckPolygonOutline(1, n), 0);

    // An odd number of inner points keeps the middle one.
    const int m = Load({{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}, {0, 0}});
    ReversePolygonPoints(1, m);
    const Points expected = {{0, 0}, {0, 2}, {2, 2}, {3, 1}, {2, 0}, {0, 0}};
    EXPECT_EQ(Stored(m), expected);
}

TEST(PolygonEntry, EdgesThatOnlyTouchAtACornerPass) {
    // Edge 2 ends at (1, 1), where edge 4 begins after edge 3 left it: the two touch at the
    // corner only.
    const int n = Load({{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}, {1, 1}, {0, 0}});
    EXPECT_TRUE(PolygonEdgesDisjoint(1, n));
    const int m = Load({{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 0}});
    EXPECT_FALSE(PolygonEdgesDisjoint(1, m));
}

TEST(PolygonEntry, StartCorner) {
    struct Case {
        Points points;
        int corner;
        float y, z;
    };
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, 0, 0},
        {{{1, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}}, 2, 0, 0},
        {{{2, 1}, {3, -1}, {1, -1}, {2, 1}}, 3, 1, -1},
    };
    for (const Case& c : cases) {
        const int n = Load(c.points);
        PolygonStartPoint(1, n);
        EXPECT_EQ(sbcom.section(1).S(105), static_cast<float>(c.corner));
        EXPECT_EQ(sbcom.section(1).S(106), c.y);
        EXPECT_EQ(sbcom.section(1).S(107), c.z);
    }
}

}  // namespace

namespace {

TEST(PolygonEntry, DeleteAndInsertPoints) {
    int n = Load({{0, 0}, {0, 1}, {5, 5}, {1, 1}, {1, 0}, {0, 0}});
    EXPECT_TRUE(DeletePolygonPoint(1, 3, n));
    EXPECT_EQ(n, 5);
    EXPECT_EQ(Stored(n), (Points{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}));
    // The new row only beeps.
    EXPECT_FALSE(DeletePolygonPoint(1, n + 1, n));
    EXPECT_EQ(n, 5);

    EXPECT_TRUE(InsertPolygonPoint(1, 2, n));
    EXPECT_EQ(n, 6);
    EXPECT_EQ(Stored(n), (Points{{0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}));
    EXPECT_FALSE(InsertPolygonPoint(1, n + 1, n));

    // From 49 points on no insert.
    Points many;
    for (int j = 0; j < 49; ++j) many.emplace_back(static_cast<float>(j), 0.0F);
    n = Load(many);
    EXPECT_FALSE(InsertPolygonPoint(1, 1, n));
    EXPECT_EQ(n, 49);
    EXPECT_TRUE(DeletePolygonPoint(1, 1, n));
    EXPECT_EQ(n, 48);
    EXPECT_TRUE(InsertPolygonPoint(1, 1, n));
    EXPECT_EQ(n, 49);
}

}  // namespace
