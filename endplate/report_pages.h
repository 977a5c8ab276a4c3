// Page layout of the calculation report: the six-line page head, the page break with its
// line counter, the comparison sign of the check lines, and the printing of a paged report
// file (pages separated by a line of dashes, each turned into a form feed).
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

#include "endplate/text_file.h"

namespace endplate {

enum class TGeraet : uint8_t { Drucker = 0, Screen = 1, _File = 2 };
using SetOfByte = std::bitset<256>;  // page numbers to be printed

inline constexpr int16_t MaxZeilen = 60;  // lines a report page, separator included

struct UInOutVars {
    int16_t Zeile = 0;          // line counter of the current report page
    bool PrintFileName = true;  // the file name goes at the foot of the first printed page
};
extern UInOutVars uinout;

// Writes the page head to the printer (margin 8, readiness tested before lines 1 and 2),
// to nothing (Screen) or to `file`: 0 written, 1 the printer was not ready.
uint16_t PrintHead(TGeraet device, int16_t page, int16_t sheet, TextWriter& file);

// Closes the page when the next `n` lines do not fit on it (n = 0: closes it at once).
void Seitenumbruch(TextWriter& file, uint8_t n);

// " > ", " < " or " = ": |a| against |b| to a thousandth.
std::string GKG(double a, double b);

namespace UInOut {
// Prints the pages of `pages` of a report file: 0 printed, 1 the printer was not ready,
// 3 the file cannot be opened.
int16_t PrintFile(const std::string& name, const SetOfByte& pages);
// The pages first to last.
int16_t PrintFile(const std::string& name, int first, int last);
}  // namespace UInOut

}  // namespace endplate
