// The chain to the next program: what each next-action text starts, with its argument vector.
#include "start_fixture.h"

#include "lib/project/chain.h"
#include "lib/project/file_opener.h"
#include "runtime/fixed_text.h"

#include <cstring>

namespace {

// Runs the chain to the next program with its outside effects replaced by recorders. SetUp lays
// out path entries, a position name, a name table and a project catalogue, then installs services
// that note started argument vectors, files offered to the viewer window and foreground calls. The
// tests set the output mode and start flags in the shared blocks, call RunNextAction, Chai30 or
// Chaiet, and compare what was noted. The end of the program arrives as rt::ProgramEnded, because
// StartFixture makes it throw.
struct Started {
    std::vector<std::string> argv;
    bool windows;
};

class Chain : public StartFixture {
protected:
    std::vector<Started> started;
    std::vector<std::string> offered;
    int foreground = 0;
    int viewerTakes = 0;

    void SetUp() override {
        // Must come first: it resets the shared blocks and creates the work folder that the lines
        // below fill.
        StartFixture::SetUp();
        const char* entries[] = {"C:\\KORVANE\\", "C:\\KORVANE\\W1\\D1\\", "",
                                 "C:\\KORVANE\\VRAKO1\\"};
        // Path texts are 80 characters padded with blanks, with the length kept apart. The third
        // entry is empty and gets length 0.
        for (int i = 0; i < 4; ++i) {
            std::memset(allgpf.pathText[i], ' ', 80);
            std::memcpy(allgpf.pathText[i], entries[i], std::strlen(entries[i]));
            allgpf.pathLength[i] = static_cast<int16_t>(std::strlen(entries[i]));
        }
        std::memcpy(allgpf.catalogue, "K.731", 5);
        // Exactly 16 bytes, the width of the name field. The literal is split after \x81 because a
        // hex escape swallows the hex digits that follow it, and D is one.
        std::memcpy(compos.name,
                    "DECKE S\x81"
                    "D       ",
                    16);
        // The table has 667 records of 58 bytes. Only the last one, at offset 58 * 666 = 38628, is
        // filled: two names of 12 characters and 34 blanks. Its second name, VRAKO2, is what the
        // tests expect after "/s".
        std::string table(58 * 667, ' ');
        table.replace(58 * 666, 58, "VRAKO1      VRAKO2      " + std::string(34, ' '));
        WriteFile(work / "pronamew", table);
        // The $PFAD line names W1, the project of path entry 2, so the viewer is expected to get
        // the $NAME above it as C:\Haus am See.
        WriteFile(root / "c" / "KORVANE" / "cpr00000.000",
                  "$NAME:             Haus am See\r\n$PFAD:             W1\\\r\n");
        ChainServices s;
        s.foreground = [this] { ++foreground; };
        // A nonzero answer means that the open window took the file, and then no viewer is
        // started.
        s.viewerWindow = [this](const std::string& file) {
            offered.push_back(file);
            return viewerTakes;
        };
        s.start = [this](const std::vector<std::string>& argv, bool windows) {
            started.push_back({argv, windows});
            return 0;
        };
        SetChainServices(s);
    }
    void TearDown() override {
        ResetChainServices();
        StartFixture::TearDown();
    }

