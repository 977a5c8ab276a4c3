// The number field editor Numein: a REAL value in an I, F or E edit descriptor, typed from the
// right, checked against its bounds and its list, and shown as the field shows it. A field
// bound to a load of another position shows its load mark instead and is changed through the
// load-transfer dialogs. Also the load mark, the free load numbers and the editors of Fne.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "lib/maskui/field_edit_state.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/field_input_loop.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/pulldown_list.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/window_procedures.h"
#include "lib/project/load_bindings.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"
#include "runtime/program_end.h"

namespace {

[[noreturn]] void StopWith(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    rt::end_program(1);
}

int Normalised(int given) {
    int t = std::abs(given);
    if (t == 6) t = 4;
    if (t > 10) t -= 10;
    return t;
}

bool OwnListShown(int row, int col) {
    return mpull.shown == 1 && mpull.row == row && mpull.col == col;
}


// The value in the field's format, cut or padded to the width.
std::string Shown(const std::string& format, bool integer, double value, int width) {
    std::string text = integer ? rt::format_one(format, static_cast<long long>(std::llround(value)))
                               : rt::format_one(format, value);
    return rt::fixed(text, static_cast<std::size_t>(width));
}

// The mark button of a bound field.
void DrawMark(int column, int row, int width, int pressed) {
    char mark[21];
    FormatFieldLoadMark(mark, 21);
    Lmknop(column, row, width, mark, 0, pressed);
}

// The caller's notice of a refused number, see SetRefusedNumberNotice.
RefusedNumberNotice refusedNotice;

}  // namespace

void FormatFieldLoadMark(char* mark, int length) {
    if (length < 1) return;
    std::string m = loadMenu.loadNumber > 0 ? " V" : std::string(" ") + static_cast<char>(0x9A);
    const long n = std::labs(static_cast<long>(loadMenu.loadNumber));
    if (n < 100000) m += std::to_string(n);
    m = rt::fixed(m, static_cast<std::size_t>(length));
    std::memcpy(mark, m.data(), static_cast<std::size_t>(length));
}

void FindFreeLoadNumbers(const std::vector<int>& loadNumbers, int tableSize, int& negativeFree,
                         int& positiveFree) {
    std::vector<char> negative(static_cast<std::size_t>(std::max(0, tableSize)) + 1, 0),
        positive(negative.size(), 0);
    for (int number : loadNumbers) {
        const long a = std::labs(static_cast<long>(number));
        if (number == 0 || a > tableSize) continue;
        (number < 0 ? negative : positive)[static_cast<std::size_t>(a)] = 1;
    }
    for (int n = 1; n <= tableSize; ++n)
        if (!negative[static_cast<std::size_t>(n)]) {
            negativeFree = n;
            break;
        }
    for (int n = 1; n <= tableSize; ++n)
        if (!positive[static_cast<std::size_t>(n)]) {
            positiveFree = n;
            break;
        }
}

void FindFreeLoadNumbers(int& negativeFree, int& positiveFree) {
    std::vector<int> numbers;
    int size = 0;
    ReadBoundLoads(numbers, size);
    FindFreeLoadNumbers(numbers, size, negativeFree, positiveFree);
}

