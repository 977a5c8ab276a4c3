// The flexural-buckling check of the steel column's result listing: the buckling data of the
// member (curves, imperfection factors, effective lengths, shape factors), then for every listed
// load case the point check about y and about z in two tables, slenderness, reduction factor and
// moment factors first, the terms of the interaction and the utilisation second. Point checks that
// are not interaction checks (verification type 9 and above) are listed with their text and, for
// some types, a criterion value.
#include "steel/column/buckling_listing.h"

#include "lib/project/print_line.h"
#include "runtime/fixed_text.h"
#include "steel/column/listing_masks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "lib/maskui/mask_text_print.h"
#include "steel/column/rarray.h"
#include "steel/column/sstein.h"
#include "steel/section/number_routines.h"

namespace {

constexpr int kSectionWord = 15;
constexpr int kBlockXWord = 17;
constexpr int kBlockAWord = 18;
constexpr int kBlockBWord = 19;
constexpr int kBlockCWord = 20;
constexpr int kCaseWordsA = 115;
constexpr int kCaseWordsB = 46;
constexpr int kRecordWords = 23;

// Word j of block X.
float X(int j) { return RarrayReal(RarrayBlock(kBlockXWord) + j); }
// Start (word 0) of the point-check record of axis i (1 y, 2 z) of load case c.
int32_t Record(int32_t c, int32_t i) {
    return RarrayBlock(kBlockBWord) + kCaseWordsB * (c - 1) + kRecordWords * (i - 1);
}
// The verification type of the record at r.
int32_t RecordType(int32_t r) { return NWTYP(RarrayWord(r + 1), RarrayWord(r + 2)); }
// N and Npl,d of governing point p of load case c (block A).
float PointN(int32_t c, int p) {
    return RarrayReal(RarrayBlock(kBlockAWord) + kCaseWordsA * (c - 1) + 45 + p);
}
float PointNpl(int32_t c, int p) {
    return RarrayReal(RarrayBlock(kBlockAWord) + kCaseWordsA * (c - 1) + 94 + p);
}

// Section types whose axes are labelled "1" and "2".
bool NumberedAxes() {
    switch (sstein.IW(38)) {
        case 3:
        case 4:
        case 13:
        case 14:
        case 23:
        case 24:
            return true;
        default:
            return false;
    }
}

float Imperfection(char curve) {
    switch (curve) {
        case 'a':
            return 0.21f;
        case 'b':
            return 0.34f;
        case 'c':
            return 0.49f;
        case 'd':
            return 0.76f;
        default:
            return 0.0f;
    }
}

char CurveLetter(int j) {
    return static_cast<char>(RarrayWord(RarrayBlock(kBlockXWord) + j) & 0xFF);
}

bool OneOf(int32_t t, std::initializer_list<int32_t> set) {
    for (int32_t v : set)
        if (t == v) return true;
    return false;
}

// The point checks of type 9 and above, steps a to d: the text of the type on the print line
// (after the axial-force ratio lines where the check rests on the axial force alone).
void TextOnlyCheck(int32_t c, int32_t i, int32_t r, int32_t t, bool& caseDone) {
    const int32_t marker = RarrayWord(r + 23);
    const bool swapped = RarrayWord(RarrayBlock(kBlockXWord) + 9) != 0;
    if (OneOf(t, {9, 10, 14}) && (marker == 1 || marker == 2)) {
        column::ReadListingMask(133);
        project::PutFormatted(sstein.printLine, 1, column::MaskText(8), {c, column::MaskText(1)});
        project::PrintLine(sstein.printLine);
        GERING(c, i, marker);
        const int k = t <= 10 ? t - 7 : (NumberedAxes() ? 6 : (swapped ? 11 : 4));
        project::PutFormatted(sstein.printLine, 1, column::MaskText(9), {column::MaskText(k)});
        caseDone = true;
        column::ReadListingMask(132);
    } else if (t == 14 && NumberedAxes()) {
        column::ReadListingMask(133);
        project::PutFormatted(sstein.printLine, 1, column::MaskText(8), {c, column::MaskText(6)});
        column::ReadListingMask(132);
        caseDone = true;
    } else if (t == 14) {
        column::ReadListingMask(133);
        project::PutFormatted(sstein.printLine, 1, column::MaskText(8),
                              {c, column::MaskText(swapped ? 11 : 4)});
        column::ReadListingMask(132);
    } else {
        project::PutFormatted(sstein.printLine, 1, column::MaskText(23),
                              {c, column::MaskText(t + 7)});
    }
}

// After the line of a type-14 check: the closing text of the case, or the note of the numbered
// axes.
void Type14Note(bool& caseDone) {
    if (!NumberedAxes()) {
        Txtsch(22);
        caseDone = true;
    } else {
        column::ReadListingMask(133);
        project::PutFormatted(sstein.printLine, 1, column::MaskText(9), {column::MaskText(7)});
        project::PrintLine(sstein.printLine);
        column::ReadListingMask(132);
    }
}

}  // namespace

