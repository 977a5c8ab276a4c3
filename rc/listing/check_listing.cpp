// Second half of the result listing: the capacity, strain, stress, crack and prescribed-strain
// tables, each for the cuts that ask for the check and as the option word asks, with the
// corner-point tables and the result pictures of the rows of each check kind in between.
#include "rc/listing/check_listing.h"

#include <cstring>
#include <string>

#include "lib/project/listing_control.h"
#include "lib/project/record_store.h"
#include "rc/listing/error_listing.h"
#include "rc/listing/listing_tables.h"
#include "rc/listing/print_line.h"
#include "rc/listing/result_lookup.h"
#include "rc/listing/result_pictures.h"
#include "rc/listing/result_store.h"
#include "rc/section/input_listing.h"
#include "rc/section/sbcom.h"
#include "runtime/codepage.h"

using namespace rclisting;

namespace {

// Walks the cuts and their rows for each check kind, finds each row's element in the result store
// stbres and prints it through one shared work line. Stbvs2 decides which tables, corner points
// and pictures appear. Table takes the constants of a kind from Kind, prints the head, then looks
// up each row and passes the element's position p to RowValues or CrackRow. The work line keeps
// its fields until it is blanked, so each printed line is followed by BlankWorkLine. Angles held
// in radians are divided by the constant below, so 0.7854 prints as 45.00.
constexpr float kDegreePerRadian = 0.017453292f;

// Store positions count from 1, so position k is A[k - 1]. A position outside the store yields 0
// instead of a read past the array.
float Word(int k) { return k >= 1 && k <= kResultStoreWords ? stbres.A[k - 1] : 0.0f; }

enum class Check { Capacity, Strain, Stress, Crack, Prescribed };

// bit is tested against both the cut's modes and the row's mode word; type and combination are
// part of the key of the stored element; bodyWidth is the printed width of a value line.
struct TableKind {
    int bit, type, combination, mask, heading, value, selector, bodyWidth;
};

// Stress and Crack share bit, type and combination, so both tables read the same stored elements
// and differ in mask, heading and layout. Prescribed leaves the switch and takes the final return,
// which gives every path a value.
TableKind Kind(Check c) {
    switch (c) {
        case Check::Capacity:
            return {0x04, 17, 9, 120, 10, 7, 1, 66};
        case Check::Strain:
            return {0x08, 18, 9, 130, 11, 6, 1, 45};
        case Check::Stress:
            return {0x10, 19, 13, 140, 12, 6, 5, 60};
        case Check::Crack:
            return {0x10, 19, 13, 71, 13, 6, 5, 40};
        case Check::Prescribed:
            break;
    }
    return {0x20, 20, 30, 150, 14, 6, 8, 66};
}

void Head(Check c) {
    const int F = sbcom.forceUnit;
    switch (c) {
        case Check::Capacity:
            PrintMaskLine(2, 66);
            PrintMaskLine(3, 66);
            PrintMaskLine(4 + F, 60);
            break;
        case Check::Strain:
            PrintMaskLine(2, 45);
            PrintMaskLine(3, 45);
            break;
        case Check::Stress:
            PrintMaskLine(2, 60);
            PrintMaskLine(3, 60);
            break;
        case Check::Crack:
            PrintMaskLine(2, 40);
            PrintMaskLine(3, 40);
            break;
        case Check::Prescribed:
            PrintMaskLine(2, 66);
            PrintMaskLine(3 + F, 66);
            break;
    }
}

// The values of one row of a check table from the entry at p.
void RowValues(Check c, int r, int p) {
    // Forces from the input rows and from the store are divided by the same divisor, so both
    // appear in one unit. Strains are printed as stored.
    const float f = ForceDivisor();
    const std::string F = ForceFormat(7);
    switch (c) {
        case Check::Capacity:
            PutField(11, F, {RowValue(r, 1) / f});
            PutField(18, F, {RowValue(r, 2) / f});
            PutField(25, F, {RowValue(r, 3) / f});
            PutField(33, F, {Word(p + 5) / f});
            // The second and third stored forces change sign for printing, here and in the
            // Prescribed case; the first keeps its sign.
            PutField(40, F, {-Word(p + 6) / f});
            PutField(47, F, {-Word(p + 7) / f});
            PutField(56, "(F4.2)", {Word(p + 21)});
            PutField(61, "(F6.3)", {Word(p + 2)});
            break;
        case Check::Strain:
            PutField(14, "(F6.3)", {Word(p + 6)});
            PutField(22, "(F6.3)", {Word(p + 7)});
            PutField(30, "(F6.3)", {Word(p + 8)});
            PutField(38, "(F7.2)", {Word(p + 10) / kDegreePerRadian});
            break;
        case Check::Stress:
            PutField(13, "(F6.3)", {Word(p + 6)});
            PutField(20, "(F6.3)", {Word(p + 7)});
            PutField(27, "(F6.3)", {Word(p + 8)});
            PutField(34, "(F7.2)", {Word(p + 10) / kDegreePerRadian});
            PutField(42, "(F7.3)", {Word(p + 11) / 1000});
            PutField(50, "(F8.3)", {Word(p + 12) / 1000});
            break;
        case Check::Prescribed:
            PutField(14, "(F6.3)", {RowValue(r, 1)});
            PutField(21, "(F6.3)", {RowValue(r, 2)});
            PutField(28, "(F6.3)", {RowValue(r, 4)});
            // Row value 3 is printed without the radian conversion that the stored angles of the
            // Strain and Stress cases get.
            PutField(36, "(F7.2)", {RowValue(r, 3)});
            PutField(44, F, {Word(p + 1) / f});
            PutField(52, F, {-Word(p + 2) / f});
            PutField(60, F, {-Word(p + 3) / f});
            break;
        case Check::Crack:
            break;
    }
}

// The crack line of a row: the limit diameter and spacing, or the no-result text; the note on
// sections outside the crack tables after the last row of a cut.
void CrackRow(int i, int j, int r, int s, int p) {
    int d = 0, a = 0;
    // One store cell holds both whole numbers, and Mseqri splits it into d and a. The index is p +
    // 2 counted from 1, as in Word, but without its range check, so p must come from a successful
    // lookup.
    Mseqri(stbres.A[p + 2 - 1], d, a);
    int q156 = 0, q155 = 0, state = 0;
    // Runs before anything is printed because state chooses between the values and the no-result
    // text. In Table the call follows the printed row and its state is not used.
    Stberr(i, 5, 19, j, 0, r, q156, q155, state);
    if (state == 0) {
        PutField(17, "(I2)", {d});
        PutField(25, "(I2)", {a});
        PutField(33, "(F4.2)", {RowValue(r, 7)});
        PrintWorkLine(40);
        BlankWorkLine();
        if (j == sbcom.cutRowCount[i - 1] && SectionTypeOf(s) > 4) {
            PutField(1, "(A26,I1,A39)",
                     {rt::oem("HINWEIS: Für Schnitt Nr.  "), i,
                      rt::oem(" liegt kein QS-Typ gemäß Heft 400 vor !")});
            PrintWorkLine(66);
            BlankWorkLine();
        }
    } else {
        PutField(17, "(A43)", {std::string("Kein Ergebnis, da Spannungs-NW fehlerhaft !")});
        PrintWorkLine(66);
        BlankWorkLine();
    }
}

void Table(Check c) {
    const TableKind k = Kind(c);
    ReadTextMask(k.mask);
    PrintEmptyLine();
    ControlLine(26, 0);
    ControlLine(9, k.value);
    Abschn(k.heading);
    ReadTextMask(k.mask);
    BeginHead();
    Head(c);
    EndHead();

    BlankWorkLine();
    for (int i = 1; i <= sbcom.cutCount; ++i) {
        if ((sbcom.cutModes[i - 1] & k.bit) == 0) continue;
        // The section number is taken from the cut's first row and stands for the whole cut.
        const int s = RowSection(sbcom.firstRow[i - 1]);
        // Written once per cut and cleared with the first printed line, so later rows of the same
        // cut show only their own number.
        PutField(1, "(I2,I4)", {i, s});
        for (int j = 1; j <= sbcom.cutRowCount[i - 1]; ++j) {
            // Rows of a cut lie one after another: with first row 5, the third row (j = 3) is row
            // 7. A cut may mix kinds, so the row's own mode word is tested as well as the cut's.
            const int r = sbcom.firstRow[i - 1] + j - 1;
            if (r < 1 || r > kMaxRows || (sbcom.row(r).modeWord() & k.bit) == 0) continue;
            PutField(7, "(i3)", {j});
            int found = 0, status = 0, p = 0;
            FindResultElement(kResultStoreWords, stbres.A, 0, stbres.D, kResultKeyLength,
                              stbres.KSCHL, found, status, i, k.type, k.combination, j, p);
            // A row without a usable element prints nothing; p must not be used after this
            // failure. The fields already set stay in the work line, and the next row overwrites
            // the row number.
            if (found == 0 || status != 0) continue;
            if (c == Check::Crack) {
                // CrackRow prints and blanks its own lines, so the general output below must be
                // skipped.
                CrackRow(i, j, r, s, p);
                continue;
            }
            RowValues(c, r, p);
            PrintWorkLine(k.bodyWidth);
            BlankWorkLine();
            int q156 = 0, q155 = 0, state = 1;
            Stberr(i, k.selector, k.type, j, k.mask, r, q156, q155, state);
        }
    }
    CloseTable();
}

void Pictures(int selector) {
    RowResultPictures(kResultStoreWords, stbres.A, 0, stbres.D, kResultKeyLength, stbres.KSCHL,
                      stbres.found, stbres.status, selector);
}

void Corners(int selector) {
    CornerPointTable(kResultStoreWords, stbres.A, 0, stbres.D, kResultKeyLength, stbres.KSCHL,
                     stbres.found, stbres.status, selector);
}

}  // namespace

