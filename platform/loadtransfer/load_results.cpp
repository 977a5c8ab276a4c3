// Reaction records of the load transfer: supports, loads and per support and load the reaction
// components with their names, codes and values, kept by handle and stored as a position's
// load-result file. The file holds a heading "KORVANE LOAD RESULTS 1 <values> <supports>
// <loads>", then lines "S support name", "L load name", "R support load components" and
// "C support load index code value name" (names in hex, values with 17 digits).
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#include "platform/loadtransfer/data_files.h"
#include "platform/loadtransfer/load_data.h"

namespace {

namespace fs = std::filesystem;
using namespace loadtransfer::detail;

struct Component {
    int code = 0;
    double value = 0.0;
    std::string name;
};

struct Record {
    int withValues = 0, supports = 0, loads = 0;
    std::vector<std::string> supportNames, loadNames;
    // The components of the supports and loads that have them, by support * loads + load;
    // LoadAllocReaction gives a pair its components. Only the pairs that have components take
    // room, so that a record of many supports and loads costs nothing before it is filled.
    std::map<std::size_t, std::vector<Component>> reactions;
};

std::size_t PairIndex(const Record& r, int support, int load) {
    return static_cast<std::size_t>(support) * static_cast<std::size_t>(r.loads) +
           static_cast<std::size_t>(load);
}

std::mutex recordMutex;
std::map<int, Record> records;
int lastHandle = 0;

Record* Find(int handle) {
    const auto it = records.find(handle);
    return it == records.end() ? nullptr : &it->second;
}

Component* FindComponent(Record& r, int support, int load, int index) {
    if (support < 0 || support >= r.supports || load < 0 || load >= r.loads) return nullptr;
    const auto it = r.reactions.find(PairIndex(r, support, load));
    if (it == r.reactions.end() || index < 0 || index >= static_cast<int>(it->second.size()))
        return nullptr;
    return &it->second[static_cast<std::size_t>(index)];
}

std::int16_t NewRecord(int withValues, int supports, int loads, int& handle) {
    if (supports < 0 || loads < 0) return -2;
    Record r;
    r.withValues = withValues;
    r.supports = supports;
    r.loads = loads;
    try {
        r.supportNames.assign(static_cast<std::size_t>(supports), {});
        r.loadNames.assign(static_cast<std::size_t>(loads), {});
    } catch (const std::bad_alloc&) {
        return -1;
    }
    handle = ++lastHandle;
    records[handle] = std::move(r);
    return 0;
}

std::int16_t Write(const Record& r, const fs::path& file) {
    std::vector<std::string> lines;
    lines.push_back("KORVANE LOAD RESULTS 1 " + std::to_string(r.withValues) + " " +
                    std::to_string(r.supports) + " " + std::to_string(r.loads));
    for (int s = 0; s < r.supports; ++s)
        lines.push_back("S " + std::to_string(s) + " " +
                        Hex(r.supportNames[static_cast<std::size_t>(s)]) + " ");
    for (int l = 0; l < r.loads; ++l)
        lines.push_back("L " + std::to_string(l) + " " +
                        Hex(r.loadNames[static_cast<std::size_t>(l)]) + " ");
    for (const auto& [at, cs] : r.reactions) {
        const int s = static_cast<int>(at / static_cast<std::size_t>(r.loads));
        const int l = static_cast<int>(at % static_cast<std::size_t>(r.loads));
        lines.push_back("R " + std::to_string(s) + " " + std::to_string(l) + " " +
                        std::to_string(cs.size()));
        for (std::size_t i = 0; i < cs.size(); ++i) {
            char value[40];
            std::snprintf(value, sizeof value, "%.17g", cs[i].value);
            lines.push_back("C " + std::to_string(s) + " " + std::to_string(l) + " " +
                            std::to_string(i) + " " + std::to_string(cs[i].code) + " " + value +
                            " " + Hex(cs[i].name) + " ");
        }
    }
    return static_cast<std::int16_t>(ReplaceFile(file, lines));
}

// Reads the file into r: 0, or -3 for anything that is not a record of this version.
std::int16_t Read(const std::vector<std::string>& lines, Record& r) {
    if (lines.empty()) return -3;
    std::istringstream head(lines[0]);
    std::string a, b, c;
    int version = 0, values = 0, supports = -1, loads = -1;
    if (!(head >> a >> b >> c >> version >> values >> supports >> loads) || a != "KORVANE" ||
        b != "LOAD" || c != "RESULTS" || version != 1 || supports < 0 || loads < 0 ||
        supports > 100000 || loads > 100000)
        return -3;
    // Every support and every load has its line: a heading that claims more than the file
    // holds is refused before anything is set aside for them.
    if (static_cast<std::size_t>(supports) + static_cast<std::size_t>(loads) > lines.size() - 1)
        return -3;
    int handle = 0;
    if (NewRecord(values, supports, loads, handle) != 0) return -1;
    r = std::move(records[handle]);
    records.erase(handle);
    // The components that the "R" lines have claimed, and the lines left for them.
    std::size_t claimed = 0;
    const std::size_t componentLines =
        lines.size() - 1 - static_cast<std::size_t>(supports) - static_cast<std::size_t>(loads);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        if (lines[n].empty()) continue;
        std::istringstream in(lines[n]);
        std::string tag, hex, text;
        in >> tag;
        if (tag == "S" || tag == "L") {
            int i = -1;
            in >> i;
            const int limit = tag == "S" ? r.supports : r.loads;
            if (!in || i < 0 || i >= limit) return -3;
            in >> hex;  // an empty name is written as nothing after the number
            if (!Unhex(hex, text)) return -3;
            (tag == "S" ? r.supportNames : r.loadNames)[static_cast<std::size_t>(i)] = text;
        } else if (tag == "R") {
            int s = -1, l = -1, count = -1;
            in >> s >> l >> count;
            // Every component has its own line: the claims of all pairs together stay
            // within the lines of the file.
            if (!in || s < 0 || s >= r.supports || l < 0 || l >= r.loads || count < 0 ||
                count > 1000 || claimed + static_cast<std::size_t>(count) > componentLines)
                return -3;
            claimed += static_cast<std::size_t>(count);
            r.reactions[PairIndex(r, s, l)].assign(static_cast<std::size_t>(count), {});
        } else if (tag == "C") {
            int s = -1, l = -1, i = -1, code = 0;
            std::string value;
            in >> s >> l >> i >> code >> value;
            Component* comp = in ? FindComponent(r, s, l, i) : nullptr;
            in >> hex;  // an empty name is written as nothing after the value
            char* end = nullptr;
            const double v = std::strtod(value.c_str(), &end);
            if (comp == nullptr || end == value.c_str() || *end != '\0' || !std::isfinite(v) ||
                !Unhex(hex, text))
                return -3;
            comp->code = code;
            comp->value = v;
            comp->name = text;
        } else {
            return -3;
        }
    }
    return 0;
}

