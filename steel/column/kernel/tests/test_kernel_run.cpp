// Runs of the column kernel on hand-written kernel input texts: the pinned column under axial
// load, the cantilever with a load at its head, the result file's layout and the error records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "steel/column/kernel/kernel.h"

namespace fs = std::filesystem;

namespace {

struct RunFolder {
    fs::path dir, old;
    explicit RunFolder(const std::string& text) {
        old = fs::current_path();
        dir = fs::temp_directory_path() /
              ("steelkernel_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (!text.empty()) std::ofstream(dir / "ARB1") << text;
        fs::current_path(dir);
    }
    ~RunFolder() {
        fs::current_path(old);
        fs::remove_all(dir);
    }
    std::vector<unsigned char> Result() const {
        std::ifstream f(dir / "arb8", std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
};

std::string ReadData(const std::string& name) {
    std::ifstream f(std::string(KORVANE_TEST_DIR) + "/data/" + name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::int32_t Word(const std::vector<unsigned char>& b, std::size_t offset) {
    return static_cast<std::int32_t>(b.at(offset) | (b.at(offset + 1) << 8) |
                                     (b.at(offset + 2) << 16) |
                                     (static_cast<std::uint32_t>(b.at(offset + 3)) << 24));
}
float Real(const std::vector<unsigned char>& b, std::size_t offset) {
    std::int32_t w = Word(b, offset);
    float f;
    std::memcpy(&f, &w, 4);
    return f;
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

}  // namespace

TEST(ColumnKernel, PinnedColumnFlexuralBuckling) {
    RunFolder run(ReadData("pinned_heb200.txt"));
    RunColumnCalculation();
    auto b = run.Result();
    ASSERT_GE(b.size(), 136u);
    EXPECT_EQ(Word(b, 0), 0);
    const std::int32_t n = Word(b, 20), m = Word(b, 24), X = Word(b, 64), S = Word(b, 56);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(m, 0);
    // Directory and size: per load case 460 bytes of block A, 184 of block B, 104 of block D.
    const std::int32_t A = X + 112, B = A + 460, C = B + 184, D = C + 12, E = D + 104, F = E + 8;
    EXPECT_EQ(Word(b, 68), A);
    EXPECT_EQ(Word(b, 68 + 4 * 16), F + 8);
    EXPECT_EQ(b.size(), static_cast<std::size_t>(X + 112 + 748 + 28 + 56));
    // Section values from the section part; effective length factor 1 both ways.
    const double area = Real(b, S + 4 * 10), iz = Real(b, S + 4 * 17);
    EXPECT_NEAR(area, 78.08e-4, 0.01e-4);
    EXPECT_FLOAT_EQ(Real(b, X + 4 * 4), 1.0f);  // beta y
    EXPECT_FLOAT_EQ(Real(b, X + 4 * 5), 1.0f);  // beta z
    EXPECT_EQ(Word(b, X + 4 * 9), 'b');
    EXPECT_EQ(Word(b, X + 4 * 10), 'c');
    // The z check at the governing point: N = -1.35 x 500 everywhere.
    const double npl = 240000.0 * area / 1.1;
    const double nki = 9.8696044 * 2.1e8 * iz / (1.1 * 16.0);
    const double lam = std::sqrt(npl / nki);
    const double k = ((lam - 0.2) * 0.49 + lam * lam + 1) / 2;
    const double kappa = 1 / (k + std::sqrt(k * k - lam * lam));
    EXPECT_NEAR(Real(b, A + 4 * 45), -675.0f, 1e-3);    // force 1 (N) of the y point
    EXPECT_NEAR(Real(b, B + 92 + 4 * 5), kappa, 1e-4);  // kappa z of the z record
    EXPECT_NEAR(Real(b, B + 92 + 4 * 19), 675.0 / (kappa * npl), 1e-4);
    EXPECT_EQ(Word(b, C), 0);  // no stability flag: utilisation below 1
}

TEST(ColumnKernel, CantileverWithHeadLoad) {
    // Head free in plane 2, foot fixed: beta y 2; 10 kN transverse at the head gives 40 kNm at
    // the foot, as stored My of plane 2 negative, and shear 10 kN along the member.
    std::string text = ReadData("pinned_heb200.txt");
    text = Replace(text, " 1 0 0 1 1 0 0 0 1 1 0 1 0 1", " 1 0 1 1 0 0 0 0 0 0 0 1 0 1");
    text = Replace(text, " 0. 0. 500.\n 0. 0. 0. 0. 0\n 0. 0. 0. 0. 0",
                   " 0. 0. 0.\n 0. 0. 0. 0. 0\n 0. 0. 10. 0. 0");
    text = Replace(text, "1 G S 1.35 1.0", "1 G S 1.0 1.0");
    RunFolder run(text);
    RunColumnCalculation();
    auto b = run.Result();
    ASSERT_EQ(Word(b, 0), 0) << Word(b, 4) << " " << Word(b, 8) << " " << Word(b, 12);
    const std::int32_t X = Word(b, 64), A = X + 112;
    EXPECT_FLOAT_EQ(Real(b, X + 4 * 4), 2.0f);
    // Block A end moments of My: at x = 0 and x = L.
    EXPECT_NEAR(Real(b, A + 4 * 66), 0.0f, 1e-4);
    EXPECT_NEAR(std::abs(Real(b, A + 4 * 67)), 40.0f, 1e-3);
    // Block I: the load at the head acts at the head point already, so the shear is there from
    // x = 0 on; the foot carries the shear and the full moment.
    const std::int32_t I = Word(b, 68 + 4 * 16);
    EXPECT_NEAR(std::abs(Real(b, I + 4 * 2)), 10.0f, 1e-4);
    EXPECT_NEAR(std::abs(Real(b, I + 28 + 4 * 2)), 10.0f, 1e-4);
    EXPECT_NEAR(std::abs(Real(b, I + 28 + 4 * 3)), 40.0f, 1e-3);
}

// The mirror case: a column clamped at its head and free at its foot (axially too), with 100 kN
// axial and 10 kN transverse at the foot (a = L). The loads at the free end are carried to the
// head: by hand N = +100 kN (the member is stretched between the holding head and the load),
// Vz = 10 kN along the member, |My| = 10 x 4 = 40 kNm at the head and 0 at the foot.
TEST(ColumnKernel, LoadsAtAFreeFootReachTheHead) {
    std::string text = ReadData("pinned_heb200.txt");
    text = Replace(text, " 1 0 0 1 1 0 0 0 1 1 0 1 0 1", " 0 0 0 0 0 1 1 1 1 1 0 1 0 1");
    text = Replace(text, " 0. 0.\n 0. 0. 500.\n 0. 0. 0. 0. 0\n 0. 0. 0. 0. 0",
                   " 4. 0.\n 0. 0. 100.\n 0. 0. 0. 0. 0\n 0. 0. 10. 0. 0");
    text = Replace(text, "1 G S 1.35 1.0", "1 G S 1.0 1.0");
    RunFolder run(text);
    RunColumnCalculation();
    auto b = run.Result();
    ASSERT_GE(b.size(), 16u);
    ASSERT_EQ(Word(b, 0), 0) << Word(b, 4) << " " << Word(b, 8) << " " << Word(b, 12);
    // Block I: N, Vy, Vz, My, Mz, and the secondary moments at x = 0, then at x = L.
    const std::int32_t I = Word(b, 68 + 4 * 16);
    EXPECT_NEAR(Real(b, I), 100.0f, 1e-3);
    EXPECT_NEAR(std::abs(Real(b, I + 4 * 2)), 10.0f, 1e-4);
    EXPECT_NEAR(std::abs(Real(b, I + 4 * 3)), 40.0f, 1e-3);
    EXPECT_NEAR(std::abs(Real(b, I + 28 + 4 * 2)), 10.0f, 1e-4);
    EXPECT_NEAR(Real(b, I + 28 + 4 * 3), 0.0f, 1e-3);
}

TEST(ColumnKernel, ErrorRecords) {
    struct Case {
        const char* what;
        std::string text;
        std::int32_t stage, code, subcode;
    };
    const std::string good = ReadData("pinned_heb200.txt");
    const Case cases[] = {
        {"no data line", " nur Kommentar\n", 0, 2, 1},
        {"load line short",
         Replace(good, " 0. 0. 0. 0. 0\n Lastfaelle", " 0. 0. 0. 0.\n Lastfaelle"), 0, 3, 5},
        {"both ends slide in plane 2",
         Replace(good, " 1 0 0 1 1 0 0 0 1 1 0 1 0 1", " 1 0 1 1 1 0 0 1 1 1 0 1 0 1"), 1, 3, 0},
        {"load beyond the end",
         Replace(good, " 1 G S 1.35 1.0\n 0. 0.", " 1 G S 1.35 1.0\n 4.001 0."), 3, 4, 0},
        {"unknown action letter", Replace(good, "1 G S", "1 X S"), 4, 2, 0},
        {"unknown case kind", Replace(good, " 1 0. 0. 0. 0. 0. 1", " 7 0. 0. 0. 0. 0. 1"), 5, 2, 0},
        {"over-long load line",
         Replace(good, " 1 G S 1.35 1.0", " 1 G S 1.35 1.0" + std::string(200, ' ') + "7"), 0, 3,
         5},
        {"eccentricity beyond 16 bits",
         Replace(good, " 0. 0. 0. 0. 0\n Lastfaelle", " 0. 0. 0. 0. 70000\n Lastfaelle"), 0, 3, 5},
    };
    for (const auto& c : cases) {
        RunFolder run(c.text);
        RunColumnCalculation();
        auto b = run.Result();
        ASSERT_GE(b.size(), 16u) << c.what;
        EXPECT_EQ(Word(b, 0), 4) << c.what;
        EXPECT_EQ(Word(b, 4), c.stage) << c.what;
        EXPECT_EQ(Word(b, 8), c.code) << c.what;
        EXPECT_EQ(Word(b, 12), c.subcode) << c.what;
    }
}

TEST(ColumnKernel, MissingInputText) {
    RunFolder run("");
    RunColumnCalculation();
    auto b = run.Result();
    ASSERT_EQ(b.size(), 16u);
    EXPECT_EQ(Word(b, 0), 4);
    EXPECT_EQ(Word(b, 4), 0);
    EXPECT_EQ(Word(b, 8), 1);
    EXPECT_EQ(Word(b, 12), 0);
}

TEST(ColumnKernel, BucklingCurvesAndFactors) {
    struct Row {
        float lam;
        char curve;
        float kappa;
    };
    // Reduction factors of DIN 18800 part 2 for the four curves.
    const Row rows[] = {{0.2f, 'b', 1.0f},    {1.0f, 'a', 0.6656f}, {1.0f, 'b', 0.5970f},
                        {1.0f, 'c', 0.5399f}, {1.0f, 'd', 0.4671f}, {0.5f, 'c', 0.8430f},
                        {2.0f, 'b', 0.2095f}, {3.5f, 'b', 0.0744f}};
    for (const auto& r : rows)
        EXPECT_NEAR(BucklingReductionFactor(r.lam, CurveImperfection(r.curve)), r.kappa, 5e-4)
            << r.lam << r.curve;
    EXPECT_EQ(RestraintCode(1, 0, 1, 0), 5);
    EXPECT_EQ(RestraintCode(0, 0, 1, 1), 3);
    EXPECT_FLOAT_EQ(EffectiveLengthFactor(1, 0, 1, 0), 2.0f);
    EXPECT_FLOAT_EQ(EffectiveLengthFactor(0, 0, 1, 1), 1.0f);
    EXPECT_FLOAT_EQ(EffectiveLengthFactor(0, 0, 1, 0), 0.7f);
    EXPECT_FLOAT_EQ(EffectiveLengthFactor(0, 0, 0, 0), 0.5f);
}

namespace {

// The kernel text of the pinned HEB 200 with the factor 1 on its action, the axial load N and a
// second load of the same action: a transverse force F in plane 2 at midspan, or a point moment
// M0 in plane 2 at the head.
std::string PinnedText(const std::string& axial, const std::string& secondLoad) {
    std::string text = ReadData("pinned_heb200.txt");
    text = Replace(text, "1 G S 1.35 1.0", "1 G S 1.0 1.0");
    text = Replace(text, " 0. 0. 500.", " 0. 0. " + axial);
    if (!secondLoad.empty()) {
        text = Replace(text, " Lasten\n 1\n", " Lasten\n 2\n");
        text = Replace(text, " Lastfaelle", secondLoad + " Lastfaelle");
    }
    return text;
}

const char* kMidspanForce = " 1 G S 1.0 1.0\n 2. 0.\n 0. 0. 0.\n 0. 0. 0. 0. 0\n 0. 0. 10. 0. 0\n";

// Block D of load case 1: three words (16-bit values), then the reals of the lateral-torsional
// check.
float BlockD(const std::vector<unsigned char>& b, int k) {
    return Real(b, static_cast<std::size_t>(Word(b, 68 + 4 * 3) + 12 + 4 * k));
}
constexpr int kLamM = 0, kKapM = 1, kExpBase = 6, kKn = 12, kAxialTerm = 15;

// kappa of the weak axis of the pinned 4 m HEB 200 (curve c), from the section part.
double KappaZ(const std::vector<unsigned char>& b, double& npl) {
    const std::int32_t S = Word(b, 56);
    const double area = Real(b, S + 4 * 10), iz = Real(b, S + 4 * 17);
    npl = 240000.0 * area / 1.1;
    const double nki = 9.8696044 * 2.1e8 * iz / (1.1 * 16.0);
    const double lam = std::sqrt(npl / nki);
    const double k = ((lam - 0.2) * 0.49 + lam * lam + 1) / 2;
    return 1 / (k + std::sqrt(k * k - lam * lam));
}

}  // namespace

// A point moment at the head (a = 0) acts at x = 0: the end moment there is the moment itself,
// and the governing point of the y check lies at the head.
TEST(ColumnKernel, HeadMomentActsAtTheHead) {
    RunFolder run(PinnedText("100.",
                             " 1 G S 1.0 1.0\n 0. 0.\n 0. 0. 0.\n 0. 0. 0. 0. 0\n"
                             " 0. 0. 0. 40. 0\n"));
    RunColumnCalculation();
    auto b = run.Result();
    ASSERT_EQ(Word(b, 0), 0) << Word(b, 4) << " " << Word(b, 8) << " " << Word(b, 12);
    const std::int32_t A = Word(b, 68);
    EXPECT_NEAR(std::abs(Real(b, A + 4 * 66)), 40.0f, 1e-3);  // My at x = 0
    EXPECT_NEAR(Real(b, A + 4 * 67), 0.0f, 1e-3);             // My at x = L
    EXPECT_NEAR(Real(b, A + 4 * 42), 0.0f, 1e-6);             // x of the y check's point
    EXPECT_NEAR(std::abs(Real(b, A + 4 * 54)), 40.0f, 1e-3);  // its My
}

// Lateral-torsional buckling of the pinned column under N and a midspan force: both end moments
// are 0, so kn takes psi = 0 (kn = 1, exponent 2.5 for a rolled section); with N small about y
// (N / (kappa_y Npl,d) < 0.1) but not about z, the axial term N / (kappa_z Npl,d) stays.
TEST(ColumnKernel, LateralTorsionalFactorsOfThePinnedColumn) {
    const struct {
        const char* axial;
        double n;
    } rows[] = {{"500.", 500}, {"140.", 140}};
    for (const auto& row : rows) {
        RunFolder run(PinnedText(row.axial, kMidspanForce));
        RunColumnCalculation();
        auto b = run.Result();
        ASSERT_EQ(Word(b, 0), 0) << row.axial;
        const float lamM = BlockD(b, kLamM);
        ASSERT_GT(lamM, 0.4f) << row.axial;
        EXPECT_FLOAT_EQ(BlockD(b, kKn), 1.0f) << row.axial;
        EXPECT_FLOAT_EQ(BlockD(b, kExpBase), 2.5f) << row.axial;
        EXPECT_NEAR(BlockD(b, kKapM), std::pow(1 / (std::pow(lamM, 5.0) + 1), 1 / 2.5), 1e-4)
            << row.axial;
        double npl = 0;
        const double kappaZ = KappaZ(b, npl);
        EXPECT_NEAR(BlockD(b, kAxialTerm), row.n / (kappaZ * npl), 1e-3) << row.axial;
    }
}

// The eccentricity of a load is a signed number of centimetres.
TEST(ColumnKernel, NegativeEccentricityIsRead) {
    RunFolder run(Replace(ReadData("pinned_heb200.txt"), " 0. 0. 0. 0. 0\n Lastfaelle",
                          " 0. 0. 0. 0. -5\n Lastfaelle"));
    ColumnInput input;
    KernelError error;
    ASSERT_EQ(ReadColumnInput("arb1.", input, error), 0) << error.stage << " " << error.code;
    ASSERT_GE(input.loadCount, 1);
    EXPECT_EQ(input.loads[0].ecc2, -5);
    FreeColumnInput(input);
}

// A column base whose compressed width would have to reach beyond the plate: the concrete is
// reported exceeded with the ratio the equilibrium needs, not as a utilisation of exactly 1.
// Cantilever of 4 m clamped at the foot, N = 700 kN, 10 kN at the head: My = 40 kNm at the foot;
// plate 0.3 x 0.3 m, four bolts 0.2 m apart, fcd = 14000 / 1.3. Across the bending: X = 0.15 +
// 0.1 = 0.25, a = 0.1 + 40 / 700 = 0.1571; l = 2 x 700 x 0.1571 / (0.3 fcd X^2) = 1.0896.
TEST(ColumnKernel, ConcreteBeyondThePlateIsExceeded) {
    std::string text = ReadData("pinned_heb200.txt");
    text = Replace(text, " 1 0 0 1 1 0 0 0 1 1 0 1 0 1", " 1 0 1 1 0 0 0 0 0 0 0 1 0 1");
    text = Replace(text, " 0. 0. 500.\n 0. 0. 0. 0. 0\n 0. 0. 0. 0. 0",
                   " 0. 0. 700.\n 0. 0. 0. 0. 0\n 0. 0. 10. 0. 0");
    text = Replace(text, "1 G S 1.35 1.0", "1 G S 1.0 1.0");
    text = Replace(text, " Stuetzenfuss\n 0.\n 0. 0. 0. 0. 0.\n 0 0. 0.\n 0. 0. 0",
                   " Stuetzenfuss\n 14000.\n 0.3 0.3 0.03 0.05 0.\n 4 0.2 0.2\n 100. 50. 0");
    RunFolder run(text);
    RunColumnCalculation();
    auto b = run.Result();
    ASSERT_GE(b.size(), 16u);
    ASSERT_EQ(Word(b, 0), 0) << Word(b, 4) << " " << Word(b, 8) << " " << Word(b, 12);
    const std::int32_t G = Word(b, 68 + 4 * 6);
    const double fcd = 14000.0 / 1.3, a = 0.1 + 40.0 / 700.0;
    const double l = 2 * 700.0 * a / (0.3 * fcd * 0.25 * 0.25);
    ASSERT_GT(l, 1.0);
    EXPECT_NEAR(Real(b, G + 4 * 12), l, 2e-3);  // concrete utilisation of case 1
}

namespace {

// A pinned rolled I-section column (head free axially, held laterally; twist held, warping
// free at both ends) of the given dimensions (m) and yield strength (kN/m2) under one load at
// the head, axial force N (compression) and point moment Mh of plane 2, and a second load at
// the foot with the point moment Mf; all factors 1.
struct EccentricHead {
    const char* name;
    double h, b, s, t, r;    // section (m)
    double fy;               // kN/m2
    double length;           // m
    double alphaY, alphaZ;   // imperfection factors of the curves of y and z
    double n, mHead, mFoot;  // kN, kNm: stored My is +mHead at x = 0, -mFoot at x = L
    double tableA, tableIy, tableIz, tableWply;  // profile table, cm2, cm4, cm3
    int shape = 1;                               // 1 rolled I, 2 channel
    double refY = -1;   // profile's reference point from the web's back (m); -1: b / 2
    double mzHead = 0;  // kNm: point moment of plane 1 at the head (stored Mz)
    // A channel's toe radius (m), the distance from the flange's tip at which it is t thick
    // (m) and the slope of the flange's inner face (%).
    double r2 = 0, tAt = 0, slope = 0;
};

std::string EccentricHeadText(const EccentricHead& c) {
    char buf[2048];
    std::snprintf(buf, sizeof buf,
                  " Werkstoff: E, Grenzdicke, G\n 210000000. 0.04 81000000.\n"
                  " %.1f 360000. 78.5 0\n"
                  " Stab: Zwischenhalterungen, Knicklaengenbeiwerte, Laenge\n 0 0 0\n 0. 0. 0.\n"
                  " %.3f 0 0\n Lager: Freiheiten der Stabenden\n 1 0 0 1 1 0 0 0 1 1 0 1 0 1\n"
                  " Querschnitt\n 1 5 15\n %d 0. 0. 0.\n 0. 0. 0.\n 0. 0. 0.\n 0. 0. 0.\n 0. 0.\n"
                  " 0. 0.\n %.5f %.5f\n %.5f %.5f\n %.5f %.5f\n %.5f %.5f %.5f\n %.1f 0. 0\n"
                  " Lasten\n 2\n"
                  " 1 G S 1.0 1.0\n 0. 0.\n 0. 0. %.1f\n 0. 0. 0. %.1f 0\n 0. 0. 0. %.1f 0\n"
                  " 1 G S 1.0 1.0\n %.3f 0.\n 0. 0. 0.\n 0. 0. 0. 0. 0\n 0. 0. 0. %.1f 0\n"
                  " Lastfaelle\n 1\n 1 0. 0. 0. 0. 0. 1\n"
                  " Stuetzenfuss\n 0.\n 0. 0. 0. 0. 0.\n 0 0. 0.\n 0. 0. 0\n Ende\n",
                  c.fy, c.length, c.shape, c.refY < 0 ? c.b / 2 : c.refY, c.h / 2, c.b, c.h, c.s,
                  c.t, c.r, c.r2, c.tAt, c.slope, c.n, c.mzHead, c.mHead, c.length, c.mFoot);
    return buf;
}

double Kappa(double lam, double alpha) {
    if (lam <= 0.2) return 1;
    const double k = ((lam - 0.2) * alpha + lam * lam + 1) / 2;
    return 1 / (k + std::sqrt(k * k - lam * lam));
}

}  // namespace

// An eccentric head load: the axial force and the head moment act together at the head point,
// which governs both checks. Expected values by DIN 18800-2 worked out by hand from the section
// values (themselves held against the profile table):
//   Npl,d = fy A / 1.1, Mpl,y,d = fy Wpl,y / 1.1, Nki,d = pi^2 E I / (1.1 L^2),
//   lambda = sqrt(Npl,d / Nki,d), kappa of the curve;
//   El. 314 (y): psi = M2 / M1, beta_m = max(0.66 + 0.44 psi, 0.44, 1 - N / Nki,y,d),
//     n = N / (kappa_y Npl,d), dn = n (1 - n) kappa_y^2 lambda_y^2 <= 0.1,
//     utilisation = n + beta_m My / Mpl,y,d + dn;
//   El. 320: c^2 = (Iw + 0.039 L^2 IT) / Iz, Mki = zeta Nki,z,d c with zeta = 1.77 - 0.77 psi,
//     lambda_M = sqrt(Mpl,y,d / Mki), kappa_M = (1 / (lambda_M^5 + 1))^0.4,
//     beta_M = 1.8 - 0.7 psi, ay = 0.15 lambda_z beta_M - 0.15 <= 0.9,
//     ky = 1 - N ay / (kappa_z Npl,d) <= 1,
//     utilisation = N / (kappa_z Npl,d) + My ky / (kappa_M Mpl,y,d).
TEST(ColumnKernel, EccentricHeadLoadGovernsAtTheHead) {
    const EccentricHead cases[] = {
        // HEA 260, S 235, 5 m: N 600 kN, My +60 at the head and -30 at the foot (psi = -0.5).
        {"HEA 260", 0.250, 0.260, 0.0075, 0.0125, 0.024, 240000, 5.0, 0.34, 0.49, 600, 60, 30,
         86.82, 10450, 3668, 919.8},
        // IPE 360, St 52, 6 m: N 300 kN at e = 15 cm, My = 45 at the head, 0 at the foot.
        {"IPE 360", 0.360, 0.170, 0.008, 0.0127, 0.018, 360000, 6.0, 0.21, 0.34, 300, 45, 0, 72.73,
         16270, 1043, 1019},
        // UPE 300, St 37, 4 m: N 250 kN, My = 40 at the head, 0 at the foot; curves c / c. A
        // channel under N + My buckles laterally like one under My alone: El. 320 gives 0.858
        // where the flexural check about z gives 0.578.
        {"UPE 300", 0.300, 0.100, 0.0095, 0.015, 0.015, 240000, 4.0, 0.49, 0.49, 250, 40, 0, 56.6,
         7823, 538, 613, 2, 0.0289},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunFolder run(EccentricHeadText(c));
        RunColumnCalculation();
        auto b = run.Result();
        ASSERT_GE(b.size(), 16u);
        ASSERT_EQ(Word(b, 0), 0) << Word(b, 4) << " " << Word(b, 8) << " " << Word(b, 12);
        const std::int32_t S = Word(b, 56), A = Word(b, 68), B = Word(b, 68 + 4);
        // Section values (word k of the section part at S + 4 (k - 1)), against the table.
        const double area = Real(b, S + 4 * 10), iy = Real(b, S + 4 * 16), iz = Real(b, S + 4 * 17),
                     it = Real(b, S + 4 * 21), iw = Real(b, S + 4 * 22),
                     wpl = Real(b, S + 4 * 37) + Real(b, S + 4 * 38);
        EXPECT_NEAR(area / (c.tableA * 1e-4), 1, 0.005);
        EXPECT_NEAR(iy / (c.tableIy * 1e-8), 1, 0.005);
        EXPECT_NEAR(iz / (c.tableIz * 1e-8), 1, 0.005);
        EXPECT_NEAR(wpl / (c.tableWply * 1e-6), 1, 0.005);
        // The end moments as stated.
        EXPECT_NEAR(Real(b, A + 4 * 66), c.mHead, 1e-3);
        EXPECT_NEAR(Real(b, A + 4 * 67), -c.mFoot, 1e-3);

        const double E = 2.1e8, pi2 = 9.8696044, L = c.length, N = c.n, M = c.mHead;
        const double npl = c.fy * area / 1.1, mpl = c.fy * wpl / 1.1;
        const double nkiY = pi2 * E * iy / (1.1 * L * L), nkiZ = pi2 * E * iz / (1.1 * L * L);
        const double lamY = std::sqrt(npl / nkiY), lamZ = std::sqrt(npl / nkiZ);
        const double kapY = Kappa(lamY, c.alphaY), kapZ = Kappa(lamZ, c.alphaZ);
        const double psi = -c.mFoot / c.mHead;
        // El. 314 about y.
        const double betaM = std::max({0.66 + 0.44 * psi, 0.44, 1 - N / nkiY});
        const double ny = N / (kapY * npl);
        const double dny = std::clamp(ny * (1 - ny) * kapY * kapY * lamY * lamY, 0.0, 0.1);
        const double util314 = ny + betaM * M / mpl + dny;
        EXPECT_NEAR(Real(b, A + 4 * 42), 0.0f, 1e-6);  // the y check's point: the head
        EXPECT_NEAR(Real(b, B + 4 * 18), util314, 1e-3);
        // El. 320.
        const double cc = std::sqrt((iw + 0.039 * L * L * it) / iz);
        const double mki = (1.77 - 0.77 * psi) * nkiZ * cc;
        const double lamM = std::sqrt(mpl / mki);
        const double kapM = lamM > 0.4 ? std::pow(1 / (std::pow(lamM, 5.0) + 1), 0.4) : 1.0;
        const double ay = std::min(0.15 * lamZ * (1.8 - 0.7 * psi) - 0.15, 0.9);
        const double ky = std::min(1 - N * ay / (kapZ * npl), 1.0);
        const double util320 = N / (kapZ * npl) + M * ky / (kapM * mpl);
        EXPECT_NEAR(Real(b, A + 4 * 44), 0.0f, 1e-6);  // the lateral-torsional point: the head
        EXPECT_NEAR(BlockD(b, 9), ay, 1e-4);           // ay, listed in the table
        EXPECT_NEAR(BlockD(b, 18), util320, 1e-3);
    }
}

namespace {

// A welded monosymmetric I of three plates: the flange b1 x t1 above the web (at the smaller z),
// the web hw x tw, the flange b2 x t2 below it; St 37, pinned, length L, N at the head and the
// point moments Mh at the head and Mf at the foot of plane 2 (as the input gives them).
std::string MonosymmetricText(double b1, double t1, double hw, double tw, double b2, double t2,
                              double length, double n, double mHead, double mFoot) {
    char buf[2048];
    std::snprintf(buf, sizeof buf,
                  " Werkstoff: E, Grenzdicke, G\n 210000000. 0.04 81000000.\n"
                  " 240000. 360000. 78.5 0\n"
                  " Stab: Zwischenhalterungen, Knicklaengenbeiwerte, Laenge\n 0 0 0\n 0. 0. 0.\n"
                  " %.3f 0 0\n Lager: Freiheiten der Stabenden\n 1 0 0 1 1 0 0 0 1 1 0 1 0 1\n"
                  " Querschnitt\n 3 5 15\n"
                  " 0 0. %.5f 0.\n %.5f %.5f 0\n 0 0. 0. 90.\n %.5f %.5f 0\n"
                  " 0 0. %.5f 0.\n %.5f %.5f 0\n"
                  " Lasten\n 2\n"
                  " 1 G S 1.0 1.0\n 0. 0.\n 0. 0. %.1f\n 0. 0. 0. 0. 0\n 0. 0. 0. %.1f 0\n"
                  " 1 G S 1.0 1.0\n %.3f 0.\n 0. 0. 0.\n 0. 0. 0. 0. 0\n 0. 0. 0. %.1f 0\n"
                  " Lastfaelle\n 1\n 1 0. 0. 0. 0. 0. 1\n"
                  " Stuetzenfuss\n 0.\n 0. 0. 0. 0. 0.\n 0 0. 0.\n 0. 0. 0\n Ende\n",
                  length, -(hw + t1) / 2, b1, t1, hw, tw, (hw + t2) / 2, b2, t2, n, mHead, length,
                  mFoot);
    return buf;
}

}  // namespace

// The critical moment of a welded monosymmetric I (flanges 300 x 20 above and 200 x 15 below,
// web 400 x 10, St 37, 6 m, pinned, N = 600 kN) under an end moment of 150 kNm, worked out by
// hand from the plates (DIN 18800-2, El. 311 with the monosymmetry term):
//   I1 = t1 b1^3 / 12, I2 = t2 b2^3 / 12 (the flanges about the web), hs = hw + (t1 + t2) / 2,
//   Iz = I1 + I2 + hw tw^3 / 12, Iy about the centroid, Iw = hs^2 I1 I2 / (I1 + I2),
//   IT = sum b t^3 / 3, c^2 = (Iw + 0.039 L^2 IT) / Iz, Nki,z,d = pi^2 E Iz / (1.1 L^2),
//   beta_y = 0.9 hs (2 Ic / (I1 + I2) - 1) (1 - (Iz / Iy)^2), Ic the compressed flange's,
//   Mki,d = zeta Nki,z,d (sqrt(c^2 + 0.25 beta_y^2) + 0.5 beta_y), zeta = 1.77 (psi = 0);
//   Wpl by the plastic axis that halves the area, lambda_M = sqrt(fy Wpl / 1.1 / Mki,d),
//   kappa_M = (1 / (lambda_M^4 + 1))^0.5 (welded, n = 2).
// A moment of -150 kNm at the foot (as the input gives it; listed My -150, the lower fibres
// compressed) compresses the smaller flange: Mki,d = 743 kNm, kappa_M = 0.856; +150 compresses
// the larger: 1941 kNm. End moments of opposite sign (+100 at the head, +100 at the foot as
// the input gives them, so the listed My runs from +100 to -100) compress each flange over a
// part of the segment: the smaller of the two moments, with zeta = 1.77 - 0.77 psi, psi = -1.
TEST(ColumnKernel, MonosymmetricICriticalMomentByTheCompressedFlange) {
    const double b1 = 0.3, t1 = 0.02, hw = 0.4, tw = 0.01, b2 = 0.2, t2 = 0.015, L = 6.0;
    const double E = 2.1e8, fy = 240000, pi2 = 9.8696044;
    // Section values by hand.
    const double a1 = b1 * t1, aw = hw * tw, a2 = b2 * t2, A = a1 + aw + a2;
    const double z1 = -(hw + t1) / 2, z2 = (hw + t2) / 2;
    const double zc = (a1 * z1 + a2 * z2) / A;
    const double iy = a1 * (z1 - zc) * (z1 - zc) + a2 * (z2 - zc) * (z2 - zc) + aw * zc * zc +
                      b1 * t1 * t1 * t1 / 12 + b2 * t2 * t2 * t2 / 12 + tw * hw * hw * hw / 12;
    const double i1 = t1 * b1 * b1 * b1 / 12, i2 = t2 * b2 * b2 * b2 / 12;
    const double iz = i1 + i2 + hw * tw * tw * tw / 12;
    const double hs = hw + (t1 + t2) / 2;
    const double iw = hs * hs * i1 * i2 / (i1 + i2);
    const double it = (b1 * t1 * t1 * t1 + hw * tw * tw * tw + b2 * t2 * t2 * t2) / 3;
    const double c2 = (iw + 0.039 * L * L * it) / iz;
    const double nkiz = pi2 * E * iz / (1.1 * L * L);
    auto mki = [&](double ic, double zeta) {
        const double beta = 0.9 * hs * (2 * ic / (i1 + i2) - 1) * (1 - (iz / iy) * (iz / iy));
        return zeta * nkiz * (std::sqrt(c2 + 0.25 * beta * beta) + 0.5 * beta);
    };
    // Plastic axis in the web, d below its upper edge: a1 + d tw = A / 2.
    const double d = (A / 2 - a1) / tw;
    const double wpl =
        a1 * (d + t1 / 2) + tw * d * d / 2 + tw * (hw - d) * (hw - d) / 2 + a2 * (hw - d + t2 / 2);
    const double mpl = fy * wpl / 1.1;
    const struct {
        const char* what;
        double mHead, mFoot, mki;
    } cases[] = {
        {"smaller flange compressed", 0, -150, mki(i2, 1.77)},
        {"larger flange compressed", 0, 150, mki(i1, 1.77)},
        {"moment of both signs", 100, 100, std::min(mki(i1, 2.54), mki(i2, 2.54))},
    };
    EXPECT_NEAR(cases[0].mki, 743, 1);
    EXPECT_NEAR(cases[1].mki, 1941, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder run(MonosymmetricText(b1, t1, hw, tw, b2, t2, L, 600, c.mHead, c.mFoot));
        RunColumnCalculation();
        auto b = run.Result();
        ASSERT_GE(b.size(), 16u);
        ASSERT_EQ(Word(b, 0), 0) << Word(b, 4) << " " << Word(b, 8) << " " << Word(b, 12);
        const std::int32_t S = Word(b, 56);
        EXPECT_EQ(Word(b, S), 21);  // a monosymmetric I of plates
        EXPECT_NEAR(Real(b, S + 4 * 16) / iy, 1, 1e-4);
        EXPECT_NEAR(Real(b, S + 4 * 17) / iz, 1, 1e-4);
        EXPECT_NEAR(Real(b, S + 4 * 21) / it, 1, 1e-4);
        EXPECT_NEAR(Real(b, S + 4 * 22) / iw, 1, 1e-4);
        EXPECT_NEAR(BlockD(b, 8) / c.mki, 1, 1e-3);  // Mki,d
        const double lamM = std::sqrt(mpl / c.mki);
        EXPECT_NEAR(BlockD(b, kLamM), lamM, 2e-3);
        EXPECT_NEAR(BlockD(b, kKapM), std::sqrt(1 / (std::pow(lamM, 4.0) + 1)), 1e-3);
    }
}

namespace {

// The check kinds of y and z of block D's entry of load case 1.
int BlockDKind(const std::vector<unsigned char>& b, int axis) {
    return Word(b, static_cast<std::size_t>(Word(b, 68 + 4 * 3) + 4 * (1 + axis)));
}
constexpr int kMki = 8, kUtil = 18;

}  // namespace

// A pinned channel under N, My and Mz at its head is checked for lateral-torsional buckling with
// both moments (El. 323), as it is under N and My: the head governs, psi = 0 in both planes
// (zeta 1.77, beta-M 1.8, kn 1, n 2.5), the axial term with kappa z of the weak axis, the Mz term
// Mz kz / Mpl,z,d with az = (2 beta-M,z - 4) lambda-z + alpha-pl,z - 1. The flexural check
// (El. 321) stays as it was. Expected values by hand from the channels' outlines
// (lateral_torsional_by_hand.py beside this file): U 260 (flanges sloped 8 %, t at b / 2 from
// the tip, r1 14, r2 7 mm), 4.5 m; UPE 300, 4 m; St 37.
TEST(ColumnKernel, ChannelUnderBothMomentsIsCheckedForLateralTorsionalBuckling) {
    const struct {
        EccentricHead column;
        double mki, el323, el321;
    } cases[] = {
        {{"U 260, N 250, My 30, Mz 5",
          0.260,
          0.090,
          0.010,
          0.014,
          0.014,
          240000,
          4.5,
          0.49,
          0.49,
          250,
          30,
          0,
          48.3,
          4820,
          317,
          442,
          2,
          0.0236,
          5,
          0.007,
          0.045,
          8},
         137.04,
         1.5175,
         1.3980},
        {{"U 260, N 100, My 25, Mz 1",
          0.260,
          0.090,
          0.010,
          0.014,
          0.014,
          240000,
          4.5,
          0.49,
          0.49,
          100,
          25,
          0,
          48.3,
          4820,
          317,
          442,
          2,
          0.0236,
          1,
          0.007,
          0.045,
          8},
         137.04,
         0.7359,
         0.7020},
        {{"UPE 300, N 250, My 40, Mz 3",
          0.300,
          0.100,
          0.0095,
          0.015,
          0.015,
          240000,
          4.0,
          0.49,
          0.49,
          250,
          40,
          0,
          56.6,
          7823,
          538,
          613,
          2,
          0.0289,
          3},
         248.34,
         0.9442,
         0.9129},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column.name);
        RunFolder run(EccentricHeadText(c.column));
        RunColumnCalculation();
        auto b = run.Result();
        ASSERT_GE(b.size(), 16u);
        ASSERT_EQ(Word(b, 0), 0) << Word(b, 4) << " " << Word(b, 8) << " " << Word(b, 12);
        const std::int32_t S = Word(b, 56), A = Word(b, 68), B = Word(b, 68 + 4);
        EXPECT_EQ(Word(b, S), 2);  // a channel
        EXPECT_NEAR(Real(b, S + 4 * 10) / (c.column.tableA * 1e-4), 1, 0.005);
        EXPECT_NEAR(Real(b, S + 4 * 16) / (c.column.tableIy * 1e-8), 1, 0.005);
        // The flexural check: both moments, the same utilisation about both axes.
        EXPECT_NEAR(Real(b, B + 4 * 18), c.el321, 1e-3);
        EXPECT_NEAR(Real(b, B + 92 + 4 * 19), c.el321, 1e-3);
        // The lateral-torsional check at the head, with both moments.
        EXPECT_NEAR(Real(b, A + 4 * 44), 0.0f, 1e-6);
        EXPECT_EQ(BlockDKind(b, 0), 3);
        EXPECT_EQ(BlockDKind(b, 1), 3);
        EXPECT_NEAR(BlockD(b, kMki), c.mki, 0.05);
        EXPECT_NEAR(BlockD(b, kUtil), c.el323, 1e-3);
    }
}

namespace {

// A pinned column of three plates (flange b1 x t1 at -z, web hw x tw, flange b2 x t2 at +z; St
// 37, 6 m) under N at the head and a transverse force F of plane 2 at midspan, given as the
// kernel reads it (F > 0 points towards +z and gives a negative stored My), at the face named by
// its letter; the axial load carries the letter "S". The force is the first load unless
// axialFirst. Turned, the section lies turned by 90 degrees (flanges at -y and +y, the web along
// y; the strong axis is z) and F is a force of plane 1 (F > 0 points towards +y).
std::string MidspanForceText(double b1, double t1, double hw, double tw, double b2, double t2,
                             double n, char letter, double force, bool axialFirst = false,
                             bool turned = false) {
    char axial[160], transverse[160], plates[400], buf[2048];
    std::snprintf(axial, sizeof axial,
                  " 1 G S 1.0 1.0\n 0. 0.\n 0. 0. %.1f\n 0. 0. 0. 0. 0\n 0. 0. 0. 0. 0\n", n);
    std::snprintf(transverse, sizeof transverse,
                  turned ? " 1 G %c 1.0 1.0\n 3. 0.\n 0. 0. 0.\n 0. 0. %.1f 0. 0\n 0. 0. 0. 0. 0\n"
                         : " 1 G %c 1.0 1.0\n 3. 0.\n 0. 0. 0.\n 0. 0. 0. 0. 0\n 0. 0. %.1f 0. 0\n",
                  letter, force);
    const std::string loads =
        axialFirst ? std::string(axial) + transverse : std::string(transverse) + axial;
    if (turned)
        std::snprintf(plates, sizeof plates,
                      " 0 %.5f 0. 90.\n %.5f %.5f 0\n 0 0. 0. 0.\n %.5f %.5f 0\n"
                      " 0 %.5f 0. 90.\n %.5f %.5f 0\n",
                      -(hw + t1) / 2, b1, t1, hw, tw, (hw + t2) / 2, b2, t2);
    else
        std::snprintf(plates, sizeof plates,
                      " 0 0. %.5f 0.\n %.5f %.5f 0\n 0 0. 0. 90.\n %.5f %.5f 0\n"
                      " 0 0. %.5f 0.\n %.5f %.5f 0\n",
                      -(hw + t1) / 2, b1, t1, hw, tw, (hw + t2) / 2, b2, t2);
    std::snprintf(buf, sizeof buf,
                  " Werkstoff: E, Grenzdicke, G\n 210000000. 0.04 81000000.\n"
                  " 240000. 360000. 78.5 0\n"
                  " Stab: Zwischenhalterungen, Knicklaengenbeiwerte, Laenge\n 0 0 0\n 0. 0. 0.\n"
                  " 6.000 0 0\n Lager: Freiheiten der Stabenden\n 1 0 0 1 1 0 0 0 1 1 0 1 0 1\n"
                  " Querschnitt\n 3 5 15\n%s"
                  " Lasten\n 2\n%s"
                  " Lastfaelle\n 1\n 1 0. 0. 0. 0. 0. 1\n"
                  " Stuetzenfuss\n 0.\n 0. 0. 0. 0. 0.\n 0 0. 0.\n 0. 0. 0\n Ende\n",
                  plates, loads.c_str());
    return buf;
}

}  // namespace

// The load position zp of the critical moment follows the direction of the load: a force that
// points from its face towards the shear centre destabilises (zp < 0), one that points away
// stabilises, whichever face the letter names and whether the section is monosymmetric; the face
// is that of the load itself. N 300 kN, F 60 kN at midspan (90 kNm; zeta 1.35, beta-M 1.4,
// welded: n 2):
//   Mki,d = zeta Nki,d (sqrt(c^2 + 0.25 e^2) + 0.5 e), e = zp + beta-y,
// the monosymmetric I (250 x 16 at -z, 360 x 8, 160 x 12 at +z) with Nki,z,d = 1305.6 kN and
// beta-y = -0.2231 m when its smaller (+z) flange is compressed (F towards -z), +0.2231 when the
// larger is; the faces lie 0.3186 m (+z) and 0.0694 m (-z) from the shear centre. The doubly
// symmetric I (200 x 15, 360 x 8, 200 x 15) with Nki,d = 1047.6 kN, faces 0.195 m away; turned
// by 90 degrees it gives the same values with its loads across y. Values by hand
// (lateral_torsional_by_hand.py beside this file).
TEST(ColumnKernel, TransverseLoadPositionByTheLoadsDirection) {
    const struct {
        const char* what;
        double b1, t1, b2, t2;
        char letter;
        double force;
        bool axialFirst;
        double mki, kapM, util;
        bool turned = false;
    } cases[] = {
        {"monosymmetric, on the compressed +z flange towards -z", 0.25, 0.016, 0.16, 0.012, 'U',
         -60, false, 134.23, 0.4464, 1.1363},
        {"the same, the letter on the second load", 0.25, 0.016, 0.16, 0.012, 'U', -60, true,
         134.23, 0.4464, 1.1363},
        {"monosymmetric, on the tension -z flange towards -z", 0.25, 0.016, 0.16, 0.012, 'O', -60,
         false, 270.17, 0.7086, 0.8754},
        {"monosymmetric, on the compressed -z flange towards +z", 0.25, 0.016, 0.16, 0.012, 'O', 60,
         false, 541.01, 0.8954, 0.7827},
        {"doubly symmetric, at -z towards -z", 0.20, 0.015, 0.20, 0.015, 'O', -60, false, 539.17,
         0.8725, 0.7467},
        {"doubly symmetric, at +z towards -z", 0.20, 0.015, 0.20, 0.015, 'U', -60, false, 263.39,
         0.6573, 0.8521},
        {"doubly symmetric, at -z towards +z", 0.20, 0.015, 0.20, 0.015, 'O', 60, false, 263.39,
         0.6573, 0.8521},
        {"doubly symmetric, at the shear centre", 0.20, 0.015, 0.20, 0.015, 'S', 60, false, 376.85,
         0.7803, 0.7847},
        {"turned, at -y towards -y", 0.20, 0.015, 0.20, 0.015, 'O', -60, false, 539.17, 0.8725,
         0.7467, true},
        {"turned, at -y towards +y", 0.20, 0.015, 0.20, 0.015, 'O', 60, false, 263.39, 0.6573,
         0.8521, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder run(MidspanForceText(c.b1, c.t1, 0.36, 0.008, c.b2, c.t2, 300, c.letter, c.force,
                                       c.axialFirst, c.turned));
        RunColumnCalculation();
        auto b = run.Result();
        ASSERT_GE(b.size(), 16u);
        ASSERT_EQ(Word(b, 0), 0) << Word(b, 4) << " " << Word(b, 8) << " " << Word(b, 12);
        EXPECT_NEAR(Real(b, Word(b, 68) + 4 * 44), 3.0f, 1e-5);  // the midspan point governs
        EXPECT_NEAR(BlockD(b, kMki), c.mki, 0.05);
        EXPECT_NEAR(BlockD(b, kKapM), c.kapM, 1e-4);
        EXPECT_NEAR(BlockD(b, kUtil), c.util, 1e-3);
    }
}

// Type code 21 chooses the buckling curves of its kinds; a monosymmetric I of plates stays
// monosymmetric under it, and its critical moment takes beta-y as under type codes 0 and 11. The
// I of the test above under N 500 kN and a uniform My of +120 kNm (the smaller flange
// compressed): psi 1, zeta 1.0, kn 0.8, beta-M 1.1; Mki,d = 172.81 kNm (223.49 without beta-y),
// kappa-M 0.5001, El. 320 1.5622; curves "c" / "c". By hand (lateral_torsional_by_hand.py).
TEST(ColumnKernel, TypeCode21KeepsTheMonosymmetry) {
    for (const int typeCode : {0, 11, 21}) {
        SCOPED_TRACE(typeCode);
        std::string text =
            MonosymmetricText(0.25, 0.016, 0.36, 0.008, 0.16, 0.012, 6.0, 500, 120, -120);
        text = Replace(text, " 240000. 360000. 78.5 0\n",
                       " 240000. 360000. 78.5 " + std::to_string(typeCode) + "\n");
        RunFolder run(text);
        RunColumnCalculation();
        auto b = run.Result();
        ASSERT_GE(b.size(), 16u);
        ASSERT_EQ(Word(b, 0), 0) << Word(b, 4) << " " << Word(b, 8) << " " << Word(b, 12);
        const std::int32_t X = Word(b, 64);
        EXPECT_EQ(Word(b, X + 4 * 9), 'c');
        EXPECT_EQ(Word(b, X + 4 * 10), 'c');
        EXPECT_NEAR(BlockD(b, kMki), 172.81, 0.05);
        EXPECT_NEAR(BlockD(b, kKapM), 0.5001, 1e-4);
        EXPECT_NEAR(BlockD(b, kUtil), 1.5622, 1e-3);
    }
}

// Block D keeps, besides zeta and Mki,d, what the critical moment was made of: the critical force
// (Nki,z,d of the weak axis for the monosymmetric I, the member's Nki,d otherwise), the load
// position zp of the case and the monosymmetry term beta-y (0 without it); block X keeps the zp
// of the governing case. The cases of the tests above, by hand (lateral_torsional_by_hand.py).
TEST(ColumnKernel, CriticalMomentKeepsWhatItWasMadeOf) {
    const struct {
        const char* what;
        std::string text;
        double force, zp, betaY;
    } cases[] = {
        {"monosymmetric, F on the compressed flange",
         MidspanForceText(0.25, 0.016, 0.36, 0.008, 0.16, 0.012, 300, 'U', -60), 1305.6, -0.3186,
         -0.2231},
        {"monosymmetric, F on the compressed larger flange",
         MidspanForceText(0.25, 0.016, 0.36, 0.008, 0.16, 0.012, 300, 'O', 60), 1305.6, -0.0694,
         0.2231},
        {"monosymmetric, uniform moment",
         MonosymmetricText(0.25, 0.016, 0.36, 0.008, 0.16, 0.012, 6.0, 500, 120, -120), 1305.6, 0,
         -0.2231},
        {"doubly symmetric, F pointing away from the shear centre",
         MidspanForceText(0.20, 0.015, 0.36, 0.008, 0.20, 0.015, 300, 'O', -60), 1047.6, 0.195, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder run(c.text);
        RunColumnCalculation();
        auto b = run.Result();
        ASSERT_GE(b.size(), 16u);
        ASSERT_EQ(Word(b, 0), 0) << Word(b, 4) << " " << Word(b, 8) << " " << Word(b, 12);
        const std::int32_t X = Word(b, 64);
        EXPECT_NEAR(BlockD(b, 20), c.force, 0.05);  // word 24
        EXPECT_NEAR(BlockD(b, 21), c.zp, 1e-4);     // word 25
        EXPECT_NEAR(BlockD(b, 22), c.betaY, 1e-4);  // word 26
        EXPECT_NEAR(Real(b, X + 4 * 23), c.zp, 1e-4);
    }
}
