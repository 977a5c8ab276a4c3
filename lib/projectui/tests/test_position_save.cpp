// Saving a position: owner check, copies into the project, deleted files and listings, and the
// plan record with its owner, creator, dates and status values.
#include "lib/projectui/position_save.h"

#include <map>

#include "lib/project/tests/position_fixture.h"

#include "lib/project/followon_position.h"
#include "lib/project/plan_file.h"
#include "platform/services/file_services.h"
#include "platform/window/program_window.h"

namespace {

class PositionSave : public PositionFixture {
protected:
    void SetUp() override {
        PositionFixture::SetUp();
        std::memcpy(allgpf.familyCatalogue[0], "K.731", 5);
        std::memcpy(allgpf.familyCatalogue[1], "K.732", 5);
        commal.familyIndex = 2;
        commal.actionState = 3;
        compos.number = 12;
        std::vector<std::string> records(11, std::string(400, ' '));
        records.push_back(Record("WALL", "K.732", "anna", "01/02/2020 10:00:00"));
        WritePlan(records);
        plannf();
        // The header mask's hand-over of position 12: files 1, 2 and 20 stay, the others go.
        WriteFile(work / "arbi", "");
        char flags[20];
        std::memcpy(flags, "11000000000000000001", 20);
        std::int16_t status[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 9, 9};
        float reals[15] = {};
        const std::string name = rt::fixed("WALL", 16), t50 = rt::fixed("typed text", 50),
                          t34 = rt::fixed("", 34);
        const std::string f1 = rt::fixed("dat0012.001", 14), f2 = rt::fixed("dat0012.002", 14),
                          f3 = rt::fixed("dat0012.003", 14), stem = rt::fixed("dat0012.", 14),
                          b = rt::fixed("", 14);
        Plsir(7, name.c_str(), 12, 1, flags, status, reals, t50.c_str(), t50.c_str(), t34.c_str(),
              f1.c_str(), "K.732", "K.731", rt::fixed("", 50).c_str(), f3.c_str(), f2.c_str(),
              stem.c_str(), 2, 2, 0, "", 1, " ", b.c_str());
        WriteFile(work / "arb1", "new input");
        WriteFile(work / "arb0", "described\r\n");
        for (const char* f : {"dat0012.001", "dat0012.002", "dat0012.003", "dat0012.015",
                              "dat0012.020", "dat0012.105", "dat0012.999", "dat0013.105"})
            WriteFile(data / f, "old");
    }

    std::string Record12() { return PlanRecord(12); }
};

TEST_F(PositionSave, SavesFilesAndTheRecord) {
    // What the viewer and a headless listing made of the old listing: its PDF, the pictures'
    // PNGs; and those of a file that stays and of another position.
    for (const char* f : {"dat0012.003.pdf", "dat0012.105.png", "dat0012.999.png",
                          "dat0012.002.pdf", "dat0013.105.png"})
        WriteFile(data / f, "old");
    int status = 0;
    Pabspr(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(data / "dat0012.001"), "new input");
    EXPECT_EQ(ReadFile(data / "dat0012.000").substr(0, 9), "described");
    // Files whose flag is "0" are gone, except file 15; every listing of the position is gone.
    for (const char* kept : {"dat0012.002", "dat0012.015", "dat0012.020", "dat0013.105",
                             "dat0012.002.pdf", "dat0013.105.png"})
        EXPECT_TRUE(fs::exists(data / kept)) << kept;
    for (const char* gone : {"dat0012.003", "dat0012.105", "dat0012.999", "dat0012.003.pdf",
                             "dat0012.105.png", "dat0012.999.png"})
        EXPECT_FALSE(fs::exists(data / gone)) << gone;

    const std::string r = Record12();
    EXPECT_EQ(Col(r, 1, 20), "11000000000000000001");
    EXPECT_EQ(Col(r, 81, 85), "K.731");
    EXPECT_EQ(Col(r, 86, 95), "    0    0");
    EXPECT_EQ(Col(r, 96, 145), std::string(1, '\0') + std::string(49, ' '));
    EXPECT_EQ(rt::trimmed(Col(r, 146, 195)), "bernd");
    EXPECT_EQ(rt::trimmed(Col(r, 196, 220)), "01/02/2020 10:00:00");
    std::string date;
    modify_date((data / "dat0012.001").string(), date);
    EXPECT_EQ(Col(r, 221, 245), rt::fixed(date, 25));
    EXPECT_EQ(rt::trimmed(Col(r, 246, 345)), "");
    EXPECT_EQ(Col(r, 346, 361), rt::fixed("WALL", 16));
    EXPECT_EQ(Col(r, 362, 366), "K.732");
    EXPECT_EQ(kor_pos.loaded, 0);
}

TEST_F(PositionSave, IntermediateSaveThenCompleteSave) {
    temporarySaveMark = 1;
    programFlags.inputStep = 3;
    int status = 0;
    Pabspr(status);
    temporarySaveMark = 0;
    EXPECT_EQ(Col(Record12(), 86, 95), "    3    1");
    Pabspr(status);
    EXPECT_EQ(Col(Record12(), 86, 95), "    0    0");
}

TEST_F(PositionSave, NewPositionBelongsToTheUser) {
    commal.actionState = 1;
    int status = 0;
    Pabspr(status);
    const std::string r = Record12();
    EXPECT_EQ(rt::trimmed(Col(r, 146, 195)), "anna");
    EXPECT_EQ(Col(r, 196, 220), Col(r, 221, 245));
    EXPECT_EQ(r[197], '/');
}

TEST_F(PositionSave, RefusedForAPositionAnotherUserHolds) {
    SetUser("carl");
    const std::string before = ReadFile(data / "plann");
    int status = 0;
    Pabspr(status);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(ReadFile(data / "plann"), before);
    EXPECT_EQ(ReadFile(data / "dat0012.001"), "old");
    EXPECT_TRUE(fs::exists(data / "dat0012.105"));
    EXPECT_TRUE(fs::exists(work / "arb1"));
    EXPECT_EQ(kor_pos.loaded, 0);

    // An owner field marked free lets anyone save.
    std::vector<std::string> records(11, std::string(400, ' '));
    records.push_back(Record("WALL", "K.732", "      .000", "01/02/2020 10:00:00"));
    WritePlan(records);
    Pabspr(status);
    EXPECT_EQ(ReadFile(data / "dat0012.001"), "new input");
}

TEST_F(PositionSave, ViewOnlySavesNothing) {
    comdru.param[26] = 1;
    for (int i = 0; i < 3; ++i)
        korvane::window::programWindow().events().push(
            korvane::window::makeKeyEvent(*korvane::window::keyByName("Enter")));
    const std::string before = ReadFile(data / "plann");
    int status = 0;
    Pabspr(status);
    EXPECT_EQ(ReadFile(data / "plann"), before);
    EXPECT_EQ(ReadFile(data / "dat0012.001"), "old");
    EXPECT_TRUE(fs::exists(data / "dat0012.105"));
}

}  // namespace

