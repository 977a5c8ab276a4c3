// Services on the table of bound loads: set-up, single entries, current values from the source
// positions' load results, marks, the listing of the table and the dialog's description.
#include "lib/projectui/transferred_loads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/maskui/field_edit_state.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/mask_text_print.h"
#include "lib/project/compos.h"
#include "lib/project/listing_control.h"
#include "lib/project/load_bindings.h"
#include "lib/project/loadcomm.h"
#include "lib/project/path_table.h"
#include "lib/project/position_files.h"
#include "platform/loadtransfer/load_data.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"

namespace {

// Keeps the loads that input fields take over from other positions, in a table addressed by three
// indices whose entries and source references run in parallel. InitImportedLoadTable sets the
// dimensions and reads the table, the single-entry functions work on it in memory, and
// SaveImportedLoadTable and ReleaseImportedLoadTable write it back and give it up. The sign of a
// load number decides where a value comes from: above zero it is fetched anew from the source's
// load-result file, below zero it is the value stored in the entry, and zero marks an unused
// entry. The listing and the dialog text follow the same rule.
constexpr const char* kLocalBindFile = "Arb16";
// ImportedLoadValue hands this out when the result file opens with status 0 but gives no handle.
// The status is then still 0, so a caller has to compare the value itself.
constexpr double kNoResult = 1e300;

// Ends at the first zero byte or at size, then drops trailing blanks, so it also takes fixed-width
// fields that have no terminator. A blank field gives an empty string.
std::string Trimmed(const char* text, std::size_t size) {
    std::size_t n = 0;
    while (n < size && text[n] != '\0') ++n;
    while (n > 0 && text[n - 1] == ' ') --n;
    return std::string(text, n);
}

std::string DataFolder() {
    char folder[81] = {};
    int length = 0;
    GetPathEntry(2, length, folder, 80);
    // The reported length is limited to the buffer before it is used as a read bound. File names
    // are appended directly to the result, so the path entry has to end with its separator.
    return Trimmed(folder, static_cast<std::size_t>(std::clamp(length, 0, 80)));
}

// Zero selects the work file in the current folder, any other value file 16 of the current
// position in the data folder. Loading and saving must pass the same value to reach the same file.
std::string BindFileName(int fromProject) {
    if (fromProject == 0) return kLocalBindFile;
    char file[15] = {};
    Posnsr(compos.number, 16, file);
    return DataFolder() + Trimmed(file, 14);
}

// Gives nullptr when Index rejects the indices. The pointer leads into the table itself, so do not
// keep it across a reload or release.
LoadType* Entry(int i, int j, int k) {
    const int at = loadComm.Index(i, j, k);
    return at < 0 ? nullptr : &loadComm.entries[static_cast<std::size_t>(at)];
}

// The source's load-result file: the data folder and the reference through the library, ".017".
std::string ResultFile(const char* reference) {
    const std::string full = DataFolder() + Trimmed(reference, kLoadReferenceLength);
    char file[kLoadReferenceLength + 1] = {};
    const int n = Get_Position_File(full.c_str(), file);
    // If the reference cannot be resolved the name stays empty. Callers still try to open it and
    // rely on the status and handle for the outcome.
    if (n <= 0) return {};
    return Trimmed(file, kLoadReferenceLength) + ".017";
}

// A library name in the OEM code page, blank-padded to width.
std::string OemName(const char* name, int length, std::size_t width) {
    // A length of zero or less means that no name was found and gives a field of blanks. Longer
    // names are cut to width before the conversion.
    const std::string text =
        length > 0
            ? std::string(name, std::min<std::size_t>(static_cast<std::size_t>(length), width))
            : "";
    return rt::fixed(rt::cp1252_to_cp850(text), width);
}

// Counts decimal digits, at most 5: 7 gives 1, 42 gives 2 and 123456 gives 5. The listing picks
// its format text by this count.
int Digits(int loadNumber) {
    const long a = std::labs(static_cast<long>(loadNumber));
    int d = 1;
    for (long v = a; v >= 10 && d < 5; v /= 10) ++d;
    return d;
}

// Needs the texts that lw_ausg loads with rdmsk. The 80 characters are taken by length, not up to
// a terminator.
std::string KeptText(int i) {
    char text[80];
    msktxt(text, i);
    return std::string(text, 80);
}

void Control(int command, int value) {
    int result = 0;
    Zeilzn(command, value, result, 0, "");
}

void PrintLine(const std::string& line) {
    // Wprint receives only a pointer, so the line is brought to its full 80 columns first.
    const std::string text = rt::fixed(line, 80);
    Wprint(text.c_str());
}

}  // namespace

