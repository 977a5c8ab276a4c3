// Positions of the load transfer: a reference to the files of a position, the position's and
// its project's names, the test of the tree of bound positions, the program of a catalogue
// number, the signal to the project manager and the load transfer's message boxes.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/loadtransfer/data_files.h"
#include "platform/loadtransfer/load_data.h"
#include "platform/services/programs.h"
#include "platform/window/program_window.h"
#include "runtime/codepage.h"
#include "runtime/profile.h"

namespace {

namespace fs = std::filesystem;
using namespace loadtransfer::detail;

// Turns a reference text, either a path ending in datNNNN or a folder followed by a position's
// name, into a file stem and answers questions about that position from the files around it.
// PositionStem does this for CheckTree and for the getters that take a reference, splitting the
// text with Split and looking names up in the folder's PLANN file. The getters then step upwards
// through the stem's components, while CheckTree follows bind files from stem to stem. The program
// lookup and the message box stand apart from this; the observer pointer is the only state kept
// between calls.
constexpr std::size_t kPlanRecord = 400;
// Zero-based offsets into a plan record: the name fills 345 to 360 and the family letter follows
// at 361. They are used without a length check, which holds because records are handed on only
// when all 400 bytes were read.
constexpr std::size_t kNameColumn = 345, kNameLength = 16, kFamilyColumn = 361;

// A system name taken apart: its start (drive "X:" and/or a leading separator), the separator
// it uses and its components with "." and ".." worked out.
struct Name {
    std::string start;
    char separator = '\\';
    std::vector<std::string> parts;
    bool valid = true;

    // Joins the first count components; a larger count takes them all. The start already carries
    // its own separator, so none is added before the first component: "C:\PROJ\DATA\dat0002" gives
    // "C:\PROJ\DATA" for 2 and "C:\" for 0.
    std::string Joined(std::size_t count) const {
        std::string s = start;
        for (std::size_t i = 0; i < count && i < parts.size(); ++i) {
            if (i > 0) s += separator;
            s += parts[i];
        }
        return s;
    }
};

// Both kinds of separator divide the text, but the result is joined with one: "/" only if the text
// has a "/" and no "\", otherwise "\". "C:\A\.\B\..\dat0001" becomes start "C:\" with the parts A
// and dat0001.
Name Split(const std::string& text) {
    Name n;
    n.separator =
        text.find('\\') == std::string::npos && text.find('/') != std::string::npos ? '/' : '\\';
    std::size_t at = 0;
    if (text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':') {
        n.start = text.substr(0, 2);
        at = 2;
    }
    if (at < text.size() && (text[at] == '\\' || text[at] == '/')) {
        n.start += n.separator;
        ++at;
    }
    std::string part;
    auto flush = [&] {
        if (part.empty() || part == ".") {
        } else if (part == "..") {
            // A ".." with nothing left to remove would climb above the start. The name is marked
            // invalid for good, even if further components follow.
            if (n.parts.empty())
                n.valid = false;
            else
                n.parts.pop_back();
        } else {
            n.parts.push_back(part);
        }
        part.clear();
    };
    for (; at < text.size(); ++at) {
        if (text[at] == '\\' || text[at] == '/')
            flush();
        else
            part += text[at];
    }
    // The last component has no separator behind it, so it is still waiting in part.
    flush();
    return n;
}

// "datNNNN" with or without "." and an index: the position number, else 0.
int PositionNumberOf(const std::string& part) {
    if (part.size() != 7 && !(part.size() == 11 && part[7] == '.')) return 0;
    if (std::tolower(static_cast<unsigned char>(part[0])) != 'd' ||
        std::tolower(static_cast<unsigned char>(part[1])) != 'a' ||
        std::tolower(static_cast<unsigned char>(part[2])) != 't')
        return 0;
    int n = 0;
    for (std::size_t i = 3; i < 7; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(part[i]))) return 0;
        n = n * 10 + (part[i] - '0');
    }
    return n;
}

// The plan record p (1-based) of the data folder, or false.
bool PlanRecord(const std::string& folder, char separator, int p, std::string& record) {
    fs::path plan;
    if (p < 1 || !HostPath(folder + separator + "PLANN", plan)) return false;
    std::ifstream in(plan, std::ios::binary);
    if (!in) return false;
    in.seekg(static_cast<std::streamoff>(p - 1) * static_cast<std::streamoff>(kPlanRecord));
    record.assign(kPlanRecord, ' ');
    in.read(record.data(), static_cast<std::streamsize>(kPlanRecord));
    return in.gcount() == static_cast<std::streamsize>(kPlanRecord);
}

