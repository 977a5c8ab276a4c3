// `Sbmsk5`, the output options step: check buttons for the 28 switches of the option word on
// masks 50 to 52, two preset groups, the detail rules, the store button for the defaults file,
// and the checks on leaving forwards.
#include "rc/input/output_options.h"

#include <cstring>

#include "lib/maskui/status_line.h"
#include "lib/maskui/help_files.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/status_line.h"
#include "rc/input/defaults_file.h"
#include "rc/input/wizard_steps.h"
#include "rc/section/sbcom.h"

namespace {

// Lets the user set the option word in `sbcom`, where bit i belongs to check button i. `Sbmsk5`
// fits the word to the design modes of the rows, draws the buttons and then turns a chosen button
// into one change: a preset through `ApplyPreset`, or a single detail flipped by exclusive or.
// `RefusedChange` judges the changed word, and a refused one is put back after its message.
// `OptionsScreen` remembers the word last shown, so that later redraws touch only changed buttons.
// `FinalCheck` stands before the forward exit only.
constexpr int kButtons = 28;
constexpr int kLabelLength = 40;

// Both ends count: Bits(1, 4) is 2 + 4 + 8 + 16 = 30. With from above to the result is 0.
std::int32_t Bits(int from, int to) {
    std::int32_t w = 0;
    for (int i = from; i <= to; ++i) w |= OptionBit(i);
    return w;
}

bool Has(std::int32_t word, int bit) { return (word & OptionBit(bit)) != 0; }

// Where check button i (1 to 28) lies: column, row and width.
struct Place {
    int col, row, width;
};
// Buttons 1 and 5 share row 6, and 9, 11 and 21 share row 11, the first two at half width. Row 13
// stays free on both sides, so 13 and 23 both lie in row 14. Every number above 27 gets the place
// of button 28.
Place ButtonPlace(int i) {
    static const int rightRows[7] = {11, 12, 14, 15, 16, 17, 18};
    if (i <= 4) return {4, 5 + i, 36};
    if (i <= 8) return {42, 1 + i, 36};
    if (i <= 10) return {4, 2 + i, 18};
    if (i <= 12) return {22, i, 18};
    if (i <= 20) return {4, 1 + i, 36};
    if (i <= 27) return {42, rightRows[i - 21], 36};
    return {4, 22, 36};
}
constexpr Place kStorePlace = {42, 22, 36};

// The message n: beep, the entry of the "SB" pair, the message word back to 0.
void Message(int n) {
    Belmsk(1);
    mpull.helpText = -n;
    Lmhelp(0);
    mpull.helpText = 0;
}

struct OptionsScreen {
    char labels[kButtons + 1][kLabelLength];  // labels[i] of button i; labels[0] the store button
    // The word that the drawn buttons show. It must follow every accepted change, or `Redraw`
    // compares against a stale state and leaves a button wrong on the screen.
    std::int32_t previous = 0;

    // Step 4: the buttons, each drawn only in the display pass or when its bit changed.
    void Redraw(bool displayPass) {
        const std::int32_t word = sbcom.optionWord;
        char text[80];
        rdmsk(sbcom.maskFileNames[0], 51);
        for (int i = 1; i <= 8; ++i) {
            msktxt(text, i);
            std::memcpy(labels[i], text, kLabelLength);
        }
        msktxt(text, 9);
        std::memcpy(labels[0], text, kLabelLength);
        rdmsk(sbcom.maskFileNames[0], 52);
        // The texts of mask 52 count from 1 again, so button 9 takes text 1 and button 28 takes
        // text 20.
        for (int i = 9; i <= kButtons; ++i) {
            msktxt(text, i - 8);
            std::memcpy(labels[i], text, kLabelLength);
        }
        for (int i = 1; i <= kButtons; ++i) {
            if (displayPass || Has(word, i) != Has(previous, i)) Draw(i);
        }
        Lmknop(kStorePlace.col, kStorePlace.row, kStorePlace.width, labels[0],
               kStorePlace.width - 1, 0);
        previous = word;
        int driver = 1;
        Lmgpma(1, 1, driver);
    }

