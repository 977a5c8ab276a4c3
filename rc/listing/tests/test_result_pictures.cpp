// The outlines of the corner-point table and the result drawing: circle points worked out by
// hand, a regular polygon of more corners than the lists hold, the drawn outline of the 30/50
// rectangle with the zero line of a row without forces, a section without extent, and the
// leader of a reinforcement given as a ratio.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "rc/listing/result_drawing.h"
#include "rc/listing/result_pictures.h"
#include "rc/listing/tests/result_fixture.h"
#include "rc/section/tests/listing_fixture.h"
#include "runtime/codepage.h"

namespace {

using rclisting::CornerOutline;
using rclisting::kOutlineListLimit;

class ResultPictures : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        ResetResults();
        commal.actionState = 0;
        compos.status[0] = 0;
    }
    struct Polyline {
        std::vector<float> x, y;
    };
    // The polylines of a metafile (a move, then draws) and its texts.
    void Read(const fs::path& file, std::vector<Polyline>& lines, std::vector<std::string>& texts) {
        std::istringstream in(ReadFile(file));
        std::string record, values;
        std::getline(in, record);
        std::getline(in, record);
        while (std::getline(in, record) && std::getline(in, values)) {
            const int r = std::stoi(record);
            std::istringstream v(values);
            float x = 0, y = 0;
            if (r == 8) {
                std::string t;
                std::getline(in, t);
                if (!t.empty() && t.back() == '\r') t.pop_back();
                texts.push_back(t);
            } else if (r == 4 && (v >> x >> y)) {
                lines.push_back({{x}, {y}});
            } else if (r == 6 && (v >> x >> y) && !lines.empty()) {
                lines.back().x.push_back(x);
                lines.back().y.push_back(y);
            }
        }
    }
    // The texts of a metafile with the point they are written from and their character size.
    struct Placed {
        std::string text;
        float x, y, size;
    };
    std::vector<Placed> PlacedTexts(const fs::path& file) {
        std::vector<Placed> out;
        std::istringstream in(ReadFile(file));
        std::string record, values;
        std::getline(in, record);
        std::getline(in, record);
        float x = 0, y = 0, size = 0;
        while (std::getline(in, record) && std::getline(in, values)) {
            const int r = std::stoi(record);
            std::istringstream v(values);
            if (r == 8) {
                std::string t;
                std::getline(in, t);
                if (!t.empty() && t.back() == '\r') t.pop_back();
                out.push_back({t, x, y, size});
            } else if (r == 4) {
                v >> x >> y;
            } else if (r == 9) {  // the character size
                v >> size;
            }
        }
        return out;
    }
    fs::path Draw(float dn, float phi) {
        char name[14];
        std::memset(name, ' ', sizeof name);
        int status = 0;
        Prv(1.0f, 1, 1, 2, 0.15f, 0.25f, 1, name, status, dn, phi, 0.15f, 0, 0);
        return data / std::string(name, 11);
    }
    void Rectangle(float b, float h) {
        SetSection(1, 2, {b, h});
        SetCut(1, 1, 1, 1);
        sbcom.row(1).setModeWord(2);
    }
};

TEST_F(ResultPictures, CornerOutlineOfACircleFromTheLastPointBack) {
    SetSection(1, 5, {0, 0.4f});  // r = 0.2
    float Y[kOutlineListLimit], Z[kOutlineListLimit];
    const float ys = 0.2f, zs = 0.2f;
    const int NP = CornerOutline(1, ys, zs, Y, Z);
    ASSERT_EQ(NP, 13);
    // Listed from point NP back: (0, -r), then 30 degrees on (-r/2, -0.866 r) from S.
    const float want[2][2] = {{0, -0.2f}, {-0.1f, -0.17320508f}};
    for (int k = 1; k <= 2; ++k) {
        const int P = NP + 1 - k;
        EXPECT_NEAR(Y[P - 1] - ys, want[k - 1][0], 1e-5f) << k;
        EXPECT_NEAR(-Z[P - 1] - zs, want[k - 1][1], 1e-5f) << k;
    }
}