std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return s.substr(b);
}

// The number of the position that the plan of the folder names so; 0 when there is none.
int NumberByName(const Name& folder, const std::string& wanted) {
    fs::path plan;
    // An empty name is refused first, since a record with a blank name trims to the same empty
    // text and would match.
    if (wanted.empty() || !folder.valid ||
        !HostPath(folder.Joined(folder.parts.size()) + folder.separator + "PLANN", plan))
        return 0;
    std::ifstream in(plan, std::ios::binary);
    std::string record(kPlanRecord, ' ');
    // The record's place in the file is the position number, so p counts every record, matched or
    // not. The first match wins, case counts, and a missing file or a short last record ends the
    // loop.
    for (int p = 1; in.read(record.data(), static_cast<std::streamsize>(kPlanRecord)); ++p)
        if (Trim(record.substr(kNameColumn, kNameLength)) == wanted) return p;
    return 0;
}

// The position's files without the index: folder + "datNNNN", and its number; empty when the
// text names no position.
std::string PositionStem(const std::string& text, int& number, Name& name) {
    const std::string whole = Trim(text);
    name = Split(whole);
    number = 0;
    if (!name.valid || name.parts.empty()) return {};
    number = PositionNumberOf(name.parts.back());
    if (number == 0) {
        // A position's name, looked up in a folder's plan file. A name is a label that may itself
        // hold "\" and "/" (and ".."): the folder is the text before one of its separators, the
        // first folder from the text's start whose plan has the rest as a name, so that a name
        // never leads out of the folder whose plan holds it.
        for (std::size_t cut = whole.find_first_of("\\/"); cut != std::string::npos;
             cut = whole.find_first_of("\\/", cut + 1)) {
            if (cut == 0) continue;
            Name folder = Split(whole.substr(0, cut));
            const int found = NumberByName(folder, Trim(whole.substr(cut + 1)));
            if (found == 0) continue;
            number = found;
            // An empty last part makes room for the file name, which is put over parts.back()
            // below just as in the datNNNN case.
            folder.parts.emplace_back();
            name = folder;
            break;
        }
        if (number == 0) return {};
    }
    char file[16];
    std::snprintf(file, sizeof file, "dat%04d", number % 10000);
    name.parts.back() = file;
    return name.Joined(name.parts.size());
}

// Null means nobody listens; SetMessageObserver replaces it and ShowLoadTransferBox reads it.
loadtransfer::MessageObserver messageObserver = nullptr;

}  // namespace

// Writes the stem to file, which must hold kBindReferenceSize characters, and returns its length.
// A stem that leaves no room for the terminator is refused whole with 0, because a shortened path
// would name another file.
int Get_Position_File(const char* reference, char* file) {
    int number = 0;
    Name name;
    const std::string stem = PositionStem(Terminated(reference, kBindReferenceSize), number, name);
    if (stem.empty() || stem.size() >= kBindReferenceSize) {
        PutName("", file, kBindReferenceSize);
        return 0;
    }
    PutName(stem, file, kBindReferenceSize);
    return static_cast<int>(stem.size());
}

// Returns the length of the name, which needs 17 characters with its terminator. When the
// reference or its plan record cannot be resolved, name is emptied and kind, position and project
// keep their old values.
int Get_Position_Name(const char* reference, char* name, char& kind, int& position, int& project) {
    int number = 0;
    Name parts;
    const std::string stem = PositionStem(Terminated(reference, kBindReferenceSize), number, parts);
    std::string record;
    if (stem.empty() ||
        !PlanRecord(parts.Joined(parts.parts.size() - 1), parts.separator, number, record)) {
        PutName("", name, 17);
        return 0;
    }
    const std::string n = Trim(record.substr(kNameColumn, kNameLength));
    PutName(rt::cp850_to_cp1252(n), name, 17);
    kind = record[kFamilyColumn] == 'C' ? 'C' : 'K';
    position = number;
    project = 0;
    if (parts.parts.size() >= 3) {
        // The third component from the end is the folder above the data folder: in
        // "C:\P\W12\DATA\dat0003" it is W12, which gives project 12. Other names leave the project
        // 0.
        const std::string& w = parts.parts[parts.parts.size() - 3];
        if (w.size() > 1 && (w[0] == 'W' || w[0] == 'w')) project = std::atoi(w.c_str() + 1);
    }
    return static_cast<int>(n.size());
}

