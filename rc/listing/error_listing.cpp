// Error and warning listing: the calculation's error elements of a row, by code, with the texts
// of the error-text file. Code c has mask c / 10 + 1 of that file: text lines 2 (c mod 10) + 1
// and + 2, and its parameter (c mod 10) + 4 says whether the second line is printed (above 9) and
// how many values follow.
#include "rc/listing/error_listing.h"

#include <cmath>
#include <cstring>
#include <string>

#include "lib/maskui/mask_files.h"
#include "lib/project/listing_control.h"
#include "lib/project/record_store.h"
#include "rc/listing/print_line.h"
#include "rc/listing/result_lookup.h"
#include "rc/listing/result_store.h"
#include "rc/section/sbcom.h"

namespace {

// A mask text line as the listing prints it: the 66 characters from column 11.
void PrintMaskLine(int k) {
    const std::string text = MaskText(k);
    Fnwz7(66, text.c_str() + 10);
}

void PrintCode(int code, const float* values) {
    const char* file = sbcom.maskFileNames[2];
    if (code == 222 || code == 223) {
        rdmsk(file, 24);
        const int first = code == 222 ? 1 : 3;
        PrintMaskLine(first);
        PrintMaskLine(first + 1);
    }
    rdmsk(file, code / 10 + 1);
    const int unit = code % 10;
    PrintMaskLine(2 * unit + 1);
    int n = mskpar(unit + 4);
    if (n > 9) {
        PrintMaskLine(2 * unit + 2);
        n -= 10;
    }
    // The element holds at most four values, and four fill the value line.
    if (n > 4) n = 4;
    if (n > 0) {
        BlankWorkLine();
        for (int k = 1; k <= n; ++k) {
            if (n > 3)
                PutField(16 * k - 12, "(E10.4,6X)", {values[k - 1]});
            else
                PutField(18 * k - 12, "(E10.4,8X)", {values[k - 1]});
        }
        PrintWorkLine(66);
    }
    BlankWorkLine();
    PrintWorkLine(66);
}

}  // namespace

void Stberr(int i, int m, int t, int j, int mask, int r, int& q156, int& q155, int& state) {
    // A key of its own: the lookups' key record keeps its data-element words.
    int key[kResultKeyLength];
    const int selector = m != 0 ? m : (RowCombinationType(r) == 10 ? 2 : 1);
    const int want[kResultKeyLength] = {0, 19, 0, 1, 0, i, 10 * t + selector, j};
    std::memcpy(key, want, sizeof want);

    // 1. The first element of the row.
    int P = 0, data = 0, ilen = 0, count = 0, high = 0, next = 0, status = 0;
    Esinft(kResultStoreWords, stbres.A, 0, stbres.D, 0, 0, kResultKeyLength, key, 0, 0, P, data,
           ilen, count, high, next, status);
    if (P == 0 || status != 0) {
        if (q156 != 0) q156 = 0;
        if (q155 != 0) q155 = 0;
        return;
    }

    // 2. The first code.
    auto codeAt = [&](int d) { return static_cast<int>(std::lround(stbres.A[d - 1])); };
    if (state <= 0) {
        state = codeAt(data);
        return;
    }

    // 3. Every element of the row in turn.
    const bool askFaulty = state == 66 || state == 77;
    bool printed151 = false;
    while (P != 0 && status == 0) {
        const int code = codeAt(data);
        if (askFaulty) {
            if (code == 150 || code == 151 || code == 167) state = 77;
        } else if (q156 != 0) {
            if (code == 156) {
                q156 = 1;
                return;
            }
        } else if (q155 != 0) {
            if (code == 155 || code == 152) {
                q155 = 1;
                return;
            }
        } else {
            const bool skip = (code == 151 && printed151) || code == 166 ||
                              (code == 171 && sbcom.crackInput != 1);
            if (code == 151) printed151 = true;
            if (!skip) PrintCode(code, &stbres.A[data]);
        }
        std::memcpy(key, want, sizeof want);
        Esinft(kResultStoreWords, stbres.A, 0, stbres.D, 0, 0, kResultKeyLength, key, 0, next, P,
               data, ilen, count, high, next, status);
    }

    // 4. Questions left unanswered are answered no; the caller's mask comes back.
    if (askFaulty) return;
    if (q156 != 0) {
        q156 = 0;
        return;
    }
    if (q155 != 0) {
        q155 = 0;
        return;
    }
    if (mask > 0) rdmsk(sbcom.maskFileNames[1], mask);
    BlankWorkLine();
}
