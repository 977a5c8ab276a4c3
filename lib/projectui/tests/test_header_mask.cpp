// The header mask run headless in a suite folder: the action screen compared with its expected
// text, Esc on the action field ending with "ENDE", a new position returning action state 1; an
// existing position picked, held for the user or opened with the message of another user's hold,
// copied under a new name; the output listing the input first, ending with the viewer, or not
// offered for an intermediate save.
#include "test_header_suite.h"

#include "lib/projectui/header_mask.h"
#include "platform/services/user.h"
#include "runtime/fixed_text.h"

namespace {

using HeaderMask = HeaderSuite;

// The action state and the exit code that Mask left, as one number.
int RunMask() {
    Mask();
    return commal.actionState * 100 + commal.exitCode;
}

TEST_F(HeaderMask, ActionScreenAndEscEndsWithEnde) {
    WritePlan({Record("POS1", "K.731")});
    const int code = Run({"screen action", "key Esc"}, RunMask);
    EXPECT_EQ(code, 0);        // ended through the chain, not returned
    EXPECT_EQ(foreground, 1);  // "ENDE": the project manager comes to the front
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(Screen("action"),
              ReadFile(fs::path(KORVANE_TEST_DIR) / "data" / "header_action.expected.txt"));
    // The batch control file and the last-position file were written for the end.
    EXPECT_EQ(Line(work / "stapcom", 22).substr(0, 2), "1 ");
}

}  // namespace

namespace {

TEST_F(HeaderMask, NewPositionReturnsActionState1) {
    WritePlan({Record("POS1", "K.731")});
    const int code = Run(
        {"key Enter", "screen name", "type NEU1", "key Enter", "screen pageend", "key PgDn",
         "screen text", "type Decke ueber EG", "key Enter", "key PgDn", "screen text2", "key PgDn"},
        RunMask);
    EXPECT_EQ(code / 100, 1);
    EXPECT_EQ(std::string(compos.name, 16), "NEU1            ");
    // The first free slot whose number has no files: slot 2 is free in this plan, but the
    // example column's files dat0002.000 and .001 are still in the data folder.
    EXPECT_EQ(compos.number, 3);
    EXPECT_EQ(std::string(compos.familyCode, 5), "K.731");
    EXPECT_EQ(compos.fileFlags[0], '1');
    EXPECT_TRUE(fs::exists(work / "arbi"));
    EXPECT_NE(ReadFile(work / "arb0").find("Decke ueber EG"), std::string::npos);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(foreground, 0);
}

}  // namespace

