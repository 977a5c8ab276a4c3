// The table of bound loads and the position's bind file: entries move between `LoadComm` and
// the load-transfer data, which reads and writes the file. Also the reader through which the
// field editors see the load numbers in use.
#include "lib/project/load_bindings.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "lib/project/screen_reporter.h"
#include "lib/project/compos.h"
#include "lib/project/loadcomm.h"
#include "lib/project/path_table.h"
#include "lib/project/position_files.h"
#include "platform/loadtransfer/load_data.h"
#include "runtime/file_names.h"
#include "runtime/program_end.h"

// Loads are kept in a table of n1 x n2 x n3 places, an entry with load number 0 being a free
// place. PositionBindData builds the bind file's name for the current position and hands it to
// Loadbind, whose mode decides between reading, writing and releasing. Reading sizes the table
// first and then puts each file entry at the place its own i, j, k name; writing passes on the
// used places alone. The `allocated` flag links the steps: until a read has set it, nothing is
// written and ReadBoundLoads gives an empty list.
LoadComm loadComm;

namespace {

// Kept between calls: a status without a text of its own shows the last known text again, or
// nothing before the first one.
std::string previousStatusText;

// The name without trailing blanks (or behind a zero character), zero-terminated for the library.
std::string ZeroTerminated(const char* text, std::size_t size) {
    std::size_t n = 0;
    while (n < size && text[n] != '\0') ++n;
    while (n > 0 && text[n - 1] == ' ') --n;
    return std::string(text, n);
}


// Blanks with a zero in front: the reference reads as empty text, while the rest of the field
// stays blank.
void ClearReference(LoadReference& r) {
    r.fill(' ');
    r[0] = '\0';
}

// `clear` alone would keep the vectors' capacity, so each is also asked to shrink. The library's
// own data goes too, which covers a Write that returned early with an error.
void Release() {
    loadComm.entries.clear();
    loadComm.entries.shrink_to_fit();
    loadComm.references.clear();
    loadComm.references.shrink_to_fit();
    loadComm.words.clear();
    loadComm.words.shrink_to_fit();
    loadComm.allocated = false;
    LoadBindFree();
}

void Allocate() {
    // A negative dimension counts as 0; cast directly to size_t it would become a huge number.
    // Dimensions 2, 3 and 4 give 24 places in each of the three vectors.
    const std::size_t n = static_cast<std::size_t>(std::max(0, loadComm.n1)) *
                          static_cast<std::size_t>(std::max(0, loadComm.n2)) *
                          static_cast<std::size_t>(std::max(0, loadComm.n3));
    // Moved on before each vector, so that the message tells which of the three allocations
    // failed.
    const char* step = "Error 1-1";
    try {
        loadComm.entries.assign(n, LoadType{});
        step = "Error 1-2";
        LoadReference empty;
        ClearReference(empty);
        loadComm.references.assign(n, empty);
        step = "Error 1-3";
        loadComm.words.assign(n, 0);
    } catch (const std::bad_alloc&) {
        ReportBindDataError(step, -1);
        project::ReportEndScreen();
        rt::end_program(1);
    }
    loadComm.allocated = true;
}

// The table is allocated even when the file has no entries or cannot be read, so a later Write is
// allowed. An error inside the loop keeps the entries already placed.
void Read(const std::string& file) {
    Allocate();
    int count = 0;
    if (InitBindData(file.c_str(), 1, count) == 0 && count != 0) {
        const std::int16_t status = LoadBindSerializeData(1);
        if (status != 0) {
            ReportBindDataError("Error 2", status);
        } else {
            for (int e = 0; e < count; ++e) {
                LoadType entry;
                std::int16_t s = GetIBindStructData(e, reinterpret_cast<unsigned char*>(&entry));
                // An entry whose place lies outside the table cannot be kept: reading stops.
                const int at = s == 0 ? loadComm.Index(entry.i, entry.j, entry.k) : -1;
                // -2 is the status whose text is "Index is out of range!"; an error from the
                // library itself keeps its own number.
                if (s == 0 && at < 0) s = -2;
                if (s != 0) {
                    ReportBindDataError("Error 3", s);
                    break;
                }
                // Stored before the reference is fetched: if that fails, the entry stays with the
                // empty reference from Allocate.
                loadComm.entries[static_cast<std::size_t>(at)] = entry;
                char reference[kLoadReferenceLength];
                s = GetIPathName(e, reference);
                if (s != 0) {
                    ReportBindDataError("Error 4", s);
                    break;
                }
                LoadReference& r = loadComm.references[static_cast<std::size_t>(at)];
                ClearReference(r);
                const std::string text = ZeroTerminated(reference, sizeof reference);
                std::memcpy(r.data(), text.data(), std::min(text.size(), r.size() - 1));
                r[std::min(text.size(), r.size() - 1)] = '\0';
            }
        }
    }
    LoadBindFree();
}

// Writes the used entries; true when the file was written.
bool Write(const std::string& file) {
    // A table that was never read holds nothing of the file: writing it would wipe the file.
    if (!loadComm.allocated) return false;
    // 1. The file exists before the library writes it.
    std::filesystem::path host;
    if (rt::host_path(file, host) == rt::kIoOk) {
        std::error_code ec;
        // Append mode creates the file without cutting one that has content; the unnamed stream
        // closes it at once.
        if (!std::filesystem::exists(host, ec))
            std::ofstream(host, std::ios::binary | std::ios::app);
    }
    // 2. The number of used entries.
    int count = 0;
    // The library is told the count up front, so this test must match the one that skips free
    // places below.
    for (const LoadType& e : loadComm.entries)
        if (e.loadNumber != 0) ++count;
    std::int16_t status = InitBindData(file.c_str(), 0, count);
    if (status != 0) {
        ReportBindDataError("Error 5", status);
        return false;
    }
    // 3. Each used entry with its reference, i outermost, then j, then k.
    int e = 0;
    for (int i = 1; i <= loadComm.n1; ++i)
        for (int j = 1; j <= loadComm.n2; ++j)
            for (int k = 1; k <= loadComm.n3; ++k) {
                const int at = loadComm.Index(i, j, k);
                LoadType& entry = loadComm.entries[static_cast<std::size_t>(at)];
                if (entry.loadNumber == 0) continue;
                const std::string reference = ZeroTerminated(
                    loadComm.references[static_cast<std::size_t>(at)].data(), kLoadReferenceLength);
                status = SetIPathName(e, reference.c_str());
                if (status != 0) {
                    ReportBindDataError("Error 6", status);
                    return false;
                }
                // The indices are taken from the place in the table, so that Read puts the entry
                // back at the same place.
                entry.i = i;
                entry.j = j;
                entry.k = k;
                status = SetIBindStructData(e, reinterpret_cast<const unsigned char*>(&entry));
                if (status != 0) {
                    ReportBindDataError("Error 7", status);
                    return false;
                }
                // Counts used entries, not places: if just the 1st and 5th places visited are
                // used, they are written as 0 and 1.
                ++e;
            }
    // 4. The file.
    status = LoadBindSerializeData(0);
    if (status != 0) {
        ReportBindDataError("Error 8", status);
        return false;
    }
    return true;
}

}  // namespace

