// The calculation report written into the report file.
// Still lacking: the report pages themselves; nothing is written yet.
#include "endplate/report_outputs.h"

namespace endplate {

void AusgabeDatei(const std::string&) {}

}  // namespace endplate
