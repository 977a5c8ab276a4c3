// The keyed test data of the calculation: keys, comments, the stored elements and format errors.
#include <gtest/gtest.h>

#include <fstream>

#include "calc_fixture.h"
#include "lib/project/record_store.h"
#include "rc/calc/keyed_reader.h"

namespace {

using calctest::DataFile;

// Feeds keyed text files to the readers and checks both the parsed data and the way bad input ends
// the program. The first test goes the whole way, from a data file through the ARB1 store and back
// to keys and words. The other two write small files of their own and look at KeyedData or at the
// text on stderr. Readat comes before Readf, and both fill the same KeyedData.
class KeyedReader : public calctest::WorkFolder {
protected:
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // reader opens it.
    void Write(const std::string& text) { std::ofstream("data.dat") << text; }
    // Runs the readers on a file that must stop the program; returns what they reported.
    std::string Failure(const std::string& file) {
        // Only Readat runs here, so a faulty file must already fail under the keys that Readat
        // handles.
        KeyedData d;
        testing::internal::CaptureStderr();
        bool ended = false;
        try {
            Readat(file, d);
        } catch (const rt::ProgramEnded& e) {
            // An end with code 0 does not count as a failure stop.
            ended = e.code != 0;
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(ended) << file;
        return err;
    }
};

TEST_F(KeyedReader, OneRectangleMemberGivesTheInputElementsInOrder) {
    calctest::WriteArb1("rect_member.dat");
    const auto elements = calctest::StoreElements("ARB1");
    ASSERT_EQ(elements.size(), 9u);
    for (int t = 1; t <= 8; ++t) {
        // The sixth key number is the element type; among types 1 to 8 only type 6 has a 1 in the
        // seventh place.
        std::vector<int> key = {0, 0, 0, 1, 0, t, t == 6 ? 1 : 0, 0};
        EXPECT_EQ(elements[size_t(t - 1)].key, key) << "type " << t;
    }
    EXPECT_EQ(elements[8].key, (std::vector<int>{0, 0, 0, 1, 0, 9, 1, 1}));
    EXPECT_EQ(elements[8].words, (std::vector<float>{0.0f, 0.0f, 100.0f, 0.0f}));
    // The cut (comment lines before it skipped): X, then packed pairs.
    const auto& cut = elements[0].words;
    ASSERT_EQ(cut.size(), 6u);
    EXPECT_FLOAT_EQ(cut[0], 0.1f);
    int a = 0, b = 0;
    // One float cell holds two integers, which Mseqri unpacks; comparing the cell as a float would
    // say nothing about them.
    Mseqri(cut[2], a, b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // Section values: 14 values, NGEO 1, IGEO 1.
    EXPECT_EQ(elements[2].words.size(), 16u);
    // Geometry: one rectangle of kind 2; concrete record with its packed last word; bars.
    Mseqri(elements[3].words[0], a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(elements[3].words.size(), 6u);
    EXPECT_EQ(elements[4].words.size(), 16u);
    Mseqri(elements[5].words[0], a, b);
    EXPECT_EQ(a, 1);  // sub-kind 1, two bars
    EXPECT_EQ(b, 2);
    EXPECT_EQ(elements[5].words.size(), 15u);
    EXPECT_EQ(elements[6].words.size(), 22u);
}

TEST_F(KeyedReader, KeyLinesCommentsAndNumberedKeys) {
    // The member key has blanks after the star and extra words behind it, and comments and an
    // empty line stand among the data; two member lines must still come out. LF3 is left out on
    // purpose.
    Write(
        "C heading\n*   STAB extra words\n"
        "c a comment\n\n2.0 1 1 1 1 1 1 1 0 0 0 0\nC between\n3.0 1 1 1 1 1 1 1 0 0 0 0\n"
        "*SK09LF1\n0 1 2 3\n*SK09LF2\n0 4 5 6\n*SK09LF4\n0 7 8 9\n");
    KeyedData d;
    Readat("data.dat", d);
    Readf("data.dat", d);
    ASSERT_EQ(d.members.size(), 2u);
    EXPECT_EQ(d.members[1][0], 3.0f);
    EXPECT_EQ(d.combinations[0][0].size(), 1u);
    // Indices count from 0: LF2 is entry 1, and the fourth value of its only line, 0 4 5 6, is 6.
    EXPECT_EQ(d.combinations[0][1][0][3], 6.0f);
    EXPECT_TRUE(d.combinations[0][3].empty());  // reading stops at the first missing number
}

TEST_F(KeyedReader, FormatErrorsStopWithTheirMessage) {
    std::string err = Failure(DataFile("too_many_values.dat"));
    EXPECT_NE(err.find("FEHLER ZU VIELE ELEMENTE IN ZEILE"), std::string::npos) << err;
    EXPECT_NE(err.find("DATEI: " + DataFile("too_many_values.dat")), std::string::npos) << err;
    EXPECT_NE(err.find("IN SATZNR: "), std::string::npos) << err;
    EXPECT_NE(err.find(" SCHLUESSEL: SCHNITT"), std::string::npos) << err;

    struct Case {
        const char* text;
        const char* message;
    };
    // A SCHNITT line takes 11 values. The first text has 10; the second and third have 11, but the
    // last one is a letter or a number of 21 characters. SCHUB accepts one data line, so its
    // second line is the error.
    const Case cases[] = {
        {"*SCHNITT\n0.1 1 1 1 1 1 1 0 0 0\n", "FEHLER ZU WENIG ELEMENTE IN ZEILE"},
        {"*SCHNITT\n0.1 1 1 1 1 1 1 0 0 0 x\n", "FEHLER BEIM KONVERTIEREN ELEMENT: "},
        {"*SCHNITT\n0.1 1 1 1 1 1 1 0 0 0 123456789012345678901\n",
         "FEHLER DATENELEMENT LAENGER ALS 20 ZEICHEN"},
        {"*SCHUB\n1 2 3 4 5 6 7 8 9 10\n1 2 3 4 5 6 7 8 9 10\n", "FEHLER ZU VIELE DATENZEILEN"},
    };
    for (const Case& c : cases) {
        Write(c.text);
        err = Failure("data.dat");
        EXPECT_NE(err.find(c.message), std::string::npos) << c.text << err;
    }
    err = Failure("missing.dat");
    EXPECT_NE(err.find("FEHLER BEIM DATEIEROEFFNEN "), std::string::npos) << err;
}

}  // namespace
