// The plan file "plann": its size at start, the plan array and its two holders, the record
// routines Plrr and Plwr, and the page copy and search over the plan.
//
// The plan is written back by holder 1 as a whole file, put in place by renaming a new file over
// the old one, so that a crash never leaves half a plan. Other programs may have saved other
// positions since the plan was loaded: the write-back lays only the records this program replaced
// over the file as it is now, so their records are not lost.
#include "lib/project/plan_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cctype>
#include <cstring>
#include <new>
#include <set>
#include <string>

#include "lib/project/allgpf.h"
#include "lib/project/commal.h"
#include "lib/project/control_file.h"
#include "lib/project/file_opener.h"
#include "lib/project/kor_pos.h"
#include "platform/services/file_services.h"
#include "platform/services/messages.h"
#include "platform/services/programs.h"
#include "platform/services/user.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"
#include "runtime/io_status.h"
#include "runtime/text_file.h"
#include "runtime/units.h"

KorPos kor_pos;

namespace {

constexpr int kPlanUnit = 55;
constexpr int kSlotsPerPage = 20;
const char kFreeName[] = "xxxxxxxxxxxxxxxx";

// Path-table entry k (1 to 10) to its recorded length.
std::string PathEntry(int k) {
    int length = allgpf.pathLength[k - 1];
    length = std::clamp(length, 0, 80);
    return std::string(allgpf.pathText[k - 1], static_cast<std::size_t>(length));
}

std::string PlanName() { return PathEntry(2) + "plann"; }

// An integer field of the plan record ("I5"); a field that is no number reads as 0.
std::int16_t ReadField(const char* field, int width) {
    const std::string_view text =
        rt::stripped(std::string_view(field, static_cast<std::size_t>(width)));
    int value = 0;
    const char* begin = text.data();
    if (!text.empty() && text.front() == '+') ++begin;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return static_cast<std::int16_t>(value);
}

void WriteField(char* field, int value) {
    const std::string text = rt::format_one("I5", value);
    std::memcpy(field, rt::fixed(text, 5).data(), 5);
}

void Copy(char* dst, const char* src, std::size_t n) { std::memcpy(dst, src, n); }

// Reads the whole named file on unit 55 into bytes: the file opener reports a missing file and
// ends the program; the file is only read (a write-protected project loads all the same).
int ReadWholeFile(const std::string& name, std::int64_t size, std::vector<char>& bytes) {
    bytes.assign(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)), ' ');
    if (!rt::file_exists(rt::trimmed(name))) {
        int status = 0;
        Openan(kPlanUnit, status, static_cast<int>(name.size()), name, kOpenOld, kFormUnformatted,
               kAccessDirect, static_cast<int>(std::max<std::int64_t>(size, 1)), 0, 0);
        int closeStatus = 0;
        CloseUnit(kPlanUnit, closeStatus);
        return rt::kIoFileNotFound;
    }
    if (size <= 0) return rt::kIoOk;
    int status =
        rt::open_unit(kPlanUnit, rt::trimmed(name), rt::whole_file_record(static_cast<int>(size)));
    if (status == rt::kIoOk) {
        std::vector<std::uint8_t> record;
        status = rt::read_direct(kPlanUnit, 1, record);
        // An empty or short file gives fewer bytes (possibly none): only those are taken.
        const std::size_t n = std::min(record.size(), bytes.size());
        if (status == rt::kIoOk && n > 0) std::memcpy(bytes.data(), record.data(), n);
    }
    rt::close_unit(kPlanUnit);
    return status;
}

// Allocates the array for the given number of records.
int Allocate(std::int32_t records) {
    try {
        kor_pos.plan.assign(static_cast<std::size_t>(std::max(records, 0)) * kPlanRecordLength,
                            ' ');
        kor_pos.replaced.assign(static_cast<std::size_t>(std::max(records, 0)), 0);
    } catch (const std::bad_alloc&) {
        kor_pos.plan.clear();
        kor_pos.replaced.clear();
        return 1;
    }
    return 0;
}

