// The cuts step of VRAKO1 on the example position POS1 (one cut, one row N = -500, My = 120,
// Mz = 15, one bar), run headless in a suite folder made by suite-setup: the force unit, the
// safety-factor window and the row buttons, each answered by clicks as a user gives them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "program_test_support.h"

namespace fs = std::filesystem;

namespace {

// The example position through the header mask, its description (two pages and Enter) and the
// edit menu (item 3) into the cuts step; the cut field of row 1 takes 1, and the cursor then
// stands in the section field.
const std::string kIntoCuts =
    "type 2\nkey Enter\ntype POS1\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey Enter\n"
    "type 3\ntype 1\nkey Enter\n";
// Screen cells of the buttons (row, column).
const std::string kMn = "18 74", kKn = "18 70", kSafety = "4 60", kCopy = "18 5", kDelete = "18 12",
                  kYes = "13 28", kNo = "13 40";

class Vrako1CutsScreen : public ::testing::Test {
protected:
    fs::path root, programs, work;

    void SetUp() override {
        root = fs::temp_directory_path() /
               ("korvane-cuts-screen-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        programs = root / "bin";
        fs::create_directories(programs);
        for (const char* p : {"VRAKO1", "QXMAN.EXE", "Nvedit32", "STAPEL"})
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / p, programs / p);
        ASSERT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0)
            << Read(root / "setup.out");
        work = root / "c" / "KORVANE" / "VRAKO";
    }
    void TearDown() override { RemoveSuiteFolder(root); }

    void Run(const std::string& steps, const std::string& into = kIntoCuts) {
        Write(root / "run.script", into + steps + "key Esc\nkey Esc\n");
        ASSERT_EQ(
            Shell("cd '" + work.string() + "' && KORVANE_SETTINGS='" + root.string() +
                  "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + root.string() +
                  "/run.script' KORVANE_OUTPUT='" + root.string() + "' '" + programs.string() +
                  "/VRAKO1' > '" + root.string() + "/out.txt' 2> '" + root.string() + "/err.txt'"),
            0)
            << Read(root / "err.txt");
    }
    // Line n (1 to 25) of a screen.
    std::string Line(const std::string& screen, int n) {
        const std::string text = Read(root / (screen + ".txt"));
        std::size_t at = 0;
        for (int i = 1; i < n && at != std::string::npos; ++i) {
            at = text.find('\n', at);
            if (at != std::string::npos) ++at;
        }
        if (at == std::string::npos) return "";
        return text.substr(at, text.find('\n', at) - at);
    }
    std::string Log() { return Read(root / "run.log"); }
};

TEST_F(Vrako1CutsScreen, ForceUnitShowsTheStoredValuesAndStoresTypedOnesTimesThousand) {
    // MN: the same stored forces shown in thousands; My typed as 0.2 MNm; back in kN it is 200.
    Run("click " + kMn + "\nscreen mn\n" +
        "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\ntype 0.2\nkey Enter\n"
        "click " +
        kKn + "\nscreen kn\n");
    EXPECT_NE(Line("mn", 6).find("Kräfte MN"), std::string::npos) << Line("mn", 6);
    // The example position's row: N = 0, My = 150 kNm, Mz = 0.
    EXPECT_NE(Line("mn", 10).find("   0.00   0.15   0.00"), std::string::npos) << Line("mn", 10);
    EXPECT_NE(Line("kn", 10).find("    0.0  200.0    0.0"), std::string::npos) << Line("kn", 10);
}

// N = -1500 kN does not fit the kN field (six places with one decimal): the field keeps its
// value, and the user is told why and that the MN switch takes it; in MN -1.5 is taken.
TEST_F(Vrako1CutsScreen, AForceTooLargeForTheKnFieldNamesTheMnSwitch) {
    Run("key Enter\nkey Enter\nkey Enter\nkey Enter\ntype -1500\nkey Enter\nscreen refused\n"
        "click " +
        kMn +
        "\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\ntype -1.5\nkey Enter\n"
        "screen mn\n");
    EXPECT_NE(Log().find("1100=\"Der Wert passt nicht in das Feld: in kN"), std::string::npos)
        << Log();
    EXPECT_NE(Log().find("Größere Kräfte und Momente in MN eingeben (Schalter MN"),
              std::string::npos);
    EXPECT_NE(Line("refused", 10).find("LF 1       B        0     0.0  150.0"), std::string::npos)
        << Line("refused", 10);
    EXPECT_NE(Line("mn", 10).find("  -1.50   0.15"), std::string::npos) << Line("mn", 10);
}

