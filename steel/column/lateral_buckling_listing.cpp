// The lateral-torsional buckling check of the steel column's result listing: the member values of
// the check, then up to three tables per listed load case (the values of the check, the moment
// factors, the terms with the utilisation). Which of the first two tables appear depends on the
// kinds of check of the listed cases. Where a critical moment was made of more than zeta, c and
// the listed Nki,d (a load position, the monosymmetry term, another critical force), a table of
// what each case's Mki,d was made of follows the first table.
#include "steel/column/lateral_buckling_listing.h"

#include "lib/project/print_line.h"
#include "runtime/fixed_text.h"
#include "steel/column/listing_masks.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "lib/maskui/mask_text_print.h"
#include "steel/column/buckling_listing.h"
#include "steel/column/rarray.h"
#include "steel/column/sstein.h"

namespace {

constexpr int kBlockXWord = 17;
constexpr int kBlockDWord = 21;
constexpr int kBlockEWord = 22;
constexpr int kLtEntryWord = 33;
constexpr int kCaseWordsD = 26;
// Block D words of what the critical moment was made of: its critical force, the case's load
// position zp and the monosymmetry term beta-y (0 without it).
constexpr int kMkiForceWord = 24, kZpWord = 25, kBetaYWord = 26;

float X(int j) { return RarrayReal(RarrayBlock(kBlockXWord) + j); }
int32_t D(int32_t c) { return RarrayBlock(kBlockDWord) + kCaseWordsD * (c - 1); }

// A case whose row of the first table holds a critical moment (kinds 1 and 2 blank it, kinds 7
// and 8 have no values).
bool HasCriticalMoment(int32_t kind) {
    return kind <= 6 && std::abs(kind) != 1 && std::abs(kind) != 2;
}

// The table of what each listed case's Mki,d was made of (mask 144): the formula and the
// meaning of its values, then per case Nki,d, zp, beta-y, zeta and Mki,d (forces in the unit of
// IW(4)); beta-y is blank where the critical moment has no monosymmetry term. Cases without a
// critical moment list their kind of check. rowText holds each case's kind text, or is empty
// for a case the tables pass over.
void CriticalMomentTable(int32_t first, const std::vector<int32_t>& kinds,
                         const std::vector<std::string>& rowText, const std::string& textFormat) {
    const int32_t iw4 = sstein.IW(4);
    const float rw8 = sstein.RW(8);
    bool beta = false;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (!rowText[i].empty() && HasCriticalMoment(kinds[i]) &&
            RarrayReal(D(first + static_cast<int32_t>(i)) + kBetaYWord) != 0)
            beta = true;
    column::ReadListingMask(144);
    Txtsch(0);
    project::ControlLine(9, beta ? 8 : 7);
    PrintMaskTexts(8, beta ? 11 : 10);
    Txtsch(0);
    project::ControlLine(13, 0);
    Txtsch(1);
    Txtsch(iw4 + 1);
    Txtsch(0);
    project::ControlLine(14, 0);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (rowText[i].empty()) continue;
        const int32_t c = first + static_cast<int32_t>(i);
        const int32_t d = D(c);
        if (!HasCriticalMoment(kinds[i])) {
            project::PutFormatted(sstein.printLine, 1, textFormat, {c, rowText[i]});
        } else {
            const float betaY = RarrayReal(d + kBetaYWord);
            project::PutFormatted(sstein.printLine, 1, column::MaskText(iw4 + 4),
                                  {c, RarrayReal(d + kMkiForceWord) * rw8, RarrayReal(d + kZpWord),
                                   betaY, RarrayReal(d + 11), RarrayReal(d + 12) * rw8});
            if (betaY == 0) project::BlankColumns(sstein.printLine, 27, 35);
        }
        project::PrintLine(sstein.printLine);
    }
    project::ControlLine(15, 0);
}

}  // namespace

int32_t LtbCaseType(int32_t s1, int32_t s2, int32_t& k) {
    k = 1;
    if (s1 == 2 && s2 == 2) return 1;
    if (s1 == 2 && s2 == 3) return 5;
    if (s1 == 3 && s2 == 2) return 4;
    if (s1 == 3 && s2 == 3) return 6;
    if (s1 == 1 && s2 == 0) return 3;
    if (s1 == 0 && s2 == 1) {
        k = 20;
        return -3;
    }
    if (s1 == 9 && s2 == 0) return 2;
    if (s1 == 0 && s2 == 9) {
        k = 20;
        return -2;
    }
    if (s1 == 6 && s2 == 6) return 7;
    if (s1 == 5 || s2 == 5) return 8;
    return 0;
}

