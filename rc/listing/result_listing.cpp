// First half of the result listing: ARB8 into the listing's result store, then the section
// values, the design table with the computed reinforcement of every bar position, and the shear,
// flange-connection and torsion tables, each as the position's option word asks. Every head and
// label comes from the listing text file; the numbers, their columns and the few fixed texts of
// faulty rows come from here.
#include "rc/listing/result_listing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "lib/maskui/window_setup.h"
#include "lib/project/comfilgr.h"
#include "lib/project/commal.h"
#include "lib/project/file_opener.h"
#include "lib/project/path_table.h"
#include "lib/project/listing_control.h"
#include "lib/project/record_store.h"
#include "rc/listing/error_listing.h"
#include "rc/listing/listing_tables.h"
#include "rc/listing/print_line.h"
#include "rc/listing/result_lookup.h"
#include "rc/listing/result_store.h"
#include "rc/section/input_listing.h"
#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"
#include "platform/services/messages.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/program_end.h"

using namespace rclisting;

namespace {

// The same bit is tested in a cut's mode word and in a row's mode word; a row reaches the design
// table only when both have it.
constexpr int kDesignBit = 0x02;
// The minimum reinforcement of an entry: its area in cm2 (kind 6: a ratio in per cent), value 10
// of the section model's entry layout (value 11 the maximum, value 12 the given area, which a
// design leaves at 0). A row whose design ended at the minimum (error 156) lists this area.
constexpr int kMinimumArea = 10;
// In place of the areas of a refused design; the row's message 155 (or 152) follows with the
// ratios.
constexpr const char* kRefused = " Kein Ergebnis: As > max";
// Where the texts in place of a line reinforcement's area start: after its z coordinate.
constexpr int kLineTextColumn = 44;

// Gives the store's 1-based words: k = 1 is stbres.A[0]. No range is tested here, so indices that
// come from a lookup are compared with kResultStoreWords by the caller before use.
float& Word(int k) { return stbres.A[k - 1]; }

// Texts with umlauts have to pass through here, because print columns count characters of the
// target code page while a UTF-8 umlaut takes two bytes.
std::string Text(const char* utf8) { return rt::oem(utf8); }

// Writes text at column col, blank-padded to n characters.
void PutPadded(int col, const std::string& text, int n) {
    // resize cuts as well as pads, so exactly columns col to col + n - 1 are overwritten. An empty
    // text therefore blanks a field that was already filled.
    std::string t = text;
    t.resize(static_cast<std::size_t>(n), ' ');
    PutText(col, t);
}

// These two section types have no outline corners to refer to; their kind 4 and 5 entries are
// listed as twelve places on a circle in class 1.
bool CircleOrRing(int type) { return type == 5 || type == 6; }

// Entry values are stored as floats, so the code is rounded before it is compared with whole
// numbers.
int Kind(int b) { return RoundCode(sbcom.entry(b).B(2)); }

// The design bit of cut i.
bool DesignCut(int i) { return (sbcom.cutModes[i - 1] & kDesignBit) != 0; }
bool DesignRow(int r) { return (sbcom.row(r).modeWord() & kDesignBit) != 0; }

// Question modes of Stberr for row r (number j in cut i, result type t).
bool HasError156(int i, int j, int r) {
    // The three last arguments of Stberr go in as the question and come back as the answer. Here
    // q156 goes in as 1 and is still 1 afterwards only if the row has the error; mask 0 is passed
    // in every question form.
    int q156 = 1, q155 = 0, state = 1;
    Stberr(i, 0, 16, j, 0, r, q156, q155, state);
    return q156 == 1;
}
// A design refused because no reinforcement within the maxima carries the row (error 155 or 152).
bool DesignRefused(int i, int j, int r) {
    int q156 = 0, q155 = 1, state = 1;
    Stberr(i, 0, 16, j, 0, r, q156, q155, state);
    return q155 == 1;
}
// State 66 asks and 77 is the answer "faulty"; another value on return counts as regular.
// StartShearRow puts the same question for result type 16.
bool ResultFaulty(int i, int t, int j, int r) {
    int q156 = 0, q155 = 0, state = 66;
    Stberr(i, 0, t, j, 0, r, q156, q155, state);
    return state == 77;
}
// State goes in as 0 and comes back as an error code; the callers treat a value above 0 as an
// error. One code comes back per call, so the tables choose their replacement text by this code
// alone.
int FirstErrorCode(int i, int m, int t, int j, int r) {
    int q156 = 0, q155 = 0, state = 0;
    Stberr(i, m, t, j, 0, r, q156, q155, state);
    return state;
}
// The printing form: state 1 with both questions off, and a mask number that matches the text mask
// of the table being listed (61 to 64, 80, 90 or 100).
void PrintErrors(int i, int m, int t, int j, int mask, int r) {
    int q156 = 0, q155 = 0, state = 1;
    Stberr(i, m, t, j, mask, r, q156, q155, state);
}

// ---- Section-value table -------------------------------------------------------------------

// True when section s is the section of the first row of some cut.
bool FirstRowSection(int s) {
    // Sections that appear only in later rows of a cut do not count, so they get no line in the
    // section-value table.
    for (int i = 1; i <= sbcom.cutCount; ++i)
        if (RowSection(sbcom.firstRow[i - 1]) == s) return true;
    return false;
}

// Finds the section-value element by its key and walks through it section by section. Without that
// element nothing is printed, not even the head, because the lookup comes before OpenTable.
void SectionValueTable() {
    int* key = stbres.KSCHL;
    const int want[kResultKeyLength] = {0, 0, 0, 1, 0, 3, 0, 0};
    std::memcpy(key, want, sizeof want);
    int P = 0, data = 0, ilen = 0, count = 0, high = 0, next = 0, status = 0;
    Esinft(kResultStoreWords, stbres.A, 0, stbres.D, 0, 0, kResultKeyLength, key, 0, 0, P, data,
           ilen, count, high, next, status);
    if (P == 0 || status != 0) return;

    OpenTable(51, 6, 5);
    BeginHead();
    PrintMaskLine(2, 62);
    PrintMaskLine(2 + sbcom.lengthUnit, 63);
    EndHead();

    const float K = LengthFactor();
    const bool cm = sbcom.lengthUnit == 1;
    // data is the 1-based position of the first value, so p stands one word before it and Word(p +
    // 1) is the first word of the current section.
    int p = data - 1;
    for (int s = 1; s <= sbcom.sectionCount && s <= kMaxSections; ++s) {
        // Stops before the fixed 15 words of a section would reach past the store; the length word
        // itself, number 15, must still be readable.
        if (p + 15 > kResultStoreWords) break;
        if (FirstRowSection(s)) {
            const int type = SectionTypeOf(s);
            CrossSection& sec = sbcom.section(s);
            float y = 0, z = 0;
            // With the regular-section switch, types 3 and 4 take y as half a section dimension
            // and measure z from half of dim(2). Other cases subtract the centroid that
            // SectionCentroid returns from the stored coordinates.
            if (sbcom.regularDesign == 1 && type == 3) {
                y = sec.dim(4) / 2;
                z = sec.dim(2) / 2 + Word(p + 8);
            } else if (sbcom.regularDesign == 1 && type == 4) {
                y = sec.dim(1) / 2;
                z = sec.dim(2) / 2 + Word(p + 8);
            } else {
                float yc = 0, zc = 0;
                SectionCentroid(s, yc, zc);
                y = Word(p + 7) - yc;
                z = Word(p + 8) - zc;
            }
            BlankWorkLine();
            PutField(1, cm ? "(I2,1X,2(F7.1,1X))" : "(I2,1X,2(F7.2,1X))", {s, y / K, z / K});
            float a = Word(p + 1);
            // The area of a circle or ring comes from the section geometry instead of the store.
            // The absolute value is needed because SectionArea can be negative, which
            // StartShearRow reads as a mark for a weakened section.
            if (CircleOrRing(type)) a = std::fabs(SectionArea(s));
            float m = 0;
            // In cm the area is rounded to a whole number and the fourth-power values are divided
            // by (10 K)^4, which is 10,000 times K^4, so they appear in the tenfold length unit.
            // Otherwise both use K directly.
            if (cm) {
                PutField(20, "(I8)", {static_cast<int>(std::lround(a / (K * K)))});
                m = std::pow(10 * K, 4.0f);
            } else {
                PutField(20, "(F8.2)", {a / (K * K)});
                m = K * K * K * K;
            }
            // A product value of at most 1e-8 in size is printed as a plain zero, so that rounding
            // residue does not show up as a tiny number in exponent form.
            const float iyz = std::fabs(Word(p + 10)) > 1e-8f ? Word(p + 10) : 0.0f;
            PutField(30, "(E11.5)", {Word(p + 9) / m});
            PutField(43, "(E11.5)", {Word(p + 11) / m});
            PutField(56, "(E11.5)", {iyz / m});
            PrintWorkLine(66);
            BlankWorkLine();
        }
        // Sections have different lengths: 15 fixed words plus as many more as word 15 says. With
        // 4 in word 15 the next section begins 19 words on. The step must also be taken for
        // sections that are not listed, or the later ones would be read from the wrong words.
        p += 15 + RoundCode(Word(p + 15));
    }
    CloseTable();
}

// ---- Design table --------------------------------------------------------------------------

struct DesignState {
    std::string letters;  // kind letters, text line 2 of mask 60
    // Counts the class 1 rows listed in the regular-section form across the whole table. It is the
    // 1-based index into stbres.rowMark and is not the row number r.
    int markIndex = 0;
    // Once set by a row these stay set, and after the last cut they decide which footnotes are
    // printed under the table.
    bool singleStar = false, doubleStar = false;
};

// True when cut i takes part in class k of the design table.
bool CutInClass(int i, int k) {
    // Classes 1 and 2 accept every designed cut here, because their split depends on the section
    // type too; DesignTable makes that choice per row. Classes 3 and 4 need an entry of their own
    // kinds.
    if (!DesignCut(i)) return false;
    if (k <= 2) return true;
    for (int b = 1; b <= sbcom.entryCount; ++b) {
        if (EntryCut(b) != i) continue;
        const int kind = Kind(b);
        if (k == 3 && (kind == 6 || kind == 7)) return true;
        if (k == 4 && kind == 8) return true;
    }
    return false;
}

std::string Letter(const DesignState& st, int kind) {
    // Kind n takes the n-th letter, so kind 3 gets the third one. A kind outside the letters read
    // gives a blank instead of a substr beyond the end.
    if (kind < 1 || kind > static_cast<int>(st.letters.size())) return " ";
    return st.letters.substr(static_cast<std::size_t>(kind - 1), 1);
}

// The label must be fetched before SteelName, which reads another text mask and so replaces the
// one the label comes from. The caller reads its own mask again afterwards.
void PlaceSteel(int line, int steel) {
    const std::string text = MaskText(line);
    const std::string name = SteelName(steel);
    BlankWorkLine();
    PutText(1, text);
    std::size_t n = name.find_last_not_of(' ');
    n = n == std::string::npos ? 0 : n + 1;
    // Centres the name in the 14 columns from 53 on: a name of 8 characters leaves 6, half of
    // which is 3, so it starts at column 56.
    PutText(53 + static_cast<int>(14 - n) / 2, name.substr(0, n));
    PrintWorkLine(66);
    BlankWorkLine();
}

// Mask 60 + k holds the texts of class k. Classes 1 and 2 name two steels in the head, classes 3
// and 4 only the second one.
void ClassHead(int k) {
    ReadTextMask(60 + k);
    if (k >= 2) {
        ControlLine(26, 0);
        ControlLine(9, 3);
    }
    PrintMaskLine(1, 66);
    // The steel names read mask 50; the class mask comes back afterwards.
    if (k <= 2) {
        PlaceSteel(2, 1);
        ReadTextMask(60 + k);
        PlaceSteel(3, 2);
    } else {
        PlaceSteel(3, 2);
    }
    ReadTextMask(60 + k);
    PrintEmptyLine();
    ControlLine(9, k <= 2 ? 5 : 4);
    BeginHead();
    const int L = sbcom.lengthUnit;
    if (k == 1) {
        PrintMaskLine(4, 65);
        PrintMaskLine(4 + L, 65);
        PrintMaskLine(7, 55);
    } else if (k == 2) {
        PrintMaskLine(4, 65);
        PrintMaskLine(2 * L + 3, 65);
        PrintMaskLine(2 * L + 4, 55);
    } else {
        PrintMaskLine(4, 65);
        PrintMaskLine(5, 65);
    }
    EndHead();
}

// Kind k1 of the cut's first entry of the class's kinds (class 1: 1, 4, 5; class 2: 2 to 5),
// otherwise of its last entry.
int LeadKind(int i, int k) {
    // Remains 0 for a cut without entries. For classes 3 and 4 the last kind comes back, but
    // DesignTable does not use it there.
    int last = 0;
    for (int b = 1; b <= sbcom.entryCount; ++b) {
        if (EntryCut(b) != i) continue;
        const int kind = Kind(b);
        last = kind;
        if (k == 1 && (kind == 1 || kind == 4 || kind == 5)) return kind;
        if (k == 2 && kind >= 2 && kind <= 5) return kind;
    }
    return last;
}

int GroupPositions(int b) {
    // Value 15 is the group code: 0 stands for a single position, 1 and 2 for two, other codes for
    // four. stbfn3 receives the same code to work out the coordinates of position k.
    const int sub = RoundCode(sbcom.entry(b).B(15));
    return sub == 0 ? 1 : (sub == 1 || sub == 2 ? 2 : 4);
}

// One row of cut i in class 1: the bars of the class's entries; with the regular-section switch
// the two lines are kept for the footnote test.
struct RowContext {
    // i, U, T and e0 stay the same for a cut: its number, section, section type and first entry. j
    // is the row within the cut, r the same row in the overall list. p is where the row's design
    // entry starts in the store, base where its reinforcement values start.
    int i = 0, U = 0, T = 0, e0 = 0, j = 0, r = 0, p = 0, base = 0;
    bool e156 = false, faulty = false, noForces = false;
    bool refused = false;  // the row lists its refusal and no design areas
    // g is printed on the row's first line only. y0 and z0 are the reference point from Stbfn1
    // that stbfn3 needs for the grouped positions.
    float g = 0, y0 = 0, z0 = 0;
    // The number of outline points; DesignTable fills it for class 2 only.
    int nc = 0;
};

void ClassOneRow(DesignState& st, RowContext& c) {
    const float K = LengthFactor();
    const std::string fmt = LengthFormat(6);
    const bool regular = sbcom.regularDesign == 1;
    // In the regular form the y coordinate of section types 2, 3 and 4 is left blank, as is value
    // 14 of the entry.
    const bool shortCoordinates = regular && (c.T == 2 || c.T == 3 || c.T == 4);
    bool firstLine = true;
    int lineInRow = 0;
    std::string saved[2] = {std::string(80, ' '), std::string(80, ' ')};
    float c1 = 0, c2 = 0;
    float positionArea[2] = {0, 0};

    // Relies on the entries of a cut standing together: the loop starts at the cut's first entry
    // and ends at the first one of another cut. The test b >= 1 leaves the loop out when no first
    // entry was found.
    for (int b = c.e0; b >= 1 && b <= sbcom.entryCount && EntryCut(b) == c.i; ++b) {
        ReinforcementEntry& e = sbcom.entry(b);
        const int kind = Kind(b);
        if (DesignTableClass(kind, c.T) != 1) continue;
        int idx = 0;
        // idx is the store word of the entry's first position; the loop header then advances it
        // together with k, so it stays in step even for positions that are skipped.
        BarIndexInCut(c.base, b, c.i, c.e0, c.U, c.T, idx);
        const int positions = kind == 1 ? GroupPositions(b) : 12;
        const int group = RoundCode(e.B(15));
        float sum = 0;
        for (int k = 1; k <= positions; ++k, ++idx) {
            // The dash marks lines that belong to a distributed entry or repeat one: positions
            // after the first, and the whole circle of kinds 4 and 5.
            if (k > 1 || kind == 4 || kind == 5) PutText(12, "-");
            PutText(13, Letter(st, kind));
            float y = 0, z = 0;
            if (kind == 1) {
                y = e.B(6);
                z = e.B(7);
                stbfn3(k, group, y, z, c.y0, c.z0);
            } else {
                // The bars lie on a circle of half dim(2) less the edge distance, value 3. The
                // angle runs backwards in steps of 30 degrees for kind 5 and 60 degrees for kind
                // 4. In kind 5, k = 1 gives 360 degrees, so y = rho and z = 0, and k = 2 gives 330
                // degrees, so z = -rho / 2.
                const float rho = sbcom.section(c.U).dim(2) / 2 - e.B(3);
                const float phi =
                    static_cast<float>(13 - k) * (kind == 4 ? 1.0471976f : 0.5235988f);
                y = rho * std::cos(phi);
                z = rho * std::sin(phi);
                if (k == 1) PutField(18, sbcom.lengthUnit == 1 ? "(F4.1)" : "(F4.2)", {e.B(3) / K});
            }
            if (shortCoordinates)
                PutText(25, "      ");
            else
                PutField(25, fmt, {y / K});
            PutField(33, fmt, {z / K});
            float L = 0;
            // At the minimum the listed area comes from the entry and is also written back to the
            // store in m2, so that the store agrees with the listing. Kinds 4 and 5 hold the
            // minimum for the whole circle, hence the twelfth; kind 1 gives it in full to each
            // position.
            if (c.e156) {
                L = e.B(kMinimumArea);
                if (kind == 4 || kind == 5) L /= 12;
                if (idx >= 1 && idx <= kResultStoreWords) Word(idx) = L * 0.0001f;
            } else if (idx >= 1 && idx <= kResultStoreWords) {
                L = Word(idx) / 0.0001f;
            }
            // Adds the single areas of all twelve places, before the doubling for print. A kind 4
            // minimum of 6 cm2 gives 0.50 per place, printed as six lines of 1.00, and a sum of
            // 6.00.
            sum += L;
            // With steps of 60 degrees, places 7 to 12 of kind 4 fall on places 1 to 6 again. Each
            // printed line therefore stands for two places and shows twice the area.
            PutField(42, "(F6.2)", {kind == 4 ? 2 * L : L});
            if (firstLine) PutField(52, "(F4.2)", {c.g});
            if (k == 1) {
                if (shortCoordinates)
                    PutField(60, "(I1)", {RoundCode(e.B(13))});
                else
                    PutField(60, "(I1,I5)", {RoundCode(e.B(13)), RoundCode(e.B(14))});
            }
            if (c.noForces)
                PutPadded(42, k == 1 ? Text(" kein N , My bzw. Mz") : "", k == 1 ? 24 : 6);
            // These texts are written after the numbers because they replace them; where two
            // apply, the later one stays. Lines after the first get blanks over the same columns,
            // so no number is left beside the text.
            if (c.faulty) PutPadded(42, k == 1 ? Text(" Ergebnis fehlerhaft !") : "", 24);
            if (c.refused) PutPadded(42, k == 1 ? Text(kRefused) : "", 24);
            // The second turn of kind 4 is not printed. It may be left only here, after its area
            // has gone into the sum and, at the minimum, into the store.
            if (kind == 4 && k > 6) {
                BlankWorkLine();
                continue;
            }
            if (regular) {
                // Regular-form lines are held back, because the star can be chosen only when both
                // areas are known. There are two slots; from the third line on, a line replaces
                // the second.
                const int n = lineInRow < 2 ? lineInRow : 1;
                saved[n] = std::string(sbcom.scratchText, 80);
                if (lineInRow < 2) positionArea[lineInRow] = L;
                ++lineInRow;
            } else {
                PrintWorkLine(65);
            }
            firstLine = false;
            BlankWorkLine();
        }
        // Kinds 4 and 5 close with a line that gives the total of the circle, or a pointer to the
        // text above when the row has no areas.
        if (kind == 4 || kind == 5) {
            PutText(13, MaskText(8).substr(0, 28));
            if (c.noForces || c.refused)
                PutPadded(42, Text(" entfällt -> siehe oben"), 24);
            else
                PutField(42, "(F6.2)", {sum});
            PrintWorkLine(65);
            BlankWorkLine();
        }
    }

    PrintErrors(c.i, 0, 16, c.j, 61, c.r);
    if (!regular) return;

    // The footnote test of the regular-section form: the areas of the two positions, the
    // tension side first (the cut's two entries are 2i - 1 and 2i). The areas start afresh for
    // every row.
    const float f = ForceDivisor();
    const float n = RowValue(c.r, 1) / f, my = RowValue(c.r, 2) / f;
    // For rows with N not negative or without My both areas remain 0. The tests below then end in
    // the middle branch, so such a row gets no star and the mark 0.
    if (n < 0 && my != 0) {
        const int b1 = 2 * c.i - 1, b2 = 2 * c.i;
        const bool secondLower =
            b2 <= sbcom.entryCount && sbcom.entry(b2).B(7) - sbcom.entry(b1).B(7) > 0.001f;
        const bool first = (my > 0) == secondLower;
        c1 = positionArea[first ? 0 : 1];
        c2 = positionArea[first ? 1 : 0];
    }
    ++st.markIndex;
    std::int32_t mark = 0;
    const char* star = nullptr;
    // Three outcomes: c1 = 3.2 with c2 = 1.1 gives one star; c1 = 1.1 with c2 = 3.2 gives none; c1
    // = 0 with a negative c2 gives two stars. The middle test must come before the last, which has
    // no condition of its own.
    if (c1 > 0 && c1 > c2) {
        star = "   *  ";
        st.singleStar = true;
        mark = 1;
    } else if (std::fabs(c1) >= 0.00001f || c2 >= 0) {
        mark = 0;
    } else {
        star = "  **  ";
        st.doubleStar = true;
        mark = 1;
    }
    // The mark is stored for rows without a star as well, as 0, so that the index stays in step
    // with the rows listed.
    if (st.markIndex >= 1 && st.markIndex <= kMaxRows) stbres.rowMark[st.markIndex - 1] = mark;
    for (int l = 0; l < 2 && l < lineInRow; ++l) {
        // Position 41 counted from 0 is print column 42, so the star takes the place of the
        // six-character area in both lines of the row.
        if (star) saved[l].replace(41, 6, star);
        // PrintWorkLine prints the shared work line, so a saved line has to be copied back into it
        // first, with its full 80 characters.
        std::memcpy(sbcom.scratchText, saved[l].data(), 80);
        PrintWorkLine(65);
    }
    BlankWorkLine();
}

// The kind-2 offset d1 of entry b: value 3 of the cut's first earlier kind-2 entry on the same
// two outline points, else its own.
float LineOffset(int b, int i) {
    const ReinforcementEntry& e = sbcom.entry(b);
    // Only entries before b are searched, and the two points must match in the same order: an
    // entry from point 1 to 2 does not match one from 2 to 1.
    for (int q = 1; q < b; ++q) {
        const ReinforcementEntry& o = sbcom.entry(q);
        if (EntryCut(q) == i && Kind(q) == 2 && RoundCode(o.B(4)) == RoundCode(e.B(4)) &&
            RoundCode(o.B(5)) == RoundCode(e.B(5)))
            return o.B(3);
    }
    return e.B(3);
}

// Lists two lines for each position, the start and the end point of the line along which the
// reinforcement is spread. The area and the entry's other values stand on the first of them.
void ClassTwoRow(DesignState& st, RowContext& c) {
    const float K = LengthFactor();
    const std::string fmt = LengthFormat(6);
    bool firstLine = true;
    for (int b = c.e0; b >= 1 && b <= sbcom.entryCount && EntryCut(b) == c.i; ++b) {
        ReinforcementEntry& e = sbcom.entry(b);
        const int kind = Kind(b);
        if (DesignTableClass(kind, c.T) != 2) continue;
        int idx = 0;
        BarIndexInCut(c.base, b, c.i, c.e0, c.U, c.T, idx);
        const bool line = kind == 2 || kind == 3;
        // Kinds 4 and 5 have one position for each side of the outline, so their number is the
        // number of outline points. Kinds 2 and 3 are single lines, repeated by their group code.
        const int positions = line ? GroupPositions(b) : c.nc;
        const int group = RoundCode(e.B(15));
        const float d2 = e.B(3), d1 = kind == 2 ? LineOffset(b, c.i) : e.B(3);
        for (int k = 1; k <= positions; ++k, ++idx) {
            if (k > 1 || kind == 4 || kind == 5) PutText(12, "-");
            PutText(13, Letter(st, kind));
            if (kind == 2 && k == 1) {
                PutField(17, sbcom.lengthUnit == 1 ? "(F4.1)" : "(F4.2)", {e.B(3) / K});
                PutField(23, "(I2)", {RoundCode(e.B(4))});
                PutField(26, "(I2)", {RoundCode(e.B(5))});
            }
            float y = 0, z = 0, y2 = 0, z2 = 0;
            if (kind == 2) {
                // A kind 2 line runs between two numbered outline points. The two distances change
                // places between its ends: the first call passes d1 before d2, the second d2
                // before d1. For the other kinds both are the entry's own value 3.
                DAJ3YZ(RoundCode(e.B(4)), d1, d2, c.T, c.nc, y, z);
                DAJ3YZ(RoundCode(e.B(5)), d2, d1, c.T, c.nc, y2, z2);
                stbfn3(k, group, y, z, c.y0, c.z0);
                stbfn3(k, group, y2, z2, c.y0, c.z0);
            } else if (kind == 3) {
                y = e.B(6), z = e.B(7), y2 = e.B(8), z2 = e.B(9);
                stbfn3(k, group, y, z, c.y0, c.z0);
                stbfn3(k, group, y2, z2, c.y0, c.z0);
            } else {
                DAJ3YZ(k, e.B(3), e.B(3), c.T, c.nc, y, z);
                // The last side closes the outline. With four points the sides are 1-2, 2-3, 3-4
                // and 4-1.
                DAJ3YZ(k < c.nc ? k + 1 : 1, e.B(3), e.B(3), c.T, c.nc, y2, z2);
            }
            PutField(30, fmt, {y / K});
            PutField(37, fmt, {z / K});
            float L = 0;
            // Unlike the circle in class 1, the minimum is not divided here: each line position
            // shows it in full and gets it in the store.
            if (c.e156) {
                L = e.B(kMinimumArea);
                if (idx >= 1 && idx <= kResultStoreWords) Word(idx) = L * 0.0001f;
            } else if (idx >= 1 && idx <= kResultStoreWords) {
                L = Word(idx) / 0.0001f;
            }
            PutField(45, "(F6.2)", {L});
            if (firstLine) PutField(54, "(F4.2)", {c.g});
            if (k == 1) PutField(60, "(I1,I5)", {RoundCode(e.B(13)), RoundCode(e.B(14))});
            if (c.noForces)
                PutPadded(45, k == 1 ? Text(" kein N , My bzw. Mz ") : "", k == 1 ? 21 : 6);
            // The texts in place of the areas start after the z field (columns 37 to 42), which
            // stays whole; the refusal runs two columns past the line's usual 65.
            if (c.faulty)
                PutPadded(kLineTextColumn, k == 1 ? Text(" Ergebnis fehlerhaft !") : "", 24);
            if (c.refused) PutPadded(kLineTextColumn, k == 1 ? Text(kRefused) : "", 24);
            // The refusal text of 24 characters fills columns 44 to 67, so this one line is
            // printed to column 67; a width of 65 would cut off its end.
            PrintWorkLine(c.refused && k == 1 ? kLineTextColumn + 23 : 65);
            BlankWorkLine();
            firstLine = false;
            PutField(30, fmt, {y2 / K});
            PutField(37, fmt, {z2 / K});
            PrintWorkLine(65);
            BlankWorkLine();
        }
    }
    PrintErrors(c.i, 0, 16, c.j, 62, c.r);
}

void RatioRow(DesignState& st, RowContext& c, int k) {
    // The concrete area the ratios refer to, made positive because of the sign that SectionArea
    // can carry.
    const float M = std::fabs(SectionArea(c.U));
    bool firstLine = true;
    for (int b = c.e0; b >= 1 && b <= sbcom.entryCount && EntryCut(b) == c.i; ++b) {
        ReinforcementEntry& e = sbcom.entry(b);
        const int kind = Kind(b);
        if (DesignTableClass(kind, c.T) != k) continue;
        int idx = 0;
        BarIndexInCut(c.base, b, c.i, c.e0, c.U, c.T, idx);
        const bool inStore = idx >= 1 && idx <= kResultStoreWords;
        float rho = 0, As = 0;
        // In class 3 the area follows from the ratio: 1 per cent of 0.12 m2 is 0.0012 m2, printed
        // as 12.00 cm2. Class 4 takes the ratio and the area from separate store words.
        if (!c.e156) {
            rho = inStore ? Word(idx) : 0.0f;
            // Class 4 shows the required area ERFAS of the design entry, in cm2.
            As = k == 4 ? Word(c.p + 2) / 0.0001f : M * rho / 100 / 0.0001f;
        } else {
            const float minimum = e.B(kMinimumArea);
            // The minimum of kind 6 is a ratio, that of the other kinds an area, so the missing
            // one of the pair is worked out. A minimum of 6 cm2 on 0.12 m2 gives 0.50 per cent; a
            // section area of 0 gives the ratio 0 instead of a division by zero.
            if (kind == 6) {
                rho = minimum;
                As = minimum / 100 * M / 0.0001f;
            } else {
                rho = M > 0 ? minimum * 0.0001f / M * 100 : 0.0f;
                As = minimum;
            }
            // Both the ratio and the required area are written back, so the store holds the same
            // values as the line just listed.
            if (inStore) Word(idx) = rho;
            Word(c.p + 2) = As * 0.0001f;
        }
        PutText(13, Letter(st, kind));
        PutField(20, "(F6.2)", {rho});
        PutField(31, "(F6.2)", {As});
        if (firstLine) PutField(42, "(F4.2)", {c.g});
        PutField(53, "(I1)", {RoundCode(e.B(13))});
        // The width of 46 blanks columns 20 to 65, which covers the ratio, the area and the values
        // to their right.
        if (c.noForces) PutPadded(20, Text(" kein N , My bzw. Mz => daher keine Bemessung "), 46);
        if (c.faulty) PutPadded(20, Text(" Ergebnis fehlerhaft !"), 46);
        if (c.refused) PutPadded(20, Text(kRefused), 46);
        PrintWorkLine(65);
        BlankWorkLine();
        firstLine = false;
    }
    PrintErrors(c.i, 0, 16, c.j, 60 + k, c.r);
}

void DesignTable() {
    DesignState st;
    ReadTextMask(60);
    // The letters are copied now because each class head reads another mask; characters 1 to 8 of
    // the line serve kinds 1 to 8.
    st.letters = MaskText(2).substr(0, 8);
    OpenTable(60, 3, 6);

    // Indexed by class number. Slot 0 is not listed, and a class with no entries in designed cuts
    // gets neither head nor table.
    int count[5] = {};
    for (int b = 1; b <= sbcom.entryCount; ++b) {
        const int i = EntryCut(b);
        if (i < 1 || i > sbcom.cutCount || !DesignCut(i)) continue;
        count[DesignTableClass(Kind(b), SectionTypeOf(RowSection(sbcom.firstRow[i - 1])))]++;
    }

    for (int k = 1; k <= 4; ++k) {
        if (count[k] == 0) continue;
        ClassHead(k);
        for (int i = 1; i <= sbcom.cutCount; ++i) {
            if (!CutInClass(i, k)) continue;
            RowContext c;
            c.i = i;
            c.U = RowSection(sbcom.firstRow[i - 1]);
            c.T = SectionTypeOf(c.U);
            c.e0 = FirstEntryOfCut(i);
            if (c.U < 1 || c.U > kMaxSections) continue;
            const int k1 = LeadKind(i, k);
            CrossSection& sec = sbcom.section(c.U);
            // For section type 2 in classes 1 and 2, dim(6) is set to 0 while the coordinates are
            // worked out. This must happen before Stbfn1 and SectionOutlinePoints, and the old
            // value must come back after the cut's rows, because the section is shared with the
            // rest of the program. A new early exit between the two places would leave the 0
            // behind.
            const float angle = sec.dim(6);
            if (k <= 2 && c.T == 2) sec.dim(6) = 0;
            Stbfn1(c.U, c.y0, c.z0);
            if (k == 2) SectionOutlinePoints(c.U, c.T, c.nc);
            BlankWorkLine();
            PutField(1, "(I2,I3)", {i, c.U});
            for (int j = 1; j <= sbcom.cutRowCount[i - 1]; ++j) {
                c.j = j;
                c.r = sbcom.firstRow[i - 1] + j - 1;
                if (c.r < 1 || c.r > kMaxRows || !DesignRow(c.r)) continue;
                PutField(6, "(i3)", {j});
                int found = 0, status = 0, found2 = 0, status2 = 0;
                c.p = 0;
                c.base = 0;
                // A row needs two finds: its design entry at p, and with Stbnel the start of its
                // reinforcement values at base. It is listed only when both succeed.
                FindRowResult(kResultStoreWords, stbres.A, 0, stbres.D, kResultKeyLength,
                              stbres.KSCHL, found, status, i, c.r, j, c.p);
                Stbnel(kResultStoreWords, stbres.A, 0, stbres.D, kResultKeyLength, stbres.KSCHL,
                       found2, status2, i, c.r, j, c.base);
                const bool round = CircleOrRing(c.T);
                // Kinds 4 and 5 belong to class 1 for circles and rings, where they are twelve
                // places, and to class 2 for other sections, where they follow the sides. The
                // leading kind of the cut sends the row to the right one of the two tables.
                const bool listed = found != 0 && status == 0 && found2 != 0 && status2 == 0 &&
                                    (k == 1   ? (k1 != 4 && k1 != 5) || round
                                     : k == 2 ? (k1 != 4 && k1 != 5) || !round
                                              : true);
                if (!listed) {
                    BlankWorkLine();
                    continue;
                }
                c.e156 = HasError156(i, j, c.r);
                c.faulty = ResultFaulty(i, 16, j, c.r);
                // A faulty result goes first: refusal is asked only for a row that is not faulty,
                // so the two texts do not compete for the same columns.
                c.refused = !c.faulty && DesignRefused(i, j, c.r);
                c.noForces = RowWithoutForces(c.r);
                c.g = Word(c.p + 21);
                // The questions above leave the line as it was: cut, section and row number.
                if (k == 1)
                    ClassOneRow(st, c);
                else if (k == 2)
                    ClassTwoRow(st, c);
                else
                    RatioRow(st, c, k);
                BlankWorkLine();
            }
            sec.dim(6) = angle;
        }
        if (k == 1) {
            if (st.singleStar || st.doubleStar) {
                for (int star = 0; star < 2; ++star) {
                    if (!(star == 0 ? st.singleStar : st.doubleStar)) continue;
                    // The footnotes come from mask 202. It is read again for each one because the
                    // pass ends by restoring mask 61, which should be the current mask when the
                    // table is closed.
                    ReadTextMask(202);
                    PrintMaskLine(star == 0 ? 8 : 10, 66);
                    PrintMaskLine(star == 0 ? 9 : 11, 66);
                    PrintEmptyLine();
                    ReadTextMask(61);
                }
            }
        }
        CloseTable();
    }
}

// ---- Shear, flange connections, torsion ----------------------------------------------------

bool ShearRow(int r) { return RowValue(r, 5) != 0.0f || RowValue(r, 6) != 0.0f; }
// Row values 1 to 6 are N, My, Mz, the torsion moment, Qz and Qy. The comparison is with exact
// zero, so even a very small moment puts the row into the table.
bool TorsionRow(int r) { return RowValue(r, 4) != 0.0f; }
bool FlangeType(int t) { return t == 3 || t == 4 || t == 7; }

// The common start of a row of the shear-type tables: the negative-area and the irregular design
// texts, else the type-21 entry (p; false when missing).
enum class RowStart { Weakened, Irregular, Missing, Found };

RowStart StartShearRow(int i, int j, int r, int U, int& p) {
    // A negative section area is a mark for too large a weakening, not a size, and is tested first
    // because it rules out a result whatever the store holds. p is filled only by the lookup at
    // the end, so a caller may use it only with Found.
    if (SectionArea(U) < 0) {
        PutText(14, Text("  Kein Ergebnis, da QS-Schwächung > 10 % vom QS !"));
        return RowStart::Weakened;
    }
    int q156 = 0, q155 = 0, state = 66;
    Stberr(i, 0, 16, j, 0, r, q156, q155, state);
    if (state == 77) {
        PutText(14, Text("  Kein Ergebnis, da Biegebemessung nicht regulär !"));
        return RowStart::Irregular;
    }
    int found = 0, status = 0;
    FindResultElement(kResultStoreWords, stbres.A, 0, stbres.D, kResultKeyLength, stbres.KSCHL,
                      found, status, i, 21, 10, j, p);
    return found != 0 && status == 0 ? RowStart::Found : RowStart::Missing;
}

// The rows of the shear, flange-connection and torsion tables: each designed cut whose section
// the table takes, its cut and section number in the first line; each of its design rows that
// the table takes, with its row number; a row without its result element is left out. `fill`
// writes a found result into the line and returns the first error code of the row; the line is
// printed; `after` lists what follows the line of a found result.
template <class TakesSection, class TakesRow, class Fill, class After>
void ListShearRows(TakesSection takesSection, TakesRow takesRow, Fill fill, After after) {
    for (int i = 1; i <= sbcom.cutCount; ++i) {
        if (!DesignCut(i)) continue;
        const int U = RowSection(sbcom.firstRow[i - 1]);
        if (!takesSection(U)) continue;
        BlankWorkLine();
        // Written once per cut. As the work line is blanked after each print, the numbers appear
        // on the first printed row only.
        PutField(1, "(I2,I4)", {i, U});
        for (int j = 1; j <= sbcom.cutRowCount[i - 1]; ++j) {
            const int r = sbcom.firstRow[i - 1] + j - 1;
            if (r < 1 || r > kMaxRows || !DesignRow(r) || !takesRow(r)) continue;
            PutField(7, "(i3)", {j});
            int p = 0;
            const RowStart start = StartShearRow(i, j, r, U, p);
            // A missing row leaves the line unprinted and not blanked, so the cut and section
            // numbers wait for the next row, whose number overwrites this one. If row 1 is
            // missing, row 2 carries them.
            if (start == RowStart::Missing) continue;
            // Rows that already hold a replacement text have no error code and no follow-up; their
            // line is printed as StartShearRow left it.
            const int d = start == RowStart::Found ? fill(i, j, r, p) : 0;
            PrintWorkLine(66);
            BlankWorkLine();
            if (start == RowStart::Found) after(i, j, r, d);
        }
    }
}

// Errors of a shear row that its line does not name: those of the flange connection and the
// torsion, which their own tables list, and the norm violation.
bool ShearErrorListedElsewhere(int d) {
    // FlangeTable prints the messages for 219 and 220, TorsionTable those for the other four. A
    // code added here without a place there would not be explained in any of these tables.
    return d == 206 || d == 208 || d == 209 || d == 219 || d == 220 || d == 221;
}

bool ObliqueShear(int r) {
    const float my = RowValue(r, 2), mz = RowValue(r, 3), qz = RowValue(r, 5), qy = RowValue(r, 6);
    // Oblique means both shear forces together with at least one moment, or both moments with at
    // least one shear force. My and Qz alone are not oblique, nor are two shear forces without a
    // moment.
    const bool both = qz != 0 && qy != 0, one = qz != 0 || qy != 0;
    return (my != 0 && both) || (mz != 0 && both) || (my != 0 && mz != 0 && one);
}

void ShearTable() {
    const float K = LengthFactor(), f = ForceDivisor();
    const bool cm = sbcom.lengthUnit == 1;
    const bool first = sbcom.shearOption != 0, second = sbcom.shearStressChoice != 0;
    // Fetched before mask 80 is read, because SteelName reads a mask of its own.
    const std::string steel = SteelName(3);
    ReadTextMask(80);
    PrintEmptyLine();
    ControlLine(26, 0);
    ReadTextMask(80);
    // The line count grows with the optional head lines printed below: 10 without them, 11 with
    // one, 12 with both. It has to change together with them.
    ControlLine(9, !first && !second ? 10 : first && second ? 12 : 11);
    Abschn(7);
    ReadTextMask(201);
    PrintMaskLine(10, 66);
    ReadTextMask(80);
    BlankWorkLine();
    PutText(1, MaskText(9));
    PutText(14, steel);
    PrintWorkLine(66);
    BlankWorkLine();
    if (first) PrintMaskLine(2, 40);
    if (second) PrintMaskLine(10, 66);
    PrintEmptyLine();
    BeginHead();
    PrintMaskLine(3, 66);
    PrintMaskLine(4, 66);
    PrintMaskLine(2 * sbcom.forceUnit + sbcom.lengthUnit + 4, 66);
    EndHead();

    ListShearRows(
        [](int) { return true; }, [](int r) { return ShearRow(r); },
        [&](int i, int j, int r, int p) {
            // Word 6 selects the form of the row. At 0 the columns show lengths and the lever arm.
            // Otherwise they show values marked with "!": two of them when it is negative, the
            // second with a forced minus sign, and one when it is positive.
            const float w6 = Word(p + 6);
            PutField(14, ForceFormat(6), {Word(p + 3) / f});
            if (w6 != 0) {
                PutField(23, "(F6.2)", {Word(p + 7) / 1000});
                PutText(29, "!");
                if (w6 > 0) {
                    PutText(31, "       ");
                } else {
                    PutField(31, "(F6.2)", {-std::fabs(Word(p + 8) / 1000)});
                    PutText(37, "!");
                }
            } else {
                // The lever arm: from (YB, ZB) to (YZ, ZZ) of the row's design entry.
                int found = 0, status = 0, q = 0;
                FindRowResult(kResultStoreWords, stbres.A, 0, stbres.D, kResultKeyLength,
                              stbres.KSCHL, found, status, i, r, j, q);
                // Stays 0 when the row's design entry is not found, so the column then shows a
                // zero length. Offsets of 0.3 and 0.4 give an arm of 0.5.
                float z = 0;
                if (found != 0 && status == 0)
                    z = std::hypot(Word(q + 14) - Word(q + 17), Word(q + 15) - Word(q + 18));
                PutField(23, cm ? "(F6.1)" : "(F6.2)", {Word(p + 4) / K});
                PutField(31, cm ? "(F6.1)" : "(F6.2)", {z / K});
            }
            if (w6 > 0)
                PutText(39, "     ");
            else
                PutField(39, "(F5.2)", {Word(p + 10) / 1000});
            PutField(45, "(F5.2)", {Word(p + 11) / 1000});
            if (w6 != 0)
                PutText(54, "-");
            else
                PutField(54, "(I1)", {RoundCode(Word(p + 17))});
            PutField(61, "(F6.2)", {Word(p + 16) / 0.0001f});
            const int d = FirstErrorCode(i, 2, 21, j, r);
            const bool quiet = ShearErrorListedElsewhere(d);
            if (d > 0 && !quiet) {
                // Both texts put their first word at column 46. The one for 222 starts at column
                // 38 with eight blanks and so also wipes the value at column 39, while the other
                // leaves that value standing.
                if (d == 222)
                    PutText(38, Text("        Ergebnis fehlerhaft !"));
                else
                    PutText(44, Text("  Ergebnis fehlerhaft !"));
            }
            return d;
        },
        [&](int i, int j, int r, int d) {
            // The note follows each found row with oblique shear, also a faulty one, and comes
            // before the row's error messages.
            if (ObliqueShear(r)) {
                BlankWorkLine();
                PutText(1,
                        Text("HINWEIS: Diese Schubbemessung beruht auf \"Schiefer Querkraft\" !"));
                PrintWorkLine(66);
                BlankWorkLine();
                PrintEmptyLine();
            }
            const bool quiet = ShearErrorListedElsewhere(d);
            if (d >= 1 && !quiet) PrintErrors(i, 2, 21, j, 80, r);
        });
    CloseTable();
}

void FlangeTable() {
    const float f = ForceDivisor();
    OpenTable(90, 8, 8);
    BeginHead();
    PrintMaskLine(2, 66);
    PrintMaskLine(3, 66);
    PrintMaskLine(4, 66);
    PrintMaskLine(sbcom.forceUnit + 5, 66);
    EndHead();
    ListShearRows([](int U) { return FlangeType(SectionTypeOf(U)); },
                  [](int r) { return ShearRow(r); },
                  [&](int i, int j, int r, int p) {
                      PutField(14, ForceFormat(6), {Word(p + 3) / f});
                      PutField(24, "(F6.3)", {Word(p + 21) / 1000});
                      PutField(35, "(F6.3)", {Word(p + 22) / 1000});
                      PutField(47, "(F6.2)", {Word(p + 23) / 0.0001f});
                      PutField(59, "(F6.2)", {Word(p + 24) / 0.0001f});
                      const int d = FirstErrorCode(i, 2, 21, j, r);
                      // Columns from 24 on are overwritten, so the shear force stays readable.
                      // Codes 219 and 220 are the connection's own errors; another code means that
                      // the shear or torsion result it builds on has failed.
                      if (d > 0)
                          PutText(24, d == 219 || d == 220
                                          ? Text(" Ergebnis der Anschlußbem. ist fehlerhaft !")
                                          : Text("Kein Ergebnis, da Schub o. Torsion falsch !"));

                      return d;
                  },
                  [&](int i, int j, int r, int d) {
                      // Other errors are left to the shear and torsion tables, so they are not
                      // explained a second time here.
                      if (d == 219 || d == 220) PrintErrors(i, 2, 21, j, 90, r);
                  });
    CloseTable();
}

void TorsionTable() {
    const float K = LengthFactor(), f = ForceDivisor();
    const bool cm = sbcom.lengthUnit == 1;
    std::string names[3];
    // All three names are fetched before mask 100, for each call of SteelName replaces the current
    // mask.
    for (int k = 0; k < 3; ++k) names[k] = SteelName(k + 1);
    ReadTextMask(100);
    PrintEmptyLine();
    ControlLine(26, 0);
    ControlLine(9, 11);
    Abschn(9);
    ReadTextMask(100);
    for (int k = 0; k < 3; ++k) {
        BlankWorkLine();
        PutText(1, MaskText(8 + k));
        PutText(21, names[k]);
        PrintWorkLine(66);
    }
    BlankWorkLine();
    PutText(1, MaskText(7));
    PutField(41, "(F4.1)", {sbcom.torsionEdgeDistance});
    PrintWorkLine(66);
    BlankWorkLine();
    PrintEmptyLine();
    BeginHead();
    PrintMaskLine(2, 67);
    PrintMaskLine(2 * sbcom.forceUnit + sbcom.lengthUnit + 2, 67);
    EndHead();
    ListShearRows([](int) { return true; }, [](int r) { return TorsionRow(r); },
                  [&](int i, int j, int r, int p) {
                      // The moment comes from the row's input, the other columns from the result
                      // element, so it remains valid when the texts below replace the results.
                      PutField(13, ForceFormat(6), {RowValue(r, 4) / f});
                      if (cm) {
                          PutField(20, "(I8)",
                                   {static_cast<int>(std::lround(Word(p + 14) / (K * K)))});
                          PutField(29, "(I7)", {static_cast<int>(std::lround(Word(p + 15) / K))});
                      } else {
                          PutField(20, "(F8.1)", {Word(p + 14) / (K * K)});
                          PutField(29, "(F7.2)", {Word(p + 15) / K});
                      }
                      PutField(37, "(F6.3)", {Word(p + 12) / 1000});
                      PutField(45, "(F6.3)", {Word(p + 13)});
                      PutField(53, "(F6.2)", {Word(p + 18) / 0.0001f});
                      PutField(61, "(F6.2)", {Word(p + 19) / 0.0001f});
                      const int d = FirstErrorCode(i, 2, 21, j, r);
                      // Errors of the flange connection do not affect torsion, so such a row keeps
                      // its numbers. For 208, 209 and 221 the text begins at column 45 and leaves
                      // the values before it; for the rest it begins at 20 and leaves only the
                      // moment.
                      if (d > 0 && d != 219 && d != 220) {
                          if (d == 206)
                              PutText(20, Text("  Kein Ergebnis, da ein Normverstoß vorliegt ! "));
                          else if (d == 208 || d == 209 || d == 221)
                              PutText(45, Text(" Ergebnis fehlerhaft !"));
                          else
                              PutText(20, Text("  Kein Ergebnis, da Schubbemessung fehlerhaft !"));
                      }

                      return d;
                  },
                  [&](int i, int j, int r, int d) {
                      if (d == 206 || d == 208 || d == 209 || d == 221)
                          PrintErrors(i, 2, 21, j, 100, r);
                  });
    CloseTable();
}

}  // namespace

