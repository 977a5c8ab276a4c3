// The text pool: texts by number from the file and the cache, numbers that name no text, the
// cache flush, the added texts and their range values, and the stops for missing files and
// too many texts. Also checks that the program's own text files agree with their source list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "lib/project/allgpf.h"
#include "lib/project/comfilgr.h"
#include "lib/project/commal.h"
#include "runtime/codepage.h"
#include "runtime/program_end.h"
#include "runtime/units.h"
#include "slope/ui/text_pool.h"
#include "slope/ui/txtbrk.h"

namespace fs = std::filesystem;

namespace {

class TextPool : public ::testing::Test {
protected:
    void SetUp() override {
        // Short: the file opener takes full names of at most 70 characters.
        dir_ = fs::temp_directory_path() / ("kpool" + std::to_string(getpid()));
        fs::create_directories(dir_);
        rt::set_end_program_throws(true);
        ResetAllgpf();
        ResetCommal();
        ResetTxtbrk();
        const std::string folder = dir_.string() + "/";
        std::memset(allgpf.pathText[7], ' ', 80);
        std::memcpy(allgpf.pathText[7], folder.data(), folder.size());
        allgpf.pathLength[7] = static_cast<std::int16_t>(folder.size());
        std::memcpy(txtbrk.shortName, "tirv", 4);
        txtbrk.textLimit = 1400;
        txtbrk.cacheSize = 9800;
    }
    void TearDown() override {
        rt::close_all_units();
        rt::set_end_program_throws(false);
        fs::remove_all(dir_);
    }

    // Text files with the given records (each record's bytes, padded to 80 with zeros).
    void WritePool(const std::vector<std::string>& records, int count = -1) {
        std::ofstream(dir_ / "tirv.sqn", std::ios::binary)
            << std::string(5 - std::to_string(count < 0 ? records.size() : count).size(), ' ')
            << (count < 0 ? static_cast<int>(records.size()) : count) << "\r\n";
        std::ofstream rnn(dir_ / "tirv.rnn", std::ios::binary);
        for (std::string r : records) {
            r.resize(80, '\0');
            rnn << r;
        }
    }
    // Intxtn; the exit code when it stopped the program.
    int Open() {
        try {
            Intxtn();
        } catch (const rt::ProgramEnded& end) {
            return end.code;
        }
        return 0;
    }
    std::string Fetch(int n, int* length = nullptr) {
        char text[80];
        std::memset(text, 'x', sizeof text);
        int len = -1;
        FetchText(n, text, len);
        if (length) *length = len;
        EXPECT_TRUE(text[len] == '\0' || static_cast<unsigned char>(text[len]) == 255) << n;
        return std::string(text, static_cast<std::size_t>(len));
    }

    fs::path dir_;
};

TEST_F(TextPool, TextsByNumberFromFileAndCache) {
    WritePool({std::string("Erste Zeile\0Rest", 16), std::string(1, '\0'),
               "Dritte\xff"
               "danach",
               std::string(79, 'L') + '\0'});
    ASSERT_EQ(Open(), 0);
    EXPECT_EQ(txtbrk.textCount, 4);
    for (int pass = 0; pass < 2; ++pass) {  // from the file, then from the cache
        int length = -1;
        EXPECT_EQ(Fetch(1, &length), "Erste Zeile");
        EXPECT_EQ(length, 11);
        EXPECT_EQ(Fetch(2, &length), "");
        EXPECT_EQ(length, 0);
        EXPECT_EQ(Fetch(3), "Dritte");
        EXPECT_EQ(Fetch(4), std::string(79, 'L'));
    }
    EXPECT_EQ(txtbrk.textIndex[1], 1);
    EXPECT_EQ(txtbrk.textIndex[2], 13);  // an empty text takes one cache character
    EXPECT_EQ(txtbrk.textIndex[3], 14);
    EXPECT_EQ(txtbrk.cacheFill, 12 + 1 + 7 + 80);
    // The check-mode button labels are set, "ü" in code page 850.
    EXPECT_EQ(std::string(txtbrk.skipLabel, 11),
              " \x81"
              "bergehen ");
    EXPECT_EQ(std::string(txtbrk.skipAllLabel, 16),
              " alle \x81"
              "bergehen ");
}

TEST_F(TextPool, NumbersWithoutTextAreEmpty) {
    WritePool({"eins", "zwei"});
    ASSERT_EQ(Open(), 0);
    for (int n : {0, -5, 3, 1399, 1400, 1401, 5000}) {
        int length = -1;
        EXPECT_EQ(Fetch(n, &length), "") << n;
        EXPECT_EQ(length, 0) << n;
    }
}

TEST_F(TextPool, FullCacheIsFlushedAndAddedTextsAreLost) {
    WritePool({"kurz", std::string(60, 'a'), std::string(60, 'b')});
    txtbrk.cacheSize = 70;
    ASSERT_EQ(Open(), 0);
    char lines[3][80] = {};
    std::strcpy(lines[0], "Schicht 1");
    int first = 0, last = 0;
    ADDTXT(lines, 1, 1, first, last);
    EXPECT_EQ(Fetch(first), "Schicht 1");
    EXPECT_EQ(Fetch(2), std::string(60, 'a'));
    EXPECT_EQ(txtbrk.textIndex[2], 1);
    EXPECT_EQ(Fetch(3), std::string(60, 'b'));  // does not fit: the cache starts again
    EXPECT_EQ(txtbrk.textIndex[3], 1);
    EXPECT_EQ(txtbrk.textIndex[2], 0);
    EXPECT_EQ(txtbrk.cacheFill, 61);
    EXPECT_EQ(Fetch(first), "");
    EXPECT_EQ(Fetch(last), "");
}

TEST_F(TextPool, AddedTextsAndTheirRangeValue) {
    WritePool({"a", "b"});
    ASSERT_EQ(Open(), 0);
    char lines[4][80] = {};
    std::strcpy(lines[0], "GOK");
    std::strcpy(lines[1], "Sand");
    std::strcpy(lines[2], "Ton");
    int first = 0, last = 0;
    ADDTXT(lines, 2, 3, first, last);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 5);
    EXPECT_EQ(Fetch(3), "Sand");
    EXPECT_EQ(Fetch(4), "Ton");
    EXPECT_EQ(Fetch(5), "beenden");
    EXPECT_EQ(std::string(lines[3], 7), "beenden");
    EXPECT_EQ(txtbrk.textIndex[3], 9800 + 2);
    // A second call replaces the list.
    ADDTXT(lines, 1, 1, first, last);
    EXPECT_EQ(Fetch(3), "GOK");
    EXPECT_EQ(Fetch(4), "beenden");

