// The input listing of a reinforced-concrete position. Each printed line is built in one
// 80-column line buffer: a text placed at a column fills the rest of the buffer, so that the
// next text, placed further right, cuts it off; the line is then written with the number of
// characters that its table needs.
#include "rc/section/input_listing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lib/maskui/mask_files.h"
#include "lib/project/listing_control.h"
#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"
#include "rc/section/section_pictures.h"

namespace {

// --- Line buffer, mask texts and control lines -----------------------------------------------

char line[80];

// Fills the whole buffer with blanks. Rows that are put together from optional fields start with
// it, because Put changes only the columns its text covers and anything left from an unwritten
// line would show through.
void Clear() { std::memset(line, ' ', sizeof line); }

// Places text at column col (1 to 80), as far as the buffer reaches.
void Put(int col, const std::string& text) {
    // Characters past column 80 are dropped, so an 80-character mask text placed at column 46
    // stores its first 35. The left end has no such check: col must be at least 1.
    for (std::size_t i = 0; i < text.size() && col - 1 + static_cast<int>(i) < 80; ++i)
        line[col - 1 + i] = text[i];
}

// Columns beyond n are not printed, which cuts off the tail of the last mask text. The buffer is
// blank afterwards, so the next line can be started with Put alone.
void Write(int n) {
    Fnwz7(n, line);
    Clear();
}

// Goes past the line buffer, so text already placed for the next line survives an empty line.
void Empty() { Fnwz7(1, " "); }

// The default text is one blank, so a command without text still passes a length of 1. The result
// code is not handed on to the caller.
void Control(int command, int value, const std::string& text = " ") {
    int result = 0;
    Zeilzn(command, value, result, static_cast<int>(text.size()), text.c_str());
}

// The selected mask is shared state: Txt reads from whichever mask was selected last. The name is
// copied as 12 characters into 13 zeroed bytes, so it is terminated even when all 12 are used.
void Select(int mask) {
    char name[13] = {};
    std::memcpy(name, sbcom.maskFileNames[1], 12);
    rdmsk(name, mask);
}

// Text line l of the selected mask (80 characters).
std::string Txt(int l) {
    // The text is taken by its fixed length of 80, not up to a terminator, so trailing blanks stay
    // in it and overwrite what stood to the right.
    char t[80];
    msktxt(t, l);
    return std::string(t, 80);
}

// A mask line written alone with n characters.
void TextLine(int l, int n) {
    // Discards anything placed but not yet written.
    Clear();
    Put(1, Txt(l));
    Write(n);
}

// --- Numbers -----------------------------------------------------------------------------------

std::string Real(double v, int width, int decimals) {
    // A number too wide for its field is replaced by asterisks, so that it cannot shift or
    // overwrite the next column: 12345.678 with width 6 and 2 decimals needs 8 characters and
    // prints as ******.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, v);
    std::string s(buf);
    if (static_cast<int>(s.size()) > width) s.assign(static_cast<std::size_t>(width), '*');
    return s;
}

std::string Int(double v, int width) {
    // Stored codes and counts are floating-point, so they are rounded before printing; 2.5 becomes
    // 3 and -2.5 becomes -3. A value wider than the field becomes asterisks, as in Real.
    const long long r = std::llround(v);  // halves away from zero
    char buf[64];
    std::snprintf(buf, sizeof buf, "%*lld", width, r);
    std::string s(buf);
    if (static_cast<int>(s.size()) > width) s.assign(static_cast<std::size_t>(width), '*');
    return s;
}

// The length unit sets both the divisor and the decimals: one decimal in centimetres, two
// otherwise. In the four-column form 99.9 still fits in centimetres, while 100.0 needs five
// characters and prints as ****.
bool Centimetres() { return sbcom.lengthUnit == 1; }
std::string Length(float v) { return Real(v / sbcom.unitFactor, 6, Centimetres() ? 1 : 2); }
std::string Length4(float v) { return Real(v / sbcom.unitFactor, 4, Centimetres() ? 1 : 2); }
std::string Force(float v) { return Real(v / sbcom.forceFactor, 6, sbcom.forceUnit == 1 ? 1 : 2); }
std::string Area(float v) { return Real(v, 6, 2); }

// Takes exactly 14 characters and looks for no terminator, so the name field must be at least that
// long.
std::string Name14(const char* name) { return std::string(name, 14); }

// --- Position data -----------------------------------------------------------------------------

int SectionType(int i) { return RoundCode(sbcom.section(i).S(1)); }

// The first row of a cut decides the section for the whole cut. A first row outside the row table
// gives 0, which callers must treat as no section before they use it as an index.
int CutSection(int c) {
    const int r = sbcom.firstRow[c - 1];
    if (r < 1 || r > sbcom.rowCount) return 0;
    return RoundCode(sbcom.row(r).R(1));
}

// Looks at the first row of each cut through CutSection, so a section named solely in later rows
// of a cut does not count.
bool FirstRowSection(int i) {
    for (int c = 1; c <= sbcom.cutCount; ++c)
        if (CutSection(c) == i) return true;
    return false;
}

// A cut whose section is a rectangle or T-section designed in the regular-section form.
bool ShortDesign(int section) {
    // The range test comes first because CutSection can deliver 0; such a section gets type 0 and
    // the answer is false.
    const int t = section >= 1 && section <= kMaxSections ? SectionType(section) : 0;
    return sbcom.regularDesign == 1 && t >= 2 && t <= 4;
}

// --- Pictures ---------------------------------------------------------------------------------

void PictureLines(int mode, bool large, const char* name, const char* path) {
    Control(27, 5, "2 25 79 1 25 78");
    Control(27, 99);
    Control(27, 15, large ? "77 7 6 24 0" : "77 6 5 12 0");
    Control(27, 99);
    Control(24, large ? 24 : 12);
    // Mode 1 hands over the full 80-character path, any other mode the first 11 characters of the
    // picture name.
    if (mode == 1)
        Control(25, 0, std::string(path, 80));
    else
        Control(25, 0, std::string(name, 11));
    Empty();
}

void Picture(int mode, int first, int second, int layout, bool large) {
    char name[14], path[80];
    // The name goes into the listing by fixed length, so it starts as blanks and not as undefined
    // characters.
    std::memset(name, ' ', sizeof name);
    int status = 0;
    Pr(1.0f, first, second, layout, name, path, status);
    PictureLines(mode, large, name, path);
}

// Bit 22 of the option word restricts the pictures to sections that some cut names in its first
// row; without it every section passes. Callers test bits 21 and 22 together, so either one
// switches pictures on and bit 22 also narrows the choice.
bool PictureWanted(int i) {
    const bool only = (sbcom.optionWord & (1 << 22)) != 0;
    return !only || FirstRowSection(i);
}

// --- Block 1: materials ------------------------------------------------------------------------

void Materials() {
    Select(10);
    // The unit texts must be read before Abschn and the next Select change the mask. Their lengths
    // fit the line: a value of 6 characters at column 46 plus 8 of textA ends at column 59, the
    // length written below.
    const std::string textA = Txt(1).substr(0, 8), textB = Txt(2).substr(0, 7);
    Control(26, 0);
    Abschn(1);
    // Abschn leaves its own mask selected, so the mask for the concrete lines is chosen after it.
    Select(11);

    // Concrete.
    float V[10];
    Get(sbcom.concreteGrade, V);
    const bool user = sbcom.concreteGrade == 6;
    Clear();
    Put(1, Txt(1));
    Put(9, Txt(user ? 9 : 2));
    Put(20, user ? Name14(sbcom.userConcreteName) : Txt(sbcom.concreteGrade + 2));
    Put(36, Txt(10));
    Put(46, Int(V[0], 6) + textA);
    Write(59);
    Put(36, Txt(11));
    Put(46, Real(V[1], 6, 1) + textA);
    Write(59);
    if (user) {
        Put(9, Txt(12));
        Put(19, Real(V[3], 6, 2) + textB);
        Put(36, Txt(13));
        Put(46, Real(V[4], 6, 2) + textB);
        Write(59);
        Put(9, Txt(15));
        // One shear value is printed, V[5] or V[6], depending on the shear stress choice.
        Put(19, Real(sbcom.shearStressChoice != 0 ? V[5] : V[6], 6, 2) + textA);
        Put(36, Txt(16));
        Put(46, Real(V[8], 6, 2) + textA);
        Write(59);
        Put(9, Txt(17));
        Put(19, Real(V[7], 6, 2) + textA);
        Put(36, Txt(18));
        Put(46, Real(V[9], 6, 2) + textA);
        Write(59);
        Empty();
    }
    Put(25, Txt(19));
    Put(47, Txt(RoundCode(V[2]) + 19));
    Write(64);
    Control(26, 1);
    Empty();

    // Steel lines of one steel; slot 1 and 2 the main steels, 0 the shear steel.
    Select(12);
    // Does not clear the buffer at its start, because the caller has already placed the caption in
    // it. The text at column 9 cuts the caption to its first 8 columns, and the first Write clears
    // it, so the following lines have none.
    auto steelLines = [&](int code, int slot, const char* userName) {
        float S[3];
        GetSteelValues(code, S, slot);
        Put(9, Txt(code == 4 ? 8 : 3));
        Put(20, code == 4 ? Name14(userName) : Txt(code + 3));
        Put(36, Txt(9));
        Put(46, Int(S[0], 6) + textA);
        Write(59);
        Put(36, Txt(10));
        Put(46, Int(S[1], 6) + textA);
        Write(59);
        // For steel code 3, a row with centric compression adds one more line, whose value comes
        // from steel code 2 in the same slot.
        if (code == 3 && AnyCentricCompressionRow()) {
            float S2[3];
            GetSteelValues(2, S2, slot);
            Put(21, Txt(12));
            Put(46, Int(S2[1], 6) + textA);
            Write(59);
        }
        if (code == 4) {
            Put(36, Txt(11));
            Put(46, Real(S[2], 6, 2) + textB);
            Write(59);
        }
        Clear();
    };
    Clear();
    Put(1, Txt(1));
    Control(26, 0);
    for (int s = 1; s <= 2; ++s) {
        if (s == 2 && (sbcom.steelCode[0] == 4 || sbcom.steelCode[1] == 4)) {
            // The caption stays on the first steel's line only.
            Empty();
        }
        steelLines(sbcom.steelCode[s - 1], s, sbcom.userSteelName[s - 1]);
    }
    Control(26, 1);
    Empty();

    // Shear steel; its user steel has the third name.
    Clear();
    Put(1, Txt(2));
    Control(26, 0);
    steelLines(sbcom.steelCode[2], 0, sbcom.userSteelName[2]);
    Control(26, 1);
    Empty();
}

// --- Block 2: cross-section tables ---------------------------------------------------------------

void SectionTables() {
    Select(20);
    Control(26, 0);
    int boxes = 0, polygons = 0, others = 0, withOpenings = 0;
    for (int i = 1; i <= sbcom.sectionCount; ++i) {
        const int t = SectionType(i);
        if (t == 7 || t == 8)
            ++boxes;
        else if (t == 10)
            ++polygons;
        else {
            ++others;
            // Counts the sections that the table of openings will list. Types 7, 8 and 10 are left
            // out here and must be left out in that table's loop by the same test.
            if (sbcom.section(i).S(2) != 0) ++withOpenings;
        }
    }
    if ((sbcom.optionWord & 0x400) == 0) return;

    Empty();
    Control(9, 6);
    Abschn(2);
    Select(20);
    Control(26, 1);
    Select(21);
    Control(26, 0);
    Control(13, 0);
    TextLine(1, 66);
    TextLine(sbcom.lengthUnit + 1, 65);
    Empty();
    Control(14, 0);
    // One bit per column, indexed by type - 1: 1, 2, 4 and 8 print S(4) to S(7), 16 prints S(8),
    // 32 prints S(9) and 64 the text for S(2). Type 2 has 99 = 64 + 32 + 2 + 1, so it shows S(4),
    // S(5), S(9) and the text. Types 7, 8 and 10 have 0 because their dimensions stand in tables
    // of their own.
    static const int kColumns[10] = {2, 99, 79, 79, 66, 3, 0, 0, 50, 0};
    for (int i = 1; i <= sbcom.sectionCount; ++i) {
        CrossSection& s = sbcom.section(i);
        const int t = SectionType(i);
        Clear();
        Put(1, Int(i, 2));
        Put(4, Txt(t + 3).substr(0, 12));
        const int bits = t >= 1 && t <= 10 ? kColumns[t - 1] : 0;
        // Type 1 prints a fixed 1.0 instead of a stored value; it passes through Length so that it
        // follows the chosen unit.
        if (t == 1) Put(17, Length(1.0f));
        if (bits & 1) Put(17, Length(s.S(4)));
        if (bits & 2) Put(24, Length(s.S(5)));
        if (bits & 4) Put(31, Length(s.S(6)));
        if (bits & 8) Put(38, Length(s.S(7)));
        if (bits & 16) Put(46, Int(s.S(8), 2));
        if (bits & 32) Put(49, Real(s.S(9), 6, 1));
        if (bits & 64) Put(60, Txt(RoundCode(s.S(2)) + 20).substr(0, 4));
        Write(63);
    }
    Control(15, 0);
    Control(26, 1);
    Empty();

    if (withOpenings == 0) return;
    Empty();
    Control(26, 0);
    Control(9, 6);
    TextLine(14, 12);
    Empty();
    Control(13, 0);
    TextLine(15, 56);
    TextLine(sbcom.lengthUnit + 15, 56);
    Empty();
    Control(14, 0);
    for (int i = 1; i <= sbcom.sectionCount; ++i) {
        CrossSection& s = sbcom.section(i);
        const int t = SectionType(i);
        if (t == 7 || t == 8 || t == 10 || s.S(2) == 0) continue;
        // The stored count is limited to the size of the opening table, so the loop cannot index
        // past it; a negative count becomes 0 and the section is skipped.
        const int count = std::clamp(RoundCode(s.S(3)), 0, kMaxOpenings);
        if (count == 0) continue;
        for (int j = 1; j <= count; ++j) {
            const bool rectangle = RoundCode(s.O(j, 1)) == 1;
            Clear();
            // The section number stands on the first opening only; the further openings are read
            // as belonging to it.
            if (j == 1) Put(1, Int(i, 2));
            Put(7, Int(j, 1));
            // Line 18 names a rectangle, line 19 a circle (every other kind).
            Put(10, Txt(rectangle ? 18 : 19).substr(0, 8));
            Put(20, Length(s.O(j, 2)));
            Put(28, Length(s.O(j, 3)));
            // O(j, 4) and O(j, 6) are printed for rectangles alone; for other openings columns 36
            // and 52 stay blank.
            if (rectangle) Put(36, Length(s.O(j, 4)));
            Put(44, Length(s.O(j, 5)));
            if (rectangle) Put(52, Real(s.O(j, 6), 6, 1));
            Write(57);
        }
        Empty();
    }
    Control(15, 0);
    Control(26, 1);
}

// --- Block 3: pictures of types 1 to 6 and 9 ----------------------------------------------------

void SmallPictures(int mode) {
    // The sections to be drawn are collected first, because whether one can share a picture
    // depends on the next one that is really drawn, not on the next section number.
    std::vector<int> q;
    for (int i = 1; i <= sbcom.sectionCount; ++i) {
        const int t = SectionType(i);
        if (t == 7 || t == 8 || t == 10 || t < 1 || t > 10) continue;
        if (PictureWanted(i)) q.push_back(i);
    }
    // More than two openings call for a large picture with the section alone in it.
    auto many = [](int i) { return RoundCode(sbcom.section(i).S(3)) > 2; };
    std::size_t k = 0;
    // Goes through the queue in order and pairs neighbours with at most two openings. With A, B
    // and C having few openings and D many, A and B share a small picture, C gets a large one
    // alone because D cannot join it, and D follows in a large one. A single section left at the
    // end gets a small picture.
    while (k < q.size()) {
        const int first = q[k];
        if (many(first)) {
            Picture(mode, first, 0, 1, true);
            k += 1;
        } else if (k + 1 >= q.size()) {
            Picture(mode, first, 0, 1, false);
            k += 1;
        } else if (many(q[k + 1])) {
            Picture(mode, first, 0, 1, true);
            k += 1;
        } else {
            Picture(mode, first, q[k + 1], 2, false);
            k += 2;
        }
    }
}

// --- Blocks 4 and 5: box sections and polygons ---------------------------------------------------

void BoxSections(int mode) {
    bool any = false;
    for (int i = 1; i <= sbcom.sectionCount; ++i)
        any = any || SectionType(i) == 7 || SectionType(i) == 8;
    // Without a box section neither the heading nor any control line is issued.
    if (!any) return;
    // Table and pictures have separate option bits, so either can appear without the other.
    if (sbcom.optionWord & 0x400) {
        Select(22);
        Empty();
        Control(26, 0);
        Control(9, 6);
        TextLine(1, 50);
        Empty();
        Control(13, 0);
        TextLine(2, 66);
        TextLine(sbcom.lengthUnit + 2, 66);
        Empty();
        Control(14, 0);
        for (int i = 1; i <= sbcom.sectionCount; ++i) {
            const int t = SectionType(i);
            if (t != 7 && t != 8) continue;
            CrossSection& s = sbcom.section(i);
            Clear();
            Put(1, Int(i, 2));
            Put(4, Txt(t - 2).substr(0, 12));
            Put(17, Length(s.S(4)));
            Put(24, Length(s.S(5)));
            Put(31, Length(s.S(6)));
            // From column 31 on the six-column fields adjoin without a gap, 31 to 36, 37 to 42 and
            // so on; the last, at 61, ends at the written length of 66.
            Put(37, Length(s.S(7)));
            Put(43, Length(s.S(8)));
            Put(49, Length(s.S(9)));
            if (t == 8) {
                Put(55, Length(s.S(10)));
                Put(61, Length(s.S(11)));
            }
            Write(66);
        }
        Control(15, 0);
        Empty();
        Control(26, 1);
    }
    if (sbcom.optionWord & (3 << 21))
        for (int i = 1; i <= sbcom.sectionCount; ++i) {
            const int t = SectionType(i);
            if ((t == 7 || t == 8) && PictureWanted(i)) Picture(mode, i, 0, 1, true);
        }
}

void Polygons(int mode) {
    bool any = false;
    for (int i = 1; i <= sbcom.sectionCount; ++i) any = any || SectionType(i) == 10;
    if (!any) return;
    if (sbcom.optionWord & 0x400) {
        Select(23);
        Empty();
        Control(26, 0);
        for (int i = 1; i <= sbcom.sectionCount; ++i) {
            if (SectionType(i) != 10) continue;
            CrossSection& s = sbcom.section(i);
            Control(9, 6);
            Clear();
            Put(1, Txt(1).substr(0, 20));
            Put(21, Int(i, 2));
            Write(22);
            Empty();
            Control(13, 0);
            TextLine(2, 65);
            TextLine(sbcom.lengthUnit + 2, 64);
            Empty();
            Control(14, 0);
            // Keeps the point index within 52 whatever the stored count is. The loop below stops
            // before point n, so a count of 0 or 1 prints no points.
            const int n = std::clamp(RoundCode(s.S(4)), 0, 52);
            Clear();
            int inLine = 0;
            for (int p = 1; p <= n - 1; ++p) {
                // Three points share a line, starting at columns 1, 24 and 47. The coordinates of
                // point p lie in S(2p + 3) and S(2p + 4), so point 1 is in S(5) and S(6).
                const int c = ((p - 1) % 3) * 23 + 1;
                Put(c, Int(p, 2));
                Put(c + 5, Length(s.S(2 * p + 3)));
                Put(c + 13, Length(s.S(2 * p + 4)));
                if (++inLine == 3) {
                    Write(65);
                    inLine = 0;
                }
            }
            // Writes an unfilled last line just as far as its last number: one point ends at 1 +
            // 13 + 5 = 19, two at 24 + 13 + 5 = 42. A full line of three has already been written
            // with 65.
            if (inLine == 1) Write(19);
            if (inLine == 2) Write(42);
            Control(15, 0);
            Empty();
            Control(26, 1);
        }
    }
    if (sbcom.optionWord & (3 << 21))
        for (int i = 1; i <= sbcom.sectionCount; ++i)
            if (SectionType(i) == 10 && PictureWanted(i)) Picture(mode, i, 0, 1, true);
}

// --- Cuts ------------------------------------------------------------------------------------------

void CutTables() {
    if ((sbcom.optionWord & 0x800) == 0 || sbcom.rowCount < 1) return;
    Select(30);
    Control(26, 0);
    int designRows = 0, strainRows = 0;
    for (int r = 1; r <= sbcom.rowCount; ++r) {
        // Bits 1 to 4 of the mode word bring a row into the table of forces, bit 5 into the table
        // of strains. The counts decide which of the two tables gets a heading.
        const int m = sbcom.row(r).modeWord();
        if (m & 0x1e) ++designRows;
        if (m & 0x20) ++strainRows;
    }
    Empty();
    Control(9, 6);
    Abschn(3);
    // Needed again because Abschn has selected another mask and the lines below belong to mask 30.
    Select(30);
    TextLine(std::clamp(sbcom.safetyFactorSet, 1, 2) + 2, 66);
    // The slab line has a line of its own: line 4 is the Eurocode's norm line.
    if (sbcom.shearStressChoice != 0) TextLine(7, 66);
    TextLine(sbcom.centroidReference == 1 ? 5 : 6, 66);
    Empty();

    // The rows of cut c that a table lists, with the cut number and section on the first.
    auto cutStart = [](int c) {
        // Writes into the shared line buffer, so it must run after Clear and before the row is
        // written.
        Put(1, Int(c, 2));
        Put(3, Int(CutSection(c), 4));
    };

    if (designRows > 0) {
        Select(31);
        TextLine(1, 66);
        TextLine(2, 66);
        TextLine(3, 66);
        Empty();
        Control(9, 4);
        Control(13, 0);
        TextLine(6, 66);
        TextLine(sbcom.forceUnit + 7, 66);
        Empty();
        Control(14, 0);
        for (int c = 1; c <= sbcom.cutCount; ++c) {
            // Marks the first row that is really listed, not row 1 of the cut. If row 1 belongs to
            // the other table, the cut number still appears, on the first row that passes the
            // test.
            bool first = true;
            Clear();
            for (int j = 1; j <= sbcom.cutRowCount[c - 1]; ++j) {
                // The rows of a cut are consecutive: with a first row of 5, its third row is row
                // 7. Rows outside the table are passed over.
                const int r = sbcom.firstRow[c - 1] + j - 1;
                if (r < 1 || r > sbcom.rowCount) continue;
                ForceRow& row = sbcom.row(r);
                const int m = row.modeWord();
                if ((m & 0x1e) == 0) continue;
                if (first) cutStart(c);
                first = false;
                Put(7, Int(j, 3));
                Put(12, std::string(row.rowLabel, 8));
                int col = 22;
                for (int bit = 1; bit <= 7; ++bit)
                    if (m & (1 << bit)) {
                        Put(col, Txt(bit + 10));
                        col += 3;
                    }
                // In the regular-section form, design rows show dashes for R(5) and R(8). The dash
                // text is six characters wide, so it covers the whole number field.
                const bool dashes = ShortDesign(RoundCode(row.R(1))) && (m & 2);
                Put(31, Force(row.R(3)));
                Put(38, Force(row.R(4)));
                Put(45, dashes ? "  --  " : Force(row.R(5)));
                if (m & 2) {
                    Put(52, Force(row.R(7)));
                    Put(59, dashes ? "  --  " : Force(row.R(8)));
                    if (row.R(6) != 0) {
                        // A nonzero R(6) gets a second line: the first is written here, and the
                        // Write at the end of the loop prints the second.
                        Write(65);
                        Put(31, Txt(sbcom.forceUnit + 9));
                        Put(59, Force(row.R(6)));
                    }
                } else if ((m & 16) && sbcom.crackInput == 1) {
                    // Reached by rows with bit 4 but without bit 1. As above, the main line goes
                    // out first and the shared Write prints the added value.
                    Write(65);
                    Put(31, Txt(18));
                    Put(61, Real(row.R(9), 4, 2));
                }
                Write(65);
            }
        }
        Control(15, 0);
        Control(26, 1);
        Empty();
    }

    if (strainRows > 0) {
        Select(32);
        Control(26, 0);
        TextLine(1, 66);
        Empty();
        Control(9, 4);
        Control(13, 0);
        TextLine(2, 66);
        TextLine(3, 66);
        Empty();
        Control(14, 0);
        // The same mark stands in every strain row, so it is read once, while mask 32 is selected.
        const std::string mark = Txt(4).substr(0, 2);
        for (int c = 1; c <= sbcom.cutCount; ++c) {
            bool first = true;
            Clear();
            for (int j = 1; j <= sbcom.cutRowCount[c - 1]; ++j) {
                const int r = sbcom.firstRow[c - 1] + j - 1;
                if (r < 1 || r > sbcom.rowCount) continue;
                ForceRow& row = sbcom.row(r);
                if ((row.modeWord() & 0x20) == 0) continue;
                if (first) cutStart(c);
                first = false;
                Put(7, Int(j, 3));
                Put(12, std::string(row.rowLabel, 8));
                Put(25, mark);
                Put(32, Real(row.R(3), 6, 3));
                Put(40, Real(row.R(4), 6, 3));
                // The columns do not follow the storage order: R(6) comes before R(5).
                Put(48, Real(row.R(6), 6, 3));
                Put(56, Real(row.R(5), 7, 2));
                Write(61);
            }
        }
        Control(15, 0);
        Control(26, 1);
        Empty();
    }
}

// --- Reinforcement -----------------------------------------------------------------------------

// Group of a kind: 0 A (1, 2, 4, 5), 1 B (3), 2 C (6, 7), 3 D (any other).
int KindGroup(int kind) {
    // The result indexes arrays of four and is added to the mask number, so it must stay within 0
    // to 3 for every kind, including undefined ones.
    switch (kind) {
        case 1:
        case 2:
        case 4:
        case 5:
            return 0;
        case 3:
            return 1;
        case 6:
        case 7:
            return 2;
        default:
            return 3;
    }
}

// Bit 1 of the cut's modes means design, bits 2 to 5 a check. A cut can have both, and its entries
// then appear in both parts of a table. Cut numbers out of range are rejected before the array is
// read.
bool DesignCut(int c) { return c >= 1 && c <= kMaxCuts && (sbcom.cutModes[c - 1] & 2) != 0; }
bool CheckCut(int c) { return c >= 1 && c <= kMaxCuts && (sbcom.cutModes[c - 1] & 0x3c) != 0; }

void EntryPart(int group, bool design, const std::string& letters) {
    // These values carry over from entry to entry. Cut number, section and centre are set when the
    // cut changes, so consecutive entries of one cut show the number once; starting at -1 makes
    // the first entry count as a change.
    int lastCut = -1, section = 0;
    float yc = 0, zc = 0;
    int corners = 0;
    for (int e = 1; e <= sbcom.entryCount; ++e) {
        ReinforcementEntry& b = sbcom.entry(e);
        const int kind = RoundCode(b.B(2));
        if (group == 3 ? kind != 8 : KindGroup(kind) != group) continue;
        const int cut = RoundCode(b.B(1));
        if (design ? !DesignCut(cut) : !CheckCut(cut)) continue;

        Clear();
        if (cut != lastCut) {
            lastCut = cut;
            section = CutSection(cut);
            Put(1, Int(cut, 2));
            Put(5, Int(section, 2));
            if (group <= 1 && section >= 1 && section <= kMaxSections) {
                // Centre and corners of the unturned section: coordinates in its own frame.
                CrossSection& s = sbcom.section(section);
                // The section data are shared, so the angle of a type 2 section is set to zero for
                // the calls that read them and put back directly afterwards. Leaving the block
                // between these steps would keep the section unturned for the rest of the program.
                const float angle = s.S(9);
                if (RoundCode(s.S(1)) == 2) s.S(9) = 0;
                Stbfn1(section, yc, zc);
                if (group == 0) SectionOutlinePoints(section, RoundCode(s.S(1)), corners);
                s.S(9) = angle;
            }
        }
        const std::string letter =
            kind >= 1 && kind <= 8 ? letters.substr(static_cast<std::size_t>(kind - 1), 1) : " ";
        const bool shortForm = design && ShortDesign(section);
        // The symmetry code gives the number of positions: 0 gives one, 3 gives four, other codes
        // two. Each position is printed on its own line, with stbfn3 moving the coordinates for
        // that copy.
        const int copies = RoundCode(b.B(15)) == 0 ? 1 : RoundCode(b.B(15)) == 3 ? 4 : 2;
        const int symmetry = RoundCode(b.B(15));

        if (group == 2 || group == 3) {
            // Group D areas are multiplied by 0.0001 before printing; group C areas are printed as
            // stored. Kind 6 uses the left columns, the other kinds here the right ones, and no
            // coordinates or copies follow.
            const float f = group == 3 ? 0.0001f : 1.0f;
            Put(11, letter);
            if (design) {
                Put(kind == 6 ? 18 : 37, Area(b.B(10) * f));
                Put(kind == 6 ? 27 : 45, Area(b.B(11) * f));
            } else {
                Put(kind == 6 ? 23 : 41, Area(b.B(12) * f));
            }
            Put(57, Int(b.B(13), 1));
            Write(65);
            continue;
        }

        // Row ends of kind 2: the side offset K of the first row on the same corners.
        float K = b.B(3);
        if (kind == 2)
            for (int p = 1; p < e; ++p) {
                ReinforcementEntry& q = sbcom.entry(p);
                if (RoundCode(q.B(1)) == cut && RoundCode(q.B(2)) == 2 &&
                    RoundCode(q.B(4)) == RoundCode(b.B(4)) &&
                    RoundCode(q.B(5)) == RoundCode(b.B(5))) {
                    K = q.B(3);
                    break;
                }
            }
        const int type = section >= 1 && section <= kMaxSections ? SectionType(section) : 0;

        for (int copy = 1; copy <= copies; ++copy) {
            // The buffer is cleared for the further copies alone; on the first it may already hold
            // the cut and section numbers. The dash marks a line as a copy of the entry above.
            if (copy > 1) {
                Clear();
                Put(10, "-");
            }
            Put(11, letter);
            // Areas and codes are printed on the first copy and not repeated on the others.
            auto values = [&]() {
                if (copy != 1) return;
                if (design) {
                    if (group == 0 && shortForm) {
                        // Replaces both areas in the regular-section form. The text is 14
                        // characters wide and covers columns 44 to 57, exactly the span of the two
                        // area fields.
                        Put(44, " Kurz-Bemess. ");
                        Put(60, Int(b.B(13), 1));
                    } else {
                        Put(group == 0 ? 44 : 43, Area(b.B(10)));
                        Put(group == 0 ? 52 : 51, Area(b.B(11)));
                        Put(60, Int(b.B(13), 1));
                        Put(61, Int(b.B(14), 5));
                    }
                } else {
                    Put(47, Area(b.B(12)));
                    Put(60, Int(b.B(13), 1));
                }
            };
            if (group == 1) {
                // stbfn3 changes the coordinates in place, so every copy starts again from the
                // stored end points and not from the result of the previous copy.
                float y1 = b.B(6), z1 = b.B(7), y2 = b.B(8), z2 = b.B(9);
                stbfn3(copy, symmetry, y1, z1, yc, zc);
                stbfn3(copy, symmetry, y2, z2, yc, zc);
                Put(14, Length(y1));
                Put(21, Length(z1));
                Put(28, Length(y2));
                Put(35, Length(z2));
                values();
                Write(65);
                continue;
            }
            if (copy == 1 && (kind == 2 || kind == 4 || kind == 5)) Put(15, Length4(b.B(3)));
            if (copy == 1 && kind == 2) {
                Put(21, Int(b.B(4), 2));
                Put(25, Int(b.B(5), 2));
            }
            const bool hideY = shortForm;
            bool secondLine = false;
            float y2 = 0, z2 = 0;
            if (kind == 1) {
                float y = b.B(6), z = b.B(7);
                stbfn3(copy, symmetry, y, z, yc, zc);
                if (!hideY) Put(29, Length(y));
                Put(36, Length(z));
            } else if (kind == 2 && symmetry != 0) {
                // Kind 2 stores corners and offsets, not coordinates, so the row ends are
                // calculated. Without symmetry they are not printed, and the corner numbers
                // describe the row.
                float y = 0, z = 0;
                DAJ3YZ(RoundCode(b.B(4)), K, b.B(3), type, corners, y, z);
                stbfn3(copy, symmetry, y, z, yc, zc);
                if (!hideY) Put(29, Length(y));
                Put(36, Length(z));
                // At the other end the two offsets change places: the first call passes K and then
                // B(3), this one B(3) and then K.
                DAJ3YZ(RoundCode(b.B(5)), b.B(3), K, type, corners, y2, z2);
                stbfn3(copy, symmetry, y2, z2, yc, zc);
                secondLine = true;
            }
            values();
            Write(65);
            // The second end goes on a line of its own. It was calculated before but can be placed
            // only now, because Write has just cleared the buffer.
            if (secondLine) {
                Put(29, Length(y2));
                Put(36, Length(z2));
                Write(50);
            }
        }
    }
}

void ReinforcementTables() {
    if ((sbcom.optionWord & 0x1000) == 0 || sbcom.entryCount < 1) return;
    Control(26, 0);
    // Counts entries per group for both parts, so that groups and parts without entries get no
    // heading.
    int designCount[4] = {}, checkCount[4] = {};
    for (int e = 1; e <= sbcom.entryCount; ++e) {
        ReinforcementEntry& b = sbcom.entry(e);
        const int g = KindGroup(RoundCode(b.B(2)));
        const int cut = RoundCode(b.B(1));
        if (DesignCut(cut)) ++designCount[g];
        if (CheckCut(cut)) ++checkCount[g];
    }
    const float step = sbcom.torsionEdgeDistance;
    Empty();
    Control(9, step > 0 ? 5 : 3);
    Abschn(4);
    Select(201);
    TextLine(9, 63);
    Select(40);
    if (step > 0) {
        Clear();
        Put(1, Txt(3));
        Put(41, Real(step, 4, 1));
        Write(66);
        Empty();
    }
    // One letter per kind, 1 to 8. They are read here while mask 40 is selected and passed on, so
    // EntryPart needs no mask of its own.
    const std::string letters = Txt(2).substr(0, 8);

    // Names of the two main steels for the table heads.
    Select(12);
    std::string steelName[2];
    for (int s = 0; s < 2; ++s) {
        const int code = sbcom.steelCode[s];
        steelName[s] = code == 4 ? Name14(sbcom.userSteelName[s]) : Txt(code + 3).substr(0, 14);
    }

    for (int g = 0; g < 4; ++g) {
        if (designCount[g] == 0 && checkCount[g] == 0) continue;
        Select(41 + g);
        Control(9, 3);
        if (g > 0) Control(26, 0);
        TextLine(1, 66);
        for (int l = 2; l <= 3; ++l) {
            Clear();
            Put(1, Txt(l));
            const std::string& name = steelName[l - 2];
            // Trailing blanks are removed so that the name can be centred in columns 53 to 66: 8
            // characters start at 53 + 3 = 56. For a blank name the search result plus 1 wraps to
            // 0, and nothing is placed.
            const int len = static_cast<int>(name.find_last_not_of(' ') + 1);
            Put(53 + (14 - len) / 2, name.substr(0, static_cast<std::size_t>(len)));
            Write(66);
        }
        Empty();
        for (int part = 0; part < 2; ++part) {
            const bool design = part == 0;
            if ((design ? designCount[g] : checkCount[g]) == 0) continue;
            Control(9, g == 0 ? 5 : 4);
            Control(13, 0);
            if (g == 0) {
                const int b = design ? 0 : 4;
                TextLine(b + 4, 66);
                TextLine(b + 4 + sbcom.lengthUnit, 66);
                TextLine(b + 7, 55);
            } else if (g == 1) {
                const int b = design ? 0 : 3;
                TextLine(b + 4, 66);
                TextLine(b + 4 + sbcom.lengthUnit, 66);
            } else {
                const int b = design ? 0 : 2;
                TextLine(b + 4, 66);
                TextLine(b + 5, 66);
            }
            Empty();
            Control(14, 0);
            EntryPart(g, design, letters);
            Control(15, 0);
            Empty();
        }
        Control(26, 1);
    }
}

}  // namespace