    void Draw(int i) {
        const Place p = ButtonPlace(i);
        Lmknop(p.col, p.row, p.width, labels[i], p.width - 1, Has(sbcom.optionWord, i) ? 1 : 0);
    }

    bool Hit(int i) {
        const Place p = ButtonPlace(i);
        int code = 0, hit = 0;
        Lmtein(p.col, p.row, p.width, labels[i], p.width - 1, code, 0, 1, hit);
        return hit == 1;
    }

    bool StoreHit() {
        int code = 0, hit = 0;
        Lmtein(kStorePlace.col, kStorePlace.row, kStorePlace.width, labels[0],
               kStorePlace.width - 1, code, 0, 1, hit);
        return hit == 1;
    }
};

}  // namespace

ModeSummary SummariseRowModes() {
    ModeSummary s;
    // Mode words 2 and 17 combine to 19, whose part 16 sets serviceRow. Without rows the OR stays
    // 0, and every rule that asks for a mode bit then fails.
    for (int r = 1; r <= sbcom.rowCount && r <= kMaxRows; ++r) s.modeOr |= sbcom.row(r).modeWord();
    s.serviceRow = (s.modeOr & 16) != 0;
    return s;
}

std::int32_t OptionWordOnEntry(std::int32_t word, bool serviceRow) {
    if (!serviceRow) return word & ~OptionBit(28);
    // With a service row, bit 2 forces bit 28 on again at each entry, even if the user had
    // switched it off before.
    if (Has(word, 2)) return word | OptionBit(28);
    return word;
}

// Buttons 1 to 3 and 5 to 7 replace the presets and the details of their group. Buttons 4 and 8
// clear only the preset bits, so the details of the earlier preset stay as the starting point for
// switching them singly.
std::int32_t ApplyPreset(std::int32_t word, int button, bool serviceRow) {
    static const std::int32_t kAdded[9] = {0,        40450,     270450180, 8,  16,
                                           12582944, 264241216, 128,       256};
    if (button < 1 || button > 8) return word;
    std::int32_t cleared;
    if (button <= 3)
        cleared = Bits(1, 4) | Bits(9, 20) | OptionBit(28);
    else if (button == 4)
        cleared = Bits(1, 4);
    else if (button <= 7)
        cleared = Bits(5, 8) | Bits(21, 27);
    else
        cleared = Bits(5, 8);
    // The sum works as an OR because the bits of each kAdded entry lie within the group just
    // cleared, so nothing carries. Button 1 adds 40450, which is bits 1, 9 to 12 and 15. A new
    // entry with a bit outside its cleared group would corrupt the word.
    word = (word & ~cleared) + kAdded[button];
    if (!serviceRow) word &= ~OptionBit(28);
    return word;
}

int RefusedChange(std::int32_t word, int button, bool serviceRow) {
    // Bits 3 and 7 exclude each other across the two groups: with bit 7 set, choosing button 3
    // keeps bit 7 and so ends in 84.
    if (button <= 8) return Has(word, 3) && Has(word, 7) ? 84 : 0;
    if (button <= 20) return (Has(word, 14) + Has(word, 15) + Has(word, 16)) > 1 ? 85 : 0;
    if (button <= 27) return Has(word, 21) && Has(word, 22) ? 86 : 0;
    return serviceRow ? 0 : 130;
}

bool DetailSwitchable(std::int32_t word, int button) {
    if ((button >= 9 && button <= 20) || button == 28) return Has(word, 4);
    if (button >= 21 && button <= 27) return Has(word, 8);
    return false;
}