int Get_Project_Name(const char* reference, char* name) {
    int number = 0;
    Name parts;
    const std::string stem = PositionStem(Terminated(reference, kBindReferenceSize), number, parts);
    std::vector<std::string> lines;
    fs::path host;
    // The name file lies one level above the data folder, so two components are dropped:
    // "C:\P\W12\DATA\dat0003" leads to "C:\P\W12\$.NAM". Only its first line is used.
    if (stem.empty() || parts.parts.size() < 2 ||
        !HostPath(parts.Joined(parts.parts.size() - 2) + parts.separator + "$.NAM", host) ||
        !ReadLines(host, lines) || lines.empty()) {
        PutName("", name, 38);
        return 0;
    }
    const std::string n = Trim(lines[0]).substr(0, 37);
    PutName(rt::cp850_to_cp1252(n), name, 38);
    return static_cast<int>(n.size());
}

// Gives the path above the project folder, "C:\P" for "C:\P\W12\DATA\dat0003", cut to 63
// characters. With fewer than three components there is no such level and the result is empty.
int Get_Volume_Name(const char* reference, char* name) {
    int number = 0;
    Name parts;
    const std::string stem = PositionStem(Terminated(reference, kBindReferenceSize), number, parts);
    const std::string v = stem.empty() || parts.parts.size() < 3
                              ? std::string()
                              : parts.Joined(parts.parts.size() - 3);
    PutName(rt::cp850_to_cp1252(v.substr(0, 63)), name, 64);
    return static_cast<int>(std::min<std::size_t>(v.size(), 63));
}

// Gives the single folder name that Get_Volume_Name leaves off, W12 in the same example, under the
// same limits.
int Get_Gruppe_Name(const char* reference, char* name) {
    int number = 0;
    Name parts;
    const std::string stem = PositionStem(Terminated(reference, kBindReferenceSize), number, parts);
    const std::string g = stem.empty() || parts.parts.size() < 3
                              ? std::string()
                              : parts.parts[parts.parts.size() - 3];
    PutName(rt::cp850_to_cp1252(g.substr(0, 63)), name, 64);
    return static_cast<int>(std::min<std::size_t>(g.size(), 63));
}

// Walks the bindings from bindFile's position and stops at the first problem, putting the files
// concerned into first and second. It returns -4 for a source without a plan record, -10 or -12
// for a cycle, -11 for missing or outdated results, -13 for a bind file older than the results it
// uses, and 0 otherwise, also when bindFile names no position.
int CheckTree(const char* bindFile, char* first, char* second) {
    PutName("", first, kBindReferenceSize);
    PutName("", second, kBindReferenceSize);
    int number = 0;
    Name parts;
    const std::string start = PositionStem(Terminated(bindFile, kBindReferenceSize), number, parts);
    if (start.empty()) return 0;

    // The bound positions of one position: the stems its bind file's used entries name.
    std::map<std::string, std::vector<std::string>> edges;
    std::set<std::string> missing;
    std::function<const std::vector<std::string>&(const std::string&)> sourcesOf =
        [&](const std::string& stem) -> const std::vector<std::string>& {
        auto it = edges.find(stem);
        if (it != edges.end()) return it->second;
        // The entry is made before reading, so a file that fails to read is remembered as having
        // no sources. References into a std::map survive later insertions, which lets walk loop
        // over one list while its recursion adds others.
        std::vector<std::string>& out = edges[stem];
        fs::path host;
        std::vector<StoredBinding> stored;
        if (!HostPath(stem + ".016", host) || ReadBindFile(host, stored) != 0) return out;
        const Name self = Split(stem);
        const std::string folder = self.Joined(self.parts.size() - 1);
        for (const StoredBinding& b : stored) {
            std::int32_t load = 0;
            // The load number is the four bytes at offset 12; memcpy reads them without needing an
            // aligned address.
            std::memcpy(&load, b.record.data() + 12, 4);
            if (load <= 0) continue;  // typed values bind no position
            int n = 0;
            Name sp;
            const std::string source =
                PositionStem(folder + self.separator + Trim(b.reference), n, sp);
            std::string record;
            if (source.empty() ||
                !PlanRecord(sp.Joined(sp.parts.size() - 1), sp.separator, n, record)) {
                missing.insert(folder + self.separator + Trim(b.reference));
                continue;
            }
            if (std::find(out.begin(), out.end(), source) == out.end()) out.push_back(source);
        }
        return out;
    };
    // Uses the error_code forms so that a file that cannot be examined yields false instead of an
    // exception.
    auto modified = [](const std::string& file, fs::file_time_type& when) {
        fs::path host;
        std::error_code ec;
        if (!HostPath(file, host) || !fs::exists(host, ec)) return false;
        when = fs::last_write_time(host, ec);
        return !ec;
    };

    // Depth first: a position met again while its own bindings are walked closes a cycle; the
    // results of every bound position are checked after those of its own bound positions.
    std::map<std::string, int> state;  // 1 being walked, 2 done
    int code = 0;
    std::string r1, r2;
    std::function<void(const std::string&)> walk = [&](const std::string& u) {
        state[u] = 1;
        for (const std::string& v : sourcesOf(u)) {
            if (code != 0) return;
            if (state[v] == 1) {
                // A cycle back to the start gives -10, any other -12. With A bound to B and B to
                // A, starting at A, B.016 and A.016 are named; with A to B, B to C and C to B, the
                // result is -12 with B.016 and C.016.
                code = v == start ? -10 : -12;
                r1 = code == -10 ? u + ".016" : v + ".016";
                r2 = code == -10 ? start + ".016" : u + ".016";
                return;
            }
            if (state[v] == 0) walk(v);
        }
        if (code != 0) return;
        // The set is shared by the whole walk, so the first position to get this far reports it,
        // even if another's bind file held the entry. The alphabetically first reference is named
        // and the second text stays empty.
        if (!missing.empty()) {
            code = -4;
            r1 = *missing.begin();
            return;
        }
        for (const std::string& v : sourcesOf(u)) {
            fs::file_time_type results{}, input{}, bound{};
            const bool hasResults = modified(v + ".017", results);
            // Results must exist and be no older than the input; equal times pass, and an absent
            // input file skips the comparison.
            if (!hasResults || (modified(v + ".001", input) && input > results)) {
                code = -11;
                r1 = v + ".001";
                r2 = u + ".016";
                return;
            }
            // If v's results are from 10:05 and u's bind file from 10:03, the bindings predate the
            // results and -13 follows.
            if (modified(u + ".016", bound) && bound < results) {
                code = -13;
                r1 = v + ".017";
                r2 = u + ".016";
                return;
            }
        }
        // Only a position that passed is marked done, so one bound from several places is checked
        // once and is not taken for a cycle.
        state[u] = 2;
    };
    walk(start);
    if (code != 0) {
        PutName(r1, first, kBindReferenceSize);
        PutName(r2, second, kBindReferenceSize);
    }
    return code;
}

