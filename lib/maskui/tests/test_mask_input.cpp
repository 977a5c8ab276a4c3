// A test mask filled headless: a number field, a text field, a yes/no field, a field with a
// pull-down list and a table of three rows, each page shown first and then edited; the screen
// written as text at the end matches the expected file beside the test.
#include "lib/maskui/tests/fields_fixture.h"

#include "lib/maskui/status_line.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/table_input.h"
#include "platform/window/clock.h"

namespace {

namespace kw = korvane::window;

using MaskInput = FieldsFixture;

TEST_F(MaskInput, TestMaskFilledHeadless) {
    fs::copy_file(fs::path(KORVANE_TEST_DIR) / "data" / "input.msk", work / "input.msk");
    kw::setFixedClock(kw::ClockTime{2024, 5, 6, 10, 20, 30, 0});
    float number = 3.5f, yesNo = 1, material = 1;
    char text[11] = "          ";
    float rows[3] = {0, 0, 0};
    int codes[4] = {-1, -1, -1, -1};
    RunScript({"type 12", "key Enter", "type Beton", "key Enter", "type n", "key Enter", "type 2",
               "key Enter", "type 10", "key Enter", "type 2,5", "key Enter", "type 30", "key Enter",
               "key Enter", "screen filled", "key Enter"},
              [&] {
                  InstallFieldEditors();
                  maske.statusLineState = -1;
                  Eas();
                  rdmsk("input.msk   ", 15);
                  char numberTemplate[] = "F6.1", flagTemplate[] = "F1.0", listTemplate[] = "F3.0";
                  // The fields: shown in the first pass, edited in the second.
                  for (int pass = 1; pass <= 2; ++pass) {
                      Fne(3, 20, 4, numberTemplate, number, 'N', 0, " ", codes[0], pass, 0, " ");
                      Fne(4, 20, 10, text, number, 'A', 0, " ", codes[1], pass, 0, " ");
                      rdpull(101);
                      Fne(5, 20, 4, flagTemplate, yesNo, 'N', 0, " ", codes[2], pass, 0, " ");
                      rdpull(1);
                      Fne(6, 20, 4, listTemplate, material, 'N', 0, " ", codes[3], pass, 0, " ");
                  }
                  // The table: its rows shown, then edited until the page end is answered.
                  int q = 3, r = 0, s = 0, next = 0;
                  tabelle(-2, q, r, s, next);
                  while (next == 2 || next == 4 || next == 5) {
                      tabelle(3, q, r, s, next);
                      int code = 0;
                      Fne(r, 8, 4, numberTemplate, rows[q - 1], 'N', 0, " ", code, s, 0, " ");
                      tabelle(code, q, r, s, next);
                  }
                  Lmtama();
              });
    for (int code : codes) EXPECT_EQ(code, 0);
    EXPECT_FLOAT_EQ(number, 12.0f);
    EXPECT_EQ(std::string(text, 10), "Beton     ");
    EXPECT_FLOAT_EQ(yesNo, 0.0f);
    EXPECT_FLOAT_EQ(material, 2.0f);
    EXPECT_FLOAT_EQ(rows[0], 10.0f);
    EXPECT_FLOAT_EQ(rows[1], 2.5f);
    EXPECT_FLOAT_EQ(rows[2], 30.0f);
    EXPECT_EQ(ReadFile(work / "filled.txt"),
              ReadFile(fs::path(KORVANE_TEST_DIR) / "data" / "input15.expected.txt"));
}

}  // namespace
