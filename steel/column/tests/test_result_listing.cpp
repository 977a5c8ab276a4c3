// The result array and the driver's pieces: the file read word by word, the governing-case
// selection from the result file, and the message of a recorded kernel error from "stst.err".
#include <gtest/gtest.h>

#include "steel/column/result_listing.h"
#include "steel/column/tests/result_listing_fixture.h"

namespace {

class ResultListing : public ResultListingFixture {
protected:
    std::vector<std::string> TextLines() {
        std::vector<std::string> out;
        for (const auto& l : Listing())
            if (l.empty() || l[0] != '\\') out.push_back(l);
        return out;
    }
};

TEST_F(ResultListing, WordsOfTheFile) {
    // 9 bytes: two words, the ninth byte is not held.
    WriteFile(work / "arb8", std::string("\x04\x00\x00\x00\x00\x00\x80\x3f\x07", 9));
    ASSERT_EQ(LoadRarray((work / "arb8").string()), 0);
    ASSERT_EQ(RarraySize(), 2);
    EXPECT_EQ(RarrayWord(1), 4);
    EXPECT_FLOAT_EQ(RarrayReal(2), 1.0f);
    // Words beyond the file read as 0 rather than beyond the array.
    EXPECT_EQ(RarrayWord(3), 0);
    EXPECT_EQ(RarrayWord(0), 0);
    EXPECT_EQ(LoadRarray((work / "missing").string()), 1);
    EXPECT_EQ(RarraySize(), 0);
}

TEST_F(ResultListing, GoverningCases) {
    Calculate(KernelText("pinned_heb200.txt"));
    FillGoverningCases(0);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(sstaus(k), 0);
    FillGoverningCases(1);
    EXPECT_EQ(sstaus(1), 1);
    EXPECT_EQ(sstaus(2), 1);
    EXPECT_EQ(sstaus(4), 1);
    EXPECT_EQ(sstaus(5), 1);
    const int32_t ltMarker = RarrayBlock(33) + 1;
    EXPECT_EQ(sstaus(3), RarrayWord(ltMarker) != 0 ? 1 : 0);
    // The block-D entry of the lateral-torsional buckling case holds no result.
    SetWord(ltMarker, 0);
    FillGoverningCases(1);
    EXPECT_EQ(sstaus(3), 0);
    // No load case: gl 10000 points beyond the file; nothing is read there.
    SetWord(RarrayBlock(22) + 2, 10000);
    SetWord(33, 4 * (RarraySize() + 5000));
    FillGoverningCases(1);
    EXPECT_EQ(sstaus(3), 0);
}

TEST_F(ResultListing, KernelErrorMessage) {
    const std::string messages =
        "Meldungen des Rechenkerns\r\n"
        "   3  4  2   aus einem anderen Modul\r\n"
        "   4  1  3   Lager verschieblich\r\n"
        "0004  4  2   erste Meldung zu Stufe 4, Code 2, deren Text laenger als sechsundsechzig "
        "Zeichen ist\r\n"
        "   4  4  2   zweite Meldung\r\n";
    const struct {
        const char* what;
        std::vector<int32_t> words;
        int32_t result;
        std::vector<std::string> lines;
    } cases[] = {
        {"no error", {0, 4, 2, 0}, 0, {}},
        {"first of two, leading zeros, cut at 66",
         {4, 4, 2, 1},
         1,
         {"", "erste Meldung zu Stufe 4, Code 2, deren Text laenger als sechsunds"}},
        {"blank-led module", {4, 1, 3, 0}, 1, {"", "Lager verschieblich"}},
        {"no matching line: module, stage, code and subcode",
         {4, 9, 9, 3},
         1,
         {"", "*** FEHLER: Modul  4, Stufe  9, Code   9, Untercode     3"}},
    };
    for (const auto& c : cases) {
        ResultListingFixture::TearDown();
        ResultListingFixture::SetUp();
        WriteFile(work / "stst.err", messages);
        RARRAY = c.words;
        EXPECT_EQ(Sst_a_er(), c.result) << c.what;
        EXPECT_EQ(TextLines(), c.lines) << c.what;
        EXPECT_EQ(sstErrorRecord.subcode, c.words[3]) << c.what;
    }
}

// A result file is listed only when it holds its head and directory and every block starts
// inside it.
TEST_F(ResultListing, DamagedResultFile) {
    Calculate(KernelText("pinned_heb200.txt"));
    EXPECT_EQ(RarrayDamaged(), 0);
    const std::vector<int32_t> whole = RARRAY;
    SetWord(22, 4 * (RarraySize() + 1));  // block E beyond the end
    EXPECT_EQ(RarrayDamaged(), 1);
    RARRAY.assign(whole.begin(), whole.begin() + 20);  // cut inside the directory
    EXPECT_EQ(RarrayDamaged(), 1);
}

// Without the message file the run is not ended: the error line names the record's words.
TEST_F(ResultListing, KernelErrorWithoutMessageFile) {
    fs::remove(work / "stst.err");
    RARRAY = {4, 3, 4, 12};
    EXPECT_EQ(Sst_a_er(), 1);
    EXPECT_EQ(TextLines(), (std::vector<std::string>{
                               "", "*** FEHLER: Modul  4, Stufe  3, Code   4, Untercode    12"}));
}

}  // namespace
