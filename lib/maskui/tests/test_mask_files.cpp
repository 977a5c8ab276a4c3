// Mask files: masks found by number, their elements drawn, the kept element, the pull-down
// definitions, and the message of a mask that is not in the file.
#include "lib/maskui/tests/mask_fixture.h"

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/mpull.h"

namespace {

namespace kw = korvane::window;

class MaskFiles : public MaskFixture {
protected:
    void Use(const char* relative) {
        fs::copy_file(fs::path(KORVANE_TEST_DIR) / "data" / relative, work / "test.msk",
                      fs::copy_options::overwrite_existing);
    }
    static std::string Text(int i) {
        char t[80];
        msktxt(t, i);
        std::string s(t, 80);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    // The file as if untouched since `when`, and the clock past its last change: a file read so
    // is kept as it is.
    static void Settle(const fs::path& file, fs::file_time_type when) {
        fs::last_write_time(file, when);
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        timespec tick {};
        for (int i = 0; i < 1000000; ++i) {
            ::clock_gettime(CLOCK_REALTIME_COARSE, &tick);
            if (tick.tv_sec > st.st_ctim.tv_sec ||
                (tick.tv_sec == st.st_ctim.tv_sec && tick.tv_nsec > st.st_ctim.tv_nsec))
                break;
        }
    }
    // Runs rdmsk on a worker and returns row 15 of the screen while it waits for a key.
    static std::string MessageWhileWaiting(int n) {
        auto& events = kw::programWindow().events();
        std::thread worker([n] { rdmsk("test.msk    ", n); });
        std::string row;
        for (int i = 0; i < 500 && !events.programWaiting(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        row = Row(15);
        events.push(kw::makeKeyEvent(*kw::keyByName("Enter")));
        worker.join();
        return row;
    }
};

TEST_F(MaskFiles, MaskFoundAfterAnotherAndDrawn) {
    Use("test.msk");
    rdmsk("test.msk    ", 7);
    EXPECT_EQ(Row(2), "  Testmaske sieben");
    EXPECT_EQ(Row(3), "  Zweite Zeile");
    EXPECT_EQ(Row(5), "         Gerahmter Text");
    EXPECT_EQ(Row(22), "    Letzte");
    // The frame line from the centre of (10, 45) to the centre of (10, 70) in mask colour 9.
    EXPECT_EQ(kw::programWindow().surface().getPixel(450, 9 * 14 + 6), maske.colours[8]);
    EXPECT_EQ(Row(11), "");
}

TEST_F(MaskFiles, KeptElementIsTheFlaggedOneElseTheLast) {
    Use("test.msk");
    rdmsk("test.msk    ", 7);
    EXPECT_EQ(mskpar(1), 20);
    EXPECT_EQ(mskpar(4), 10);
    EXPECT_EQ(mskpar(16), 0);
    EXPECT_EQ(Text(1), "Behalten");

    rdmsk("test.msk    ", 5);
    EXPECT_EQ(mskpar(1), 2);
    EXPECT_EQ(Text(1), "Maske fuenf");
    EXPECT_EQ(Text(25), "");

    // An element without text lines keeps its parameter line in slot 1.
    rdmsk("test.msk    ", 9);
    EXPECT_EQ(Text(1), " 1 2 0 4 5");
    EXPECT_EQ(mskpar(5), 5);
}

TEST_F(MaskFiles, PullDownCodesFromTheCodeColumns) {
    Use("test.msk");
    rdmsk("test.msk    ", 7);
    ASSERT_EQ(rdpullDefinitions.count, 1);
    rdpull(1);
    EXPECT_EQ(mpull.row, 14);
    EXPECT_EQ(mpull.col, 30);
    EXPECT_EQ(mpull.visible, 2);
    EXPECT_EQ(mpull.width, 20);
    // Columns 3 to 7: a number is the item's code, a text makes the code 305 and a text code.
    EXPECT_EQ(mpull.codes[0], 12345.0);
    EXPECT_EQ(mpull.marks[0], 305);
    EXPECT_EQ(mpull.codes[1], 305.0);
    EXPECT_EQ(std::string(mpull.fieldTexts[1], 5), "ABCDE");
    EXPECT_EQ(std::string(mpull.labels[1], 14), "xxABCDE zweite");

    mpull = Mpull{};
    rdpull(0);
    EXPECT_EQ(mpull.yesNo, 0);
    rdpull(101);
    EXPECT_EQ(mpull.yesNo, 1);
    EXPECT_EQ(mpull.listType, 0);
}

TEST_F(MaskFiles, MaskMissingOrCutShowsTheMessageAndWaits) {
    Use("truncated/test.msk");
    EXPECT_EQ(MessageWhileWaiting(7),
              "            " + std::string("    Maskennummer   7 in test.msk     nicht gefunden!"));
    // The window image is back after the key.
    EXPECT_EQ(Row(15), "");
    EXPECT_FALSE(rt::is_unit_open(31));

    Use("test.msk");
    EXPECT_EQ(MessageWhileWaiting(8),
              "                Maskennummer   8 in test.msk     nicht gefunden!");
}

TEST_F(MaskFiles, MissingFileShowsTheOpenError) {
    const std::string row = MessageWhileWaiting(7);
    EXPECT_EQ(row.substr(0, 12 + 37 + 1),
              std::string(12, ' ') + "  Fehler beim Öffnen von test.msk    ");
    EXPECT_NE(row.find("- ERROR= "), std::string::npos);
}

// Elements outside the 80 x 25 screen (a negative or too large width, rows below the last,
// frame-line offsets beyond the screen, a pull-down list in row 0): a message names the file and
// the line of the element's parameters, and nothing of the element is drawn.
TEST_F(MaskFiles, ElementOutsideTheScreenIsToldWithItsLine) {
    Use("damaged/test.msk");
    struct Case {
        int mask, line;
    } cases[] = {{1, 5}, {2, 11}, {3, 17}, {4, 25}, {5, 31}};
    for (const Case& c : cases) {
        const std::string row = MessageWhileWaiting(c.mask);
        EXPECT_NE(
            row.find("Maskenfehler in test.msk     Zeile" +
                     std::string(5 - std::to_string(c.line).size(), ' ') + std::to_string(c.line)),
            std::string::npos)
            << c.mask << ": " << row;
        EXPECT_FALSE(rt::is_unit_open(31));
    }
    EXPECT_EQ(Row(5), "") << "the element with the negative width is not drawn";
}

// A listing reads its text file for every text it prints; the file is kept after the first read
// and read anew whenever it changed on disk: in place with the same size, put back with its old
// modification time, or replaced by another file of the same size with the same time.
TEST_F(MaskFiles, AMaskFileChangedOnDiskIsReadAnew) {
    const fs::path file = work / "test.msk";
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    auto mask = [](const std::string& word) {
        return "Texts\r\n#\r\n    3\r\n    0*\r\n0 0 2 80\r\n" + word + "\r\nZweite\r\n#\r\n";
    };
    auto settle = [&] { Settle(file, hourAgo); };
    struct Case {
        const char* change;
        std::string word;
        bool keepTime, replace;
    } cases[] = {
        {"in place", "Bravo", false, false},
        {"in place, its time put back", "Charl", true, false},
        {"replaced, the same time", "Delta", true, true},
        {"longer", "Echo und mehr", false, false},
    };
    WriteFile(file, mask("Alpha"));
    std::string word = "Alpha";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        settle();
        rdmsk("test.msk    ", 3);
        rdmsk("test.msk    ", 3);  // from the kept file
        EXPECT_EQ(Text(1), word);
        if (c.replace) {
            WriteFile(work / "other.msk", mask(c.word));
            fs::last_write_time(work / "other.msk", hourAgo);
            fs::rename(work / "other.msk", file);
        } else {
            WriteFile(file, mask(c.word));
            if (c.keepTime) fs::last_write_time(file, hourAgo);
        }
        rdmsk("test.msk    ", 3);
        EXPECT_EQ(Text(1), c.word);
        EXPECT_EQ(Text(2), "Zweite");
        word = c.word;
    }
    // A file that is gone is told as before.
    fs::remove(file);
    const std::string row = MessageWhileWaiting(3);
    EXPECT_NE(row.find("Fehler beim"), std::string::npos) << row;
}

// The search for a mask stops at a header that is not a number, also in a kept file; the masks
// before it are found.
TEST_F(MaskFiles, TheSearchStopsAtAHeaderThatIsNoNumber) {
    const fs::path file = work / "test.msk";
    WriteFile(file, "Texts\r\n#\r\n    1\r\n    0*\r\n0 0 1 80\r\nEins\r\n#\r\n  xy\r\n    0\r\n"
                    "0 0 1 80\r\nZwei\r\n#\r\n    3\r\n    0\r\n0 0 1 80\r\nDrei\r\n#\r\n");
    Settle(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "read" : "kept");
        rdmsk("test.msk    ", 1);
        EXPECT_EQ(Text(1), "Eins");
        EXPECT_EQ(MessageWhileWaiting(3),
                  "            " + std::string(" Lesefehler in test.msk     Nr.:   3/  8 - ERROR=  6413"));
        rdmsk("test.msk    ", 1);
        EXPECT_EQ(Text(1), "Eins");
    }
}

}  // namespace
