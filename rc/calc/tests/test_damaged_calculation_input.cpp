// Calculation runs on input that the element tables must refuse: steel numbers outside the steel
// records, a geometry element longer than the work array holds, sub-shapes whose point count
// does not fit their element. Each run ends with error 999 and "BEARBEITUNG MIT FEHLER", and no
// result file is left.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "calc_fixture.h"
#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "rc/calc/driver.h"
#include "rc/calc/protocol.h"

namespace {

const std::string kDone = " .............BEARBEITUNG BEENDET.............";
const std::string kFailed = " ........... BEARBEITUNG MIT FEHLER .......";

class DamagedInput : public calctest::WorkFolder {
protected:
    int Run() {
        int IERR = 0;
        Rsbram(IERR);
        rt::close_unit(kProtocolUnit);
        return IERR;
    }
    std::string LastLine() {
        const auto lines = calctest::Lines("ARB8.LST");
        return lines.empty() ? "" : lines.back();
    }
    // The keyed file with its text changed, as ARB1 of the work folder.
    void WriteChanged(const std::string& keyed, const std::string& from, const std::string& to) {
        std::ifstream in(calctest::DataFile(keyed));
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        const std::size_t at = s.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
        const std::string name = (dir_ / "changed.dat").string();
        std::ofstream(name) << s;
        static KeyedData data;
        data = KeyedData{};
        Readat(name, data);
        Readf(name, data);
        Readfe(name, data);
        std::vector<float> A(kWorkCells, 0.0f);
        float D[20];
        int st = 0, U = 0;
        Tbinit(kWorkCells, A.data(), 0, D, st, U);
        Wridat(kWorkCells, A.data(), D, data, st);
        ASSERT_EQ(st, 0);
        calctest::WriteStore("ARB1", A, D);
    }
};

TEST_F(DamagedInput, SteelNumbersOutsideTheSteelRecordsAreRefused) {
    const std::string bar = " 0.0005  3 1";
    struct Case {
        const char* steel;
        int ierr;
    } cases[] = {{"3", 999}, {"0", 999}, {"99", 999}, {"30000", 999}, {"-1000", 999}, {"2", 0}};
    for (const Case& c : cases) {
        WriteChanged("bar_steel_3_of_two.dat", bar, std::string(" 0.0005  ") + c.steel + " 1");
        EXPECT_EQ(Run(), c.ierr) << c.steel;
        EXPECT_EQ(LastLine().rfind(c.ierr == 0 ? kDone : kFailed, 0), 0u)
            << c.steel << ": " << LastLine();
        EXPECT_EQ(Exists("ARB8"), c.ierr == 0) << c.steel;
        rt::close_all_units();
        std::filesystem::remove("ARB8");
        std::filesystem::remove("ARB8.LST");
    }
}

// The element of type `type` found in A (its cell), 0 when there is none.
int ElementOf(std::vector<float>& A, float* D, int type) {
    int key[kKeyChars] = {0, 0, 0, 1, 0, type, 0, 0};
    int P = 0, data, ilen, cnt, high, next, st;
    Esinft(kWorkCells, A.data(), 0, D, 1, int(D[6]), kKeyChars, key, 1, 1, P, data, ilen, cnt, high,
           next, st);
    return P;
}

TEST_F(DamagedInput, GeometryElementLongerThanTheArrayIsRefused) {
    // The geometry element claims 20000 cells (its length word, cell P + 2).
    calctest::WriteArb1("rect_member.dat", [](std::vector<float>& A, float* D) {
        const int P = ElementOf(A, D, 4);
        ASSERT_GT(P, 0);
        int L = 0, w6 = 0;
        Mseqri(A[P + 1], L, w6);
        Mseqir(A[P + 1], 20000, w6);
    });
    EXPECT_EQ(Run(), 999);
    EXPECT_EQ(LastLine().rfind(kFailed, 0), 0u) << LastLine();
    EXPECT_FALSE(Exists("ARB8"));
}

TEST_F(DamagedInput, SubShapePointCountsOutsideTheirElementAreRefused) {
    // The rectangle's header (kind 2) turned into a polygon (kind 1) of n points: a negative
    // count, and counts whose points lie beyond the element.
    for (const int n : {-5, -1, 3, 30000}) {
        calctest::WriteArb1("rect_member.dat", [n](std::vector<float>& A, float* D) {
            const int P = ElementOf(A, D, 4);
            ASSERT_GT(P, 0);
            int keyLen = kKeyChars, key[kKeyChars], K, c, h, chars = 0, word = 0, pos = 0, st = 0;
            Eginft(kWorkCells, A.data(), D, P, keyLen, key, 1, pos, word, chars, nullptr, 0, K, c,
                   h, st);
            ASSERT_EQ(st, 0);
            Mseqir(A[pos - 1], 1, n);
        });
        EXPECT_EQ(Run(), 999) << n;
        EXPECT_EQ(LastLine().rfind(kFailed, 0), 0u) << n << ": " << LastLine();
        EXPECT_FALSE(Exists("ARB8")) << n;
        rt::close_all_units();
    }
}

}  // namespace
