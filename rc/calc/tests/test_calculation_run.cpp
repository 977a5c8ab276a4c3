// Whole runs of the calculation on ARB1 files: the protocol's end, ARB8 and its order, and the
// runs that end with an error.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "calc_fixture.h"
#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "rc/calc/driver.h"
#include "rc/calc/protocol.h"
#include "runtime/unformatted.h"

namespace {

using calctest::Element;

// A good run must end with exactly kDone, while kFailed is compared as a prefix only, because more
// text, such as the error number 999, follows it on the same line.
const std::string kDone = " .............BEARBEITUNG BEENDET.............";
const std::string kFailed = " ........... BEARBEITUNG MIT FEHLER .......";

// Each test puts an ARB1 in the work folder, calls Run() and then judges three things: the
// returned code, the protocol ARB8.LST, and the elements either in ARB8 or, when a failed run
// leaves no ARB8, in the work array.
class CalculationRun : public calctest::WorkFolder {
protected:
    // Closing the protocol unit after the calculation lets the tests read ARB8.LST back complete
    // and lets a test call Run() more than once.
    int Run() {
        int IERR = 0;
        Rsbram(IERR);
        rt::close_unit(kProtocolUnit);
        return IERR;
    }
    // An empty protocol yields an empty string, which matches neither closing line, so the test
    // fails instead of calling back() on an empty vector.
    std::string LastLine() {
        const auto lines = calctest::Lines("ARB8.LST");
        return lines.empty() ? "" : lines.back();
    }
    // The elements of the work array after the run.
    std::vector<Element> Array() { return calctest::Elements(CalcWorkArray(), zeid.descriptor); }
    static bool Has(const std::vector<Element>& all, std::vector<int> key) {
        for (const Element& e : all)
            if (e.key == key) return true;
        return false;
    }
};

TEST_F(CalculationRun, MissingSectionValuesEndWithError999AndNoResults) {
    // The planted file gives the later check its meaning: ARB8 can be absent afterwards only if
    // the run removed it.
    std::ofstream("ARB8") << "results of an earlier run";
    calctest::WriteArb1("no_section_values.dat");
    EXPECT_EQ(Run(), 999);
    EXPECT_EQ(LastLine().rfind(kFailed, 0), 0u) << LastLine();
    EXPECT_NE(LastLine().find("999"), std::string::npos);
    EXPECT_FALSE(Exists("ARB8"));  // the stale result file is gone as well
    // With no ARB8 to read, the error has to be looked up in the work array. A 19 in the second
    // place of the key marks an error element. Several elements may share this key, so the loop
    // accepts the error code 3 in any of them.
    bool found = false;
    for (const Element& e : Array())
        if (e.key == std::vector<int>{0, 19, 0, 1, 0, 0, 0, 0} && !e.words.empty())
            found = found || e.words[0] == 3.0f;
    EXPECT_TRUE(found);
}

TEST_F(CalculationRun, ErrorFreeMemberWritesArb8InputFirstThenResults) {
    calctest::WriteArb1("rect_member.dat");
    // Read before the run, so that the comparison below holds whatever the run does to its input.
    const auto input = calctest::StoreElements("ARB1");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(LastLine(), kDone);
    ASSERT_TRUE(Exists("ARB8"));
    const auto out = calctest::StoreElements("ARB8");
    // At least three elements must follow the input, otherwise out[r] to out[r + 2] below would
    // read past the end.
    ASSERT_GT(out.size(), input.size() + 2);
    for (size_t i = 0; i < input.size(); ++i) {
        EXPECT_EQ(out[i].key, input[i].key) << i;
        if (input[i].key[5] == 3) {
            // The section values are computed into the record during the run.
            EXPECT_NEAR(out[i].words[0], 0.15f, 1e-6);
            // Second moment of area of a rectangle 0.3 x 0.5 m: 0.3 x 0.5^3 / 12 = 0.003125,
            // matching the area 0.3 x 0.5 = 0.15 in the first word.
            EXPECT_NEAR(out[i].words[8], 0.003125f, 1e-7);
            EXPECT_EQ(out[i].words[14], 1.0f);
        } else {
            // Compared without tolerance: all other input elements must pass through the run bit
            // for bit in value.
            EXPECT_EQ(out[i].words, input[i].words) << i;
        }
    }
    // Design, bar areas, bearing capacity of combination (9, 1), then its error elements.
    const size_t r = input.size();
    EXPECT_EQ(out[r].key, (std::vector<int>{0, 0, 0, 1, 0, 16, 9, 1}));
    // 24 words are the block of one cut; the member with two cuts in the next test gets 48.
    EXPECT_EQ(out[r].words.size(), 24u);
    EXPECT_EQ(out[r + 1].key, (std::vector<int>{0, 0, 0, 1, 0, 26, 9, 1}));
    EXPECT_EQ(out[r + 1].words.size(), 3u);  // member number and two bars
    EXPECT_EQ(out[r + 2].key, (std::vector<int>{0, 0, 0, 1, 0, 17, 9, 1}));
    for (size_t i = r + 3; i < out.size(); ++i)
        EXPECT_EQ(out[i].key[1], 19) << "only error elements follow the results";

    const auto lines = calctest::Lines("ARB8.LST");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], " MASSIVBAU-TESTRAHMEN------------------------------");
    bool integers = false;
    for (const std::string& l : lines) integers = integers || l.rfind("INT:", 0) == 0;
    EXPECT_TRUE(integers);
}