TEST_F(ResultPictures, RegularPolygonOfMoreCornersThanTheListsHold) {
    SetSection(1, 9, {0, 1.0f, 0, 0, 60, 0});
    float Y[kOutlineListLimit], Z[kOutlineListLimit];
    const int NP = CornerOutline(1, 0, 0, Y, Z);
    EXPECT_EQ(NP, kOutlineListLimit);
    EXPECT_EQ(Y[NP - 1], Y[0]);
    EXPECT_EQ(Z[NP - 1], Z[0]);
}

TEST_F(ResultPictures, RectangleOutlineAndTheZeroLineOfARowWithoutForces) {
    Rectangle(0.3f, 0.5f);
    std::vector<Polyline> lines;
    std::vector<std::string> texts;
    Read(Draw(0.3f, 0.0f), lines, texts);
    // The outline: five points, closed, 0.3 wide for 0.5 high.
    const Polyline* outline = nullptr;
    for (const Polyline& p : lines)
        if (p.x.size() == 5 && p.x[0] == p.x[4] && p.y[0] == p.y[4] && p.x[0] != p.x[2])
            outline = &p;
    ASSERT_NE(outline, nullptr);
    const auto [xmin, xmax] = std::minmax_element(outline->x.begin(), outline->x.end());
    const auto [ymin, ymax] = std::minmax_element(outline->y.begin(), outline->y.end());
    EXPECT_NEAR((*xmax - *xmin) / (*ymax - *ymin), 0.6, 0.005);
    // Without N, My and Mz the row has no design: the zero line runs level through the centroid,
    // half way down the outline, across the whole drawing.
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.find("OHNE BEMESSUNG") != t.npos; }),
              texts.end());
    const float middle = (*ymin + *ymax) / 2;
    bool level = false;
    for (const Polyline& p : lines)
        if (p.x.size() == 2 && std::fabs(p.y[0] - middle) < 0.5f &&
            std::fabs(p.y[1] - middle) < 0.5f && std::fabs(p.x[1] - p.x[0]) > *xmax - *xmin)
            level = true;
    EXPECT_TRUE(level);
}

TEST_F(ResultPictures, SectionWithoutExtentAndAReinforcementRatio) {
    // No width and no height: the drawing keeps a fixed scale and is written.
    Rectangle(0.0f, 0.0f);
    AddEntry(1, 6);
    sbcom.entry(1).B(12) = 1.2f;  // per cent
    sbcom.row(1).R(4) = 100;
    sbcom.row(1).setModeWord(4);  // a capacity row shows the input
    std::vector<Polyline> lines;
    std::vector<std::string> texts;
    const fs::path file = Draw(0.1f, 0.2f);
    ASSERT_TRUE(fs::exists(file));
    Read(file, lines, texts);
    for (const Polyline& p : lines)
        for (std::size_t k = 0; k < p.x.size(); ++k)
            ASSERT_TRUE(std::isfinite(p.x[k]) && std::isfinite(p.y[k]));
    // The ratio's leader labels (a check row shows the input's ratio) and the legend's head.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "  1.20%"), texts.end());
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.rfind(" Nr", 0) == 0; }),
              texts.end());
}

TEST_F(ResultPictures, CircleWithTwelveBarsAndTheirSum) {
    // A circle of 40 cm with a kind-5 entry of 24 cm2 in a capacity row: twelve bars of 2.00
    // cm2 (the input area spread over them) and the sum line R-Sum= 24.00.
    SetSection(1, 5, {0, 0.4f});
    SetCut(1, 1, 1, 1);
    sbcom.row(1).setModeWord(4);
    sbcom.row(1).R(3) = -500;
    AddEntry(1, 5);
    sbcom.entry(1).B(3) = 0.05f;
    sbcom.entry(1).B(12) = 24.0f;
    sbcom.entry(1).B(13) = 1;
    std::vector<Polyline> lines;
    std::vector<std::string> texts;
    char name[14];
    std::memset(name, ' ', sizeof name);
    int status = 0;
    float dn = 0.05f, phi = 0.3f;
    Prv(1.0f, 1, 1, 4, 1e-6f, -1e-6f, 1, name, status, dn, phi, 0.1256f, 0,
        0);  // S: the centre, to float rounding
    Read(data / std::string(name, 11), lines, texts);
    int bars = 0;
    for (const std::string& t : texts)
        if (t.size() >= 12 && t.substr(6, 6) == "  2.00") ++bars;
    EXPECT_EQ(bars, 12);
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.rfind("R-Sum= 24.00", 0) == 0; }),
              texts.end());
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.find("NW TRAGF") != t.npos; }),
              texts.end());
    // S on the centre has no offset to measure: one dimension line, the diameter 40 cm, and no
    // line labelled with a zero.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "40"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "00"), texts.end());
}