void ResetLoadComm() { loadComm = LoadComm{}; }

// The pointer refers to the shared text and holds until a later call changes it. Status -2
// followed by 7 gives "Index is out of range!" both times.
const char* LoadTransferStatusText(int status) {
    switch (status) {
        case -1:
            previousStatusText = "No enough available memory or disk space!";
            break;
        case -2:
            previousStatusText = "Index is out of range!";
            break;
        case -3:
            previousStatusText = "Old version of file!";
            break;
        case -4:
            previousStatusText = "File cannot be open!";
            break;
        default:
            break;
    }
    return previousStatusText.c_str();
}

void ReportBindDataError(const char* stepText, int status) {
    if (status == 0) return;
    const std::string text = std::string(stepText) + "\n\r" + LoadTransferStatusText(status);
    ShowLoadTransferBox("Error by Operation with Bind Data", text);
}

// Mode 1 reads, 0 writes and releases, 2 releases without writing, and 3 writes but keeps the
// table for further work. When the write in mode 3 returns false, the table is released as in mode
// 0.
void Loadbind(int mode, const char* fileName) {
    const std::string file = ZeroTerminated(fileName, kLoadReferenceLength);
    switch (mode) {
        case 1:
            Read(file);
            break;
        case 0:
        case 3:
            if (Write(file) && mode == 3) {
                LoadBindFree();
                return;
            }
            Release();
            break;
        case 2:
            Release();
            break;
        default:
            break;
    }
}

// Without a current position (number 0) no mode does anything, not even the release.
void PositionBindData(int mode) {
    if (compos.number == 0) return;
    char folder[81] = {};
    int length = 0;
    GetPathEntry(2, length, folder, 80);
    // The length is held to 0 to 80, the size of the buffer; trailing blanks go so that the file
    // name follows the folder directly.
    std::string name(folder, static_cast<std::size_t>(std::max(0, std::min(length, 80))));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    char file[15] = {};
    Posnsr(compos.number, 16, file);
    std::string fileName(file, 14);
    while (!fileName.empty() && (fileName.back() == ' ' || fileName.back() == '\0'))
        fileName.pop_back();
    Loadbind(mode, (name + fileName).c_str());
}

// The load numbers of the table for the free-number search of the field editors.
void ReadBoundLoads(std::vector<int>& loadNumbers, int& tableSize) {
    loadNumbers.clear();
    tableSize = 0;
    if (!loadComm.allocated) return;
    // All places, used or free; the list holds the used ones in table order, with a number bound
    // twice listed twice.
    tableSize = loadComm.n1 * loadComm.n2 * loadComm.n3;
    for (const LoadType& e : loadComm.entries)
        if (e.loadNumber != 0) loadNumbers.push_back(e.loadNumber);
}
