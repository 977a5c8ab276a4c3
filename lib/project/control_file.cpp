// The control file and the project search (see control_file.h).
#include "lib/project/control_file.h"

#include "lib/project/allgpf.h"
#include "lib/project/file_opener.h"
#include "lib/project/name_checks.h"
#include "lib/project/path_table.h"
#include "platform/window/program_window.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Path records hold a two-byte length and 50 text bytes, 52 in all. Records 2 and 3 carry the
// catalogue table, and path entry i lies in record i + 4, so the ten entries fill records 5 to 14.
constexpr int kRecordLength = 52;
// Existence tests and the name list use this unit of their own, because the control file stays
// open on the caller's unit during the project search and is written there once a project is
// found.
constexpr int kTestUnit = 99;

// The name needs no closing zero: exactly nameLength characters are taken, so the caller's buffer
// must hold that many. A negative length gives an empty name, one above 80 is cut to 80.
std::string Name(int nameLength, const char* name) {
    return std::string(name, static_cast<std::size_t>(std::clamp(nameLength, 0, 80)));
}

void OpenControl(int unit, int& status, int nameLength, const char* name) {
    Openan(unit, status, nameLength, Name(nameLength, name), kOpenOld, kFormUnformatted,
           kAccessDirect, kRecordLength, 0, 10);
}

// Low byte first: the bytes 0x2C 0x01 give 44 + 256 = 300. A high byte from 0x80 up gives a
// negative number. The caller must have checked that the record reaches at + 1.
int16_t Word(const std::vector<std::uint8_t>& r, std::size_t at) {
    return static_cast<int16_t>(r[at] | (r[at + 1] << 8));
}

// The blanks set first pad the text to the end of the record. "C:\KORVANE\W1\D1\" has 17
// characters, so the record starts with the bytes 17 and 0, then the text, then 33 blanks.
std::vector<std::uint8_t> PathRecord(int length, const char* text, int textLength) {
    std::vector<std::uint8_t> r(kRecordLength, ' ');
    r[0] = static_cast<std::uint8_t>(length & 0xff);
    r[1] = static_cast<std::uint8_t>((length >> 8) & 0xff);
    std::memcpy(r.data() + 2, text, static_cast<std::size_t>(std::clamp(textLength, 0, 50)));
    return r;
}

// Stops the program with the message box of a missing project (exit code 0) or of an unusable
// control file (exit code 1).
[[noreturn]] void Stop(const std::string& text, int exitCode) {
    korvane::window::MessageBoxRequest request;
    request.text = text;
    request.title = "Bemerkung";
    request.icon = korvane::window::MessageBoxIcon::Error;
    korvane::window::programWindow().messageBox(request);
    rt::end_program(exitCode);
}

bool Exists(const std::string& name) {
    int status = 0;
    Openan(kTestUnit, status, static_cast<int>(name.size()), name, kOpenTest, kFormUnformatted,
           kAccessDirect, 400, 0, 10);
    return status == 1;
}

// The drives in the order of the search: the recorded drive, then C to Z as far as present.
std::vector<char> SearchDrives(char first) {
    // The recorded drive comes first so that a project there wins over one on an earlier letter.
    // With D recorded and C and D present the list is D, C, D; the repeat only searches D again. A
    // and B are tried only when recorded.
    std::vector<char> drives;
    const char f = static_cast<char>(std::toupper(static_cast<unsigned char>(first)));
    if (f >= 'A' && f <= 'Z' && rt::drive_folder(f)) drives.push_back(f);
    for (char d = 'C'; d <= 'Z'; ++d)
        if (rt::drive_folder(d)) drives.push_back(d);
    return drives;
}

// Line 1 of the name list becomes the folder; lines 2 and 3 stay.
void RewriteNameList(const std::string& folder) {
    const std::string nameList = CurrentDrivePrefix() + "\\korvane\\p1w\\nampr.txt";
    const int n = static_cast<int>(nameList.size());
    // Lines that the file lacks stay empty here and are written back as empty lines, so the list
    // has three lines afterwards.
    std::string lines[3];
    int status = 0;
    Openan(kTestUnit, status, n, nameList, kOpenUnknown, kFormFormatted, kAccessSequential, 0, 0,
           10);
    for (std::string& line : lines) {
        std::string read;
        if (rt::read_line(kTestUnit, read) != rt::kIoOk) break;
        line = std::string(rt::trimmed(read.substr(0, std::min<std::size_t>(read.size(), 50))));
    }
    CloseUnit(kTestUnit, status);
    Openan(kTestUnit, status, n, nameList, kOpenUnknown, kFormFormatted, kAccessSequential, 0, 0,
           10);
    rt::write_line(kTestUnit, folder);
    rt::write_line(kTestUnit, lines[1]);
    rt::write_line(kTestUnit, lines[2]);
    rt::end_file_unit(kTestUnit);
    CloseUnit(kTestUnit, status);
}

