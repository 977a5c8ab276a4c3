// Regular design of the rectangle 0.3 x 0.5 m (B25, BSt 420, DIN) with bars at z = -0.2 and +0.2,
// and a calculation run on keyed data that goes through every bending check.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "calc2_section_fixture.h"
#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "rc/calc/comm1.h"
#include "rc/calc/regular_design.h"
#include "runtime/units.h"

namespace {

using calc2_test::Bar;
using calc2_test::LoadRectangle;

const Bar kLayers[2] = {{0.0f, -0.20f, 0, 0.004f, 0.0f, 1}, {0.0f, 0.20f, 0, 0.004f, 0.0f, 2}};

void Load(int norm = 1) {
    LoadRectangle(kLayers, 2, norm);
    comm1.IGART = 2;
    comm1.XDGR = 0.53846157f;
}

TEST(RegularDesign, BendingBelowTheLimitNeedsNoCompressionSteel) {
    Load();
    comm1.SMY = 150.0f;
    Rsbreb();
    const Comm1& c = comm1;
    // As1 = 1.75 M / (d zeta s1) with zeta from the concrete integrals at the final xi.
    float ec, e1, e2, nu, mu, s1, s2;
    Rsbrec(c.KX, 0.5f / 0.45f, 0.05f / 0.45f, ec, e1, e2, nu, mu, s1, s2);
    EXPECT_NEAR(mu, 262.5f / (0.3f * 0.45f * 0.45f * 17500.0f), 0.0005f);
    EXPECT_NEAR(c.AS[0], 262.5f / (0.45f * (mu / nu) * 420000.0f), 1e-7f);
    EXPECT_NEAR(c.AS[0], 0.00164f, 0.00164f * 0.01f);
    EXPECT_FLOAT_EQ(c.AS[1], 0.0f);
    EXPECT_LT(c.KX, 0.53846157f);
    EXPECT_FLOAT_EQ(c.GAMMAE, 1.75f);
    EXPECT_FLOAT_EQ(c.PHI, 1.5707963f);
    EXPECT_FLOAT_EQ(c.MYU, 150.0f);
    EXPECT_EQ(c.NBARI, 2);
    // The plane: the edge strain at the top, the axis at the depth xi d.
    EXPECT_NEAR(c.PN, 0.25f - 0.45f * c.KX, 1e-5f);
    EXPECT_NEAR(c.EPSUR + c.EPSK * 0.25f, ec, 1e-4f);
    EXPECT_EQ(c.NFEHL, 0);
}

TEST(RegularDesign, AboveTheLimitTheCompressionLayerTakesTheExcess) {
    Load();
    comm1.SMY = 300.0f;
    Rsbreb();
    const Comm1& c = comm1;
    EXPECT_FLOAT_EQ(c.KX, 0.53846157f);
    float ec, e1, e2, nu, mu, s1, s2;
    Rsbrec(c.XDGR, 0.5f / 0.45f, 0.05f / 0.45f, ec, e1, e2, nu, mu, s1, s2);
    const float m = 525.0f / (0.3f * 0.45f * 0.45f * 17500.0f);
    const float as2 = -0.45f * (m - mu) * 17500.0f * 0.45f * 0.3f / (0.4f * s2);
    EXPECT_NEAR(c.AS[1], as2, 1e-7f);
    EXPECT_NEAR(c.AS[0], (nu * 17500.0f * 0.45f * 0.3f - as2 * s2) / s1, 1e-7f);
    EXPECT_GT(c.AS[1], 0.0f);
    EXPECT_FLOAT_EQ(s2, -420000.0f);
}

TEST(RegularDesign, TensionBetweenTheLayers) {
    Load();
    comm1.SN = 500.0f;
    comm1.SMY = 20.0f;
    Rsbreb();
    const Comm1& c = comm1;
    // e = 0.04 m above the mid-height; the lever rule over 0.4 m with 1.75 x 500 kN.
    EXPECT_NEAR(c.AS[0], 0.24f * 875.0f / 420000.0f / 0.4f, 1e-8f);
    EXPECT_NEAR(c.AS[1], 0.16f * 875.0f / 420000.0f / 0.4f, 1e-8f);
    EXPECT_FLOAT_EQ(c.KX, -99999.0f);
    EXPECT_FLOAT_EQ(c.EPSK, 0.0f);
}

TEST(RegularDesign, NegativeMomentMirrorsLayersAndAxis) {
    Load();
    comm1.SMY = 150.0f;
    Rsbreb();
    const float as = comm1.AS[0];
    Load();
    comm1.SMY = -150.0f;
    Rsbreb();
    EXPECT_NEAR(comm1.AS[1], as, as * 1e-4f);
    EXPECT_FLOAT_EQ(comm1.AS[0], 0.0f);
    EXPECT_FLOAT_EQ(comm1.PHI, -1.5707963f);
    EXPECT_FLOAT_EQ(comm1.MYU, -150.0f);
}

TEST(RegularDesign, FactorOfTheNormWord) {
    // The Eurocode designs with the forces as they are: 262.5 kNm there needs what 150 kNm needs
    // under DIN's 1.75 (same materials, the limit depth kept).
    Load();
    comm1.SMY = 150.0f;
    Rsbreb();
    const float din = comm1.AS[0];
    Load(0);
    comm1.SMY = 262.5f;
    Rsbreb();
    EXPECT_FLOAT_EQ(comm1.GAMMAE, 1.0f);
    EXPECT_NEAR(comm1.AS[0], din, din * 1e-4f);
}

TEST(RegularDesign, SectionWithoutTwoLayersEndsWithAnError) {
    LoadRectangle(kLayers, 1);
    comm1.IGART = 2;
    comm1.SMY = 100.0f;
    Rsbreb();
    ASSERT_EQ(comm1.NFEHL, 1);
    EXPECT_EQ(comm1.IFEHL[0][0], 157);
}

// rc-keyed and rc-calc on one member whose cuts request the regular design, the strain check,
// the service stresses and the forces for prescribed strains.
class CheckRun : public ::testing::Test {
protected:
    static constexpr int kCells = 32767;
    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        dir_ = fs::temp_directory_path() / ("calc3_run_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string bin = KORVANE_BIN_DIR;
        const std::string data = std::string(KORVANE_TEST_DIR) + "/data/calc3_member.dat";
        const std::string keyed = bin + "/rc-keyed " + data + " " + (dir_ / "ARB1").string();
        ASSERT_EQ(std::system(keyed.c_str()), 0) << keyed;
        const std::string calc = bin + "/rc-calc " + dir_.string() + " > /dev/null";
        ASSERT_EQ(std::system(calc.c_str()), 0) << calc;
        rt::OpenOptions o;
        o.status = rt::OpenStatus::Old;
        o.form = rt::Form::Unformatted;
        ASSERT_EQ(rt::open_unit(1, (dir_ / "ARB8").string(), o), rt::kIoOk);
        int st = 0;
        Tbinit(kCells, cells_, 0, descriptor_, st, used_);
        Datget(kCells, cells_, 0, descriptor_, st, used_, 1);
        rt::close_unit(1);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }
    static const float* Result(int type, int ctype, int cnum) {
        int key[8] = {0, 0, 0, 1, 0, type, ctype, cnum};
        int P = 0, data = 0, ilen = 0, count = 0, high = 0, next = 0, st = 0;
        Esinft(kCells, cells_, 0, descriptor_, 0, 0, 8, key, 0, 0, P, data, ilen, count, high, next,
               st);
        return P == 0 ? nullptr : cells_ + data - 1;
    }
    static inline std::filesystem::path dir_;
    static inline float cells_[kCells];
    static inline float descriptor_[kZeidEntries];
    static inline int used_ = 0;
};

TEST_F(CheckRun, EveryBendingCheckLeavesItsResult) {
    ASSERT_GT(used_, 0);
    struct Want {
        int type, ctype, length;
    } wants[] = {{16, 9, 48}, {18, 9, 24}, {19, 13, 24}, {20, 30, 16}};
    for (const Want& w : wants) {
        const float* r = Result(w.type, w.ctype, 1);
        ASSERT_NE(r, nullptr) << w.type;
        for (int k = 0; k < w.length; ++k) EXPECT_TRUE(std::isfinite(r[k])) << w.type << " " << k;
    }
    // The regular design of cut 1 carries its 150 kNm (type 16: ERFAS, N, MY at 1, 4, 5).
    const float* design = Result(16, 9, 1);
    EXPECT_NEAR(design[5], 150.0f, 0.5f);
    EXPECT_NEAR(design[1], 1.0f, 0.02f);
}

}  // namespace
