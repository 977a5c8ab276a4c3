// The roads a user takes from VRAKO1's header mask, headless in a suite folder made by
// suite-setup, each to its end: the load-transfer command where no field can take a load, a
// position whose name holds umlauts, sharp s and a blank through the whole chain to the text
// viewer, the list buttons " * " of the batch list, the output and the existing-position choice.
//
// By hand: suite-setup DIR --programs BIN, write a script (see the cases below), then in
// DIR/c/KORVANE/VRAKO:
//   KORVANE_SETTINGS=DIR/settings KORVANE_FRONTEND=headless KORVANE_SCRIPT=script BIN/VRAKO1
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "program_test_support.h"
#include "screen_png.h"

namespace fs = std::filesystem;

namespace {

class HeaderMaskPaths : public SuiteFolderTest {
protected:
    void SetUp() override {
        MakeSuiteFolder("paths", {"VRAKO1", "VRAKO2", "VRAKO3", "QXMAN.EXE", "Nvedit32", "STAPEL"});
    }

    int Run(const std::string& script) { return RunProgram("VRAKO1", script); }
    std::string Err() { return Read(root / "err.txt"); }
    std::string Log() { return Read(root / "run.log"); }
    std::string Screen(const std::string& name) { return Read(root / (name + ".txt")); }

    // The stand-ins' log once the text viewer was called (the chain's programs run on their own
    // after VRAKO1 has ended).
    std::string ViewerLog() {
        for (int i = 0; i < 600 && Read(log).find("Nvedit32") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Read(log);
    }
};

// The load transfer binds nothing in VRAKO1: the command is greyed, and the program still ends
// by Esc and by the close box after it was asked for (it used to bind the action field, which
// then took neither key).
TEST_F(HeaderMaskPaths, LoadTransferCommandLeavesTheProgramToItsEnd) {
    for (const char* end : {"key Esc\n", "close\n"}) {
        ASSERT_EQ(Run(std::string("menu 120\nanswer yes\nscreen after\n") + end), 0)
            << end << Err() << Log();
        EXPECT_NE(Log().find("menu 120"), std::string::npos) << Log();
        const std::string after = Screen("after");
        EXPECT_NE(after.find("PROJEKT UND AKTION"), std::string::npos) << after;
        EXPECT_EQ(after.find(" V1"), std::string::npos) << after;
        EXPECT_EQ(Log().find("ended by force"), std::string::npos) << Log();
        EXPECT_NE(Err().find("project manager: to the front"), std::string::npos) << Err();
    }
}

// A new position named with a, o, u umlauts, sharp s and a blank goes through input, batch
// list, calculation and listing to the viewer, which finds its listing under that name.
TEST_F(HeaderMaskPaths, PositionNamedWithUmlautsReachesTheViewer) {
    std::string script = Read(fs::path(KORVANE_SOURCE_DIR) / "data/examples/vrako/new_position.script");
    const std::string name = "Träger öüß 1";  // UTF-8, as a user types it
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"BALKEN 1", name},
                                   {"BALKEN*", "Träger*"}}) {
        for (std::size_t at = script.find(from); at != std::string::npos;
             at = script.find(from, at + to.size()))
            script.replace(at, from.size(), to);
    }
    ASSERT_EQ(Run(script), 0) << Err() << Log();

    const std::string viewer = ViewerLog();
    EXPECT_NE(viewer.find("\"/pos\" \"" + name + "\""), std::string::npos) << viewer;
    EXPECT_EQ(viewer.find("listing not found"), std::string::npos) << viewer;
    EXPECT_NE(viewer.find("| POS.: " + name), std::string::npos) << viewer;
    // The plan holds the name in the OEM code page 850: a 0x84, o 0x94, u 0x81, sharp s 0xE1.
    const std::string plan = Read(data / "PLANN");
    const std::size_t at = plan.find("Tr\x84ger \x94\x81\xE1 1");
    ASSERT_NE(at, std::string::npos);
    // The script fixed the clock at 1 January 1992, 12:00: the save is dated by it (made and
    // changed, columns 196 and 221 of the 400-character record).
    const std::string record = plan.substr(at - at % 400, 400);
    EXPECT_EQ(record.substr(195, 19), "01/01/1992 12:00:00") << record.substr(195, 50);
    EXPECT_EQ(record.substr(220, 19), "01/01/1992 12:00:00") << record.substr(195, 50);
}

