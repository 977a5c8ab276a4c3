// The optional outputs of a run: print options, the calculation report, the drawing of the
// joint and printing. Their full forms are still to come; the run already calls them here.
#pragma once

#include <cstdint>
#include <string>

namespace endplate {

enum TDevice : uint8_t { Screen = 0, Printer = 1 };

uint16_t ReadOptions(const std::string& name);  // 0 read, 1 the file cannot be opened
void AusgabeDatei(const std::string& report_file);
void Zeichnen(TDevice device);

namespace UIOFile {
int16_t PrintFile(const std::string& name);  // 0 printed, -1 no file or no printer
}
namespace UInOut {
int16_t PrintFile(const std::string& name, int first_page, int last_page);
}

}  // namespace endplate