void Stbvs2() {
    // 1. Data elements, status 0.
    const int want[5] = {0, 0, 0, 1, 0};
    // Copies five integers over the start of the shared key before any picture or corner table
    // receives it.
    std::memcpy(stbres.KSCHL, want, sizeof want);
    stbres.status = 0;
    const std::int32_t option = sbcom.optionWord;
    BlankWorkLine();

    // 2. The design rows' corner points and pictures before all tables.
    if (option & 0x10000000) Corners(2);
    if (option & 0x800000) Pictures(2);

    // 3. The cuts of each check kind.
    int counted[4] = {};
    // A cut counts once for each kind it asks for: mode 0x14 contains 0x04 and 0x10 and so raises
    // counted[0] and counted[2]. Only zero or non-zero matters below, where a kind that no cut
    // uses gets neither table nor pictures.
    for (int i = 1; i <= sbcom.cutCount; ++i)
        for (int b = 0; b < 4; ++b)
            if (sbcom.cutModes[i - 1] & (0x04 << b)) ++counted[b];

    // 4. to 7.
    if (counted[0]) {
        if (option & 0x20000) Table(Check::Capacity);
        if (option & 0x01000000) Pictures(4);
    }
    if (counted[1]) {
        if (option & 0x40000) Table(Check::Strain);
        if (option & 0x02000000) Pictures(8);
    }
    if (counted[2]) {
        // The crack table and these corner points depend on the stress table's bit too: with
        // 0x80000 clear neither appears, even if 0x10000000 is set. The pictures have their own
        // bit and can come without the table.
        if (option & 0x80000) {
            Table(Check::Stress);
            if (sbcom.crackInput == 1) Table(Check::Crack);
            if (option & 0x10000000) Corners(16);
        }
        if (option & 0x04000000) Pictures(16);
    }
    if (counted[3]) {
        if (option & 0x100000) Table(Check::Prescribed);
        if (option & 0x08000000) Pictures(32);
    }
}