// Every list button " * " opens the pick list of the family's positions (the batch list's
// button also after a name was taken); Esc in the list asks for the name again (batch list) or
// goes back to the action screen, and choosing nothing is no error.
TEST_F(HeaderMaskPaths, EveryListButtonOpensThePickList) {
    struct Case {
        const char* before;  // from the header mask to the mask of the button
        int button;          // the button's middle column in row 6
        const char* mask;    // the screen after Esc in the list
    } cases[] = {
        {"type 3\ntype POS1\nkey Enter\n", 35, "STAPELLISTE"},
        {"type 3\n", 35, "STAPELLISTE"},
        {"type 2\n", 37, "PROJEKT UND AKTION"},
        {"type 4\n", 37, "PROJEKT UND AKTION"},
    };
    for (const Case& c : cases) {
        const std::string script = std::string(c.before) + "click 6 " + std::to_string(c.button) +
                                   "\nscreen list\nkey Esc\nscreen after\n";
        ASSERT_EQ(Run(script), 0) << script << Err() << Log();
        const std::string list = Screen("list");
        EXPECT_NE(list.find("Positionen"), std::string::npos) << script << list;
        EXPECT_NE(list.find("POS1"), std::string::npos) << script << list;
        // The button stays whole beside the name.
        std::istringstream rows(list);
        std::string row;
        for (int r = 0; r < 6; ++r) std::getline(rows, row);
        EXPECT_EQ(row.substr(static_cast<std::size_t>(c.button - 2), 3), " * ") << script << row;
        EXPECT_NE(Screen("after").find(c.mask), std::string::npos) << script << Screen("after");
        EXPECT_EQ(Log().find("nicht gefunden"), std::string::npos) << script << Log();
        EXPECT_EQ(Log().find("ended by force"), std::string::npos) << script << Log();
    }
}

// A run without a display keeps the screen class of the settings: its screens have the size of
// that class (class 3 of suite-setup: 960 x 750 pixels), and korvane.ini is left as it was, so
// that the next window opens as configured.
TEST_F(HeaderMaskPaths, HeadlessRunLeavesTheScreenClassAsItFoundIt) {
    const fs::path ini = root / "settings" / "korvane.ini";
    const std::string before = Read(ini);
    ASSERT_NE(before.find("Res=3"), std::string::npos) << before;
    ASSERT_EQ(Run("screen start\nkey Esc\n"), 0) << Err() << Log();

    EXPECT_EQ(Read(ini), before);
    // The PNG's header: width and height, big-endian, at bytes 16 and 20.
    const std::string png = Read(root / "start.png");
    ASSERT_GT(png.size(), 24u);
    auto word = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(word(16), 960);
    EXPECT_EQ(word(20), 750);
}

