// The two-line status box: drawn from its mask with the position's name, then its lines rewritten.
#include <cstring>

#include "lib/maskui/tests/mask_fixture.h"
#include "lib/project/compos.h"
#include "steel/section/status_box.h"

namespace {

class StatusBoxTest : public MaskFixture {};

TEST_F(StatusBoxTest, DrawsTheBoxThenRewritesItsLines) {
    WriteFile(work / "box.msk", "#\r\n    7\r\n    1*\r\n6 21 1 14\r\nBerechnung von\r\n#\r\n");
    std::memset(compos.name, ' ', sizeof compos.name);
    std::memcpy(compos.name, "STUETZE 12", 10);
    int mode = 0;
    Listwin("box.msk     ", 7, "Eingabe lesen", mode);
    EXPECT_EQ(mode, 1);
    EXPECT_NE(Row(6).find("Berechnung von"), std::string::npos) << Row(6);
    EXPECT_NE(Row(8).find("STUETZE 12"), std::string::npos) << Row(8);
    EXPECT_NE(Row(10).find("Eingabe lesen"), std::string::npos) << Row(10);

    // Line 2, then only the first 25 characters of a longer text.
    mode = 2;
    Listwin("box.msk     ", 7, "Stab 1 von 3, Lastfall 12 und mehr", mode);
    EXPECT_NE(Row(11).find("Stab 1 von 3, Lastfall 12"), std::string::npos) << Row(11);
    EXPECT_EQ(Row(11).find("und mehr"), std::string::npos) << Row(11);

    // Mode 3 clears line 2 and leaves line 1.
    mode = 3;
    Listwin("box.msk     ", 7, "", mode);
    EXPECT_EQ(Row(11).find("Stab"), std::string::npos) << Row(11);
    EXPECT_NE(Row(10).find("Eingabe lesen"), std::string::npos) << Row(10);
}

}  // namespace