namespace {

// A plan that cannot be written (here a write-protected one) undoes the save: the position's
// files are as they were (file 1 the old input, no description where it had none, its listings
// still there), nothing new is left beside them, the plan is unchanged, and the program ends
// with exit 1 after saying which file could not be written, why, and that the position is not
// saved. The same for a position that had no files yet (the number of a new position).
TEST_F(PositionSave, APlanThatCannotBeWrittenUndoesTheSave) {
    for (const int number : {12, 13}) {
        SCOPED_TRACE(number);
        messages.clear();
        if (number == 13) {
            // A new position in slot 13: "arbi" as the header mask hands it over.
            commal.actionState = 1;
            compos.number = 13;
            char flags[20];
            std::memcpy(flags, "10000000000000000000", 20);
            std::int16_t status[15] = {};
            float reals[15] = {};
            const std::string name = rt::fixed("NEW", 16), t50 = rt::fixed("", 50),
                              t34 = rt::fixed("", 34), f1 = rt::fixed("dat0013.001", 14),
                              f2 = rt::fixed("dat0013.002", 14), f3 = rt::fixed("dat0013.003", 14),
                              stem = rt::fixed("dat0013.", 14), b = rt::fixed("", 14);
            Plsir(7, name.c_str(), 13, 1, flags, status, reals, t50.c_str(), t50.c_str(),
                  t34.c_str(), f1.c_str(), "K.731", "K.731", rt::fixed("", 50).c_str(),
                  f3.c_str(), f2.c_str(), stem.c_str(), 1, 2, 0, "", 1, " ", b.c_str());
        }
        const auto before = [&] {
            std::map<std::string, std::string> files;
            for (const auto& e : fs::directory_iterator(data))
                files[e.path().filename().string()] = ReadFile(e.path());
            return files;
        }();
        fs::permissions(data / "plann",
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        int status = 0, code = -1;
        try {
            Pabspr(status);
        } catch (const rt::ProgramEnded& e) {
            code = e.code;
        }
        fs::permissions(data / "plann", fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(code, 1);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("plann kann nicht geschrieben werden: Zugriff verweigert."),
                  std::string::npos)
            << messages[0];
        EXPECT_NE(messages[0].find(number == 12 ? "\"WALL\" ist nicht gespeichert"
                                                : "\"NEW\" ist nicht gespeichert"),
                  std::string::npos)
            << messages[0];
        std::map<std::string, std::string> after;
        for (const auto& e : fs::directory_iterator(data))
            after[e.path().filename().string()] = ReadFile(e.path());
        EXPECT_EQ(after, before);
        ResetKorPos();
        plannf();
    }
}

}  // namespace