// "L" typed into a force field of the cuts step offers the project's positions that have a
// result file, then the values of the chosen one that the field may take (its moments), and the
// field takes the chosen value. The result file is written here as a calculation program of
// another family leaves it: per line the name in columns 1 to 15, the kind in 16 to 18 and the
// value in 20 to 27 with 3 decimals.
TEST_F(HeaderMaskPaths, ValueTakenFromAnotherPositionsResults) {
    Write(data / "dat0002.007", "Auflager A     M   123.456\r\nAuflager B     M    78.900\r\n"
                                "Auflager A     V   700.000\r\n");
    // The existing position POS1, the edit menu's cuts step, a design row up to its My field.
    const std::string script =
        "clock 1992-01-01 12:00:00\ntype 2\nkey Enter\ntype POS1\nkey Enter\nkey Enter\n"
        "key PgDn\nkey PgDn\nkey Enter\ntype 3\ntype 1\nkey Enter\ntype 1\nkey Enter\ntype LF 1\nkey Enter\ntype B\nkey Enter\n"
        "type 1\nkey Enter\ntype 0\nkey Enter\n"
        "type L\nscreen positions\nclick 12 45\nscreen values\nclick 12 45\nscreen taken\n";
    ASSERT_EQ(Run(script), 0) << Err() << Log();

    auto row = [&](const std::string& screen, int r) {
        std::istringstream rows(Screen(screen));
        std::string line;
        for (int k = 0; k < r; ++k) std::getline(rows, line);
        return line;
    };
    // The example column (position 2) is the only position with results; POS1 has none.
    EXPECT_NE(row("positions", 12).find("STUETZE 1"), std::string::npos) << Screen("positions");
    EXPECT_EQ(row("positions", 13).find("POS1"), std::string::npos) << Screen("positions");
    // Its two moments, not the axial force.
    EXPECT_NE(row("values", 12).find("Auflager A      = 123.456"), std::string::npos)
        << Screen("values");
    EXPECT_NE(row("values", 13).find("Auflager B      =  78.900"), std::string::npos)
        << Screen("values");
    EXPECT_EQ(Screen("values").find("700.000"), std::string::npos) << Screen("values");
    // My of the row: 123.456 kNm as the field shows it, with one decimal.
    EXPECT_NE(row("taken", 10).find("LF 1       B        1     0.0  123.5    0.0"), std::string::npos)
        << Screen("taken");
}

