// The bind data of the load transfer: one set of 64-byte entries with their source references,
// read from or written to a position's bind file. The file holds a heading line
// "KORVANE BIND DATA 1 <count>" and one line per entry: "E", the entry's bytes in hex and the
// reference in hex.
#include <cstring>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <vector>

#include "platform/loadtransfer/data_files.h"
#include "platform/loadtransfer/load_data.h"

namespace {

namespace fs = std::filesystem;
using namespace loadtransfer::detail;

constexpr const char* kHeading = "KORVANE BIND DATA";
constexpr int kVersion = 1;

struct BindEntry {
    std::string record = std::string(kBindRecordSize, '\0');
    std::string reference;
};

struct BindData {
    fs::path file;
    bool prepared = false;
    int direction = 1;
    int declared = 0;
    std::vector<BindEntry> entries;
};

std::mutex bindMutex;
BindData bind;

// The heading's count, or -1 when the line is not a heading of this version.
int HeadingCount(const std::string& line) {
    std::istringstream in(line);
    std::string a, b, c;
    int version = 0, count = -1;
    if (!(in >> a >> b >> c >> version >> count)) return -1;
    if (a + " " + b + " " + c != kHeading || version != kVersion || count < 0) return -1;
    return count;
}

}  // namespace

namespace loadtransfer::detail {

int ReadBindFile(const fs::path& file, std::vector<StoredBinding>& entries) {
    entries.clear();
    std::error_code ec;
    if (!fs::exists(file, ec) || fs::file_size(file, ec) == 0) return 0;
    std::vector<std::string> lines;
    if (!ReadLines(file, lines)) return -4;
    const int count = lines.empty() ? -1 : HeadingCount(lines[0]);
    if (count < 0) return -3;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        if (lines[l].empty()) continue;
        std::istringstream in(lines[l]);
        std::string tag, record, reference;
        in >> tag >> record >> reference;
        StoredBinding e;
        if (tag != "E" || !Unhex(record, e.record) || e.record.size() != kBindRecordSize ||
            !Unhex(reference, e.reference) || e.reference.size() >= kBindReferenceSize) {
            entries.clear();
            return -3;
        }
        entries.push_back(e);
    }
    if (static_cast<int>(entries.size()) != count) {
        entries.clear();
        return -3;
    }
    return 0;
}

}  // namespace loadtransfer::detail

std::int16_t InitBindData(const char* file, int direction, int& count) {
    std::lock_guard lock(bindMutex);
    bind = BindData{};
    fs::path host;
    if (file == nullptr || !HostPath(Terminated(file, kBindReferenceSize), host)) return -4;
    bind.file = host;
    bind.direction = direction;
    if (direction == 0) {
        if (count < 0) return -2;
        try {
            bind.entries.assign(static_cast<std::size_t>(count), BindEntry{});
        } catch (const std::bad_alloc&) {
            return -1;
        }
        bind.prepared = true;
        return 0;
    }
    std::error_code ec;
    if (!fs::exists(host, ec) || fs::file_size(host, ec) == 0) {
        count = 0;
        bind.prepared = true;
        return 0;
    }
    std::vector<std::string> lines;
    if (!ReadLines(host, lines)) return -4;
    // A heading that cannot be read still announces stored data: reading it reports the damage.
    // So does a count of more entries than the file has lines for: the caller sets room aside
    // for the count it is given.
    int n = lines.empty() ? -1 : HeadingCount(lines[0]);
    if (n > static_cast<int>(lines.size() - 1)) n = -1;
    bind.declared = n;
    count = n < 0 ? 1 : n;
    bind.prepared = true;
    return 0;
}

std::int16_t LoadBindSerializeData(int direction) {
    std::lock_guard lock(bindMutex);
    if (!bind.prepared || direction != bind.direction) return -4;
    if (direction == 0) {
        std::vector<std::string> lines;
        lines.push_back(std::string(kHeading) + " " + std::to_string(kVersion) + " " +
                        std::to_string(bind.entries.size()));
        for (const BindEntry& e : bind.entries)
            lines.push_back("E " + Hex(e.record) + " " + Hex(e.reference));
        return static_cast<std::int16_t>(ReplaceFile(bind.file, lines));
    }
    std::vector<StoredBinding> stored;
    bind.entries.clear();
    const int status = ReadBindFile(bind.file, stored);
    if (status != 0) return static_cast<std::int16_t>(status);
    for (const StoredBinding& s : stored) bind.entries.push_back(BindEntry{s.record, s.reference});
    return 0;
}

std::int16_t GetIBindStructData(int e, unsigned char* record) {
    std::lock_guard lock(bindMutex);
    if (e < 0 || e >= static_cast<int>(bind.entries.size()) || record == nullptr) return -2;
    std::memcpy(record, bind.entries[static_cast<std::size_t>(e)].record.data(), kBindRecordSize);
    return 0;
}

std::int16_t GetIPathName(int e, char* text) {
    std::lock_guard lock(bindMutex);
    if (e < 0 || e >= static_cast<int>(bind.entries.size()) || text == nullptr) return -2;
    PutName(bind.entries[static_cast<std::size_t>(e)].reference, text, kBindReferenceSize);
    return 0;
}

std::int16_t SetIPathName(int e, const char* text) {
    std::lock_guard lock(bindMutex);
    if (e < 0 || e >= static_cast<int>(bind.entries.size())) return -2;
    bind.entries[static_cast<std::size_t>(e)].reference = Terminated(text, kBindReferenceSize - 1);
    return 0;
}

std::int16_t SetIBindStructData(int e, const unsigned char* record) {
    std::lock_guard lock(bindMutex);
    if (e < 0 || e >= static_cast<int>(bind.entries.size()) || record == nullptr) return -2;
    bind.entries[static_cast<std::size_t>(e)].record.assign(reinterpret_cast<const char*>(record),
                                                            kBindRecordSize);
    return 0;
}

void LoadBindFree() {
    std::lock_guard lock(bindMutex);
    bind = BindData{};
}