// Strain rows count when both strains are equal and negative, so -2 and -2 qualifies but -2 and
// -1.9 does not. Other rows count when R(3) is negative and R(4) and R(5) are below 0.0001 in
// size. An empty row table gives false.
bool AnyCentricCompressionRow() {
    for (int r = 1; r <= sbcom.rowCount; ++r) {
        const ForceRow& row = sbcom.row(r);
        if (row.modeWord() & 0x20) {
            if (row.R(3) == row.R(4) && row.R(3) < 0) return true;
        } else if (row.R(3) < 0 && std::fabs(row.R(4)) < 0.0001f && std::fabs(row.R(5)) < 0.0001f) {
            return true;
        }
    }
    return false;
}

void Abschn(int n) {
    const int mask = n <= 8 ? 201 : 202;
    Select(mask);
    const std::string text = Txt(n <= 8 ? n : n - 8);
    // The length comes from the mask's parameters and is held within the 80 characters that Txt
    // delivers.
    const int length = std::clamp(mskpar(n <= 8 ? n + 4 : n - 4), 0, 80);
    int result = 0;
    Zeilzn(30, 0, result, length, text.c_str());
}

void stbls1(int mode) {
    Clear();
    // Materials and small pictures are switched by their option bits here; the other blocks test
    // theirs themselves. mode is passed through to the picture blocks, where it decides between
    // path and name.
    if (sbcom.optionWord & 0x200) Materials();
    SectionTables();
    if (sbcom.optionWord & (3 << 21)) SmallPictures(mode);
    BoxSections(mode);
    Polygons(mode);
}

void stbls2() {
    // Starts from a blank buffer, whatever an earlier listing left in it. Both tables test their
    // own option bit and return at once when there are no rows or entries.
    Clear();
    CutTables();
    ReinforcementTables();
}
