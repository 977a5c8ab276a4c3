// The value pick-up of a numeric field. "L" in the field offers the positions of the project
// that have a result file (index 7) and pass the field's program-type filter; the scratch list
// "pos_dum" of those positions is built once per program run from the plan records "PLANN" (with
// the names of the plan pages "POSITN" where a project has them). Choosing a position offers its result lines as values; the field
// editor takes the chosen item's code. Any file that cannot be read ends the step with one beep,
// and the position list is offered again.
#include "lib/maskui/value_pickup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/pulldown_list.h"
#include "lib/project/name_checks.h"
#include "lib/project/path_table.h"
#include "platform/services/messages.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace {

constexpr int kMaxItems = 10;
constexpr int kPageEntries = 20, kEntryLength = 30, kPageRecord = 600;
constexpr int kPlanRecord = 400, kScratchRecord = 25;
constexpr int kLineLength = 125;

int& Word(int k) { return mpull.pickupWords[k]; }

bool MarkerIs(const char* m) { return std::memcmp(mpull.pickupMarker, m, 3) == 0; }
void SetMarker(const char* m) { std::memcpy(mpull.pickupMarker, m, 3); }

rt::OpenOptions Options(rt::OpenStatus status, rt::Form form, rt::Access access, int length,
                        rt::Action action) {
    rt::OpenOptions o;
    o.status = status;
    o.form = form;
    o.access = access;
    o.recordLength = length;
    o.action = action;
    return o;
}

// The name of a file of the data folder, put behind the folder's last "\" in the path work
// text; false when it does not fit the 80 characters.
bool DataFile(const std::string& name, std::string& full) {
    const int folder = std::clamp(Word(kPickupFolderLength), 0, 80);
    if (folder + static_cast<int>(name.size()) > 80) return false;
    std::memset(mpull.pathText + folder, ' ', static_cast<std::size_t>(80 - folder));
    std::memcpy(mpull.pathText + folder, name.data(), name.size());
    full.assign(mpull.pathText, static_cast<std::size_t>(folder) + name.size());
    return true;
}

bool OpenData(int unit, const std::string& name, const rt::OpenOptions& options) {
    std::string full;
    return DataFile(name, full) && rt::open_unit(unit, full, options) == rt::kIoOk;
}

// A record of the scratch list passes the filter when one of its flag bytes shares a bit with
// the filter word of its place. A position whose plan record carries no program type (four
// blanks, as a position of this library's programs has) is offered to every field.
bool PassesFilter(const std::vector<std::uint8_t>& record) {
    if (std::all_of(record.begin() + 21, record.begin() + 25, [](std::uint8_t b) { return b == ' '; }))
        return true;
    for (int k = 0; k < 4; ++k)
        if ((record[static_cast<std::size_t>(21 + k)] & maske.filter[k]) != 0) return true;
    return false;
}

// The project's data folder: line 1 of "NAMPR.TXT" in the work folder, or of the name list
// "\korvane\p1w\nampr.txt" of the current drive that the project choice keeps.
bool ReadDataFolder(std::string& folder) {
    const auto readText = Options(rt::OpenStatus::Old, rt::Form::Formatted, rt::Access::Sequential,
                                  0, rt::Action::Read);
    for (const std::string& name : {std::string("NAMPR.TXT"),
                                    CurrentDrivePrefix() + "\\korvane\\p1w\\nampr.txt"}) {
        if (rt::open_unit(1, name, readText) != rt::kIoOk) continue;
        const bool read = rt::read_line(1, folder) == rt::kIoOk;
        rt::close_unit(1);
        if (!read) continue;
        // A folder off the drive map is told and not read from.
        const std::string why = FolderFault(rt::trimmed(folder));
        if (why.empty()) return true;
        Error_Message(rt::oem("Der Datenordner \"") + std::string(rt::trimmed(folder)) +
                      rt::oem("\" in ") + name + rt::oem(" ist ungültig. ") + why);
        return false;
    }
    return false;
}

// The name of plan entry e (1 to 20) of page p: from the plan pages "POSITN" when the project
// has them (unit 2 open), else from the position's own plan record (columns 346 to 361; a free
// slot has a blank name and family code). False for an empty entry.
bool EntryName(bool pages, const std::string& page, int e, const std::vector<std::uint8_t>& plan,
               std::string& name) {
    if (pages) {
        name = page.substr(static_cast<std::size_t>((e - 1) * kEntryLength), 16);
        return name != "xxxxxxxxxxxxxxxx";
    }
    if (plan.size() < kPlanRecord) return false;
    name.assign(plan.begin() + 345, plan.begin() + 361);
    const std::string code(plan.begin() + 361, plan.begin() + 366);
    return name.find_first_not_of(' ') != std::string::npos ||
           code.find_first_not_of(' ') != std::string::npos;
}

// Whether position `number` has its result file: the plan's file flag 7, or the file itself
// (written by a calculation program that does not keep the plan).
bool HasResultFile(int number, const std::vector<std::uint8_t>& plan) {
    if (plan.size() >= kPlanRecord && plan[6] == '1') return true;
    char name[16];
    std::snprintf(name, sizeof name, "DAT%04d.007", std::clamp(number, 0, 9999));
    std::string full;
    rt::fs::path host;
    return DataFile(name, full) && rt::host_path(full, host) == rt::kIoOk && rt::fs::exists(host);
}

