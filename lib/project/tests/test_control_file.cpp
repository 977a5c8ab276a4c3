// The control file, the project search and the project folder of the catalogue.
#include "start_fixture.h"

#include "lib/project/control_file.h"
#include "lib/project/path_table.h"
#include "runtime/codepage.h"

#include <cstring>

namespace {

using ControlFile = StartFixture;

// The ten path entries, stored in records 5 to 14. Entry 2 is the data folder of project W1,
// entries 4 and 8 are the work folder. Entry 6 holds arbitrary text to show that reading replaces
// it.
const std::vector<std::string> kEntries = {"C:\\KORVANE\\",
                                           "C:\\KORVANE\\W1\\D1\\",
                                           "",
                                           "C:\\KORVANE\\VRAKO1\\",
                                           "",
                                           "anything at all",
                                           "",
                                           "C:\\KORVANE\\VRAKO1\\",
                                           "",
                                           ""};

// Reads through unit 1; the 7 is the length of "RECHNEN".
void Read(int& status) { ReadPathTable(1, status, 7, "RECHNEN"); }

// The project named by entry 2 exists, so no search is made and the control file must stay the
// same byte for byte.
TEST_F(ControlFile, RecordedProjectStays) {
    MakeProject('c', 1);
    WriteControlFile(kEntries);
    const std::string before = ReadFile(work / "RECHNEN");
    int status = 0;
    Read(status);
    EXPECT_EQ(Entry(2), "C:\\KORVANE\\W1\\D1\\");
    EXPECT_EQ(Entry(4), "C:\\KORVANE\\VRAKO1\\");
    // Entry 6 is the name-list folder whatever record 10 holds.
    EXPECT_EQ(allgpf.pathLength[5], 13);
    EXPECT_EQ(Entry(6), "\\korvane\\p1w\\");
    EXPECT_EQ(ReadFile(work / "RECHNEN"), before);
    EXPECT_FALSE(rt::is_unit_open(1));
}

// A folder of the control file that the programs use and that lies off the drive map is refused
// before any project is looked for: the user is told the control file, the folder and why, and
// the program ends with exit code 1 without rewriting the control file or the name list.
TEST_F(ControlFile, FolderOffTheDriveMapIsRefused) {
    MakeProject('c', 1);
    // The work folder C:\KORVANE\VRAKO1 lies two folders below drive C's root.
    const struct {
        int entry;
        std::string folder;
        const char* why;
    } cases[] = {
        {2, "..\\..\\..\\esc\\", "verl\x84sst"},
        {2, "C:\\..\\esc\\", "verl\x84sst"},
        {2, (root / "esc").string() + "/", "Ordner des Rechners"},
        {2, "E:\\KORVANE\\W1\\D1\\", "nicht eingerichtet"},
        {1, "/tmp/", "Ordner des Rechners"},
        {4, "..\\..\\..\\", "verl\x84sst"},
        {8, "\\..\\esc\\", "verl\x84sst"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        std::vector<std::string> entries = kEntries;
        entries[static_cast<std::size_t>(c.entry - 1)] = c.folder;
        WriteControlFile(entries);
        // Taken before the read, to prove below that a refused folder leaves the control file
        // untouched.
        const std::string before = ReadFile(work / "RECHNEN");
        const std::size_t logged = MessageLog().size();
        // Stays -1 if the read returns normally, which the check for code 1 then reports.
        int status = 0, code = -1;
        try {
            Read(status);
        } catch (const rt::ProgramEnded& e) {
            code = e.code;
        }
        EXPECT_EQ(code, 1);
        const std::string told = MessageLog().substr(logged);
        EXPECT_NE(told.find("Der Ordner " + std::to_string(c.entry) + " \"" + c.folder +
                            "\" in RECHNEN"),
                  std::string::npos)
            << told;
        // The log is UTF-8, so the expected reason is converted before the search.
        EXPECT_NE(told.find(rt::cp850_to_utf8(c.why)), std::string::npos) << told;
        EXPECT_EQ(ReadFile(work / "RECHNEN"), before);
        EXPECT_FALSE(rt::is_unit_open(1));
    }
}

// Entry 2 names W1, which none of the cases creates, so the search runs. Numbers are compared as
// numbers: W3 comes before W12, though as text it would sort after it. The drive outweighs the
// number: C with W7 is chosen over D with W2.
TEST_F(ControlFile, SearchFindsTheLowestProjectOfTheFirstDriveWithOne) {
    struct Case {
        std::vector<std::pair<char, int>> projects;
        std::string folder;
    } cases[] = {
        {{{'d', 12}, {'d', 3}}, "D:\\KORVANE\\W3\\D1\\"},
        {{{'d', 12}}, "D:\\KORVANE\\W12\\D1\\"},
        {{{'c', 7}, {'d', 2}}, "C:\\KORVANE\\W7\\D1\\"},
    };
    for (const Case& c : cases) {
        // A fresh pair of drives for each case; otherwise projects of the previous case would
        // still be found.
        TearDown();
        SetUp();
        for (auto [d, n] : c.projects) MakeProject(d, n);
        WriteControlFile(kEntries);
        // Only the first line of the name list holds the folder. The search must replace it and
        // keep the other two lines.
        WriteFile(root / "c" / "KORVANE" / "p1w" / "nampr.txt",
                  "C:\\KORVANE\\W1\\D1\\\r\nLINE TWO\r\nLINE 3\r\n");
        int status = 0;
        Read(status);
        EXPECT_EQ(Entry(2), c.folder);
        EXPECT_EQ(allgpf.pathLength[1], static_cast<int>(c.folder.size()));
        // Path entry k lies in record k + 4, so entry 2 is record 6.
        EXPECT_EQ(ControlRecord(6), PathRecord(c.folder));
        EXPECT_EQ(ReadFile(root / "c" / "KORVANE" / "p1w" / "nampr.txt"),
                  c.folder + "\r\nLINE TWO\r\nLINE 3\r\n");
    }
}

// The entries are valid but no project folder exists on C or D. The user gets a message, yet the
// exit code is 0, unlike the code 1 for an unusable control file.
TEST_F(ControlFile, NoProjectAnywhereStops) {
    WriteControlFile(kEntries);
    int status = 0;
    try {
        Read(status);
        FAIL() << "the program went on";
    } catch (const rt::ProgramEnded& e) {
        EXPECT_EQ(e.code, 0);
    }
    EXPECT_NE(MessageLog().find("Kein Projekt vorhanden - Programmstop"), std::string::npos);
}

TEST_F(ControlFile, MissingOrShortControlFileStops) {
    MakeProject('c', 1);
    // 0 stands for no file at all. With 13 records the file ends one short of record 14, which
    // holds path entry 10.
    for (int records : {0, 13}) {
        if (records == 0)
            fs::remove(work / "RECHNEN");
        else
            WriteControlFile(kEntries, records);
        int status = 0;
        try {
            Read(status);
            FAIL() << records << " records: the program went on";
        } catch (const rt::ProgramEnded& e) {
            EXPECT_EQ(e.code, 1);
        }
    }
    EXPECT_NE(MessageLog().find("Programmstop"), std::string::npos);
}

TEST_F(ControlFile, RecordsAndCatalogueTable) {
    MakeProject('c', 1);
    WriteControlFile(kEntries);
    int status = 0;
    const std::string folder = "C:\\KORVANE\\W1\\D1\\";
    // Stores the entry both in the file and in memory: entry 3 becomes record 7, and Entry(3)
    // gives the same folder.
    StorePathEntry(3, static_cast<int>(folder.size()), folder.c_str(), 1, status, 1, 7, "RECHNEN");
    EXPECT_EQ(ControlRecord(7), PathRecord(folder));
    EXPECT_EQ(Entry(3), folder);

    // A record has room for 50 characters, so of 60 the first 50 are kept, and the stored length
    // is 50 as well.
    const std::string longText(60, 'X');
    WriteControlRecord(4, 60, longText.c_str(), 1, status, 7, "RECHNEN");
    EXPECT_EQ(ControlRecord(4), PathRecord(longText.substr(0, 50)));
    char text[60];
    // The dots show how far the read writes: the folder has 17 characters, so positions 18 to 20
    // must still be dots.
    std::memset(text, '.', sizeof text);
    int length = 0;
    ReadControlRecord(7, length, text, 1, status, 7, "RECHNEN");
    EXPECT_EQ(length, 17);
    EXPECT_EQ(std::string(text, 20), folder + "...");

    // Records 2 and 3: seven entries each of a 16-bit number and a 5-character code.
    std::string bytes = ReadFile(work / "RECHNEN");
    std::string table;
    // An entry is 7 bytes, low byte of the number first; the largest number, 140, fits in that
    // byte. Seven entries make 49 bytes per record.
    for (int k = 1; k <= 14; ++k) {
        table += static_cast<char>(k * 10);
        table += '\0';
        table += "K." + std::to_string(700 + k);
    }
    // Records 2 and 3 start at bytes 52 and 104. Only the first 49 of their 52 bytes are replaced,
    // so the file keeps its record layout.
    bytes.replace(52, 49, table.substr(0, 49));
    bytes.replace(104, 49, table.substr(49, 49));
    WriteFile(work / "RECHNEN", bytes);
    ReadControlHeader(1, status, 7, "RECHNEN");
    int number = 0;
    char code[5];
    // Entry 9 is the second one of record 3, so this proves that the count runs on across the two
    // records: 9 * 10 = 90 and 700 + 9 = 709.
    GetFamilyEntry(9, number, code);
    // The code fills its 5 characters without a null byte, so the comparison below passes the
    // length.
    EXPECT_EQ(number, 90);
    EXPECT_EQ(std::string(code, 5), "K.709");

    // A missing control file is not reported by the header reader.
    fs::remove(work / "RECHNEN");
    ReadControlHeader(1, status, 7, "RECHNEN");
    EXPECT_EQ(status, 1);
}

TEST_F(ControlFile, CatalogueProjectFolder) {
    // W10 stands before W1 on purpose: a search that compared only the beginning of the path would
    // take Hochhaus Nord for project W1.
    const std::string catalogue =
        "$NAME:             Hochhaus Nord\r\n"
        "$PFAD:             W10\\\r\n"
        "$NAME:             Halle S\x81"
        "d\r\n"
        "$PFAD:             W1\\\r\n";
    WriteFile(root / "c" / "KORVANE" / "cpr00000.000", catalogue);
    struct {
        std::string entry2;
        std::string folder;
    } cases[] = {
        {"C:\\KORVANE\\W1\\D1\\",
         "C:\\Halle S\x81"
         "d\\"},
        {"C:\\KORVANE\\W10\\D1\\", "C:\\Hochhaus Nord\\"},
        // Not in the catalogue: the project's own folder, and a notice.
        {"C:\\KORVANE\\W5\\D1\\", "C:\\KORVANE\\W5\\"},
        // A data folder handed over relative to the work folder C:\KORVANE\VRAKO1, or to the
        // root of the current drive: the catalogue of its drive, the project as it names it.
        {"..\\W1\\D1\\",
         "C:\\Halle S\x81"
         "d\\"},
        {"..\\..\\KORVANE\\W10\\D1\\", "C:\\Hochhaus Nord\\"},
        {"\\KORVANE\\W10\\D1\\", "C:\\Hochhaus Nord\\"},
        {"..\\W5\\D1\\", "C:\\KORVANE\\W5\\"},
    };
    for (const auto& c : cases) {
        // Only path entry 2 changes between the cases; the drive, the catalogue and the project
        // are derived from it.
        SetPathEntry(2, static_cast<int>(c.entry2.size()), c.entry2.c_str(),
                     static_cast<int>(c.entry2.size()));
        std::string folder;
        int length = 0;
        ReadCatalogProjectFolder(folder, length);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(length, static_cast<int>(c.folder.size()));
    }
    // The notice gives the project with its full path, also when entry 2 was relative, as the last
    // check confirms by finding no "..\" in the log.
    EXPECT_NE(MessageLog().find("Projekt C:\\KORVANE\\W5\\ nicht im Projektkatalog "
                                "C:\\KORVANE\\cpr00000.000"),
              std::string::npos)
        << MessageLog();
    EXPECT_EQ(MessageLog().find("..\\"), std::string::npos) << MessageLog();
}

}  // namespace
