// The program start in a small suite folder: identity, version table, hand-over files, title,
// window, settings and office footer lines.
#include "lib/project/tests/start_fixture.h"

#include "lib/maskui/window_setup.h"
#include "lib/project/file_opener.h"
#include "lib/project/handover_files.h"
#include "lib/projectui/program_start.h"
#include "platform/window/program_window.h"

#include <cstring>

namespace {

// Starts a program through Inialr in a small suite folder and checks what the start leaves in the
// version table, the shared parameter blocks, the caller's texts and the program window. SetUp
// writes the input files with values that can be told apart later, so a value taken from the wrong
// place shows up as a wrong number. A test changes its inputs through Office or WriteProgramNames
// before it calls Start, because the files are read during the start. The version and date buffers
// are members because Inialr also writes into them.
class ProgramStart : public StartFixture {
protected:
    const fs::path suite() const { return root / "c" / "KORVANE"; }

    void SetUp() override {
        StartFixture::SetUp();
        // The program window is one object for the whole process, so the state of an earlier test
        // has to go first.
        korvane::window::programWindow().reset();
        WriteControlFile({"C:\\KORVANE\\", "C:\\KORVANE\\W1\\D1\\", "", "C:\\KORVANE\\VRAKO1\\", "",
                          "", "", "C:\\KORVANE\\VRAKO1\\", "", ""});
        MakeProject('c', 1);
        // 700 records of 15 characters without line ends, all blank, so a version found later can
        // only come from a start in the same test.
        WriteFile(suite() / "versv", std::string(15 * 700, ' '));
        WriteFile(suite() / "W1" / "D1" / "steuern", "12\r\n0\r\n0\r\n0\r\n3\r\n");
        WriteFile(suite() / "W1" / "D1" / "LPOSN",
                  "4\r\nDECKE 4\r\nText eins\r\nText zwei\r\nK.731\r\n");
        WriteProgramNames("");
        std::string bconf;
        for (int l = 1; l <= 35; ++l) {
            if (l == 8)
                bconf += "14 \r\n";
            else if (l == 29)
                bconf += "1 0 5 9 0 6 7 \r\n";
            else
                bconf += " \r\n";
        }
        WriteFile(work / "bconf", bconf);
        // A window of 640 x 350 with a mask area of half its size in the middle.
        WriteFile(settings / "korvane.ini",
                  "[Graphic]\r\nRes=0\r\nxpixels=640\r\nypixels=350\r\nx=320\r\ny=175\r\n");
        Office("");
        // The batch control file of a previous program: list the input of position 9.
        allgpf.pathLength[0] = 11;
        // The 11 characters are copied without a terminator; pathLength carries the length.
        std::memcpy(allgpf.pathText[0], "C:\\KORVANE\\", 11);
        BatchControl bc;
        bc.actionState = 5;
        bc.params[2] = 2;
        std::memcpy(bc.programName, "VRAKO2      ", 12);
        int status = 0;
        Openan(1, status, 7, "stapcom", kOpenUnknown, kFormFormatted, kAccessSequential, 0, 1, 10);
        WriteBatchControl(bc, 1);
        // Drops the path set above, so the start has to fill the shared block from the files.
        ResetAllgpf();
    }

    // Fills record 667 of 700: two names of 12 characters, the title and 4 blanks, 24 + 30 + 4 =
    // 58. The title is cut or padded to 30 so that the record keeps its length.
    void WriteProgramNames(const std::string& title) {
        std::string table(58 * 700, ' ');
        std::string title30 = title;
        title30.resize(30, ' ');
        table.replace(58 * 666, 58, "VRAKO1      VRAKO2      " + title30 + "    ");
        WriteFile(work / "pronamew", table);
    }

    // Rewrites the whole file, so a second call replaces the lines of the first. An empty text
    // leaves the section without entries.
    void Office(const std::string& lines) {
        WriteFile(settings / "korvanqx.ini", "[Bueroname]\r\n" + lines);
    }

    // Runs the start of VRAKO1 (or of a follow-on program with a blank version).
    void Start(std::string version, std::string title = "QUERSCHNITTE") {
        // The fields have fixed widths and no terminator, hence the padding before the copies. An
        // empty version becomes five blanks, which also blanks the date and makes this a follow-on
        // start.
        title.resize(50, ' ');
        version.resize(5, ' ');
        std::memcpy(titleText, title.data(), 50);
        std::memcpy(versionText, version.data(), 5);
        std::memcpy(dateText, version == "     " ? "          " : "01.01.1992", 10);
        const char names[6][12] = {{'V', 'R', 'A', 'K', 'O', '1', ' ', ' ', ' ', ' ', ' ', ' '},
                                   {'V', 'R', 'A', 'K', 'O', '2', ' ', ' ', ' ', ' ', ' ', ' '},
                                   {' '},
                                   {' '},
                                   {' '},
                                   {' '}};
        const char family[5][5] = {{'K', '.', '7', '3', '1'}, {' '}, {' '}, {' '}, {' '}};
        Inialr(16, 10, 0, 0, 16, "K.731", names, titleText, 7, "RECHNEN", versionText, dateText,
               family, 0, 2);
    }

    // Record 667: 5 characters of version followed by 10 of date.
    std::string VersionRecord() { return ReadFile(suite() / "versv").substr(15 * 666, 15); }

