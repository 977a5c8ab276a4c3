// Printing of the report file by pages.
// Still lacking: the printer and the page control; nothing is printed yet.
#include "endplate/report_outputs.h"

namespace endplate::UInOut {

int16_t PrintFile(const std::string&, int, int) { return -1; }

}  // namespace endplate::UInOut