    // Action texts have a fixed width of 30: shorter ones are padded with blanks, longer ones
    // would be cut.
    static std::string Text30(const std::string& t) {
        std::string s = t;
        s.resize(30, ' ');
        return s;
    }
};

// The start of the text decides: "ENDE und mehr" counts as ENDE, and "   x" counts as blank
// despite the x behind the blanks. The four texts give four foreground calls, each followed by an
// end with code 0.
TEST_F(Chain, EndStartAndBlankBringTheProjectManagerToTheFront) {
    for (const char* text : {"ENDE und mehr", "START", "", "   x"}) {
        try {
            RunNextAction(Text30(text), 30);
            FAIL() << text << ": the process went on";
        } catch (const rt::ProgramEnded& e) {
            EXPECT_EQ(e.code, 0);
        }
    }
    EXPECT_EQ(foreground, 4);
    EXPECT_TRUE(started.empty());
}

TEST_F(Chain, ViewerCommands) {
    const std::string position =
        "DECKE S\x81"
        "D";  // the position name as the plan holds it (850): the start converts it, once
    // The cases show what shapes the command line. With AUSG, mode 0 adds "/p" and mode 2 leaves
    // it out; "/s VRAKO2" drops out when direct start and list input are both set, but stays with
    // direct start alone. AUSGQW uses the fixed project c:\korvane and druck.lst in place of the
    // catalogue name and position.
    struct Case {
        const char* text;
        int outputMode, directStart, listInput;
        std::vector<std::string> argv;
    } cases[] = {
        {"AUSG",
         0,
         0,
         0,
         {"Nvedit32.exe", "/p", "/s", "VRAKO2", "/prj", "C:\\Haus am See", "/pos", position}},
        {"AUSG",
         2,
         0,
         0,
         {"Nvedit32.exe", "/s", "VRAKO2", "/prj", "C:\\Haus am See", "/pos", position}},
        {"AUSG", 0, 1, 1, {"Nvedit32.exe", "/p", "/prj", "C:\\Haus am See", "/pos", position}},
        {"AUSG",
         0,
         1,
         0,
         {"Nvedit32.exe", "/p", "/s", "VRAKO2", "/prj", "C:\\Haus am See", "/pos", position}},
        {"AUSGQW",
         0,
         0,
         0,
         {"Nvedit32.exe", "/p", "/s", "VRAKO2", "/prj", "c:\\korvane", "/pos", "druck.lst"}},
        {"BIBV", 0, 0, 0, {"QXMAN.EXE", "/s", "VRAKO2"}},
    };
    for (const Case& c : cases) {
        started.clear();
        // The three switches live in shared blocks and outlast a call, so each case sets them all.
        comdru.param[2] = c.outputMode;
        compos.directStart = c.directStart;
        programFlags.listInput = c.listInput;
        RunNextAction(Text30(c.text), 30);
        ASSERT_EQ(started.size(), 1u) << c.text;
        EXPECT_EQ(started[0].argv, c.argv) << c.text << " mode " << c.outputMode;
        EXPECT_TRUE(started[0].windows);
    }
    EXPECT_EQ(foreground, 0);
}

// With mode 1 the listing goes to the open window as project folder plus position name, and a
// window that takes it makes a start needless. When it declines, the viewer is started after all.
// AUSGQW offers the bare name druck.lst.
TEST_F(Chain, OutputModeOffersTheListingToTheOpenViewerFirst) {
    comdru.param[2] = 1;
    viewerTakes = 1;
    RunNextAction(Text30("AUSG"), 30);
    EXPECT_TRUE(started.empty());
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0],
              "C:\\Haus am See\\DECKE S\x81"
              "D");
    viewerTakes = 0;
    RunNextAction(Text30("AUSGQW"), 30);
    EXPECT_EQ(offered.back(), "druck.lst");
    EXPECT_EQ(started.size(), 1u);
}

// The text is split at blanks, so "VRAKO2 /x" becomes two arguments. RunNextAction comes back
// after the start, whereas Chai30 ends the program with code 0 once the start is made.
TEST_F(Chain, AnyOtherTextStartsThatProgram) {
    RunNextAction(Text30("STAPEL"), 30);
    try {
        Chai30(Text30("VRAKO2 /x"));
        FAIL() << "Chai30 returned";
    } catch (const rt::ProgramEnded& e) {
        EXPECT_EQ(e.code, 0);
    }
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].argv, std::vector<std::string>{"STAPEL"});
    EXPECT_FALSE(started[0].windows);
    EXPECT_EQ(started[1].argv, (std::vector<std::string>{"VRAKO2", "/x"}));
}

TEST_F(Chain, ChaietForTheFileOpener) {
    int clockMode = 0;
    SetChainClockHook([&](int mode) { clockMode = mode; });
    int status = 0;
    // Leaves a unit open so that the check after "ENDE " can show that Chaiet closes it before the
    // program ends.
    Openan(31, status, 5, "probe", kOpenUnknown, kFormFormatted, kAccessSequential, 0, 0, 10);
    ASSERT_TRUE(rt::is_unit_open(31));
    try {
        Chaiet("ENDE ");
        FAIL() << "Chaiet returned";
    } catch (const rt::ProgramEnded& e) {
        EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ(clockMode, 2);
    EXPECT_FALSE(rt::is_unit_open(31));
    // Unlike "ENDE ", a program name is started and Chaiet returns, hence no try block here.
    Chaiet("tirv2");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].argv, std::vector<std::string>{"tirv2"});
    // The hook refers to the local clockMode and must be gone before the test returns.
    SetChainClockHook({});
}