TEST_F(CalculationRun, EveryCheckOfEveryCombinationTypeInOrder) {
    calctest::WriteArb1("full_member.dat");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(LastLine(), kDone);
    // Result elements in the order the member driver runs the combinations; the accidental
    // combination (11) is counted but not run with the DIN norm.
    std::vector<std::vector<int>> results;
    // The second key place drops error elements, the range 16 to 26 drops the input. What remains
    // is kind, combination type, combination number and word count, kept in file order because the
    // comparison checks the order too.
    for (const Element& e : calctest::StoreElements("ARB8"))
        if (e.key[1] == 0 && e.key[5] >= 16 && e.key[5] <= 26)
            results.push_back({e.key[5], e.key[6], e.key[7], int(e.words.size())});
    const std::vector<std::vector<int>> expected = {
        {16, 9, 1, 48},  {26, 9, 1, 6},   {17, 9, 1, 48},  {18, 9, 1, 24},
        {16, 10, 1, 48}, {26, 10, 1, 6},  {17, 10, 1, 48}, {18, 10, 1, 24},
        {21, 10, 1, 50}, {19, 13, 1, 24}, {20, 30, 1, 16},
    };
    EXPECT_EQ(results, expected);
    // Cut 2 of combination 10 carries shear forces only: a rectangle with QY = 0 gets the lever
    // arm 0.95 d (d = 0.45 m to the bars) without a design.
    for (const Element& e : calctest::StoreElements("ARB8"))
        if (e.key == std::vector<int>{0, 0, 0, 1, 0, 16, 10, 1}) {
            // Words 0 to 23 belong to cut 1, so cut 2 starts at 24 and its lever arm is word 24 +
            // 17 = 41. The size must be certain before indexing that far. Expected is 0.95 x 0.45
            // = 0.4275 m.
            ASSERT_EQ(e.words.size(), 48u);
            EXPECT_EQ(e.words[24 + 13], 0.0f);                   // YB
            EXPECT_EQ(e.words[24 + 14], 0.0f);                   // ZB
            EXPECT_NEAR(e.words[24 + 17], 0.95f * 0.45f, 1e-5);  // ZZ
        }
    int standard = 0;
    for (const std::string& l : calctest::Lines("ARB8.LST"))
        standard += l == " STANDARDQUERSCHNITTE";
    // The heading belongs to the protocol once, however many cuts and combinations are run.
    EXPECT_EQ(standard, 1);
    // The shear loop ran for both cuts of combination 10.
    int shear = 0;
    for (const std::string& l : calctest::Lines("ARB8.LST"))
        shear += l.find(".....QUERKRAFTNACHWEIS BEENDET.....") != std::string::npos;
    EXPECT_EQ(shear, 2);
}

