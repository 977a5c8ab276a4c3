// Position files: their names, the copies between the project and the work folder, and the
// reading and writing of the position description.
#include "lib/project/position_files.h"

#include <algorithm>
#include <cstring>

#include "lib/project/screen_reporter.h"
#include "lib/project/allgpf.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "platform/services/file_services.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"
#include "runtime/program_end.h"
#include "runtime/text_file.h"
#include "runtime/units.h"

namespace {

constexpr int kLines = 25;
constexpr int kWidth = 66;
// The exit code of a follow-on program that stops on a write-protected position.
constexpr int kReadOnlyExitCode = 1;

std::string PathEntry(int k) {
    const int length = std::clamp<int>(allgpf.pathLength[k - 1], 0, 80);
    return std::string(allgpf.pathText[k - 1], static_cast<std::size_t>(length));
}

std::string LocalName(int k) { return "arb" + std::to_string(k); }

// Reads up to 25 lines of the open unit into the description; the rest is blank.
void ReadLines(int unit, char (*description)[66], bool zeroToBlank) {
    bool ended = false;
    for (int i = 0; i < kLines; ++i) {
        std::string line;
        if (!ended && rt::read_line(unit, line) != rt::kIoOk) ended = true;
        if (ended) line.clear();
        const std::string text = rt::fixed(line, kWidth);
        std::memcpy(description[i], text.data(), kWidth);
        if (zeroToBlank) std::replace(description[i], description[i] + kWidth, '\0', ' ');
    }
}

void BlankEndOfFileLines(char (*description)[66]) {
    for (int i = 0; i < kLines; ++i)
        if (description[i][0] == rt::kCtrlZ) std::memset(description[i], ' ', kWidth);
}

std::vector<std::string> DescriptionLines(const char (*description)[66]) {
    std::vector<std::string> lines;
    for (int i = 0; i < kLines; ++i) lines.emplace_back(description[i], kWidth);
    return lines;
}

}  // namespace

void Posnsr(int p, int k, char* name) {
    std::string formatted;
    rt::format_text("('dat',I4.4,'.',I3.3)", {p, k}, formatted);
    std::memcpy(name, rt::fixed(formatted, 14).data(), 14);
}

void Datu(int p, int k, int direction, int& status) {
    // 1. The two names.
    char positionName[14];
    Posnsr(p, k, positionName);
    const std::string fileName(rt::trimmed(std::string_view(positionName, 14)));
    std::string project = PathEntry(2) + fileName;
    std::string local = LocalName(k);
    project += '\0';
    local += '\0';

    if (direction == 1) {
        // 2. A write-protected project file cannot be worked on.
        const rt::ResolvedName there = rt::resolve_name(PathEntry(2) + fileName);
        if (there.status == rt::kIoOk && rt::fs::exists(there.file) &&
            rt::is_read_only(there.host, there.file.permissions())) {
            if (programFlags.followOn) {
                project::ReportFramedMessage(rt::fixed("..\\hoft.msk", 12).c_str(), -401);
                project::ReportEndScreen();
                rt::end_program(kReadOnlyExitCode);
            }
            status = kPositionFileReadOnly;
            return;
        }
        // The work copy is made from the project file each time a position is taken up, and is
        // written in place while the program works on it: the project file is the one that must
        // survive a crash of the system (the copy back below waits for the disk).
        copyf(project, local, status, rt::Durability::Scratch);
        if (status == rt::kIoWriteError) EndAfterWriteFailure();
        return;
    }
    // 3., 4. Back into the project. A copy that cannot be written whole (a full disk) ends the
    // program with its message; the file it was to replace stays as it was.
    copyf(local, project, status);
    if (status == rt::kIoWriteError) EndAfterWriteFailure();
}

void Sdatena(int& status) { Datu(compos.number, 1, 2, status); }

void Dat0(int unit, const char* fileName, char (*description)[66], int& status, int spare) {
    Openan(unit, status, 14, std::string_view(fileName, 14), kOpenOld, kFormFormatted,
           kAccessSequential, 0, 2, spare);
    if (status != 0) return;
    ReadLines(unit, description, true);
    int closeStatus = 0;
    CloseUnit(unit, closeStatus);
    BlankEndOfFileLines(description);
}

void ReadLocalPositionText(int unit, char (*description)[66], int& status, int spare) {
    Openan(unit, status, 4, "arb0", kOpenOld, kFormFormatted, kAccessSequential, 0, 4, spare);
    if (status != 0) return;
    ReadLines(unit, description, false);
    int closeStatus = 0;
    CloseUnit(unit, closeStatus);
    BlankEndOfFileLines(description);
}

int WriteTextFileReplacing(int unit, int& status, std::string_view name, int pathIndex, int mode,
                           const std::vector<std::string>& lines, rt::Durability durability) {
    const auto write = [&](const rt::fs::path& host) {
        std::string bytes;
        for (const std::string& line : lines) bytes.append(line).append("\r\n");
        const int written = rt::write_file_atomic(host, bytes, durability);
        // Not written whole (a full disk): the file stays as it was, and the program ends.
        if (written == rt::kIoWriteError) EndAfterWriteFailure();
        return written;
    };
    // A file that is not there yet is not opened (which would create it empty): it appears
    // whole when the new file is renamed to its name, or not at all.
    int exists = 0;
    Openan(unit, exists, static_cast<int>(name.size()), name, kOpenTest, kFormFormatted,
           kAccessSequential, 0, pathIndex, 0);
    if (exists == 0 && (mode == kOpenUnknown || mode == kOpenNew) && pathIndex >= 1 &&
        pathIndex <= 10) {
        const int length = std::clamp<int>(allgpf.pathLength[pathIndex - 1], 0, 80);
        const std::string full =
            std::string(allgpf.pathText[pathIndex - 1], length) + std::string(rt::trimmed(name));
        rt::fs::path host;
        std::error_code ec;
        if (rt::host_path(rt::trimmed(full), host) == rt::kIoOk &&
            rt::fs::is_directory(host.parent_path(), ec)) {
            status = 0;
            return write(host);
        }
    }
    Openan(unit, status, static_cast<int>(name.size()), name, mode, kFormFormatted,
           kAccessSequential, 0, pathIndex, 0);
    if (status != 0) return rt::kIoFileNotFound;
    const rt::fs::path host = rt::unit_path(unit);
    int closeStatus = 0;
    CloseUnit(unit, closeStatus);
    return write(host);
}

void WritePositionText(int unit, const char* fileName, const char (*description)[66], int& status,
                       int /*spare*/) {
    WriteTextFileReplacing(unit, status, rt::trimmed(std::string_view(fileName, 14)), 2,
                           kOpenUnknown, DescriptionLines(description));
}

std::string PositionTextBytes(const char (*description)[66]) {
    std::string bytes;
    for (const std::string& line : DescriptionLines(description)) bytes.append(line).append("\r\n");
    return bytes;
}

void WriteLocalPositionText(int unit, const char (*description)[66], int& status, int /*spare*/) {
    WriteTextFileReplacing(unit, status, "arb0", 4, kOpenUnknown, DescriptionLines(description));
}
