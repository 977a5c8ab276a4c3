// VRAKO2 and then VRAKO3 run headless in a suite folder made by suite-setup, on its example
// position POS1 handed over in "arbi": the calculation hands over to the listing program, which
// writes the position's listing file with the position header, the input listing and the
// results, marks the listing in the plan entry, hands "arbi" on to the batch program with the
// project's data folder, releases the position and starts the text viewer on the listing.
//
// The example is a 30/50 rectangle of B 25 with one bar of BSt 420 S at 5 cm above the bottom
// under My = 150 kNm. Its results are checked against values worked out apart from the program:
// section values b h, b h^3/12 and h b^3/12; the required bottom steel by the parabola-rectangle
// diagram with the steel at its limit strain of 5 per mille (safety factor 1.75): the concrete
// strain at the top that balances 1.75 x 150 kNm about the bar is -2.99 per mille, the
// compression 0.6875 MN, so As = 0.6875 / 420 = 16.37 cm2; the strain at the bottom edge lies on
// the same plane, 5 + (5 + 2.99) x 5 / 45 = 5.89 per mille.
//
// By hand: suite-setup DIR --programs BIN (BIN holding VRAKO2, VRAKO3, STAPEL, Nvedit32), put
// data/masks/sberr.msk into VRAKO, write VRAKO/arbi and VRAKO/stap as below, then in
// DIR/c/KORVANE/VRAKO:
//   KORVANE_SETTINGS=DIR/settings KORVANE_FRONTEND=headless KORVANE_STANDIN_LOG=DIR/log BIN/VRAKO2
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "program_test_support.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

// The first line at or after `from` that holds the text (at its start when `start`).
std::size_t Find(const std::vector<std::string>& lines, const std::string& text,
                 std::size_t from = 0, bool start = false) {
    for (std::size_t k = from; k < lines.size(); ++k)
        if (start ? lines[k].rfind(text, 0) == 0 : lines[k].find(text) != std::string::npos)
            return k;
    return lines.size();
}

// The number in columns col to col + width - 1 of a listing line (NaN when there is none).
double Number(const std::string& line, std::size_t col, std::size_t width) {
    if (line.size() < col) return std::nan("");
    try {
        return std::stod(line.substr(col - 1, width));
    } catch (...) {
        return std::nan("");
    }
}

class Vrako3Program : public SuiteFolderTest {
protected:
    void SetUp() override {
        MakeSuiteFolder("vrako3", {"VRAKO2", "VRAKO3", "STAPEL", "Nvedit32"});
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data" / "masks" / "sberr.msk",
                      work / "sberr.msk", fs::copy_options::overwrite_existing);
        std::string description = Fixed("Stuetze im Erdgeschoss, Achse B/3", 66) + "\r\n";
        for (int k = 2; k <= 25; ++k) description += std::string(66, ' ') + "\r\n";
        Write(data / "dat0001.000", description);
        WriteHandOver();
        WriteBatchList();
    }

    // "arbi" for position 1 of project 1.
    void WriteHandOver() {
        Write(work / "arbi", HandOverText("K.731", "QUERSCHNITTE", "VRAKO1", "    4"));
    }

    void WriteBatchList() { Write(work / "stap", BatchListBytes("K.731")); }

    int RunVrako2(const std::string& script = "") { return RunProgram("VRAKO2", script); }

    // The stand-ins' log once it holds the text (the chain's programs run on their own).
    std::string WaitForLog(const std::string& text) {
        for (int k = 0; k < 600 && Read(log).find(text) == std::string::npos; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return Read(log);
    }
};

