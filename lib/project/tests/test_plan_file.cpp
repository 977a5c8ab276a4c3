// The plan file: holders, the record routines on the array and on a unit, page copy and search.
#include "lib/project/plan_file.h"

#include "position_fixture.h"

#include "lib/project/file_opener.h"
#include "runtime/units.h"

namespace {

class PlanFile : public PositionFixture {
protected:
    char flags[20], text1[50], text2[50], text3[34], name[16], code[5];
    std::int16_t status[15] = {};
    float reals[15] = {};

    void ReadRecord(int p, int unit = 3) {
        Plrr(p, unit, flags, status, reals, text1, text2, text3, name, code);
    }

    void OpenPlanUnit() {
        int st = 0;
        Openan(3, st, 5, "plann", kOpenOld, kFormUnformatted, kAccessDirect, 400, 2, 0);
    }

    static std::string S(const char* p, std::size_t n) { return std::string(p, n); }
};

TEST_F(PlanFile, HoldersShareOneLoadAndHolderOneWritesBack) {
    WritePlan({Record("A", "K.731"), Record("B", "K.731")});
    plannf();
    EXPECT_EQ(kor_pos.records, 2);
    EXPECT_EQ(kor_pos.fileSize, 800);

    EXPECT_EQ(LoadPlanFile(2), 0);
    // The file changes under the loaded array: a second load does not read it again.
    WritePlan({Record("X", "K.731"), Record("B", "K.731")});
    EXPECT_EQ(LoadPlanFile(1), -1);
    EXPECT_EQ(S(kor_pos.plan.data() + 345, 1), "A");

    EXPECT_EQ(ReleasePlanFile(2), 0);
    EXPECT_EQ(kor_pos.loaded, 1);
    EXPECT_FALSE(kor_pos.plan.empty());

    // Holder 1 replaces record 2 and lets go: the file gets record 2; record 1, which another
    // program changed meanwhile, is kept as that program wrote it.
    std::memcpy(name, "NEW             ", 16);
    std::memcpy(code, "K.731", 5);
    std::memset(flags, '0', 20);
    std::memset(text1, ' ', 50);
    std::memset(text2, ' ', 50);
    std::memset(text3, ' ', 34);
    Plwr(2, 3, flags, status, reals, text1, text2, text3, name, code);
    EXPECT_EQ(kor_pos.changed, 1);
    EXPECT_EQ(ReleasePlanFile(1), 0);
    EXPECT_EQ(kor_pos.loaded, 0);
    EXPECT_TRUE(kor_pos.plan.empty());
    EXPECT_EQ(kor_pos.changed, 0);
    EXPECT_EQ(Col(PlanRecord(1), 346, 346), "X");
    EXPECT_EQ(Col(PlanRecord(2), 346, 361), "NEW             ");
    EXPECT_EQ(ReleasePlanFile(1), -1);
}

TEST_F(PlanFile, PlrrSplitsTheRecordAndSetsTheMarker) {
    std::string status5 =
        "    3    1    0    0    0    0    0    0    0    0    0    7K.731    2    1";
    WritePlan(
        {Record("POS 1", "K.731", "anna", "01/02/2020 10:00:00", status5, "10100000000000000001")});
    plannf();
    OpenPlanUnit();
    status[12] = 0;
    reals[3] = 5;
    ReadRecord(1);
    EXPECT_EQ(S(flags, 20), "10100000000000000001");
    EXPECT_EQ(status[0], 3);
    EXPECT_EQ(status[1], 1);
    EXPECT_EQ(status[11], 7);
    EXPECT_EQ(status[12], 4);  // "K.731" in columns 81-85
    EXPECT_EQ(status[13], 2);
    EXPECT_EQ(status[14], 1);
    EXPECT_EQ(reals[3], 0.0f);
    EXPECT_EQ(S(name, 16), "POS 1           ");
    EXPECT_EQ(S(code, 5), "K.731");
    EXPECT_EQ(rt::trimmed(S(text1, 50)), "text one");
    EXPECT_EQ(rt::trimmed(S(text2, 50)), "text two");
    EXPECT_EQ(rt::trimmed(S(text3, 34)), "text three");
    EXPECT_EQ(rt::trimmed(S(kor_pos.owner, 50)), "anna");
    EXPECT_EQ(rt::trimmed(S(kor_pos.creator, 50)), "bernd");
    EXPECT_EQ(rt::trimmed(S(kor_pos.dateMade, 25)), "01/02/2020 10:00:00");

    // A record with status value 13 as a number: the caller's marker decides.
    WritePlan({Record("POS 1", "K.731", "", "01/02/2020", std::string(60, ' ') + "    0")});
    OpenPlanUnit();
    status[12] = 0;
    ReadRecord(1);
    EXPECT_EQ(status[12], 0);
    status[12] = 2;
    ReadRecord(1);
    EXPECT_EQ(status[12], 4);
}

TEST_F(PlanFile, RecordWithoutDatesHasNoOwnerAndTheDatesOfFileOne) {
    WritePlan({Record("P", "K.731", "anna", "")});
    WriteFile(data / "dat0001.001", "x");
    plannf();
    ASSERT_EQ(LoadPlanFile(1), 0);
    ReadRecord(1);
    EXPECT_EQ(kor_pos.owner[0], '\0');
    EXPECT_EQ(rt::trimmed(S(kor_pos.owner + 1, 49)), "");
    EXPECT_EQ(rt::trimmed(S(kor_pos.creator, 50)), "undefined");
    EXPECT_EQ(kor_pos.dateMade[2], '/');
    EXPECT_EQ(kor_pos.dateMade[5], '/');
    EXPECT_EQ(S(kor_pos.dateMade, 25), S(kor_pos.dateChanged, 25));
    ReleasePlanFile(1);
}

TEST_F(PlanFile, PlwrIntoTheArrayAndToTheFile) {
    WritePlan({Record("P", "K.731", "anna")});
    plannf();
    std::memset(flags, '1', 20);
    std::memcpy(name, "P               ", 16);
    std::memcpy(code, "K.731", 5);
    std::memcpy(text1, rt::fixed("mine 1", 50).data(), 50);
    std::memcpy(text2, rt::fixed("mine 2", 50).data(), 50);
    std::memcpy(text3, rt::fixed("mine 3", 34).data(), 34);
    std::memcpy(kor_pos.owner, rt::fixed("carl", 50).data(), 50);
    reals[0] = 1.0f;

    // Into the array with marker 410: the own catalogue number; texts 1 and 2 blank.
    ASSERT_EQ(LoadPlanFile(1), 0);
    status[12] = 410;
    Plwr(1, 3, flags, status, reals, text1, text2, text3, name, code);
    EXPECT_EQ(rt::trimmed(S(text1, 50)), "");
    ReleasePlanFile(1);
    std::string r = PlanRecord(1);
    EXPECT_EQ(Col(r, 1, 20), std::string(20, '1'));
    EXPECT_EQ(Col(r, 81, 85), "K.731");
    EXPECT_EQ(rt::trimmed(Col(r, 96, 145)), "carl");
    EXPECT_EQ(rt::trimmed(Col(r, 246, 345)), "");
    EXPECT_EQ(rt::trimmed(Col(r, 367, 400)), "mine 3");

    // Into the array with marker 4: "    4" stays in columns 81-85.
    ASSERT_EQ(LoadPlanFile(1), 0);
    status[12] = 4;
    Plwr(1, 3, flags, status, reals, text1, text2, text3, name, code);
    ReleasePlanFile(1);
    EXPECT_EQ(Col(PlanRecord(1), 81, 85), "    4");

    // To the file on the unit: the texts are kept, the owner part of the record too
    // (real value 1 is 0), the catalogue number is written, the unit is closed.
    std::memcpy(text1, rt::fixed("mine 1", 50).data(), 50);
    std::memcpy(text2, rt::fixed("mine 2", 50).data(), 50);
    reals[0] = 0.0f;
    OpenPlanUnit();
    Plwr(1, 3, flags, status, reals, text1, text2, text3, name, code);
    EXPECT_FALSE(rt::is_unit_open(3));
    r = PlanRecord(1);
    EXPECT_EQ(r.size(), 400u);
    EXPECT_EQ(Col(r, 81, 85), "K.731");
    EXPECT_EQ(rt::trimmed(Col(r, 96, 145)), "carl");
    EXPECT_EQ(rt::trimmed(Col(r, 246, 295)), "mine 1");
    EXPECT_EQ(rt::trimmed(Col(r, 296, 345)), "mine 2");
}

TEST_F(PlanFile, PagesAndSearch) {
    const std::string complete = std::string(70, ' ') + "    0";
    const std::string temporary = std::string(70, ' ') + "    1";
    std::vector<std::string> records(25, std::string(400, ' '));
    records[0] = Record("WALL", "K.740", "", "01/01/2020", complete);  // another family
    records[2] = Record("WALL", "K.731", "", "01/01/2020", temporary);
    records[4] = Record("BEAM", "K.731");
    records[21] = Record("WALL", "K.732", "", "01/01/2020", complete);  // page 2
    WritePlan(records);
    plannf();
    ASSERT_EQ(LoadPlanFile(2), 0);

    char names[20][16], codes[20][5];
    Porr(1, names, codes);
    EXPECT_EQ(S(names[0], 16), "WALL            ");
    EXPECT_EQ(S(names[1], 16), "xxxxxxxxxxxxxxxx");
    EXPECT_EQ(S(codes[4], 5), "K.731");
    // A page beyond the plan's records: free slots.
    Porr(3, names, codes);
    EXPECT_EQ(S(names[19], 16), "xxxxxxxxxxxxxxxx");

    const char family[5][5] = {{'K', '.', '7', '3', '1'},
                               {'K', '.', '7', '3', '2'},
                               {' ', ' ', ' ', ' ', ' '},
                               {' ', ' ', ' ', ' ', ' '},
                               {' ', ' ', ' ', ' ', ' '}};
    const std::string wall = rt::fixed("WALL", 16);
    int result = -1, number = -1, index = 0;
    char found[5];
    struct Case {
        int mode;
        std::string name;
        int result, number, index;
    };
    const Case cases[] = {
        {3, "WALL", 0, 3, 1},                         // slot 1 belongs to another family
        {5, "WALL", 0, 3, 1}, {4, "WALL", 0, 22, 2},  // slot 3 holds only a temporary save
        {3, "ROOF", 2, 0, 0}, {1, "BEAM", 1, 6, 0},   // the name is used; first free slot after it
        {1, "ROOF", 0, 2, 0},                         // first free slot
    };
    for (const Case& c : cases) {
        index = 0;
        Possr(2, c.mode, result, number, found, rt::fixed(c.name, 16).c_str(), index, family);
        EXPECT_EQ(result, c.result) << c.mode << " " << c.name;
        EXPECT_EQ(number, c.number) << c.mode << " " << c.name;
        if (c.result == 0 && c.mode != 1) {
            EXPECT_EQ(index, c.index) << c.mode << " " << c.name;
            EXPECT_EQ(S(found, 5), S(family[c.index - 1], 5));
        }
    }
    ReleasePlanFile(2);

    // A full plan: no free slot.
    WritePlan(std::vector<std::string>(20, Record("FULL", "K.731")));
    plannf();
    ASSERT_EQ(LoadPlanFile(2), 0);
    Possr(1, 1, result, number, found, rt::fixed("NEW", 16).c_str(), index, family);
    EXPECT_EQ(result, 3);
    EXPECT_EQ(number, 0);
    ReleasePlanFile(2);
}

// A slot whose record is free but whose number still has files in the data folder (any file
// "dat" + number + ".", in any case: left by a save that did not reach the plan) is not given to a
// new position; slots beyond the plan's records count alike.
TEST_F(PlanFile, ANewPositionTakesNoNumberWhoseFilesExist) {
    const char family[5][5] = {{'K', '.', '7', '3', '1'}, {' '}, {' '}, {' '}, {' '}};
    WritePlan({Record("A", "K.731"), std::string(400, ' '), std::string(400, ' ')});
    plannf();
    ASSERT_EQ(LoadPlanFile(2), 0);
    struct Case {
        std::vector<std::string> files;
        int number;
    } cases[] = {
        {{}, 2},
        {{"dat0002.001"}, 3},
        {{"DAT0002.000", "dat0003.105.png"}, 4},  // slot 4 lies beyond the plan's records
        {{"dat0002.001.new99999", "dat0003.003", "dat0004.017", "dat0005"}, 5},
        {{"pos0002.lck", "dat00020.001", "xdat0002.001"}, 2},  // none of them a position's file
    };
    for (const Case& c : cases) {
        for (const auto& e : fs::directory_iterator(data))
            if (e.path().filename() != "plann") fs::remove(e.path());
        for (const std::string& f : c.files) WriteFile(data / f, "left");
        int result = -1, number = -1, index = 0;
        char found[5];
        Possr(1, 1, result, number, found, rt::fixed("NEW", 16).c_str(), index, family);
        EXPECT_EQ(result, 0) << c.number;
        EXPECT_EQ(number, c.number);
    }
    ReleasePlanFile(2);
}

TEST_F(PlanFile, ANewPositionBeyondThePlanGrowsTheFile) {
    WritePlan({Record("A", "K.731")});
    plannf();
    ASSERT_EQ(LoadPlanFile(1), 0);
    std::memset(flags, '0', 20);
    std::memcpy(name, "THIRD           ", 16);
    std::memcpy(code, "K.731", 5);
    std::memset(text1, ' ', 50);
    std::memset(text2, ' ', 50);
    std::memset(text3, ' ', 34);
    Plwr(3, 3, flags, status, reals, text1, text2, text3, name, code);
    ReleasePlanFile(1);
    EXPECT_EQ(ReadFile(data / "plann").size(), 1200u);
    EXPECT_EQ(Col(PlanRecord(1), 346, 346), "A");
    EXPECT_EQ(Col(PlanRecord(3), 346, 350), "THIRD");
}

// An empty plan, and one shorter than a record: loaded as a plan of no records (nothing is
// copied from an empty read), and a position written to it grows the file.
TEST_F(PlanFile, EmptyOrShortPlanLoadsWithoutRecords) {
    for (const std::string& bytes : {std::string(), std::string(100, 'x')}) {
        WriteFile(data / "plann", bytes);
        plannf();
        ASSERT_EQ(LoadPlanFile(1), 0) << bytes.size();
        EXPECT_EQ(kor_pos.records, 0);
        std::memset(flags, '0', 20);
        std::memcpy(name, "FIRST           ", 16);
        std::memcpy(code, "K.731", 5);
        std::memset(text1, ' ', 50);
        std::memset(text2, ' ', 50);
        std::memset(text3, ' ', 34);
        Plwr(1, 3, flags, status, reals, text1, text2, text3, name, code);
        ReleasePlanFile(1);
        EXPECT_EQ(Col(PlanRecord(1), 346, 350), "FIRST") << bytes.size();
    }
}

TEST_F(PlanFile, NamedLoadAndReload) {
    WritePlan({Record("A", "K.731")});
    WriteFile(root / "other" / "plann", Record("B", "K.731") + Record("C", "K.731"));
    plannf();
    const std::string other = (root / "other" / "plann").string();
    if (other.size() <= 30) {
        EXPECT_EQ(LoadPlanFileNamed(static_cast<int>(other.size()), other.c_str()), 0);
        EXPECT_EQ(kor_pos.records, 2);
        EXPECT_EQ(kor_pos.loaded, 0);
        EXPECT_EQ(FreePlanFile(), 0);
        EXPECT_TRUE(kor_pos.plan.empty());
    }
    // Refused while a plan is loaded: the loaded array stays.
    ASSERT_EQ(LoadPlanFile(2), 0);
    EXPECT_EQ(LoadPlanFileNamed(static_cast<int>(other.size()), other.c_str()), -1);
    EXPECT_EQ(kor_pos.loaded, 1);
    ReleasePlanFile(2);
}

TEST_F(PlanFile, ReloadWritesBackAndLoadsTheNewProjectsPlan) {
    WritePlan({Record("A", "K.731")});
    const fs::path other = root / "P2" / "D1";
    WriteFile(other / "plann",
              Record("B1", "K.731") + Record("B2", "K.731") + Record("B3", "K.731"));
    // The control file of the work folder names the other project's data folder as entry 2.
    auto pathRecord = [](const std::string& text) {
        std::string r(52, ' ');
        r[0] = static_cast<char>(text.size());
        r[1] = 0;
        r.replace(2, text.size(), text);
        return r;
    };
    std::string control(4 * 52, '\0');
    control += pathRecord("");
    control += pathRecord("C:\\P2\\D1\\");
    for (int i = 2; i < 10; ++i) control += pathRecord("");
    WriteFile(work / "rechnen", control);

    plannf();
    ASSERT_EQ(LoadPlanFile(1), 0);
    std::memset(flags, '0', 20);
    std::memcpy(name, "CHANGED         ", 16);
    std::memcpy(code, "K.731", 5);
    std::memset(text1, ' ', 50);
    std::memset(text2, ' ', 50);
    std::memset(text3, ' ', 34);
    Plwr(1, 3, flags, status, reals, text1, text2, text3, name, code);
    EXPECT_EQ(ReloadPlanFile(), 0);
    EXPECT_EQ(Col(PlanRecord(1), 346, 352), "CHANGED");
    EXPECT_EQ(kor_pos.loaded, 1);
    EXPECT_EQ(kor_pos.holder1, 1);
    EXPECT_EQ(kor_pos.records, 3);
    EXPECT_EQ(S(kor_pos.plan.data() + 2 * 400 + 345, 2), "B3");
    // Nothing was replaced in the new plan: letting go leaves its file as it was.
    const std::string before = ReadFile(other / "plann");
    EXPECT_EQ(ReleasePlanFile(1), 0);
    EXPECT_EQ(ReadFile(other / "plann"), before);
}

TEST_F(PlanFile, WriteProtectedPlanIsReportedNotOverwritten) {
    WritePlan({Record("A", "K.731")});
    fs::permissions(data / "plann",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    plannf();
    ASSERT_EQ(LoadPlanFile(1), 0);  // a write-protected project can still be read
    std::memset(flags, '0', 20);
    std::memcpy(name, "CHANGED         ", 16);
    std::memcpy(code, "K.731", 5);
    std::memset(text1, ' ', 50);
    std::memset(text2, ' ', 50);
    std::memset(text3, ' ', 34);
    Plwr(1, 3, flags, status, reals, text1, text2, text3, name, code);
    int exitCode = -1;
    try {
        ReleasePlanFile(1);
    } catch (const rt::ProgramEnded& e) {
        exitCode = e.code;
    }
    EXPECT_EQ(exitCode, 1) << "a plan that cannot be written ends the program";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("plann kann nicht geschrieben werden: Zugriff verweigert."),
              std::string::npos)
        << messages[0];
    EXPECT_EQ(Col(PlanRecord(1), 346, 346), "A");
    fs::permissions(data / "plann", fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