int32_t NWTYP(int32_t s1, int32_t s2) {
    static constexpr int32_t kTable[][3] = {
        {2, 2, 1},  {4, 2, 2},    {2, 4, 3},    {4, 4, 4},  {3, 3, 5},
        {5, 3, 6},  {3, 5, 7},    {5, 5, 8},    {1, 0, 9},  {0, 1, 10},
        {9, 9, 11}, {10, 10, 12}, {11, 11, 13}, {0, 0, 14}, {6, 6, 15},
    };
    for (const auto& row : kTable)
        if (row[0] == s1 && row[1] == s2) return row[2];
    return 0;
}

int32_t L_ALPHA(int32_t c) { return RecordType(Record(c, 1)) > 4 ? 1 : 0; }

void VERGLEICH(char& sign, float u, int32_t& exceeded) {
    exceeded = L_u(u, 1.0f, 3) ? 1 : 0;
    sign = exceeded ? '>' : '<';
}

void GERING(int32_t c, int32_t i, int32_t marker) {
    const float n = PointN(c, i);
    const float npl = PointNpl(c, i);
    const float value = std::fabs(n) / (npl / 10.0f);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(10),
                          {value, RarrayReal(Record(c, i) + 4 + marker)});
    project::PrintLine(sstein.printLine);
}

void WERTE(int32_t c, int32_t i, int32_t t) {
    column::ReadListingMask(134);
    const float n1 = PointN(c, 1);
    const float n2 = PointN(c, 2);
    const float e = sstein.RW(1);
    const int32_t s = RarrayBlock(kSectionWord);
    const float inertia = RarrayReal(s + (i == 1 ? 17 : 18));
    const float beta = X(i == 1 ? 5 : 6);
    const float length = X(1);
    const float pi = 3.1415927f;
    if (t == 11) {
        const float bl = beta * length;
        const float nki = pi * pi * e * inertia / (bl * bl * 1.1f);
        project::PutFormatted(sstein.printLine, 1, column::MaskText(i),
                              {std::fabs(n1) / nki / 1000.0f});
        project::PrintLine(sstein.printLine);
    } else if (t == 12) {
        const float n = i == 1 ? n1 : n2;
        const float value =
            0.3f * std::sqrt(sstein.RW(2) * RarrayReal(s + 11) / 1.1f / std::fabs(n) * 1000.0f);
        const float lambda = i == 1 ? RarrayReal(Record(c, 1) + 3) : RarrayReal(Record(c, 2) + 4);
        project::PutFormatted(sstein.printLine, 1, column::MaskText(2 + i), {lambda, value});
        project::PrintLine(sstein.printLine);
    } else if (t == 13) {
        const float value = beta * length * std::sqrt(std::fabs(n1) * 1.1f / e / inertia / 1000.0f);
        project::PutFormatted(sstein.printLine, 1, column::MaskText(4 + i), {value});
        project::PrintLine(sstein.printLine);
    }
    Txtsch(7);
    column::ReadListingMask(132);
}