void ReportImportedLoadError(const char* stepText, int status) {
    // Status 0 shows no box, so callers may pass on a status without testing it.
    if (status == 0) return;
    ShowLoadTransferBox("Error by Loadtransfer",
                        std::string(stepText) + "\n\r" + LoadTransferStatusText(status));
}

void InitImportedLoadTable(int fromProject, int n1, int n2, int n3) {
    // With a dimension of zero or less the present table and its dimensions stay as they are.
    if (n1 <= 0 || n2 <= 0 || n3 <= 0) return;
    loadComm.n1 = n1;
    loadComm.n2 = n2;
    loadComm.n3 = n3;
    loadMenu.loadNumber = 0;
    Loadbind(1, BindFileName(fromProject).c_str());
    for (std::size_t e = 0; e < loadComm.entries.size(); ++e) {
        if (loadComm.entries[e].loadNumber == 0) continue;
        char name[18] = {};
        char kind = ' ';
        int position = 0, project = 0;
        // Replaces each stored reference by the position name that the library finds for it: 17
        // characters and a terminator, the rest blank. If the library finds none, the reference
        // stays as it was read. Unused entries are skipped.
        const std::string reference = Trimmed(loadComm.references[e].data(), kLoadReferenceLength);
        const int n = Get_Position_Name(reference.c_str(), name, kind, position, project);
        if (n > 0) {
            LoadReference& r = loadComm.references[e];
            r.fill(' ');
            std::memcpy(r.data(), name, 17);
            r[17] = '\0';
        }
    }
}

void SaveImportedLoadTable(int fromProject) { Loadbind(0, BindFileName(fromProject).c_str()); }

void ReleaseImportedLoadTable() { Loadbind(2, ""); }

// Gives 0 both for an unused entry and for indices outside the table.
int ImportedLoadNumber(int i, int j, int k) {
    const LoadType* e = Entry(i, j, k);
    return e == nullptr ? 0 : e->loadNumber;
}

// Copies the load number too, so source and target then share one number until
// RenumberImportedLoad is called for the target. Copying an unused entry makes the target unused.
// If either place is outside the table, nothing changes.
void CopyImportedLoad(int i, int j, int k, int l, int m, int n) {
    const int from = loadComm.Index(i, j, k), to = loadComm.Index(l, m, n);
    if (from < 0 || to < 0) return;
    loadComm.entries[static_cast<std::size_t>(to)] =
        loadComm.entries[static_cast<std::size_t>(from)];
    loadComm.references[static_cast<std::size_t>(to)] =
        loadComm.references[static_cast<std::size_t>(from)];
}

void RenumberImportedLoad(int i, int j, int k) {
    LoadType* e = Entry(i, j, k);
    if (e == nullptr || e->loadNumber == 0) return;
    std::vector<int> numbers;
    // The entry's own number is left out by address, not by value, so a copy that shares its
    // number with another entry still sees that number as taken.
    for (const LoadType& other : loadComm.entries)
        if (other.loadNumber != 0 && &other != e) numbers.push_back(other.loadNumber);
    int negativeFree = 0, positiveFree = 0;
    FindFreeLoadNumbers(numbers, loadComm.n1 * loadComm.n2 * loadComm.n3, negativeFree,
                        positiveFree);
    // The sign is kept because it tells a fetched load from a stored one: for entry -2 and a
    // negativeFree of 4 the new number is -4. If no number is free the result is 0, and the entry
    // keeps its old number instead of becoming unused.
    const int free = e->loadNumber > 0 ? positiveFree : -negativeFree;
    if (free != 0) e->loadNumber = free;
}

void ClearImportedLoad(int i, int j, int k) {
    const int at = loadComm.Index(i, j, k);
    if (at < 0) return;
    // The number alone marks the entry as unused; value, factor and source indices stay behind.
    // The leading zero byte makes the reference read as empty.
    loadComm.entries[static_cast<std::size_t>(at)].loadNumber = 0;
    LoadReference& r = loadComm.references[static_cast<std::size_t>(at)];
    r.fill(' ');
    r[0] = '\0';
}

// Returns the library's status, and 0 does not prove that value was set: outside the table, for an
// unused entry and after an error it keeps what the caller had in it. Preset it before the call.
int ImportedLoadValue(double& value, int i, int j, int k) {
    const int at = loadComm.Index(i, j, k);
    if (at < 0) return 0;
    const LoadType& e = loadComm.entries[static_cast<std::size_t>(at)];
    if (e.loadNumber == 0) return 0;
    if (e.loadNumber < 0) {
        // No file is needed here: a stored value of 12.5 with factor 1.5 gives 18.75.
        value = e.value * e.factor;
        return 0;
    }
    int handle = 0;
    const std::string file = ResultFile(loadComm.references[static_cast<std::size_t>(at)].data());
    std::int16_t status = LoadSerializeData(1, file.c_str(), handle);
    if (status != 0) {
        ReportImportedLoadError("LoadSerializeData", status);
    } else if (handle == 0) {
        value = kNoResult;
    } else {
        double reaction = 0.0;
        status = LoadGetReactionValue(e.support, e.load, e.component, reaction, handle);
        if (status == 0)
            value = e.factor * reaction;
        else
            ReportImportedLoadError("LoadGetReactionValue", status);
    }
    // The paths after the attempt to open meet here, so the handle is given back after a failed
    // read as well.
    LoadFreeData(handle);
    return status;
}