// Builds "pos_dum": one record (name, number, program-type flags) for each position of the
// plan pages whose plan record says it has a result file. False when the project's data folder
// or its page count cannot be read.
bool BuildScratchList() {
    const auto readText = Options(rt::OpenStatus::Old, rt::Form::Formatted, rt::Access::Sequential,
                                  0, rt::Action::Read);
    std::string folder;
    if (!ReadDataFolder(folder)) return false;
    folder = rt::fixed(folder, 80);
    std::memcpy(mpull.pathText, folder.data(), 80);
    const std::size_t cut = folder.find_last_of("\\/");
    Word(kPickupFolderLength) = cut == std::string::npos ? 0 : static_cast<int>(cut) + 1;

    int pages = 0;
    std::string line;
    if (!OpenData(1, "STEUERN", readText)) return false;
    const bool havePages =
        rt::read_line(1, line) == rt::kIoOk && rt::parse_text("(I4)", line, {pages}) == rt::kIoOk;
    rt::close_unit(1);
    if (!havePages) return false;

    // The plan pages and the plan records; without them there is no position to offer.
    rt::delete_file("pos_dum");
    if (rt::open_unit(1, "pos_dum",
                      Options(rt::OpenStatus::New, rt::Form::Unformatted, rt::Access::Direct,
                              kScratchRecord, rt::Action::ReadWrite)) != rt::kIoOk)
        return false;
    const bool planPages = OpenData(2, "POSITN",
                                    Options(rt::OpenStatus::Old, rt::Form::Formatted,
                                            rt::Access::Direct, kPageRecord, rt::Action::Read));
    const bool haveFiles = OpenData(3, "PLANN",
                                    Options(rt::OpenStatus::Old, rt::Form::Unformatted,
                                            rt::Access::Direct, kPlanRecord, rt::Action::Read));
    int count = 0;
    for (int p = 1; haveFiles && p <= pages; ++p) {
        std::string page;
        if (planPages && rt::read_direct(2, p, page) != rt::kIoOk) continue;
        page.resize(kPageRecord, ' ');
        for (int e = 1; e <= kPageEntries; ++e) {
            const int number = (p - 1) * kPageEntries + e;
            std::vector<std::uint8_t> plan;
            if (rt::read_direct(3, number, plan) != rt::kIoOk) plan.clear();
            std::string name;
            if (!EntryName(planPages, page, e, plan, name) || plan.size() < kPlanRecord ||
                !HasResultFile(number, plan))
                continue;
            std::string record = name + rt::format_one("I5", number);
            std::vector<std::uint8_t> bytes(record.begin(), record.end());
            bytes.insert(bytes.end(), plan.begin() + 366, plan.begin() + 370);
            rt::write_direct(1, ++count, bytes);
        }
    }
    rt::close_unit(1);
    rt::close_unit(2);
    rt::close_unit(3);
    if (!haveFiles) return false;
    Word(kPickupCount) = count;
    Word(kPickupListState) = 1;
    return true;
}

// A result line is offered by the source marker: blank every line; "M" or "H" the lines with
// that letter in column 16; any other code the lines whose columns 16 to 18 hold it.
bool SourceAccepts(const std::string& line) {
    const std::string_view source(mpull.pickupSource, 3);
    if (source == "   ") return true;
    if ((source[0] == 'M' || source[0] == 'H') && source.substr(1) == "  ")
        return line[15] == source[0];
    return line.compare(15, 3, source) == 0;
}

void ClearItems() {
    for (int i = 0; i < kPullItems; ++i) {
        std::memset(mpull.labels[i], ' ', kPullLabelLength);
        mpull.codes[i] = 0;
        mpull.marks[i] = 0;
        mpull.unselectable[i] = 0;
    }
}

}  // namespace

