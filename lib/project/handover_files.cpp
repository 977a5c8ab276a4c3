// The hand-over files (see handover_files.h). Integers are written one a line by
// WriteIntegerLine and read back by ReadIntegerLine; texts are written at their full length.
#include "lib/project/handover_files.h"

#include "lib/project/allgpf.h"
#include "lib/project/changed_file.h"
#include "lib/project/file_opener.h"
#include "lib/project/text_numbers.h"
#include "platform/services/messages.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/io_status.h"
#include "runtime/fixed_text.h"
#include "runtime/program_end.h"
#include "runtime/text_file.h"
#include "runtime/units.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

BatchControl::BatchControl() {
    std::memset(positionName, ' ', sizeof positionName);
    std::memset(programName, ' ', sizeof programName);
    std::memset(text1, ' ', sizeof text1);
    std::memset(text2, ' ', sizeof text2);
    std::memset(footer1, ' ', sizeof footer1);
    std::memset(footer2, ' ', sizeof footer2);
}

namespace {

std::string Real73(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%7.3f", static_cast<double>(v));
    std::string s = text;
    return s.size() == 7 ? s : std::string(7, '*');
}

bool ReadReal(int& unit, float& value) {
    std::string line;
    if (unit < 0 || rt::read_line(unit, line) != rt::kIoOk) {
        if (unit > 0) unit = -unit;
        return false;
    }
    const std::string field(rt::stripped(line.substr(0, std::min<std::size_t>(line.size(), 7))));
    if (field.empty()) {
        value = 0;
        return true;
    }
    char* end = nullptr;
    const float v = std::strtof(field.c_str(), &end);
    // A value that overflows a 4-byte real (or reads as infinity or NaN) is a conversion error.
    if (end != field.c_str() + field.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ReadText(int& unit, char* target, std::size_t width) {
    std::string line;
    if (unit < 0 || rt::read_line(unit, line) != rt::kIoOk) {
        if (unit > 0) unit = -unit;
        return false;
    }
    const std::string fixed = rt::fixed(line, width);
    std::memcpy(target, fixed.data(), width);
    return true;
}

void WriteText(std::string& bytes, const char* text, std::size_t width) {
    bytes.append(text, width);
    bytes += "\r\n";
}

}  // namespace

int CatalogueRecord(const char* catalogue) {
    int digits = 0;
    if (!ParseIntegerField(catalogue + 2, 3, digits) || catalogue[2] < '0' || catalogue[2] > '9')
        return 0;
    return digits - 64;
}

void WriteBatchControl(BatchControl& v, int unit) {
    v.params[7] = 0;
    std::memset(v.footer1, ' ', sizeof v.footer1);
    std::memset(v.footer2, ' ', sizeof v.footer2);
    std::string bytes;
    auto integer = [&](int value) { bytes += IntegerLineText(value) + "\r\n"; };
    auto real = [&](float value) { bytes += Real73(value) + "\r\n"; };
    integer(v.firstWord);
    for (int p : v.params) integer(p);
    integer(v.actionState);
    integer(v.batchCounter1);
    integer(v.batchCounter2);
    integer(v.positionNumber);
    integer(v.resetMarker);
    for (int s : v.switches) integer(s);
    integer(v.digit);
    real(v.realWord);
    real(v.secondReal);
    real(v.printWord);
    WriteText(bytes, v.positionName, sizeof v.positionName);
    WriteText(bytes, v.programName, sizeof v.programName);
    WriteText(bytes, v.text1, sizeof v.text1);
    WriteText(bytes, v.text2, sizeof v.text2);
    WriteText(bytes, v.footer1, sizeof v.footer1);
    WriteText(bytes, v.footer2, sizeof v.footer2);
    for (int s : v.single) integer(s);
    const rt::fs::path host = rt::unit_path(unit);
    int status = 0;
    CloseUnit(unit, status);
    // Every end from the header mask writes the batch control, mostly with the bytes it holds.
    // When they change, the file is replaced whole, so that a program ended in the middle never
    // leaves the next program half of a batch control. Every program start reads it and ends
    // without it, so its bytes reach the disk before it takes the name (see WriteConfigLines).
    // The next program starts from it: a batch control that cannot be written ends the program
    // with the file and the reason, and nothing is handed over.
    if (!host.empty() && WriteFileIfChanged(host, bytes, rt::Durability::Durable) != rt::kIoOk)
        EndAfterWriteFailure();
}

void ReadBatchControl(BatchControl& v, int unit) {
    const int opened = unit;
    const std::string file = std::string(rt::trimmed(rt::unit_path(unit).string()));
    char text[14];
    bool ok = true;
    auto integer = [&](int32_t& target) {
        int value = target;
        ReadIntegerLine(value, text, unit);
        target = value;
        ok = ok && unit > 0;
    };
    integer(v.firstWord);
    for (int32_t& p : v.params) integer(p);
    integer(v.actionState);
    integer(v.batchCounter1);
    integer(v.batchCounter2);
    integer(v.positionNumber);
    int32_t marker = 0;
    integer(marker);
    for (int32_t& s : v.switches) integer(s);
    std::string line;
    if (ok && rt::read_line(unit, line) == rt::kIoOk) {
        v.digit = !line.empty() && line[0] >= '0' && line[0] <= '9' ? line[0] - '0' : 0;
    } else {
        ok = false;
    }
    float second = 0;
    ok = ok && ReadReal(unit, v.realWord) && ReadReal(unit, second) && ReadReal(unit, v.printWord);
    ok = ok && ReadText(unit, v.positionName, sizeof v.positionName) &&
         ReadText(unit, v.programName, sizeof v.programName) &&
         ReadText(unit, v.text1, sizeof v.text1) && ReadText(unit, v.text2, sizeof v.text2) &&
         ReadText(unit, v.footer1, sizeof v.footer1) && ReadText(unit, v.footer2, sizeof v.footer2);
    for (int32_t& s : v.single)
        if (ok) integer(s);
    int status = 0;
    CloseUnit(opened, status);
    if (!ok) {
        // A short or damaged "stapcom" would leave the program with half of the previous
        // program's state: report the file as the opener does and end.
        Error_Message_Openan("stapcom", rt::kIoEndOfFile);
        rt::end_program(kOpenFailureExitCode);
    }
    (void)file;
}

void Lsteun(int& planPages, int& line2, int& selector3, int& line3, int& line4, int unit) {
    int* targets[5] = {&planPages, &line2, &line3, &line4, &selector3};
    for (int* target : targets) {
        std::string line;
        if (rt::read_line(unit, line) != rt::kIoOk) return;  // a short file keeps the rest
        const std::string field =
            std::string(rt::trimmed(line.substr(0, std::min<std::size_t>(line.size(), 5))));
        std::string_view digits = rt::stripped(field);
        int value = 0;
        if (ParseIntegerField(digits.data(), static_cast<int>(digits.size()), value))
            *target = value;
    }
}

void WriteSteuernFile(int line1, int line2, int line5, int line3, int line4, int unit) {
    for (int v : {line1, line2, line3, line4, line5}) rt::write_line(unit, std::to_string(v));
}

void WriteLastPosition(int unit, int& status, int number, const char* name, const char* text1,
                       const char* text2, const char* formCode) {
    status = 0;
    Openan(unit, status, 5, "LPOSN", kOpenUnknown, kFormFormatted, kAccessSequential, 0, 2, 10);
    if (status == kLastPositionNotWritable) return;
    // The file is written whole under a new name and renamed over the old one: a program ended
    // in the middle leaves the last position as it was.
    const rt::fs::path host = rt::unit_path(unit);
    CloseUnit(unit, status);
    std::string bytes;
    for (const std::string& line : {IntegerLineText(number), std::string(name, 16),
                                    std::string(text1, 50), std::string(text2, 50),
                                    std::string(formCode, 5)})
        bytes += line + "\r\n";
    // The same last position again (a program ended where it started): the file stays as it is.
    // The last position only spares the user a choice: after a crash of the system a file left
    // empty is made again with position 1, so its bytes need not wait for the disk. For the
    // same reason a last position that cannot be written is told in a note, and the job goes on.
    if (WriteFileIfChanged(host, bytes, rt::Durability::Scratch) != rt::kIoOk)
        NoteWriteFailure(
            rt::oem("Beim nächsten Start wird eine frühere Position als letzte angeboten."));
}

void ReadLastPosition(int unit, int& status, int& number, char* name, char* text1, char* text2,
                      char* formCode) {
    // 1. Is there a last-position file?
    status = 0;
    Openan(unit, status, 5, "LPOSN", kOpenTest, kFormFormatted, kAccessSequential, 0, 2, 10);
    const bool exists = status == 1;
    if (exists) {
        // 2. Number, name, the two texts and the form code.
        status = 0;
        Openan(unit, status, 5, "LPOSN", kOpenUnknown, kFormFormatted, kAccessSequential, 0, 2, 10);
        int u = unit;
        char text[14];
        int value = number;
        ReadIntegerLine(value, text, u);
        bool ok = u > 0;
        std::string lines[4];
        for (std::string& line : lines) {
            if (!ok) break;
            if (rt::read_line(unit, line) != rt::kIoOk) ok = false;
            line = std::string(rt::trimmed(line.substr(0, std::min<std::size_t>(line.size(), 50))));
        }
        if (ok) {
            number = value;
            std::memcpy(name, rt::fixed(lines[0], 16).data(), 16);
            std::memcpy(text1, rt::fixed(lines[1], 50).data(), 50);
            std::memcpy(text2, rt::fixed(lines[2], 50).data(), 50);
            std::memcpy(formCode, rt::fixed(lines[3], 5).data(), 5);
            CloseUnit(unit, status);
            return;
        }
        CloseUnit(unit, status);
    }
    // 3. Missing or unreadable: made again with number 1 and blank texts.
    number = 1;
    std::memset(name, ' ', 16);
    std::memset(text1, ' ', 50);
    std::memset(text2, ' ', 50);
    std::memset(formCode, ' ', 5);
    WriteLastPosition(unit, status, number, name, text1, text2, formCode);
}

void Pronl(int unit, int& status, const char* catalogue, char* title) {
    const int r = CatalogueRecord(catalogue);
    if (r < 1) {
        status = 1;
        return;
    }
    status = 0;
    std::vector<std::uint8_t> record;
    if (rt::read_direct(unit, r, record) != rt::kIoOk || record.size() < 54) {
        std::memset(title, ' ', 30);  // no record for the number: a blank title
        return;
    }
    std::memcpy(title, record.data() + 24, 30);
}