void FormatImportedLoadMark(char* text, int endPosition, int i, int j, int k) {
    const LoadType* e = Entry(i, j, k);
    // For an unused entry the field is left untouched, so the caller's own text stays visible.
    if (e == nullptr || e->loadNumber == 0 || endPosition < 1) return;
    std::memset(text, ' ', static_cast<std::size_t>(endPosition));
    const long a = std::labs(static_cast<long>(e->loadNumber));
    // Numbers of more than five digits leave the field blank.
    if (a >= 100000) return;
    const std::string mark =
        std::string(1, e->loadNumber > 0 ? 'V' : static_cast<char>(0x9A)) + std::to_string(a);
    // The mark ends at column endPosition, counted from 1: number 12 with endPosition 8 puts "V12"
    // into text[5] to text[7]. A mark wider than the field loses characters on its left, and no
    // terminator is written.
    const int start = endPosition - static_cast<int>(mark.size());
    for (int p = 0; p < static_cast<int>(mark.size()); ++p)
        if (start + p >= 0) text[start + p] = mark[static_cast<std::size_t>(p)];
}

// Writes a terminated text of at most 63 characters, so text needs room for 64. A positive number
// replaces the passed value by the source's current reaction; otherwise the passed value is used,
// even if the result file cannot be opened.
void FormatImportedLoadValue(int loadNumber, int unitCode, int support, int load, int component,
                             double factor, double value, const char* sourceReference, char* text) {
    std::string out;
    int handle = 0;
    const std::string file = ResultFile(sourceReference);
    std::int16_t status = LoadSerializeData(1, file.c_str(), handle);
    bool readable = true;
    if (loadNumber > 0) {
        if (status != 0 || handle == 0)
            readable = false;
        else if (LoadGetReactionValue(support, load, component, value, handle) != 0)
            readable = false;
    }
    if (!readable) {
        out = "nicht vorhanden";
    } else {
        static const char* const units[] = {"", " [kN]", " [kNm]", " [kNm2]"};
        // A value of 12.5 with factor 2 and unit code 1 gives "   25.00 [kN]". Codes outside 1 to
        // 3 add no unit.
        out = rt::format_one("(f8.2)", value * factor);
        if (unitCode >= 1 && unitCode <= 3) out += units[unitCode];
    }
    LoadFreeData(handle);
    out = out.substr(0, 63);
    std::memset(text, ' ', 64);
    std::memcpy(text, out.data(), out.size());
    text[out.size()] = '\0';
}

std::string DescribeBoundLoad(int loadNumber, const LoadTransferWords& words) {
    // The entry of the table that holds the field's number; a binding made in this edit is not
    // in the table yet and is described from the dialog's words.
    const LoadType* entry = nullptr;
    const LoadReference* reference = nullptr;
    // Number 0 marks unused entries, so it is not searched for and goes straight to the dialog's
    // words. With a shared number the first entry found is described.
    for (std::size_t e = 0; e < loadComm.entries.size() && loadNumber != 0; ++e)
        if (loadComm.entries[e].loadNumber == loadNumber) {
            entry = &loadComm.entries[e];
            if (e < loadComm.references.size()) reference = &loadComm.references[e];
            break;
        }
    char text[65];
    if (entry) {
        // The reference may fill its field without a terminator, hence the bounded length.
        const std::string source(rt::stripped(std::string_view(
            reference ? reference->data() : "",
            reference ? strnlen(reference->data(), kLoadReferenceLength) : 0)));
        FormatImportedLoadValue(entry->loadNumber, words.unitCode, entry->support, entry->load,
                                entry->component, entry->factor, entry->value, source.c_str(),
                                text);
    } else {
        FormatImportedLoadValue(loadNumber, words.unitCode, words.support, words.load,
                                words.component, words.factor, words.value, words.source.c_str(),
                                text);
    }
    return std::string(rt::stripped(std::string_view(text, strnlen(text, 64))));
}

