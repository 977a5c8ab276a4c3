// tirv1 run headless in a suite folder made by suite-setup, as a user runs it from the header
// mask: a new slope position is entered on the masks (ground line, one layer line with its soil,
// a grid of slip-circle centres, no water and no loads), checked and written to ARB1, handed to
// the calculation (the stand-in tirv2) through the batch list, and listed with its pictures.
// The stored work file is decoded record by record and compared with the values typed; the
// listing lines are compared with lines built here from the columns of the listing layout.
//
// By hand: suite-setup DIR --programs BIN, write a script (see Run below), then in
// DIR/c/KORVANE/TIRV:
//   KORVANE_SETTINGS=DIR/settings KORVANE_FRONTEND=headless KORVANE_SCRIPT=script BIN/tirv1
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "program_test_support.h"
#include "runtime/codepage.h"
#include "runtime/unformatted.h"

namespace fs = std::filesystem;

namespace {

// A value refused three times with the message box of the lower limit, then let pass.
void Refused(std::vector<std::string>& s) {
    s.push_back("key Enter");
    for (int k = 0; k < 3; ++k) {
        s.push_back("screen refused" + std::to_string(k + 1));
        s.push_back("key Space");
        s.push_back("key Enter");
    }
}

// The new position "HANG1" and its input, from the header mask to "Ende der Eingabe".
std::vector<std::string> WholeInput() {
    std::vector<std::string> s = {
        // The header mask: a new position with its name and an empty description.
        "key Enter", "type HANG1", "key Enter", "key PgDn", "key PgDn", "key PgDn", "screen menu",
        // 1. Layer lines: line 1 "FELS"; PgDn on the empty second row ends the list.
        "key Enter", "type FELS", "key Enter", "screen linelist", "key PgDn", "key Enter",
        // The ground line (0,0) (20,0) (40,-10) (50,-10); a y carried into the next row.
        "key Enter", "type 0", "key Enter", "type 0", "key Enter", "type 20", "key Enter",
        "key Enter", "type 40", "key Enter", "type -10"};
    Refused(s);
    s.insert(s.end(), {"type 50", "key Enter"});
    Refused(s);
    s.insert(s.end(), {"screen ground", "key PgDn", "key Enter",
                       // Line 1 from (0,-20) to (50,-20).
                       "key Enter", "type 0", "key Enter", "type -20"});
    Refused(s);
    s.insert(s.end(), {"type 50", "key Enter"});
    Refused(s);
    s.insert(
        s.end(),
        {"screen line1", "key PgDn", "key Enter",
         // 2. Soil of layer 1: the presets 20 and 10 kept, c' = 3, phi' = 19.6.
         "screen soilmenu", "key Enter", "key Enter", "key Enter", "type 3", "key Enter",
         "type 19.6", "key Enter", "key Enter", "screen soil", "key Enter",
         // 3. to 9. No water lines, loads, anchors, segments or earthquake.
         "key Enter", "screen water", "key PgDn", "key Enter", "key Enter", "key Enter", "key PgDn",
         "key Enter", "key Enter", "key PgDn", "key Enter", "key Enter", "key PgDn", "key Enter",
         "key Enter", "key PgDn", "key Enter", "key Enter", "key PgDn", "key Enter",
         // 10. Slip circles: the grid (the preset method) from (20,5) to (40,20), 3 x 3
         // lines, no pass-through point, condition value 1.
         "key Enter", "screen method", "key Enter", "screen grid", "type 20", "key Enter", "type 5",
         "key Enter", "type 40", "key Enter", "type 20", "key Enter", "type 3", "key Enter",
         "type 3", "key Enter", "key Enter", "type 1", "key Enter", "screen grid2", "key Enter",
         // 11. Calculation type and 12. listing flags as preset.
         "key Enter", "screen calc", "key PgDn", "key Enter", "key Enter", "screen flags",
         "key PgDn",
         // "Ende der Eingabe": the check, ARB1 and the save; the header mask again.
         "screen end", "key Enter", "screen header"});
    return s;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// A listing line: texts placed at their columns (1-based), trailing blanks removed.
std::string At(std::initializer_list<std::pair<int, std::string>> items) {
    std::string line(80, ' ');
    for (const auto& [column, text] : items)
        line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

class Tirv1Program : public ::testing::Test {
protected:
    fs::path root, programs, data, work;

    void SetUp() override {
        root = fs::temp_directory_path() /
               ("korvane-tirv1-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        programs = root / "bin";
        fs::create_directories(programs);
        for (const char* program : {"tirv1", "tirv2", "QXMAN.EXE", "Nvedit32", "STAPEL"})
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / program, programs / program);
        ASSERT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0)
            << Read(root / "setup.out");
        data = root / "c" / "KORVANE" / "W1" / "D1";
        work = root / "c" / "KORVANE" / "TIRV";
    }

    void TearDown() override {
        // A stand-in the chain started may still be writing its record into the folder.
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(root, ec);
    }

    // Runs tirv1 in its work folder on the script; screens and the front end's log go to the
    // suite folder, the error stream to err.txt.
    int Run(const std::vector<std::string>& script, const std::string& argument = "") {
        Write(root / "run.script", Lines(script));
        return Shell("cd '" + work.string() + "' && KORVANE_SETTINGS='" + root.string() +
                     "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + root.string() +
                     "/run.script' KORVANE_OUTPUT='" + root.string() + "' KORVANE_STANDIN_LOG='" +
                     root.string() + "/standins.log' '" + programs.string() + "/tirv1' " +
                     argument + " > '" + root.string() + "/out.txt' 2> '" + root.string() +
                     "/err.txt'");
    }

    std::string Screen(const std::string& name) {
        return rt::utf8_to_cp850(Read(root / (name + ".txt")));
    }
    std::string Err() { return Read(root / "err.txt"); }
    std::string Log() { return Read(root / "run.log"); }
};

// What a stand-in recorded: it is started without waiting for it, so its record may come a
// moment after the program ended.
std::string StandinLog(const fs::path& log, const std::string& expected) {
    for (int k = 0; k < 50; ++k) {
        const std::string text = Read(log);
        if (text.find(expected) != std::string::npos) return text;
        ::usleep(100000);
    }
    return Read(log);
}

// The records of an unformatted work file.
std::vector<rt::Record> Records(const std::string& bytes) {
    std::vector<rt::Record> records;
    const std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
    EXPECT_EQ(rt::decode_unformatted(raw, records), 0);
    return records;
}

TEST_F(Tirv1Program, WholeJobFromTheHeaderMask) {
    std::vector<std::string> script = WholeInput();
    // The batch list of the header mask hands the position to the calculation.
    script.insert(script.end(), {"type 3", "key Enter", "screen batch", "type HANG1", "key Enter"});
    ASSERT_EQ(Run(script), 0) << Err() << Log();

    // The screens on the way.
    EXPECT_NE(Screen("menu").find("DIREKTANSPRUNG DER EINGABEZIELE"), std::string::npos);
    EXPECT_NE(Screen("linelist").find("LISTE DER SCHICHTGRENZEN"), std::string::npos);
    EXPECT_NE(Screen("refused1").find("Der Wert ist zu klein."), std::string::npos)
        << Screen("refused1");
    EXPECT_NE(Screen("soil").find("3.00      19.60"), std::string::npos) << Screen("soil");
    EXPECT_NE(Screen("grid2").find("RASTER DER MITTELPUNKTE"), std::string::npos);
    // The check found nothing: the header mask follows "Ende der Eingabe" directly.
    EXPECT_NE(Screen("header").find("PROJEKT UND AKTION"), std::string::npos) << Screen("header");

    // ARB1, saved as the new position's file 1 (position 2 behind the example position).
    ASSERT_TRUE(fs::exists(work / "ARB1"));
    ASSERT_TRUE(fs::exists(data / "dat0003.001"));
    EXPECT_EQ(Read(data / "dat0003.001"), Read(work / "ARB1"));
    const std::vector<rt::Record> r = Records(Read(work / "ARB1"));
    ASSERT_GE(r.size(), 3u + 1 + 1 + 5 + 3 + 1 + 10 + 1 + 1 + 1 + 6);
    std::size_t at = 3;  // behind the three titles
    auto next = [&] { return rt::RecordReader(r.at(at++)); };
    {
        rt::RecordReader count = next();
        EXPECT_EQ(count.i32(), 1);  // one layer line
        rt::RecordReader name = next();
        EXPECT_EQ(name.text(4), std::string("FELS"));
    }
    // The points of line 0 and line 1 as typed, the negative heights included.
    const std::vector<std::vector<std::pair<float, float>>> points = {
        {{0, 0}, {20, 0}, {40, -10}, {50, -10}}, {{0, -20}, {50, -20}}};
    for (const auto& line : points) {
        rt::RecordReader count = next();
        ASSERT_EQ(count.i32(), static_cast<int>(line.size()));
        for (const auto& [x, y] : line) {
            rt::RecordReader p = next();
            EXPECT_FLOAT_EQ(p.f32(), x);
            EXPECT_FLOAT_EQ(p.f32(), y);
        }
    }
    {
        rt::RecordReader soil = next();
        for (float v : {20.0f, 10.0f, 3.0f, 19.6f, 1.0f}) EXPECT_FLOAT_EQ(soil.f32(), v);
    }
    // Switches: nothing of the optional parts; the grid of centres without a pass point.
    for (int k = 1; k <= 10; ++k) {
        rt::RecordReader s = next();
        EXPECT_EQ(s.i32(), 2) << "switch " << k;
    }
    {
        rt::RecordReader grid = next();
        for (float v : {20.0f, 5.0f, 40.0f, 20.0f, 1.0f}) EXPECT_FLOAT_EQ(grid.f32(), v);
        EXPECT_EQ(grid.i32(), 3);
        EXPECT_EQ(grid.i32(), 3);
    }
    {
        // The calculation type and the strip width as preset, the listing flags as preset.
        rt::RecordReader calc = next();
        EXPECT_EQ(calc.i32(), 1);
        EXPECT_FLOAT_EQ(calc.f32(), 0.5f);
        rt::RecordReader flags = next();
        const int expected[21] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 2, 2};
        for (int f = 1; f <= 20; ++f) EXPECT_EQ(flags.i32(), expected[f]) << "flag " << f;
    }

    // The calculation was started on the position.
    EXPECT_NE(StandinLog(root / "standins.log", "tirv2").find("tirv2"), std::string::npos)
        << Read(root / "standins.log") << Log();

    // The listing of the input: the header mask's output on HANG1.
    ASSERT_EQ(Run({"type 4", "key Enter", "type HANG1", "key Enter"}), 0) << Err() << Log();
    ASSERT_TRUE(fs::exists(data / "dat0003.003")) << Log();
    std::vector<std::string> listing;
    {
        std::string text = Read(data / "dat0003.003"), line;
        for (char c : text) {
            if (c == '\n') {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                listing.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
    }
    auto has = [&](const std::string& line) {
        for (const std::string& l : listing)
            if (l == line) return true;
        return false;
    };
    // Each point of a line at x column 48 and y column 59 ("(F8.2)"), the line's number
    // ("(I3)", column 4) and name (column 8) on its first point only.
    EXPECT_TRUE(has(At({{4, "  0"}, {8, "GOK"}, {48, "    0.00"}, {59, "    0.00"}})))
        << Read(data / "dat0003.003");
    EXPECT_TRUE(has(At({{48, "   40.00"}, {59, "  -10.00"}})));
    EXPECT_TRUE(has(At({{4, "  1"}, {8, "FELS"}, {48, "    0.00"}, {59, "  -20.00"}})));
    // The soil row: the layer ("(I3)", column 9) and its five values ("(F8.2)").
    EXPECT_TRUE(has(At({{9, "  1"},
                        {15, "   20.00"},
                        {25, "   10.00"},
                        {36, "    3.00"},
                        {48, "   19.60"},
                        {59, "    1.00"}})));
    // The grid corners at columns 41 and 54, the line counts ("(I3)") at column 46.
    EXPECT_TRUE(
        has(At({{7, rt::utf8_to_cp850("linke untere Ecke")}, {41, "   20.00"}, {54, "    5.00"}})));
    EXPECT_TRUE(has(At({{7, "Rasterlinien in x"}, {46, "  3"}})));
    // The frame of the listing: the control lines 26 at the start of the blocks and 2 twice at
    // the end; the two pictures (system and slip circles; no water picture without water
    // lines) in files of their own, announced by name.
    EXPECT_TRUE(has("\\  26   0   1 "));
    ASSERT_GE(listing.size(), 2u);
    EXPECT_EQ(listing[listing.size() - 1], "\\   2   0   1 ");
    EXPECT_EQ(listing[listing.size() - 2], "\\   2   0   1 ");
    for (const char* picture : {"dat0003.102", "dat0003.103"}) {
        EXPECT_TRUE(has(std::string("\\  25   0  11") + picture)) << picture;
        ASSERT_TRUE(fs::exists(data / picture)) << picture;
        EXPECT_EQ(Read(data / picture).rfind("ANFANG METAFILE", 0), 0u) << picture;
    }
    EXPECT_FALSE(fs::exists(data / "dat0003.104"));
    // The listing is handed to the text viewer.
    EXPECT_NE(StandinLog(root / "standins.log", "Nvedit32").find("Nvedit32"), std::string::npos);
}

// Esc in a mask (the points of the ground line, after the line list) leaves the input without
// ARB1; the header mask asks whether to save for now: no keeps nothing, yes writes ARB1 as the
// model is and saves the position as temporary, and the reopened position keeps the later
// masks locked.
TEST_F(Tirv1Program, EscInAMaskAndTheTemporarySave) {
    const std::vector<std::string> start = {"key Enter", "type HANG1", "key Enter", "key PgDn",
                                            "key PgDn",  "key PgDn",   "key Enter", "type FELS",
                                            "key Enter", "key PgDn",   "key Enter"};
    for (const char* answer : {"no", "yes"}) {
        SCOPED_TRACE(answer);
        fs::remove(work / "ARB1");
        std::vector<std::string> script = start;
        script.insert(script.end(),
                      {std::string("answer ") + answer, "key Esc", "screen back", "key Esc"});
        ASSERT_EQ(Run(script), 0) << Err() << Log();
        EXPECT_NE(Screen("back").find("PROJEKT UND AKTION"), std::string::npos) << Screen("back");
        EXPECT_NE(Log().find("dialog"), std::string::npos) << Log();
        if (std::string(answer) == "no") {
            EXPECT_FALSE(fs::exists(work / "ARB1"));
        } else {
            ASSERT_TRUE(fs::exists(work / "ARB1")) << Log();
            // The model as it was: the line list left, no points typed yet.
            const std::vector<rt::Record> r = Records(Read(work / "ARB1"));
            ASSERT_GE(r.size(), 5u);
            EXPECT_EQ(rt::RecordReader(r[3]).i32(), 1);
            rt::RecordReader name(r[4]);
            EXPECT_EQ(name.text(4), "FELS");
        }
    }
    // Reopened, the position saved for now offers only the layer lines, the mask that was open:
    // the later masks and the end of the input are locked.
    ASSERT_EQ(
        Run({"type 2", "key Enter", "type HANG1", "key Enter", "key Enter", "key PgDn", "key PgDn",
             "key PgDn", "screen locked", "click 18 35", "screen still", "key Esc", "key Esc"}),
        0)
        << Err() << Log();
    EXPECT_NE(Screen("locked").find("Schichtgrenzen        1"), std::string::npos)
        << Screen("locked");
    EXPECT_EQ(Screen("locked").find("Bodenkennwerte        2"), std::string::npos);
    EXPECT_NE(Screen("still").find("DIREKTANSPRUNG DER EINGABEZIELE"), std::string::npos)
        << Screen("still");
}

// A stored work file whose line count lies beyond the model's bounds is refused with a
// message; the input starts from the model as it was (here the empty one).
TEST_F(Tirv1Program, WorkFileBeyondTheModelsBoundsIsRefused) {
    std::vector<std::string> script = WholeInput();
    script.push_back("key Esc");
    ASSERT_EQ(Run(script), 0) << Err() << Log();
    ASSERT_TRUE(fs::exists(data / "dat0003.001"));
    std::vector<rt::Record> records;
    for (int k = 0; k < 3; ++k) records.push_back(rt::RecordWriter().text("", 80).record());
    records.push_back(rt::RecordWriter().i32(25).record());
    const std::vector<std::uint8_t> bytes = rt::encode_unformatted(records);
    Write(data / "dat0003.001", std::string(bytes.begin(), bytes.end()));

    ASSERT_EQ(Run({"type 2", "key Enter", "type HANG1", "key Enter", "key Enter", "key PgDn",
                   "key PgDn", "key PgDn", "screen refused", "key Space", "screen menu",
                   "key Enter", "screen lines", "key Esc", "key Esc", "key Esc"}),
              0)
        << Err() << Log();
    EXPECT_NE(Screen("refused").find("Die Arbeitsdatei ARB1 ist nicht lesbar"), std::string::npos)
        << Screen("refused");
    EXPECT_NE(Screen("menu").find("DIREKTANSPRUNG DER EINGABEZIELE"), std::string::npos);
    // The line list of the empty model: no line named.
    EXPECT_NE(Screen("lines").find("LISTE DER SCHICHTGRENZEN"), std::string::npos);
    EXPECT_EQ(Screen("lines").find("FELS"), std::string::npos) << Screen("lines");
}

// A stored slope whose grid of centres claims more inner lines than its three-digit fields can
// give (a hundred million, the largest integer) is refused with the work file's message when it
// is listed, instead of drawing lines without end into the listing's picture.
TEST_F(Tirv1Program, GridBeyondItsFieldsIsRefusedWhenListed) {
    std::vector<std::string> script = WholeInput();
    script.push_back("key Esc");
    ASSERT_EQ(Run(script), 0) << Err() << Log();
    const std::vector<rt::Record> stored = Records(Read(data / "dat0003.001"));
    // Titles 3, line count, name, the points of two lines (5 + 3 records), soil, 10 switches:
    // the grid record (five reals, the two line counts) follows.
    const std::size_t grid = 3 + 1 + 1 + 5 + 3 + 1 + 10;
    ASSERT_GT(stored.size(), grid);
    ASSERT_EQ(stored[grid].size(), 28u);
    for (std::int32_t lines : {100000000, 2147483647}) {
        SCOPED_TRACE(lines);
        std::vector<rt::Record> r = stored;
        std::memcpy(r[grid].data() + 20, &lines, 4);
        const std::vector<std::uint8_t> bytes = rt::encode_unformatted(r);
        Write(data / "dat0003.001", std::string(bytes.begin(), bytes.end()));
        ASSERT_EQ(Run({"type 4", "key Enter", "type HANG1", "key Enter", "screen refused",
                       "key Space", "key Enter", "key Enter"}),
                  0)
            << Err() << Log();
        EXPECT_NE(Screen("refused").find("Die Arbeitsdatei ARB1 ist nicht lesbar"),
                  std::string::npos)
            << Screen("refused");
        EXPECT_LT(fs::file_size(data / "dat0003.003"), 100000u);
    }
}

// Started with a position name, tirv1 opens that position without the header mask's choice and
// ends after "Ende der Eingabe" with the project manager to the front.
TEST_F(Tirv1Program, NamedPositionIsOpenedDirectly) {
    std::vector<std::string> script = WholeInput();
    script.push_back("key Esc");
    ASSERT_EQ(Run(script), 0) << Err() << Log();
    const std::string stored = Read(data / "dat0003.001");
    ASSERT_FALSE(stored.empty());
    const auto before = fs::last_write_time(data / "dat0003.001");
    // The project manager starts the program on the existing position: action 3 in line 22 of
    // the batch control file "stapcom".
    {
        std::vector<std::string> lines;
        std::string text = Read(work / "stapcom"), line;
        for (char c : text) {
            line += c;
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            }
        }
        ASSERT_GE(lines.size(), 22u);
        lines[21] = Fixed("3", 14) + "\r\n";
        std::string joined;
        for (const std::string& l : lines) joined += l;
        Write(work / "stapcom", joined + line);
    }

    // "Ende der Eingabe" is the menu's last row.
    ASSERT_EQ(Run({"screen menu", "click 18 35"}, "HANG1"), 0) << Err() << Log();
    EXPECT_NE(Screen("menu").find("DIREKTANSPRUNG DER EINGABEZIELE"), std::string::npos)
        << Screen("menu");
    EXPECT_EQ(Log().find("PROJEKT UND AKTION"), std::string::npos);
    EXPECT_NE(Err().find("project manager: to the front"), std::string::npos) << Err();
    // The stored model was read, checked and saved again unchanged.
    EXPECT_EQ(Read(data / "dat0003.001"), stored);
    EXPECT_NE(fs::last_write_time(data / "dat0003.001"), before);
}

// With every listing flag off the listing holds only the position heading and its frame: the
// control line 26 and the two control lines 2 at the end, no block and no picture.
TEST_F(Tirv1Program, ListingWithEveryFlagOffHoldsOnlyItsFrame) {
    std::vector<std::string> script = WholeInput();
    script.push_back("key Esc");
    ASSERT_EQ(Run(script), 0) << Err() << Log();
    std::vector<rt::Record> r = Records(Read(data / "dat0003.001"));
    // Titles 3, line count, name, the points of two lines (5 + 3 records), soil, 10 switches,
    // grid, calculation type: the listing flags are record 28.
    const std::size_t flags = 3 + 1 + 1 + 5 + 3 + 1 + 10 + 1 + 1;
    ASSERT_GT(r.size(), flags);
    ASSERT_EQ(r[flags].size(), 80u);
    rt::RecordWriter off;
    for (int f = 1; f <= 20; ++f) off.i32(2);
    r[flags] = off.record();
    const std::vector<std::uint8_t> bytes = rt::encode_unformatted(r);
    Write(data / "dat0003.001", std::string(bytes.begin(), bytes.end()));

    ASSERT_EQ(Run({"type 4", "key Enter", "type HANG1", "key Enter"}), 0) << Err() << Log();
    const std::string listing = Read(data / "dat0003.003");
    const std::size_t frame = listing.find("\\  26   0   1 \r\n");
    ASSERT_NE(frame, std::string::npos) << listing;
    EXPECT_EQ(listing.substr(frame), "\\  26   0   1 \r\n\\   2   0   1 \r\n\\   2   0   1 \r\n")
        << listing;
    EXPECT_NE(listing.find("POSITIONSBESCHREIBUNG"), std::string::npos);
    EXPECT_FALSE(fs::exists(data / "dat0003.102"));
    EXPECT_NE(StandinLog(root / "standins.log", "Nvedit32").find("Nvedit32"), std::string::npos);
}

// "Ende der Eingabe" in a new input without any mask: the whole-input check reports the
// missing layer lines in its check form; "alle übergehen" (Alt+A) ends the check, the closing
// warning says that faults were passed over, and ARB1 is written and saved all the same.
TEST_F(Tirv1Program, EndOfAnEmptyInputPassesTheCheckOverAndSaves) {
    ASSERT_EQ(Run({"key Enter", "type HANG1", "key Enter", "key PgDn", "key PgDn", "key PgDn",
                   "click 18 35", "screen check", "key Alt+a", "key Enter", "screen warning",
                   "key Space", "screen header", "key Esc"}),
              0)
        << Err() << Log();
    EXPECT_NE(Screen("check").find(rt::utf8_to_cp850("Die Anzahl der Schichtgrenzen muß")),
              std::string::npos)
        << Screen("check");
    EXPECT_NE(Screen("check").find(rt::utf8_to_cp850("alle übergehen")), std::string::npos);
    EXPECT_NE(Screen("warning").find(rt::utf8_to_cp850("Es wurden Fehler übergangen.")),
              std::string::npos)
        << Screen("warning");
    EXPECT_NE(Screen("header").find("PROJEKT UND AKTION"), std::string::npos);
    ASSERT_TRUE(fs::exists(data / "dat0003.001"));
    const std::vector<rt::Record> r = Records(Read(data / "dat0003.001"));
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(rt::RecordReader(r[3]).i32(), 0);  // no layer line
}

// F1 in a field shows the field's entry of the installed help files (entry 6 for the line
// names), not a text of the text pool under that number.
TEST_F(Tirv1Program, HelpOfAFieldComesFromTheHelpFiles) {
    ASSERT_EQ(Run({"key Enter", "type HANG1", "key Enter", "key PgDn", "key PgDn", "key PgDn",
                   "key Enter", "key F1", "key Esc", "key Esc"}),
              0)
        << Err() << Log();
    EXPECT_NE(Log().find("Namen der Schichtgrenzen 1 bis 20"), std::string::npos) << Log();
}

}  // namespace