int FinalCheck(std::int32_t word, std::int32_t modeOr) {
    auto mode = [&](int bit) { return (modeOr & (1 << bit)) != 0; };
    // These bits count as output whatever the rows hold. The bits in kPairs count only if some row
    // has the paired mode bit, so bit 14 alone with modeOr 1 still gives 92.
    bool listed = (word & (Bits(9, 13) | OptionBit(21) | OptionBit(22))) != 0;
    static const int kPairs[][2] = {{14, 1}, {15, 1}, {16, 1}, {23, 1}, {17, 2}, {24, 2},
                                    {18, 3}, {25, 3}, {19, 4}, {26, 4}, {20, 5}, {27, 5}};
    for (const auto& p : kPairs)
        if (Has(word, p[0]) && mode(p[1])) listed = true;
    if (!listed) return 92;
    if ((word & Bits(23, 27)) != 0 && !mode(0)) return 93;
    return 0;
}

void Sbmsk5(int& result) {
    // 1. The status line and the background.
    Eas();
    rdmsk(sbcom.maskFileNames[0], 50);

    // 2., 3. Display pass; the rows' design modes.
    OptionsScreen screen;
    int page = 1;
    screen.previous = sbcom.optionWord;
    const ModeSummary modes = SummariseRowModes();
    sbcom.optionWord = OptionWordOnEntry(sbcom.optionWord, modes.serviceRow);

    int code = result;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            // 4. The buttons.
            screen.Redraw(page == 1);
            redraw = false;
        }
        if (page != 1) {
            // 5. to 9. Input pass: the button that the last key or click chose.
            bool done = false;
            for (int i = 1; i <= 8 && !done; ++i) {
                if (!screen.Hit(i)) continue;
                done = true;
                // In the input pass previous equals the option word, so this is the word before
                // the preset.
                const std::int32_t before = screen.previous;
                sbcom.optionWord = ApplyPreset(sbcom.optionWord, i, modes.serviceRow);
                if (const int m = RefusedChange(sbcom.optionWord, i, modes.serviceRow); m != 0) {
                    Message(m);
                    sbcom.optionWord = before;
                } else {
                    redraw = true;
                }
            }
            if (!done && screen.StoreHit()) {
                done = true;
                Lmknop(kStorePlace.col, kStorePlace.row, kStorePlace.width, screen.labels[0],
                       kStorePlace.width - 1, 1);
                WriteDefaultOptionWord(sbcom.optionWord);
                Lmknop(kStorePlace.col, kStorePlace.row, kStorePlace.width, screen.labels[0],
                       kStorePlace.width - 1, 0);
            }
            // The done flag limits a pass to one change. `DetailSwitchable` comes first, so a
            // locked detail is not even tested for a hit.
            for (int i = 9; i <= kButtons && !done; ++i) {
                if (!DetailSwitchable(sbcom.optionWord, i) || !screen.Hit(i)) continue;
                done = true;
                const std::int32_t before = sbcom.optionWord;
                sbcom.optionWord ^= OptionBit(i);
                if (const int m = RefusedChange(sbcom.optionWord, i, modes.serviceRow); m != 0) {
                    Message(m);
                    sbcom.optionWord = before;
                } else {
                    // Only this button is redrawn, so previous is brought up to date here instead
                    // of in `Redraw`.
                    screen.previous = sbcom.optionWord;
                    screen.Draw(i);
                }
            }
            if (redraw) continue;
        }

        // 10. The end query.
        Lmclbf();
        mpull.helpText = -87;
        const bool displayPass = page == 1;
        Endc(page, code);
        mpull.helpText = 0;
        int driver = 0;
        Lmgpma(2, 1, driver);
        // The display pass can't end the step: whatever `Endc` answered, the loop goes round
        // again. Later, an exit code counts only while driver is 1.
        if (displayPass || driver != 1) code = 2;

        // 11. Back into the buttons, back to the previous step, cancel, or the final checks.
        if (code == 5) break;
        if (code == 2) continue;
        // Codes 3 and 5 leave without the final checks. The changes stay, since the word was
        // edited directly in `sbcom`.
        if (code == 3) break;
        // 12., 13. Something must be listed, and the details of group B need a row of mode bit 0.
        if (const int m = FinalCheck(sbcom.optionWord, modes.modeOr); m != 0) {
            Message(m);
            continue;
        }
        // 14. The status line again.
        Eas();
        break;
    }
    result = code;
}
