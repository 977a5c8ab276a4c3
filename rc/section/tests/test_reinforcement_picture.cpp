// The reinforcement of a cut in the reinforcement mask's picture, drawn into a metafile on a
// page outline laid out by hand: the rectangle 0.3 x 0.5 at 100 page units per metre with its
// origin corner at (50, 100), so that every bar, row and label lies at a point that can be
// worked out on paper.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "lib/maskui/tests/plot_fixture.h"
#include "rc/section/reinforcement_picture.h"
#include "rc/section/tests/section_fixture.h"

namespace {

struct Item {
    int record;
    std::string text;  // the values line, or the text of a text record
};

class ReinforcementPicture : public PlotFixture {
protected:
    // The counter-clockwise page outline of the rectangle: origin corner (top left), bottom
    // left, bottom right, top right, origin corner again.
    const float X[5] = {50, 50, 80, 80, 50};
    const float Y[5] = {100, 50, 50, 100, 100};
    const float XH[5] = {}, YH[5] = {};

    void SetUp() override {
        PlotFixture::SetUp();
        ClearPosition();
        SetSection(1, 2, {0.3f, 0.5f, 0, 0, 0, 0});
        sbcom.rowCount = 1;
        sbcom.cutCount = 2;
        sbcom.firstRow[0] = 1;
        sbcom.cutRowCount[0] = 1;
        sbcom.firstRow[1] = 1;
        sbcom.cutRowCount[1] = 1;
    }

    static void Entry(int e, std::initializer_list<float> v) {
        ReinforcementEntry& b = sbcom.entry(e);
        b = ReinforcementEntry{};
        int k = 1;
        for (float x : v) b.B(k++) = x;
        if (sbcom.entryCount < e) sbcom.entryCount = e;
    }

    // Draws cut `cut` of section 1 into a metafile and returns its items after the header.
    std::vector<Item> Draw(int cut, const float* x = nullptr, const float* y = nullptr, int n = 5) {
        // Each drawing starts like the program's first: Metini then writes its pen and line type.
        metcom.pen = 0;
        metcom.lineType = 0;
        Metini(kUnit, "bewehr.met", 10, 0, 0, 0, 0);
        Sb4pv(x ? x : X, y ? y : Y, XH, YH, 1, n, 100, 0, 0, 1.0f, 0, 0, cut);
        Metend();
        return Items(ReadFile(work / "bewehr.met"));
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> l;
        std::istringstream in(text);
        for (std::string s; std::getline(in, s);) {
            if (!s.empty() && s.back() == '\r') s.pop_back();
            l.push_back(s);
        }
        return l;
    }

    // The items of a metafile from the first pen record of the drawing on (after Metini's).
    static std::vector<Item> Items(const std::string& text) {
        const std::vector<std::string> l = Lines(text);
        std::vector<Item> items;
        for (std::size_t i = 2; i + 1 < l.size();) {
            const int record = std::stoi(l[i]);
            if (record == 8) {
                items.push_back({record, l[i + 2]});
                i += 3;
            } else {
                items.push_back({record, l[i + 1]});
                i += 2;
            }
        }
        // Metini's own records: page size, window, scale mode, character size, pen, line type.
        items.erase(items.begin(), items.begin() + 6);
        return items;
    }

    static std::vector<std::string> Texts(const std::vector<Item>& items) {
        std::vector<std::string> t;
        for (const Item& i : items)
            if (i.record == 8) t.push_back(i.text);
        return t;
    }
    static int Count(const std::vector<Item>& items, int record) {
        int n = 0;
        for (const Item& i : items) n += i.record == record;
        return n;
    }
    // The (x, y) of the values lines of one record kind, in order.
    static std::vector<std::pair<float, float>> Points(const std::vector<Item>& items, int record) {
        std::vector<std::pair<float, float>> p;
        for (const Item& i : items) {
            if (i.record != record) continue;
            std::istringstream in(i.text);
            float a = 0, b = 0;
            in >> a >> b;
            p.emplace_back(a, b);
        }
        return p;
    }
    // The centre (values 2 and 3) of each circle record.
    static std::vector<std::pair<float, float>> Centres(const std::vector<Item>& items) {
        std::vector<std::pair<float, float>> p;
        for (const Item& i : items) {
            if (i.record != 15) continue;
            std::istringstream in(i.text);
            float step = 0, a = 0, b = 0;
            in >> step >> a >> b;
            p.emplace_back(a, b);
        }
        return p;
    }
};

using P = std::pair<float, float>;

void ExpectPoints(const std::vector<P>& got, const std::vector<P>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, 0.01f) << "point " << i;
        EXPECT_NEAR(got[i].second, want[i].second, 0.01f) << "point " << i;
    }
}