// Reads an entry of the form program|title|flags: "BEAM.EXE | Beam | 4" gives the program
// "BEAM.EXE", the title "Beam" and flags 4. The return value is the title's length, or the
// program's when there is no title. Without an entry both texts are emptied and flags is left
// alone.
int Get_Program_Name(const char* catalogue, char* title, char* program, int& flags) {
    const std::string key = Trim(Terminated(catalogue, 16));
    const std::string entry =
        key.empty() ? std::string() : rt::profile_get_string("korvane.ini", "Programs", key, "");
    PutName("", title, 50);
    PutName("", program, 31);
    if (entry.empty()) return 0;
    const std::size_t bar1 = entry.find('|');
    const std::size_t bar2 =
        bar1 == std::string::npos ? std::string::npos : entry.find('|', bar1 + 1);
    const std::string p = Trim(entry.substr(0, bar1));
    // Without a second bar the length computed from npos is huge, and substr cuts it to the rest
    // of the entry.
    const std::string t =
        bar1 == std::string::npos ? std::string() : Trim(entry.substr(bar1 + 1, bar2 - bar1 - 1));
    flags = bar2 == std::string::npos ? 0 : std::atoi(entry.c_str() + bar2 + 1);
    PutName(p.substr(0, 30), program, 31);
    PutName(t.substr(0, 49), title, 50);
    return t.empty() ? static_cast<int>(std::min<std::size_t>(p.size(), 49))
                     : static_cast<int>(std::min<std::size_t>(t.size(), 49));
}

void Set_QXMan_Event() { Aktualisieren_KorvaneQXManager(); }

void ShowLoadTransferBox(const std::string& title, const std::string& text) {
    // The observer is told before the box is requested, so it has the message even while the box
    // is still open.
    if (messageObserver != nullptr) messageObserver(title, text);
    korvane::window::MessageBoxRequest request;
    request.title = title;
    request.text = text;
    request.icon = korvane::window::MessageBoxIcon::Warning;
    korvane::window::programWindow().messageBox(request);
}

namespace loadtransfer {
void SetMessageObserver(MessageObserver observer) { messageObserver = observer; }
}  // namespace loadtransfer