void Free() {
    std::vector<char>().swap(kor_pos.plan);
    std::vector<std::uint8_t>().swap(kor_pos.replaced);
}

void TakeSize(const std::string& name) {
    const std::int64_t size = rt::file_size(rt::trimmed(name));
    kor_pos.fileSize = size < 0 ? 0 : size;
    kor_pos.records = static_cast<std::int32_t>(kor_pos.fileSize / kPlanRecordLength);
}

// Allocate and read the named plan into the array.
int Load(const std::string& name) {
    const int status = Allocate(kor_pos.records);
    if (status != 0) return status;
    std::vector<char> bytes;
    ReadWholeFile(name, kor_pos.fileSize, bytes);
    // An empty plan (or one shorter than its records) has nothing to copy for the missing part.
    const std::size_t n = std::min(bytes.size(), kor_pos.plan.size());
    if (n > 0) std::memcpy(kor_pos.plan.data(), bytes.data(), n);
    return 0;
}

// Holder 1's write-back: the replaced records laid over the plan file as it is now, written as
// a new file renamed over the old one; then the project manager is told of a change. A plan that
// cannot be written is checked as every other write: rt::kIoWriteError, with the plan file and
// the system's reason noted (rt::last_write_failure); the plan file stays as it was.
int WriteBack() {
    int status = rt::kIoOk;
    const bool anyReplaced =
        std::find(kor_pos.replaced.begin(), kor_pos.replaced.end(), 1) != kor_pos.replaced.end();
    if (anyReplaced) {
        const std::string name = PlanName();
        std::vector<char> bytes;
        const std::int64_t size = rt::file_size(name);
        ReadWholeFile(name, size, bytes);
        for (std::size_t r = 0; r < kor_pos.replaced.size(); ++r) {
            if (!kor_pos.replaced[r]) continue;
            const std::size_t at = r * kPlanRecordLength;
            if (bytes.size() < at + kPlanRecordLength) bytes.resize(at + kPlanRecordLength, ' ');
            std::memcpy(bytes.data() + at, kor_pos.plan.data() + at, kPlanRecordLength);
        }
        rt::fs::path host;
        int error = 0;
        if (rt::host_path(name, host) != rt::kIoOk) {
            error = ENOENT;  // a drive that is not mapped
        } else if (Is_Projekt_Schreibgeschuzt(name) != 0) {
            error = EACCES;
        } else if (rt::write_file_atomic(host, std::string_view(bytes.data(), bytes.size())) !=
                   rt::kIoOk) {
            error = rt::last_write_failure().error;
        }
        if (error != 0) {
            // Named as the project holds it (not the file a link of the user's leads to).
            rt::note_write_failure(host.empty() ? rt::fs::path(name) : host, error);
            return rt::kIoWriteError;
        }
        std::fill(kor_pos.replaced.begin(), kor_pos.replaced.end(), 0);
        kor_pos.fileSize = static_cast<std::int64_t>(bytes.size());
        kor_pos.records = static_cast<std::int32_t>(kor_pos.fileSize / kPlanRecordLength);
    }
    if (kor_pos.changed) {
        Aktualisieren_KorvaneQXManager();
        kor_pos.changed = 0;
    }
    return status;
}

bool HolderOneHolds() { return kor_pos.loaded && kor_pos.holder1; }

// Element p (1-based) of the array, grown when p lies beyond the plan's end; nullptr for p < 1.
char* Element(int p, bool grow) {
    if (p < 1) return nullptr;
    const std::size_t at = static_cast<std::size_t>(p - 1) * kPlanRecordLength;
    if (kor_pos.plan.size() < at + kPlanRecordLength) {
        if (!grow) return nullptr;
        kor_pos.plan.resize(at + kPlanRecordLength, ' ');
        kor_pos.replaced.resize(static_cast<std::size_t>(p), 0);
    }
    return kor_pos.plan.data() + at;
}

