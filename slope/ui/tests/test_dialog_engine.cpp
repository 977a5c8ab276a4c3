// A small mask described in the test runs in the dialog engine: the title and texts drawn, the
// values typed stored in the field values, a bound check refusing a value with its text, and
// the end codes of Esc and PgDn; hidden and frozen fields; the bound check's conditions.
#include "slope/ui/tests/slope_mask_fixture.h"

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/status_line.h"
#include "slope/ui/dialog_engine.h"
#include "slope/ui/field_editor.h"
#include "slope/ui/mask_description.h"

namespace {

class DialogEngine : public SlopeMaskFixture {
protected:
    void SetUp() override {
        SlopeMaskFixture::SetUp();
        ResetDialogEngine();
        ResetFieldEditor();
        Pool({"BOESCHUNG", "Hoehe", "Anzahl", "Name", "Wert zu klein", "ja", "nein", "Sand", "Kies",
              "Ton"});
    }

    static void Field(int k, int type, int row, int col, const char* format) {
        txtbrk.ftyp[k] = type;
        txtbrk.frow[k] = row;
        txtbrk.fcol[k] = col;
        txtbrk.ford[k] = k;
        txtbrk.fpick[k] = 0;
        std::memset(txtbrk.ffmt[k], ' ', 80);
        std::memcpy(txtbrk.ffmt[k], format, std::strlen(format));
    }

    // The mask as a slope mask describes itself: three texts under a title, a real, an
    // integer and a text field, and a choice of soils.
    static void Describe() {
        txtbrk.ntxt = 5;
        const int no[] = {0, 1, 2, 3, 4, 0};
        const int row[] = {0, 3, 6, 7, 8, 9};
        for (int i = 1; i <= 5; ++i) {
            txtbrk.txtno[i] = no[i];
            txtbrk.txtrow[i] = row[i];
            txtbrk.txtcol[i] = i == 1 ? 30 : 3;
        }
        txtbrk.nfld = 4;
        Field(1, 2, 6, 20, "(F7.2)");
        Field(2, 1, 7, 20, "(I3)");
        Field(3, 4, 8, 20, "(10A1)");
        Field(4, 5, 9, 20, "(I2)");
        Bral04();
        txtbrk.freal[1] = 1.5f;
        txtbrk.fint[2] = 4;
        std::strcpy(txtbrk.fstr[3], "alt");
        txtbrk.freal[4] = 8010.0f;
        txtbrk.fint[4] = 1;
        Bral01(500, txtbrk.nfld, txtbrk.fhelp, txtbrk.fon, txtbrk.ford, txtbrk.fseq, txtbrk.fshown,
               txtbrk.fnoval);
        txtbrk.flim[1] = 2.0f;
        txtbrk.titlebox = 1;
        txtbrk.curpos = 0;
    }