TEST_F(CalculationRun, Arb1LargerThanTheWorkArrayIsRefused) {
    // The two counts need separate bounds: 12000 is too large, while -5 would slip through a check
    // against the upper limit alone. The data record is the same in both cases, so the header
    // decides.
    for (int count : {12000, -5}) {
        {
            rt::OpenOptions o;
            o.form = rt::Form::Unformatted;
            o.status = rt::OpenStatus::Unknown;
            ASSERT_EQ(rt::open_unit(1, "ARB1", o), rt::kIoOk);
            rt::RecordWriter head;
            head.i16(std::int16_t(count));
            rt::write_record(1, head.record());
            std::vector<float> cells(12000, 0.0f);
            rt::write_record(1, cells.data(), cells.size() * 4);
            // Closed before the run so that both records are on disk when the calculation opens
            // the file.
            rt::close_unit(1);
        }
        EXPECT_EQ(Run(), 1) << count;
        EXPECT_EQ(LastLine().rfind(kFailed, 0), 0u) << LastLine();
        EXPECT_FALSE(Exists("ARB8"));
    }
}

TEST_F(CalculationRun, RefusedResultElementStopsTheRun) {
    // A filler element leaves too little room for the result elements.
    calctest::WriteArb1("rect_member.dat", [](std::vector<float>& A, float* D) {
        const int key[kKeyChars] = {0, 0, 0, 1, 0, 40, 0, 0};
        static const float words[2000] = {};
        // D[6] serves as the number of cells in use, so it is read anew after insertions to see
        // how much room is left.
        int low = 0, U = int(D[6]), P = 0, mode = 0, data = 0, st = 0;
        Ebinft(kWorkCells, A.data(), 0, D, low, U, P, kKeyChars, key, 1, mode, 2000, 0, words, data,
               st);
        // Fillers of 2000 words are added while another one still leaves more than 30 cells.
        for (int e = 2; st == 0 && int(D[6]) + 2000 < kWorkCells - 30; ++e) {
            mode = 1;
            Ebinft(kWorkCells, A.data(), 0, D, low, U, P, kKeyChars, key, e, mode, 2000, 0, words,
                   data, st);
        }
        // When the loop ends for lack of room, D[6] + 2000 >= kWorkCells - 30, so rest is at most
        // 2000 and stays within the words array. Afterwards no more than 30 cells are free, too
        // few for a run's results.
        const int rest = kWorkCells - int(D[6]) - 30;
        mode = 1;
        Ebinft(kWorkCells, A.data(), 0, D, low, U, P, kKeyChars, key, 99, mode, rest, 0, words,
               data, st);
    });
    // Captured and dropped, to keep whatever the run writes there out of the test output; the
    // refusal itself is looked for in the protocol.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(LastLine().rfind(kFailed, 0), 0u) << LastLine();
    bool refused = false;
    for (const std::string& l : calctest::Lines("ARB8.LST"))
        refused = refused || l.find("ERGEBNISELEMENT NICHT ANGELEGT") != std::string::npos;
    EXPECT_TRUE(refused);
    EXPECT_FALSE(Exists("ARB8"));
}

TEST_F(CalculationRun, GapInTheCombinationNumbersIsSkipped) {
    calctest::WriteArb1("rect_member.dat", [](std::vector<float>& A, float* D) {
        // Combination type 9, number 3, is added without a number 2. In the input, type and number
        // stand in places 5 and 6 (from zero); in a result, place 5 holds the kind of result and
        // they move to 6 and 7.
        const int key[kKeyChars] = {0, 0, 0, 1, 0, 9, 3, 1};
        const float words[4] = {0.0f, 0.0f, 50.0f, 0.0f};
        int low = 0, U = int(D[6]), P = 0, mode = 0, data = 0, st = 0;
        Ebinft(kWorkCells, A.data(), 0, D, low, U, P, kKeyChars, key, 1, mode, 4, 0, words, data,
               st);
    });
    ASSERT_EQ(Run(), 0);
    const auto out = calctest::StoreElements("ARB8");
    EXPECT_TRUE(Has(out, {0, 0, 0, 1, 0, 16, 9, 1}));
    EXPECT_FALSE(Has(out, {0, 0, 0, 1, 0, 16, 9, 2}));
    // Number 3 must still be calculated: a search that stopped at the first missing number would
    // lose it.
    EXPECT_TRUE(Has(out, {0, 0, 0, 1, 0, 16, 9, 3}));
}

