// The settings tables of "bconf" and the program parameters (see settings.h).
#include "lib/project/settings.h"

#include "lib/project/changed_file.h"
#include "lib/project/comdru.h"
#include "lib/project/file_opener.h"
#include "lib/project/text_numbers.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/io_status.h"
#include "runtime/text_file.h"
#include "runtime/units.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

ConfigTables configTables;

namespace {

// Where Lbconf takes each word from: line, first number, first word, count, real or not.
struct WordSource {
    int line, firstNumber, firstWord, count;
    bool real;
};

constexpr WordSource kWordSources[] = {
    {1, 1, 1, 1, false},   {1, 1, 64, 2, true},   {2, 1, 2, 4, false},    {3, 1, 66, 1, true},
    {4, 1, 6, 6, false},   {5, 1, 12, 1, false},  {6, 1, 13, 1, false},   {7, 1, 77, 2, true},
    {8, 1, 14, 1, false},  {9, 1, 15, 1, false},  {10, 1, 16, 1, false},  {11, 1, 17, 3, false},
    {12, 1, 20, 3, false}, {13, 1, 23, 6, false}, {14, 1, 29, 5, false},  {15, 1, 34, 3, false},
    {16, 1, 63, 1, false}, {17, 1, 37, 5, false}, {18, 1, 42, 16, false}, {18, 17, 74, 3, false},
    {19, 1, 58, 1, false}, {20, 1, 59, 4, false}, {29, 1, 67, 7, false},  {29, 8, 86, 3, false},
    {32, 1, 85, 1, false},
};

char* Line(int line) { return configTables.lines[line - 1]; }

bool WordIndexOk(int i) { return i >= 1 && i <= kConfigWords; }

// True when two texts of "bconf" have the same lines but for the picture cell window, which
// each picture sets before it is drawn.
bool OnlyPictureWindowDiffers(std::string_view held, std::string_view bytes) {
    const std::vector<std::string> before = rt::split_lines(held), after = rt::split_lines(bytes);
    if (before.size() != after.size()) return false;
    for (std::size_t l = 0; l < before.size(); ++l)
        if (before[l] != after[l] && static_cast<int>(l) + 1 != kBconfPictureWindow) return false;
    return true;
}

}  // namespace

void NoteConfigWriteFailure() {
    NoteWriteFailure(rt::oem("Die Bildeinstellungen bleiben, wie sie waren."));
}

void ReadConfigLines(int unit, int pathIndex) {
    int status = 0;
    Openan(unit, status, 5, "bconf", kOpenOld, kFormFormatted, kAccessSequential, 0, pathIndex, 10);
    for (int l = 1; l <= kConfigLines; ++l) {
        std::string line;
        if (rt::read_line(unit, line) != rt::kIoOk) line.clear();  // missing lines stay blank
        Uwbcx(l, static_cast<int>(std::min<std::size_t>(line.size(), kConfigLineLength)),
              line.c_str());
    }
    CloseUnit(unit, status);
}

void WriteConfigLines(int unit, int pathIndex) {
    int status = 0;
    Openan(unit, status, 5, "bconf", kOpenOld, kFormFormatted, kAccessSequential, 0, pathIndex, 10);
    const rt::fs::path host = rt::unit_path(unit);
    CloseUnit(unit, status);
    std::string bytes;
    for (int l = 1; l <= kConfigLines; ++l) {
        std::string_view line(Line(l), kConfigLineLength);
        line = rt::trimmed(line);
        bytes += line.empty() ? std::string_view(" ") : line;
        bytes += "\r\n";
    }
    // The programs write the settings at every start and for every picture, mostly with the
    // bytes the file holds. When they change, the file is replaced whole: every program start
    // reads it, and a crash of the system must leave the old file or the new one, never an
    // empty one. A change of real settings waits for the disk before the file takes the name; a
    // change of the picture cell window alone (each picture sets its own before it is drawn)
    // waits only where the file system does not itself write the new file first.
    const int written = WriteFileIfChanged(host, bytes, [&](std::string_view held) {
        return OnlyPictureWindowDiffers(held, bytes) ? rt::Durability::Ordered
                                                     : rt::Durability::Durable;
    });
    if (written != rt::kIoOk) NoteConfigWriteFailure();
}

void Lbconf(int& status, int unit, int) {
    ReadConfigLines(unit, 8);
    FillConfigWords();
    status = 0;
}

void Sbconf(int& status, int unit, int) {
    WriteConfigLines(unit, 8);
    status = 0;
}

