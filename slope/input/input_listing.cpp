// Tirvl, Geninp and tirv32w: the input listing of a slope position. The stored model is read
// from ARB1; each block is described like a mask (numbered texts and formatted fields) and
// printed through the mask listing, once or once per table row; the pictures of the system,
// the water lines and the slip circles go into picture files of their own, announced in the
// listing by control lines.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "lib/maskui/status_line.h"
#include "lib/maskui/mskcom.h"
#include "lib/project/file_opener.h"
#include "lib/project/listing_control.h"
#include "runtime/codepage.h"
#include "slope/input/input_driver.h"
#include "slope/input/listing_pictures.h"
#include "slope/input/main_program.h"
#include "slope/input/mask_cycle.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/gracom.h"
#include "slope/ui/mask_listing.h"
#include "slope/ui/message_windows.h"
#include "slope/ui/picture_windows.h"
#include "slope/ui/txtbrk.h"

namespace {

using namespace slope_input;

// Prints the stored slope model as a listing, block by block. Tirvl reads the model and calls
// Geninp, which calls tirv32w. There each block calls Begin, adds its texts and fields to txtbrk,
// and is sent out by Print or PrintOnce. The description in txtbrk and the field counter are
// shared state, so a block must be printed before the next Begin clears it. ListFlag selects the
// blocks, and Switch holds back those whose input is not in use. The pictures come last, each
// through Picture with its own file.
Tirvcm& m = tirvcm;
Txtbrk& t = txtbrk;

// The block being described and its next field number.
int fieldCount = 0;

void Begin() {
    ClearDescription();
    fieldCount = 0;
}

// Fields are numbered from 1 in the order of the calls, and the returned number is the index at
// which the caller stores the value. A field that is not shown gets -1 in fon but still takes a
// number and a value.
int NewField(int type, int row, int column, const char* format, bool shown) {
    const int k = ++fieldCount;
    AddField(k, type, row, column, format, k, 0);
    t.fon[k] = shown ? 1 : -1;
    return k;
}

void Real(int row, int column, const char* format, float value, bool shown = true) {
    t.freal[NewField(2, row, column, format, shown)] = value;
}

void Int(int row, int column, const char* format, int value, bool shown = true) {
    t.fint[NewField(1, row, column, format, shown)] = value;
}

// The text first - 1 + value of a choice.
void Choice(int row, int column, int first, int last, int value, bool shown = true) {
    // Value 1 stands for the first text: with first 384 and last 387, value 3 gives text 386.
    const int k = NewField(5, row, column, "(I2)", shown);
    SetRange(k, first, last);
    t.fint[k] = value;
}

// The buffer of 80 bytes is cleared and at most 79 are copied, so the string ends in a zero byte.
// The copy does not stop at a zero in text, so text must really hold the bytes that length
// promises.
void Chars(int row, int column, const char* format, const char* text, int length, bool shown) {
    const int k = NewField(9, row, column, format, shown);
    std::memset(t.fstr[k], 0, 80);
    std::memcpy(t.fstr[k], text, static_cast<std::size_t>(std::min(length, 79)));
}

void Texts(std::initializer_list<std::array<int, 3>> items) {
    for (const auto& i : items) AddText(i[0], i[1], i[2]);
}

// Prints the block; in table mode the texts go with the first row only.
void Print(int& first) {
    // The row loops set first to 1 once and test it again for each row, so they rely on this call
    // to change it. If Print took a copy, the heading texts would be added to every row.
    Outmsk(t.ntxt, t.txtno, t.txtrow, t.txtcol, t.nfld, t.frow, t.fcol, t.ffmt, t.flen, t.ftyp,
           t.fint, t.freal, t.fdbl, t.fstr, t.fon, first);
}

void PrintOnce() {
    int first = 1;
    Print(first);
}

void EndOfTable() {
    int unused = 0;
    Zeilzn(15, 0, unused, 1, " ");
}

// A picture into a new position output file, announced by its control lines.
void Picture(void (*painter)()) {
    Fnwz7(2, "  ");
    char name[14], path[81];
    std::memset(name, ' ', sizeof name);
    std::memset(path, ' ', sizeof path);
    path[80] = '\0';
    int unit = 0, status = 0, pathLength = 0;
    // Only the name: the metafile writer opens the file itself and puts it in place at its
    // close, so the earlier picture stays until the new one is whole.
    Pofnz(0, name, 0, unit, status, path, pathLength);
    // The view points into the local path, which lives until the function returns and so outlasts
    // Graclo. The clamp keeps the view inside the buffer if Pofnz gives a length below 0 or above
    // 80.
    Grawou(23, std::string_view(path, static_cast<std::size_t>(std::clamp(pathLength, 0, 80))),
           unit, 23, 2);
    painter();
    Graclo(0);
    CloseUnit(unit, status);
    int unused = 0;
    // The fifth argument is the length of the text, 13 for this string and 15 for the next, so a
    // changed string needs a changed count. The control lines come after Graclo, so the listing
    // names a picture that is already closed.
    Zeilzn(27, 15, unused, 13, "80 10 10 21 0");
    Zeilzn(27, 5, unused, 15, "2 23 79 3 25 80");
    Zeilzn(27, 99, unused, 1, " ");
    Zeilzn(24, 21, unused, 1, " ");
    Zeilzn(25, 0, unused, 11, name);
}

void tirv32w() {
    const int lines = std::clamp(m.LineCount, 0, kMaxLines);
    const int* flag = m.ListFlag;
    const int* sw = m.Switch;
    if (flag[1] == 1) {
        // 1. Heading.
        Begin();
        Texts({{314, 5, 1}, {312, 6, 1}, {313, 7, 1}});
        PrintOnce();
        // 2. The points of every line.
        for (int i = 0; i <= lines; ++i) {
            // Set anew for each line, so every line gets a table with its own heading and its own
            // end.
            int first = 1;
            const int points = std::clamp(m.PointCount[i], 0, kMaxPoints);
            // A line without points still gets one row: j = 1 prints its number and name, while x
            // and y are switched off by points > 0.
            for (int j = 1; j <= std::max(points, 1); ++j) {
                Begin();
                if (first == 1) Texts({{316, 7, 1}, {315, 8, 4}});
                Int(9, 4, "(I3)", i, j == 1);
                Chars(9, 8, "(32A1)", m.LineName[i], 31, j == 1);
                Real(9, 48, "(F8.2)", m.LineX[i][j], points > 0);
                Real(9, 59, "(F8.2)", m.LineY[i][j], points > 0);
                Print(first);
            }
            EndOfTable();
        }
        // 3. Soils.
        {
            int first = 1;
            for (int i = 1; i <= lines; ++i) {
                Begin();
                if (first == 1)
                    Texts({{314, 7, 1},
                           {317, 9, 1},
                           {318, 10, 1},
                           {319, 12, 4},
                           {320, 13, 16},
                           {321, 14, 4}});
                Int(15, 9, "(I3)", i);
                // Entry 0 is a filler, so that k can index both the columns and SoilValue from 1.
                const int columns[6] = {0, 15, 25, 36, 48, 59};
                for (int k = 1; k <= 5; ++k) Real(15, columns[k], "(F8.2)", m.SoilValue[i][k]);
                Print(first);
            }
            // Without soil rows no table end is written, unlike the load, anchor and circle
            // tables, which write theirs even when empty.
            if (lines > 0) EndOfTable();
        }
        // 4. Switches.
        Begin();
        Texts({{322, 7, 1},
               {323, 9, 1},
               {324, 10, 1},
               {325, 12, 4},
               {326, 13, 4},
               {327, 14, 4},
               {18, 15, 4},
               {328, 16, 4},
               {20, 17, 4},
               {21, 18, 4}});
        // The order follows the texts above, not the switch numbers. For r = 4 the row is 16,
        // where text 328 names the anchors, and which[4] gives switch 8; r = 5 gives row 17 and
        // switch 5 for the vertical segments.
        const int which[7] = {1, 2, 3, 4, 8, 5, 6};
        for (int r = 0; r < 7; ++r) Choice(12 + r, 45, 47, 48, sw[which[r]]);
        PrintOnce();
    }
    if (flag[2] == 1 && sw[1] == 1) {
        // 5. to 8. The water lines and their zones.
        Begin();
        Texts({{329, 7, 1}, {330, 9, 1}, {331, 10, 1}});
        PrintOnce();
        // Each of the two water lines gets its own table, titled with text 333 or 334. A line
        // without points prints no row, but its table end is still written.
        for (int k = 1; k <= 2; ++k) {
            int first = 1;
            for (int j = 1; j <= std::clamp(m.WaterPointCount[k], 0, kMaxPoints); ++j) {
                Begin();
                if (first == 1) Texts({{332, 8, 1}, {k == 1 ? 333 : 334, 9, 4}});
                Real(10, 22, "(F8.2)", m.WaterX[k][j]);
                Real(10, 34, "(F8.2)", m.WaterY[k][j]);
                Print(first);
            }
            EndOfTable();
        }
        const int* z = m.WaterZone;
        // When z[7] is 1, the fields for z[5], z[6] and z[4] are switched off, though their texts
        // stay in the block.
        const bool separate = z[7] != 1;
        Begin();
        Texts({{335, 8, 1},
               {336, 9, 4},
               {337, 11, 7},
               {62, 12, 27},
               {338, 14, 7},
               {62, 15, 27},
               {339, 17, 7},
               {341, 18, 28},
               {340, 20, 20}});
        Int(11, 40, "(I3)", z[1]);
        Int(12, 40, "(I3)", z[2]);
        Int(14, 40, "(I3)", z[5], separate);
        Int(15, 40, "(I3)", z[6], separate);
        Choice(18, 53, 47, 48, z[4], separate);
        Int(20, 53, "(I3)", z[3], z[4] != 2);
        PrintOnce();
    }
    if (flag[3] == 1 && sw[2] == 1) {
        // 9. The water layer range.
        Begin();
        Texts({{314, 7, 1},
               {16, 9, 1},
               {342, 10, 1},
               {345, 12, 4},
               {343, 15, 4},
               {62, 16, 39},
               {344, 18, 18},
               {16, 18, 43}});
        Choice(18, 4, 86, 87, m.UeberdValue);
        Int(15, 52, "(I3)", m.UeberdFrom);
        Int(16, 52, "(I3)", m.UeberdTo);
        int marked[20] = {};
        int n = 0;
        for (int i = 1; i <= lines && n < 20; ++i)
            if (m.UeberdLine[i] == 1) marked[n++] = i;
        for (int c = 0; c < 20; ++c) Int(13, 6 + 3 * c, "(I2)", marked[c], c < n);
        PrintOnce();
    }
    if (flag[4] == 1 && sw[3] == 1) {
        // 10., 11. Surface loads.
        Begin();
        Texts({{314, 7, 1}, {327, 9, 1}, {346, 10, 1}});
        PrintOnce();
        // The heading block above is printed on its own, so it appears even when the count is 0
        // and the loop adds no row. The traffic, anchor and segment tables work the same way.
        int first = 1;
        for (int k = 1; k <= std::clamp(m.SurfLoadCount, 0, kMaxRows); ++k) {
            Begin();
            if (first == 1) Texts({{347, 8, 1}, {348, 9, 1}, {349, 10, 4}, {321, 11, 4}});
            Real(12, 4, "(F8.2)", m.SurfLoadX[k][1]);
            Real(12, 13, "(F8.2)", m.SurfLoadX[k][2]);
            Real(12, 24, "(F8.2)", m.SurfLoadH[k][1]);
            Real(12, 36, "(F8.2)", m.SurfLoadH[k][2]);
            Real(12, 48, "(F8.2)", m.SurfLoadV[k][1]);
            Real(12, 59, "(F8.2)", m.SurfLoadV[k][2]);
            Print(first);
        }
        EndOfTable();
    }
    if (flag[5] == 1 && sw[4] == 1) {
        // 12., 13. Traffic loads.
        Begin();
        Texts({{314, 8, 1}, {18, 10, 1}, {350, 11, 1}});
        PrintOnce();
        int first = 1;
        for (int k = 1; k <= std::clamp(m.TrafficCount, 0, kMaxRows); ++k) {
            Begin();
            if (first == 1) Texts({{347, 8, 1}, {351, 9, 1}, {352, 10, 4}, {353, 11, 4}});
            Real(12, 4, "(F8.2)", m.TrafficX[k][1]);
            Real(12, 15, "(F8.2)", m.TrafficX[k][2]);
            Real(12, 29, "(F8.2)", m.TrafficQ[k][1]);
            Real(12, 41, "(F8.2)", m.TrafficQ[k][2]);
            Print(first);
        }
        EndOfTable();
    }
    // List flags and switches are numbered differently: flag 6 goes with switch 8 here, flag 7
    // with switch 5 and flag 8 with switch 6.
    if (flag[6] == 1 && sw[8] == 1) {
        // 14., 15. Anchors.
        Begin();
        Texts({{314, 9, 1}, {328, 11, 1}, {354, 12, 1}});
        PrintOnce();
        int first = 1;
        for (int k = 1; k <= std::clamp(m.AnchorCount, 0, kMaxRows); ++k) {
            Begin();
            if (first == 1) Texts({{347, 8, 1}, {355, 9, 4}, {356, 10, 4}, {357, 11, 4}});
            Real(12, 4, "(F8.2)", m.AnchorX[k]);
            Real(12, 14, "(F8.2)", m.AnchorY[k]);
            Real(12, 26, "(F8.2)", m.AnchorDir[k][1]);
            Real(12, 36, "(F8.2)", m.AnchorDir[k][2]);
            Real(12, 48, "(F8.2)", m.AnchorLength[k]);
            Print(first);
        }
        EndOfTable();
    }
    if (flag[7] == 1 && sw[5] == 1) {
        // 16., 17. Vertical segments.
        Begin();
        Texts({{314, 9, 1}, {20, 11, 1}, {358, 12, 1}});
        PrintOnce();
        int first = 1;
        for (int k = 1; k <= std::clamp(m.ZuschnCount, 0, kMaxRows); ++k) {
            Begin();
            if (first == 1) Texts({{347, 10, 1}, {359, 11, 1}, {360, 12, 13}, {361, 13, 4}});
            Real(14, 7, "(F8.2)", m.ZuschnX[k]);
            Real(14, 25, "(F8.2)", m.ZuschnY[k][1]);
            Real(14, 35, "(F8.2)", m.ZuschnY[k][2]);
            Real(14, 53, "(F8.2)", m.ZuschnValue[k]);
            Print(first);
        }
        EndOfTable();
    }
    if (flag[8] == 1 && sw[6] == 1) {
        // 18. Earthquake.
        Begin();
        Texts({{314, 9, 1}, {21, 11, 1}, {350, 12, 1}, {117, 14, 4}, {118, 16, 4}});
        Real(14, 43, "(F7.3)", m.QuakeCoeff[1]);
        Real(16, 43, "(F7.3)", m.QuakeCoeff[2]);
        PrintOnce();
    }
    if (flag[9] == 1) {
        // 19. The slip-circle method.
        Begin();
        Texts({{316, 7, 1}, {362, 8, 1}, {363, 9, 1}});
        // sw[9] picks text 364, 365 or 366 here and then the branch below. With a value outside 1
        // to 3 nothing follows this block.
        Choice(8, 38, 364, 366, sw[9]);
        PrintOnce();
        if (sw[9] == 1) {
            // 20. The circle list.
            int first = 1;
            for (int k = 1; k <= std::clamp(m.CircleCount, 0, kMaxRows); ++k) {
                Begin();
                if (first == 1) Texts({{329, 9, 1}, {367, 10, 5}, {368, 11, 4}});
                // Kind 3 is described by a point and the other kinds by a single value, so each
                // row shows one of the two and switches the other off.
                const bool point = m.CircleKind[k] == 3;
                Real(12, 4, "(F8.2)", m.CircleX[k]);
                Real(12, 14, "(F8.2)", m.CircleY[k]);
                Choice(12, 23, 369, 371, m.CircleKind[k]);
                Real(12, 35, "(F8.2)", m.CircleValue[k], !point);
                Real(12, 45, "(F8.2)", m.CirclePointX[k], point);
                Real(12, 54, "(F8.2)", m.CirclePointY[k], point);
                Choice(12, 63, 47, 48, m.CircleAux[k]);
                Print(first);
            }
            EndOfTable();
        } else if (sw[9] == 2) {
            // 21. The grid of centres.
            Begin();
            Texts({{314, 9, 1},
                   {372, 11, 4},
                   {373, 13, 7},
                   {374, 14, 7},
                   {377, 16, 7},
                   {375, 18, 7},
                   {376, 19, 7},
                   {378, 21, 7}});
            Real(13, 41, "(F8.2)", m.GridX[1]);
            Real(13, 54, "(F8.2)", m.GridY[1]);
            Real(14, 41, "(F8.2)", m.GridX[3]);
            Real(14, 54, "(F8.2)", m.GridY[3]);
            // sw[10] equal to 2 hides the point, and 1 hides CircleCondValue in row 21. With other
            // values both are shown.
            Real(16, 41, "(F8.2)", m.PassPointX, sw[10] != 2);
            Real(16, 54, "(F8.2)", m.PassPointY, sw[10] != 2);
            Int(18, 46, "(I3)", m.GridLinesX);
            Int(19, 46, "(I3)", m.GridLinesY);
            Real(21, 43, "(F6.2)", m.CircleCondValue, sw[10] != 1);
            PrintOnce();
        } else if (sw[9] == 3) {
            // 22. The circle condition.
            Begin();
            Texts({{329, 13, 1}, {379, 15, 4}, {380, 16, 4}, {381, 17, 4}});
            Real(15, 28, "(F8.2)", m.PassPointX, sw[10] != 2);
            Real(15, 37, "(F8.2)", m.PassPointY, sw[10] != 2);
            Real(16, 37, "(F8.2)", m.CircleCondValue, sw[10] != 1);
            Real(17, 37, "(F8.2)", m.CircleAuxValue);
            PrintOnce();
        }
    }
    if (flag[10] == 1) {
        // 23. The calculation type.
        Begin();
        Texts({{329, 9, 1}, {382, 11, 1}, {383, 12, 1}, {149, 14, 4}, {23, 16, 4}});
        Real(14, 24, "(F7.2)", m.StripWidth);
        Choice(16, 22, 384, 387, m.CalcType);
        PrintOnce();
    }
    // 24. to 26. The pictures.
    struct PictureBlock {
        bool wanted;
        int title, label;
        void (*painter)();
    };
    // The water picture needs switch 1 besides its flag. The circle picture is drawn for the
    // circle list and the grid, methods 1 and 2, but not for method 3.
    const PictureBlock pictures[3] = {
        {flag[11] == 1, 298, 358, Pgeoma},
        {flag[18] == 1 && sw[1] == 1, 390, 391, Pgwasa},
        {flag[12] == 1 && (sw[9] == 1 || sw[9] == 2), 392, 393, Pkreia},
    };
    for (const PictureBlock& b : pictures) {
        if (!b.wanted) continue;
        Begin();
        Texts({{388, 9, 1}, {b.title, 11, 1}, {b.label, 12, 1}, {389, 13, 1}});
        // The title block goes out first, so that the control lines written by Picture follow it
        // in the listing.
        PrintOnce();
        Picture(b.painter);
    }
    // The end: the table-input state reset.
    mskcom.endCode = 0;
    t.presetlo = 1;
    t.presethi = -1;
    GiveBackRows();
}

void Geninp() {
    Eas();
    msgwin.centring = 1;
    Winclr(8, 0);
    Locate(8, " ", 5);
    Wrtext(8, "Eingabedaten");
    int unused = 0;
    Zeilzn(26, 0, unused, 1, " ");
    // Both words are -1 only while the blocks are printed; tirv32w sets presetlo to 1 when it
    // ends.
    t.presetlo = -1;
    t.presethi = -1;
    tirv32w();
    msgwin.centring = 0;
    Eas();
}

}  // namespace

// The result of ReadWorkFile is not used: without ARB1 the listing shows the empty model, and
// after a refused ARB1 it shows the model that was already in memory. maskState stays 3 until
// Geninp is done, because the pictures are painted inside it.
void Tirvl(int printUnit, int& status) {
    (void)printUnit;
    InstallHosts();
    // 1. Pictures of the listing.
    gracom.maskState = 3;
    // 2. The stored model.
    ReadWorkFile();
    // 3. The position heading with the program's title.
    Potxa(status, 0, 0, 1, " ");
    // 4. The blocks.
    Geninp();
    // 5. The end of the listing.
    int unused = 0;
    Zeilzn(2, 0, unused, 1, " ");
    gracom.maskState = 0;
}
