// The judgement of position names: a name is a label, refused only where it cannot serve as one
// (from a file or the command line) or where the user cannot have meant it as a name (typed).
#include "lib/project/name_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each name with what is said of it: from a file, typed where an existing position is named,
// typed as a new name; "" where it is taken. The texts are 850: "\x84" a umlaut.
TEST(NameChecks, APositionNameIsALabel) {
    struct Case {
        std::string name;
        const char* stored;
        const char* lookup;
        const char* newName;
    } cases[] = {
        {"POS1            ", "", "", ""},
        {"Tr\x84ger 1", "", "", ""},
        {"TR 1/2", "", "", ""},
        {"a\\b", "", "", ""},
        {"C:x", "", "", ""},
        {"\"<a>|\"", "", "", ""},
        {"..\\..\\x", "", "", ""},
        {"..x", "", "", ""},
        {"A*B", "", "", "Zeichen \"*\""},
        {"POS?", "", "", "Codepage 850"},
        {std::string(16, ' '), "Leerzeichen", "Leerzeichen", "Leerzeichen"},
        {std::string(16, '\0'), "Leerzeichen", "Leerzeichen", "Leerzeichen"},
        {".", "bezeichnen Ordner", "bezeichnen Ordner", "bezeichnen Ordner"},
        {"..              ", "bezeichnen Ordner", "bezeichnen Ordner", "bezeichnen Ordner"},
        {"a\tb", "(Code 9)", "(Code 9)", "(Code 9)"},
        {std::string("a\0b", 3), "(Code 0)", "(Code 0)", "(Code 0)"},
        {"a\x7f", "(Code 127)", "(Code 127)", "(Code 127)"},
        {"a\r\n", "(Code 13)", "(Code 13)", "(Code 13)"},
    };
    auto holds = [](const std::string& why, const char* expected) {
        return *expected == '\0' ? why.empty() : why.find(expected) != std::string::npos;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stored = StoredPositionNameFault(c.name);
        const std::string lookup = TypedPositionNameFault(c.name, false);
        const std::string newName = TypedPositionNameFault(c.name, true);
        EXPECT_TRUE(holds(stored, c.stored)) << stored;
        EXPECT_TRUE(holds(lookup, c.lookup)) << lookup;
        EXPECT_TRUE(holds(newName, c.newName)) << newName;
    }
    // The message names the name and the reason; a name that is taken has none.
    EXPECT_EQ(PositionNameRefusal("a\tb  ", StoredPositionNameFault("a\tb")),
              "Der Positionsname \"a\tb\" ist ung\x81ltig. Der Name enth\x84lt ein Steuerzeichen "
              "(Code 9).");
    EXPECT_EQ(PositionNameRefusal("TR 1/2", StoredPositionNameFault("TR 1/2")), "");
}

// A project's folder in the catalogue is one folder: what no file's name may hold is refused.
TEST(NameChecks, AFolderNameIsAFileName) {
    for (const char* name : {"a/b", "a\\b", "C:", "*", "?", "\"", "<", ">", "|", ".", "..", " "})
        EXPECT_FALSE(FileNameFault(name).empty()) << name;
    for (const char* name : {"Haus am See", "W1", "..x"}) EXPECT_EQ(FileNameFault(name), "") << name;
}

}  // namespace
