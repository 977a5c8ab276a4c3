// The batch list run headless from the header mask in a suite folder: the pattern "POS*" offers
// the completely saved positions of the family, the chosen one is written into "STAP" (entry 1,
// the other 59 empty) and "stapcom", and the program hands over to the family's second program.
// Esc in the name field goes back to the header mask and leaves "STAP" untouched.
#include "test_header_suite.h"

#include "lib/projectui/batch_list.h"
#include "lib/projectui/header_mask.h"

namespace {

class BatchList : public HeaderSuite {
protected:
    void SetUp() override {
        HeaderSuite::SetUp();
        if (root.empty()) return;
        // POS2 was only saved by the intermediate save; B1 belongs to the steel column.
        WritePlan({Record("POS1", "K.731"), Record("POS2", "K.731", "1", 1), Record("B1", "K.385"),
                   Record("POS3", "K.731")});
        WriteFile(data / "dat0001.001", "input of POS1\r\n");
        WriteFile(data / "dat0004.001", "input of POS3\r\n");
    }
};

TEST_F(BatchList, PatternPicksAPositionAndHandsOverToTheSecondProgram) {
    // Action 3 (batch list); "POS*" opens the pick list of POS1 and POS3; the second is chosen;
    // the page end starts.
    const int code = Run({"type 3", "key Enter", "type POS*", "key Enter", "screen picklist",
                          "type 2", "key Enter", "screen chosen", "key PgDn"},
                         [] {
                             Mask();
                             return 99;  // not reached: the batch list ends the program
                         });
    EXPECT_EQ(code, 0) << Log();
    ASSERT_EQ(started.size(), 1u) << Log();
    EXPECT_EQ(started[0].at(0), "VRAKO2");
    // The pick list showed the two completely saved positions of the family.
    const std::string list = Screen("picklist");
    EXPECT_NE(list.find("POS1"), std::string::npos) << list;
    EXPECT_NE(list.find("POS3"), std::string::npos) << list;
    EXPECT_EQ(list.find("POS2"), std::string::npos) << list;
    // "STAP": entry 1 the position, 59 empty entries.
    const std::string stap = ReadFile(work / "STAP");
    ASSERT_EQ(stap.size(), 60u * 36u);
    EXPECT_EQ(stap.substr(0, 36), "POS3            K.731   4   0       ");
    for (int k = 1; k < 60; ++k)
        ASSERT_EQ(stap.substr(static_cast<std::size_t>(k) * 36, 36),
                  std::string(25, 'x') + std::string(11, ' '))
            << k;
    // "stapcom": action state 4 for the position, the title in the place of text 2.
    EXPECT_EQ(Line(work / "stapcom", 22).substr(0, 2), "4 ");
    EXPECT_EQ(Line(work / "stapcom", 25).substr(0, 2), "4 ");
    EXPECT_EQ(Line(work / "stapcom", 34).substr(0, 4), "POS3");
    EXPECT_EQ(Line(work / "stapcom", 37).substr(0, 23), "STAHLBETONNACHWEISE-DIN");
    EXPECT_EQ(ReadFile(work / "arb1"), "input of POS3\r\n");
}

TEST_F(BatchList, EscInTheNameFieldReturnsToTheHeaderMask) {
    WriteFile(work / "STAP", "old batch list");
    const int code = Run({"type 3", "key Enter", "key Esc", "screen back", "key Esc"}, [] {
        Mask();
        return 99;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(foreground, 1);  // the Esc on the action field after it: "ENDE"
    EXPECT_NE(Screen("back").find("Stapelliste"), std::string::npos);
    EXPECT_EQ(ReadFile(work / "STAP"), "old batch list");
}

}  // namespace
