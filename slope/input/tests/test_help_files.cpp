// The program's help files: every entry of tirv.num names the lines of its help in tirv.hlp as
// the source list tirv_help.txt gives them, and every help number that the input menu and the
// masks hand to the help has an entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/codepage.h"
#include "runtime/format.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ProgramHelp, FilesAgreeWithTheirSourceList) {
    const fs::path data = fs::path(KORVANE_SOURCE_DIR) / "data" / "slope";
    std::ifstream source(data / "tirv_help.txt");
    ASSERT_TRUE(source);
    std::map<int, std::vector<std::string>> entries;
    std::string line;
    while (std::getline(source, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string text = rt::utf8_to_cp850(line.substr(5));
        ASSERT_LE(text.size(), 78u) << line;
        entries[std::stoi(line.substr(0, 4))].push_back(text);
    }
    const std::string index = Bytes(data / "tirv.num"), lines = Bytes(data / "tirv.hlp");
    ASSERT_EQ(index.size() % 28, 0u);
    ASSERT_EQ(lines.size() % 78, 0u);
    for (const auto& [number, texts] : entries) {
        ASSERT_LE(static_cast<std::size_t>(number) * 28, index.size()) << number;
        int first = 0, last = 0;
        ASSERT_EQ(
            rt::parse_text("(2I4)", index.substr(static_cast<std::size_t>(number - 1) * 28, 8),
                           {first, last}),
            0);
        ASSERT_EQ(last - first + 1, static_cast<int>(texts.size())) << number;
        for (int j = first; j <= last; ++j) {
            std::string record = lines.substr(static_cast<std::size_t>(j - 1) * 78, 78);
            while (!record.empty() && record.back() == ' ') record.pop_back();
            EXPECT_EQ(record, texts[static_cast<std::size_t>(j - first)]) << number;
        }
    }
    // The help numbers of the input menu (new input, editing, stored input) and of the masks.
    std::vector<int> used = {3, 4, 98};
    for (int n = 6; n <= 15; ++n) used.push_back(n);
    for (int n = 17; n <= 29; ++n) used.push_back(n);
    for (int n : {31, 32, 33, 34, 35}) used.push_back(n);
    for (int n = 37; n <= 43; ++n) used.push_back(n);
    for (int n = 45; n <= 49; ++n) used.push_back(n);
    for (int n = 51; n <= 56; ++n) used.push_back(n);
    for (int n = 58; n <= 97; ++n) used.push_back(n);
    for (int n = 100; n <= 121; ++n) used.push_back(n);
    for (int n : used) EXPECT_EQ(entries.count(n), 1u) << n;
}

}  // namespace