// Clears the store, then opens, sets up and reads in that order. When the open fails, status holds
// its code and the store stays cleared. After a read, status is that of closing the file, so the
// return value, true for U above 0, is what tells whether something was loaded.
bool LoadResultStore(int& status) {
    ResetStbres();
    Openan(commal.unitWork, status, 4, "ARB8", kOpenOld, kFormUnformatted, kAccessSequential, 0, 4,
           0);
    if (status != 0) return false;
    int st = 0, U = 0;
    Tbinit(kResultStoreWords, stbres.A, 0, stbres.D, st, U);
    Datget(kResultStoreWords, stbres.A, 0, stbres.D, st, U, commal.unitWork);
    CloseUnit(commal.unitWork, status);
    return U > 0;
}

// Returns only when the store is loaded and whole; otherwise it reports and ends the program.
// StoreIsWhole runs only after a successful load. Status 1 chooses the text for missing results,
// another value the one for damaged results.
void ReadResultsOrEnd() {
    int status = -1;
    // Every element whole: a damaged one would hide the results behind it from the listing.
    if (LoadResultStore(status) && StoreIsWhole(kResultStoreWords, stbres.A, stbres.D)) return;
    const std::string name = PathEntryFile(comfilgr.folder[3], "ARB8");
    Error_Message(Text(status == 1 ? "Die Ergebnisse der Berechnung fehlen: "
                                   : "Die Ergebnisse der Berechnung sind beschädigt: ") +
                  name + Text(". Die Position wird nicht gelistet."));
    Endmsk();
    rt::end_program(kOpenFailureExitCode);
}