void FillConfigWords() {
    for (const WordSource& s : kWordSources) {
        for (int j = 0; j < s.count; ++j) {
            const int k = s.firstNumber + j;
            if (s.real) {
                // GetRealFromText blanks control characters of the line it reads: work on a copy.
                char copy[kConfigLineLength];
                std::memcpy(copy, Line(s.line), sizeof copy);
                float v = 0;
                GetRealFromText(v, k, kConfigLineLength, copy);
                SetConfigValue(s.firstWord + j, v);
            } else {
                int v = 0;
                Idp13(v, k, kConfigLineLength, Line(s.line));
                configTables.words[s.firstWord + j - 1] = v;
            }
        }
    }
}

void GetConfigValue(int i, int32_t& value) {
    if (WordIndexOk(i)) value = configTables.words[i - 1];
}

void GetConfigValue(int i, float& value) {
    if (WordIndexOk(i)) std::memcpy(&value, &configTables.words[i - 1], sizeof value);
}

void SetConfigValue(int i, int32_t value) {
    if (WordIndexOk(i)) configTables.words[i - 1] = value;
}

void SetConfigValue(int i, float value) {
    if (WordIndexOk(i)) std::memcpy(&configTables.words[i - 1], &value, sizeof value);
}

void UpdateConfigValue(int i, int32_t value) {
    if (!WordIndexOk(i)) return;
    configTables.words[i - 1] = value;
    if (i >= 6 && i <= 11)
        PutIntegerInText(value, i - 5, kConfigLineLength, Line(kBconfPictureWindow));
    else if (i >= 29 && i <= 33)
        PutIntegerInText(value, i - 28, kConfigLineLength, Line(kBconfListingPicture));
    else if (i == 63)
        PutIntegerInText(value, 1, kConfigLineLength, Line(16));
}

void Uwbcx(int line, int n, const char* text) {
    if (line < 1 || line > kConfigLines) return;
    char* target = Line(line);
    std::memset(target, ' ', kConfigLineLength);
    const int count = n < 0 ? 0 : (n > kConfigLineLength ? kConfigLineLength : n);
    std::memcpy(target, text, static_cast<std::size_t>(count));
}

void GetConfigText(int line, int n, char* text) {
    if (line < 1 || line > kConfigLines) return;
    const int count = n < 0 ? 0 : (n > kConfigLineLength ? kConfigLineLength : n);
    std::memcpy(text, Line(line), static_cast<std::size_t>(count));
}

int ProgramParameter(int selector, int index, int32_t& value, const char*, int) {
    switch (selector) {
        case 1:
            if (index < 1 || index > 40) return 1;
            comdru.param[index - 1] = value;
            return 0;
        case 2:
            if (index < 1 || index > 50) return 1;
            comdru.table[index] = value;
            return 0;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            comdru.single[selector - 3] = value;
            return 0;
        case 101:
            if (index < 1 || index > 40) return 1;
            value = comdru.param[index - 1];
            return 0;
        case 102:
            if (index < 1 || index > 50) return 1;
            value = comdru.table[index];
            return 0;
        case 105:
        case 106:
        case 108:
            value = comdru.single[selector - 103];
            return 0;
        default:
            return 1;
    }
}

void IntegerSetting(int mode, int index, int32_t& value) {
    if (index < 1 || index > 40) return;
    if (mode == 1)
        value = comdru.param[index - 1];
    else if (mode == 2)
        comdru.param[index - 1] = value;
}

void SetProgramText(int k, int n, const char* text) {
    char work[80];
    std::memset(work, ' ', sizeof work);
    work[49] = '.';
    const int count = n < 0 ? 0 : (n > 80 ? 80 : n);
    std::memcpy(work, text, static_cast<std::size_t>(count));
    switch (k) {
        case 1:
            std::memcpy(comdru.listName, work, 16);
            break;
        case 2:
        case 3: {
            char* target = k == 2 ? comdru.listText1 : comdru.listText2;
            std::memset(target, ' ', 50);
            std::memcpy(target, work, 37);
            break;
        }
        case 4:
            std::memcpy(comdru.titleCopy, work, 50);
            break;
        case 5:
            std::memcpy(comdru.versionCopy, work, 5);
            break;
        default:
            break;
    }
}

namespace {
// The line table starts as 35 blank lines.
[[maybe_unused]] const bool linesBlank =
    (std::memset(configTables.lines, ' ', sizeof configTables.lines), true);
}  // namespace