    // Behind 999 file texts the numbers come back as 1000 - n, and the range is negative.
    rt::close_all_units();
    WritePool(std::vector<std::string>(999, "t"));
    ASSERT_EQ(Open(), 0);
    ADDTXT(lines, 1, 1, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, -1);
    const float range = static_cast<float>(first * 1000 + last);
    EXPECT_LT(range, 0);
    int p = 0, q = 0;
    SplitTextRange(range, p, q);
    EXPECT_EQ(p, 1000);
    EXPECT_EQ(q, 1001);
    EXPECT_EQ(Fetch(p), "GOK");
    EXPECT_EQ(Fetch(q), "beenden");
    SplitTextRange(186188.0f, p, q);
    EXPECT_EQ(p, 186);
    EXPECT_EQ(q, 188);
}

TEST_F(TextPool, TooManyCharactersInAddedTextsStop) {
    WritePool({"a"});
    ASSERT_EQ(Open(), 0);
    char lines[4][80];
    for (auto& line : lines) {
        std::memset(line, 'z', 79);
        line[79] = '\0';
    }
    int first = 0, last = 0;
    EXPECT_THROW(ADDTXT(lines, 1, 3, first, last), rt::ProgramEnded);  // 3 x 80 > 200
}

TEST_F(TextPool, MissingFilesAndTheTextLimitStop) {
    EXPECT_EQ(Open(), kTextPoolStopCode);  // no .sqn
    WritePool({"a"});
    fs::remove(dir_ / "tirv.rnn");
    EXPECT_EQ(Open(), kTextPoolStopCode);  // no .rnn
    WritePool({"a"}, 1400);
    EXPECT_EQ(Open(), 0);
    rt::close_all_units();
    WritePool({"a"}, 1401);
    EXPECT_EQ(Open(), kTextPoolStopCode);
}

TEST(TextRoutines, StrlenAndInistr) {
    EXPECT_EQ(Strlen(std::string_view("abc\0def", 7)), 3);
    EXPECT_EQ(Strlen("ab\xff"
                     "c"),
              2);
    EXPECT_EQ(Strlen(std::string(300, 'a')), 255);
    char text[6] = "abcde";
    Inistr(text, 3, ' ');
    EXPECT_EQ(std::string(text), "   de");
}

// The program's text files: the count, and every record against the source list "tirv.txt"
// ("nnnn text" per line, UTF-8).
TEST(ProgramTexts, FilesAgreeWithTheirSourceList) {
    const fs::path data = fs::path(KORVANE_SOURCE_DIR) / "data" / "slope";
    std::ifstream source(data / "tirv.txt");
    ASSERT_TRUE(source) << data;
    std::map<int, std::string> texts;
    std::string line;
    int highest = 0;
    while (std::getline(source, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const int n = std::stoi(line.substr(0, 4));
        ASSERT_EQ(texts.count(n), 0u) << n;
        texts[n] = rt::utf8_to_cp850(line.size() > 5 ? line.substr(5) : "");
        ASSERT_LE(texts[n].size(), 79u) << n;
        highest = std::max(highest, n);
    }
    std::ifstream sqn(data / "tirv.sqn", std::ios::binary);
    std::string count;
    std::getline(sqn, count);
    EXPECT_EQ(std::stoi(count.substr(0, 5)), highest);
    std::ifstream rnn(data / "tirv.rnn", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(rnn)),
                            std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(highest) * 80);
    for (int n = 1; n <= highest; ++n) {
        const std::string record = bytes.substr(static_cast<std::size_t>(n - 1) * 80, 80);
        EXPECT_EQ(record.substr(0, Strlen(record)), texts[n]) << n;
    }
    // The texts that the program names by number.
    for (int n : {1, 2, 47, 48, 86, 87, 177, 178, 186, 233, 283, 286, 287, 455, 457, 470, 472})
        EXPECT_FALSE(texts[n].empty()) << n;
}

}  // namespace