void Numein(int column, int row, int descriptorLength, const char* descriptor, float current,
            float alternative, int& code, int mode, float& result, float lower, float upper) {
    // 1. The field and its format text. A field that its caller did not allow to be bound
    // carries no load number: a number left by an earlier field is not this field's.
    if (loadMenu.bindPermission != 1) loadMenu.loadNumber = 0;
    const int given = mpull.listType;
    fieldEdit.textFlag = 0;
    mpull.listValue = current;
    mpull.savedType = given;
    mpull.listType = Normalised(given);
    mskcom.fieldRow = row;
    mskcom.fieldCol = column;
    const std::string desc(descriptor, static_cast<std::size_t>(std::max(0, descriptorLength)));
    const std::string format = "(" + desc + ")";
    std::memcpy(loadMenu.format, rt::fixed(format, 8).data(), 8);

    // 2. The descriptor and the field width.
    const char letter =
        desc.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(desc[0])));
    int width = 0;
    bool integer = false;
    if (letter == 'I') {
        integer = true;
        if (descriptorLength > 3) StopWith("*F*NUMEIN: NCH>3");
    } else if (letter != 'F' && letter != 'E') {
        StopWith("NUMEIN: F/I-FMT");
    }
    fieldEdit.integerFlag = integer ? 1 : 0;
    const std::size_t dot = desc.find('.');
    const bool oneDigit = (integer && descriptorLength == 2) || (!integer && dot == 2);
    const std::string digits = desc.substr(1, oneDigit ? 1 : 2);
    if (rt::parse_integer(digits, width) != 0 || width < 1) StopWith("NUMEIN: F/I-FMT");
    if (width > 19) StopWith("*F*NUMEIN: NFW>19");

    // 3. The shown text: E fields below 100000 in the fixed form.
    auto shownOf = [&](double value) {
        if (letter == 'E' && value < 100000.0) return Shown("(F10.3)", false, value, width);
        return Shown(format, integer, value, width);
    };
    std::string shown = shownOf(current);

    // 4. Display only.
    if (mode == 1) {
        code = 4;
        result = current;
        if (!OwnListShown(row, column)) {
            if (loadMenu.loadNumber == 0)
                Lmseti(row, column, shown.data(), width, MaskColour(fieldEdit.displayFg),
                       MaskColour(fieldEdit.pairFg));
            else
                DrawMark(column, row, width, 0);
        }
        Lmpull();
        return;
    }

    // 5. A yes/no field offers JA and NEIN.
    if (mpull.yesNo == 1) {
        mpull.listType = mpull.savedType = 1;
        mpull.visible = 2;
        mpull.total = 0;
        mpull.width = 6;
        mpull.row = row;
        mpull.col = column + 3;
        std::memcpy(mpull.labels[0], rt::fixed("  JA  ", kPullLabelLength).data(),
                    kPullLabelLength);
        std::memcpy(mpull.labels[1], rt::fixed(" NEIN ", kPullLabelLength).data(),
                    kPullLabelLength);
        mpull.codes[0] = 1;
        mpull.codes[1] = 0;
        mpull.marks[0] = mpull.marks[1] = 0;
        mpull.unselectable[0] = mpull.unselectable[1] = 0;
    }
    const int listType = mpull.listType, savedType = mpull.savedType;

    // 6. The alternative text; the shown text and value kept for a restart.
    const std::string keptShown = shown;
    std::string work(20, ' ');

    for (;;) {
        // 7. A bound field.
        if (loadMenu.loadNumber != 0) {
            if (mode == 2 && maske.driverState == 1) {
                DrawMark(column, row, width, 0);
                result = current;
                return;
            }
            char mark[21];
            FormatFieldLoadMark(mark, 21);
            int hitCode = 0, hit = 0;
            Lmtein(column, row, width, mark, 0, hitCode, 0, 1, hit);
            if (hit != 1) {
                // Not chosen: the field is passed in the direction of travel, its value unchanged.
                code = mskcom.endCode;
                result = current;
                if (code == 999) result = alternative;
                if (code <= 0 || code == 999) code = 0;
                DrawMark(column, row, width, 0);
                Lmpull();
                return;
            }
            DrawMark(column, row, width, 1);
            const int before = loadMenu.loadNumber;
            int number = before;
            ShowLoadTransferChoice(number);
            DrawMark(column, row, width, 0);
            int one = 1;
            Lmgpma(1, 1, one);
            if (number != 0) {
                code = 0;
                result = current;
                if (number != before) {
                    int negativeFree = 1, positiveFree = 1;
                    FindFreeLoadNumbers(negativeFree, positiveFree);
                    loadMenu.loadNumber = number < 0 ? -negativeFree : positiveFree;
                    DrawMark(column, row, width, 0);
                }
                Lmpull();
                return;
            }
            loadMenu.loadNumber = 0;
        }

        // 8. An unbound field, typed from the right.
        mpull.listType = listType;
        mpull.savedType = savedType;
        std::memcpy(work.data(), shown.data(), static_cast<std::size_t>(width));
        Strinp(column + width - 1, column, work.data(), shown.data(), width, row);
        if (loadMenu.loadNumber != 0) {
            int negativeFree = 1, positiveFree = 1;
            FindFreeLoadNumbers(negativeFree, positiveFree);
            loadMenu.loadNumber = loadMenu.loadNumber < 0 ? -negativeFree : positiveFree;
            DrawMark(column, row, width, 0);
        }

        // 9. The result.
        if (mpull.scrollState == 1 || mpull.scrollState == 2) return;
        code = mskcom.endCode;
        const bool passingOver = maske.driverState > 1 && code != 1 &&
                                 !(maske.driverState == 2 && mpull.pickupPermission == 1);
        auto redraw = [&](const std::string& text) {
            if (passingOver) return;
            if (loadMenu.loadNumber != 0)
                DrawMark(column, row, width, 0);
            else
                DrawFieldText(text.data(), width, kDrawNormal);
        };
        if (code > 0) {
            result = code == 999 ? alternative : current;
            if (code == 999) code = 0;
            redraw(shownOf(result));
            Lmpull();
            return;
        }
        code = 0;
        bool ok = true;
        double value = 0;
        const std::string entry = work.substr(0, static_cast<std::size_t>(width));
        if (mpull.choiceState == -1)
            value = mpull.listValue;
        else if (!rt::stripped(entry).empty())
            ok = rt::parse_real(entry, value) == 0;
        const bool parsed = ok;
        const double typed = value;
        if (ok && std::abs(given) > 10) {
            bool onList = false;
            for (int i = 1; i <= mpull.visible && i <= kPullItems; ++i)
                if (std::fabs(mpull.codes[i - 1] - value) < 0.001) onList = true;
            ok = onList;
        }
        std::string text;
        if (ok && !integer) {
            // Eight significant digits, then exactly what the field shows.
            double rounded = 0;
            ok = rt::parse_real(rt::format_one("(E20.8)", value), rounded) == 0;
            text = shownOf(rounded);
            ok = ok && !text.empty() && text.find('*') == std::string::npos;
            ok = ok && rt::parse_real(text, value) == 0;
        } else if (ok) {
            // The magnitude is bounded on both sides, so that the rounding cannot overflow.
            ok = std::fabs(value) <= 1000000000.0;
            if (ok) {
                value = static_cast<double>(std::llround(value));
                text = shownOf(value);
                ok = text.find('*') == std::string::npos;
            }
        }
        ok = ok && value >= lower && value <= upper;
        if (!ok) {
            Belmsk(1);
            if (parsed && refusedNotice) refusedNotice(typed);
            shown = keptShown;
            mpull.listValue = current;
            continue;
        }
        result = static_cast<float>(value);
        redraw(text);
        Lmpull();
        return;
    }
}

RefusedNumberNotice SetRefusedNumberNotice(RefusedNumberNotice notice) {
    std::swap(refusedNotice, notice);
    return notice;
}

void InstallFieldEditors() {
    SetFieldEditors(
        [](int row, int col, float& value, const std::string& format, int a7, int& code, int pass,
           int, float low, float high) {
            float result = value;
            Numein(col, row, static_cast<int>(format.size()), format.c_str(), value,
                   static_cast<float>(a7), code, pass, result, low, high);
            value = result;
        },
        [](int row, int col, int n, char* text, const char* c8, int& code, int pass, const char*) {
            Alfein(col, row, n, text, c8, code, pass, text);
        });
}