// The recorder answers 0 to whatever it gets, so it is removed first. A project folder with blanks
// could fall apart into several arguments, and an empty vector names no program; both must give a
// nonzero result.
TEST_F(Chain, StartRefusesWhatCannotStayOneArgument) {
    ResetChainServices();
    EXPECT_NE(StartNextProgram({"Nvedit32.exe", "/prj", "C:\\Haus am See"}, true), 0);
    EXPECT_NE(StartNextProgram({}, false), 0);
}

}  // namespace

namespace {

// The viewer is never handed a position name that cannot serve as a name, nor a project
// folder of the catalogue that leaves its drive or is no single folder: the user is told why,
// nothing is offered or started, and the program ends with exit code 1.
TEST_F(Chain, ViewerIsHandedNoNameThatIsNoName) {
    struct Case {
        const char* name;
        const char* catalogueName;
        const char* why;
    } cases[] = {
        {"..", "Haus am See", "bezeichnen Ordner"},
        {".", "Haus am See", "bezeichnen Ordner"},
        {"", "Haus am See", "nur aus Leerzeichen"},
        {"a\tb", "Haus am See", "Steuerzeichen (Code 9)"},
        {"a\rb", "Haus am See", "Steuerzeichen (Code 13)"},
        {"POS1", "..\\..\\esc", "Zeichen \"\\\""},
        {"POS1", "..", "bezeichnen Ordner"},
        {"POS1", "a:b", "Zeichen \":\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.catalogueName);
        started.clear();
        offered.clear();
        // Padding to 16 turns the empty name into 16 blanks, which is why its message speaks of
        // blanks only.
        std::memcpy(compos.name, rt::fixed(c.name, 16).data(), 16);
        WriteFile(root / "c" / "KORVANE" / "cpr00000.000",
                  std::string("$NAME:             ") + c.catalogueName +
                      "\r\n$PFAD:             W1\\\r\n");
        // The log grows through the whole test, so the search for this case's reason starts where
        // the log ended before it.
        const std::size_t before = MessageLog().size();
        // Mode 0 goes straight to the start and mode 2 would offer the listing first; the refusal
        // has to come before both.
        for (int mode : {0, 2}) {
            comdru.param[2] = mode;
            // No exit code is -1 here, so a call that returns without ending the program fails the
            // check below.
            int code = -1;
            try {
                RunNextAction(Text30("AUSG"), 30);
            } catch (const rt::ProgramEnded& e) {
                code = e.code;
            }
            EXPECT_EQ(code, 1);
        }
        EXPECT_TRUE(started.empty());
        EXPECT_TRUE(offered.empty());
        EXPECT_NE(MessageLog().find(c.why, before), std::string::npos) << MessageLog();
    }
}

}  // namespace

namespace {

// A position's name is a label that the viewer finds through the plan: a name an earlier build
// stored with characters that no file's name may hold is handed on as it stands, to the viewer
// and to its open window.
TEST_F(Chain, ViewerIsHandedAStoredNameAsItStands) {
    // Here "..\..\x" passes although the test above refuses "..": separators and wildcards within
    // a position name are allowed, while a name that is nothing but a folder reference is not.
    for (const char* name : {"TR 1/2", "a\\b", "C:x", "A*B?", "\"<>|\"", "..\\..\\x"}) {
        SCOPED_TRACE(name);
        started.clear();
        offered.clear();
        std::memcpy(compos.name, rt::fixed(name, 16).data(), 16);
        comdru.param[2] = 0;
        RunNextAction(Text30("AUSG"), 30);
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].argv, (std::vector<std::string>{"Nvedit32.exe", "/p", "/s", "VRAKO2",
                                                             "/prj", "C:\\Haus am See", "/pos",
                                                             name}));
        comdru.param[2] = 2;
        viewerTakes = 1;
        RunNextAction(Text30("AUSG"), 30);
        viewerTakes = 0;
        // Comparing the whole list also proves that mode 0 offered nothing, since it was cleared
        // before both runs.
        EXPECT_EQ(offered, std::vector<std::string>{std::string("C:\\Haus am See\\") + name});
    }
}

}  // namespace