TEST_F(Vrako1CutsScreen, SafetyFactorWindowWrapsAndKeepsWhatTheArrowsReached) {
    Run("click " + kSafety + "\nscreen open\nkey Up\nkey Esc\nscreen up\n" +  // 1 -> -2
        "click " + kSafety + "\nkey Down\nkey Esc\nscreen down\n" +           // -2 -> 1
        "click " + kSafety + "\nclick 12 60\nscreen chosen\n");               // the third: -1
    EXPECT_NE(Line("open", 10).find("nach Norm"), std::string::npos) << Line("open", 10);
    EXPECT_NE(Line("open", 13).find("fest 2,10"), std::string::npos) << Line("open", 13);
    EXPECT_NE(Line("up", 18).find("fest 2,10"), std::string::npos) << Line("up", 18);
    EXPECT_NE(Line("down", 18).find("nach Norm"), std::string::npos) << Line("down", 18);
    EXPECT_NE(Line("chosen", 18).find("fest 1,75"), std::string::npos) << Line("chosen", 18);
    // The click closed the window.
    EXPECT_EQ(Line("chosen", 13).find("fest 2,10"), std::string::npos) << Line("chosen", 13);
}

TEST_F(Vrako1CutsScreen, RowButtonsAndTheQuestionBeforeACutsBarsGo) {
    // A copy of row 1 in the same cut; deleting one of two rows asks nothing; deleting the only
    // row of a cut with bars asks first: "Nein" keeps it, "Ja" deletes the row and the cut.
    Run("click " + kCopy + "\nscreen copied\nclick " + kDelete + "\nscreen one\nclick " + kDelete +
        "\nscreen asked\nclick " + kNo + "\nscreen kept\nclick " + kDelete + "\nclick " + kYes +
        "\nscreen gone\n");
    EXPECT_NE(Line("copied", 11).find("   1    2 LF 1       B"), std::string::npos)
        << Line("copied", 11);
    EXPECT_NE(Line("one", 10).find("LF 1"), std::string::npos);
    EXPECT_EQ(Line("one", 11).find("LF 1"), std::string::npos) << Line("one", 11);
    EXPECT_NE(Line("asked", 11).find("Bewehrung von Schnitt  1"), std::string::npos)
        << Line("asked", 11);
    EXPECT_NE(Log().find("Zu diesem Schnitt gibt es Bewehrung"), std::string::npos) << Log();
    EXPECT_NE(Line("kept", 10).find("LF 1       B        0     0.0  150.0"), std::string::npos)
        << Line("kept", 10);
    // Only the new row is left, proposed for cut 1; no cut and no section are counted.
    EXPECT_NE(Line("gone", 10).find("   1  1 1            B"), std::string::npos)
        << Line("gone", 10);
    EXPECT_NE(Line("gone", 18).find("0->9  0->5"), std::string::npos) << Line("gone", 18);
}

// A strain row typed with the strain input set to the reinforcement ("Stahl"): EPCMI -3.5 and
// 4.15 per mille at the bar (5 cm above the lower edge of the 50 cm section, PHI = 270 degrees
// so that the lower edge has the smallest strain coordinate) give EPCMA = 5.000 by hand:
// PN = 0.25 - 0.45 x 3.5 / 7.65 = 0.0441, 4.15 x (0.0441 + 0.25) / (0.0441 + 0.20) = 5.000.
TEST_F(Vrako1CutsScreen, StrainRowTypedByItsReinforcementStrain) {
    Run("click 5 50\ntype 1\nkey Enter\ntype 1\nkey Enter\ntype LF 1\nkey Enter\ntype SD\n"
        "key Enter\ntype 1\nkey Enter\ntype -3.5\nkey Enter\ntype 4.15\nkey Enter\n"
        "type 270\nkey Enter\nscreen strain\n");
    EXPECT_NE(Line("strain", 10).find("SD       1  -3.500  5.000  4.150  270.0"), std::string::npos)
        << Line("strain", 10);
    EXPECT_EQ(Log().find("darf nicht größer sein"), std::string::npos) << Log();
}