TEST_F(ResultPictures, EverySectionTypeIsDrawnWithinThePage) {
    // Each section type with a bar, a line along its first edge and reinforcement around it, in
    // a design row: the drawing stays on the 240 x 180 page and holds its corner numbers.
    struct Case {
        int type;
        std::vector<float> dims;
    };
    const Case cases[] = {
        {1, {0, 0.2f}},
        {2, {0.3f, 0.5f, 0, 0, 0, 30}},
        {3, {0.3f, 0.6f, 0.15f, 1.0f}},
        {4, {0.3f, 0.6f, 0.15f, 1.0f}},
        {5, {0, 0.5f}},
        {6, {0.1f, 0.5f}},
        {7, {0.4f, 0.3f, 0.8f, 0.1f, 0.1f, 0.12f}},
        {8, {2.0f, 1.6f, 1.2f, 0.2f, 0.2f, 0.25f, 0.2f, 0.2f}},
        {9, {0, 0.6f, 0, 0, 8, 10}},
        {10, {5, 0, 0, 0.4f, 0, 0.4f, 0.6f, 0, 0.6f, 0, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        CrossSection& sec = SetSection(1, c.type, {});
        for (std::size_t k = 0; k < c.dims.size(); ++k) sec.S(static_cast<int>(k) + 4) = c.dims[k];
        if (c.type == 10) sec.S(105) = 1;
        SetCut(1, 1, 1, 1);
        sbcom.row(1).setModeWord(2);
        sbcom.row(1).R(4) = 100;
        AddEntry(1, 1, 3);
        sbcom.entry(1).B(6) = 0.05f, sbcom.entry(1).B(7) = 0.05f;
        AddEntry(1, 2);
        sbcom.entry(2).B(3) = 0.05f, sbcom.entry(2).B(4) = 1, sbcom.entry(2).B(5) = 2;
        AddEntry(1, 5);
        sbcom.entry(3).B(3) = 0.04f;
        std::vector<float> bars(40, 1e-4f);
        const int ibar = AddResult(26, 9, 1, bars) + 1;
        char name[14];
        std::memset(name, ' ', sizeof name);
        int status = 0;
        float dn = 0.1f, phi = 0.4f;
        Prv(1.0f, 1, 1, 2, 0.1f, 0.1f, 1, name, status, dn, phi, 0.2f, ibar, 0);
        std::vector<Polyline> lines;
        std::vector<std::string> texts;
        const fs::path file = data / std::string(name, 11);
        ASSERT_TRUE(fs::exists(file)) << c.type;
        Read(file, lines, texts);
        for (const Polyline& p : lines)
            for (std::size_t k = 0; k < p.x.size(); ++k) {
                EXPECT_TRUE(p.x[k] >= -1 && p.x[k] <= 241) << c.type << ": x " << p.x[k];
                EXPECT_TRUE(p.y[k] >= -1 && p.y[k] <= 181) << c.type << ": y " << p.y[k];
            }
        if (c.type != 5 && c.type != 6) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), " 1"), texts.end()) << c.type;
        }
        TearDown();
    }
}