    char titleText[50];
    char versionText[5];
    char dateText[10];
};

// The letter of "4.50a" is dropped from both the record and the window title, because the office
// file has no entry that asks for it.
TEST_F(ProgramStart, MainProgramRecordsItsVersion) {
    Start("4.50a");
    EXPECT_EQ(VersionRecord(), "4.50 01.01.1992");
    const std::string child = korvane::window::programWindow().childTitle();
    EXPECT_EQ(child, "QUERSCHNITTE  V4.50");
    EXPECT_EQ(programFlags.followOn, 0);
    EXPECT_EQ(programFlags.planForm, 0);
    // What the previous program and the project left.
    EXPECT_EQ(commal.actionState, 5);
    EXPECT_EQ(programFlags.listInput, 1);
    EXPECT_EQ(comdru.param[2], 2);
    EXPECT_EQ(commal.planPages, 12);
    EXPECT_EQ(comdru.single[0], 9);  // S(3): "steuern" line 5 first, then W(70) of the settings
    EXPECT_EQ(comdru.param[24], 6);  // P(25) = W(72)
    EXPECT_EQ(comdru.param[23], 7);  // P(24) = W(73)
    EXPECT_EQ(std::string(compos.name, 16), "DECKE 4         ");
    EXPECT_EQ(compos.number, 0);
    EXPECT_EQ(std::string(allgpf.previousProgram, 12), "VRAKO2      ");
    EXPECT_EQ(std::string(allgpf.programNames[1], 12), "VRAKO2      ");
    // Settings into the program parameters: P(1) = W(14), P(21) = W(67) raised to 7, P(23) = 77.
    EXPECT_EQ(comdru.param[0], 14);
    EXPECT_EQ(comdru.param[20], 7);
    EXPECT_EQ(comdru.param[22], 77);
    EXPECT_EQ(comdru.param[21], 1);
    // The window: light grey at the configured size; copy, paste and help key greyed.
    korvane::window::Surface& s = korvane::window::programWindow().surface();
    EXPECT_EQ(s.width(), 640);
    EXPECT_EQ(s.height(), 350);
    EXPECT_EQ(s.getPixel(5, 5), 7) << "outside the mask area";
    EXPECT_EQ(korvane::window::programWindow().timerInterval(), 500);
    for (int item : {109, 110, 111}) {
        // Items that the menu does not have are passed over.
        if (korvane::window::programWindow().menu().find(item)) {
            EXPECT_TRUE(korvane::window::programWindow().isMenuItemGreyed(item)) << item;
        }
    }
}

TEST_F(ProgramStart, VersionLetterKeptWhenTheOfficeAsks) {
    Office("PrintVersionsBuchstabe=JA\r\n");
    Start("4.50a");
    EXPECT_EQ(VersionRecord(), "4.50a01.01.1992");
    EXPECT_EQ(korvane::window::programWindow().childTitle(), "QUERSCHNITTE  V4.50a");
}

TEST_F(ProgramStart, FollowOnProgramReadsTheFamilyVersion) {
    // This start fills the version record that the second one reads; without it the record would
    // still be blank.
    Start("4.50a");
    Start("");
    EXPECT_EQ(std::string(versionText, 5), "4.50 ");
    EXPECT_EQ(std::string(dateText, 10), "01.01.1992");
    EXPECT_EQ(std::string(allgpf.version, 5), "4.50 ");
    EXPECT_EQ(programFlags.followOn, 1);
    EXPECT_EQ(korvane::window::programWindow().childTitle(), "QUERSCHNITTE  V4.50");
}

TEST_F(ProgramStart, Titles) {
    // A blank title in the program-name table keeps the caller's; a long title is cut to 40.
    const std::string fifty(50, 'Q');
    Start("4.50a", fifty);
    // The limit of 40 applies to title and version together, so a title of 50 leaves no room for
    // the version.
    EXPECT_EQ(korvane::window::programWindow().childTitle(), std::string(40, 'Q'));
    // A title in the table replaces the caller's.
    WriteProgramNames("BEMESSUNG");
    Start("4.50a", fifty);
    // The table's title is padded to the full 50 characters: 9 + 41.
    EXPECT_EQ(std::string(allgpf.title, 50), "BEMESSUNG" + std::string(41, ' '));
    EXPECT_EQ(korvane::window::programWindow().childTitle(), "BEMESSUNG  V4.50");
}

TEST_F(ProgramStart, FooterLinesAreCentred) {
    Office("Fuss1=" + std::string(76, 'A') + "\r\nFuss2=" + std::string(10, 'B') + "\r\n");
    Start("4.50a");
    // Texts are centred over 76 columns of the 80: 76 characters start at column 1, and 10
    // characters get (76 - 10) / 2 = 33 blanks in front and 37 behind.
    EXPECT_EQ(std::string(comdru.footer[0], 80), std::string(76, 'A') + "    ");
    EXPECT_EQ(std::string(comdru.footer[1], 80),
              std::string(33, ' ') + std::string(10, 'B') + std::string(37, ' '));
    EXPECT_EQ(std::string(comdru.footer[2], 80), std::string(80, ' '));
}

TEST_F(ProgramStart, TitleAndFooterTexts) {
    // A text wider than those 76 columns gets no blanks in front and loses none of its 79
    // characters.
    EXPECT_EQ(FooterLine(std::string(79, 'x')).substr(0, 79), std::string(79, 'x'));
    // The title's trailing blanks go, and a blank version still leaves the bare "V".
    EXPECT_EQ(WindowTitle("ABC                                               ", "     "), "ABC  V");
}

TEST_F(ProgramStart, MissingVersionTableEnds) {
    fs::remove(suite() / "versv");
    // The program end arrives as an exception, so the test can go on to look at the message log.
    // FAIL is reached only if the start returns.
    try {
        Start("4.50a");
        FAIL() << "started without a version table";
    } catch (const rt::ProgramEnded& e) {
        EXPECT_NE(e.code, 0);
    }
    EXPECT_NE(MessageLog().find("versv"), std::string::npos);
}

}  // namespace