TEST_F(ReinforcementPicture, SingleBarWithBothSymmetriesNumbersItselfThenTheImages) {
    //     cut kind B3 B4 B5 B6     B7     B8 B9 B10 B11 B12 B13 B14 B15
    Entry(1, {1, 1, 0, 0, 0, 0.05f, 0.45f, 0, 0, 0, 20, 3.14f, 1, 1, 3});
    const std::vector<Item> items = Draw(1);
    // The bar at (55, 55), then its images about the vertical axis y = 0.15, the horizontal
    // axis z = 0.25 and both; each a square of radius 1 drawn with 90-degree steps.
    ExpectPoints(Centres(items), {{55, 55}, {75, 55}, {55, 95}, {75, 95}});
    for (const Item& i : items) {
        if (i.record == 15) {
            EXPECT_EQ(i.text.substr(0, 4), "90. ");
        }
    }
    // Labels 1.5 to the right of each bar, numbered in drawing order.
    ExpectPoints(Points(items, 4), {{56.5f, 55}, {76.5f, 55}, {56.5f, 95}, {76.5f, 95}});
    EXPECT_EQ(Texts(items), (std::vector<std::string>{"1  ", "2  ", "3  ", "4  "}));
    // Drawing pen 4, labels in pen 1, pen 1 at the end.
    EXPECT_EQ(items.front().text, " 4");
    EXPECT_EQ(items.back().text, " 1");
}

TEST_F(ReinforcementPicture, SecondRowOnTheSameCornersKeepsTheFirstRowsEndLines) {
    // Rows along the bottom edge, corners 2 to 3: the first 0.05 from the edge and mirrored
    // to the top; the second 0.10 from the edge; an entry of cut 2 between them is passed over
    // but does not break the search for the first row.
    Entry(1, {1, 2, 0.05f, 2, 3, 0, 0, 0, 0, 0, 10, 2.0f, 1, 1, 2});
    Entry(2, {2, 2, 0.02f, 2, 3, 0, 0, 0, 0, 0, 10, 2.0f, 1, 1, 0});
    Entry(3, {1, 2, 0.10f, 2, 3, 0, 0, 0, 0, 0, 10, 2.0f, 1, 1, 0});
    const std::vector<Item> items = Draw(1);
    // Mline of two points: a move to the first end and a draw to the second.
    ExpectPoints(Points(items, 6), {{75, 55}, {75, 95}, {75, 60}});
    const std::vector<P> moves = Points(items, 4);
    ExpectPoints(moves, {{55, 55}, {66.5f, 56}, {55, 95}, {66.5f, 96}, {55, 60}, {66.5f, 61}});
    EXPECT_EQ(Texts(items), (std::vector<std::string>{"1  ", "2  ", "3  "}));
}

TEST_F(ReinforcementPicture, RowBetweenTwoPointsAndLinkLineWithTwoColumnNumbers) {
    // A vertical row mirrored about the vertical axis, then a link line 0.03 inside the
    // outline; numbers 10 to 99 take two columns.
    Entry(1, {1, 3, 0, 0, 0, 0.05f, 0.15f, 0.05f, 0.35f, 0, 10, 2.0f, 1, 1, 1});
    for (int e = 2; e <= 3; ++e) Entry(e, {1, 1, 0, 0, 0, 0.15f, 0.25f, 0, 0, 0, 10, 1, 1, 1, 0});
    Entry(4, {1, 4, 0.03f, 0, 0, 0, 0, 0, 0, 0, 8, 1, 1, 1, 0});
    for (int e = 5; e <= 10; ++e) Entry(e, {1, 1, 0, 0, 0, 0.15f, 0.25f, 0, 0, 0, 10, 1, 1, 1, 0});
    const std::vector<Item> items = Draw(1);
    const std::vector<std::string> t = Texts(items);
    ASSERT_EQ(t.size(), 14u);
    EXPECT_EQ(t[0], "1  ");
    EXPECT_EQ(t[8], "9  ");
    EXPECT_EQ(t[9], "10 ");
    EXPECT_EQ(t[13], "14 ");
    const std::vector<P> moves = Points(items, 4), draws = Points(items, 6);
    // The row and its image, labelled at their middles plus (1.5, 1).
    ExpectPoints({moves[0], draws[0], moves[1]}, {{55, 85}, {55, 65}, {56.5f, 76}});
    ExpectPoints({moves[2], draws[1], moves[3]}, {{75, 85}, {75, 65}, {76.5f, 76}});
    // The link line: the inset corners, closed, and its four sides numbered 5 to 8.
    ExpectPoints({moves[6], draws[2], draws[3], draws[4], draws[5]},
                 {{53, 97}, {53, 53}, {77, 53}, {77, 97}, {53, 97}});
    ExpectPoints({moves[7], moves[8], moves[9], moves[10]},
                 {{54.5f, 76}, {66.5f, 54}, {78.5f, 76}, {66.5f, 98}});
    EXPECT_EQ(t[4], "5  ");
}

