// The plot metafile writer: the header and first records of a drawing, the page and the picture
// cell window from the margins, the values lines, the records written only on change, world
// coordinates under a rotation, the dimension chain's passes, and a whole drawing compared with
// its expected metafile.
#include "plot_fixture.h"

#include <cmath>
#include <sstream>

namespace {

class MetafileWriter : public PlotFixture {
protected:
    std::vector<std::string> Lines(const std::string& name) {
        std::istringstream in(ReadFile(work / name));
        std::vector<std::string> out;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
        }
        return out;
    }
    // The record numbers of a metafile written by this writer (each record's line count known).
    std::vector<int> Records(const std::string& name) {
        const std::vector<std::string> l = Lines(name);
        std::vector<int> out;
        for (std::size_t i = 2; i < l.size(); i += 2) {
            out.push_back(std::stoi(l[i]));
            if (out.back() == 8) ++i;
        }
        return out;
    }
};

TEST_F(MetafileWriter, FreshDrawingHeaderPageAndCellWindow) {
    Metini(kUnit, "bild.met", 8, 2, 2, 2, 13);
    Metend();
    const std::vector<std::string> expected = {"ANFANG METAFILE",
                                               "0 0",
                                               " 1",
                                               "89.76378 28.34646",
                                               " 2",
                                               "6. 234. 14.4 86.4",
                                               "91",
                                               " 1",
                                               " 9",
                                               "8.976378 8.976378 0",
                                               "13",
                                               " 1",
                                               "14",
                                               " 1"};
    EXPECT_EQ(Lines("bild.met"), expected);
    EXPECT_FLOAT_EQ(metcom.xmin, 6);
    EXPECT_FLOAT_EQ(metcom.xmax, 234);
    EXPECT_FLOAT_EQ(metcom.ymin, 14.4f);
    EXPECT_FLOAT_EQ(metcom.page[0], 86.4f);
    // The picture's cell window, in the table and written back to "bconf".
    const int32_t want[4] = {3, 23, 78, 14};
    for (int i = 0; i < 4; ++i) {
        int32_t v = 0;
        GetConfigValue(6 + i, v);
        EXPECT_EQ(v, want[i]) << "value " << 6 + i;
    }
    EXPECT_EQ(Lines("bconf")[3], "3 23 78 14 25 80");

    // The next drawing begins without pen and line type: both are still 1.
    Metini(kUnit, "zwei.met", 8, 0, 0, 0, 0);
    Metend();
    EXPECT_EQ(Records("zwei.met"), (std::vector<int>{1, 2, 91, 9}));
}

TEST_F(MetafileWriter, ValuesLines) {
    struct Case {
        std::vector<float> v;
        const char* line;
    } cases[] = {
        {{240, 180.5f, -1.5f}, "240. 180.5 -1.5"},
        {{0, -1.5f, 1234.5f}, "0 -1.5 1234.5"},
        {{0.5f, 12.25f, 0.1f}, "0.5 12.25 0.1"},
        {{0.05f, 12345678.0f}, "0.5000000E-01 0.1234568E+08"},
        {{-0.0f, 9999999.0f, 1e-10f}, "0 9999999. 0.1000000E-09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MetafileValuesLine(c.v.data(), static_cast<int>(c.v.size())), c.line);
}

TEST_F(MetafileWriter, RecordsOnlyOnChangeAndNoBlankText) {
    Metini(kUnit, "a.met", 5, 0, 0, 0, 0);
    const std::size_t start = 14;  // header and the records of Metini
    Mpen(2);
    Mpen(2);
    Mltype(3);
    Mltype(3);
    Mcplot(std::string("  \0 ", 4), 4, 0, "", 0);  // blanks and zeros: nothing
    Mcplot("XY", 0, 0, "", 0);                     // no characters: nothing
    Mcplot("", 4, 7.5f, "(I4)", 4);                // integer format: the nearest integer
    Mcreal(3, 1, 2, 3);
    Metend();
    const std::vector<std::string> l = Lines("a.met");
    const std::vector<std::string> tail(l.begin() + static_cast<long>(start), l.end());
    // The number text drawn at line type 1 (record 14 back to 1 first).
    EXPECT_EQ(tail, (std::vector<std::string>{"13", " 2", "14", " 3", "14", " 1", " 8", " 4",
                                              "   8", "1. 2. 3."}));
}

TEST_F(MetafileWriter, WorldWindowCentreIsViewportCentreUnderAnyAngle) {
    Metini(kUnit, "w.met", 5, 0, 0, 0, 0);
    Mwscal(-5, 15, 0, 40, 0, 300, 20, 100, 0);  // viewport clamped to x 0..240
    EXPECT_FLOAT_EQ(metcom.page[9], 2.0f);      // equal scales: the smaller of 12 and 2
    EXPECT_FLOAT_EQ(metcom.page[10], 2.0f);
    for (float a : {0.0f, 0.7f, -2.0f}) {
        metcom.angle = a;
        float xp = 0, yp = 0;
        Mwtran(5, 20, xp, yp);
        // The rotation that Mmove applies brings the point to the centre.
        const float x = xp * std::cos(a) - yp * std::sin(a),
                    y = xp * std::sin(a) + yp * std::cos(a);
        EXPECT_NEAR(x, 120, 1e-3) << a;
        EXPECT_NEAR(y, 60, 1e-3) << a;
    }
    metcom.angle = 0;
    Metend();
}

TEST_F(MetafileWriter, DimensionChainPasses) {
    const float one[1] = {40};
    const float two[2] = {30, 50};
    struct Case {
        const float* lengths;
        int n;
        float offset;
        int moves;  // record 4 count: pass 2 has base line, ticks and texts
    } cases[] = {
        {one, 1, 8, 1 + 2 + 1},  // one segment: only pass 2 (base, two ticks, one text)
        {two, 2, 0, 1 + 3 + 2},  // no offset: only pass 2
        {two, 2, 8, (2 + 2 + 1) + (1 + 3 + 2)},  // pass 1 adds extension lines, base, ticks, text
    };
    int k = 0;
    for (const Case& c : cases) {
        const std::string name = "m" + std::to_string(k++) + ".met";
        Metini(kUnit, name, static_cast<int>(name.size()), 0, 0, 0, 0);
        const std::size_t before = Records(name).size();
        Mmasli(c.lengths, c.n, 50, 50, 0.3f, 1, 1, 3, c.offset);
        EXPECT_FLOAT_EQ(metcom.angle, 0);
        Metend();
        const std::vector<int> r = Records(name);
        EXPECT_EQ(std::count(r.begin() + static_cast<long>(before), r.end(), 4), c.moves) << name;
    }
}

TEST_F(MetafileWriter, DrawingMatchesExpectedMetafile) {
    Metini(kUnit, "bild.met", 8, 0, 0, 0, 0);
    SampleDrawing();
    Metend();
    const std::string expected = ReadFile(fs::path(KORVANE_TEST_DIR) / "data/plot_drawing.met");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ReadFile(work / "bild.met"), expected);
}

}  // namespace
