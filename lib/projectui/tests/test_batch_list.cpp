// The batch list run headless from the header mask in a suite folder: the pattern "POS*" offers
// the completely saved positions of the family, the chosen one is written into "STAP" (entry 1,
// the other 59 empty) and "stapcom", and the program hands over to the family's second program.
// Esc in the name field goes back to the header mask and leaves "STAP" untouched.
#include "test_header_suite.h"

#include "lib/projectui/batch_list.h"
#include "lib/projectui/header_mask.h"
#include "runtime/profile.h"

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
    // The first number of line n of "stapcom".
    int StapcomNumber(int n) const { return std::atoi(Line(work / "stapcom", n).c_str()); }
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

// The output buttons by mouse: "Nur rechnen" (row 11) batch output only, "Drucken" (row 12) the
// print with the page numbering asked and kept, "Bildschirm" (row 13) the viewer's window. The
// batch control file's output mode (P(3), line 4), print words P(16) to P(19) (lines 17 to 20)
// and first switch (line 27) as the batch list's table gives them.
TEST_F(BatchList, OutputButtonsSetTheOutputOfTheBatchRun) {
    const struct {
        std::vector<std::string> script;
        int mode, print, switch1;
        const char* pageOn;  // kept page numbering, or nothing
        const char* firstPage;
    } cases[] = {
        {{"click 11 16", "type POS1", "key Enter", "key PgDn"}, 2, 0, 0, nullptr, nullptr},
        {{"click 12 16", "type POS1", "key Enter", "screen print", "type 1", "key Enter", "type 7",
          "key Enter", "key PgDn"},
         0,
         1,
         -1,
         "1",
         "7"},
        {{"click 13 16", "type POS1", "key Enter", "key PgDn"}, 1, 1, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        started.clear();
        std::vector<std::string> script = {"type 3"};
        script.insert(script.end(), c.script.begin(), c.script.end());
        const int code = Run(script, [] {
            Mask();
            return 99;
        });
        EXPECT_EQ(code, 0) << c.script[0] << Log();
        EXPECT_EQ(Log().find("not run"), std::string::npos) << Log();
        ASSERT_EQ(started.size(), 1u) << c.script[0] << Log();
        EXPECT_EQ(StapcomNumber(4), c.mode) << c.script[0];
        for (int line = 17; line <= 20; ++line)
            EXPECT_EQ(StapcomNumber(line), c.print) << c.script[0] << " line " << line;
        if (c.switch1 >= 0) {
            EXPECT_EQ(StapcomNumber(27), 0) << c.script[0];
        }
        if (c.pageOn) {
            // The print output shows its page-numbering field (off at first) in column 36.
            EXPECT_EQ(Line(out / "print.txt", 16).substr(35, 1), "0") << Screen("print");
            EXPECT_EQ(rt::profile_get_string("korvane.ini", "Services", "PageNumbering", ""),
                      c.pageOn);
            EXPECT_EQ(rt::profile_get_string("korvane.ini", "Services", "FirstPage", ""),
                      c.firstPage);
        }
        EXPECT_EQ(ReadFile(work / "STAP").substr(0, 21), "POS1            K.731");
    }
}

// The list button " * " opens the pick list; the start button starts; an unknown name is told in
// one message box and asked again.
TEST_F(BatchList, ListAndStartButtonsAndOneBoxForAnUnknownName) {
    const int code =
        Run({"type 3", "type NIRGENDS", "key Enter", "click 6 35", "type 2", "click 8 16"}, [] {
            Mask();
            return 99;
        });
    EXPECT_EQ(code, 0) << Log();
    ASSERT_EQ(started.size(), 1u) << Log();
    EXPECT_EQ(ReadFile(work / "STAP").substr(0, 21), "POS3            K.731");
    const std::string log = Log();
    std::size_t boxes = 0;
    for (std::size_t at = log.find("message box:"); at != std::string::npos;
         at = log.find("message box:", at + 1))
        ++boxes;
    EXPECT_EQ(boxes, 1u) << log;
    EXPECT_NE(log.find("Position nicht gefunden"), std::string::npos) << log;
}

}  // namespace