// Loads and lists in one call. The return value of the load is not used here; the caller learns
// the outcome through status.
void Stbvs1(int& status) {
    // 1. The results into the store, for the whole listing.
    LoadResultStore(status);
    ListResultTables();
}

// Expects a store that is already loaded. Option bit 0x2000 asks for the section values, 0x4000
// for the design table, 0x10000 for shear, flange and torsion, and 0x8000 for the design table and
// those three together.
void ListResultTables() {
    BlankWorkLine();

    // 2., 3. Section values.
    if (sbcom.optionWord & 0x2000) SectionValueTable();

    // 4. Counting.
    if ((sbcom.optionWord & (0x4000 | 0x8000 | 0x10000)) == 0) return;
    // One entry in a designed cut is enough for the design table; without one it would open with
    // no class to list.
    bool entries = false;
    for (int b = 1; b <= sbcom.entryCount; ++b) {
        const int i = EntryCut(b);
        if (i >= 1 && i <= sbcom.cutCount && DesignCut(i)) entries = true;
    }
    // The counts serve only to leave out tables without rows, so that no head is printed above
    // nothing. A row with both shear and torsion counts for both tables.
    int shear = 0, flange = 0, torsion = 0;
    for (int i = 1; i <= sbcom.cutCount; ++i)
        for (int j = 1; j <= sbcom.cutRowCount[i - 1]; ++j) {
            const int r = sbcom.firstRow[i - 1] + j - 1;
            if (r < 1 || r > kMaxRows || !DesignRow(r)) continue;
            if (ShearRow(r)) {
                ++shear;
                if (FlangeType(SectionTypeOf(RowSection(r)))) ++flange;
            }
            if (TorsionRow(r)) ++torsion;
        }

    // 5. to 8. The tables.
    if ((sbcom.optionWord & (0x4000 | 0x8000)) && entries) DesignTable();
    // The order matters to the reader: the shear table leaves connection and torsion errors to the
    // two tables that follow it.
    if (sbcom.optionWord & (0x8000 | 0x10000)) {
        if (shear > 0) ShearTable();
        if (flange > 0) FlangeTable();
        if (torsion > 0) TorsionTable();
    }
}