TEST_F(Vrako3Program, CalculatedPositionIsListedMarkedInThePlanAndShownInTheViewer) {
    ASSERT_EQ(RunVrako2(), 0) << Read(root / "err.txt");
    const std::string viewer = WaitForLog("Nvedit32");
    ASSERT_NE(viewer.find("Nvedit32"), std::string::npos) << viewer << Read(root / "err.txt");
    EXPECT_NE(viewer.find("\"/pos\" \"STUETZE 1\""), std::string::npos) << viewer;
    EXPECT_EQ(viewer.find("STAPEL"), std::string::npos) << "not a batch run: no batch program";

    // The listing file: the position header with its description, then the results' frame.
    const std::vector<std::string> listing = Lines(Read(data / "dat0001.003"));
    ASSERT_GE(listing.size(), 10u);
    EXPECT_EQ(listing[0], "\\   1   0   1 ");
    EXPECT_EQ(listing[1], "\\  30   0  21POSITIONSBESCHREIBUNG");
    EXPECT_EQ(listing[4].rfind("POS.: STUETZE 1   STAHLBETONNACHWEISE-DIN", 0), 0u) << listing[4];
    EXPECT_EQ(listing[8], "Stuetze im Erdgeschoss, Achse B/3");
    EXPECT_EQ(listing.back(), "\\   2   0   1 ");

    // The results follow the input.
    const std::size_t results = Find(listing, "\\  23   2   1 ");
    ASSERT_LT(results, listing.size());

    // Section values: (ys, zs) = (15, 25) cm, Ac = 30 x 50 = 1500 cm2, Iy = 0.3 x 0.5^3 / 12 =
    // 31.25 dm4, Iz = 0.5 x 0.3^3 / 12 = 11.25 dm4, Iyz = 0.
    const std::size_t values = Find(listing, "QUERSCHNITTSWERTE", results);
    ASSERT_LT(values, listing.size()) << Read(data / "dat0001.003");
    const std::size_t section = Find(listing, " 1 ", values, true);
    ASSERT_LT(section, listing.size());
    const std::string& sv = listing[section];
    EXPECT_NEAR(Number(sv, 4, 7), 15.0, 0.05) << sv;
    EXPECT_NEAR(Number(sv, 12, 7), 25.0, 0.05) << sv;
    EXPECT_EQ(Number(sv, 20, 8), 1500.0) << sv;
    EXPECT_NEAR(Number(sv, 30, 11), 31.25, 0.01) << sv;
    EXPECT_NEAR(Number(sv, 43, 11), 11.25, 0.01) << sv;
    EXPECT_EQ(Number(sv, 56, 11), 0.0) << sv;

    // The design row: the bar of kind E at (5, 45) cm needs 16.37 cm2 (the calculation
    // integrates the stress block on its own grid: within 1 %), safety factor 1.75.
    const std::size_t design = Find(listing, "BEMESSUNG", values);
    ASSERT_LT(design, listing.size());
    const std::size_t bar = Find(listing, " 1  1  1    E", design, true);
    ASSERT_LT(bar, listing.size()) << Read(data / "dat0001.003");
    const std::string& row = listing[bar];
    EXPECT_NEAR(Number(row, 25, 6), 5.0, 0.05) << row;
    EXPECT_NEAR(Number(row, 33, 6), 45.0, 0.05) << row;
    EXPECT_NEAR(Number(row, 42, 6), 16.37, 0.16) << row;
    EXPECT_NEAR(Number(row, 52, 4), 1.75, 0.001) << row;

    // The corner table of the design row (option bit 28): from the last outline point back,
    // (-15, -25), (-15, 25), (15, 25), (15, -25) cm from S; the top corners at -2.99, the
    // bottom ones at 5.89 per mille; the concrete stress of the compressed corners is that of the
    // design's parabola-rectangle diagram, beyond -2 per mille the strength betaR = 17.5 MN/m2
    // of B 25 (not the strain times E = 30000 MN/m2, -89.7), the corners in tension carry none.
    const std::size_t corners = Find(listing, "ECKPUNKTEN", design);
    ASSERT_LT(corners, listing.size());
    const std::size_t first = Find(listing, " 1   1   1   1", corners, true);
    ASSERT_LT(first + 3, listing.size());
    const double want[4][3] = {
        {-15, -25, -2.99}, {-15, 25, 5.89}, {15, 25, 5.89}, {15, -25, -2.99}};
    for (int k = 0; k < 4; ++k) {
        const std::string& l = listing[first + static_cast<std::size_t>(k)];
        EXPECT_EQ(Number(l, 11, 4), k + 1) << l;
        EXPECT_NEAR(Number(l, 18, 6), want[k][0], 0.05) << l;
        EXPECT_NEAR(Number(l, 27, 6), want[k][1], 0.05) << l;
        EXPECT_NEAR(Number(l, 36, 6), want[k][2], 0.03) << l;
        EXPECT_NEAR(Number(l, 45, 7), want[k][2] < 0 ? -17.5 : 0.0, 0.005) << l;
    }

    // The picture of the design row: announced after the corner table and written with its
    // PNG beside the listing.
    const std::size_t picture = Find(listing, "\\  25   0  11dat0001.1", corners, true);
    ASSERT_LT(picture, listing.size()) << Read(data / "dat0001.003");
    EXPECT_EQ(listing[picture - 5], "\\  27   5  152 25 79 1 25 78");
    EXPECT_EQ(listing[picture - 1], "\\  24  24   1 ");
    const std::string metafile = listing[picture].substr(13, 11);
    EXPECT_TRUE(fs::exists(data / metafile)) << metafile;
    EXPECT_TRUE(fs::exists(data / (metafile + ".png"))) << metafile;

    // The plan record: the listing file is there; the first status integer, set to 0 when the
    // listing starts, counts the position's picture files written since: the section picture
    // of the input listing (101) and the result picture (102).
    const std::string plan = Read(data / "PLANN");
    ASSERT_GE(plan.size(), 400u);
    EXPECT_EQ(plan.substr(0, 3), "101");
    EXPECT_EQ(plan.substr(20, 5), "    2");
    EXPECT_EQ(metafile, "dat0001.102");

    // "arbi" for the batch program: the data folder and "STAPEL.EXE"; the lock is released.
    const std::vector<std::string> arbi = Lines(Read(work / "arbi"));
    ASSERT_GE(arbi.size(), 20u);
    EXPECT_EQ(arbi[17].rfind("C:\\KORVANE\\W1\\D1\\", 0), 0u) << arbi[17];
    EXPECT_EQ(arbi[18].rfind("STAPEL.EXE", 0), 0u) << arbi[18];
    EXPECT_FALSE(fs::exists(data / "pos0001.lck"));
}