// A service-stress row ("SG/R") asks the admissible crack width, proposed as 0.35 mm, while the
// crack-value switch is on; switched off, the width is neither shown nor asked, and the row's
// shear and torsion columns stay blank.
TEST_F(Vrako1CutsScreen, CrackValueSwitch) {
    Run("type 1\nkey Enter\ntype LF 1\nkey Enter\ntype SG/R\nkey Enter\ntype 1\nkey Enter\n"
        "type 0\nkey Enter\ntype 100\nkey Enter\ntype 0\nkey Enter\nscreen on\nclick 5 70\n"
        "screen off\n");
    EXPECT_NE(Line("on", 10).find("0.0  100.0    0.0"), std::string::npos) << Line("on", 10);
    EXPECT_NE(Line("on", 10).find("0.35"), std::string::npos) << Line("on", 10);
    EXPECT_NE(Line("off", 10).find("SG/R     1     0.0  100.0    0.0"), std::string::npos)
        << Line("off", 10);
    EXPECT_EQ(Line("off", 10).find("0.35"), std::string::npos) << Line("off", 10);
    EXPECT_EQ(Line("off", 10).size(), Line("off", 10).find("100.0    0.0") + 12) << Line("off", 10);
}

// The reinforcement step (edit menu item 4) on the same position: the drawing of the cut's
// section opens from its button and closes with a key; the example's bar is completed again; a
// fresh entry refuses an unknown kind letter (message 1) and a ring-around kind beside another
// entry (47), takes "G" with its edge distance typed in cm, passes the inside check (which it
// would not with 4.5 m on a section 0.30 m wide) and counts four bar lines.
TEST_F(Vrako1CutsScreen, ReinforcementEntriesTypedWithTheirChecks) {
    const std::string into =
        "type 2\nkey Enter\ntype POS1\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey Enter\n"
        "type 4\n";
    // The drawing was opened from the kind list of entry 1, which it gives back when it closes:
    // the example's bar from its kind on.
    const std::string bar =
        "type E\nkey Enter\ntype 15\nkey Enter\ntype 45\n"
        "key Enter\ntype 1\nkey Enter\ntype 50\nkey Enter\ntype 1\nkey Enter\n"
        "type 1\nkey Enter\ntype N\nkey Enter\n";
    const std::string ring =
        "type 1\nkey Enter\ntype X\nkey Enter\ntype R\nkey Enter\ntype G\n"
        "key Enter\ntype 4.5\nkey Enter\ntype 2\nkey Enter\ntype 20\n"
        "key Enter\ntype 1\nkey Enter\ntype 1\nkey Enter\n";
    Run("type 1\nkey Enter\nclick 20 45\nscreen drawing\nkey Enter\n" + bar + "screen first\n" +
            ring + "screen second\n",
        into);
    EXPECT_NE(Read(root / "drawing.txt").find("Querschnitt und Bewehrung von Schnitt  1"),
              std::string::npos)
        << Read(root / "drawing.txt");
    EXPECT_NE(Line("first", 9).find("1 R E             15.0  45.0               1.00   50.00"),
              std::string::npos)
        << Line("first", 9);
    EXPECT_NE(Log().find("außerhalb des zulässigen Bereichs"), std::string::npos) << Log();
    EXPECT_NE(Log().find("einzige Bewehrung"), std::string::npos) << Log();
    EXPECT_NE(Line("second", 10).find("1 R G  4.5                                 2.00   20.00"),
              std::string::npos)
        << Line("second", 10);
    EXPECT_NE(Line("second", 20).find("  1->50  4->20"), std::string::npos) << Line("second", 20);
}

// Leaving the reinforcement forward with the example's bar as it is (its lower design area 0)
// is refused: message 63 in the framed window on the button row, naming the entry.
TEST_F(Vrako1CutsScreen, LeavingTheReinforcementNamesTheFailingEntry) {
    Run("type 1\nkey Enter\nkey PgDn\nkey PgDn\nscreen refused\nkey Enter\n",
        "type 2\nkey Enter\ntype POS1\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey Enter\n"
        "type 4\n");
    EXPECT_NE(Line("refused", 20).find("Fläche der Zeile  1  liegt unter dem Mindestwert"),
              std::string::npos)
        << Line("refused", 20);
}

}  // namespace

