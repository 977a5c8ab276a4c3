// Position lists of the header mask and the batch list: the name pattern, the collection of the
// matching positions of the plan into "pos_dum", its entries and the pick list shown from it.
// The pattern is only compared with the plan's names; it never becomes part of a file name.
#include "lib/projectui/position_lists.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/status_line.h"
#include "lib/project/commal.h"
#include "lib/project/file_opener.h"
#include "lib/projectui/header_mask.h"
#include "lib/project/plan_file.h"
#include "lib/projectui/library_help.h"
#include "runtime/units.h"

PositionListState positionListState;

void ResetPositionListState() { std::memset(positionListState.lastPattern, ' ', 16); }

namespace {

constexpr char kFreeSlot[] = "xxxxxxxxxxxxxxxx";

// Position of the last character that is not a blank; 1 when all are blank.
int LastNonBlank(int n, const char* text) {
    for (int k = n; k >= 1; --k)
        if (text[k - 1] != ' ') return k;
    return 1;
}

bool IntegerField(const std::string& field, int& value) {
    std::size_t a = field.find_first_not_of(' ');
    if (a == std::string::npos) {
        value = 0;
        return true;  // a blank field reads as 0
    }
    char* end = nullptr;
    const long v = std::strtol(field.c_str() + a, &end, 10);
    while (*end == ' ') ++end;
    if (*end != '\0') return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

bool wildcard(int n, const char* name, const char* pattern) {
    // Characters by position from 1; outside the texts a pattern reads blank and a name reads as
    // no character at all, so nothing matches there.
    auto P = [&](int j) { return j >= 1 && j <= n ? pattern[j - 1] : ' '; };
    auto N = [&](int i) { return i >= 1 && i <= n ? name[i - 1] : '\0'; };
    const int ln = LastNonBlank(n, name);
    int lp = LastNonBlank(n, pattern);
    // 1. A trailing "*" is dropped; nothing left matches every name.
    if (P(lp) == '*') --lp;
    if (lp == 0) return true;
    int i = 1, j = 1;
    for (;;) {
        if (P(j) == '*') {
            // The piece after the star, up to the next wildcard or the pattern's end.
            int k = 0, m = j + 1;
            while (m <= lp && P(m) != '*' && P(m) != '?') {
                ++k;
                ++m;
            }
            if (m > lp && P(lp + 1) != '*') i = ln + 1 - k;  // the last piece must end the name
            for (;;) {
                bool equal = true;
                for (int q = 0; q < k && equal; ++q) equal = N(i + q) == P(j + 1 + q);
                if (equal) break;
                ++i;
                if (i > ln) return false;
            }
            i = i + k - 1;
            j = j + k;
        } else if (P(j) != '?' && N(i) != P(j)) {
            return false;
        }
        ++i;
        ++j;
        if (i > ln) return j > lp;
        if (j > lp && P(j) == '*') return true;
        if (j > n + 1) return false;
    }
}

void ReadPositionListEntry(int n, char* familyCode, char* name, int& mark, int& number,
                           char* text) {
    std::vector<std::uint8_t> bytes;
    int markValue = 0, numberValue = 0;
    const bool read =
        rt::read_direct(commal.unitPosList, n, bytes) == 0 && bytes.size() >= kPositionListRecord;
    const std::string record =
        read ? std::string(bytes.begin(), bytes.begin() + kPositionListRecord) : std::string();
    if (!read || !IntegerField(record.substr(16, 5), numberValue) ||
        !IntegerField(record.substr(26, 2), markValue)) {
        std::memset(name, ' ', 16);
        std::memset(familyCode, ' ', 5);
        std::memset(text, ' ', 8);
        number = 0;
        mark = 0;
        return;
    }
    std::memcpy(name, record.data(), 16);
    std::memcpy(familyCode, record.data() + 21, 5);
    std::memcpy(text, record.data() + 28, 8);
    number = numberValue;
    mark = markValue;
}

void WritePositionListEntry(int n, const char* familyCode, const char* name, int mark, int number,
                            const char* text) {
    char numberText[16], markText[16];
    std::snprintf(numberText, sizeof numberText, "%5d", number);
    std::snprintf(markText, sizeof markText, "%2d", mark);
    std::string record(name, 16);
    record += std::string(numberText).substr(0, 5);
    record += std::string(familyCode, 5);
    record += std::string(markText).substr(0, 2);
    record += std::string(text, 8);
    rt::write_direct(commal.unitPosList, n,
                     std::vector<std::uint8_t>(record.begin(), record.end()));
}

void Posss(const char* familyCode, const char* pattern, int& collected, int& count) {
    // 1. The same pattern again keeps the list.
    if (collected != 0 && std::memcmp(pattern, positionListState.lastPattern, 16) == 0) return;
    const int state = commal.actionState;
    // 2. The batch list opens "pos_dum" itself.
    if (state != 4) {
        int status = 0;
        Openan(commal.unitPosList, status, 7, "pos_dum", kOpenUnknown, kFormUnformatted,
               kAccessDirect, kPositionListRecord, 4, 0);
    }
    // 3. The existing-position choice and the batch list hold the plan already.
    if (state != 3 && state != 4) LoadPlanFile(1);
    // 4. Every used slot whose name matches and that fits the action.
    count = 0;
    const bool savedOnly = state >= 4 && state <= 7;
    const bool listable = state == 1 || state == 3 || savedOnly;
    for (int page = 1; page <= commal.planPages && listable; ++page) {
        char names[20][16], codes[20][5];
        Porr(page, names, codes);
        for (int slot = 1; slot <= 20; ++slot) {
            const char* slotName = names[slot - 1];
            if (std::memcmp(slotName, kFreeSlot, 16) == 0 || !wildcard(16, slotName, pattern))
                continue;
            const int p = (page - 1) * 20 + slot;
            char flags[20], text1[50], text2[50], text3[34], name[16], code[5];
            std::int16_t status[15];
            float reals[15];
            Plrr(p, commal.unitPlan, flags, status, reals, text1, text2, text3, name, code);
            if (std::memcmp(code, familyCode, 5) != 0 || flags[0] != '1') continue;
            if (savedOnly && status[14] != 0) continue;
            ++count;
            WritePositionListEntry(count, code, name, 0, p, "        ");
        }
    }
    // 5. Release the plan; remember the pattern.
    if (state != 3 && state != 4) ReleasePlanFile(1);
    collected = 1;
    std::memcpy(positionListState.lastPattern, pattern, 16);
}

void PickPosition(int count, char* name, int& number, int /*kind*/) {
    int code = 0;
    if (count > 0) {
        // 2. The list's mask.
        rdmsk(HeaderMaskFile(), PlanFormMask(7));
        int first = 1;
        for (;;) {
            // 3. The list: column 58 (59 when it does not scroll), row 8, items of 18 columns.
            const bool scrolls = count > kPickListVisible;
            const int visible = scrolls ? kPickListVisible : count;
            mpull = Mpull{};
            mpull.listType = -3;  // the editor keeps the sign as the saved type
            mpull.row = 8;
            mpull.col = scrolls ? 58 : 59;
            mpull.width = 18;
            mpull.visible = visible;
            mpull.total = scrolls ? count : 0;
            mpull.scrollFlag = scrolls ? 1 : 0;
            mpull.first = first;
            for (int k = 1; k <= visible; ++k) {
                const int entry = first + k - 1;
                std::memset(mpull.labels[k - 1], ' ', kPullLabelLength);
                std::memset(mpull.fieldTexts[k - 1], ' ', kPullLabelLength);
                if (entry <= count) {
                    char code5[5], entryName[16], text[8];
                    int mark = 0, entryNumber = 0;
                    ReadPositionListEntry(entry, code5, entryName, mark, entryNumber, text);
                    std::memcpy(mpull.labels[k - 1] + 1, entryName, 16);
                    mpull.codes[k - 1] = entry;
                } else {
                    mpull.unselectable[k - 1] = 1;
                }
            }
            // 4. The field at the list's place, value 0.
            float value = 0;
            char templ[] = "f3.0";
            SetLibraryHelp(kHelpPickList);
            Fne(mpull.row, mpull.col, 4, templ, value, 'N', 0, " ", code, 2, 0, " ");
            if (mpull.scrollState == 1 || mpull.scrollState == 2) {
                // A scroll request: the visible items anew from the new first item.
                first = std::max(1, std::min(mpull.first, count - visible + 1));
                continue;
            }
            // 5. The field's end code.
            if (code == 2) continue;
            if (code == 3 || code == 5 || code == 1) break;
            if (code != 4) {
                const int chosen = static_cast<int>(value + 0.5f);
                if (chosen > 0 && chosen <= count) {
                    char code5[5], text[8];
                    int mark = 0;
                    ReadPositionListEntry(chosen, code5, name, mark, number, text);
                } else {
                    code = 1;
                    number = 0;
                    std::memset(name, ' ', 16);
                }
                break;
            }
            // 6. Page end.
            int driver = 0;
            Lmgpma(0, 1, driver);
            if (driver < 2) break;
            int firstField = 0;
            Endc(firstField, code);
            if (code == 2 || code == 5) continue;
            if (code == 4) continue;
            break;
        }
    }
    // 7. Close the list, clear its area and leave its end code.
    if (commal.actionState != 4) {
        int status = 0;
        CloseUnit(commal.unitPosList, status);
    }
    Lmfill(6, 57, 19, 22, 2);
    commal.exitCode = count > 0 ? code : 0;
}

void FindAndPickPosition(int& count, char* name, int& number, int& collected, int kind,
                         const char* familyCode) {
    Posss(familyCode, name, collected, count);
    PickPosition(count, name, number, kind);
}
