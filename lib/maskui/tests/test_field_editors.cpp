// The number and text editors: bounds, formats and the value as shown, the E form, the load
// marks, the free load numbers and the wrong calls that stop the program.
#include "lib/maskui/tests/fields_fixture.h"

#include "lib/maskui/event_poll.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/window_procedures.h"
#include "runtime/program_end.h"

namespace {

class FieldEditors : public FieldsFixture {};

TEST_F(FieldEditors, BoundsFormatsAndTheValueAsShown) {
    struct Case {
        std::vector<std::string> script;
        const char* desc;
        float current, low, high;
        float value;
        int beeps;
    } cases[] = {
        // I3 with the bounds 1 and 100: 150 beeps and the old value comes back; 50 is taken.
        {{"type 150", "key Enter", "type 50", "key Enter"}, "I3", 7, 1, 100, 50, 1},
        // F8.2 returns the value as shown.
        {{"type 3.14159", "key Enter"}, "F8.2", 0, -1e30f, 1e30f, 3.14f, 0},
        // An integer beyond 1000000000 in magnitude is refused on both sides.
        {{"type -2000000000", "key Enter", "type -5", "key Enter"}, "I12", 0, -1e30f, 1e30f, -5, 1},
        {{"type 2000000000", "key Enter", "key Esc"}, "I12", 4, -1e30f, 1e30f, 4, 1},
        // A number too wide for the format is an error of real fields.
        {{"type 123456", "key Enter", "type 12", "key Enter"}, "F6.2", 0, -1e30f, 1e30f, 12, 1},
        // An unreadable entry.
        {{"type 1-2", "key Enter", "key Esc"}, "F6.2", 1.5f, -1e30f, 1e30f, 1.5f, 1},
    };
    for (const Case& c : cases) {
        int code = -1;
        float value = -100;
        const Run run = RunScript(c.script, [&] {
            Numein(10, 5, static_cast<int>(std::strlen(c.desc)), c.desc, c.current, 0, code, 0,
                   value, c.low, c.high);
        });
        EXPECT_FLOAT_EQ(value, c.value) << c.script[0];
        EXPECT_EQ(run.beeps, c.beeps) << c.script[0];
    }
}

TEST_F(FieldEditors, ShownTextsOfTheFormats) {
    struct Case {
        const char* desc;
        float value;
        const char* shown;
    } cases[] = {
        {"E10.3", 1234.5f, "  1234.500"},
        {"E10.3", 250000.0f, " 0.250E+06"},
        {"F8.2", 3.14159f, "    3.14"},
        {"I6", 3.5f, "     4"},
    };
    for (const Case& c : cases) {
        int code = -1;
        float value = 0;
        RunScript({"screen shown", "key Enter"}, [&] {
            Numein(10, 5, static_cast<int>(std::strlen(c.desc)), c.desc, c.value, 0, code, 1, value,
                   -1e30f, 1e30f);
            // A wait, in which the screen is written.
            int scan = 0, ch = 0, event = 0;
            char text[81] = {};
            PollWindowEvent(scan, ch, event, text);
        });
        EXPECT_EQ(code, 4);
        const std::string row = ScreenRow("shown", 5);
        EXPECT_EQ(row.substr(9, std::strlen(c.shown)), c.shown) << c.desc;
    }
}

TEST_F(FieldEditors, LoadMarks) {
    struct Case {
        int number;
        std::string mark;
    } cases[] = {
        {12, " V12 "}, {-3, std::string(" \x9A") + "3  "}, {100000, " V   "}, {99999, " V999"}};
    for (const Case& c : cases) {
        loadMenu.loadNumber = c.number;
        char mark[5];
        FormatFieldLoadMark(mark, 5);
        EXPECT_EQ(std::string(mark, 5), c.mark) << c.number;
    }
}

TEST_F(FieldEditors, OnlyAFieldAllowedToBindTakesALoad) {
    // The load-transfer command (menu 120, greyed elsewhere) binds the edited field only when
    // its caller allowed it; a load number left over from an earlier field is not this field's.
    struct Case {
        int permission, leftOver;
        std::vector<std::string> script;
        int loadNumber;     // the field's load number after the edit
        const char* shown;  // the field's cells (columns 10 to 15 of row 5, trailing blanks cut)
    } cases[] = {
        {0, 1, {"menu 120", "type 5", "key Enter", "screen after", "key Enter"}, 0, "     5"},
        {0, -3, {"type 7", "key Enter", "screen after", "key Enter"}, 0, "     7"},
        {1, 0, {"menu 120", "screen after", "key Enter"}, 1, " V1"},
    };
    for (const Case& c : cases) {
        int code = -1;
        float value = 0;
        RunScript(c.script, [&] {
            loadMenu.loadNumber = c.leftOver;
            loadMenu.bindPermission = c.permission;
            Numein(10, 5, 2, "I6", 0, 0, code, 0, value, -1e30f, 1e30f);
            // A wait, in which the screen is written.
            int scan = 0, ch = 0, event = 0;
            char text[81] = {};
            PollWindowEvent(scan, ch, event, text);
        });
        EXPECT_EQ(loadMenu.loadNumber, c.loadNumber) << c.script[0];
        EXPECT_EQ(loadMenu.bindPermission, 0) << "cleared after the field";
        EXPECT_EQ(ScreenRow("after", 5).substr(9, 6), c.shown) << c.permission << c.leftOver;
    }
}

TEST_F(FieldEditors, ChoiceOfABoundFieldIsTitledByItsKindAndNumber) {
    // The bound-load choice names the binding: "Übernommene Last Nr. n" for a transferred load,
    // "Übernommener Wert Nr. n" for a typed value. OK and the close box (the front end's result
    // 0, which the headless script gives with "cancel") keep the binding, "Lösen" (1021) removes
    // it.
    struct Case {
        int number;
        const char* answer;
        const char* title;
        int kept;
    } cases[] = {
        {3, "1", "dialog 122 Übernommene Last Nr. 3 |", 1},
        {-12, "1", "dialog 122 Übernommener Wert Nr. 12 |", 1},
        {5, "1021", "dialog 122 Übernommene Last Nr. 5 |", 0},
        {7, "cancel", "dialog 122 Übernommene Last Nr. 7 |", 1},
        {-4, "0", "dialog 122 Übernommener Wert Nr. 4 |", 1},
    };
    for (const Case& c : cases) {
        int result = -1;
        const Run run = RunScript({std::string("answer ") + c.answer, "key Enter"}, [&] {
            int number = c.number;
            result = LoadTransferChoiceProc(number);
        });
        const std::string log = ReadFile(work / "headless.log") + run.stderrText;
        EXPECT_NE(log.find(c.title), std::string::npos) << log;
        EXPECT_EQ(result, c.kept) << c.number;
    }
}

TEST_F(FieldEditors, FreeLoadNumbers) {
    int negative = 0, positive = 0;
    FindFreeLoadNumbers({1, 2, -1}, 10, negative, positive);
    EXPECT_EQ(negative, -(-2));
    EXPECT_EQ(positive, 3);
    // Every number used: the outputs stay.
    negative = positive = 77;
    FindFreeLoadNumbers({1, 2, -1, -2}, 2, negative, positive);
    EXPECT_EQ(negative, 77);
    EXPECT_EQ(positive, 77);
}

TEST_F(FieldEditors, WrongCallsStopTheProgram) {
    struct Case {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[] {
             int c;
             float v;
             Numein(1, 1, 5, "F25.3", 0, 0, c, 0, v, 0, 1);
         },
         "*F*NUMEIN: NFW>19"},
        {[] {
             int c;
             float v;
             Numein(1, 1, 4, "I123", 0, 0, c, 0, v, 0, 1);
         },
         "*F*NUMEIN: NCH>3"},
        {[] {
             int c;
             float v;
             Numein(1, 1, 4, "X6.1", 0, 0, c, 0, v, 0, 1);
         },
         "NUMEIN: F/I-FMT"},
        {[] {
             int c;
             char t[2] = " ";
             Alfein(1, 1, 0, t, " ", c, 0, t);
         },
         "*F*ALFEIN: NCH<0"},
        {[] {
             int c;
             char t[2] = " ";
             Alfein(-1, 1, 1, t, " ", c, 0, t);
         },
         "*F*ALFEIN: NSPALT<0"},
        {[] {
             int c;
             char t[2] = " ";
             Alfein(1, -1, 1, t, " ", c, 0, t);
         },
         "*F*ALFEIN: NZEIL<0"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_THROW(c.call(), rt::ProgramEnded) << c.message;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

}  // namespace
