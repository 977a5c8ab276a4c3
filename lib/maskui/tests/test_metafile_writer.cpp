// The plot metafile writer: the header and first records of a drawing, the page and the picture
// cell window from the margins, the values lines, the records written only on change, world
// coordinates under a rotation, the dimension chain's passes, and a whole drawing compared with
// its expected metafile.
#include "plot_fixture.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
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

namespace {

// The values line by the plain rule, through the C library's formatting: each value with 7
// significant digits in a field of 15 ("%.6e" gives the decade after rounding; from 0.1 up to
// below 10,000,000 the fixed-point form with the decimals that leaves, seven integer digits with
// their point; else "0.ddddddd" and the exponent raised by one, two digits); then field by
// field the blanks in front go, a zero becomes "0", a fixed-point number loses its trailing
// zeros.
std::string PlainValuesLine(const std::vector<float>& values) {
    std::string line;
    for (const float value : values) {
        const double v = value;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.6e", v);
        const char* e = std::strchr(buf, 'e');
        const int exponent = e ? std::atoi(e + 1) : 0;
        if (exponent >= -1 && exponent <= 6) {
            if (exponent == 6)
                std::snprintf(buf, sizeof buf, "%14.0f.", v);
            else
                std::snprintf(buf, sizeof buf, "%15.*f", 6 - exponent, v);
            line += buf;
            continue;
        }
        std::string digits;
        for (const char* p = buf; p != e; ++p)
            if (*p >= '0' && *p <= '9') digits += *p;
        std::snprintf(buf, sizeof buf, "%s0.%sE%c%02d", v < 0 ? "-" : "", digits.c_str(),
                      exponent + 1 < 0 ? '-' : '+', std::abs(exponent + 1));
        std::string field(buf);
        if (field.size() < 15) field.insert(0, 15 - field.size(), ' ');
        line += field;
    }
    std::string out;
    std::istringstream fields(line);
    std::string number;
    while (fields >> number) {
        char* end = nullptr;
        const double v = std::strtod(number.c_str(), &end);
        if (end == number.c_str() + number.size() && v == 0) {
            number = "0";
        } else if (number.find('E') == std::string::npos) {
            while (!number.empty() && number.back() == '0') number.pop_back();
        }
        if (!out.empty()) out += ' ';
        out += number;
    }
    return out;
}

}  // namespace

// The values line holds the same characters as the plain rule through the C library: at the
// edges (ties to even at the seventh digit in the fixed-point and the exponent forms, carries
// into a new digit and across the limits of the fixed-point form, negative zero, the largest,
// smallest and subnormal values, infinities, not-a-number) and for millions of random values,
// of every bit pattern and of the sizes a drawing has.
TEST_F(MetafileWriter, ValuesLinesAreThoseOfThePlainRule) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> edges = {
        0.0f, -0.0f, 1.0f, -1.0f, 1000000.5f, 1000001.5f, 9999998.5f, 9999999.5f, 9999999.0f,
        10000000.0f, 12345675.0f, 12345685.0f, 100000.25f, 100000.75f, 10000.125f, 1000.0625f,
        0.1f, -0.1f, 0.099999994f, 0.09999999f, 0.099999995f, 0.9999999f, 0.99999994f,
        9.999999f, 9.9999995f, 99999.99f, 999999.94f, 999999.96f, 1e-10f, -1e-10f, 1e10f,
        FLT_MAX, -FLT_MAX, FLT_MIN, -FLT_MIN, std::numeric_limits<float>::denorm_min(),
        -std::numeric_limits<float>::denorm_min(), 1e-38f, 1e38f, inf, -inf, nan, -nan,
        0.5f, 12.25f, 240.0f, 180.5f, 1e-5f, 3.4e-5f, 123456.7f, 1234567.0f};
    for (const float v : edges)
        EXPECT_EQ(MetafileValuesLine(&v, 1), PlainValuesLine({v})) << std::hexfloat << v;
    EXPECT_EQ(MetafileValuesLine(edges.data(), static_cast<int>(edges.size())),
              PlainValuesLine(edges));

    std::mt19937 random(1907);
    std::uniform_real_distribution<float> page(-300.0f, 300.0f);
    std::uniform_int_distribution<int> decade(-12, 12);
    int wrong = 0;
    std::vector<float> values(5);
    for (int line = 0; line < 400000 && wrong < 10; ++line) {
        for (float& v : values) {
            switch (line % 4) {
                case 0:  // every bit pattern
                    v = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
                    break;
                case 1:  // page coordinates
                    v = page(random);
                    break;
                case 2:  // any decade
                    v = page(random) * std::pow(10.0f, static_cast<float>(decade(random)));
                    break;
                default:  // few binary digits: exact decimal ties
                    v = std::ldexp(static_cast<float>(static_cast<int>(random() % 200001) - 100000),
                                   static_cast<int>(random() % 24) - 16);
            }
        }
        const std::string got = MetafileValuesLine(values.data(), 5);
        const std::string want = PlainValuesLine(values);
        if (got != want) {
            ++wrong;
            ADD_FAILURE() << std::hexfloat << values[0] << ' ' << values[1] << ' ' << values[2]
                          << ' ' << values[3] << ' ' << values[4] << ": " << got << " / " << want;
        }
    }
    EXPECT_EQ(wrong, 0);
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