// VRAKO3, the chain's listing program, lists without waiting for the user: a close box or the
// menu's End command in its own script finds no wait to end; it lists, hands the listing to the
// viewer and ends on its own, not by force.
TEST_F(Vrako3Program, CloseBoxAndEndCommandLeaveTheListingWhole) {
    for (const char* script : {"close\n", "menu 108\n"}) {
        TearDown();
        SetUp();
        Write(root / "VRAKO3.script", script);
        ASSERT_EQ(RunVrako2(), 0) << Read(root / "err.txt");
        const std::string viewer = WaitForLog("Nvedit32");
        ASSERT_NE(viewer.find("Nvedit32"), std::string::npos) << viewer << Read(root / "err.txt");
        EXPECT_GE(Lines(Read(data / "dat0001.003")).size(), 10u) << script;
        // The listing program ends on its own after it started the viewer.
        for (int k = 0; k < 200 && Read(root / "VRAKO3.log").find("not run") == std::string::npos;
             ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string listingLog = Read(root / "VRAKO3.log");
        EXPECT_EQ(listingLog.find("ended by force"), std::string::npos) << script << listingLog;
        EXPECT_NE(listingLog.find("not run"), std::string::npos)
            << "the listing program took its own script: " << listingLog;
    }
}

}  // namespace
