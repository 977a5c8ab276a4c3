// Listing control: control lines and the print state, text lines, the position heading, the
// names of a position's output files and the program titles of listings.
#include "lib/project/listing_control.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "lib/project/allgpf.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "lib/project/handover_files.h"
#include "lib/project/position_files.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"
#include "runtime/units.h"

ListingRun listingRun;

void ResetListingRun() { listingRun = ListingRun{}; }

namespace {

constexpr int kLineWidth = 80;
constexpr int kOutputFileUnit = 11;
constexpr int kLastOutputIndex = 999;

bool IsPlanForm(std::string_view catalogue) { return catalogue == "K.946" || catalogue == "K.947"; }

void WriteControl(int command, int value, int n, const char* text) {
    const int length = std::clamp(n, 0, kLineWidth);
    std::string line = "\\";
    std::string fields;
    rt::format_text("(3I4)", {command, value, length}, fields);
    line += fields;
    line.append(text, static_cast<std::size_t>(length));
    rt::write_line(comdru.printUnit, line);
}

// The file index of the next output file. A given index is used as it is (and the counter raised
// to it); otherwise the counter is raised by 1. The run's counter of a listing of inputs starts
// at 1 when it is below 1, so that its first index is 102; both start again at the beginning
// rather than name an index beyond 999.
int NextIndex(int& counter, int index, bool runCounter) {
    if (index != 0) {
        if (counter < index) counter = index;
        return index + 100;
    }
    if ((runCounter && counter < 1) || counter + 1 + 100 > kLastOutputIndex)
        counter = runCounter ? 1 : 0;
    return ++counter + 100;
}

}  // namespace

void Zeilzn(int command, int value, int& result, int n, const char* text) {
    switch (command) {
        case 5:
            if (value == -1) result = comdru.printInt[1];
            return;
        case 6:
            if (value == -1)
                result = comdru.param[2];
            else if (value != -2 && value != -3)
                comdru.param[2] = value;
            return;
        case 12:
            if (value == 1) {
                comdru.resetMarker = 0;
                comdru.printUnit = comdru.printInt[1];
            } else if (value == -1) {
                result = comdru.resetMarker;
            } else if (value >= 2 && value <= 6) {
                WriteControl(command, value, n, text);
            }
            return;
        default:
            WriteControl(command, value, n, text);
    }
}

void Fnwz7(int n, const char* text) {
    if (n <= 0) {
        rt::write_line(comdru.printUnit, "");
        return;
    }
    for (int at = 0; at < n; at += kLineWidth)
        rt::write_line(
            comdru.printUnit,
            std::string_view(text + at, static_cast<std::size_t>(std::min(kLineWidth, n - at))));
}

void Potxa(int& status, int passthrough, int given, int n, const char* text) {
    // 1. The position description.
    char description[25][66];
    std::memset(description, ' ', sizeof description);
    char fileName[14];
    Posnsr(compos.number, 0, fileName);
    Dat0(commal.unit11, fileName, description, status, passthrough);

    // 2. The heading text.
    std::string heading;
    if (given == 1) {
        heading.assign(text, static_cast<std::size_t>(std::clamp(n, 0, 40)));
    } else {
        char title[30];
        std::memset(title, ' ', sizeof title);
        int titleStatus = -1;
        Prbezl(commal.unitNames, compos.familyCode, title, titleStatus, 0);
        heading = rt::trimmed(std::string_view(title, 30));
    }

    // 3. Start of the heading.
    int result = 0;
    Zeilzn(1, 0, result, 1, " ");
    Zeilzn(30, 0, result, 21, "POSITIONSBESCHREIBUNG");

    // 4., 5. The heading line between two blank lines on either side.
    std::string line = programFlags.planForm ? "PLAN: " : "POS.: ";
    line += rt::trimmed(std::string_view(compos.name, 16));
    line += "   ";
    line += heading;
    line = rt::fixed(line, 65);
    Fnwz7(1, " ");
    Fnwz7(1, " ");
    Fnwz7(65, line.c_str());
    Fnwz7(1, " ");
    Fnwz7(1, " ");

    // 6.
    Zeilzn(23, 1, result, 1, " ");

    // 7. The description up to its last line that holds something.
    if (IsPlanForm(std::string_view(compos.familyCode, 5))) return;
    int last = 0;
    for (int i = 0; i < 25; ++i)
        if (std::any_of(description[i], description[i] + 66,
                        [](char c) { return c != ' ' && c != '\0'; }))
            last = i + 1;
    if (last == 0) return;
    for (int i = 0; i < last; ++i) {
        const std::string_view row = rt::trimmed(std::string_view(description[i], 66));
        Fnwz7(static_cast<int>(row.size()), row.data());
    }
    Fnwz7(1, " ");
}

void Pofnz(int index, char* name, int open, int& unit, int& status, char* path, int& pathLength) {
    // 1., 2. The file index from the given index or the counter in use.
    status = 0;
    int fileIndex = 0;
    if (commal.actionState == 5) {
        fileIndex = NextIndex(listingRun.inputListCounter, index, true);
    } else {
        int counter = compos.status[0];
        fileIndex = NextIndex(counter, index, false);
        compos.status[0] = static_cast<std::int16_t>(counter);
    }

    // 3. The name and the unit.
    Posnsr(compos.number, fileIndex, name);
    unit = kOutputFileUnit;

    // 4. Opened new in the project's data folder: written beside the earlier file of the name,
    // which the new one replaces only at its close.
    if (open == 1)
        Openan(unit, status, 11, std::string_view(name, 11), kOpenReplace, kFormFormatted,
               kAccessSequential, 0, 2, 0);

    // 5. The full path.
    const int entryLength = std::clamp<int>(allgpf.pathLength[1], 0, 80);
    std::string full(allgpf.pathText[1], static_cast<std::size_t>(entryLength));
    full.append(name, 11);
    std::memcpy(path, rt::fixed(full, 80).data(), 80);
    pathLength = std::min(entryLength + 11, 80);
}

void Prbezl(int unit, const char* catalogue, char* title, int& status, int passthrough) {
    std::memset(title, ' ', 30);
    Openan(unit, status, 8, "pronamew", kOpenOld, kFormUnformatted, kAccessDirect, 58, 4,
           passthrough);
    if (status != 0) return;
    const int r = CatalogueRecord(catalogue);
    std::vector<std::uint8_t> record;
    if (r >= 1 && rt::read_direct(unit, r, record) == rt::kIoOk && record.size() >= 54)
        std::memcpy(title, record.data() + 24, 30);
    int closeStatus = 0;
    CloseUnit(unit, closeStatus);
}

void Posz(const char* name, int n, int& position) {
    position = 0;
    for (int i = 0; i < n; ++i)
        if (name[i] == '*' || name[i] == '?') {
            position = i + 1;
            return;
        }
}

void Posuz(const char* text, int n, int& position) {
    position = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 32 || c > 253) {
            position = i + 1;
            return;
        }
    }
}