void SST_KN() {
    const int32_t iw24 = sstein.IW(24);
    const std::string labels[2] = {NumberedAxes() ? "1" : "Y", NumberedAxes() ? "2" : "Z"};

    // 1. Heading and the explanations.
    column::ReadListingMask(130);
    Txtsch(0);
    project::ControlLine(9, 16 * iw24 + 5);
    project::ControlLine(30, 0, rt::fixed(column::MaskText(1), 42));
    Txtsch(0);
    if (iw24 == 1) {
        PrintMaskTexts(2, 15);
        Txtsch(0);
    }

    // 2. The buckling data of the member.
    column::ReadListingMask(131);
    project::ControlLine(13, 0);
    Txtsch(1);
    Txtsch(0);
    project::ControlLine(14, 0);
    const char curveY = CurveLetter(10), curveZ = CurveLetter(11);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(2),
                          {std::string(1, curveY), std::string(1, curveZ)});
    project::PrintLine(sstein.printLine);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(3),
                          {Imperfection(curveY), Imperfection(curveZ)});
    project::PrintLine(sstein.printLine);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(4), {X(1) * X(5), X(1) * X(6)});
    project::PrintLine(sstein.printLine);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(5), {X(5), X(6)});
    project::PrintLine(sstein.printLine);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(6), {X(3), X(4)});
    project::PrintLine(sstein.printLine);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(9), {X(27), X(28)});
    project::PrintLine(sstein.printLine);
    project::ControlLine(15, 0);

    // 3. Heading of the first table.
    Txtsch(0);
    project::ControlLine(9, 10);
    column::ReadListingMask(130);
    PrintMaskTexts(16, 21);
    column::ReadListingMask(132);
    Txtsch(0);
    project::ControlLine(13, 0);
    Txtsch(1);
    Txtsch(0);
    project::ControlLine(14, 0);

    // 4. The cases: all, or the governing cases of the two checks once each.
    int32_t first = 1, last = sstein.IW(45), step = 1;
    if (sstein.IW(25) == 1) {
        const int32_t cb = RarrayBlock(kBlockCWord);
        first = RarrayWord(cb + 2) + 1;
        last = RarrayWord(cb + 3) + 1;
        if (last < first) std::swap(first, last);
        step = std::max(std::abs(last - first), 1);
    }

    // 5. First table: slenderness, reduction factor and moment factors.
    for (int32_t c = first; c <= last; c += step) {
        bool caseDone = false;
        const int32_t typeY = RecordType(Record(c, 1));
        for (int32_t i = 1; i <= 2 && !caseDone; ++i) {
            const int32_t r = Record(c, i);
            const int32_t t = RecordType(r);
            if (t < 9) {
                project::PutFormatted(
                    sstein.printLine, 1, column::MaskText(3),
                    {c, column::MaskText(t + 7), labels[i - 1], RarrayReal(r + 2 + i),
                     RarrayReal(r + 4 + i), RarrayReal(r + 11), RarrayReal(r + 7),
                     RarrayReal(r + 12), RarrayReal(r + 8)});
                if (i == 2) {
                    project::BlankColumns(sstein.printLine, 1, 4);
                    if (t == 4 && typeY == 4) project::BlankColumns(sstein.printLine, 1, 80);
                }
                if (t != 4 && t != 8) {
                    project::BlankColumns(sstein.printLine, 36, 42);
                    project::BlankColumns(sstein.printLine, 51, 57);
                }
                if (OneOf(t, {1, 3, 5, 7})) project::BlankColumns(sstein.printLine, 43, 50);
                if (OneOf(t, {1, 2, 5, 6})) project::BlankColumns(sstein.printLine, 58, 80);
                if (t == 4) project::BlankColumns(sstein.printLine, 19, 20);
            } else {
                TextOnlyCheck(c, i, r, t, caseDone);
            }
            project::PrintLine(sstein.printLine);
            if (t == 14) Type14Note(caseDone);
        }
    }

    // 6. Heading of the second table.
    project::ControlLine(15, 0);
    Txtsch(0);
    project::ControlLine(9, 4);
    project::ControlLine(13, 0);
    Txtsch(4);
    Txtsch(0);
    project::ControlLine(14, 0);

    // 7. Second table: the terms of the interaction and the utilisation.
    for (int32_t c = first; c <= last; c += step) {
        bool caseDone = false;
        const int32_t typeY = RecordType(Record(c, 1));
        for (int32_t i = 1; i <= 2 && !caseDone; ++i) {
            const int32_t r = Record(c, i);
            const int32_t t = RecordType(r);
            const bool emptyZ = i == 2 && t == 4 && typeY == 4;
            int32_t exceeded = 0;
            if (t < 9) {
                const float u = RarrayReal(r + 18 + i);
                project::PutFormatted(
                    sstein.printLine, 1, column::MaskText(6),
                    {c, column::MaskText(t + 7), RarrayReal(r + 12 + i), RarrayReal(r + 15),
                     RarrayReal(r + 16), RarrayReal(r + 16 + i), u});
                if (i == 2) project::BlankColumns(sstein.printLine, 1, 4);
                if (OneOf(t, {1, 3, 5, 7})) project::BlankColumns(sstein.printLine, 26, 34);
                if (OneOf(t, {1, 2, 5, 6})) project::BlankColumns(sstein.printLine, 35, 44);
                if (t == 1 || t > 4) project::BlankColumns(sstein.printLine, 45, 54);
                char sign = ' ';
                VERGLEICH(sign, u, exceeded);
                project::PutText(sstein.printLine, 64, std::string(1, sign));
                if (emptyZ) project::BlankColumns(sstein.printLine, 1, 80);
            } else if (t == 9 || t == 10) {
                // The moment checked alone (its axial ratio is small): its bending term and
                // utilisation, without n and delta-n; the ratio stands in the first table.
                const float u = RarrayReal(r + 18 + i);
                project::PutFormatted(sstein.printLine, 1, column::MaskText(6),
                                      {c, column::MaskText(t + 7), 0.0f, RarrayReal(r + 15),
                                       RarrayReal(r + 16), 0.0f, u});
                if (i == 2) project::BlankColumns(sstein.printLine, 1, 4);
                project::BlankColumns(sstein.printLine, 19, 25);
                project::BlankColumns(sstein.printLine, t == 9 ? 35 : 26, t == 9 ? 44 : 34);
                project::BlankColumns(sstein.printLine, 45, 54);
                char sign = ' ';
                VERGLEICH(sign, u, exceeded);
                project::PutText(sstein.printLine, 64, std::string(1, sign));
                const int32_t marker = RarrayWord(r + 23);
                if (marker == 1 || marker == 2) caseDone = true;
            } else {
                TextOnlyCheck(c, i, r, t, caseDone);
            }
            project::PrintLine(sstein.printLine);
            if (t == 14) Type14Note(caseDone);
            if (!emptyZ && exceeded == 1) Txtsch(7);
            if (OneOf(t, {11, 12, 13})) WERTE(c, i, t);
        }
    }
    project::ControlLine(15, 0);
}