// A design row whose design was refused (error 155, or 152 without a required ratio) is not
// pictured as an ordinary result: its picture carries the error line, also when the design table
// lists the row beside it, and its legend says that the areas are the bars' maxima of a refused
// design; a row without either error has neither. The error line stands whole on the page: in
// the title's character size it ends where the title's 67 columns end (it used to start at the
// page's middle, where its 38 characters ran beyond the right edge).
TEST_F(ResultPictures, RefusedDesignCarriesTheErrorLine) {
    const std::string line = rt::oem("Bemessung fehlerhaft: Bild ohne Gewähr");
    for (const int code : {0, 155, 152}) {
        const bool refused = code != 0;
        SetUp();
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data/masks/sberr.msk", work / "SBERR.MSK",
                      fs::copy_options::overwrite_existing);
        Rectangle(0.3f, 0.5f);
        sbcom.cutModes[0] = 2;
        sbcom.row(1).R(4) = 150;
        AddEntry(1, 1);
        sbcom.entry(1).B(6) = 0.05f;
        sbcom.entry(1).B(7) = 0.45f;
        sbcom.entry(1).B(11) = 25.0f;
        sbcom.optionWord = 0x4000;
        std::vector<float> design(24, 0.0f);
        design[20] = 1.75f;
        AddResult(16, 9, 1, design);
        AddResult(26, 9, 1, {1.0f, 25e-4f});
        AddElement({0, 0, 0, 1, 0, 3, 0, 0},
                   {0.15f, 0, 0, 0, 0, 0, 0.15f, 0.25f, 0.003125f, 0, 0.001125f, 0, 0, 0, 1, 1});
        if (refused) AddError(1, 161, 1, code, {8.8f, 3.3f});
        int found = 0, status = 0;
        RowResultPictures(kResultStoreWords, stbres.A, 0, stbres.D, kResultKeyLength, stbres.KSCHL,
                          found, status, 2);
        std::vector<Polyline> lines;
        std::vector<std::string> texts;
        std::vector<fs::path> pictures;
        for (const auto& e : fs::directory_iterator(data))
            if (e.path().filename().string().rfind("dat0007.", 0) == 0)
                pictures.push_back(e.path());
        ASSERT_EQ(pictures.size(), 1u) << code;
        Read(pictures[0], lines, texts);
        const bool shown = std::find_if(texts.begin(), texts.end(), [&](const std::string& t) {
                               return t.find(line) != std::string::npos;
                           }) != texts.end();
        EXPECT_EQ(shown, refused) << code;
        // The legend's head: the maxima of a refused design, or the areas of a design.
        auto has = [&](const std::string& text) {
            return std::find_if(texts.begin(), texts.end(), [&](std::string t) {
                       t.erase(t.find_last_not_of(' ') + 1);
                       return t == text;
                   }) != texts.end();
        };
        EXPECT_EQ(has("Bemessung abgelehnt:"), refused) << code;
        EXPECT_EQ(has(" Nr   As,max St Rg"), refused) << code;
        EXPECT_EQ(has(" Nr    As    St Rg"), !refused) << code;
        if (refused) {
            // The title and the error line with their places and the character size.
            const std::vector<Placed> placed = PlacedTexts(pictures[0]);
            const auto title = std::find_if(placed.begin(), placed.end(), [](const Placed& p) {
                return p.text.find("BEMESSUNGSFALL") != std::string::npos;
            });
            const auto error = std::find_if(placed.begin(), placed.end(), [&](const Placed& p) {
                return p.text.find(line) != std::string::npos;
            });
            ASSERT_NE(title, placed.end());
            ASSERT_NE(error, placed.end());
            EXPECT_FLOAT_EQ(error->size, title->size);
            // A character's width in page units: 2.54 times its size, which the metafile holds
            // scaled by the page's 240 units over 25.4.
            const float width = 2.54f * error->size / (240.0f / 25.4f);
            const float titleEnd = title->x + width * static_cast<float>(title->text.size());
            const float errorEnd = error->x + width * static_cast<float>(error->text.size());
            EXPECT_LE(errorEnd, titleEnd + 0.01f) << error->x << " " << error->text;
            EXPECT_GE(title->text.size(), 67u);
            EXPECT_EQ(title->text.find_last_not_of(' '), 66u) << title->text;
            EXPECT_LT(error->y, title->y);
        }
        TearDown();
    }
}

}  // namespace