void Sst_a_dn() {
    // 1. Only with a lateral-torsional buckling result; the block-D entry is read only for a
    // case that exists.
    const int32_t n = RarrayWord(6);
    const int32_t gl = RarrayWord(RarrayBlock(kBlockEWord) + 2);
    if (gl >= n || gl < 0 || RarrayWord(RarrayBlock(kLtEntryWord) + 1) == 0) return;
    const int32_t iw4 = sstein.IW(4);
    const int32_t iw24 = sstein.IW(24);
    const float rw8 = sstein.RW(8);

    // 2. Heading and explanations.
    column::ReadListingMask(140);
    Txtsch(0);
    project::ControlLine(9, 18 * iw24 + 5);
    project::ControlLine(30, 0, rt::fixed(column::MaskText(1), 47));
    Txtsch(0);
    if (iw24 == 1) {
        PrintMaskTexts(2, 23);
        Txtsch(0);
    }

    // 3. The member values of the check.
    column::ReadListingMask(141);
    project::ControlLine(13, 0);
    Txtsch(1);
    Txtsch(0);
    project::ControlLine(14, 0);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(2), {X(7), X(8)});
    project::PrintLine(sstein.printLine);
    const float segment = RarrayWord(RarrayBlock(kBlockXWord) + 9) == 0 ? X(4) : X(3);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(3), {segment * X(7), X(2) * X(8)});
    project::PrintLine(sstein.printLine);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(4), {X(23), X(24)});
    project::PrintLine(sstein.printLine);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(5), {X(21), X(18)});
    const int32_t type = sstein.IW(38);
    if (type == 4 || type == 14 || type == 24) project::BlankColumns(sstein.printLine, 32, 80);
    project::PrintLine(sstein.printLine);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(6), {X(20), X(19)});
    project::PrintLine(sstein.printLine);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(8), {X(25), X(26)});
    project::PrintLine(sstein.printLine);
    project::ControlLine(15, 0);

    // 4. Heading of the tables.
    column::ReadListingMask(142);
    Txtsch(0);
    project::ControlLine(9, 9);
    PrintMaskTexts(1, 4);
    column::ReadListingMask(143);

    // 5. The cases: the governing case alone, or all; cases without a result are passed over.
    const int32_t first = sstein.IW(25) == 1 ? gl + 1 : 1;
    const int32_t last = sstein.IW(25) == 1 ? gl + 1 : sstein.IW(45);
    auto kindOf = [](int32_t c, int32_t& k) {
        return LtbCaseType(RarrayWord(D(c) + 2), RarrayWord(D(c) + 3), k);
    };
    auto kindText = [](int32_t kind, int32_t k) {
        return column::MaskText(std::abs(kind) + 15).substr(static_cast<std::size_t>(k - 1));
    };

    // 6. The last case whose kind decides chooses the tables.
    int choice = 0;
    for (int32_t c = first; c <= last; ++c) {
        if (RarrayWord(D(c) + 1) == 0) continue;
        int32_t k = 1;
        const int32_t kind = kindOf(c, k);
        if (kind > 3)
            choice = 1;
        else if (std::abs(kind) > 1)
            choice = 2;
    }

    // 7. First table: the values of the check.
    if (choice == 1 || choice == 2) {
        Txtsch(0);
        project::ControlLine(13, 0);
        Txtsch(1);
        Txtsch(iw4 + 1);
        Txtsch(0);
        project::ControlLine(14, 0);
        for (int32_t c = first; c <= last; ++c) {
            const int32_t d = D(c);
            if (RarrayWord(d + 1) == 0) continue;
            int32_t k = 1;
            const int32_t kind = kindOf(c, k);
            if (kind > 6) {
                project::PutFormatted(sstein.printLine, 1, column::MaskText(24),
                                      {c, kindText(kind, k)});
            } else {
                project::PutFormatted(
                    sstein.printLine, 1, column::MaskText(iw4 + 5),
                    {c, RarrayReal(d + 17), RarrayReal(d + 18), RarrayReal(d + 16),
                     RarrayReal(d + 11), RarrayReal(d + 12) * rw8, RarrayReal(d + 4),
                     RarrayReal(d + 10), RarrayReal(d + 5)});
                if (L_ALPHA(c) == 1) project::BlankColumns(sstein.printLine, 5, 18);
                if (std::abs(kind) == 1) project::BlankColumns(sstein.printLine, 19, 80);
                if (std::abs(kind) == 2) {
                    project::BlankColumns(sstein.printLine, 26, 43);
                    project::BlankColumns(sstein.printLine, 51, 80);
                }
            }
            project::PrintLine(sstein.printLine);
        }
        project::ControlLine(15, 0);

        // What the critical moments were made of, where zeta, c and the listed Nki,d do not
        // give them alone.
        std::vector<int32_t> kinds;
        std::vector<std::string> rowText;
        bool more = false;
        for (int32_t c = first; c <= last; ++c) {
            const int32_t d = D(c);
            int32_t k = 1;
            const int32_t kind = kindOf(c, k);
            kinds.push_back(kind);
            // The kind texts of the kinds 1 and 2 hold the text of the other axis from column
            // 20 on.
            std::string text = RarrayWord(d + 1) == 0 ? std::string() : kindText(kind, k);
            if (std::abs(kind) <= 2 && text.size() > 19)
                text.replace(19, std::string::npos, text.size() - 19, ' ');
            rowText.push_back(text);
            if (RarrayWord(d + 1) != 0 && HasCriticalMoment(kind) &&
                (RarrayReal(d + kZpWord) != 0 || RarrayReal(d + kBetaYWord) != 0 ||
                 RarrayReal(d + kMkiForceWord) != X(21)))
                more = true;
        }
        if (more) {
            CriticalMomentTable(first, kinds, rowText, column::MaskText(24));
            column::ReadListingMask(143);
        }
    }

    // 8. Second table: the moment factors.
    if (choice == 1) {
        Txtsch(0);
        project::ControlLine(9, 3);
        project::ControlLine(13, 0);
        Txtsch(9);
        Txtsch(0);
        project::ControlLine(14, 0);
        for (int32_t c = first; c <= last; ++c) {
            const int32_t d = D(c);
            if (RarrayWord(d + 1) == 0) continue;
            int32_t k = 1;
            const int32_t kind = kindOf(c, k);
            if (kind < 7) {
                project::PutFormatted(
                    sstein.printLine, 1, column::MaskText(11),
                    {c, kindText(kind, k), RarrayReal(d + 6), RarrayReal(d + 13), RarrayReal(d + 8),
                     RarrayReal(d + 7), RarrayReal(d + 14), RarrayReal(d + 9)});
                if (kind < 4) project::BlankColumns(sstein.printLine, 18, 80);
                if (kind == 4) project::BlankColumns(sstein.printLine, 43, 80);
                if (kind == 5) project::BlankColumns(sstein.printLine, 18, 42);
            } else {
                project::PutFormatted(sstein.printLine, 1, column::MaskText(24),
                                      {c, kindText(kind, k)});
            }
            project::PrintLine(sstein.printLine);
        }
        project::ControlLine(15, 0);
    }

    // 9. Third table: the terms of the check and the utilisation.
    Txtsch(0);
    project::ControlLine(9, 3);
    project::ControlLine(13, 0);
    Txtsch(12);
    Txtsch(0);
    project::ControlLine(14, 0);
    for (int32_t c = first; c <= last; ++c) {
        const int32_t d = D(c);
        if (RarrayWord(d + 1) == 0) continue;
        int32_t k = 1;
        const int32_t kind = kindOf(c, k);
        char sign = ' ';
        if (kind < 7) {
            const float u = RarrayReal(d + 22);
            project::PutFormatted(sstein.printLine, 1, column::MaskText(14),
                                  {c, kindText(kind, k), RarrayReal(d + 19), RarrayReal(d + 20),
                                   RarrayReal(d + 21), u});
            int32_t exceeded = 0;
            VERGLEICH(sign, u, exceeded);
            project::PutText(sstein.printLine, 58, std::string(1, sign));
        } else {
            project::PutFormatted(sstein.printLine, 1, column::MaskText(24),
                                  {c, kindText(kind, k)});
        }
        project::PrintLine(sstein.printLine);
        if (sign == '>') Txtsch(15);
    }
    project::ControlLine(15, 0);
}