// Record p from the caller's unit (blank when it cannot be read).
void ReadUnitRecord(int unit, int p, char* record) {
    std::memset(record, ' ', kPlanRecordLength);
    std::vector<std::uint8_t> bytes;
    if (p >= 1 && rt::read_direct(unit, p, bytes) == rt::kIoOk)
        std::memcpy(record, bytes.data(), std::min<std::size_t>(bytes.size(), kPlanRecordLength));
}

bool IsDate(const char* date) { return date[2] == '/' && date[5] == '/'; }

// The numbers of the positions that have a file in the project's data folder ("dat" and four
// digits, then a dot: a file of the position, its listings, their PDFs and pictures, and the
// new files of their writes).
std::set<int> NumbersWithFiles() {
    std::set<int> numbers;
    rt::fs::path folder;
    if (rt::host_path(PathEntry(2) + "plann", folder) != rt::kIoOk) return numbers;
    rt::for_each_entry(folder.parent_path(), [&](std::string_view entry) {
        if (entry.size() < 8 || entry[7] != '.') return;
        for (std::size_t k = 0; k < 3; ++k)
            if (std::tolower(static_cast<unsigned char>(entry[k])) != "dat"[k]) return;
        int number = 0;
        for (std::size_t k = 3; k < 7; ++k) {
            if (entry[k] < '0' || entry[k] > '9') return;
            number = number * 10 + (entry[k] - '0');
        }
        numbers.insert(number);
    });
    return numbers;
}

}  // namespace

void ResetKorPos() {
    Free();
    kor_pos.fileSize = 0;
    kor_pos.records = 0;
    kor_pos.loaded = kor_pos.holder1 = kor_pos.holder2 = kor_pos.changed = 0;
    std::memset(kor_pos.owner, ' ', sizeof kor_pos.owner);
    std::memset(kor_pos.creator, ' ', sizeof kor_pos.creator);
    std::memset(kor_pos.dateMade, ' ', sizeof kor_pos.dateMade);
    std::memset(kor_pos.dateChanged, ' ', sizeof kor_pos.dateChanged);
    std::memset(kor_pos.userName, ' ', sizeof kor_pos.userName);
}

void plannf() {
    TakeSize(PlanName());
    kor_pos.loaded = kor_pos.holder1 = kor_pos.holder2 = kor_pos.changed = 0;
    std::string user;
    get_name(user);
    std::memcpy(kor_pos.userName, rt::fixed(user, 50).data(), 50);
}

int LoadPlanFile(int holder) {
    int status = -1;
    if (!kor_pos.loaded) {
        status = Load(PlanName());
        if (status != 0) return status;
        kor_pos.loaded = 1;
    }
    if (holder == 1) kor_pos.holder1 = 1;
    if (holder == 2) kor_pos.holder2 = 1;
    return status;
}

int ReleasePlanFileChecked(int holder) {
    if (holder == 1) kor_pos.holder1 = 0;
    if (holder == 2) kor_pos.holder2 = 0;
    if (!kor_pos.loaded) return -1;
    int status = 0;
    if (holder == 1) {
        status = WriteBack();
        if (kor_pos.holder2) return status;
    } else if (kor_pos.holder1) {
        return status;
    }
    Free();
    kor_pos.loaded = 0;
    return status;
}

int ReleasePlanFile(int holder) {
    const int status = ReleasePlanFileChecked(holder);
    if (status == rt::kIoWriteError) EndAfterWriteFailure();
    return status;
}

int LoadPlanFileNamed(int nameLength, const char* name) {
    if (kor_pos.loaded) return -1;
    const std::string full(rt::trimmed(
        std::string_view(name, static_cast<std::size_t>(std::clamp(nameLength, 0, 30)))));
    TakeSize(full);
    return Load(full);
}

int FreePlanFile() {
    Free();
    return 0;
}

int ReloadPlanFile() {
    int status = 0;
    if (!kor_pos.loaded) {
        ReadPathTable(commal.unitControl, status, 7, "rechnen");
        return status;
    }
    if (kor_pos.holder1) status = WriteBack();
    if (status == rt::kIoWriteError) EndAfterWriteFailure();
    Free();
    int readStatus = 0;
    ReadPathTable(commal.unitControl, readStatus, 7, "rechnen");
    TakeSize(PlanName());
    const int loadStatus = Load(PlanName());
    return loadStatus != 0 ? loadStatus : status;
}