// Lists the entries with first index firstIndex, or all of them when it is 0. count starts again
// for each first index, so the caller gets the number for the last one listed, not a total, and
// keeps its old value if none is visited.
void lw_ausg(int& count, int firstIndex) {
    // 1. No source remembered; the listing texts.
    std::string volume, group, project;
    bool printed = false;
    // Loads the texts that KeptText hands out below, so it has to come before the first line is
    // printed.
    rdmsk("..\\druft.msk", 100);
    for (int s = 1; s <= loadComm.n1 && loadComm.allocated; ++s) {
        if (firstIndex != 0 && firstIndex != s) continue;
        count = 0;
        for (int j = 1; j <= loadComm.n2; ++j)
            for (int k = 1; k <= loadComm.n3; ++k) {
                const int at = loadComm.Index(s, j, k);
                const LoadType& e = loadComm.entries[static_cast<std::size_t>(at)];
                if (e.loadNumber == 0) continue;
                // a. The entry and its number's digits.
                ++count;
                const int d = Digits(e.loadNumber);
                // b. The source's names.
                const char* reference = loadComm.references[static_cast<std::size_t>(at)].data();
                const std::string file = ResultFile(reference);
                const std::string position =
                    DataFolder() + Trimmed(reference, kLoadReferenceLength);
                int handle = 0;
                const bool opened = LoadSerializeData(1, file.c_str(), handle) == 0 && handle != 0;
                char name[65] = {};
                int n = Get_Volume_Name(position.c_str(), name);
                // The buffer is used again for the next name, so each one is converted into its
                // own string at once.
                const std::string v(rt::trimmed(OemName(name, n, 63)));
                n = Get_Gruppe_Name(position.c_str(), name);
                const std::string g(rt::trimmed(OemName(name, n, 63)));
                n = Get_Project_Name(position.c_str(), name);
                const std::string p(rt::trimmed(OemName(name, n, 37)));
                char kind = ' ';
                int number = 0, projectNumber = 0;
                n = Get_Position_Name(position.c_str(), name, kind, number, projectNumber);
                const std::string positionName = OemName(name, n, 17);
                std::string loadName(17, ' '), supportName(17, ' '), reactionName(17, ' ');
                double reaction = 0.0;
                // A stored value needs no result file. A fetched one counts as readable only after
                // its reaction has been read.
                bool readable = e.loadNumber < 0;
                if (e.loadNumber > 0 && opened) {
                    n = LoadGetLoadName(e.load, name, handle);
                    loadName = OemName(name, n, 17);
                    n = LoadGetSupportName(e.support, name, handle);
                    supportName = OemName(name, n, 17);
                    int unit = 0;
                    n = LoadGetReactionName(e.support, e.load, e.component, unit, name, handle);
                    reactionName = OemName(name, n, 17);
                    readable =
                        LoadGetReactionValue(e.support, e.load, e.component, reaction, handle) == 0;
                }
                // c. A heading block for each new source.
                if (v != volume || g != group || p != project) {
                    // Skipped before the first heading, when no block has been started yet.
                    if (printed) Control(15, 0);
                    PrintLine("");
                    Control(9, 8);
                    PrintLine(KeptText(17));
                    PrintLine(v + " - " + g + " - " + p);
                    PrintLine("");
                    volume = v;
                    group = g;
                    project = p;
                    printed = true;
                    Control(13, 0);
                    PrintLine(KeptText(18));
                    PrintLine(KeptText(19));
                    PrintLine(KeptText(13));
                    Control(14, 0);
                }
                // d. First line: number, names and value.
                const double shown = e.loadNumber < 0 ? e.value : reaction;
                std::string line;
                // The format text depends on the number's digits and sign: 42 uses text 2 and -42
                // uses text 7.
                const std::string format(rt::trimmed(KeptText(e.loadNumber < 0 ? d + 5 : d)));
                rt::format_text(format,
                                {std::labs(static_cast<long>(e.loadNumber)), positionName, loadName,
                                 supportName, reactionName, shown},
                                line);
                line = rt::fixed(line, 80);
                // Puts the substitute text over columns 58 to 80, where 57 + 23 = 80. The line
                // must already be 80 long for this, otherwise replace could change its length or
                // throw.
                if (!readable) line.replace(57, 23, rt::fixed(KeptText(11), 23));
                PrintLine(line);
                // e. Second line: factor and factored value.
                std::string second;
                rt::format_text(rt::trimmed(KeptText(10)), {e.factor, e.factor * shown}, second);
                second = rt::fixed(second, 80);
                if (!readable) second.replace(57, 23, rt::fixed(KeptText(12), 23));
                PrintLine(second);
                // The file is opened once per entry, so its handle is given back within the same
                // pass.
                LoadFreeData(handle);
            }
        // f. The end of the entries of s.
        if (count > 0) Control(15, 0);
    }
}
