// The direct start on a named position, run headless in a suite folder: an existing position is
// prepared without the header mask and held for the user; a name not in the plan (also one in
// other letters) ends the program with the message; a new position with no name given opens the
// new-position mask with an empty name, and the call after it ends the program.
#include "test_header_suite.h"

#include "lib/projectui/direct_start.h"

namespace {

class DirectStart : public HeaderSuite {
protected:
    void SetUp() override {
        HeaderSuite::SetUp();
        if (root.empty()) return;
        std::string ini = ReadFile(root / "settings" / "korvane.ini");
        ini.insert(ini.find("[Services]\r\n") + 12, "UserName=anna\r\n");
        WriteFile(root / "settings" / "korvane.ini", ini);
        WritePlan({Record("POS1", "K.731"), Record("POS2", "K.731", "1", 0, "bernd"),
                   Record("B1", "K.385"), Record("POS3", "K.731")});
        WriteFile(data / "dat0002.001", "input of POS2\r\n");
        WriteFile(data / "dat0004.001", "input of POS3\r\n");
        WriteFile(data / "dat0004.000", "Unterzug\r\n");
    }

    static std::string Argument(const std::string& name) {
        return (name + std::string(16, ' ')).substr(0, 16);
    }
};

TEST_F(DirectStart, ExistingPositionIsPreparedForTheUser) {
    std::string argument = Argument("POS3");
    const int code = Run({}, [&argument] {
        commal.actionState = 3;  // as the main routine sets it before every call
        Modifi(argument.data());
        return commal.actionState;
    });
    EXPECT_EQ(code, 3) << Log();
    EXPECT_EQ(compos.number, 4);
    EXPECT_EQ(compos.directStart, 1);
    EXPECT_EQ(std::string(compos.name, 16), Argument("POS3"));
    EXPECT_EQ(ReadFile(work / "arb1"), "input of POS3\r\n");  // file 1 in the work folder
    EXPECT_NE(ReadFile(work / "arb0").find("Unterzug"), std::string::npos);
    EXPECT_TRUE(fs::exists(work / "arbi"));
    // The owner field of the plan record now holds the user.
    const std::string record = ReadFile(data / "PLANN").substr(3 * 400, 400);
    EXPECT_EQ(record.substr(345, 4), "POS3");
    EXPECT_EQ(record.substr(95, 5), "anna ");
}

TEST_F(DirectStart, NameNotInThePlanEndsWithTheMessage) {
    for (const char* name : {"POS9", "pos3", "B1"}) {  // unknown, other letters, another family
        SCOPED_TRACE(name);
        std::string argument = Argument(name);
        const std::string planBefore = ReadFile(data / "PLANN");
        const int code = Run({}, [&argument] {
            Modifi(argument.data());
            return 99;  // not reached
        });
        EXPECT_EQ(code, 0);
        EXPECT_NE(Log().find(Argument(name) + " POSITION NICHT VORHANDEN"), std::string::npos)
            << Log();
        EXPECT_EQ(ReadFile(data / "PLANN"), planBefore);
    }
}

TEST_F(DirectStart, NewPositionWithoutANameThenTheSecondCallEnds) {
    std::string argument = "XXXXXXXXXXXXXXXX";
    const int code = Run(
        {"screen name", "type NEU7", "key Enter", "key PgDn", "key PgDn", "key PgDn"}, [&argument] {
            programFlags.newInput = 1;
            Modifi(argument.data());
            return commal.actionState;
        });
    EXPECT_EQ(code, 1);
    // The name field was shown empty.
    std::istringstream screen(Screen("name"));
    std::string line;
    for (int k = 0; k < 6; ++k) std::getline(screen, line);
    EXPECT_EQ(line, "  Position      :");
    EXPECT_EQ(std::string(compos.name, 16), Argument("NEU7"));
    EXPECT_EQ(compos.number, 5);  // the first free slot
    EXPECT_EQ(argument, std::string(kReentryMarker) + "      ");

    // The loop calls again after the input: the marker ends the program, nothing is shown.
    fs::remove(out / "name.txt");
    const int again = Run({"screen again"}, [&argument] {
        programFlags.newInput = 1;
        Modifi(argument.data());
        return 99;
    });
    EXPECT_EQ(again, 0);
    EXPECT_FALSE(fs::exists(out / "again.txt"));
}

}  // namespace
