// The hand-over file "arbi": written by the header mask, the direct start, the batch list and
// at the end of a follow-on program; read by the save of an input program and at the start of a
// follow-on program, which holds the position's lock between the two.
#include "lib/project/followon_position.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "lib/project/screen_reporter.h"
#include "lib/project/allgpf.h"
#include "lib/project/chain.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "lib/project/name_checks.h"
#include "lib/project/path_table.h"
#include "lib/project/position_files.h"
#include "platform/services/locks.h"
#include "platform/services/messages.h"
#include "platform/services/user.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace {

std::string PathEntry(int k) {
    const int length = std::clamp<int>(allgpf.pathLength[k - 1], 0, 80);
    return std::string(allgpf.pathText[k - 1], static_cast<std::size_t>(length));
}

std::string DataFolderZ() { return PathEntry(2) + '\0'; }

// The exit code of a follow-on program that was refused its position (the batch program goes
// on with the next one).
constexpr int kRefusedExitCode = 2;

std::string Integer5(int value) { return rt::fixed(rt::format_one("I5", value), 5); }

// An integer field; a field that is no number reads as 0.
int Field(std::string_view line, std::size_t at, std::size_t width) {
    if (at >= line.size()) return 0;
    const std::string_view text = rt::stripped(line.substr(at, width));
    int value = 0;
    const char* begin = text.data();
    if (!text.empty() && text.front() == '+') ++begin;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The line's first n characters (blank-padded) into out.
void Take(const std::string& line, char* out, std::size_t n) {
    std::memcpy(out, rt::fixed(line, n).data(), n);
}

// The line up to its first character below the blank, at most n characters, blank-padded; true
// when it was cut there before its n-th character.
bool TakeCut(const std::string& line, char* out, std::size_t n) {
    std::string text = rt::fixed(line, n);
    const auto cut = std::find_if(text.begin(), text.end(),
                                  [](char c) { return static_cast<unsigned char>(c) < 32; });
    const bool wasCut = cut != text.end();
    std::fill(cut, text.end(), ' ');
    std::memcpy(out, text.data(), n);
    return wasCut;
}

// An 80-character text and its length without trailing blanks and zero characters.
void TakeFolder(const std::string& line, char* out, int& length) {
    const std::string text = rt::fixed(line, 80);
    std::memcpy(out, text.data(), 80);
    std::size_t n = text.size();
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
    length = static_cast<int>(n);
}

}  // namespace

void Plsir(int unit, const char* name, int number, int line5, const char* fileFlags,
           const std::int16_t* status, const float* reals, const char* text1, const char* text2,
           const char* text3, const char* file1Name, const char* familyCode, const char* catalogue,
           const char* title, const char* file3Name, const char* file2Name, const char* stem,
           int familyIndex, int pathIndex, int folderLength, const char* folder, int line19Length,
           const char* line19, const char* line20) {
    // 1. The folder text.
    const std::string folderText =
        pathIndex >= 1 && pathIndex <= 10
            ? PathEntry(pathIndex)
            : std::string(folder, static_cast<std::size_t>(std::clamp(folderLength, 0, 80)));

    // 2. The twenty lines, put in place as a whole.
    std::vector<std::string> lines;
    lines.emplace_back(fileFlags, 20);
    std::string values, reals10;
    for (int k = 0; k < 15; ++k) values += Integer5(status[k]);
    lines.push_back(values);
    for (int k = 0; k < 15; ++k) reals10 += rt::fixed(rt::format_one("F10.3", reals[k]), 10);
    lines.push_back(reals10);
    lines.push_back(Integer5(number));
    lines.push_back(Integer5(line5));
    lines.emplace_back(text1, 50);
    lines.emplace_back(text2, 50);
    lines.emplace_back(text3, 34);
    lines.emplace_back(name, 16);
    lines.emplace_back(file1Name, 14);
    lines.emplace_back(familyCode, 5);
    lines.push_back(Integer5(familyIndex));
    lines.emplace_back(catalogue, 5);
    lines.emplace_back(title, 50);
    lines.emplace_back(file3Name, 14);
    lines.emplace_back(file2Name, 14);
    lines.emplace_back(stem, 14);
    lines.push_back(folderText);
    lines.emplace_back(line19, static_cast<std::size_t>(std::clamp(line19Length, 0, 80)));
    lines.emplace_back(line20, 14);
    int openStatus = 0;
    // The hand-over lives only for the chain of programs: not waited for on the disk.
    WriteTextFileReplacing(unit, openStatus, "arbi", 4, kOpenOld, lines, rt::Durability::Scratch);

    // 3. A follow-on program lets the position go.
    if (programFlags.followOn) UnLockPosition(number, DataFolderZ());
}