void Lmlast(char* text, int length, int& result) {
    // 1. The list's counts as they are; nothing to offer yet.
    const int savedTotal = mpull.total, savedFirst = mpull.first;
    const bool scrolling = mpull.scrollState > 0;
    result = 0;
    int n = 0;
    bool failed = false;

    // 2. A position was chosen from the position list: on to its values.
    if (MarkerIs("L  ") && !scrolling) {
        SetMarker("LL ");
        Lmpula(0);
        mpull.scrollFlag = 0;
        mpull.total = 0;
        mpull.first = 1;
    }
    // 3. A fresh start: the marker from the field's text.
    if (MarkerIs("   ") && !scrolling) {
        mpull.first = 1;
        const std::string_view field(text, static_cast<std::size_t>(std::max(0, length)));
        const std::size_t start = field.find_first_not_of(' ');
        const std::string marker = rt::fixed(
            start == std::string_view::npos ? std::string_view() : field.substr(start), 3);
        std::memcpy(mpull.pickupMarker, marker.data(), 3);
        // A new field counts its matching positions again.
        if (Word(kPickupListState) > 1) Word(kPickupListState) = 1;
    }

    if ((mpull.pickupMarker[0] == 'L' || mpull.pickupMarker[0] == 'l') &&
        mpull.pickupMarker[1] == ' ') {
        // 4. The position list.
        SetMarker("L  ");
        if (Word(kPickupListState) == 0 && !BuildScratchList()) failed = true;
        if (!failed) {
            Word(kPickupChosen) = 0;
            if (rt::open_unit(1, "pos_dum",
                              Options(rt::OpenStatus::Old, rt::Form::Unformatted,
                                      rt::Access::Direct, kScratchRecord, rt::Action::Read)) !=
                rt::kIoOk) {
                failed = true;
            } else {
                const int records = Word(kPickupCount);
                std::vector<std::uint8_t> record;
                if (Word(kPickupListState) == 1) {
                    int matching = 0;
                    for (int k = 1; k <= records; ++k)
                        if (rt::read_direct(1, k, record) == rt::kIoOk && PassesFilter(record))
                            ++matching;
                    mpull.total = matching;
                    Word(kPickupListState) = 2;
                }
                ClearItems();
                int seen = 0;
                for (int k = 1; k <= records && n < kMaxItems; ++k) {
                    if (rt::read_direct(1, k, record) != rt::kIoOk || !PassesFilter(record))
                        continue;
                    if (++seen < mpull.first) continue;
                    mpull.labels[n][0] = ' ';
                    std::memcpy(mpull.labels[n] + 1, record.data(), 16);
                    int number = 0;
                    rt::parse_integer(std::string(record.begin() + 16, record.begin() + 21),
                                      number);
                    mpull.codes[n] = number;
                    ++n;
                }
                rt::close_unit(1);
                if (!scrolling) Lmpula(0);
                mpull.width = 18;
            }
        }
    } else if (MarkerIs("LL ")) {
        // 5. The values of the chosen position.
        if (mpull.highlight < 1 && !scrolling) failed = true;
        if (!failed && Word(kPickupChosen) == 0 && mpull.highlight >= 1 &&
            mpull.highlight <= kPullItems)
            Word(kPickupChosen) = static_cast<int>(std::lround(mpull.codes[mpull.highlight - 1]));
        char name[16];
        std::snprintf(name, sizeof name, "DAT%04d.007", std::clamp(Word(kPickupChosen), 0, 9999));
        if (!failed && !OpenData(2, name,
                                 Options(rt::OpenStatus::Old, rt::Form::Formatted,
                                         rt::Access::Sequential, 0, rt::Action::Read)))
            failed = true;
        if (!failed) {
            ClearItems();
            int accepted = 0;
            std::string line;
            while (rt::read_line(2, line) == rt::kIoOk) {
                line = rt::fixed(line, kLineLength);
                std::memcpy(mpull.workArea, line.data(), kLineLength);
                float value = 0;
                if (!SourceAccepts(line) ||
                    rt::parse_text("(F8.3)", line.substr(19, 8), {value}) != rt::kIoOk)
                    continue;
                ++accepted;
                if (accepted < mpull.first || n >= kMaxItems) continue;
                char* label = mpull.labels[n];
                std::memcpy(label + 1, line.data(), 15);
                label[17] = '=';
                std::memcpy(label + 19, line.data() + 19, 8);
                mpull.codes[n] = value;
                mpull.marks[n] = 2008;  // the key part: 8 characters from label column 20
                ++n;
            }
            rt::close_unit(2);
            mpull.total = accepted;
            if (accepted > 0) mpull.width = 28;
            // A position without a value for this field offers nothing: its number is no value,
            // so the position list comes back instead of the field taking it.
            if (accepted == 0) failed = true;
        }
    } else {
        // 6. Not a pick-up.
        SetMarker("   ");
        return;
    }

    if (failed) {
        // 8. One beep; the position list comes back.
        rt::close_unit(1);
        rt::close_unit(2);
        rt::close_unit(3);
        result = 2;
        Word(kPickupChosen) = 0;
        SetMarker("L  ");
        mpull.total = savedTotal;
        mpull.first = savedFirst;
        mpull.highlight = 0;
        mpull.currentItem = 0;
        Belmsk(1);
        return;
    }

    // 7. The list two rows below the field, or above and beside it near the bottom, or left of
    // it near the right edge.
    if (n > 0) {
        mpull.visible = n;
        mpull.listType = 1;
        mpull.savedType = 1;
        const int fieldRow = mskcom.fieldRow, fieldCol = mskcom.fieldCol,
                  lastCol = fieldCol + length - 1;
        int row = fieldRow + 2, col = fieldCol;
        if (row + n - 1 > maske.rows) {
            row = maske.rows - n - 1;
            col = lastCol + 2;
        }
        const int scrollCols = n < mpull.total ? 3 : 0;
        if (mpull.width + col + scrollCols > 80) col = fieldCol - mpull.width - scrollCols - 1;
        mpull.row = row;
        mpull.col = col;
        std::memset(text, ' ', static_cast<std::size_t>(std::max(0, length)));
        result = 1;
    }
}
