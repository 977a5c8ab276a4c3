// Reading the stroke font "ZGRA.DAT" into `ogracom`: three unformatted records of 16-bit
// little-endian integers in the suite's framing.
#include "lib/maskui/stroke_font.h"

#include <cstring>
#include <string>
#include <vector>

#include "lib/maskui/ogracom.h"
#include "lib/project/file_opener.h"
#include "platform/services/messages.h"
#include "runtime/program_end.h"
#include "runtime/units.h"


namespace {

constexpr int kFontUnit = 1;

// One record of count 16-bit words; false when the record is missing or shorter.
bool ReadWords(int16_t* out, int count, int& ioStatus) {
    std::vector<std::uint8_t> record;
    ioStatus = rt::read_record(kFontUnit, record);
    if (ioStatus != rt::kIoOk) return false;
    if (record.size() < static_cast<std::size_t>(count) * 2) {
        ioStatus = rt::kIoEndOfFile;
        return false;
    }
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<int16_t>(record[2 * i] | (record[2 * i + 1] << 8));
    return true;
}

}  // namespace

void LoadStrokeFont() {
    // A missing file is reported by the opener, which ends the program.
    int status = 0;
    Openan(kFontUnit, status, 8, "ZGRA.DAT", kOpenOld, kFormUnformatted, kAccessSequential, 0, 0,
           0);
    int ioStatus = rt::kIoOk;
    if (!ReadWords(ogracom.first, kFontCodes, ioStatus) ||
        !ReadWords(ogracom.last, kFontCodes, ioStatus) ||
        !ReadWords(ogracom.strokes, kFontStrokes, ioStatus)) {
        rt::close_unit(kFontUnit);
        Error_Message(std::string("Lesefehler in ZGRA.DAT") + '\0');
        rt::end_program(kOpenFailureExitCode);
    }
    CloseUnit(kFontUnit, status);
}
