// Print options from "UserSp.Dat" and printing of a text file.
// Still lacking: the options are not read yet (only whether the file opens is told), and
// there is no printer yet, so printing reports that the printer does not answer.
#include "endplate/report_outputs.h"
#include "endplate/text_file.h"

namespace endplate {

uint16_t ReadOptions(const std::string& name) { return CanOpenForReading(name) ? 0 : 1; }

namespace UIOFile {
int16_t PrintFile(const std::string&) { return -1; }
}  // namespace UIOFile

}  // namespace endplate