void Pllir(int unit, char* name, int& number, int& line5, char* fileFlags, std::int16_t* status,
           char* text1, char* text2, char* text3, char* file1Name, char* familyCode,
           char* catalogue, char* title, char* file3Name, char* file2Name, char* stem,
           int& familyIndex, int& folderLength, char* folder, int& line19Length, char* line19,
           int& line20Length, char* line20) {
    // 1. The whole file.
    int openStatus = 0;
    Openan(unit, openStatus, 4, "arbi", kOpenOld, kFormFormatted, kAccessSequential, 0, 4, 0);
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < 20 && rt::read_line(unit, line) == rt::kIoOk) lines.push_back(line);
    const bool hasLine20 = lines.size() >= 20;
    lines.resize(20);
    // 6. (The file is not needed further.)
    int closeStatus = 0;
    CloseUnit(unit, closeStatus);

    // 2. Flags, status values (field 13 ignored: a marker), position number and the integer.
    Take(lines[0], fileFlags, 20);
    for (int k = 0; k < 12; ++k) status[k] = static_cast<std::int16_t>(Field(lines[1], 5 * k, 5));
    status[12] = 4;
    status[13] = static_cast<std::int16_t>(Field(lines[1], 65, 5));
    status[14] = static_cast<std::int16_t>(Field(lines[1], 70, 5));
    number = Field(lines[3], 0, 5);
    line5 = Field(lines[4], 0, 5);

    // 3. Texts and names.
    if (TakeCut(lines[5], text1, 50)) text1[49] = '.';
    TakeCut(lines[6], text2, 50);
    Take(lines[7], text3, 34);
    TakeCut(lines[8], name, 16);
    Take(lines[9], file1Name, 14);
    Take(lines[10], familyCode, 5);
    familyIndex = Field(lines[11], 0, 5);
    Take(lines[12], catalogue, 5);
    TakeCut(lines[13], title, 50);
    Take(lines[14], file3Name, 14);
    Take(lines[15], file2Name, 14);
    Take(lines[16], stem, 14);

    // 4. Folder, line 19 and (when present) line 20.
    TakeFolder(lines[17], folder, folderLength);
    TakeFolder(lines[18], line19, line19Length);
    if (hasLine20) {
        const std::string text = rt::fixed(lines[19], 14);
        std::memcpy(line20, text.data(), 14);
        std::size_t n = text.size();
        while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
        line20Length = static_cast<int>(n);
    }

    // A name that cannot serve as a position's name, or a project folder off the drive map,
    // is refused before anything is locked, copied or written.
    const std::string why = StoredPositionNameFault(std::string_view(name, 16));
    if (!why.empty())
        RefuseFromFile(rt::oem("Der Positionsname"), std::string_view(name, 16),
                       PathEntryFile(4, "arbi"), why);
    if (programFlags.followOn) {
        const std::string_view folderText(folder, static_cast<std::size_t>(folderLength));
        const std::string off = FolderFault(folderText);
        if (!off.empty())
            RefuseFromFile(rt::oem("Der Datenordner"), folderText, PathEntryFile(4, "arbi"), off);
    }

    // 5. A follow-on program works in the handed-over project and locks the position.
    if (programFlags.followOn) {
        SetPathEntry(2, folderLength, folder, 80);
        int locked = 0;
        IsPositionLocked(number, locked, DataFolderZ());
        if (locked == 1) {
            Message_LockPosition(project::ReportFrameWindow());
            project::ReportEndScreen();
            Chai30(rt::fixed("STAPEL", 30), kRefusedExitCode);
        }
        // The lock itself decides: of two programs that asked at the same moment only one gets
        // it, and a live program of the same user keeps its position. A lock that cannot be
        // written (a full disk, a drive that is not there) is told as what it is.
        std::string user;
        get_name(user);
        if (const int rc = LockPosition(number, rt::fixed(user, 50), DataFolderZ()); rc != 0) {
            if (rc == 1) {
                Message_LockPositionRefused(project::ReportFrameWindow(),
                                            services::LastLockRefusal());
            } else {
                const services::LockFailure failure = services::LastLockFailure();
                Message_LockPositionFailed(failure.file, failure.ioStatus, failure.error);
            }
            project::ReportEndScreen();
            Chai30(rt::fixed("STAPEL", 30), kRefusedExitCode);
        }
    }

    // 7. A position handed on for viewing only.
    if (status[1] == 1) {
        comdru.param[26] = 1;
        comdru.param[29] = 1;
    }
}

void Ldatena(int& status) {
    if (programFlags.followOn) {
        const std::string text = rt::fixed(" " + std::string(compos.name, 16), 43);
        project::ReportStatusText(25, 27, 43, text.c_str());
    }
    Datu(compos.number, 1, 1, status);
}