// The corner-point table of the rectangle 30/50 cm, its plane about the section's middle (the
// normal along z, the zero line through the reference point): the lower corners at the strain
// of the row, the upper ones at the opposite strain. A compressed corner lists the concrete
// stress of the law its row was found with: the design's law for the rows of the ultimate state
// (design, bearing capacity, strains at ultimate load, prescribed strains), at most betaR;
// the service row its elastic stress eps x E of the grade. Corners in tension carry none. By hand:
// - B 25 (betaR 17.5 MN/m2, E 30000 MN/m2), parabola-rectangle up to -2 per mille: at -2.429
//   the strength, -17.50; at -1.2, eta = 0.6, -17.5 (2 eta - eta^2) = -17.5 x 0.84 = -14.70;
//   in service -2.429 x 30000 / 1000 = -72.87 and -1.2 x 30 = -36.00.
// - a user concrete of betaR 30 MN/m2 and E 39000 MN/m2 with the bilinear law up to -1.35: at
//   -1.2, -30 x 1.2 / 1.35 = -26.67; at -2.429 the strength, -30.00.
TEST_F(ResultPictures, CornerStressesFollowTheConcreteLawOfTheRow) {
    struct Case {
        const char* what;
        int mode, type, combination, offset;  // the row and where its plane stands
        int grade;
        float eps;
        const char* compressed;  // sigma of the lower corners
    };
    const Case cases[] = {
        {"design, beyond the parabola", 0x02, 16, 9, 11, 2, -2.429f, "-17.50"},
        {"design, on the parabola", 0x02, 16, 9, 11, 2, -1.2f, "-14.70"},
        {"bearing capacity", 0x04, 17, 9, 11, 2, -2.429f, "-17.50"},
        {"strains at ultimate load", 0x08, 18, 9, 9, 2, -2.429f, "-17.50"},
        {"prescribed strains", 0x20, 20, 30, 7, 2, -2.429f, "-17.50"},
        {"service", 0x10, 19, 13, 9, 2, -2.429f, "-72.87"},
        {"service, lower strain", 0x10, 19, 13, 9, 2, -1.2f, "-36.00"},
        {"bilinear design, on the slope", 0x02, 16, 9, 11, 6, -1.2f, "-26.67"},
        {"bilinear design, beyond it", 0x02, 16, 9, 11, 6, -2.429f, "-30.00"},
    };
    for (const Case& c : cases) {
        SetUp();
        SetSection(1, 2, {0.3f, 0.5f});
        sbcom.centroidReference = 0;
        SetCut(1, 1, 1, 1);
        sbcom.row(1).setModeWord(c.mode);
        sbcom.row(1).R(4) = 50;
        sbcom.concreteGrade = c.grade;
        if (c.grade == 6) {
            const float user[10] = {39000, 30, 2, -3.5f, -1.35f, 0.55f, 0.8f, 1.25f, 3, 5};
            std::memcpy(sbcom.userConcreteValues, user, sizeof user);
            sbcom.userConcreteDefined = 1;
        }
        // Section values: area 0.15 m2, the reference point in the middle (0.15, 0.25).
        AddElement({0, 0, 0, 1, 0, 3, 0, 0},
                   {0.15f, 0, 0, 0, 0, 0, 0.15f, 0.25f, 0, 0, 0, 0, 0, 0, 0});
        std::vector<float> words(24, 0.0f);
        words[c.offset - 4] = c.eps;   // EPS-1, the compressed edge
        words[c.offset - 3] = -c.eps;  // EPS-2
        words[c.offset - 1] = 0.0f;    // the zero line through the reference point
        words[c.offset] = 1.5707963f;  // its normal along z
        AddResult(c.type, c.combination, 1, words);
        int found = 0, status = 0;
        CornerPointTable(kResultStoreWords, stbres.A, 0, stbres.D, kResultKeyLength, stbres.KSCHL,
                         found, status, c.mode);
        // The corner lines: point number in columns 11 to 14, strain from 36, stress from 45.
        std::istringstream in(Listing());
        int corners = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.size() < 51 || line[0] == '\\') continue;
            int point = 0;
            if (!(std::istringstream(line.substr(10, 4)) >> point)) continue;
            ++corners;
            double eps = 0;
            std::istringstream(line.substr(35, 6)) >> eps;
            std::string sigma;
            std::istringstream(line.substr(44, 7)) >> sigma;
            if (eps < 0) {
                EXPECT_NEAR(eps, c.eps, 0.0005) << c.what << "\n" << line;
                EXPECT_EQ(sigma, c.compressed) << c.what << "\n" << line;
            } else {
                EXPECT_NEAR(eps, -c.eps, 0.0005) << c.what << "\n" << line;
                EXPECT_EQ(sigma, "0.00") << c.what << "\n" << line;
            }
        }
        EXPECT_EQ(corners, 4) << c.what;
        TearDown();
    }
}