int PutOut(const std::string& text, char* name) {
    PutName(text.substr(0, 16), name, 17);
    return static_cast<int>(std::min<std::size_t>(text.size(), 16));
}

}  // namespace

std::int16_t LoadAllocData(int withValues, int supports, int loads, int& handle) {
    std::lock_guard lock(recordMutex);
    return NewRecord(withValues, supports, loads, handle);
}

std::int16_t LoadAllocReaction(int support, int load, int components, int handle) {
    std::lock_guard lock(recordMutex);
    Record* r = Find(handle);
    if (r == nullptr) return -1;
    if (support < 0 || support >= r->supports || load < 0 || load >= r->loads || components < 0)
        return -2;
    try {
        r->reactions[PairIndex(*r, support, load)].assign(static_cast<std::size_t>(components),
                                                          {});
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 0;
}

std::int16_t LoadSetSupportName(int support, const char* name, int handle) {
    std::lock_guard lock(recordMutex);
    Record* r = Find(handle);
    if (r == nullptr) return -1;
    if (support < 0 || support >= r->supports) return -2;
    r->supportNames[static_cast<std::size_t>(support)] = Terminated(name, 260);
    return 0;
}

std::int16_t LoadSetReactionName(int support, int load, int index, int code, const char* name,
                                 int handle) {
    std::lock_guard lock(recordMutex);
    Record* r = Find(handle);
    if (r == nullptr) return -1;
    Component* c = FindComponent(*r, support, load, index);
    if (c == nullptr) return -2;
    c->code = code;
    c->name = Terminated(name, 260);
    return 0;
}

std::int16_t LoadSetReactionValue(int support, int load, int index, double value, int handle) {
    std::lock_guard lock(recordMutex);
    Record* r = Find(handle);
    if (r == nullptr) return -1;
    Component* c = FindComponent(*r, support, load, index);
    if (c == nullptr) return -2;
    c->value = value;
    return 0;
}

std::int16_t LoadSetLoadName(int load, const char* name, int handle) {
    std::lock_guard lock(recordMutex);
    Record* r = Find(handle);
    if (r == nullptr) return -1;
    if (load < 0 || load >= r->loads) return -2;
    r->loadNames[static_cast<std::size_t>(load)] = Terminated(name, 260);
    return 0;
}

std::int16_t LoadSerializeData(int direction, const char* file, int& handle) {
    fs::path host;
    if (file == nullptr || !HostPath(Terminated(file, 260), host)) {
        if (direction == 1) handle = 0;
        return -4;
    }
    std::lock_guard lock(recordMutex);
    if (direction == 0) {
        Record* r = Find(handle);
        if (r == nullptr) return -1;
        return Write(*r, host);
    }
    handle = 0;
    std::error_code ec;
    if (!fs::exists(host, ec)) return 0;
    std::vector<std::string> lines;
    if (!ReadLines(host, lines)) return -4;
    Record r;
    const std::int16_t status = Read(lines, r);
    if (status != 0) return status;
    handle = ++lastHandle;
    records[handle] = std::move(r);
    return 0;
}

void LoadFreeData(int handle) {
    std::lock_guard lock(recordMutex);
    records.erase(handle);
}

int LoadGetSupportName(int support, char* name, int handle) {
    std::lock_guard lock(recordMutex);
    Record* r = Find(handle);
    if (r == nullptr || support < 0 || support >= r->supports) return -2;
    return PutOut(r->supportNames[static_cast<std::size_t>(support)], name);
}

int LoadGetLoadName(int load, char* name, int handle) {
    std::lock_guard lock(recordMutex);
    Record* r = Find(handle);
    if (r == nullptr || load < 0 || load >= r->loads) return -2;
    return PutOut(r->loadNames[static_cast<std::size_t>(load)], name);
}

int LoadGetReactionName(int support, int load, int component, int& unit, char* name, int handle) {
    std::lock_guard lock(recordMutex);
    Record* r = Find(handle);
    Component* c = r == nullptr ? nullptr : FindComponent(*r, support, load, component);
    if (c == nullptr) return -2;
    unit = c->code >= 4 ? 2 : 1;
    return PutOut(c->name, name);
}

std::int16_t LoadGetReactionValue(int support, int load, int component, double& value, int handle) {
    std::lock_guard lock(recordMutex);
    Record* r = Find(handle);
    if (r == nullptr) return -1;
    Component* c = FindComponent(*r, support, load, component);
    if (c == nullptr) return -2;
    value = c->value;
    return 0;
}