namespace {

// The existing-position choice and the output on the example position POS1 of the suite folder
// (plan slot 1, file 1 the example work file, nobody holding it).
class ExistingPosition : public HeaderSuite {
protected:
    std::string PlanRecord(int n) const {
        return ReadFile(data / "PLANN").substr(static_cast<std::size_t>(n - 1) * 400, 400);
    }
    // The example position's work file as suite-setup installs it.
    std::string Golden() const {
        return ReadFile(fs::path(KORVANE_SOURCE_DIR) / "data" / "examples" / "vrako" / "ARB1");
    }
};

// The record's owner field (columns 96 to 145) as the plan file holds it.
std::string Owner(const std::string& record) { return record.substr(95, 50); }

std::string UserName() {
    std::string user;
    get_name(user);
    return user;
}

TEST_F(ExistingPosition, PickedFromTheListAndHeldForTheUser) {
    // "P*" opens the pick list; POS1 is chosen, taken with Enter; no copy; the page end accepts;
    // the description is left as it stands.
    const int code =
        Run({"type 2", "key Enter", "type P*", "key Enter", "screen picklist", "type 1",
             "key Enter", "key Enter", "key Enter", "key PgDn", "key PgDn", "key PgDn"},
            RunMask);
    EXPECT_EQ(code / 100, 3) << Log();
    EXPECT_NE(Screen("picklist").find("POS1"), std::string::npos) << Screen("picklist");
    EXPECT_EQ(std::string(compos.name, 16), "POS1            ");
    EXPECT_EQ(compos.number, 1);
    EXPECT_EQ(std::string(compos.familyCode, 5), "K.731");
    EXPECT_EQ(compos.fileFlags[0], '1');
    EXPECT_EQ(compos.fileFlags[2], '0');  // the save deletes the old listing
    // File 1 in the work folder, "arbi" for the position, the plan written back with the owner.
    EXPECT_EQ(ReadFile(work / "arb1"), Golden());
    EXPECT_EQ(Line(work / "arbi", 9).substr(0, 4), "POS1");
    EXPECT_EQ(Owner(PlanRecord(1)), UserName());
    EXPECT_EQ(kor_pos.loaded, 0);
    EXPECT_TRUE(started.empty());
}

TEST_F(ExistingPosition, HeldByAnotherUserIsOpenedWithTheMessage) {
    WritePlan({Record("POS1", "K.731", "1", 0, "anderer")});
    const int code = Run({"type 2", "key Enter", "type POS1", "key Enter", "key Enter", "key PgDn",
                          "key PgDn", "key PgDn"},
                         RunMask);
    EXPECT_EQ(code / 100, 3) << Log();
    EXPECT_NE(Log().find("Position gesperrt"), std::string::npos) << Log();
    EXPECT_EQ(compos.number, 1);
    EXPECT_EQ(rt::trimmed(Owner(PlanRecord(1))), "anderer");
}

TEST_F(ExistingPosition, CopiedUnderANewName) {
    // Copy switch 1 shows the copy's header box and presets the new name with POS1, which the
    // plan has already (message 104, back to the switch); KOPIE1 is taken.
    const int code =
        Run({"type 2", "key Enter", "type POS1", "key Enter", "type 1", "key Enter", "screen copy",
             "type POS1", "key Enter", "screen refused", "key Enter", "type KOPIE1", "key Enter",
             "key PgDn", "screen text", "key PgDn", "key PgDn"},
            RunMask);
    EXPECT_EQ(code / 100, 3) << Log();
    const std::string copy = Screen("copy");
    EXPECT_NE(copy.find("     ------KOPIE DER POSITION--------"), std::string::npos) << copy;
    EXPECT_NE(copy.find("    Position : POS1"), std::string::npos) << copy;
    EXPECT_NE(copy.find("Neuer Positionsname   : POS1"), std::string::npos) << copy;
    EXPECT_NE(Log().find("Name f\xc3\xbcr die Kopie schon vergeben!"), std::string::npos) << Log();
    EXPECT_NE(Screen("text").find("KOPIE1"), std::string::npos);
    // The copy is the current position, in the first free slot (behind the two example
    // positions), with the source's input.
    EXPECT_EQ(std::string(compos.name, 16), "KOPIE1          ");
    EXPECT_EQ(compos.number, 3);
    EXPECT_EQ(std::string(compos.familyCode, 5), "K.731");
    EXPECT_EQ(compos.fileFlags[0], '1');
    EXPECT_EQ(ReadFile(work / "arb1"), Golden());
    EXPECT_EQ(Line(work / "arbi", 9).substr(0, 6), "KOPIE1");
    EXPECT_EQ(Line(work / "arbi", 4), "    3");
    // The source position is not taken over; the plan stays held until the save.
    EXPECT_EQ(ReadFile(data / "PLANN").size(), 800u);
    EXPECT_EQ(Owner(PlanRecord(1)), std::string(50, ' '));
    EXPECT_EQ(kor_pos.holder1, 1);
    EXPECT_EQ(kor_pos.holder2, 0);
}

TEST_F(ExistingPosition, NoCopyIntoAFullPlan) {
    // All 200 slots of the project's 10 pages are used: the new name has no slot (message 101),
    // the switch is asked again; Esc leaves to the action screen, Esc ends.
    std::vector<std::string> records = {Record("POS1", "K.731")};
    for (int k = 2; k <= 200; ++k) records.push_back(Record("P" + std::to_string(k), "K.385"));
    WritePlan(records);
    const int code = Run({"type 2", "key Enter", "type POS1", "key Enter", "type 1", "key Enter",
                          "type NEU", "key Enter", "key Esc", "key Esc"},
                         RunMask);
    EXPECT_EQ(code, 0) << Log();
    EXPECT_NE(Log().find("kein Platz frei!"), std::string::npos) << Log();
    EXPECT_EQ(compos.number, 0);
    EXPECT_EQ(kor_pos.loaded, 0);
    EXPECT_EQ(ReadFile(data / "PLANN").size(), 200u * 400u);
}

TEST_F(ExistingPosition, CopyLeftBeforeItWasSavedLetsThePlanGo) {
    // Esc in the copy's description: back to the action screen, where Esc ends the program.
    const int code =
        Run({"type 2", "key Enter", "type POS1", "key Enter", "type 1", "key Enter", "type KOPIE1",
             "key Enter", "key PgDn", "key Esc", "screen action", "key Esc"},
            RunMask);
    EXPECT_EQ(code, 0) << Log();
    EXPECT_EQ(foreground, 1);
    EXPECT_NE(Screen("action").find("PROJEKT UND AKTION"), std::string::npos);
    EXPECT_EQ(kor_pos.loaded, 0);
    EXPECT_EQ(ReadFile(data / "PLANN").size(), 800u);
}

TEST_F(ExistingPosition, OutputOfAPositionWithoutListingListsTheInputFirst) {
    const int code = Run({"type 4", "key Enter", "type POS1", "key Enter"}, RunMask);
    EXPECT_EQ(code / 100, 5) << Log();
    EXPECT_EQ(std::string(compos.name, 16), "POS1            ");
    EXPECT_EQ(compos.number, 1);
    EXPECT_EQ(ReadFile(work / "arb1"), Golden());
    EXPECT_EQ(Line(work / "arbi", 19).substr(0, 6), "VRAKO1");  // the program's own file name
    EXPECT_EQ(Line(work / "stapcom", 22).substr(0, 2), "5 ");
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(kor_pos.loaded, 0);
}

TEST_F(ExistingPosition, OutputOfAListedPositionEndsWithTheViewer) {
    WritePlan({Record("POS1", "K.731", "101")});
    const int code = Run({"type 4", "key Enter", "type POS1", "key Enter"}, [] {
        Mask();
        return 99;  // not reached: the viewer takes over
    });
    EXPECT_EQ(code, 0) << Log();
    ASSERT_EQ(started.size(), 1u) << Log();
    EXPECT_EQ(started[0].at(0), "Nvedit32.exe");
    EXPECT_EQ(Line(work / "stapcom", 22).substr(0, 2), "7 ");
}

TEST_F(ExistingPosition, OutputIsNotOfferedForAnIntermediateSave) {
    // POS1 was only saved by the intermediate save: message 100, the name is asked again; Esc
    // returns to the action screen and Esc ends.
    WritePlan({Record("POS1", "K.731", "101", 1)});
    const int code =
        Run({"type 4", "key Enter", "type POS1", "key Enter", "key Esc", "key Esc"}, RunMask);
    EXPECT_EQ(code, 0) << Log();
    EXPECT_NE(Log().find("Keine Position dieses Namens vorhanden!"), std::string::npos) << Log();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(foreground, 1);
}

}  // namespace
