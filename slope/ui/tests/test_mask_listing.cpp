// The mask listing: a small description printed into a listing file, with the keep-together item
// ". n", the empty-line item ".", a heading row over "=====", an empty row, the controls around
// the last block of texts, fields by type (a switched-off field blank, CHAR(0) in a text shown
// as a blank), and the second call for the next table row, which prints only the fields.
#include "slope/ui/tests/slope_mask_fixture.h"

#include "lib/project/comdru.h"
#include "runtime/codepage.h"
#include "runtime/units.h"
#include "slope/ui/mask_listing.h"

namespace {

constexpr int kPrintUnit = 61;

class MaskListing : public SlopeMaskFixture {
protected:
    fs::path listing;

    void SetUp() override {
        SlopeMaskFixture::SetUp();
        Pool({"Titel", ". 5", ". 1", rt::utf8_to_cp850("Überschrift für ä"), "=====", "Wert", "Nr.",
              "."});
        listing = work / "listing.txt";
        rt::OpenOptions options;
        options.status = rt::OpenStatus::Unknown;
        ASSERT_EQ(rt::open_unit(kPrintUnit, listing.string(), options), 0);
        comdru.printUnit = kPrintUnit;
    }

    std::vector<std::string> Lines() {
        rt::close_unit(kPrintUnit);
        std::vector<std::string> lines;
        std::ifstream in(listing, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    static void Text(int number, int row, int column) {
        Txtbrk& t = txtbrk;
        ++t.ntxt;
        t.txtno[t.ntxt] = number;
        t.txtrow[t.ntxt] = row;
        t.txtcol[t.ntxt] = column;
    }

    static void Field(int type, int row, int column, const char* format) {
        Txtbrk& t = txtbrk;
        const int k = ++t.nfld;
        t.ftyp[k] = type;
        t.frow[k] = row;
        t.fcol[k] = column;
        std::memset(t.ffmt[k], ' ', 79);
        std::memcpy(t.ffmt[k], format, std::strlen(format));
        t.fon[k] = 1;
    }

    static void Print(int& first) {
        Txtbrk& t = txtbrk;
        Outmsk(t.ntxt, t.txtno, t.txtrow, t.txtcol, t.nfld, t.frow, t.fcol, t.ffmt, t.flen, t.ftyp,
               t.fint, t.freal, t.fdbl, t.fstr, t.fon, first);
    }
};

TEST_F(MaskListing, ControlItemsHeadingsAndFieldsOfTheFirstAndTheNextRow) {
    Text(2, 1, 1);  // ". 5"
    Text(1, 2, 3);
    Text(4, 3, 1);  // the heading over
    Text(5, 4, 1);  // "====="
    Text(8, 5, 1);  // "."
    Text(7, 7, 2);  // the last block of texts: row 7 alone (row 6 is empty)
    Text(6, 7, 10);
    Field(1, 8, 2, "(I3)");
    txtbrk.fint[1] = 7;
    Field(2, 8, 10, "(F6.2)");
    txtbrk.freal[2] = 1.5f;
    Field(9, 8, 20, "(10A1)");
    txtbrk.flen[3] = 10;
    std::memcpy(txtbrk.fstr[3], "ab\0cd", 6);
    Field(2, 8, 40, "(F6.2)");
    txtbrk.freal[4] = 9.0f;
    txtbrk.fon[4] = 0;

    int first = 1;
    Print(first);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(txtbrk.ntxt, 0);
    txtbrk.fint[1] = 8;
    txtbrk.freal[2] = -2.25f;
    Print(first);

    const std::vector<std::string> expected = {
        " ",                // ". 5": an empty line
        "\\   9   5   1 ",  // and the keep-together control for 5 lines
        "  Titel",
        "\\  30   0  17" + rt::utf8_to_cp850("ÜBERSCHRIFT FÜR Ä"),  // "=====" row not printed
        " ",                                                        // "."
        " ",                                                        // the empty row 6
        "\\  13   0   1 ",
        " Nr.     Wert",
        "\\  14   0   1 ",
        "   7       1.50    ab cd",
        "   8      -2.25    ab cd",  // the next row: fields only
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(MaskListing, KeepTogetherOfOneLineIsOnlyAnEmptyLine) {
    Text(3, 1, 1);  // ". 1"
    Field(1, 2, 4, "(I2)");
    txtbrk.fint[1] = 12;
    int first = 1;
    Print(first);
    // The keep-together row was the only text row: no block of texts is left to mark.
    const std::vector<std::string> expected = {" ", "   12"};
    EXPECT_EQ(Lines(), expected);
}

// The "=====" under a heading makes it a heading wherever it starts; the underline row itself is
// left out when its characters 2 to 4 are "=" (the underline from column 1 or 2), and printed
// when it starts further in (the water zones' underline from column 4).
TEST_F(MaskListing, UnderlineOfAHeadingIsLeftOutOnlyFromItsFirstColumns) {
    const std::string heading = "\\  30   0  17" + rt::utf8_to_cp850("ÜBERSCHRIFT FÜR Ä");
    const struct {
        int column;
        std::vector<std::string> lines;
    } cases[] = {
        {1, {heading, "   Wert"}},
        {2, {heading, "   Wert"}},
        {3, {heading, "  =====", "   Wert"}},
        {4, {heading, "   =====", "   Wert"}},
        {13, {heading, "            =====", "   Wert"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        txtbrk.ntxt = txtbrk.nfld = 0;
        Text(4, 1, 1);         // the heading
        Text(5, 2, c.column);  // "====="
        Text(6, 3, 4);         // "Wert"
        int first = 0;
        Print(first);
        EXPECT_EQ(Lines(), c.lines);
        rt::OpenOptions options;
        options.status = rt::OpenStatus::Unknown;
        ASSERT_EQ(rt::open_unit(kPrintUnit, listing.string(), options), 0);
    }
}

TEST_F(MaskListing, AChoiceListsItsTextAndAChoiceBeyondItsListNone) {
    // A choice among pool texts 6 and 7 ("Wert", "Nr."), given as 6007; one row per stored choice.
    const struct {
        int choice;
        const char* listed;
    } cases[] = {{1, "   Wert"}, {2, "   Nr."}, {3, ""}, {0, ""}, {-5, ""}, {2147483647, ""}};
    int row = 0;
    for (const auto& c : cases) {
        Field(5, ++row, 4, "(A4)");
        txtbrk.freal[row] = 6007;
        txtbrk.fint[row] = c.choice;
    }
    int first = 1;
    Print(first);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ(lines[k], cases[k].listed) << "choice " << cases[k].choice;
}

}  // namespace
