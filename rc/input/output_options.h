// The output options step: the option word's 28 switches, their presets and the rules that
// refuse combinations the listings cannot show. The rules are routines of their own, so that the
// step and its tests share them.
#pragma once

#include <cstdint>

// Bit i (1 to 28) of the option word belongs to check button i.
constexpr std::int32_t OptionBit(int i) { return static_cast<std::int32_t>(1u << i); }

// The design modes of the position's internal-force rows: the OR of their mode words, and
// whether some row has mode bit 4 (service state).
struct ModeSummary {
    std::int32_t modeOr = 0;
    bool serviceRow = false;
};
ModeSummary SummariseRowModes();

// The option word on entry: bit 28 only with a service-state row, and then set with button 2.
std::int32_t OptionWordOnEntry(std::int32_t word, bool serviceRow);
// The word after preset button (1 to 8) was chosen.
std::int32_t ApplyPreset(std::int32_t word, int button, bool serviceRow);
// The message that refuses a word after a preset or detail change (84, 85, 86, 130), or 0.
// button is the button that made the change (1 to 28).
int RefusedChange(std::int32_t word, int button, bool serviceRow);
// Whether detail button 9 to 28 can be switched with the word's presets.
bool DetailSwitchable(std::int32_t word, int button);
// The message that keeps the user in the step when leaving forwards (92, 93), or 0.
int FinalCheck(std::int32_t word, std::int32_t modeOr);