namespace {

// A click or hotkey on a button of the cuts step that leaves the rows as they were (an option
// switched, a copy refused on the new row) gives back the field that the click left, and the
// keys that follow go on there, not into the row's cut field: N of row 1 takes 12 after the
// shear option was switched from it, the mode list of row 1 is open again after the slab-shear
// option was switched (Down and Enter choose "T"), and the label of the new row takes "NEU"
// after its copy only beeped.
TEST_F(Vrako1CutsScreen, AButtonThatLeavesTheRowsGivesBackTheField) {
    struct Step {
        const char *name, *field, *button, *keys;
        int row;
        const char* shown;
    };
    const Step steps[] = {
        {"shear", "click 10 36", "click 5 10", "type 12\nkey Enter", 10, "0    12.0  150.0"},
        {"slab", "click 10 22", "click 4 10", "key Down\nkey Enter", 10, "1 LF 1       T"},
        {"copyOnNewRow", "click 11 12", "key Alt+k", "type NEU\nkey Enter", 11, "1    2 NEU"}};
    std::string script;
    for (const Step& s : steps)
        script += std::string(s.field) + "\n" + s.button + "\n" + s.keys + "\nscreen " + s.name +
                  "\n";
    Run(script);
    for (const Step& s : steps)
        EXPECT_NE(Line(s.name, s.row).find(s.shown), std::string::npos)
            << s.name << "\n"
            << Line(s.name, s.row);
}

// After a copy, insertion or deletion the table is shown again and the edit goes on at the row
// whose button it was (row 2, 3, then the new row 4 after row 4 was deleted), from its cut
// field, not at the first row: the label typed after the cut lands in that row, and row 1
// keeps its own.
TEST_F(Vrako1CutsScreen, AfterACopyInsertionOrDeletionTheEditGoesOnAtThatRow) {
    Run("click " + kCopy + "\nclick 11 12\nclick " + kCopy +
        "\ntype 1\nkey Enter\ntype ZWEI\nkey Enter\nscreen copied\n"
        "click 12 12\nkey Alt+e\ntype 1\nkey Enter\ntype DREI\nkey Enter\nscreen inserted\n"
        "click 13 12\nclick " +
        kDelete + "\ntype 1\nkey Enter\ntype VIER\nkey Enter\nscreen deleted\n");
    const struct {
        const char* screen;
        int row;
        const char* shown;
    } rows[] = {{"copied", 10, "1  1 1 LF 1 "},   {"copied", 11, "1    2 ZWEI "},
                {"copied", 12, "1    3 LF 1 "},   {"inserted", 12, "1    3 DREI "},
                {"inserted", 13, "1    4 LF 1 "}, {"deleted", 10, "1  1 1 LF 1 "},
                {"deleted", 12, "1    3 DREI "},  {"deleted", 13, "1    4 VIER "}};
    for (const auto& r : rows)
        EXPECT_NE(Line(r.screen, r.row).find(r.shown), std::string::npos)
            << r.screen << " " << r.row << "\n"
            << Line(r.screen, r.row);
}

}  // namespace

namespace {

// A row that changes between forces and strains starts its values from 0 and is shown at once
// in its new form: the design row of POS1 (My = 150 kNm) made a strain row shows EPCMA 0, not
// 150 per mille (a field of "******"); the strains -3.5 and 5 per mille typed there do not come
// back as N = -3.5 kN and My = 5 kNm when the row is made a design row again.
TEST_F(Vrako1CutsScreen, ARowMadeAStrainRowOrBackStartsFromZero) {
    Run("click 10 22\ntype SD\nkey Enter\nscreen strain\nkey Enter\ntype -3.5\nkey Enter\n"
        "type 5\nkey Enter\nscreen typed\nclick 10 22\ntype B\nkey Enter\nscreen design\n");
    EXPECT_NE(Line("strain", 10).find("LF 1       SD       0   0.000  0.000"), std::string::npos)
        << Line("strain", 10);
    EXPECT_EQ(Line("strain", 10).find("*"), std::string::npos) << Line("strain", 10);
    EXPECT_NE(Line("typed", 10).find("SD       0  -3.500  5.000"), std::string::npos)
        << Line("typed", 10);
    EXPECT_NE(Line("design", 10).find("LF 1       B        0     0.0    0.0    0.0    0.0"),
              std::string::npos)
        << Line("design", 10);
}

}  // namespace