    // The mask's own driver: the first pass, then editing with the bound check of field 1; the
    // mask's end code (3 Esc, 0 PgDn).
    static int Drive(int& refusals) {
        int mode = 1;
        int counter = 0;
        for (int guard = 0; guard < 100; ++guard) {
            RunMask(nullptr, 0, mode, 0);
            int code = mskcom.endCode;
            if (code == 3) return 3;
            if (code == 1 && mode == 2) return 0;
            int error = 0;
            if (txtbrk.fseq[txtbrk.curpos] == 1)
                Bral03(1, 5, 5, error, 10, 1, "+---", txtbrk.fon, txtbrk.ftyp, txtbrk.fint,
                       txtbrk.freal, txtbrk.fdbl, txtbrk.flim, mode, counter);
            if (error != 0) {
                ++refusals;
                continue;  // the field stays current
            }
            if (code == 2)
                txtbrk.curpos = std::max(txtbrk.curpos - 1, 1);
            else
                ++txtbrk.curpos;
            if (txtbrk.curpos > txtbrk.nfld) {
                if (mode == 1) Endc(mode, code);
                txtbrk.curpos = 1;
            }
        }
        return -1;
    }
};

TEST_F(DialogEngine, TypedValuesLandInTheFieldsAndTheBoundRefuses) {
    int refusals = 0, end = -1;
    RunScript({"screen first", "type 1", "key Enter", "screen refused", "key Enter", "type 12.5",
               "key Enter", "type 7", "key Enter", "type Hang", "key Enter", "type 2", "key Enter",
               "screen done", "key PgDn"},
              [&] {
                  Describe();
                  end = Drive(refusals);
              });
    EXPECT_EQ(end, 0);
    EXPECT_EQ(refusals, 1);
    EXPECT_FLOAT_EQ(txtbrk.freal[1], 12.5f);
    EXPECT_EQ(txtbrk.fint[2], 7);
    EXPECT_STREQ(txtbrk.fstr[3], "Hang");
    EXPECT_EQ(txtbrk.fint[4], 2);
    EXPECT_EQ(txtbrk.fnoval[1], 0);
    // Title, texts and values of the first pass.
    EXPECT_NE(ScreenRow("first", 1).find("BOESCHUNG"), std::string::npos);
    EXPECT_NE(ScreenRow("first", 4).find("Hoehe"), std::string::npos);
    EXPECT_NE(ScreenRow("first", 4).find("1.50"), std::string::npos);
    EXPECT_NE(ScreenRow("first", 6).find("alt"), std::string::npos);
    EXPECT_NE(ScreenRow("first", 7).find("Sand"), std::string::npos);
    // The refusal shows the numbered text.
    bool shown = false;
    for (int r = 1; r <= 25; ++r)
        shown = shown || ScreenRow("refused", r).find("Wert zu klein") != std::string::npos;
    EXPECT_TRUE(shown);
    EXPECT_NE(ScreenRow("done", 7).find("Kies"), std::string::npos);
}

TEST_F(DialogEngine, EscLeavesWithEndCode3AndKeepsTheValue) {
    int refusals = 0, end = -1;
    RunScript({"type 9", "key Esc"}, [&] {
        Describe();
        end = Drive(refusals);
    });
    EXPECT_EQ(end, 3);
    EXPECT_FLOAT_EQ(txtbrk.freal[1], 1.5f);
}

TEST_F(DialogEngine, NumberLeftWithTheArrowIsNotStored) {
    int refusals = 0, end = -1;
    RunScript({"type 33", "key Down", "key Esc"}, [&] {
        Describe();
        txtbrk.flim[1] = 0;
        end = Drive(refusals);
    });
    EXPECT_EQ(end, 3);
    EXPECT_FLOAT_EQ(txtbrk.freal[1], 1.5f);
}

TEST_F(DialogEngine, HiddenFieldsAreBlankedFrozenFieldsKept) {
    RunScript({"screen hidden", "key Esc"}, [&] {
        Describe();
        int mode = 1;
        for (int p = 1; p <= 4; ++p) {
            txtbrk.curpos = p;
            RunMask(nullptr, 0, mode, 0);
        }
        txtbrk.fon[2] = 0;
        txtbrk.fon[3] = -1;
        mode = 2;
        txtbrk.curpos = 4;
        RunMask(nullptr, 0, mode, 0);
    });
    EXPECT_EQ(ScreenRow("hidden", 5).find("4"), std::string::npos) << ScreenRow("hidden", 5);
    EXPECT_NE(ScreenRow("hidden", 6).find("alt"), std::string::npos);
}

TEST_F(DialogEngine, SwitchHotkeysFollowTheEditOrder) {
    RunScript({"screen sw", "key Esc", "screen one", "key Esc"}, [&] {
        txtbrk.ntxt = 0;
        txtbrk.nfld = 27;
        for (int k = 1; k <= 26; ++k) Field(k, 10, 4, 2 * k, "(I1)");
        Field(26, 11, 12, 30, "(I1)");
        Field(27, 11, 10, 30, "(I1)");
        txtbrk.fint[27] = 1;
        Bral04();
        Bral01(500, txtbrk.nfld, txtbrk.fhelp, txtbrk.fon, txtbrk.ford, txtbrk.fseq, txtbrk.fshown,
               txtbrk.fnoval);
        txtbrk.curpos = 27;
        int mode = 2;
        RunMask(nullptr, 0, mode, 0);
        EXPECT_EQ(mskcom.endCode, 4);
        Lmtama();
        // The only switch of a mask shows "J".
        txtbrk.ftyp[26] = 10;
        txtbrk.fshown[27] = 0;
        RunMask(nullptr, 0, mode, 0);
        Lmtama();
    });
    EXPECT_EQ(ScreenRow("sw", 8).find("1"), 30u) << ScreenRow("sw", 8);
    EXPECT_EQ(ScreenRow("one", 8).find("J"), 30u) << ScreenRow("one", 8);
    EXPECT_EQ(txtbrk.fint[27], 1);
    EXPECT_EQ(txtbrk.fshown[27], 3);
}

TEST(FieldEditorBoundCheck, ReportsOnlyWhatIsChecked) {
    ResetTxtbrk();
    txtbrk.ftyp[1] = 1;
    txtbrk.fon[1] = 1;
    txtbrk.fint[1] = 5;
    txtbrk.flim[1] = 10;
    struct Case {
        int kind, minimum, mode;
        const char* check;
        int before;
        int error;
    };
    for (const Case c :
         {Case{1, 10, 2, "+", 0, 1}, Case{2, 10, 2, "+", 0, 0}, Case{1, 10, 2, "-", 0, 0},
          Case{1, 10, 1, "+", 0, 0}, Case{1, 9, 2, "+", 0, 0}}) {
        int error = 0, counter = 3;  // a fourth error: no message box
        Bral03(c.kind, 5, 5, error, c.minimum, 1, c.check, txtbrk.fon, txtbrk.ftyp, txtbrk.fint,
               txtbrk.freal, txtbrk.fdbl, txtbrk.flim, c.mode, counter);
        EXPECT_EQ(error, c.error) << c.kind << c.check << c.mode << c.minimum;
        EXPECT_EQ(counter, 3 + c.error);
    }
}

// Choice lists beyond the short list: a range of 30 soils shows 12 entries at a time (typing
// the number of the last entry shown pages down by 10, any other number is the choice), and an
// entry "#####.##" asks for a number of that form, stored in the field's double value.
class LongChoices : public DialogEngine {
protected:
    void SetUp() override {
        DialogEngine::SetUp();
        std::vector<std::string> texts = {"BOEDEN", "Wert zu klein"};
        for (int n = 1; n <= 30; ++n) texts.push_back("Boden " + std::to_string(n));
        texts.insert(texts.end(), {"fest", "#####.##"});
        Pool(texts);  // the soils are texts 3 to 32, the number entry text 34
    }
    static void Describe() {
        txtbrk.ntxt = 1;
        txtbrk.txtno[1] = 1;
        txtbrk.txtrow[1] = 3;
        txtbrk.txtcol[1] = 30;
        txtbrk.nfld = 2;
        Field(1, 5, 6, 10, "(I2)");
        Field(2, 5, 20, 10, "(I2)");
        Bral04();
        txtbrk.freal[1] = 3032.0f;
        txtbrk.fint[1] = 1;
        txtbrk.freal[2] = 33034.0f;
        txtbrk.fint[2] = 1;
        Bral01(500, txtbrk.nfld, txtbrk.fhelp, txtbrk.fon, txtbrk.ford, txtbrk.fseq, txtbrk.fshown,
               txtbrk.fnoval);
        txtbrk.titlebox = 1;
        txtbrk.curpos = 0;
    }
    static std::string Rows(LongChoices& f, const std::string& screen) {
        std::string all;
        for (int r = 1; r <= 25; ++r) all += f.ScreenRow(screen, r) + "\n";
        return all;
    }
};

TEST_F(LongChoices, PagedListAndNumberEntry) {
    int refusals = 0, end = -1;
    RunScript({"screen first", "type 12", "key Enter", "screen paged", "type 25", "key Enter",
               "type 2", "type 12.5", "key Enter", "screen number", "key PgDn"},
              [&] {
                  Describe();
                  end = Drive(refusals);
              });
    EXPECT_EQ(end, 0);
    // The first window: entries 1 to 12, the last line an arrow down in place of "Boden 12".
    const std::string first = Rows(*this, "first");
    EXPECT_NE(first.find("Boden 11 11"), std::string::npos) << first;
    EXPECT_EQ(first.find("Boden 12"), std::string::npos) << first;
    // Paged down by 10: entries 11 to 22, an arrow up in place of entry 11, down for entry 22.
    const std::string paged = Rows(*this, "paged");
    EXPECT_NE(paged.find("Boden 21 21"), std::string::npos) << paged;
    EXPECT_NE(paged.find("Boden 12 12"), std::string::npos) << paged;
    EXPECT_EQ(paged.find("Boden 11"), std::string::npos) << paged;
    EXPECT_EQ(paged.find("Boden 22"), std::string::npos) << paged;
    // 25 is the choice, though not shown; the number entry holds 12.5, shown in its form.
    EXPECT_EQ(txtbrk.fint[1], 25);
    EXPECT_EQ(txtbrk.fint[2], 2);
    EXPECT_DOUBLE_EQ(txtbrk.fdbl[2], 12.5);
    EXPECT_NE(ScreenRow("number", 18).find("   12.50"), std::string::npos)
        << ScreenRow("number", 18);
    EXPECT_EQ(ScreenRow("number", 18).find('#'), std::string::npos);
}

}  // namespace