// Reads record 1 and the ten path records; false when the file is shorter than 14 records.
bool ReadRecords(int unit) {
    // 14 records of 52 bytes are 728 bytes. Testing the size first keeps a short file from filling
    // only part of the path table.
    if (rt::unit_path(unit).empty() || rt::unit_size(unit) < 14 * kRecordLength) return false;
    std::vector<std::uint8_t> r;
    if (rt::read_direct(unit, 1, r) != rt::kIoOk) return false;
    for (int i = 1; i <= 10; ++i) {
        if (rt::read_direct(unit, i + 4, r) != rt::kIoOk || r.size() < kRecordLength) return false;
        allgpf.pathLength[i - 1] = Word(r, 0);
        // The record brings 50 characters but the table entry has 80, so the blanks clear what an
        // earlier, longer text left in characters 51 to 80.
        std::memset(allgpf.pathText[i - 1], ' ', 80);
        std::memcpy(allgpf.pathText[i - 1], r.data() + 2, 50);
    }
    return true;
}

// The recorded length decides where the text ends, not its trailing blanks; the clamp keeps a
// damaged length word from reading past the 80 characters.
std::string Entry(int i) {
    return std::string(allgpf.pathText[i - 1],
                       static_cast<std::size_t>(std::clamp<int>(allgpf.pathLength[i - 1], 0, 80)));
}

// Changes the table in memory only; TakeProject writes the record itself for a change that must
// last.
void SetEntry(int i, const std::string& text) {
    std::memset(allgpf.pathText[i - 1], ' ', 80);
    std::memcpy(allgpf.pathText[i - 1], text.data(), std::min<std::size_t>(text.size(), 80));
    allgpf.pathLength[i - 1] = static_cast<int16_t>(text.size());
}

// Opens the control file and reads it; stops the program when it is missing or short.
void OpenAndRead(int unit, int& status, int nameLength, const char* name) {
    // Starting at -1 means that only an open which sets 0 counts as success. On return the unit is
    // still open, and the caller has to close it on each of its paths.
    status = -1;
    OpenControl(unit, status, nameLength, name);
    if (status != 0 || !ReadRecords(unit)) {
        int closeStatus = 0;
        CloseUnit(unit, closeStatus);
        // \x84 is the "ä" of code page 850. The escape ends before the "n", which is no hex digit;
        // a letter from a to f there would be drawn into it.
        Stop("Steuerdatei " + std::string(rt::trimmed(Name(nameLength, name))) +
                 " fehlt oder ist unvollst\x84ndig - Programmstop",
             1);
    }
}

// Found: record 6 and entry 2 name the folder.
void TakeProject(int unit, const std::string& folder) {
    // Entry 2 lies in record 2 + 4 = 6. Writing it lets the next start find the project at once,
    // without a search. The control file must still be open on the unit.
    rt::write_direct(unit, 6,
                     PathRecord(static_cast<int>(folder.size()), folder.data(),
                                static_cast<int>(folder.size())));
    SetEntry(2, folder);
}

}  // namespace

// Returns only when entry 2 names a folder with a PLANN file, and then with the unit closed;
// without a project the process ends here.
void ReadPathTable(int unit, int& status, int nameLength, const char* name) {
    // 1. to 3. The control file's path records.
    OpenAndRead(unit, status, nameLength, name);
    // The folders that the programs use lie on the drive map (an empty one is the current
    // folder); one that does not is refused before any file is looked for in it.
    for (int i : {1, 2, 4, 8}) {
        if (rt::trimmed(Entry(i)).empty()) continue;
        const std::string why = FolderFault(Entry(i));
        if (why.empty()) continue;
        int closeStatus = 0;
        CloseUnit(unit, closeStatus);
        RefuseFromFile("Der Ordner " + std::to_string(i), Entry(i),
                       rt::trimmed(Name(nameLength, name)), why);
    }
    // 4. The folder of the name lists, on the current drive.
    SetEntry(6, "\\korvane\\p1w\\");
    // 5. The recorded project is still there.
    if (Exists(Entry(2) + "PLANN")) {
        CloseUnit(unit, status);
        return;
    }
    // 6., 7. The first project of the first drive that has one.
    for (char d : SearchDrives(allgpf.pathText[1][0])) {
        // All 80 folders of one drive are tried before the next drive: with D recorded,
        // D:\KORVANE\W7 is taken even if C:\KORVANE\W3 has a project too.
        for (int n = 1; n <= 80; ++n) {
            const std::string folder =
                std::string(1, d) + ":\\KORVANE\\W" + std::to_string(n) + "\\D1\\";
            if (!Exists(folder + "PLANN")) continue;
            TakeProject(unit, folder);
            RewriteNameList(folder);
            CloseUnit(unit, status);
            return;
        }
    }
    // 8. No project anywhere.
    CloseUnit(unit, status);
    Stop("Kein Projekt vorhanden - Programmstop", 0);
}

