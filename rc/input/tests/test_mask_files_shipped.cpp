// The input program's shipped mask files: every mask of SB.MSK, sbtxt.msk and sberr.msk is read
// whole by the mask engine, without its message of a mask that is cut, unreadable or has an
// element outside the screen (such a message stops the step that reads the mask), no mask
// number is given twice, and every mask number that the input steps' sources read is in SB.MSK.
#include <atomic>
#include <chrono>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/tests/mask_fixture.h"
#include "runtime/codepage.h"

namespace {

namespace kw = korvane::window;

// The numbers of the masks of a mask file in file order: the line after each "#".
std::vector<int> MaskNumbers(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<int> numbers;
    std::string line;
    bool next = false;
    while (std::getline(in, line)) {
        if (next) numbers.push_back(std::stoi(line));
        next = !line.empty() && line[0] == '#';
    }
    return numbers;
}

class ShippedMaskFiles : public MaskFixture {};

TEST_F(ShippedMaskFiles, EveryMaskIsReadWithoutAMessage) {
    auto& events = kw::programWindow().events();
    for (const char* name : {"SB.MSK", "sbtxt.msk", "sberr.msk"}) {
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data" / "masks" / name, work / "test.msk",
                      fs::copy_options::overwrite_existing);
        const std::vector<int> numbers = MaskNumbers(work / "test.msk");
        EXPECT_GT(numbers.size(), 5u) << name;
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size()) << name;
        for (const int n : numbers) {
            std::atomic<bool> done{false};
            std::thread worker([&] {
                rdmsk("test.msk    ", n);
                done = true;
            });
            for (int i = 0; i < 500 && !done && !events.programWaiting(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!done) {
                ADD_FAILURE() << name << ", mask " << n << ": " << Row(15);
                events.push(kw::makeKeyEvent(*kw::keyByName("Enter")));
            }
            worker.join();
            rt::close_all_units();
        }
    }
}

// The numbers from 10 on in the second argument of every call of rdmsk in the input program's
// sources (a literal, or both choices of a conditional).
std::set<int> NumbersReadBySources() {
    std::set<int> numbers;
    const std::regex call(R"(rdmsk\(([^;]*?)\);)"), number(R"((^|[^\w.])(\d+)(?![\w.]))");
    for (const auto& entry :
         fs::directory_iterator(fs::path(KORVANE_SOURCE_DIR) / "rc" / "input")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator c(source.begin(), source.end(), call), end; c != end; ++c) {
            const std::string args = (*c)[1].str();
            const std::size_t comma = args.find(',');
            if (comma == std::string::npos) continue;
            const std::string second = args.substr(comma + 1);
            for (std::sregex_iterator m(second.begin(), second.end(), number); m != end; ++m)
                if (const int n = std::stoi((*m)[2].str()); n >= 10) numbers.insert(n);
        }
    }
    return numbers;
}

TEST_F(ShippedMaskFiles, EveryMaskTheProgramReadsIsThere) {
    // The input steps read their masks from SB.MSK.
    const std::vector<int> numbers =
        MaskNumbers(fs::path(KORVANE_SOURCE_DIR) / "data" / "masks" / "SB.MSK");
    const std::set<int> shipped(numbers.begin(), numbers.end());
    const std::set<int> read = NumbersReadBySources();
    // The cuts step's title (32), the reinforcement table (40, 41) and the polygon table (219).
    for (const int n : {32, 40, 41, 219}) EXPECT_TRUE(read.count(n)) << n;
    for (const int n : read) EXPECT_TRUE(shipped.count(n)) << "mask " << n << " is not shipped";
}

// The messages and help texts of SB.hlp write their umlauts and sharp s as letters of the code
// page, as every other text of the program does: "pruefen" and "bestaetigen" are not how the
// program spells. Message 64, the turned polygon, as one example read whole.
TEST_F(ShippedMaskFiles, HelpTextsWriteTheirUmlauts) {
    std::ifstream in(fs::path(KORVANE_SOURCE_DIR) / "data" / "masks" / "SB.hlp", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    ASSERT_FALSE(text.empty());
    for (const char* word : {"pruef", "bestaet", "groess", "hoech", "Oeffn", "oeffn", "aender",
                             "Aender", "fuer ", "Fuer ", "moegl", "zulaess", "vollstaend",
                             "ausserh", "ueber", "waehl", "Laeng", "Hoehe", "Buegel", "muess"})
        EXPECT_EQ(text.find(word), std::string::npos) << word;
    EXPECT_NE(text.find(rt::oem("Die Punkte wurden umgedreht; bitte prüfen und erneut bestätigen.")),
              std::string::npos);
}

}  // namespace
