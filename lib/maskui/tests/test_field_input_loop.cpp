// The field input loop through the number and text editors, driven by headless event scripts:
// typing from the right, the numeric filter, the end keys and their codes in both modes, the
// status-line clicks, clicks into other fields, paste and the intermediate save.
#include "lib/maskui/tests/fields_fixture.h"

#include "lib/maskui/field_editors.h"
#include "lib/maskui/field_input_loop.h"
#include "lib/maskui/intermediate_save.h"
#include "lib/maskui/mskcom.h"
#include "lib/project/compos.h"
#include "lib/project/load_bindings.h"
#include "platform/services/settings.h"

namespace {

class FieldInputLoop : public FieldsFixture {
protected:
    struct Number {
        int code = -100;
        float value = -100;
    };
    // One numeric field at row 5, column 10.
    Number EditNumber(const std::vector<std::string>& script, const char* desc, float current,
                      float alternative, int mode = 0, Run* run = nullptr) {
        Number n;
        Run r = RunScript(script, [&] {
            fieldEdit.mode = mode;
            Numein(10, 5, static_cast<int>(std::strlen(desc)), desc, current, alternative, n.code,
                   0, n.value, -1e30f, 1e30f);
        });
        if (run) *run = r;
        return n;
    }
};

TEST_F(FieldInputLoop, DigitsAreTypedFromTheRight) {
    Run run;
    const Number n =
        EditNumber({"type 1", "type 2", "screen typed", "key Enter"}, "F6.1", 3.5f, 0, 0, &run);
    EXPECT_EQ(ScreenRow("typed", 5).substr(9, 6), "    12");
    EXPECT_EQ(n.code, 0);
    EXPECT_FLOAT_EQ(n.value, 12.0f);
    EXPECT_EQ(run.beeps, 0);
}

TEST_F(FieldInputLoop, TypedCharactersOfNumericFields) {
    struct Case {
        std::vector<std::string> script;
        const char* desc;
        float current;
        float value;
        int beeps;
    } cases[] = {
        // A blank inside the text right-aligns what stands before the cursor: "7  3.5" becomes "     7".
        {{"key Home", "type 7", "screen inside", "key Space", "screen aligned", "key Enter"},
         "F6.1",
         3.5f,
         7.0f,
         0},
        // "," is entered as ".".
        {{"type 2,5", "key Enter"}, "F6.2", 0, 2.5f, 0},
        // "." in an integer field beeps and is refused.
        {{"type 2.5", "key Enter"}, "I6", 0, 25.0f, 1},
        // Letters beep.
        {{"type 7x", "key Enter"}, "I6", 0, 7.0f, 1},
    };
    for (const Case& c : cases) {
        Run run;
        const Number n = EditNumber(c.script, c.desc, c.current, 0, 0, &run);
        EXPECT_EQ(n.code, 0) << c.script[0];
        EXPECT_FLOAT_EQ(n.value, c.value) << c.script[0];
        EXPECT_EQ(run.beeps, c.beeps) << c.script[0];
    }
    EXPECT_EQ(ScreenRow("inside", 5).substr(9, 6), "7  3.5");
    EXPECT_EQ(ScreenRow("aligned", 5).substr(9, 6), "     7");
}

TEST_F(FieldInputLoop, YesNoField) {
    struct Case {
        const char* typed;
        float value;
        int beeps;
    } cases[] = {{"J", 1, 0}, {"n", 0, 0}, {"x", 1, 1}};
    for (const Case& c : cases) {
        Number n;
        const Run run = RunScript({std::string("type ") + c.typed, "key Enter"}, [&] {
            mpull.yesNo = 1;
            Numein(10, 5, 2, "I1", 1, 0, n.code, 0, n.value, -1e30f, 1e30f);
        });
        EXPECT_EQ(n.code, 0) << c.typed;
        EXPECT_FLOAT_EQ(n.value, c.value) << c.typed;
        EXPECT_EQ(run.beeps, c.beeps) << c.typed;
    }
}

TEST_F(FieldInputLoop, EndKeysAndTheirCodes) {
    struct Case {
        std::vector<std::string> script;
        int mode;
        int code;
        float value;
    } cases[] = {
        {{"type +"}, 0, 0, 999.0f},  // "+" ends with the alternative value
        {{"key Tab"}, 0, 0, 999.0f},
        {{"key Home", "key Left"}, 0, 2, 3.5f},
        {{"key Home", "key Left"}, 1, 6, 3.5f},
        {{"key End", "key Right"}, 0, 4, 3.5f},
        {{"key Up"}, 0, 2, 3.5f},
        {{"key Down"}, 0, 4, 3.5f},
        {{"key Up"}, 1, 6, 3.5f},
        {{"key Down"}, 1, 7, 3.5f},
        {{"key PgDn"}, 0, 1, 3.5f},
        {{"key PgUp"}, 0, 5, 3.5f},
        {{"key Esc"}, 0, 3, 3.5f},
        {{"type 9", "key Esc"}, 0, 3, 3.5f},  // a field left without Enter keeps its value
        // The window's close box and the menu's End command end the field as Esc, no beep.
        {{"close"}, 0, 3, 3.5f},
        {{"menu 108"}, 0, 3, 3.5f},
        {{"type 9", "close"}, 1, 3, 3.5f},
        {{"key F1", "key Enter"}, 0, 0, 3.5f},  // no help: the field stays in edit
    };
    for (const Case& c : cases) {
        const Number n = EditNumber(c.script, "F6.1", 3.5f, 999.0f, c.mode);
        EXPECT_EQ(n.code, c.code) << c.script.back() << " mode " << c.mode;
        EXPECT_FLOAT_EQ(n.value, c.value) << c.script.back() << " mode " << c.mode;
    }
    // The Tab flag tells the programs that the field ended with Tab.
    EditNumber({"key Tab"}, "F6.1", 3.5f, 999.0f);
    EXPECT_EQ(loadMenu.tabFlag, 1);
}

TEST_F(FieldInputLoop, TabInATextFieldTakesTheAlternativeText) {
    char text[9] = "Beton   ";
    int codeTab = -1, codePlus = -1;
    RunScript({"key Tab", "type +", "key Enter"}, [&] {
        Alfein(10, 5, 8, text, "Stahl", codeTab, 0, text);
        char other[5] = "    ";
        Alfein(10, 6, 4, other, "    ", codePlus, 0, other);
        EXPECT_EQ(std::string(other, 4), "+   ");  // "+" is an ordinary character in a text field
    });
    EXPECT_EQ(codeTab, 0);
    EXPECT_EQ(std::string(text, 8), "Stahl   ");
    EXPECT_EQ(codePlus, 0);
}

TEST_F(FieldInputLoop, ClicksOnTheStatusLine) {
    struct Case {
        int col;
        int code;
        int clockMode;
    } cases[] = {{5, 0, 1}, {73, 5, 0}, {78, 1, 0}};
    for (const Case& c : cases) {
        Number n;
        int clockMode = -1;
        RunScript({"click 25 " + std::to_string(c.col), "key Enter"}, [&] {
            Numein(10, 5, 4, "F6.1", 3.5f, 0, n.code, 0, n.value, -1e30f, 1e30f);
            clockMode = maske.clockMode;
        });
        EXPECT_EQ(n.code, c.code) << c.col;
        EXPECT_EQ(clockMode, c.clockMode) << c.col;
    }
}

TEST_F(FieldInputLoop, AClickIntoAnotherFieldPassesOverTheFieldsBetween) {
    int codes[3] = {-1, -1, -1};
    float values[3] = {1, 2, 3};
    RunScript({"click 8 12", "type 7", "key Enter"}, [&] {
        const int rows[3] = {5, 6, 8};
        for (int i = 0; i < 3; ++i) {
            float result = values[i];
            Numein(10, rows[i], 4, "F6.1", values[i], 0, codes[i], 0, result, -1e30f, 1e30f);
            values[i] = result;
        }
    });
    // Rows 5, 6 and 8: the clicked field in row 8 is edited.
    EXPECT_EQ(codes[0], 4);
    EXPECT_EQ(codes[1], 4);
    EXPECT_EQ(codes[2], 0);
    EXPECT_FLOAT_EQ(values[0], 1.0f);
    EXPECT_FLOAT_EQ(values[1], 2.0f);
    EXPECT_FLOAT_EQ(values[2], 7.0f);
}

TEST_F(FieldInputLoop, PasteIsReadWithTheUsersDecimalSeparator) {
    services::WriteSetting("DecimalSeparator", ",");
    Number n = EditNumber({"paste 2,75"}, "F5.1", 0, 0);
    EXPECT_EQ(n.code, 0);
    EXPECT_FLOAT_EQ(n.value, 2.8f);
    // A text that is no number leaves the field as it was, and still ends it with 0.
    n = EditNumber({"paste zwei"}, "F5.1", 1.5f, 0);
    EXPECT_EQ(n.code, 0);
    EXPECT_FLOAT_EQ(n.value, 1.5f);
    // Into a text field: blank-padded.
    char text[9] = "Beton   ";
    int code = -1;
    RunScript({"paste C30", "key Enter"}, [&] { Alfein(10, 5, 8, text, " ", code, 0, text); });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(std::string(text, 8), "C30     ");
}

int ippaCalls = 0;
bool bindFileAtIppa = true;
void CountingIppa() {
    ++ippaCalls;
    bindFileAtIppa = fs::exists("dat0007.016");
}

TEST_F(FieldInputLoop, F11RunsTheIntermediateSaveThenWritesTheBoundLoads) {
    // Position 7 with its table of bound loads in memory; its bind file is written after the save.
    ippaCalls = 0;
    compos.number = 7;
    PositionBindData(1);
    fs::remove(work / "dat0007.016");
    RegisterIppa(CountingIppa);
    const Number n = EditNumber({"key F11", "key Enter"}, "F6.1", 3.5f, 0);
    RegisterIppa(nullptr);
    PositionBindData(2);
    compos.number = 0;
    EXPECT_EQ(ippaCalls, 1);
    EXPECT_FALSE(bindFileAtIppa);
    EXPECT_TRUE(fs::exists(work / "dat0007.016"));
    EXPECT_EQ(n.code, 0);  // the field stays in edit until Enter
    EXPECT_FLOAT_EQ(n.value, 3.5f);
}

}  // namespace