// Works as ReadPathTable does, but looks for PLAN.DAT in a single folder per drive, makes no
// folder check and leaves the name list alone. Entry 6 changes only when the search finds a
// project, and only in memory.
void ReadPathTableAlt(int unit, int& status, int nameLength, const char* name) {
    OpenAndRead(unit, status, nameLength, name);
    if (Exists(Entry(2) + "PLAN.DAT")) {
        CloseUnit(unit, status);
        return;
    }
    for (char d : SearchDrives(allgpf.pathText[1][0])) {
        const std::string folder = std::string(1, d) + ":\\KORVANE\\WW\\D1\\";
        if (!Exists(folder + "PLAN.DAT")) continue;
        TakeProject(unit, folder);
        SetEntry(6, std::string(1, d) + ":\\KORVANE\\p2w\\");
        CloseUnit(unit, status);
        return;
    }
    CloseUnit(unit, status);
    Stop("Kein Projekt vorhanden - Programmstop", 0);
}

void StorePathEntry(int i, int length, const char* text, int unit, int& status, int setFlag,
                    int nameLength, const char* name) {
    // An entry number outside 1 to 10 returns with status untouched and nothing written.
    if (i < 1 || i > 10) return;
    // The text counts as its length's characters, blank-padded.
    if (setFlag == 1) SetPathEntry(i, length, text, std::clamp(length, 0, 80));
    status = 0;
    OpenControl(unit, status, nameLength, name);
    // The file keeps at most 50 characters of the text, while the table in memory takes up to 80.
    rt::write_direct(unit, std::max(i + 4, 5), PathRecord(length, text, std::clamp(length, 0, 50)));
    CloseUnit(unit, status);
}

// Here r is the record number itself, not an entry number: path entry 2 is r = 6. The length is
// clamped before it is stored, so the length word matches the characters written.
void WriteControlRecord(int r, int length, const char* text, int unit, int& status, int nameLength,
                        const char* name) {
    const int n = std::clamp(length, 0, 50);
    status = 0;
    OpenControl(unit, status, nameLength, name);
    rt::write_direct(unit, r, PathRecord(n, text, n));
    CloseUnit(unit, status);
}

void ReadControlRecord(int r, int& length, char* text, int unit, int& status, int nameLength,
                       const char* name) {
    status = 0;
    OpenControl(unit, status, nameLength, name);
    std::vector<std::uint8_t> record;
    const int rc = rt::read_direct(unit, r, record);
    CloseUnit(unit, status);
    // A failed read shows as length 0, with text left as it was. On success text receives just
    // length bytes, at most 50, without padding or a closing zero.
    if (rc != rt::kIoOk || record.size() < kRecordLength) {
        length = 0;
        return;
    }
    length = std::clamp<int>(Word(record, 0), 0, 50);
    std::memcpy(text, record.data() + 2, static_cast<std::size_t>(length));
}

void ReadControlHeader(int unit, int& status, int nameLength, const char* name) {
    status = -1;
    OpenControl(unit, status, nameLength, name);
    if (status != 0) return;
    std::vector<std::uint8_t> r;
    rt::read_direct(unit, 1, r);
    for (int rec = 2; rec <= 3; ++rec) {
        // A record that cannot be read ends the loop without an error in status; its entries keep
        // the values they had before.
        if (rt::read_direct(unit, rec, r) != rt::kIoOk || r.size() < kRecordLength) break;
        for (int e = 0; e < 7; ++e) {
            // Seven entries of 7 bytes, a number and a 5-character code, take 49 of the 52 bytes.
            // Record 3 with e = 2 gives k = 9, its number at byte 14 and its code at byte 16.
            const int k = (rec - 2) * 7 + e;
            allgpf.familyNumber[k] = Word(r, static_cast<std::size_t>(e * 7));
            std::memcpy(allgpf.familyCode[k], r.data() + e * 7 + 2, 5);
        }
    }
    CloseUnit(unit, status);
}

// For i outside 1 to 14 number and code keep the caller's values, so set them beforehand. The code
// is 5 bytes without a closing zero.
void GetFamilyEntry(int i, int& number, char* code) {
    if (i < 1 || i > 14) return;
    number = allgpf.familyNumber[i - 1];
    std::memcpy(code, allgpf.familyCode[i - 1], 5);
}
