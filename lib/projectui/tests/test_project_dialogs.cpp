// The project dialogs: the drives and projects that dialog 114 lists, the project read from a data
// folder and from the control file, the choice stored in "rechnen" and "nampr.txt", and the
// dialogs 113 and 114 answered by the headless front end's script.
#include "lib/project/tests/start_fixture.h"

#include "lib/maskui/window_setup.h"
#include "lib/projectui/project_dialogs.h"
#include "platform/window/headless.h"
#include "platform/window/program_window.h"

#include <cstring>

namespace {

namespace kw = korvane::window;

class ProjectDialogs : public StartFixture {
protected:
    void SetUp() override {
        StartFixture::SetUp();
        kw::programWindow().reset();
        windowModule = WindowModule{};
        projectDialogWords = ProjectDialogWords{};
    }

    // Project n on drive d with its name file and, when plan is set, its plan file.
    void Project(char d, int n, const std::string& name, bool plan = true) {
        const fs::path folder = root / std::string(1, static_cast<char>(std::tolower(d))) /
                                "KORVANE" / ("W" + std::to_string(n));
        WriteFile(folder / "$.NAM", name + "\r\n");
        if (plan)
            WriteFile(folder / "D1" / "PLANN", "");
        else
            fs::create_directories(folder / "D1");
    }

    // The name list "\korvane\p1w\nampr.txt" of the current drive, which the start routine reads.
    fs::path NameList() const { return root / "c" / "KORVANE" / "p1w" / "nampr.txt"; }

    // "rechnen" with the data folder in record 6, and the name list.
    void CurrentProject(const std::string& folder) {
        WriteControlFile({"C:\\KORVANE\\VRAKO1\\", folder});
        WriteFile(NameList(), folder + "\r\nC:\\KORVANE\\\r\n\\korvane\\p1w\\\r\n");
        windowModule.dataFolder = folder;
    }

    // Runs the routine in the program window with the script's answers.
    int RunScripted(const std::vector<std::string>& script, const std::function<int()>& routine) {
        auto frontEnd = std::make_unique<kw::HeadlessFrontEnd>(script, root / "out");
        return kw::programWindow().run(routine, std::move(frontEnd));
    }