TEST_F(CalculationRun, SectionBeyondThePointListIsRefusedByTheTables) {
    // The rectangle replaced by a polygon of 320 corners.
    calctest::WriteArb1("rect_member.dat", [](std::vector<float>& A, float* D) {
        std::vector<float> words;
        float head = 0.0f;
        // The first cell packs two integers, the second being the corner count; with 320
        // coordinate pairs the element has 1 + 640 = 641 words.
        Mseqir(head, 1, 320);
        words.push_back(head);
        for (int i = 0; i < 320; ++i) {
            const float a = 6.283185f * float(i) / 320.0f;
            words.push_back(0.3f * std::cos(a));
            words.push_back(0.3f * std::sin(a));
        }
        // Type 4 made dead; the new geometry element added.
        int key[kKeyChars] = {0, 0, 0, 1, 0, 4, 0, 0};
        int P = 0, data, ilen, cnt, high, next, st;
        Esinft(kWorkCells, A.data(), 0, D, 1, int(D[6]), kKeyChars, key, 1, 1, P, data, ilen, cnt,
               high, next, st);
        // P counts from 1, so a search without a hit would make A[P - 1] point before the array.
        // The ASSERT leaves only this lambda, not the whole test.
        ASSERT_GT(P, 0);
        int tag = 0, w2 = 0;
        // The cell holds two packed integers. Only the first is replaced by -19; the second is
        // written back as it was read.
        Mseqri(A[P - 1], tag, w2);
        Mseqir(A[P - 1], -19, w2);
        const int k2[kKeyChars] = {0, 0, 0, 1, 0, 4, 0, 0};
        int low = 0, U = int(D[6]), mode = 0;
        P = 0;
        Ebinft(kWorkCells, A.data(), 0, D, low, U, P, kKeyChars, k2, 1, mode, int(words.size()), 0,
               words.data(), data, st);
        ASSERT_EQ(st, 0);
    });
    EXPECT_EQ(Run(), 999);
    EXPECT_FALSE(Exists("ARB8"));
    bool found = false;
    // The refusal must name the geometry element (4) and the corner count it met (320).
    for (const Element& e : Array())
        if (e.key == std::vector<int>{0, 19, 0, 1, 0, 4, 0, 0} && e.words.size() >= 3)
            found = found || (e.words[0] == 4.0f && e.words[2] == 320.0f);
    EXPECT_TRUE(found);
}

TEST_F(CalculationRun, CommandsRunTheCalculationInAFolder) {
    const std::string bin = KORVANE_BIN_DIR;
    const std::string dir = dir_.string();
    auto run = [](const std::string& cmd) {
        const int s = std::system(cmd.c_str());
        // A command that did not exit normally gives -1, which no exit status can equal, so it
        // never passes for an expected result.
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    };
    ASSERT_EQ(run(bin + "/rc-keyed " + calctest::DataFile("rect_member.dat") + " " + dir + "/ARB1"),
              0);
    EXPECT_EQ(run(bin + "/rc-calc " + dir + " > " + dir + "/out.txt"), 0);
    EXPECT_EQ(calctest::Lines(dir + "/out.txt").at(0), kDone);
    EXPECT_TRUE(Exists("ARB8"));

    ASSERT_EQ(
        run(bin + "/rc-keyed " + calctest::DataFile("no_section_values.dat") + " " + dir + "/ARB1"),
        0);
    // An exit status keeps only the low eight bits, so 999 arrives as 999 - 3 x 256 = 231. The
    // folder still holds ARB8 from the good run above, so its absence below shows that it was
    // removed.
    EXPECT_EQ(run(bin + "/rc-calc " + dir + " > " + dir + "/out.txt"), 999 % 256);
    EXPECT_EQ(calctest::Lines(dir + "/out.txt").at(0).rfind(kFailed, 0), 0u);
    EXPECT_FALSE(Exists("ARB8"));

    EXPECT_EQ(run(bin + "/rc-keyed " + calctest::DataFile("too_many_values.dat") + " " + dir +
                  "/X 2> " + dir + "/err.txt"),
              1);
    EXPECT_EQ(calctest::Lines(dir + "/err.txt").at(0), " FEHLER ZU VIELE ELEMENTE IN ZEILE");
}

}  // namespace