// What the user is told: Info names the program, its catalogue number, title and version; an
// intermediate save (F11) says so, and the batch list says why it does not take a position that
// only holds an intermediate save (it used to say the position was not found).
TEST_F(HeaderMaskPaths, InfoAndIntermediateSaveAreTold) {
    ASSERT_EQ(Run("menu 127\n"
                  "type 3\ntype POS1\nkey Enter\nscreen complete\nkey Esc\n"
                  "type 2\nkey Enter\ntype POS1\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\n"
                  "key Enter\nkey F11\nkey Esc\n"
                  "type 3\ntype POS1\nkey Enter\nscreen temporary\nkey Esc\nkey Esc\n"),
              0)
        << Err() << Log();
    const std::string log = Log();
    EXPECT_NE(log.find("dialog 103 | 1001=\"VRAKO1, Programm K.731 / STAHLBETONNACHWEISE-DIN  V4.50"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("message box: Zwischenspeichern | Die Position ist zwischengespeichert."),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Die Position ist nur temporär gespeichert"), std::string::npos) << log;
    EXPECT_EQ(log.find("nicht gefunden"), std::string::npos) << log;
    EXPECT_NE(Screen("complete").find("STAPELLISTE"), std::string::npos);
    EXPECT_NE(Screen("temporary").find("STAPELLISTE"), std::string::npos);
}

// The edit menu of an existing position, before and after an intermediate save made in the
// menu itself: before, every step is drawn as usual (black label, key letter); after, the steps
// behind the one reached can no longer be chosen and are drawn greyed (dark grey label, no key
// letter). The menu's value, step 1, is drawn pressed both times.
TEST_F(HeaderMaskPaths, StepsBehindAnIntermediateSaveAreGreyedInTheEditMenu) {
    ASSERT_EQ(Run("type 2\nkey Enter\ntype POS1\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\n"
                  "key Enter\nscreen before\nkey F11\nkey Esc\n"
                  "type 2\nkey Enter\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\n"
                  "screen after\nkey Esc\nkey Esc\nkey Esc\n"),
              0)
        << Err() << Log();
    const std::uint32_t black = 0x000000u, darkGrey = 0x808080u, darkRed = 0x800000u;
    const char* const labels[] = {"Querschnitte", "Schnitte,", "Bewehrung", "Ausgabeoptionen",
                                  "Eingabe beenden"};
    for (const auto& [screen, greyed] :
         {std::pair<const char*, bool>{"before", false}, {"after", true}}) {
        SCOPED_TRACE(screen);
        const std::string menu = Screen(screen);
        const Png png = ReadPng(root / (std::string(screen) + ".png"));
        ASSERT_TRUE(png.WholeScreen()) << png.width << " x " << png.height;
        // The pixels of a colour inside the label's cells, between the lines of the button's
        // edges (two pixel rows at its top, three at its bottom).
        auto inner = [&png](std::uint32_t colour, int row, int column, int length) {
            int n = 0;
            const int cw = png.CellWidth(), ch = png.CellHeight();
            for (int y = (row - 1) * ch + 2; y < row * ch - 3; ++y)
                for (int x = (column - 1) * cw; x < (column - 1 + length) * cw; ++x)
                    if (png.At(x, y) == colour) ++n;
            return n;
        };
        std::vector<std::string> lines;
        {
            std::istringstream in(menu);
            for (std::string line; std::getline(in, line);) lines.push_back(line);
        }
        for (const char* label : labels) {
            SCOPED_TRACE(label);
            int row = 0, column = 0;
            for (std::size_t r = 0; r < lines.size() && row == 0; ++r)
                if (const std::size_t at = lines[r].find(label); at != std::string::npos) {
                    row = static_cast<int>(r) + 1;
                    column = static_cast<int>(at) + 1;
                }
            ASSERT_GT(row, 0) << menu;
            const int length = static_cast<int>(std::string(label).size());
            const int labelBlack = inner(black, row, column, length);
            const int labelGrey = inner(darkGrey, row, column, length);
            const int keyLetters = png.Count(darkRed, row, row, column, 28);
            if (greyed) {
                EXPECT_EQ(labelBlack, 0);
                EXPECT_GT(labelGrey, 2 * length);
                EXPECT_EQ(keyLetters, 0) << "no key letter";
            } else {
                EXPECT_GT(labelBlack, 2 * length);
                EXPECT_EQ(labelGrey, 0);
                EXPECT_GT(keyLetters, 0) << "its key letter";
            }
        }
    }
}

}  // namespace

namespace {

// A name that cannot be a position's name is refused in the field where it is typed (new,
// existing position, batch list, output), with the reason in a message box: only blanks, "." and
// "..", and in a new name "*" and "?", the patterns of the list (a character outside code page
// 850 reaches the field as "?"). The field keeps the text as typed, and nothing is saved.
TEST_F(HeaderMaskPaths, NameThatIsNoNameIsRefusedWhereItIsTyped) {
    struct Case {
        const char* action;  // "1" new position, "2" existing position, "3" batch list, "4" output
        const char* typed;   // UTF-8, as a user types it
        const char* shown;   // the field afterwards
        const char* why;
    } cases[] = {
        {"1", "..", "..", "bezeichnen Ordner"},
        {"1", ".", ".", "bezeichnen Ordner"},
        {"1", "POS*", "POS*", "Zeichen \"*\""},
        {"1", "A?B", "A?B", "Zeichen \"?\""},
        {"1", "Preis €", "Preis ?", "außerhalb der Codepage 850"},
        {"1", "", "", "nur aus Leerzeichen"},
        {"2", "..", "..", "bezeichnen Ordner"},
        {"3", "..", "..", "bezeichnen Ordner"},
        {"4", "..", "..", "bezeichnen Ordner"},
    };
    const std::string planBefore = Read(data / "PLANN");
    for (const Case& c : cases) {
        const std::string script = std::string("type ") + c.action + "\nkey Enter\n" +
                                   (*c.typed ? std::string("type ") + c.typed + "\n" : "") +
                                   "key Enter\nscreen field\nkey Esc\nkey Esc\nkey Esc\n";
        fs::remove(root / "run.log");  // the front end appends to its log
        ASSERT_EQ(Run(script), 0) << script << Err() << Log();
        const std::string log = Log();
        const std::size_t box = log.find("message box: Positionsname | Der Positionsname");
        ASSERT_NE(box, std::string::npos) << script << log;
        EXPECT_NE(log.find(c.why, box), std::string::npos) << script << log;
        // Still in the name field, the text as typed.
        const std::string field = Screen("field");
        std::istringstream rows(field);
        std::string row;
        for (int r = 0; r < 6; ++r) std::getline(rows, row);
        const char* label = std::string(c.action) == "3" ? "  Position  : " : "  Position      : ";
        std::string expected = label + std::string(c.shown);
        while (expected.back() == ' ') expected.pop_back();
        EXPECT_EQ(row.substr(0, expected.size()), expected) << script << field;
        EXPECT_EQ(Read(data / "PLANN"), planBefore) << script;
        EXPECT_EQ(Log().find("ended by force"), std::string::npos) << script << Log();
    }
    // The new name of a copy of POS1: the same, in the copy's name field.
    const std::string copy =
        "type 2\nkey Enter\ntype POS1\nkey Enter\ntype 1\nkey Enter\ntype a*b\nkey Enter\n"
        "screen field\nkey Esc\nkey Esc\nkey Esc\n";
    fs::remove(root / "run.log");
    ASSERT_EQ(Run(copy), 0) << Err() << Log();
    EXPECT_NE(Log().find("message box: Positionsname | Der Positionsname \"a*b\" ist ung"),
              std::string::npos)
        << Log();
    std::istringstream rows(Screen("field"));
    std::string row;
    for (int r = 0; r < 18; ++r) std::getline(rows, row);
    EXPECT_EQ(row.substr(0, 29), "  Neuer Positionsname   : a*b") << Screen("field");
    EXPECT_EQ(Read(data / "PLANN"), planBefore);
}

// The characters of paths are ordinary characters of a name: a new name with \\ / : " < > | is
// taken (the page end is answered, the description of the new position follows), a copy's new
// name too, and such a name typed where an existing position is named is looked up in the plan
// (there is none: message 100).
TEST_F(HeaderMaskPaths, NameWithTheCharactersOfPathsIsTakenWhereItIsTyped) {
    const std::string name = "a/b:c<d>|\"\\e";
    struct Case {
        std::string script;
        const char* screen;  // what the screen after the name shows
        const char* told;    // what the log says, or ""
    } cases[] = {
        {"key Enter\ntype " + name + "\nkey Enter\nkey Enter\nscreen after\n",
         "Beschreibung der Position", ""},
        {"type 2\nkey Enter\ntype POS1\nkey Enter\ntype 1\nkey Enter\ntype " + name +
             "\nkey Enter\nkey Enter\nscreen after\n",
         "Beschreibung der Position", ""},
        {"type 2\nkey Enter\ntype " + name + "\nkey Enter\nscreen after\n", "BESTEHENDE POSITION",
         "Keine Position dieses Namens vorhanden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fs::remove(root / "run.log");
        ASSERT_EQ(Run(c.script + "key Esc\nkey Esc\nkey Esc\nkey Esc\n"), 0) << Err() << Log();
        EXPECT_EQ(Log().find("Positionsname"), std::string::npos) << Log();
        EXPECT_NE(Log().find(c.told), std::string::npos) << Log();
        EXPECT_NE(Screen("after").find(c.screen), std::string::npos) << Screen("after");
    }
    EXPECT_EQ(Read(data / "PLANN").find("a/b:"), std::string::npos) << "nothing was saved";
}

// A position that an earlier build saved under the name "TR 1/2" (its record in slot 3 as that
// build wrote it, with the example position's input and description) is usable however it is
// chosen: picked from the existing positions' list it opens, is changed, saved, put on the batch
// list, calculated and listed, and the viewer finds its listing; picked from the batch list's list
// it is calculated and listed; picked from the output's list it is listed; named on the command
// line it opens and is saved. Its name reaches no path: no file or folder "TR 1" appears.
TEST_F(HeaderMaskPaths, PositionAnEarlierBuildStoredAsTR1Slash2IsOpenedCalculatedAndListed) {
    // The record of 400 characters: file flag 1, status values 0, the catalogue number, nobody
    // holding it, creator and dates, blank texts, the name and the family code.
    std::string record = "1" + std::string(19, '0');
    for (int k = 0; k < 12; ++k) record += "    0";
    record += "K.731    0    0" + std::string(50, ' ') + Fixed("alt", 50) +
              Fixed("01/01/1990 08:00:00", 25) + Fixed("01/01/1990 08:00:00", 25) +
              std::string(100, ' ') + Fixed("TR 1/2", 16) + "K.731" + std::string(34, ' ');
    ASSERT_EQ(record.size(), 400u);
    std::string plan = Read(data / "PLANN");
    ASSERT_EQ(plan.size(), 800u);
    Write(data / "PLANN", plan + record);
    fs::copy_file(data / "dat0001.001", data / "dat0003.001");
    fs::copy_file(data / "dat0001.000", data / "dat0003.000");
    const auto dataBefore = RawFiles(data), workBefore = RawFiles(work);

    std::string changed =
        Read(fs::path(KORVANE_SOURCE_DIR) / "data/examples/vrako/cuts_and_bars.script");
    const std::string typed = "type POS1\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey Enter\n";
    ASSERT_NE(changed.find(typed), std::string::npos);
    // The name picked from the list stands in the field; Enter takes it.
    changed.replace(changed.find(typed), typed.size(),
                    "type TR*\nkey Enter\ntype 1\nkey Enter\nkey Enter\nkey Enter\nkey PgDn\n"
                    "key PgDn\n");
    struct Case {
        const char* how;
        std::string script, args;
        bool saved, viewed;
    } cases[] = {
        {"existing positions' list", changed, "", true, true},
        {"batch list's list", "type 3\nkey Enter\ntype TR*\nkey Enter\ntype 1\nkey Enter\nkey Enter\n",
         "", false, true},
        {"output's list", "type 4\nkey Enter\ntype TR*\nkey Enter\ntype 1\nkey Enter\nkey Enter\n", "",
         false, true},
        {"command line", "clock 1992-01-01 12:00:00\ntype 6\n", "'TR 1/2'", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Restore(data, dataBefore);
        Restore(work, workBefore);
        fs::remove(root / "run.log");
        fs::remove(log);
        ASSERT_EQ(RunProgram("VRAKO1", c.script, "", c.args), 0) << Err() << Log();
        EXPECT_EQ(Log().find("Positionsname"), std::string::npos) << Log();
        EXPECT_EQ(Log().find("NICHT VORHANDEN"), std::string::npos) << Log();
        if (c.viewed) {
            const std::string viewer = ViewerLog();
            EXPECT_NE(viewer.find("\"/pos\" \"TR 1/2\""), std::string::npos) << viewer;
            EXPECT_NE(viewer.find("| POS.: TR 1/2 "), std::string::npos) << viewer;
            EXPECT_EQ(viewer.find("listing not found"), std::string::npos) << viewer;
        }
        const std::string stored = Read(data / "PLANN").substr(800, 400);
        EXPECT_EQ(stored.substr(345, 16), Fixed("TR 1/2", 16));
        // A save dates the record by the script's clock; otherwise it keeps its date.
        EXPECT_EQ(stored.substr(220, 19), c.saved ? "01/01/1992 12:00:00" : "01/01/1990 08:00:00");
        for (const auto& e : fs::recursive_directory_iterator(root))
            EXPECT_EQ(e.path().filename().string().find("TR 1"), std::string::npos) << e.path();
    }
}

}  // namespace