    std::string Log() const {
        std::string all;
        if (fs::exists(root / "out"))
            for (const auto& e : fs::directory_iterator(root / "out"))
                if (e.path().extension() == ".log") all += ReadFile(e.path());
        return all;
    }
};

TEST_F(ProjectDialogs, DrivesAndProjectsListedInNumberOrder) {
    Project('D', 12, "ZWOELF");
    Project('D', 3, "DREI");
    Project('C', 5, "OHNE PLAN", false);  // a project folder without a plan file
    EXPECT_EQ(DrivesWithProjects(), std::vector<char>{'D'});
    EXPECT_EQ(ProjectsOnDrive('D'), (std::vector<int>{3, 12}));
    EXPECT_TRUE(DriveReady('C'));
    EXPECT_FALSE(DriveReady('Q'));
}

TEST_F(ProjectDialogs, ProjectReadFromFolderAndControlFile) {
    Project('C', 14, "Brücke über die Aare, Abschnitt Nord und Süd, Los 3");
    CurrentProject("C:\\KORVANE\\W14\\D1\\");
    char drive[3], name[kProjectNameLength];
    int number = 0;
    ASSERT_EQ(ReadProjectFromFolder("C:\\KORVANE\\W14\\D1\\", drive, name, number), 1);
    EXPECT_STREQ(drive, "C:");
    EXPECT_EQ(number, 14);
    EXPECT_EQ(name[kProjectNameLength - 1], '\0');
    EXPECT_EQ(std::string(name),
              std::string("Brücke über die Aare, Abschnitt Nord und Süd, Los 3").substr(0, 37));

    std::memset(name, 0, sizeof name);
    ASSERT_EQ(ReadControlFileProject(drive, name, number), 1);
    EXPECT_EQ(number, 14);
    EXPECT_EQ(ReadProjectFromFolder("C:\\KORVANE\\W15\\D1\\", drive, name, number), 0);
    fs::remove(work / "RECHNEN");
    EXPECT_EQ(ReadControlFileProject(drive, name, number), 0);
}

TEST_F(ProjectDialogs, StoredChoiceRewritesControlRecordAndNameList) {
    Project('C', 1, "EINS");
    Project('D', 12, "ZWOELF");
    CurrentProject("C:\\KORVANE\\W1\\D1\\");
    ASSERT_EQ(StoreProjectChoice("D:", "ZWOELF", 12), 1);
    EXPECT_EQ(ControlRecord(6), PathRecord("D:\\KORVANE\\W12\\D1\\"));
    EXPECT_EQ(ControlRecord(5), PathRecord("C:\\KORVANE\\VRAKO1\\"));  // the other records stay
    EXPECT_EQ(ReadFile(NameList()),
              "D:\\KORVANE\\W12\\D1\\\r\nC:\\KORVANE\\\r\n\\korvane\\p1w\\\r\n");
    EXPECT_EQ(windowModule.dataFolder, "D:\\KORVANE\\W12\\D1\\");
    ASSERT_EQ(StoreProjectChoice("C:", "", 7), 1);
    EXPECT_EQ(ControlRecord(6).substr(0, 2), std::string("\x11\x00", 2));  // 17 characters below 10

    fs::remove(NameList());
    EXPECT_EQ(StoreProjectChoice("D:", "", 12), 0);
}

TEST_F(ProjectDialogs, ChangeButtonChoosesProjectOfAnotherDrive) {
    Project('C', 1, "EINS");
    Project('D', 3, "DREI");
    Project('D', 12, "ZWOELF");
    CurrentProject("C:\\KORVANE\\W1\\D1\\");
    // Dialog 113: change; dialog 114: drive D (the list then shows D's projects), then its second
    // project; dialog 113 again: OK.
    const int changed = RunScripted(
        {"answer 3", "dialog 1010=1", "answer ok", "dialog 1011=1", "answer ok", "answer ok"},
        [] { return ProjectCommand(); });
    EXPECT_EQ(changed, 1) << Log();
    EXPECT_EQ(projectDialogWords.chosen.number, 12);
    EXPECT_STREQ(projectDialogWords.chosen.drive, "D:");
    EXPECT_EQ(ControlRecord(6), PathRecord("D:\\KORVANE\\W12\\D1\\"));
    EXPECT_NE(Log().find("dialog 113 | 1009=\"ZWOELF\" 1010=\"D:\""), std::string::npos) << Log();
}

TEST_F(ProjectDialogs, CurrentProjectOrCancelOrLockChangesNothing) {
    Project('C', 1, "EINS");
    Project('C', 2, "ZWEI");
    CurrentProject("C:\\KORVANE\\W1\\D1\\");
    const std::string before = ReadFile(work / "RECHNEN");
    struct Case {
        const char* what;
        std::vector<std::string> script;
        int lock;
    };
    const Case cases[] = {
        {"the current project chosen again",
         {"answer 3", "dialog 1011=0", "answer ok", "answer ok"},
         0},
        {"dialog 114 cancelled", {"answer 3", "answer cancel", "answer ok"}, 0},
        {"dialog 113 cancelled after a choice",
         {"answer 3", "dialog 1011=1", "answer ok", "answer cancel"},
         0},
        {"change button while locked", {"answer 3", "dialog 1011=1", "answer ok", "answer ok"}, 1},
    };
    for (const Case& c : cases) {
        SetStoreLockFlag(c.lock);
        EXPECT_EQ(RunScripted(c.script, [] { return ProjectCommand(); }), 0) << c.what;
        EXPECT_EQ(ReadFile(work / "RECHNEN"), before) << c.what;
    }
    SetStoreLockFlag(7);  // neither 0 nor 1: the lock stays
    EXPECT_EQ(windowModule.projectChangeLock, 1);
}

TEST_F(ProjectDialogs, TemporarySaveQuestion) {
    EXPECT_EQ(RunScripted({"answer yes"}, [] { return ShowTemporarySaveDialog(); }), 1);
    EXPECT_EQ(RunScripted({"answer no"}, [] { return ShowTemporarySaveDialog(); }), 0);
}

}  // namespace