void Plrr(int p, int unit, char* fileFlags, std::int16_t* status, float* reals, char* text1,
          char* text2, char* text3, char* name, char* familyCode) {
    // 1. The record from the array or the unit.
    char record[kPlanRecordLength];
    std::memset(record, ' ', sizeof record);
    if (HolderOneHolds()) {
        if (const char* element = Element(p, false))
            std::memcpy(record, element, kPlanRecordLength);
    } else {
        ReadUnitRecord(unit, p, record);
    }
    Copy(text1, record + 245, 50);
    Copy(text2, record + 295, 50);
    Copy(name, record + 345, 16);
    Copy(familyCode, record + 361, 5);
    Copy(text3, record + 366, 34);

    // 2. File flags and status values 1 to 12.
    Copy(fileFlags, record, 20);
    for (int k = 0; k < 12; ++k) status[k] = ReadField(record + 20 + 5 * k, 5);
    // 3. The marker: a catalogue number in columns 81-85, or one the caller passed.
    if (record[81] == '.' || status[12] > 0) status[12] = 4;
    // 4. Status values 14 and 15.
    status[13] = ReadField(record + 85, 5);
    status[14] = ReadField(record + 90, 5);
    // 5. Owner fields.
    Copy(kor_pos.owner, record + 95, 50);
    Copy(kor_pos.creator, record + 145, 50);
    Copy(kor_pos.dateMade, record + 195, 25);
    Copy(kor_pos.dateChanged, record + 220, 25);
    // 6. A record without dates has no owner; its dates are those of the position's file 1.
    if (!IsDate(kor_pos.dateMade) || !IsDate(kor_pos.dateChanged)) {
        std::memset(kor_pos.owner, ' ', 50);
        kor_pos.owner[0] = '\0';
        std::memcpy(kor_pos.creator, rt::fixed("undefined", 50).data(), 50);
        std::string file = PathEntry(2) + rt::format_one("('dat',I4.4,'.001')", p);
        file += '\0';
        std::string date;
        modify_date(file, date);
        std::memcpy(kor_pos.dateMade, rt::fixed(date, 25).data(), 25);
        std::memcpy(kor_pos.dateChanged, rt::fixed(date, 25).data(), 25);
    }
    // 7. Real values.
    for (int k = 0; k < 15; ++k) reals[k] = 0.0f;
}

void Plwr(int p, int unit, const char* fileFlags, const std::int16_t* status, const float* reals,
          char* text1, char* text2, const char* text3, const char* name, const char* familyCode) {
    // 1. The owner part: from the shared owner fields, or kept from the record as it stands.
    char record[kPlanRecordLength];
    std::memset(record, ' ', sizeof record);
    const bool toArray = HolderOneHolds();
    if (reals[0] > 0.5f) {
        Copy(record + 95, kor_pos.owner, 50);
        Copy(record + 145, kor_pos.creator, 50);
        Copy(record + 195, kor_pos.dateMade, 25);
        Copy(record + 220, kor_pos.dateChanged, 25);
    } else if (toArray) {
        if (const char* element = Element(p, false)) std::memcpy(record, element, 245);
    } else {
        ReadUnitRecord(unit, p, record);
    }
    // 2. The status part.
    Copy(record, fileFlags, 20);
    for (int k = 0; k < 15; ++k) WriteField(record + 20 + 5 * k, status[k]);
    if (toArray) {
        // 3. Into the array; texts 1 and 2 are not kept there.
        if (status[12] == 410) Copy(record + 80, allgpf.catalogue, 5);
        std::memset(text1, ' ', 50);
        std::memset(text2, ' ', 50);
        Copy(record + 245, text1, 50);
        Copy(record + 295, text2, 50);
        Copy(record + 345, name, 16);
        Copy(record + 361, familyCode, 5);
        Copy(record + 366, text3, 34);
        if (char* element = Element(p, true)) {
            std::memcpy(element, record, kPlanRecordLength);
            kor_pos.replaced[static_cast<std::size_t>(p - 1)] = 1;
            kor_pos.changed = 1;
        }
        return;
    }
    // 4. Straight to the file on the unit.
    Copy(record + 80, allgpf.catalogue, 5);
    Copy(record + 245, text1, 50);
    Copy(record + 295, text2, 50);
    Copy(record + 345, name, 16);
    Copy(record + 361, familyCode, 5);
    Copy(record + 366, text3, 34);
    if (p >= 1)
        rt::write_direct(unit, p, std::vector<std::uint8_t>(record, record + kPlanRecordLength));
    int closeStatus = 0;
    CloseUnit(unit, closeStatus);
    Aktualisieren_KorvaneQXManager();
}

