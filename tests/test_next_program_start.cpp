// A next program that cannot be started: VRAKO2 calculates the example position and hands over
// to VRAKO3, and VRAKO1's batch list hands over to VRAKO2, while the settings' work folder of the
// next program climbs out of its drive, does not exist, is a folder of the host, lies on a drive
// that is not mapped, or the program is missing from the program folder. The user is told in a
// message box which program cannot be started, which settings entry or folder stands in the way
// and why; the program ends with exit code 1, its position is let go (no lock file stays), and
// nothing further runs (no listing, no viewer).
//
// By hand: suite-setup DIR --programs BIN (BIN holding VRAKO1, VRAKO2, VRAKO3, STAPEL, QXMAN.EXE,
// Nvedit32), then in DIR/settings/korvane.ini set "VRAKO3=C:\..\..\esc" in [WorkFolders], and in
// DIR/c/KORVANE/VRAKO, with arbi and stap as in test_vrako2_program.cpp:
//   KORVANE_SETTINGS=DIR/settings KORVANE_FRONTEND=headless BIN/VRAKO2
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_test_support.h"
#include "runtime/profile.h"

namespace fs = std::filesystem;

namespace {

class NextProgramStart : public SuiteFolderTest {
protected:
    std::string Log() { return Read(root / "run.log"); }
    std::string Err() { return Read(root / "err.txt"); }
};

struct Fault {
    const char* what;
    std::string folder;       // the next program's [WorkFolders] entry ("": as set up)
    bool missing = false;     // the next program is not in the program folder
    std::string told;         // what the message says after "... kann nicht gestartet werden"
};

// The faults for the next program `next`; host is a folder of the machine that exists.
std::vector<Fault> Faults(const std::string& next, const fs::path& host, const fs::path& bin) {
    const std::string entry = " (korvane.ini, Abschnitt [WorkFolders], Eintrag " + next + ")";
    return {
        {"a folder that climbs out of its drive", "C:\\..\\..\\esc", false,
         ": sein Arbeitsordner \"C:\\..\\..\\esc\"" + entry +
             " ist ungültig. Er verlässt mit \"..\" sein Laufwerk."},
        {"a folder that does not exist", "C:\\KORVANE\\NONE", false,
         ": sein Arbeitsordner \"C:\\KORVANE\\NONE\"" + entry + " ist nicht vorhanden."},
        {"a folder of the host", host.string(), false,
         ": sein Arbeitsordner \"" + host.string() + "\"" + entry +
             " ist ungültig. Er ist ein Ordner des Rechners, kein Ordner eines Laufwerks."},
        {"a drive that is not mapped", "D:\\x", false,
         ": sein Arbeitsordner \"D:\\x\"" + entry +
             " ist ungültig. Sein Laufwerk ist in der Laufwerkstabelle nicht eingerichtet."},
        {"the program missing from its folder", "", true,
         ": es ist im Programmordner \"" + bin.string() + "\" nicht vorhanden."},
    };
}

// VRAKO2 on the example position: it calculates, then cannot start VRAKO3.
TEST_F(NextProgramStart, ACalculationThatCannotStartItsListingIsToldAndLetsThePositionGo) {
    MakeSuiteFolder("nextstart", {"VRAKO2", "VRAKO3", "STAPEL", "QXMAN.EXE", "Nvedit32"});
    if (HasFatalFailure()) return;
    const fs::path host = root / "beside";
    fs::create_directories(host);
    const fs::path settings = root / "settings" / "korvane.ini";
    const std::string listingBefore = Read(data / "dat0001.003");
    for (const Fault& fault : Faults("VRAKO3", host, programs)) {
        SCOPED_TRACE(fault.what);
        ASSERT_EQ(rt::profile_write_string(settings.string(), "WorkFolders", "VRAKO3",
                                           fault.folder.empty() ? "C:\\KORVANE\\VRAKO" : fault.folder),
                  0);
        if (fault.missing) fs::remove(programs / "VRAKO3");
        Write(work / "arbi", HandOverText("K.731", "QUERSCHNITTE", "VRAKO1", "    4"));
        Write(work / "stap", BatchListBytes("K.731"));
        fs::remove(work / "ARB8");
        fs::remove(root / "run.log");
        fs::remove(log);

        EXPECT_EQ(RunProgram("VRAKO2", "clock 2026-01-01 12:00:00\n"), 1) << Err() << Log();
        EXPECT_TRUE(fs::exists(work / "ARB8")) << "the calculation ran";
        EXPECT_NE(Log().find("message box: Fehler | Das Programm VRAKO3 kann nicht gestartet "
                             "werden" + fault.told + " | ok"),
                  std::string::npos)
            << Log();
        EXPECT_FALSE(fs::exists(data / "pos0001.lck")) << "the position is let go";
        EXPECT_EQ(Read(data / "dat0001.003"), listingBefore) << "VRAKO3 listed";
        EXPECT_FALSE(fs::exists(log)) << Read(log);
        if (fault.missing)
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / "VRAKO3", programs / "VRAKO3");
    }
}

// VRAKO1's batch list on the example position: it cannot start VRAKO2.
TEST_F(NextProgramStart, ABatchListThatCannotStartTheCalculationIsTold) {
    MakeSuiteFolder("nextstart", {"VRAKO1", "VRAKO2", "STAPEL", "QXMAN.EXE", "Nvedit32"});
    if (HasFatalFailure()) return;
    const fs::path host = root / "beside";
    fs::create_directories(host);
    const fs::path settings = root / "settings" / "korvane.ini";
    for (const Fault& fault : Faults("VRAKO2", host, programs)) {
        SCOPED_TRACE(fault.what);
        ASSERT_EQ(rt::profile_write_string(settings.string(), "WorkFolders", "VRAKO2",
                                           fault.folder.empty() ? "C:\\KORVANE\\VRAKO" : fault.folder),
                  0);
        if (fault.missing) fs::remove(programs / "VRAKO2");
        fs::remove(work / "ARB8");
        fs::remove(root / "run.log");
        fs::remove(log);

        // The batch list on POS1, started at its page-end question.
        EXPECT_EQ(RunProgram("VRAKO1",
                             "clock 2026-01-01 12:00:00\ntype 3\ntype POS1\nkey Enter\nkey Enter\n"),
                  1)
            << Err() << Log();
        EXPECT_NE(Log().find("message box: Fehler | Das Programm VRAKO2 kann nicht gestartet "
                             "werden" + fault.told + " | ok"),
                  std::string::npos)
            << Log();
        EXPECT_FALSE(fs::exists(work / "ARB8")) << "VRAKO2 calculated";
        for (const auto& e : fs::directory_iterator(data))
            EXPECT_NE(e.path().extension(), ".lck") << e.path();
        if (fault.missing)
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / "VRAKO2", programs / "VRAKO2");
    }
}

}  // namespace