TEST_F(ReinforcementPicture, RunningNumbersInOneTwoAndThreeColumns) {
    Metini(kUnit, "zahl.met", 8, 0, 0, 0, 0);
    const struct {
        int number;
        const char* text;
    } cases[] = {{1, "1  "}, {9, "9  "}, {10, "10 "}, {99, "99 "}, {100, "100"}, {123, "123"}};
    for (const auto& c : cases) {
        int number = c.number;
        DrawBarLabel(10, 20, 1.0f, number);
        EXPECT_EQ(number, c.number + 1);
    }
    Metend();
    const std::vector<Item> items = Items(ReadFile(work / "zahl.met"));
    std::vector<std::string> want;
    for (const auto& c : cases) want.push_back(c.text);
    EXPECT_EQ(Texts(items), want);
    // Each label: its size, the text in pen 1, then pen 4 again.
    EXPECT_EQ(items[0].record, 9);
    EXPECT_EQ(items.back().text, " 4");
    std::string pens;
    for (const Item& i : items)
        if (i.record == 13) pens += i.text;
    EXPECT_EQ(pens, " 4 1 4 1 4 1 4 1 4 1 4");
}

TEST_F(ReinforcementPicture, CutWithoutEntriesDrawsNothingAndEveryCallCountsFromOne) {
    Entry(1, {1, 1, 0, 0, 0, 0.05f, 0.45f, 0, 0, 0, 20, 3.14f, 1, 1, 0});
    const std::vector<Item> none = Draw(2);
    EXPECT_EQ(Count(none, 15) + Count(none, 8) + Count(none, 4), 0);
    EXPECT_EQ(Texts(Draw(1)), std::vector<std::string>{"1  "});
    EXPECT_EQ(Texts(Draw(1)), std::vector<std::string>{"1  "});
}

TEST_F(ReinforcementPicture, NotesOfAreasAndRatiosUnlessTheCutsFirstRowHidesThem) {
    const struct {
        float kind, value;
        const char* note;
    } cases[] = {{6, 1.5f, "  1.50%"},
                 {7, 12.5f, " 12.50cm2"},
                 {8, 25000, "  2.50m2"},
                 {9, 25000, "  2.50m2"}};
    for (const auto& c : cases) {
        Entry(1, {1, c.kind, 0, 0, 0, 0, 0, 0, 0, 0, 0, c.value, 1, 0, 0});
        sbcom.row(1).setModeWord(4);
        const std::vector<Item> items = Draw(1);
        EXPECT_EQ(Texts(items), std::vector<std::string>{c.note}) << c.kind;
        // The leader line from the middle of edge 1 to n - 1 (the top edge), turned by 1.05.
        const float phi = 1.05f;
        const float ax = 65 - 3 * std::cos(phi), ay = 100 - 6 * std::sin(phi);
        const float bx = ax + 10 * std::cos(phi), by = ay + 10 * std::sin(phi);
        ExpectPoints(Points(items, 4), {{ax, ay}, {bx - 1.5f, by + 2}});
        ExpectPoints(Points(items, 6), {{bx, by}});
        sbcom.row(1).setModeWord(2 | 4);
        EXPECT_TRUE(Texts(Draw(1)).empty()) << c.kind;
    }
    // Kinds outside the table draw nothing.
    for (float kind : {0.0f, -1.0f}) {
        Entry(1, {1, kind, 0.03f, 1, 2, 0.1f, 0.1f, 0.2f, 0.2f, 0, 0, 1, 1, 0, 3});
        const std::vector<Item> items = Draw(1);
        EXPECT_EQ(Count(items, 15) + Count(items, 6) + Count(items, 8), 0) << kind;
    }
}

TEST_F(ReinforcementPicture, BarsOnTheCircleOfARing) {
    SetSection(1, 6, {0.1f, 0.6f});
    // Centre (120, 90), outside radius 30; bars 0.05 inside.
    const float x[3] = {120, 30, 10}, y[3] = {90, 0, 0};
    for (const auto& c : {std::pair{4.0f, 6}, std::pair{5.0f, 12}}) {
        Entry(1, {1, c.first, 0.05f, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0});
        const std::vector<Item> items = Draw(1, x, y, 1);
        const std::vector<P> centres = Centres(items);
        ASSERT_EQ(centres.size(), static_cast<std::size_t>(c.second + 1)) << c.first;
        // The first bar on the horizontal to the right, the next one step further round.
        ExpectPoints({centres[0], centres[1]}, {{145, 90},
                                                {120 + 25 * std::cos(6.2831855f / c.second),
                                                 90 + 25 * std::sin(6.2831855f / c.second)}});
        // The bar circle last, dashed in pen 1, through the bars.
        ExpectPoints({centres.back()}, {{120, 90}});
        const std::vector<std::string> t = Texts(items);
        EXPECT_EQ(t.size(), static_cast<std::size_t>(c.second));
        int dashed = 0;
        for (std::size_t i = 0; i + 1 < items.size(); ++i)
            dashed += items[i].record == 14 && items[i].text == " 2" && items[i + 1].record == 15;
        EXPECT_EQ(dashed, 1);
    }
}

TEST_F(ReinforcementPicture, CornerNumbersOutsideTheOutlineDrawNoRow) {
    Entry(1, {1, 2, 0.05f, 2, 9, 0, 0, 0, 0, 0, 10, 2.0f, 1, 1, 0});
    Entry(2, {1, 2, 0.05f, 0, 3, 0, 0, 0, 0, 0, 10, 2.0f, 1, 1, 0});
    const std::vector<Item> items = Draw(1);
    EXPECT_EQ(Count(items, 6) + Count(items, 8), 0);
}

}  // namespace
