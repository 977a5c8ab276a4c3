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
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "program_test_support.h"
#include "screen_png.h"
#include "slope_input_script.h"
#include "runtime/codepage.h"
#include "runtime/unformatted.h"

namespace fs = std::filesystem;

namespace {

// A new position "HANG2" with water, up to its page of water zones: the ground line (0,20)
// (20,20) (40,10) (50,10) above line 1 "FELS" from (0,0) to (50,0), the soil presets with
// c' = 3 and phi' = 19.6, water line 1 switched on with a click and falling from (0,15) to
// (50,8); water line 2 as preset; zone 1 of water line 1 between the ground and line 1.
std::vector<std::string> WaterInput() {
    return {"key Enter", "type HANG2", "key Enter", "key PgDn", "key PgDn", "key PgDn",
            // The line list, the ground line and line 1.
            "key Enter", "type FELS", "key Enter", "key PgDn", "key Enter", "key Enter", "type 0",
            "key Enter", "type 20", "key Enter", "type 20", "key Enter", "key Enter", "type 40",
            "key Enter", "type 10", "key Enter", "type 50", "key Enter", "key Enter", "key PgDn",
            "key Enter", "key Enter", "type 0", "key Enter", "type 0", "key Enter", "type 50",
            "key Enter", "key Enter", "key PgDn", "key Enter",
            // The soil.
            "key Enter", "key Enter", "key Enter", "type 3", "key Enter", "type 19.6",
            "key Enter", "key Enter", "key Enter",
            // The water lines: the switch's click, water line 1, water line 2 as preset.
            "key Enter", "click 7 33", "type 0", "key Enter", "type 15", "key Enter", "type 50",
            "key Enter", "type 8", "key Enter", "key PgDn", "key Enter", "key PgDn", "key Enter",
            "screen zones"};
}

// Typed into the fields of a table row, each value with Enter ("" keeps the field's value).
void TypeRow(std::vector<std::string>& s, std::initializer_list<const char*> values) {
    for (const char* v : values) {
        if (*v != '\0') s.push_back(std::string("type ") + v);
        s.push_back("key Enter");
    }
}

// HANG2 of WaterInput with three rows in each table that has the buttons EINFG and LOE, from
// the zone page to "Ende der Eingabe": the zones and the water layer range as preset; surface
// loads (0,20) (20,40) (40,50) with h and v of 0 0 10 10, 1 1 5 5, 2 2 3 3 kN/m²; traffic loads
// over the same stretches with q 5, 3, 1; anchors with heads (20,18) (30,14) (40,9), direction
// (-1,-0.3) and length 8; vertical segments at x 10, 25, 45 from 12 to 20, 10 to 17, 5 to 10;
// no earthquake; a list of slip circles centred at (20,30) (25,32) (30,34) of kind "Wert" with
// values 5, 6, 7; the calculation type and the listing flags as preset.
std::vector<std::string> FullInput() {
    std::vector<std::string> s = WaterInput();
    s.pop_back();  // the zone page's screen
    s.insert(s.end(), {"key Enter", "key Enter", "key Enter", "key Enter", "key Enter",
                       "key Enter", "click 7 33"});
    TypeRow(s, {"0", "20", "0", "0", "10", "10"});
    TypeRow(s, {"20", "40", "1", "1", "5", "5"});
    TypeRow(s, {"40", "50", "2", "2", "3", "3"});
    s.insert(s.end(), {"key PgDn", "key Enter", "key Enter", "click 7 33"});
    TypeRow(s, {"0", "20", "5", "5"});
    TypeRow(s, {"20", "40", "3", "3"});
    TypeRow(s, {"40", "50", "1", "1"});
    s.insert(s.end(), {"key PgDn", "key Enter", "key Enter", "click 7 33"});
    TypeRow(s, {"20", "18", "-1", "-0.3", "8"});
    TypeRow(s, {"30", "14", "-1", "-0.3", "8"});
    TypeRow(s, {"40", "9", "-1", "-0.3", "8"});
    s.insert(s.end(), {"key PgDn", "key Enter", "key Enter", "click 7 33"});
    TypeRow(s, {"10", "12", "20", ""});
    TypeRow(s, {"25", "10", "17", ""});
    TypeRow(s, {"45", "5", "10", ""});
    s.insert(s.end(), {"key PgDn", "key Enter", "key Enter", "key Enter", "key Enter",
                       "type 1", "key Enter"});
    TypeRow(s, {"20", "30", "", "", "5"});
    TypeRow(s, {"25", "32", "", "", "6"});
    TypeRow(s, {"30", "34", "", "", "7"});
    s.insert(s.end(), {"key PgDn", "key Enter", "key Enter", "key PgDn", "key Enter",
                       "key Enter", "key PgDn", "key Enter", "screen header"});
    return s;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// The lines of a text (a screen or a listing), without their line ends.
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

// A listing line: texts placed at their columns (1-based), trailing blanks removed.
std::string At(std::initializer_list<std::pair<int, std::string>> items) {
    std::string line(80, ' ');
    for (const auto& [column, text] : items)
        line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// The contrast of two colours 0xRRGGBB: (L1 + 0.05) / (L2 + 0.05) of their relative luminances
// (sRGB channels linearised), the lighter over the darker, as the web's accessibility guidelines
// measure text on its ground; they ask at least 4.5 for normal text.
double Contrast(std::uint32_t a, std::uint32_t b) {
    auto luminance = [](std::uint32_t c) {
        auto channel = [](std::uint32_t v) {
            const double s = static_cast<double>(v) / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel((c >> 16) & 255u) + 0.7152 * channel((c >> 8) & 255u) +
               0.0722 * channel(c & 255u);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The row (1-25) of a screen's text that holds the text, and its column; 0 when none does.
std::pair<int, int> Where(const std::string& screen, const std::string& text) {
    const std::vector<std::string> lines = TextLines(screen);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::size_t at = lines[row].find(text);
        if (at != std::string::npos) return {static_cast<int>(row) + 1, static_cast<int>(at) + 1};
    }
    return {0, 0};
}

// Reopens HANG1 from the header mask (an existing position) up to its input menu, runs the
// lines given, and leaves without saving: Esc in the menu or mask, "no" to the temporary save.
std::vector<std::string> Reopened(const std::vector<std::string>& lines) {
    std::vector<std::string> s = {"type 2",  "key Enter", "type HANG1", "key Enter",
                                  "key Enter", "key PgDn", "key PgDn",  "key PgDn"};
    s.insert(s.end(), lines.begin(), lines.end());
    s.insert(s.end(), {"answer no", "key Esc", "key Esc", "key Esc"});
    return s;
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
        for (const char* program : {"tirv1", "tirv2", "VRAKO1", "QXMAN.EXE", "Nvedit32", "STAPEL"})
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / program, programs / program);
        ASSERT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0)
            << Read(root / "setup.out");
        data = root / "c" / "KORVANE" / "W1" / "D1";
        work = root / "c" / "KORVANE" / "TIRV";
    }

    // A new suite folder, as for a test of its own.
    void Fresh() {
        fs::remove_all(root);
        SetUp();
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

    // Runs VRAKO1 in its work folder of the same suite folder on the script, as Run does.
    int RunVrako1(const std::vector<std::string>& script) {
        Write(root / "run.script", Lines(script));
        return Shell("cd '" + (root / "c" / "KORVANE" / "VRAKO").string() +
                     "' && KORVANE_SETTINGS='" + root.string() +
                     "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + root.string() +
                     "/run.script' KORVANE_OUTPUT='" + root.string() + "' '" + programs.string() +
                     "/VRAKO1' > '" + root.string() + "/out.txt' 2> '" + root.string() +
                     "/err.txt'");
    }

    std::string Screen(const std::string& name) {
        return rt::utf8_to_cp850(Read(root / (name + ".txt")));
    }
    Png ScreenPng(const std::string& name) { return ReadPng(root / (name + ".png")); }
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
    // The batch list of the header mask hands the position to the calculation: it opens on the
    // saved position at its page-end question, where a "J" typed and Enter start it.
    script.insert(script.end(), {"type 3", "key Enter", "screen batch", "type J", "key Enter"});
    ASSERT_EQ(Run(script), 0) << Err() << Log();
    EXPECT_EQ(Log().find("Position nicht gefunden"), std::string::npos) << Log();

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
    const std::vector<std::string> listing = TextLines(Read(data / "dat0003.003"));
    auto has = [&](const std::string& line) { return HasLine(listing, line); };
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

// A stored slope that cannot be read is not listed: one whose grid of centres claims more inner
// lines than its three-digit fields can give (a hundred million, the largest integer), which
// would draw lines without end into the listing's picture, and one cut to 300 bytes. tirv1 says
// so with the work file's name, keeps the earlier listing, lets the position go and ends with
// exit 1, without the text viewer.
TEST_F(Tirv1Program, UnreadableStoredSlopeIsToldAndNotListed) {
    std::vector<std::string> script = WholeInput();
    script.push_back("key Esc");
    ASSERT_EQ(Run(script), 0) << Err() << Log();
    const std::string whole = Read(data / "dat0003.001");
    const std::vector<rt::Record> stored = Records(whole);
    // Titles 3, line count, name, the points of two lines (5 + 3 records), soil, 10 switches:
    // the grid record (five reals, the two line counts) follows.
    const std::size_t grid = 3 + 1 + 1 + 5 + 3 + 1 + 10;
    ASSERT_GT(stored.size(), grid);
    ASSERT_EQ(stored[grid].size(), 28u);
    ASSERT_GT(whole.size(), 300u);
    std::vector<std::pair<std::string, std::string>> cases;
    for (std::int32_t lines : {100000000, 2147483647}) {
        std::vector<rt::Record> r = stored;
        std::memcpy(r[grid].data() + 20, &lines, 4);
        const std::vector<std::uint8_t> bytes = rt::encode_unformatted(r);
        cases.emplace_back("grid of " + std::to_string(lines) + " lines",
                           std::string(bytes.begin(), bytes.end()));
    }
    cases.emplace_back("cut to 300 bytes", whole.substr(0, 300));
    const std::string earlier = "the earlier listing\r\n";
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Write(data / "dat0003.001", bytes);
        Write(data / "dat0003.003", earlier);
        fs::remove(root / "run.log");
        fs::remove(root / "standins.log");
        EXPECT_EQ(Run({"type 4", "key Enter", "type HANG1", "key Enter"}), 1) << Err() << Log();
        EXPECT_NE(Log().find("message box: Fehler | Die Eingabe der Position ist beschädigt: "),
                  std::string::npos)
            << Log();
        EXPECT_NE(Log().find("ARB1. Die Position wird nicht gelistet."), std::string::npos)
            << Log();
        EXPECT_EQ(Read(data / "dat0003.003"), earlier) << "the earlier listing stays";
        EXPECT_EQ(Read(root / "standins.log").find("Nvedit32"), std::string::npos)
            << "nothing is handed to the viewer";
        EXPECT_FALSE(fs::exists(data / "pos0003.lck")) << "the position is let go";
        for (const auto& e : fs::directory_iterator(data))
            EXPECT_EQ(e.path().filename().string().find(".new"), std::string::npos)
                << e.path().filename();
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

// Every text drawn in the colours of the raised boxes reads on its ground: inside the cells of
// the text its ground (the colour that fills most of those cells) and the text's strokes (the
// next colour) differ with a contrast of at least 4.5. The texts: a range refusal with its
// prompt "Weiter mit einer Taste" and the whole-input check's box, whose boxes also reach beyond
// each text; and the same suite's reinforced-concrete counters of cuts and sections, drawn in
// the message boxes' colour on the mask's light grey.
TEST_F(Tirv1Program, MessageBoxesAndTheCountersHaveTextThatReadsOnItsGround) {
    ASSERT_EQ(Run(WholeInput()), 0) << Err() << Log();
    ASSERT_EQ(Run({"key Esc"}), 0) << Err() << Log();
    ASSERT_EQ(Run({"key Enter", "type HANG2", "key Enter", "key PgDn", "key PgDn", "key PgDn",
                   "click 18 35", "screen check", "key Alt+a", "key Enter", "key Space",
                   "key Esc"}),
              0)
        << Err() << Log();
    // The example position POS1 through VRAKO1's header mask into the cuts step.
    ASSERT_EQ(RunVrako1({"type 2", "key Enter", "type POS1", "key Enter", "key Enter", "key PgDn",
                         "key PgDn", "key Enter", "type 3", "screen counters", "key Esc",
                         "key Esc", "key Esc"}),
              0)
        << Err() << Log();
    const std::string counters = Screen("counters");
    const auto [counterRow, limitColumn] = Where(counters, "->");
    ASSERT_GT(counterRow, 0) << counters;
    const struct {
        const char* screen;
        const char* text;
        int row, column, length;  // 0: where the screen's text shows the text
        bool box;
    } texts[] = {
        {"refused1", "Der Wert ist zu klein.", 0, 0, 0, true},
        {"refused1", "Weiter mit einer Taste", 0, 0, 0, true},
        {"check", "Die Anzahl der Schichtgrenzen", 0, 0, 0, true},
        {"check", "FEHLER", 0, 0, 0, true},
        // The counters stand in the two cells before each limit "->".
        {"counters", "cuts", counterRow, limitColumn - 2, 2, false},
        {"counters", "sections", counterRow, limitColumn + 4, 2, false},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(std::string(t.screen) + ": " + t.text);
        const std::string text = rt::utf8_to_cp850(t.text);
        int row = t.row, column = t.column, length = t.length;
        if (row == 0) {
            std::tie(row, column) = Where(Screen(t.screen), text);
            length = static_cast<int>(text.size());
        }
        ASSERT_GT(row, 0) << Screen(t.screen);
        const Png png = ScreenPng(t.screen);
        ASSERT_TRUE(png.WholeScreen()) << png.width << " x " << png.height;
        std::vector<std::pair<int, std::uint32_t>> colours;
        for (const auto& [colour, count] : png.Cells(row, column, length))
            colours.push_back({count, colour});
        std::sort(colours.rbegin(), colours.rend());
        ASSERT_GE(colours.size(), 2u) << std::hex << colours[0].second;
        const std::uint32_t ground = colours[0].second, strokes = colours[1].second;
        // The strokes take a part of the cells; their colour reads on the ground.
        EXPECT_GT(colours[1].first, 10);
        EXPECT_GE(Contrast(ground, strokes), 4.5) << std::hex << strokes << " on " << ground;
        if (!t.box) continue;
        // The box holds its texts: the cells beside a text are mostly of the box's colour (the
        // box's frame may run through them).
        for (const int beside : {column - 1, column + length})
            EXPECT_GT(png.Count(ground, row, row, beside, 1), png.CellWidth() * png.CellHeight() / 2)
                << "column " << beside;
    }
    // The pressed " korrigieren " shows its letter k (column 25) in the pressed buttons' text
    // colour (yellow), not in the key colour that vanishes on their dark ground.
    const auto [row, column] = Where(Screen("check"), "korrigieren");
    ASSERT_EQ(column, 25) << Screen("check");
    EXPECT_GT(ScreenPng("check").Count(0xFFFF00u, row, row, 25, 1), 4);
}

// A character typed at the page-end question (the pressed page-forward button after a page's
// last field) goes into the question's own one-character field in row 25, column 76 (under the
// pressed button, not drawn), and nowhere else; Enter there answers the question and the page ends. No field of the page changes: on the
// grid page of HANG1 the condition value stays 1.00 while "25" is typed at the question, and on
// the ground line's point page, left with PgDn from the x of point 1, a "7" and Enter end the
// page and the ground line is saved with the points typed in the input.
TEST_F(Tirv1Program, CharacterTypedAtThePageEndQuestionChangesNoFieldOfThePage) {
    ASSERT_EQ(Run(WholeInput()), 0) << Err() << Log();
    ASSERT_EQ(Run({"key Esc"}), 0) << Err() << Log();
    // Item 10, the method kept, the eight fields of the grid passed with Enter: the question.
    // The clock is fixed so that the status line's time cannot change between the screens.
    std::vector<std::string> lines = {"clock 2026-01-01 12:00:00", "type 10", "key Enter",
                                      "key Enter", "key Enter"};
    for (int k = 0; k < 8; ++k) lines.push_back("key Enter");
    lines.insert(lines.end(), {"screen asked", "type 25", "screen typed", "key Enter",
                               "screen ended"});
    ASSERT_EQ(Run(Reopened(lines)), 0) << Err() << Log();
    const std::vector<std::string> asked = TextLines(Screen("asked"));
    const std::vector<std::string> typed = TextLines(Screen("typed"));
    ASSERT_EQ(asked.size(), 25u) << Screen("asked");
    ASSERT_EQ(typed.size(), 25u) << Screen("typed");
    // The screen as it was: the question's field lies on the status line, where no field text
    // is drawn, under the pressed page-forward button.
    for (std::size_t row = 0; row < 25; ++row) EXPECT_EQ(typed[row], asked[row]) << row + 1;
    ASSERT_GT(Where(Screen("asked"), "1.00").first, 0) << Screen("asked");
    // Enter answered the question: the grid page is gone.
    EXPECT_EQ(Screen("ended").find("1.00"), std::string::npos) << Screen("ended");

    // The ground line: item 1, the line list ended, line 0 chosen; the input row is point 1 with
    // its x. The page end, "7" and Enter; line 1's page ended too, and item 13 saves.
    ASSERT_EQ(Run({"type 2", "key Enter", "type HANG1", "key Enter", "key Enter", "key PgDn",
                   "key PgDn", "key PgDn", "type 1", "key Enter", "key PgDn", "key Enter",
                   "key Enter", "screen points", "key PgDn", "type 7", "key Enter",
                   "screen after", "key PgDn", "key Enter", "type 13", "key Enter",
                   "screen saved", "key Esc"}),
              0)
        << Err() << Log();
    EXPECT_NE(Screen("saved").find("PROJEKT UND AKTION"), std::string::npos) << Screen("saved");
    const std::vector<rt::Record> r = Records(Read(data / "dat0003.001"));
    const std::vector<std::pair<float, float>> ground = {{0, 0}, {20, 0}, {40, -10}, {50, -10}};
    ASSERT_GT(r.size(), 5 + ground.size());
    rt::RecordReader count(r[5]);
    ASSERT_EQ(count.i32(), static_cast<int>(ground.size()));
    for (std::size_t j = 0; j < ground.size(); ++j) {
        rt::RecordReader point(r[6 + j]);
        EXPECT_FLOAT_EQ(point.f32(), ground[j].first) << "point " << j + 1;
        EXPECT_FLOAT_EQ(point.f32(), ground[j].second) << "point " << j + 1;
    }
}

// A menu number of two digits is read whole, with Enter: 13 ends the input as "Ende der
// Eingabe" (the stored position written again unchanged, the header mask shown), 10 opens the
// slip circles; no digit opens an item by itself, and nothing is typed into a mask.
TEST_F(Tirv1Program, MenuNumberOfTwoDigitsOpensThatItem) {
    ASSERT_EQ(Run(WholeInput()), 0) << Err() << Log();
    ASSERT_EQ(Run({"key Esc"}), 0) << Err() << Log();
    const std::string stored = Read(data / "dat0003.001");
    ASSERT_FALSE(stored.empty());

    ASSERT_EQ(Run(Reopened({"type 10", "key Enter", "screen ten"})), 0) << Err() << Log();
    EXPECT_NE(Screen("ten").find("GLEITKREISE"), std::string::npos) << Screen("ten");
    EXPECT_EQ(Read(data / "dat0003.001"), stored);

    const auto before = fs::last_write_time(data / "dat0003.001");
    ASSERT_EQ(Run({"type 2", "key Enter", "type HANG1", "key Enter", "key Enter", "key PgDn",
                   "key PgDn", "key PgDn", "type 13", "key Enter", "screen after", "key Esc"}),
              0)
        << Err() << Log();
    EXPECT_NE(Screen("after").find("PROJEKT UND AKTION"), std::string::npos) << Screen("after");
    EXPECT_NE(fs::last_write_time(data / "dat0003.001"), before);
    EXPECT_EQ(Read(data / "dat0003.001"), stored);
    const std::vector<rt::Record> r = Records(Read(data / "dat0003.001"));
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(rt::RecordReader(r[4]).text(4), "FELS");
}

// A click on the switch of each mask returns at once and toggles the switch once: what it
// enables appears, and a second click takes it away again; the pressed switch's letter shows.
// The water layer range is reached with the water lines switched on in the water-line mask
// (PgUp on it goes on to the next item). The calculation type's switch enables nothing: it is
// clicked while the list of calculation types is open, which stands beside its field and leaves
// the switch (row 12) and the strip width (row 9) in sight; one click is stored as "yes" with
// the type unchanged. The layer lines' copy switch takes the points of the line above at one
// click, whatever points the line holds, and shows itself off again.
TEST_F(Tirv1Program, ClickOnEachSwitchTogglesItOnce) {
    ASSERT_EQ(Run(WholeInput()), 0) << Err() << Log();
    ASSERT_EQ(Run({"key Esc"}), 0) << Err() << Log();
    const struct {
        const char* mask;
        std::vector<std::string> open;
        int row, column;   // the switch's cell
        const char* shown;  // what the switch on shows (in the first table row, or a value)
        int shownRow;       // 0: it shows nothing but itself
    } masks[] = {
        {"water lines", {"type 3", "key Enter"}, 7, 33, "0.00          0.00", 18},
        {"surface loads", {"type 5", "key Enter"}, 7, 33, "0.00      0.00", 18},
        {"traffic loads", {"type 6", "key Enter"}, 7, 33, "0.00     0.00", 18},
        {"anchors", {"type 7", "key Enter"}, 7, 33, "0.00       0.00", 18},
        {"vertical segments", {"type 8", "key Enter"}, 7, 33, "0.00           0.00", 18},
        {"earthquake", {"type 9", "key Enter"}, 8, 56, "0.000", 13},
        {"water layer range",
         {"type 3", "key Enter", "click 7 33", "key PgUp", "key Enter"},
         5,
         33,
         "1",
         8},
        {"calculation type", {"type 11", "key Enter"}, 12, 57, "", 0},
    };
    for (const auto& m : masks) {
        SCOPED_TRACE(m.mask);
        std::vector<std::string> lines = m.open;
        const std::string cell = "click " + std::to_string(m.row) + " " + std::to_string(m.column);
        lines.insert(lines.end(), {"screen off", cell, "screen on", cell, "screen offagain"});
        ASSERT_EQ(Run(Reopened(lines)), 0) << Err() << Log();
        EXPECT_EQ(Log().find("ended by force"), std::string::npos) << Log();
        auto line = [&](const std::string& screen, int row) {
            const std::vector<std::string> lines = TextLines(Screen(screen));
            return row <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(row - 1)]
                                                         : std::string();
        };
        if (m.shownRow != 0) {
            EXPECT_EQ(line("off", m.shownRow).find(m.shown), std::string::npos)
                << Screen("off");
            EXPECT_NE(line("on", m.shownRow).find(m.shown), std::string::npos) << Screen("on");
            EXPECT_EQ(line("offagain", m.shownRow).find(m.shown), std::string::npos)
                << Screen("offagain");
        }
        // The pressed switch shows its letter in the pressed buttons' text colour (yellow) on
        // their dark ground; released, it has none.
        EXPECT_LE(ScreenPng("off").Count(0xFFFF00u, m.row, m.row, m.column - 1, 3), 4);
        EXPECT_GT(ScreenPng("on").Count(0xFFFF00u, m.row, m.row, m.column - 1, 3), 4);
        EXPECT_LE(ScreenPng("offagain").Count(0xFFFF00u, m.row, m.row, m.column - 1, 3), 4);
    }

    // The calculation type's page as it opens (the last of the table): the switch "J" at
    // column 57 of row 12 and the strip width 0.50 stand in sight beside the open list.
    EXPECT_EQ(TextLines(Screen("off")).at(11).substr(21), "Schalter                           J")
        << Screen("off");
    EXPECT_NE(TextLines(Screen("off")).at(8).find("0.50"), std::string::npos) << Screen("off");
    // One click on it, the page left and the input ended: the switch is stored as 1 (yes), the
    // calculation type stays 1. The records: titles 3, line count, name, the points of two lines
    // (5 + 3), soil, 10 switches, grid, then the type (25), the flags and the switch (27).
    ASSERT_EQ(Run({"type 2", "key Enter", "type HANG1", "key Enter", "key Enter", "key PgDn",
                   "key PgDn", "key PgDn", "type 11", "key Enter", "click 12 57", "key PgDn",
                   "key Enter", "type 13", "key Enter", "screen saved", "key Esc"}),
              0)
        << Err() << Log();
    ASSERT_NE(Screen("saved").find("PROJEKT UND AKTION"), std::string::npos) << Screen("saved");
    {
        const std::vector<rt::Record> r = Records(Read(data / "dat0003.001"));
        ASSERT_GT(r.size(), 27u);
        EXPECT_EQ(rt::RecordReader(r[25]).i32(), 1);
        EXPECT_EQ(rt::RecordReader(r[27]).i32(), 1);
    }

    // The copy switch of line 1 (two points of its own) at row 11, column 33: one click, and
    // line 1's table holds the four points of the ground line; the switch shows its letter "J",
    // released.
    ASSERT_EQ(Run(Reopened({"type 1", "key Enter", "key PgDn", "key Enter", "key PgDn",
                            "key Enter", "screen line1", "click 11 33", "screen copied"})),
              0)
        << Err() << Log();
    EXPECT_EQ(Log().find("ended by force"), std::string::npos) << Log();
    const std::vector<std::pair<float, float>> ground = {{0, 0}, {20, 0}, {40, -10}, {50, -10}};
    const std::vector<std::string> before = TextLines(Screen("line1")),
                                   copied = TextLines(Screen("copied"));
    ASSERT_GE(before.size(), 22u) << Screen("line1");
    ASSERT_GE(copied.size(), 22u) << Screen("copied");
    EXPECT_NE(before[18].find("50.00        -20.00"), std::string::npos) << Screen("line1");
    for (std::size_t j = 0; j < ground.size(); ++j) {
        // Point number "(I3)" at column 43, x and y "(F11.2)" at columns 51 and 65.
        char expected[64];
        std::snprintf(expected, sizeof expected, "%3d%16.2f%14.2f", static_cast<int>(j + 1),
                      static_cast<double>(ground[j].first), static_cast<double>(ground[j].second));
        const std::string& row = copied[17 + j];
        EXPECT_EQ(row.size() > 42 ? row.substr(42) : std::string(), expected)
            << "point " << j + 1 << "\n" << Screen("copied");
    }
    EXPECT_EQ(copied[10].substr(std::min<std::size_t>(copied[10].size(), 32)), "J")
        << Screen("copied");
    EXPECT_LE(ScreenPng("copied").Count(0xFFFF00u, 11, 11, 32, 3), 4);
}

// The water zone is hatched on the page of water zones: pixels of the hatch colour (cyan) lie
// in the picture, between water line 1 and line 1 (cell rows 3 to 11, columns 45 to 79).
TEST_F(Tirv1Program, WaterZoneIsHatchedOnItsPage) {
    std::vector<std::string> script = WaterInput();
    script.insert(script.end(), {"answer no", "key Esc", "key Esc"});
    ASSERT_EQ(Run(script), 0) << Err() << Log();
    ASSERT_NE(Screen("zones").find("WASSERZONEN"), std::string::npos) << Screen("zones");
    const Png png = ScreenPng("zones");
    ASSERT_TRUE(png.WholeScreen()) << png.width << " x " << png.height;
    // The hatch's dots cover some hundred pixels; the lines alone none in that colour.
    EXPECT_GT(png.Count(0x00FFFFu, 3, 11, 45, 35), 200);
}

// EINFG and LOE in the ground line's point table, on point 3 of (0,0) (20,0) (40,-10) (50,-10):
// the screen shows the rows as the model holds them, the rows below move with the button, and
// the saved work file holds the same points. Insert copies point 3 into the new point 3 (whose
// x is then typed over with 30, the input row staying on it), delete drops it. The same in the
// table of water line 1 of a new input, whose count is still open.
TEST_F(Tirv1Program, InsertAndDeleteInThePointTableKeepScreenAndModelAlike) {
    const struct {
        const char* button;
        int column;
        std::vector<std::pair<float, float>> points;  // on the screen after the button
        std::vector<std::string> then;
        std::vector<std::pair<float, float>> saved;
    } cases[] = {
        {"EINFG",
         6,
         {{0, 0}, {20, 0}, {40, -10}, {40, -10}, {50, -10}},
         // The y of -10 is refused three times (heights below 0), then let pass.
         {"type 30", "key Enter", "key Enter", "key Space", "key Enter", "key Space", "key Enter",
          "key Space", "key Enter"},
         {{0, 0}, {20, 0}, {30, -10}, {40, -10}, {50, -10}}},
        {"LOE", 13, {{0, 0}, {20, 0}, {50, -10}}, {}, {{0, 0}, {20, 0}, {50, -10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Fresh();
        ASSERT_EQ(Run(WholeInput()), 0) << Err() << Log();
        ASSERT_EQ(Run({"key Esc"}), 0) << Err() << Log();
        // The line list, then the ground line's points: Enter on the line field and on the
        // fields of points 1 and 2 makes point 3 the input row; the button in row 23.
        std::vector<std::string> script = {
            "type 2",    "key Enter", "type HANG1", "key Enter", "key Enter", "key PgDn",
            "key PgDn",  "key PgDn",  "type 1",     "key Enter", "key PgDn",  "key Enter",
            "key Enter", "key Enter", "key Enter",  "key Enter", "key Enter",
            "click 23 " + std::to_string(c.column), "screen table"};
        script.insert(script.end(), c.then.begin(), c.then.end());
        script.insert(script.end(), {"key PgDn", "key Enter", "key PgDn", "key Enter", "type 13",
                                     "key Enter", "screen saved", "key Esc"});
        ASSERT_EQ(Run(script), 0) << Err() << Log();
        // The table's rows 18 to 22: point number "(I3)" at column 43, x and y "(F11.2)" at
        // columns 51 and 65; behind the last point the rows are empty.
        std::vector<std::string> rows = TextLines(Screen("table"));
        rows.resize(std::max<std::size_t>(rows.size(), 22));
        for (int v = 1; v <= 5; ++v) {
            const std::string& row = rows[static_cast<std::size_t>(17 + v - 1)];
            const std::string right = row.size() > 42 ? row.substr(42) : std::string();
            if (v > static_cast<int>(c.points.size())) {
                EXPECT_EQ(right, "") << "row " << v << "\n" << Screen("table");
                continue;
            }
            char expected[64];
            std::snprintf(expected, sizeof expected, "%3d%16.2f%14.2f", v,
                          static_cast<double>(c.points[static_cast<std::size_t>(v - 1)].first),
                          static_cast<double>(c.points[static_cast<std::size_t>(v - 1)].second));
            EXPECT_EQ(right, expected) << "row " << v << "\n" << Screen("table");
        }
        // The saved position: line 0's points behind the titles, the line count and the name.
        EXPECT_NE(Screen("saved").find("PROJEKT UND AKTION"), std::string::npos)
            << Screen("saved");
        const std::vector<rt::Record> r = Records(Read(data / "dat0003.001"));
        ASSERT_GT(r.size(), 5 + c.saved.size());
        rt::RecordReader count(r[5]);
        ASSERT_EQ(count.i32(), static_cast<int>(c.saved.size()));
        for (std::size_t j = 0; j < c.saved.size(); ++j) {
            rt::RecordReader point(r[6 + j]);
            EXPECT_FLOAT_EQ(point.f32(), c.saved[j].first) << "point " << j + 1;
            EXPECT_FLOAT_EQ(point.f32(), c.saved[j].second) << "point " << j + 1;
        }
    }
    // In a new input the count of water line 1 is still open: the buttons fix it at the rows
    // the table holds, so PgDn on the last row keeps it. LOE on the appended third row, EINFG
    // and LOE on point 2; the page end then finds the line ending at the ground's last x and
    // goes on to water line 2.
    Fresh();
    std::vector<std::string> script = WaterInput();
    script.erase(std::find(script.begin(), script.end(), "type 8") + 1, script.end());
    script.insert(script.end(), {"key Enter", "click 23 11", "click 23 4", "screen inserted",
                                 "click 23 11", "screen deleted", "key PgDn", "key Enter",
                                 "screen second", "answer no", "key Esc", "key Esc"});
    ASSERT_EQ(Run(script), 0) << Err() << Log();
    const struct {
        const char* screen;
        std::vector<std::pair<float, float>> points;
    } water[] = {{"inserted", {{0, 15}, {50, 8}, {50, 8}}}, {"deleted", {{0, 15}, {50, 8}}}};
    for (const auto& w : water) {
        SCOPED_TRACE(w.screen);
        std::vector<std::string> rows = TextLines(Screen(w.screen));
        rows.resize(std::max<std::size_t>(rows.size(), 22));
        for (int v = 1; v <= 4; ++v) {
            const std::string& row = rows[static_cast<std::size_t>(17 + v - 1)];
            // Point number "(I3)" at column 4, x and y "(F11.2)" at columns 11 and 25.
            std::string expected;
            if (v <= static_cast<int>(w.points.size())) {
                char text[64];
                std::snprintf(text, sizeof text, "%6d%15.2f%14.2f", v,
                              static_cast<double>(w.points[static_cast<std::size_t>(v - 1)].first),
                              static_cast<double>(w.points[static_cast<std::size_t>(v - 1)].second));
                expected = text;
            }
            EXPECT_EQ(row.substr(0, std::min<std::size_t>(row.size(), 40)), expected)
                << "row " << v << "\n" << Screen(w.screen);
        }
    }
    EXPECT_NE(Screen("second").find("Wasserlinie 2"), std::string::npos) << Screen("second");
    EXPECT_EQ(Screen("second").find(rt::utf8_to_cp850("muß bei der letzten")), std::string::npos)
        << Screen("second");
}

// EINFG and LOE on row 2 of each table with the buttons, on a stored position with three rows
// in each (FullInput; line 1 and water line 1 have two points): after EINFG the table shows
// rows 1, 2, 2, 3 as the page showed them when it opened, after LOE rows 1, 2, 3 again, and
// the input row stays on row 2, where a value typed goes. The row is chosen with a click on its
// first field, the buttons with clicks where the screen shows them.
TEST_F(Tirv1Program, InsertAndDeleteInEveryTableKeepScreenAndModelAlike) {
    ASSERT_EQ(Run(FullInput()), 0) << Err() << Log();
    ASSERT_NE(Screen("header").find("PROJEKT UND AKTION"), std::string::npos)
        << Screen("header") << Log();
    const struct {
        const char* table;
        std::vector<std::string> open;
        int column;  // a cell of the first field of the rows
        int rows;    // the rows the table holds
        int number;  // the column of the rows' number "(I3)", 0: none
    } tables[] = {
        {"points of line 1",
         {"type 1", "key Enter", "key PgDn", "key Enter", "key PgDn", "key Enter"},
         55,
         2,
         43},
        {"water line 1", {"type 3", "key Enter"}, 15, 2, 4},
        {"surface loads", {"type 5", "key Enter"}, 8, 3, 0},
        {"traffic loads", {"type 6", "key Enter"}, 20, 3, 0},
        {"anchors", {"type 7", "key Enter"}, 15, 3, 0},
        {"vertical segments", {"type 8", "key Enter"}, 20, 3, 0},
        {"slip circles", {"type 10", "key Enter", "key Enter", "key Enter"}, 14, 3, 3},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        std::vector<std::string> script = {"type 2",  "key Enter", "type HANG2", "key Enter",
                                           "key Enter", "key PgDn", "key PgDn",  "key PgDn"};
        script.insert(script.end(), t.open.begin(), t.open.end());
        script.insert(script.end(), {"screen before", "click 19 " + std::to_string(t.column),
                                     "screen chosen"});
        const std::vector<std::string> leave = {"answer no", "key Esc", "key Esc", "key Esc"};
        std::vector<std::string> first = script;
        first.insert(first.end(), leave.begin(), leave.end());
        ASSERT_EQ(Run(first), 0) << Err() << Log();
        const auto [buttonRow, insertColumn] = Where(Screen("chosen"), "EINFG");
        const auto deleteColumn = Where(Screen("chosen"), "LOE").second;
        ASSERT_GT(buttonRow, 0) << Screen("chosen");
        const std::string insert = "click " + std::to_string(buttonRow) + " " +
                                   std::to_string(insertColumn + 1),
                          remove = "click " + std::to_string(buttonRow) + " " +
                                   std::to_string(deleteColumn + 1);
        script.insert(script.end(),
                      {insert, "screen inserted", remove, "screen deleted", "type 7", "key Enter",
                       "screen typed"});
        script.insert(script.end(), leave.begin(), leave.end());
        ASSERT_EQ(Run(script), 0) << Err() << Log();
        EXPECT_EQ(Log().find("ended by force"), std::string::npos) << Log();
        // The table's rows 18 to 22 of a screen.
        auto rows = [&](const std::string& screen) {
            std::vector<std::string> lines = TextLines(Screen(screen));
            lines.resize(std::max<std::size_t>(lines.size(), 22));
            for (std::string& l : lines)
                while (!l.empty() && l.back() == ' ') l.pop_back();
            return std::vector<std::string>(lines.begin() + 17, lines.begin() + 22);
        };
        const std::vector<std::string> before = rows("before");
        for (std::size_t v = 0; v < static_cast<std::size_t>(t.rows); ++v)
            ASSERT_FALSE(before[v].empty()) << Screen("before");
        // The rows as the page showed them, row v + 1 numbered v + 1.
        auto numbered = [&](std::vector<std::string> r) {
            for (std::size_t v = 0; v < r.size() && t.number != 0; ++v) {
                if (r[v].empty()) continue;
                const std::size_t at = static_cast<std::size_t>(t.number - 1);
                r[v].resize(std::max(r[v].size(), at + 3), ' ');
                char number[8];
                std::snprintf(number, sizeof number, "%3d", static_cast<int>(v + 1));
                r[v].replace(at, 3, number);
            }
            return r;
        };
        std::vector<std::string> inserted = before, deleted = before;
        inserted.insert(inserted.begin() + 1, before[1]);
        inserted.resize(5);
        inserted = numbered(inserted);
        EXPECT_EQ(rows("inserted"), inserted) << Screen("inserted");
        EXPECT_EQ(rows("deleted"), deleted) << Screen("deleted");
        // The value typed after the buttons is row 2's; rows 1 and 3 stay.
        const std::vector<std::string> typed = rows("typed");
        EXPECT_NE(typed[1].find("7.00"), std::string::npos) << Screen("typed");
        EXPECT_EQ(typed[0], before[0]) << Screen("typed");
        if (t.rows > 2) {
            EXPECT_EQ(typed[2], before[2]) << Screen("typed");
        }
    }
}

// The rows of a table as typed in tirv1's tables on the reopened HANG1 of WholeInput, each table
// switched on (the circle list chosen as the method): how the table is opened, the values of two
// rows (each with Enter; "" keeps the field's value), and how a saved row is laid out in ARB1
// ("f" a real, "i" an integer; "-" an item not typed, not compared). With nothing else switched
// on, the table's block is the first optional block of ARB1, behind the ten switches (record 24).
struct TypedTable {
    const char* table;
    std::vector<std::string> open;
    std::vector<std::vector<const char*>> rows;
    const char* items;
};

const std::vector<TypedTable>& TypedTables() {
    static const std::vector<TypedTable> tables = {
        {"surface loads",
         {"type 5", "key Enter", "click 7 33"},
         {{"0", "15", "0", "0", "10", "10"}, {"20", "40", "0", "0", "5", "5"}},
         "ffffff"},
        {"traffic loads",
         {"type 6", "key Enter", "click 7 33"},
         {{"0", "15", "5", "5"}, {"20", "40", "3", "3"}},
         "ffff"},
        {"anchors",
         {"type 7", "key Enter", "click 7 33"},
         {{"10", "5", "-1", "-0.3", "8"}, {"30", "2", "-1", "-0.5", "6"}},
         "fffff"},
        {"vertical segments",
         {"type 8", "key Enter", "click 7 33"},
         {{"10", "1", "4", "0"}, {"30", "2", "6", "1"}},
         "ffff"},
        // x, y, kind and yes/no as they stand, the value; the record: x, y, kind, value, the
        // point's x and y, yes/no.
        {"slip circles", {"type 10", "key Enter", "type 1", "key Enter"},
         {{"20", "5", "", "", "5"}, {"30", "6", "", "", "6"}}, "ff-f--"},
        {"water line 1", {"type 3", "key Enter", "click 7 33"}, {{"0", "2"}, {"50", "1"}}, "ff"},
    };
    return tables;
}

// The table opened and its two rows typed, the third row opened by the last Enter.
std::vector<std::string> Opened(const TypedTable& t) {
    std::vector<std::string> lines = t.open;
    for (const auto& row : t.rows)
        for (const char* v : row) {
            if (*v != '\0') lines.push_back(std::string("type ") + v);
            lines.push_back("key Enter");
        }
    return lines;
}

// The values of a typed row that ARB1 holds, in the order of its record ("" passed over).
std::vector<float> Typed(const std::vector<const char*>& row) {
    std::vector<float> values;
    for (const char* v : row)
        if (*v != '\0') values.push_back(std::stof(v));
    return values;
}

// Whether a screen line shows the values in their order, each "(F.2)" as the tables show it.
bool ShowsInOrder(const std::string& line, const std::vector<float>& values) {
    std::size_t at = 0;
    for (float v : values) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
        at = line.find(text, at);
        if (at == std::string::npos) return false;
        at += std::strlen(text);
    }
    return true;
}

// The rows that record `at` of ARB1 counts, compared with the rows expected, item by item.
void ExpectRows(const std::vector<rt::Record>& r, std::size_t at, const char* items,
                const std::vector<std::vector<float>>& rows) {
    ASSERT_GT(r.size(), at + rows.size());
    EXPECT_EQ(rt::RecordReader(r[at]).i32(), static_cast<int>(rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        rt::RecordReader row(r[at + 1 + k]);
        std::size_t v = 0;
        for (const char* c = items; *c != '\0'; ++c) {
            if (*c == 'i') {
                row.i32();
                continue;
            }
            const float value = row.f32();
            if (*c == '-') continue;
            EXPECT_FLOAT_EQ(value, rows[k].at(v)) << "row " << k + 1 << ", item " << v + 1;
            ++v;
        }
    }
}

// Keeps the suite folder with HANG1 of WholeInput beside it, and puts it back for a case.
class Tirv1Tables : public Tirv1Program {
protected:
    fs::path kept;

    void EnterHang1() {
        ASSERT_EQ(Run(WholeInput()), 0) << Err() << Log();
        ASSERT_EQ(Run({"key Esc"}), 0) << Err() << Log();
        kept = root.string() + ".hang1";
        fs::remove_all(kept);
        fs::copy(root, kept, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    void BackToHang1() {
        fs::remove_all(root);
        fs::copy(kept, root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    void TearDown() override {
        if (!kept.empty() && !HasFailure()) fs::remove_all(kept);
        Tirv1Program::TearDown();
    }
    // HANG1 reopened, the lines run, then Esc, the temporary save answered yes (ARB1 written as
    // the model is, the position saved), the header mask left.
    int Saved(const std::vector<std::string>& lines) {
        std::vector<std::string> s = {"type 2",    "key Enter", "type HANG1", "key Enter",
                                      "key Enter", "key PgDn",  "key PgDn",   "key PgDn"};
        s.insert(s.end(), lines.begin(), lines.end());
        s.insert(s.end(), {"key Esc", "answer yes", "key Esc", "key Esc"});
        return Run(s);
    }
};

// The arrow keys through a table whose count is still open overwrite no row: two rows typed (the
// third, opened by Enter, left empty), Up three times, Down twenty times, PgDn and Enter at the
// page-end question; every table shows both rows as typed, and ARB1 holds both, and no third.
TEST_F(Tirv1Tables, ArrowKeysThroughAnOpenTableKeepEveryRow) {
    EnterHang1();
    for (const TypedTable& t : TypedTables()) {
        SCOPED_TRACE(t.table);
        BackToHang1();
        std::vector<std::string> lines = Opened(t);
        for (int k = 0; k < 3; ++k) lines.push_back("key Up");
        for (int k = 0; k < 20; ++k) lines.push_back("key Down");
        lines.insert(lines.end(), {"screen moved", "key PgDn", "key Enter"});
        ASSERT_EQ(Saved(lines), 0) << Err() << Log();
        const std::vector<std::string> screen = TextLines(Screen("moved"));
        ASSERT_GE(screen.size(), 19u) << Screen("moved");
        for (std::size_t k = 0; k < 2; ++k)
            EXPECT_TRUE(ShowsInOrder(screen[17 + k], Typed(t.rows[k])))
                << "row " << k + 1 << "\n" << Screen("moved");
        const std::vector<rt::Record> r = Records(Read(data / "dat0003.001"));
        ExpectRows(r, 24, t.items, {Typed(t.rows[0]), Typed(t.rows[1])});
        // The second water line follows the first on its typed points only.
        if (std::string(t.table) == "water line 1")
            ExpectRows(r, 27, t.items, {Typed(t.rows[0]), Typed(t.rows[1])});
    }
}

// EINFG copies exactly the row under the cursor once and LOE removes exactly that row, however
// the cursor came there (Up from the empty third row, Up twice, PgUp, a click on the row's first
// field): the table shows the rows the model holds and, behind them, the empty open row with at
// most the field the cursor stands in; ARB1 holds those rows after the page end (PgDn, Enter).
TEST_F(Tirv1Tables, InsertAndDeleteActOnTheRowUnderTheCursorOnce) {
    EnterHang1();
    const struct {
        int table;  // in TypedTables()
        std::vector<std::string> moves;
        const char* button;
        std::vector<int> rows;  // the typed rows the table then holds
    } cases[] = {
        {0, {"key Up"}, "EINFG", {1, 2, 2}},
        {0, {"key Up", "key Up"}, "EINFG", {1, 2, 2}},
        {0, {"key Up"}, "LOE", {1}},
        {1, {"key PgUp"}, "EINFG", {1, 1, 2}},
        {2, {"click 18 15"}, "EINFG", {1, 1, 2}},
        {3, {"key Up", "key Up"}, "LOE", {1}},
        {4, {"key PgUp"}, "LOE", {2}},
        {5, {"key Up"}, "EINFG", {1, 2, 2}},
        // On the empty open row itself EINFG has no row to copy: it beeps, the cursor stays.
        {0, {}, "EINFG", {1, 2}},
    };
    // Where each table shows its buttons.
    std::map<int, std::string> screens;
    for (const auto& c : cases) {
        if (screens.count(c.table) != 0) continue;
        BackToHang1();
        std::vector<std::string> lines = TypedTables()[static_cast<std::size_t>(c.table)].open;
        lines.push_back("screen buttons");
        ASSERT_EQ(Saved(lines), 0) << Err() << Log();
        screens[c.table] = Screen("buttons");
    }
    for (const auto& c : cases) {
        const TypedTable& t = TypedTables()[static_cast<std::size_t>(c.table)];
        SCOPED_TRACE(std::string(t.table) + ", " + (c.moves.empty() ? "" : c.moves[0]) + ", " +
                     c.button);
        const auto [buttonRow, column] = Where(screens[c.table], std::string(" ") + c.button);
        ASSERT_GT(buttonRow, 0) << screens[c.table];
        BackToHang1();
        std::vector<std::string> lines = Opened(t);
        lines.insert(lines.end(), c.moves.begin(), c.moves.end());
        lines.insert(lines.end(),
                     {"click " + std::to_string(buttonRow) + " " + std::to_string(column + 2),
                      "screen button", "key PgDn", "key Enter"});
        ASSERT_EQ(Saved(lines), 0) << Err() << Log();
        const std::vector<std::string> screen = TextLines(Screen("button"));
        ASSERT_GE(screen.size(), 22u) << Screen("button");
        std::vector<std::vector<float>> expected;
        for (std::size_t v = 0; v < c.rows.size(); ++v) {
            expected.push_back(Typed(t.rows[static_cast<std::size_t>(c.rows[v] - 1)]));
            EXPECT_TRUE(ShowsInOrder(screen[17 + v], expected.back()))
                << "row " << v + 1 << "\n" << Screen("button");
        }
        // Behind them the empty open row shows at most the field the cursor stands in.
        const std::string& open = screen[17 + c.rows.size()];
        EXPECT_LE(std::count(open.begin(), open.end(), '.'), 1) << Screen("button");
        ExpectRows(Records(Read(data / "dat0003.001")), 24, t.items, expected);
    }
}

// A table's switch turned off and on again shows exactly the rows the model holds, whatever was
// done to the table before: in each table with a switch three rows typed (the fourth opened by the
// last Enter, which carries the third row's values into it), then nothing more, LOE on row 3 (Up
// from the open row, or a click on it as a user does) or EINFG on row 1 (PgUp). One click on the
// switch turns it off (released, every row blank), the next on (pressed, the rows shown), the
// next off again; ARB1 holds the rows shown after the page end (PgDn, Enter). Before, the open
// row came back as a row of its own, and after LOE on row 3 it came back holding the row deleted.
TEST_F(Tirv1Tables, ASwitchTurnedOffAndOnShowsTheRowsTheModelHolds) {
    EnterHang1();
    // The third row typed into each table with a switch (TypedTables()), and the column of a
    // cell of its first field.
    const std::map<std::string, std::pair<std::vector<const char*>, int>> third = {
        {"surface loads", {{"25", "30", "1", "1", "2", "2"}, 8}},
        {"traffic loads", {{"25", "30", "1", "1"}, 20}},
        {"anchors", {{"40", "3", "-1", "-0.4", "5"}, 15}},
        {"vertical segments", {{"40", "3", "7", "0"}, 20}},
        {"water line 1", {{"50", "0.5"}, 15}},
    };
    const struct {
        std::vector<std::string> moves;  // to the row of the button
        const char* button;              // "" none
        std::vector<int> rows;           // the typed rows the table then holds
    } edits[] = {
        {{}, "", {1, 2, 3}},
        {{"key Up"}, "LOE", {1, 2}},
        {{"row 3"}, "LOE", {1, 2}},
        {{"key PgUp"}, "EINFG", {1, 1, 2, 3}},
    };
    for (const TypedTable& t : TypedTables()) {
        if (third.count(t.table) == 0) continue;
        const auto& [row3, column] = third.at(t.table);
        std::vector<std::vector<const char*>> typed = t.rows;
        typed.push_back(row3);
        // Where the table shows its buttons.
        BackToHang1();
        std::vector<std::string> open = t.open;
        open.push_back("screen buttons");
        ASSERT_EQ(Saved(open), 0) << Err() << Log();
        const std::string buttons = Screen("buttons");
        for (const auto& e : edits) {
            SCOPED_TRACE(std::string(t.table) + ", " + (e.moves.empty() ? "" : e.moves[0]) +
                         " " + e.button);
            BackToHang1();
            std::vector<std::string> lines = t.open;
            for (const auto& row : typed)
                for (const char* v : row) {
                    lines.push_back(std::string("type ") + v);
                    lines.push_back("key Enter");
                }
            for (const std::string& move : e.moves)
                lines.push_back(move == "row 3" ? "click 20 " + std::to_string(column) : move);
            if (*e.button != '\0') {
                const auto [buttonRow, at] = Where(buttons, std::string(" ") + e.button);
                ASSERT_GT(buttonRow, 0) << buttons;
                lines.push_back("click " + std::to_string(buttonRow) + " " + std::to_string(at + 2));
            }
            lines.insert(lines.end(), {"click 7 33", "screen off", "click 7 33", "screen on",
                                       "click 7 33", "screen offagain", "click 7 33", "key PgDn",
                                       "key Enter"});
            ASSERT_EQ(Saved(lines), 0) << Err() << Log();
            std::vector<std::vector<float>> expected;
            for (int v : e.rows) expected.push_back(Typed(typed[static_cast<std::size_t>(v - 1)]));
            for (const char* name : {"off", "on", "offagain"}) {
                SCOPED_TRACE(name);
                const bool on = std::string(name) == "on";
                std::vector<std::string> screen = TextLines(Screen(name));
                screen.resize(std::max<std::size_t>(screen.size(), 22));
                // The switch pressed shows its letter in yellow; released, it has none.
                if (on)
                    EXPECT_GT(ScreenPng(name).Count(0xFFFF00u, 7, 7, 32, 3), 4);
                else
                    EXPECT_LE(ScreenPng(name).Count(0xFFFF00u, 7, 7, 32, 3), 4);
                // The table's rows 18 to 22: the rows held, then blank rows.
                for (std::size_t v = 0; v < 5; ++v) {
                    const std::string& row = screen[17 + v];
                    if (on && v < expected.size())
                        EXPECT_TRUE(ShowsInOrder(row, expected[v]))
                            << "row " << v + 1 << "\n" << Screen(name);
                    else
                        EXPECT_EQ(row.find('.'), std::string::npos)
                            << "row " << v + 1 << "\n" << Screen(name);
                }
            }
            ExpectRows(Records(Read(data / "dat0003.001")), 24, t.items, expected);
        }
    }
}

// A new position's layer lines and ground points with their counts still open. The line list:
// FELS and TON typed (the third row opened), Up onto TON, LOE: TON goes and the empty open row
// is no line, so the line choice of the point pages offers GOK and FELS only and ARB1 holds one
// line. The ground line: (0,0) (20,5) (50,5) typed, Up three times onto point 2, EINFG: the four
// points 1, 2, 2, 3, and no fifth from the empty open row.
TEST_F(Tirv1Program, OpenLayerListAndPointTableKeepTheRowsTyped) {
    const std::vector<std::string> start = {"key Enter", "type HANG3", "key Enter", "key PgDn",
                                            "key PgDn",  "key PgDn",   "key Enter"};
    std::vector<std::string> s = start;
    s.insert(s.end(), {"type FELS", "key Enter", "type TON", "key Enter", "key Up", "click 23 34",
                       "screen deleted", "key PgDn", "key Enter", "screen choice", "key Esc",
                       "answer yes", "key Esc"});
    ASSERT_EQ(Run(s), 0) << Err() << Log();
    const std::vector<std::string> deleted = TextLines(Screen("deleted"));
    ASSERT_GE(deleted.size(), 14u) << Screen("deleted");
    EXPECT_NE(deleted[10].find("1      FELS"), std::string::npos) << Screen("deleted");
    EXPECT_EQ(Screen("deleted").find("TON"), std::string::npos) << Screen("deleted");
    // The line field's list: "GOK  1", "FELS 2", nothing else.
    EXPECT_NE(Screen("choice").find("GOK  1"), std::string::npos) << Screen("choice");
    EXPECT_NE(Screen("choice").find("FELS 2"), std::string::npos) << Screen("choice");
    EXPECT_EQ(Screen("choice").find(" 3\n"), std::string::npos) << Screen("choice");
    {
        const std::vector<rt::Record> r = Records(Read(data / "dat0003.001"));
        ASSERT_GT(r.size(), 4u);
        EXPECT_EQ(rt::RecordReader(r[3]).i32(), 1);
        EXPECT_EQ(rt::RecordReader(r[4]).text(4), "FELS");
    }

    Fresh();
    s = start;
    s.insert(s.end(), {"key PgDn", "key Enter", "key Enter"});
    for (const char* v : {"0", "0", "20", "5", "50", "5"}) s.insert(s.end(), {std::string("type ") + v, "key Enter"});
    s.insert(s.end(), {"key Up", "key Up", "key Up", "click 23 6", "screen inserted", "key PgDn",
                       "key Enter", "key Esc", "answer yes", "key Esc"});
    ASSERT_EQ(Run(s), 0) << Err() << Log();
    const std::vector<std::pair<float, float>> points = {{0, 0}, {20, 5}, {20, 5}, {50, 5}};
    const std::vector<std::string> inserted = TextLines(Screen("inserted"));
    ASSERT_GE(inserted.size(), 22u) << Screen("inserted");
    for (std::size_t j = 0; j < points.size(); ++j)
        EXPECT_TRUE(ShowsInOrder(inserted[17 + j], {points[j].first, points[j].second}))
            << "point " << j + 1 << "\n" << Screen("inserted");
    EXPECT_EQ(inserted[21].find('.'), std::string::npos) << Screen("inserted");
    const std::vector<rt::Record> r = Records(Read(data / "dat0003.001"));
    ASSERT_GT(r.size(), 4 + points.size());
    EXPECT_EQ(rt::RecordReader(r[3]).i32(), 0);
    ASSERT_EQ(rt::RecordReader(r[4]).i32(), static_cast<int>(points.size()));
    for (std::size_t j = 0; j < points.size(); ++j) {
        rt::RecordReader p(r[5 + j]);
        EXPECT_FLOAT_EQ(p.f32(), points[j].first) << "point " << j + 1;
        EXPECT_FLOAT_EQ(p.f32(), points[j].second) << "point " << j + 1;
    }
}

// A refused value is not shown as if taken: -5 typed into the x of ground point 2 (20) and of the
// grid's first corner (20), refused as too small; after a key the field stays open with it, and
// when it is left without Enter (Down, Up, Esc) the screen shows the 20 that the model keeps, and
// ARB1 (written by the temporary save) holds 20. A refused value makes the empty open row of a
// table no row.
TEST_F(Tirv1Tables, RefusedValueIsNotShownAsTaken) {
    EnterHang1();
    const struct {
        const char* page;
        std::vector<std::string> open;
        const char* leave;
        int row;              // the field's screen row
        std::size_t record;   // the value's record in ARB1 and its place there
        int item;
    } cases[] = {
        {"ground point", {"type 1", "key Enter", "key PgDn", "key Enter", "key Enter", "key Enter",
                          "key Enter"}, "key Down", 19, 7, 0},
        {"ground point", {"type 1", "key Enter", "key PgDn", "key Enter", "key Enter", "key Enter",
                          "key Enter"}, "key Esc", 19, 7, 0},
        {"grid corner", {"type 10", "key Enter", "key Enter", "key Enter"}, "key Up", 8, 24, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + ", " + c.leave);
        BackToHang1();
        std::vector<std::string> lines = c.open;
        lines.insert(lines.end(), {"type -5", "key Enter", "screen refused", "key Space",
                                   "screen open", c.leave, "screen left"});
        if (std::string(c.leave) == "key Esc") lines.pop_back();
        ASSERT_EQ(Saved(lines), 0) << Err() << Log();
        EXPECT_NE(Screen("refused").find("Der Wert ist zu klein."), std::string::npos)
            << Screen("refused");
        const auto line = [&](const std::string& screen) {
            const std::vector<std::string> l = TextLines(Screen(screen));
            return static_cast<std::size_t>(c.row) <= l.size()
                       ? l[static_cast<std::size_t>(c.row - 1)]
                       : std::string();
        };
        EXPECT_NE(line("open").find("-5"), std::string::npos) << Screen("open");
        if (std::string(c.leave) != "key Esc") {
            EXPECT_NE(line("left").find("20.00"), std::string::npos) << Screen("left");
            EXPECT_EQ(line("left").find("-5"), std::string::npos) << Screen("left");
        }
        const std::vector<rt::Record> r = Records(Read(data / "dat0003.001"));
        ASSERT_GT(r.size(), c.record);
        rt::RecordReader value(r[c.record]);
        for (int i = 0; i < c.item; ++i) value.f32();
        EXPECT_FLOAT_EQ(value.f32(), 20.0f);
    }
    // A value refused in the empty open row of a table does not make it a row: the surface
    // loads' two rows typed, -5 typed into the start x of the third, refused, and the page left
    // with PgDn: ARB1 holds the two rows.
    BackToHang1();
    const TypedTable& loads = TypedTables()[0];
    std::vector<std::string> lines = Opened(loads);
    lines.insert(lines.end(), {"type -5", "key Enter", "key Space", "key PgDn", "key Enter"});
    ASSERT_EQ(Saved(lines), 0) << Err() << Log();
    ExpectRows(Records(Read(data / "dat0003.001")), 24, loads.items,
               {Typed(loads.rows[0]), Typed(loads.rows[1])});
}

// A new position HANG3 up to the point page of its ground line, the points' x and y typed, the
// screen taken, and left without saving.
std::vector<std::string> GroundPointPage(const std::vector<const char*>& values,
                                         const std::string& screen) {
    std::vector<std::string> s = {"key Enter", "type HANG3", "key Enter", "key PgDn",  "key PgDn",
                                  "key PgDn",  "key Enter",  "key PgDn",  "key Enter", "key Enter"};
    for (const char* v : values) s.insert(s.end(), {std::string("type ") + v, "key Enter"});
    s.insert(s.end(), {"screen " + screen, "key Esc", "answer no", "key Esc"});
    return s;
}

// A ground line higher than wide, (0,0) (10,20) (10,40), on its point page: the picture keeps its
// highest point and that point's number (in the highlight colour, red) out of the picture's top
// rows, which hold its title and the button "<" (row 2, columns 77 to 79).
TEST_F(Tirv1Program, PictureKeepsItsPointsClearOfTitleAndButton) {
    ASSERT_EQ(Run(GroundPointPage({"0", "0", "10", "20", "10", "40"}, "high")), 0)
        << Err() << Log();
    const Png png = ScreenPng("high");
    ASSERT_TRUE(png.WholeScreen()) << png.width << " x " << png.height;
    EXPECT_GT(png.Count(0xFF0000u, 4, 13, 42, 39), 50);
    EXPECT_EQ(png.Count(0xFF0000u, 1, 3, 42, 39), 0);
}

// A point whose x is refused gets a message that says what is wrong with it, with the line's
// number: on a new position's ground line (0,0) (10,20) (10,40), the x of row 4 cleared (a
// falling x); on its line 1 "FELS" under the ground line (0,0) (50,0), a first point at x 5 (the
// line does not begin where the ground line begins). Before, both were answered with the labels
// of the point take-over ("Punkte übernehmen von Linie / Punkt / Linie").
TEST_F(Tirv1Program, RefusedPointIsToldWhatIsWrongWithIt) {
    std::vector<std::string> falling = GroundPointPage({"0", "0", "10", "20", "10", "40"}, "");
    falling.resize(falling.size() - 4);
    for (int k = 0; k < 8; ++k) falling.push_back("key Backspace");
    falling.insert(falling.end(), {"key Enter", "screen refused", "key Space", "key Esc",
                                   "answer no", "key Esc"});
    const std::vector<std::string> start = {
        "key Enter", "type HANG3", "key Enter", "key PgDn", "key PgDn", "key PgDn", "key Enter",
        "type FELS", "key Enter", "key PgDn", "key Enter", "key Enter", "type 0", "key Enter",
        "type 0", "key Enter", "type 50", "key Enter", "type 0", "key Enter", "key PgDn",
        "key Enter", "key Enter", "type 5", "key Enter", "screen refused", "key Space",
        "key Esc", "answer no", "key Esc"};
    const struct {
        const char* fault;
        std::vector<std::string> script;
        std::vector<std::string> message;
    } cases[] = {
        {"falling x", falling,
         {"Die x-Koordinaten der Linie 0", "sind nicht aufsteigend sortiert."}},
        {"first x", start,
         {"Anfang oder Ende der Linie 1",
          "liegt nicht bei der ersten oder letzten x-Koordinate der GOK."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        Fresh();
        ASSERT_EQ(Run(c.script), 0) << Err() << Log();
        const std::string screen = Screen("refused");
        // The message's lines one under the other, in the box.
        const auto [row, column] = Where(screen, c.message[0]);
        EXPECT_GT(row, 0) << screen;
        EXPECT_EQ(Where(screen, c.message[1]), std::make_pair(row + 1, column)) << screen;
        EXPECT_EQ(screen.find(rt::utf8_to_cp850("übernehmen von Linie")), std::string::npos)
            << screen;
    }
}

// The longest run of pixels of a colour along a row and along a column of a picture.
std::pair<int, int> LongestRuns(const Png& png, std::uint32_t colour) {
    int across = 0, down = 0;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0, run = 0; x < png.width; ++x) {
            run = png.At(x, y) == colour ? run + 1 : 0;
            across = std::max(across, run);
        }
    for (int x = 0; x < png.width; ++x)
        for (int y = 0, run = 0; y < png.height; ++y) {
            run = png.At(x, y) == colour ? run + 1 : 0;
            down = std::max(down, run);
        }
    return {across, down};
}

// A picture shows a metre as long across as down, on the point page and enlarged: the ground
// line (0,0) (20,0) (20,20), drawn highlighted (red), has a run of 20 m along a row and one of
// 20 m down a column, as many pixels long each (the two runs share the corner pixel). Before,
// the pictures took the settings' pixel factor 1.042 and were 4 % narrow (184 pixels across,
// 192 down), and the enlarged picture of a table whose count was still open was empty.
TEST_F(Tirv1Program, PicturesShowAMetreAsLongAcrossAsDown) {
    std::vector<std::string> s = GroundPointPage({"0", "0", "20", "0", "20", "20"}, "page");
    s.insert(s.end() - 4, {"click 2 78", "screen enlarged", "key Space"});
    ASSERT_EQ(Run(s), 0) << Err() << Log();
    for (const char* screen : {"page", "enlarged"}) {
        SCOPED_TRACE(screen);
        const Png png = ScreenPng(screen);
        ASSERT_TRUE(png.WholeScreen()) << png.width << " x " << png.height;
        const auto [across, down] = LongestRuns(png, 0xFF0000u);
        // The point page's picture is about 180 pixels for 20 m, the enlarged one twice that.
        EXPECT_GT(across, 150);
        EXPECT_LE(std::abs(across - down), 2) << across << " across, " << down << " down";
    }
    EXPECT_GT(LongestRuns(ScreenPng("enlarged"), 0xFF0000u).first,
              LongestRuns(ScreenPng("page"), 0xFF0000u).first * 3 / 2);
}

// A ground line (0,13) (20,13) (40,23) on its point page: the lowest tick of the y axis (5.0)
// comes where the unit "[m]" stands in the picture's lower left corner. The unit stands clear:
// in the picture's first three columns (its frame left out), the lit rows from the unit's foot
// upward end within one text row, before any label, tick or the axis begins; before, the label
// 5.0 was written over the unit and the axis ran down from the tick left out across it.
TEST_F(Tirv1Program, UnitTextStandsClearOfTheAxisLabels) {
    ASSERT_EQ(Run(GroundPointPage({"0", "13", "20", "13", "40", "23"}, "unit")), 0)
        << Err() << Log();
    const Png png = ScreenPng("unit");
    ASSERT_TRUE(png.WholeScreen()) << png.width << " x " << png.height;
    const std::uint32_t white = 0xFFFFFFu;
    auto lit = [&](int x, int y) { return png.At(x, y) != white; };
    // The picture's inside from its frame: on a middle row right of column 40 the first of four
    // white pixels, and up the column after them the lowest of four white pixels.
    const int middle = 8 * png.CellHeight();
    auto white4 = [&](int x, int y, int dx, int dy) {
        for (int i = 0; i < 4; ++i)
            if (lit(x + i * dx, y + i * dy)) return false;
        return true;
    };
    int x1 = 40 * png.CellWidth();
    while (x1 < 50 * png.CellWidth() && !white4(x1, middle, 1, 0)) ++x1;
    int y2 = 14 * png.CellHeight();
    while (y2 > middle && !white4(x1 + 1, y2, 0, -1)) --y2;
    // The band: the picture's first three columns from the top of row 3 to the frame.
    const int x2 = x1 + 3 * png.CellWidth() - 1, y1 = 2 * png.CellHeight();
    auto litRow = [&](int y) {
        for (int x = x1; x <= x2; ++x)
            if (lit(x, y)) return true;
        return false;
    };
    int foot = y2;
    while (foot > y1 && !litRow(foot)) --foot;
    ASSERT_GT(foot, y1 + png.CellHeight()) << "no unit text in the picture's corner";
    int top = foot;
    while (top > y1 && litRow(top - 1)) --top;
    EXPECT_LT(foot - top + 1, png.CellHeight()) << "lit rows " << top << " to " << foot;
}

// The column headings of the vertical segments, of the slip-circle list, of the soil and of the
// two water lines stand over their columns, each column with its unit: each heading (screen row
// 15) and each unit (row 16) ends where the values of the first row (row 18) end, on HANG2 of
// FullInput.
TEST_F(Tirv1Program, TableHeadingsStandOverTheirColumns) {
    ASSERT_EQ(Run(FullInput()), 0) << Err() << Log();
    const struct {
        const char* table;
        std::vector<std::string> open;
        // A heading (or, not found there, a unit of row 16) and a value of the first row.
        std::vector<std::pair<std::string, std::string>> columns;
        int units;  // the units "[m]" of row 16
    } tables[] = {
        {"vertical segments",
         {"type 8", "key Enter"},
         {{"y unten", "12.00"}, {"y oben", "20.00"}, {"Wert", " 0.00"}},
         3},
        {"slip circles",
         {"type 10", "key Enter", "key Enter", "key Enter"},
         {{"Nr.", "  1"}, {"x Mitte", "20.00"}, {"y Mitte", "30.00"}, {"Wert", " 5.00"}},
         5},
        {"soil",
         {"type 2", "key Enter"},
         {{"Reibung", "19.60"}, {"Faktor", " 1.00"}, {"[-]", " 1.00"}},
         0},
        // Both water lines' tables side by side, on the page of water line 2.
        {"water lines", {"type 3", "key Enter", "key PgDn", "key Enter"}, {}, 4},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        std::vector<std::string> script = {"type 2",    "key Enter", "type HANG2", "key Enter",
                                           "key Enter", "key PgDn",  "key PgDn",   "key PgDn"};
        script.insert(script.end(), t.open.begin(), t.open.end());
        script.insert(script.end(), {"screen table", "answer no", "key Esc", "key Esc", "key Esc"});
        ASSERT_EQ(Run(script), 0) << Err() << Log();
        std::vector<std::string> lines = TextLines(Screen("table"));
        ASSERT_GE(lines.size(), 18u) << Screen("table");
        // The end column of a text in a line, from its first occurrence at or after a column.
        auto end = [](const std::string& line, const std::string& text, std::size_t from) {
            const std::size_t at = line.find(text, from);
            return at == std::string::npos ? std::string::npos : at + text.size();
        };
        for (const auto& [heading, value] : t.columns) {
            std::size_t headingEnd = end(lines[14], heading, 0);
            if (headingEnd == std::string::npos) headingEnd = end(lines[15], heading, 0);
            ASSERT_NE(headingEnd, std::string::npos) << heading << "\n" << Screen("table");
            EXPECT_EQ(end(lines[17], value, 0), headingEnd) << heading << "\n" << Screen("table");
        }
        // Every unit "[m]" of row 16 over a value ends where the value of row 18 ends.
        int units = 0;
        for (std::size_t at = lines[15].find("[m]"); at != std::string::npos;
             at = lines[15].find("[m]", at + 1)) {
            ++units;
            // (The point columns of the circles show only for circles through a point.)
            const std::size_t unitEnd = at + 3;
            if (unitEnd > lines[17].size()) continue;
            EXPECT_TRUE(lines[17][unitEnd - 1] == '0' &&
                        (unitEnd == lines[17].size() || lines[17][unitEnd] == ' '))
                << "unit ending at column " << unitEnd << "\n" << Screen("table");
        }
        EXPECT_EQ(units, t.units) << Screen("table");
    }
}

// The listing of a position with water: every label stands whole beside its value (the zone's
// lines at column 40 behind "Zone Wasserlinie 1: obere Linie"), the one underline of "=" printed
// as a line of its own is the water zones', from column 4 right under their heading, and no
// heading is printed twice (the grid of centres is named in the slip circles' heading only).
TEST_F(Tirv1Program, ListingOfAPositionWithWaterHasWholeLabelsAndSingleHeadings) {
    std::vector<std::string> script = WaterInput();
    // The zone page as preset, the water layer range and items 5 to 9 passed, the grid of
    // centres from (20,25) to (40,35) with 3 x 3 lines, the calculation type and the listing
    // flags as preset, "Ende der Eingabe"; then the header mask's output.
    for (int k = 0; k < 18; ++k) script.push_back("key Enter");
    script.insert(script.end(), {"type 20", "key Enter", "type 25", "key Enter", "type 40",
                                 "key Enter", "type 35", "key Enter", "type 3", "key Enter",
                                 "type 3", "key Enter", "key Enter", "type 1", "key Enter",
                                 "key Enter", "key Enter", "key PgDn", "key Enter", "key Enter",
                                 "key PgDn", "key Enter", "screen header", "type 4", "key Enter"});
    ASSERT_EQ(Run(script), 0) << Err() << Log();
    ASSERT_TRUE(fs::exists(data / "dat0003.003")) << Log() << Screen("header");
    const std::vector<std::string> listing = TextLines(Read(data / "dat0003.003"));
    auto has = [&](const std::string& line) { return HasLine(listing, line); };
    const std::string all = Read(data / "dat0003.003");
    EXPECT_TRUE(has(At({{7, "Zone Wasserlinie 1: obere Linie"}, {40, "  1"}}))) << all;
    EXPECT_TRUE(has(At({{27, "untere Linie"}, {40, "  1"}}))) << all;
    int headings = 0;
    std::vector<std::size_t> underlines;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        const std::string& l = listing[i];
        if (l.find('=') != std::string::npos && l.find_first_not_of(" =") == std::string::npos)
            underlines.push_back(i);
        if (l.find("RASTER DER MITTELPUNKTE") != std::string::npos) ++headings;
    }
    EXPECT_EQ(headings, 1) << all;
    ASSERT_EQ(underlines.size(), 1u) << all;
    ASSERT_GT(underlines[0], 0u);
    EXPECT_EQ(listing[underlines[0] - 1], "\\  30   0  11WASSERZONEN") << all;
    EXPECT_EQ(listing[underlines[0]], At({{4, "==========="}})) << all;
    // The water picture is announced beside the system and slip-circle pictures.
    EXPECT_TRUE(has("\\  25   0  11dat0003.104")) << all;
    // The text viewer's record, written after the program ended, before the folder goes.
    StandinLog(root / "standins.log", "Nvedit32");
}

// The labels of the masks stand whole beside their fields: the pass-through switch of the grid
// of centres and the switch of the water layer range, whose fields begin at columns 68 and 32.
TEST_F(Tirv1Program, LabelsStandWholeBesideTheirFields) {
    ASSERT_EQ(Run(WholeInput()), 0) << Err() << Log();
    ASSERT_EQ(Run({"key Esc"}), 0) << Err() << Log();
    ASSERT_EQ(Run(Reopened({"type 3", "key Enter", "click 7 33", "key PgUp", "key Enter",
                            "screen range"})),
              0)
        << Err() << Log();
    const struct {
        const char* screen;
        const char* label;
        int fieldColumn;
    } labels[] = {
        {"grid", "Kreise durch Zwangspunkt", 68},
        {"range", "Schichtbereich vorhanden", 32},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.label);
        const auto [row, column] = Where(Screen(l.screen), l.label);
        ASSERT_GT(row, 0) << Screen(l.screen);
        EXPECT_LT(column + static_cast<int>(std::strlen(l.label)), l.fieldColumn);
    }
}

// A mask picture is readable and leaves the mask library's colours alone: the surface loads'
// picture draws its title in black on the white picture (rows 2 and 3 from column 41), and the
// status line (row 25), drawn again in the menu after the mask, has the colours it had before.
TEST_F(Tirv1Program, MaskPictureHasItsTitleAndLeavesTheStatusLineColours) {
    ASSERT_EQ(Run(WholeInput()), 0) << Err() << Log();
    ASSERT_EQ(Run({"key Esc"}), 0) << Err() << Log();
    ASSERT_EQ(Run(Reopened({"screen menu", "type 5", "key Enter", "click 7 33", "screen loads",
                            "key PgUp", "screen after"})),
              0)
        << Err() << Log();
    ASSERT_NE(Screen("loads").find(rt::utf8_to_cp850("FLÄCHENLASTEN")), std::string::npos);
    const Png menu = ScreenPng("menu"), loads = ScreenPng("loads");
    ASSERT_TRUE(loads.WholeScreen()) << loads.width << " x " << loads.height;
    EXPECT_GT(loads.Count(0x000000u, 2, 3, 41, 20), 20);
    auto colours = [](const Png& png) {
        std::vector<std::uint32_t> set;
        for (const auto& [colour, count] : png.Cells(25, 1, 80)) set.push_back(colour);
        return set;
    };
    ASSERT_NE(Screen("after").find("DIREKTANSPRUNG DER EINGABEZIELE"), std::string::npos);
    EXPECT_EQ(colours(ScreenPng("after")), colours(menu));
}

}  // namespace
