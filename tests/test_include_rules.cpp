// The library graph: every #include "folder/..." of the suite's production code names a folder
// that the including folder's CMakeLists allows (include_rules.txt, written by the build), and
// the rules themselves have no cycle. Tests, tools and the build's own files are not checked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Rules = std::map<std::string, std::set<std::string>>;

Rules ParseRules(const std::string& text) {
    Rules rules;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::set<std::string>& uses = rules[line.substr(0, colon)];
        std::istringstream words(line.substr(colon + 1));
        for (std::string w; words >> w;) uses.insert(w);
    }
    return rules;
}

// The rule folder that holds a path: the longest folder of the rules that is a prefix of it.
std::string FolderOf(const Rules& rules, const std::string& path) {
    std::string best;
    for (const auto& [folder, uses] : rules)
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
            path[folder.size()] == '/' && folder.size() > best.size())
            best = folder;
    return best;
}

// Top folders that hold no production code of the suite.
bool Unchecked(const fs::path& rel) {
    const std::string top = rel.begin()->string();
    if (top == "tools" || top == "tests" || top == "data" || top == "cmake" || top == "fuzz" ||
        top.rfind("build", 0) == 0 || top[0] == '.')
        return true;
    for (const auto& part : rel)
        if (part == "tests") return true;
    return false;
}

// One line for every include that the rules do not allow, and for every source outside a rule.
std::vector<std::string> Violations(const fs::path& root, const Rules& rules) {
    std::vector<std::string> found;
    const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path rel = fs::relative(it->path(), root);
        if (it->is_directory()) {
            if (Unchecked(rel)) it.disable_recursion_pending();
            continue;
        }
        const std::string ext = rel.extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        if (Unchecked(rel)) continue;
        const std::string file = rel.generic_string();
        const std::string own = FolderOf(rules, file);
        if (own.empty()) {
            found.push_back(file + ": in no folder of the include rules");
            continue;
        }
        std::ifstream in(it->path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = FolderOf(rules, m[1].str());
            if (target.empty() || target == own || rules.at(own).count(target)) continue;
            found.push_back(file + ":" + std::to_string(number) + ": " + own + " may not include " +
                            m[1].str());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A cycle of the rules as "a -> b -> a", or "" when there is none.
std::string Cycle(const Rules& rules) {
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::string cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& f) {
        state[f] = 1;
        path.push_back(f);
        const auto it = rules.find(f);
        if (it != rules.end())
            for (const std::string& u : it->second) {
                if (state[u] == 1) {
                    for (auto p = std::find(path.begin(), path.end(), u); p != path.end(); ++p)
                        cycle += *p + " -> ";
                    cycle += u;
                    return true;
                }
                if (state[u] == 0 && visit(u)) return true;
            }
        path.pop_back();
        state[f] = 2;
        return false;
    };
    for (const auto& [folder, uses] : rules)
        if (state[folder] == 0 && visit(folder)) return cycle;
    return "";
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

}  // namespace

TEST(IncludeRules, TheSuiteFollowsItsRules) {
    const fs::path rulesFile = fs::path(KORVANE_BIN_DIR).parent_path() / "include_rules.txt";
    const Rules rules = ParseRules(ReadFile(rulesFile));
    ASSERT_TRUE(rules.count("lib/project")) << rulesFile;
    ASSERT_TRUE(rules.count("rc/input")) << rulesFile;
    EXPECT_EQ(Cycle(rules), "");
    std::string list;
    for (const std::string& v : Violations(KORVANE_SOURCE_DIR, rules)) list += v + "\n";
    EXPECT_EQ(list, "");
}

// The program families stay apart: no family's folder uses another family's.
TEST(IncludeRules, NoFamilyUsesAnother) {
    const Rules rules =
        ParseRules(ReadFile(fs::path(KORVANE_BIN_DIR).parent_path() / "include_rules.txt"));
    auto family = [](const std::string& f) -> std::string {
        for (const char* top : {"rc/", "steel/", "slope/", "endplate"})
            if (f.rfind(top, 0) == 0) return top;
        return "";
    };
    for (const auto& [folder, uses] : rules) {
        for (const std::string& u : uses) {
            if (!family(folder).empty() && !family(u).empty()) {
                EXPECT_EQ(family(folder), family(u)) << folder << " uses " << u;
            }
        }
    }
}

// The check itself finds an include up the layers, a source outside every folder, and a cycle.
TEST(IncludeRules, TheCheckFindsWhatBreaksTheRules) {
    const fs::path root =
        fs::temp_directory_path() / ("korvane-rules-" + std::to_string(::getpid()));
    fs::remove_all(root);
    WriteFile(root / "lib/project/a.cpp",
              "#include \"lib/project/a.h\"\n#include <vector>\n#include \"lib/maskui/b.h\"\n");
    WriteFile(root / "lib/maskui/b.cpp", "#include \"lib/project/a.h\"\n#include \"local.h\"\n");
    WriteFile(root / "lib/maskui/tests/t.cpp", "#include \"rc/input/c.h\"\n");
    WriteFile(root / "stray/d.cpp", "\n");
    const Rules rules = ParseRules("lib/project: runtime\nlib/maskui: lib/project runtime\n");
    const std::vector<std::string> found = Violations(root, rules);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], "lib/project/a.cpp:3: lib/project may not include lib/maskui/b.h");
    EXPECT_EQ(found[1], "stray/d.cpp: in no folder of the include rules");
    EXPECT_EQ(Cycle(rules), "");
    EXPECT_EQ(Cycle(ParseRules("a: b\nb: c\nc: a\n")), "a -> b -> c -> a");
    fs::remove_all(root);
}