void Porr(int page, char (*names)[16], char (*codes)[5]) {
    for (int j = 1; j <= kSlotsPerPage; ++j) {
        const long long p = static_cast<long long>(kSlotsPerPage) * (page - 1) + j;
        const char* element =
            p >= 1 && p <= 0x7fffffff ? Element(static_cast<int>(p), false) : nullptr;
        if (element) {
            Copy(names[j - 1], element + 345, 16);
            Copy(codes[j - 1], element + 361, 5);
        } else {
            std::memset(names[j - 1], ' ', 16);
            std::memset(codes[j - 1], ' ', 5);
        }
        if (rt::trimmed_length(std::string_view(names[j - 1], 16)) == 0 &&
            rt::trimmed_length(std::string_view(codes[j - 1], 5)) == 0)
            Copy(names[j - 1], kFreeName, 16);
    }
}

void Possr(int pages, int mode, int& result, int& number, char* familyCodeOut, const char* name,
           int& familyIndex, const char (*familyCodes)[5]) {
    result = 0;
    number = 0;
    const std::string_view wanted(name, 16);
    bool found = false;
    int firstFree = 0, freeAfterLast = 0;
    // A slot whose number still has files (left by a save that did not reach the plan, or
    // written by another program meanwhile) is not free: a new position there would take
    // them over.
    const std::set<int> withFiles = mode == 1 ? NumbersWithFiles() : std::set<int>();
    for (int page = 1; page <= pages; ++page) {
        char names[kSlotsPerPage][16];
        char codes[kSlotsPerPage][5];
        Porr(page, names, codes);
        for (int j = 1; j <= kSlotsPerPage; ++j) {
            const int slot = kSlotsPerPage * (page - 1) + j;
            const std::string_view slotName(names[j - 1], 16);
            const std::string_view slotCode(codes[j - 1], 5);
            if (mode == 1) {
                const bool isFree = slotName == std::string_view(kFreeName, 16) &&
                                    rt::trimmed_length(slotCode) == 0 && !withFiles.count(slot);
                if (!isFree && rt::equal_fixed(slotName, wanted)) {
                    found = true;
                    freeAfterLast = 0;
                } else if (isFree) {
                    if (firstFree == 0) firstFree = slot;
                    if (found && freeAfterLast == 0) freeAfterLast = slot;
                }
                continue;
            }
            if (mode != 3 && mode != 4 && mode != 5) continue;
            if (!rt::equal_fixed(slotName, wanted)) continue;
            if (mode == 4) {
                const char* element = Element(slot, false);
                if (!element || std::string_view(element + 90, 5) != "    0") continue;
            }
            for (int e = 0; e < 5; ++e) {
                if (!rt::equal_fixed(slotCode, std::string_view(familyCodes[e], 5))) continue;
                number = slot;
                familyIndex = e + 1;
                Copy(familyCodeOut, familyCodes[e], 5);
                return;
            }
        }
    }
    if (mode == 1) {
        if (found) {
            result = 1;
            number = freeAfterLast;
        } else if (firstFree != 0) {
            number = firstFree;
        } else {
            result = 3;
        }
        return;
    }
    if (mode == 3 || mode == 4 || mode == 5) result = 2;
}
