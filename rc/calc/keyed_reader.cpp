// Reading keyed test data and storing it as the calculation's input elements.
#include "rc/calc/keyed_reader.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "lib/project/record_store.h"
#include "rc/calc/protocol.h"
#include "rc/calc/work_array.h"
#include "runtime/format.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

namespace {

// Reads keyed text data into a KeyedData and flattens it into the input elements of the work
// array. Readat, Readf and Readfe fetch one key after another through Rszasr, which scans the file
// from its start on each call, so the keys may stand in the file in any order. Wridat then turns
// the collected rows into word lists and passes them to the record store. A format error ends the
// program through Fail, whereas a refused element comes back in the status of Wridat.
constexpr int kDataUnit = 9;
constexpr int kExitFormatError = 1;

void Message(const std::vector<FreeItem>& items) {
    if (rt::is_unit_open(kProtocolUnit)) {
        Pfree(items);
        return;
    }
    std::string line = " ";
    for (const FreeItem& i : items) line += i.text;
    std::fprintf(stderr, "%s\n", line.c_str());
}

[[noreturn]] void Fail(const std::vector<FreeItem>& what, const std::string& file, int line,
                       const std::string& key) {
    Message(what);
    Message({"DATEI: ", file});
    Message({"IN SATZNR: ", line});
    Message({" SCHLUESSEL: ", key});
    rt::close_unit(kDataUnit);
    rt::end_program(kExitFormatError);
}

// The key of a key line ("*" in column 1, the first word after it), else "".
std::string KeyOf(const std::string& line) {
    // The whole first word counts, so "*STAB x" and "* STAB" both give "STAB", and a search for
    // POLY does not stop at "*LOPOLY".
    if (line.empty() || line[0] != '*') return "";
    size_t b = line.find_first_not_of(" \t", 1);
    if (b == std::string::npos) return "";
    size_t e = line.find_first_of(" \t", b);
    return line.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

int Round(float v) { return int(std::lround(v)); }

// Two whole numbers share one word of the element; whoever reads it must take them apart with
// Mseqri, as Rsbeme2 does with word 2 of the member.
float Packed(float a, float b) {
    float c = 0.0f;
    Mseqir(c, Round(a), Round(b));
    return c;
}

std::string Numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

}  // namespace

// A key that is missing or has no data lines is no error: dest stays empty and count 0, and the
// callers use this to end their numbered series. Each row handed back has exactly as many entries
// as values asks for, which lets Readat and Wridat index rows without checks.
void Rszasr(const std::string& file, const std::string& key, int values, int maxLines,
            KeyLines& dest, int& count) {
    dest.clear();
    count = 0;
    rt::OpenOptions o;
    o.status = rt::OpenStatus::Old;
    o.action = rt::Action::Read;
    if (rt::open_unit(kDataUnit, file, o) != rt::kIoOk)
        Fail({"FEHLER BEIM DATEIEROEFFNEN "}, file, 0, key);
    std::string line;
    int number = 0;
    bool inKey = false;
    for (;;) {
        const int st = rt::read_line(kDataUnit, line);
        if (st == -1) break;
        ++number;
        if (st != rt::kIoOk) Fail({"FEHLER BEI LESEN IN DATEI "}, file, number, key);
        if (line.size() > 257) line.resize(257);
        if (!inKey) {
            inKey = KeyOf(line) == key;
            continue;
        }
        // The next key line ends the block, so a second block with the same key further down is
        // not read.
        if (!line.empty() && line[0] == '*') break;
        if (!line.empty() && (line[0] == 'C' || line[0] == 'c')) continue;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (count == maxLines) Fail({"FEHLER ZU VIELE DATENZEILEN"}, file, number, key);
        std::vector<float> row;
        size_t p = 0;
        for (;;) {
            p = line.find_first_not_of(" \t\r", p);
            if (p == std::string::npos) break;
            size_t e = line.find_first_of(" \t\r", p);
            if (e == std::string::npos) e = line.size();
            const std::string item = line.substr(p, e - p);
            p = e;
            if (int(row.size()) == values)
                Fail({"FEHLER ZU VIELE ELEMENTE IN ZEILE"}, file, number, key);
            if (item.size() >= 20)
                Fail({"FEHLER DATENELEMENT LAENGER ALS 20 ZEICHEN"}, file, number, key);
            float v = 0.0f;
            if (rt::parse_text("(F20.0)", item, {v}) != rt::kIoOk)
                Fail({"FEHLER BEIM KONVERTIEREN ELEMENT: ", int(row.size()) + 1}, file, number,
                     key);
            row.push_back(v);
        }
        if (int(row.size()) < values)
            Fail({"FEHLER ZU WENIG ELEMENTE IN ZEILE"}, file, number, key);
        dest.push_back(row);
        ++count;
    }
    rt::close_unit(kDataUnit);
}

void Readat(const std::string& file, KeyedData& d) {
    int n = 0;
    Rszasr(file, "SCHNITT", 11, 10, d.cuts, n);
    Rszasr(file, "STAB", 12, 5, d.members, n);
    Rszasr(file, "QUER", 16, 10, d.sections, n);
    // The series ends at the first empty number, so with ZUGEO1 and ZUGEO3 alone in the file
    // ZUGEO3 is not read.
    for (int k = 1; k <= 9; ++k) {
        Rszasr(file, Numbered("ZUGEO", k), 1, 10, d.zugeo[k - 1], n);
        if (n == 0) break;
    }
    // Geometry keys: each gives one sub-shape, the hole keys one sub-shape per line.
    struct Shape {
        const char* key;
        int kind;
        int values;
        int lines;
    };
    // The order of this table, not that of the file, sets the order of the sub-shapes. Negative
    // kinds are holes. The line limits keep each key at 1250 values or fewer, e.g. 625 x 2 = 1250
    // or 312 x 4 = 1248.
    const Shape shapes[] = {
        {"POLY", 1, 2, 625},    {"RECH", 2, 5, 250},    {"KREIS", 3, 4, 312},
        {"KREIR", 3, 4, 312},   {"PLATO", 4, 6, 208},   {"PLATU", 4, 6, 208},
        {"KAST", 5, 10, 125},   {"PLATTE", 6, 4, 312},  {"DOPPT", 7, 8, 156},
        {"NECK", 8, 4, 312},    {"LOPOLY", -1, 2, 625}, {"LORECH", -2, 5, 250},
        {"LOKREI", -3, 4, 312},
    };
    for (const Shape& s : shapes) {
        KeyLines lines;
        Rszasr(file, s.key, s.values, s.lines, lines, n);
        if (n == 0) continue;
        // A polygon spreads over its lines: three lines of two values become one shape with count
        // 3 and six words.
        if (s.kind == 1 || s.kind == -1) {
            KeyedData::Shape g{s.kind, n, {}};
            for (const auto& l : lines) g.words.insert(g.words.end(), l.begin(), l.end());
            d.shapes.push_back(g);
        } else if (s.kind == -2 || s.kind == -3) {
            // Here count is the running number of the hole, not a number of lines: two LORECH
            // lines give two shapes with counts 1 and 2.
            for (int i = 0; i < n; ++i) d.shapes.push_back({s.kind, i + 1, lines[i]});
        } else if (s.kind == 8) {
            d.shapes.push_back({8, Round(lines[0][0]), {lines[0].begin() + 1, lines[0].end()}});
        } else {
            d.shapes.push_back({s.kind, n, lines[0]});
        }
    }
    Rszasr(file, "MATB", 1, 40, d.concreteValues, n);
    if (n % 17 != 0) Fail({"FEHLER ANZAHL DER BETONWERTE KEIN VIELFACHES VON 17"}, file, 0, "MATB");
    Rszasr(file, "MATS", 11, 3, d.steels, n);
    Rszasr(file, "SCHUB", 10, 1, d.shear, n);
}

void Readf(const std::string& file, KeyedData& d) {
    const char* prefixes[8] = {"SK09LF", "SK10LF", "SK11LF", "SK12LF",
                               "SK13LF", "SK14LF", "SK15LF", "SK16LF"};
    for (int s = 0; s < 8; ++s) {
        const int values = (s == 1 || s == 3) ? 7 : 4;
        for (int k = 1; k <= 9; ++k) {
            int n = 0;
            Rszasr(file, Numbered(prefixes[s], k), values, 10, d.combinations[s][k - 1], n);
            if (n == 0) break;
        }
    }
}

void Readfe(const std::string& file, KeyedData& d) {
    const char* prefixes[4] = {"PBEWE", "LBEWE", "KBEWE", "FBEWE"};
    // These widths must match the cases of the switch in Wridat, which index up to l[7], l[9],
    // l[5] and l[4].
    const int values[4] = {8, 10, 6, 5};
    for (int s = 0; s < 4; ++s)
        for (int k = 1; k <= 30; ++k) {
            int n = 0;
            Rszasr(file, Numbered(prefixes[s], k), values[s], 30, d.reinforcement[s][k - 1], n);
            if (n == 0) break;
        }
}

void Wridat(int n, float* A, float* D, const KeyedData& d, int& status) {
    status = 0;
    // After a refused element status stays set and later calls do nothing, so the first error
    // survives. An empty word list stores no element, which is how absent keys drop out.
    auto store = [&](int type, int k7, int k8, const std::vector<float>& words) {
        if (status != 0 || words.empty()) return;
        const int key[kKeyChars] = {0, 0, 0, 1, 0, type, k7, k8};
        int low = 0, U = int(D[6]), P = 0, mode = 0, data = 0;
        Ebinft(n, A, 0, D, low, U, P, kKeyChars, key, 1, mode, int(words.size()), 0, words.data(),
               data, status);
    };
    std::vector<float> w;
    // 1. Cuts.
    for (const auto& l : d.cuts) {
        w.push_back(l[0]);
        for (int k = 1; k < 11; k += 2) w.push_back(Packed(l[k], l[k + 1]));
    }
    store(1, 0, 0, w);
    // 2. Member.
    w.clear();
    for (const auto& l : d.members) {
        w.insert(w.end(), {l[0], Packed(l[1], l[2]), Packed(l[3], l[4]), l[5], Packed(l[6], l[7]),
                           Packed(l[8], l[9]), Packed(l[10], l[11])});
    }
    store(2, 0, 0, w);
    // 3. Section values, with the sub-shapes of ZUGEO<k>.
    w.clear();
    for (size_t s = 0; s < d.sections.size(); ++s) {
        const auto& l = d.sections[s];
        w.insert(w.end(), l.begin(), l.begin() + 14);
        // ZUGEO has nine slots but QUER may have ten lines, so a tenth section falls to the else
        // branch.
        const KeyLines* z = s < 9 && !d.zugeo[s].empty() ? &d.zugeo[s] : nullptr;
        if (z) {
            // The count comes first because the list varies in length: three sub-shapes give 14 +
            // 1 + 3 = 18 words for the section, the plain case gives 16.
            w.push_back(float(z->size()));
            for (const auto& g : *z) w.push_back(g[0]);
        } else {
            w.push_back(1.0f);
            w.push_back(l[15]);
        }
    }
    store(3, 0, 0, w);
    // 4. Geometry.
    w.clear();
    for (const auto& g : d.shapes) {
        w.push_back(Packed(float(g.kind), float(g.count)));
        w.insert(w.end(), g.words.begin(), g.words.end());
    }
    store(4, 0, 0, w);
    // 5. Concretes: 17 values make one record.
    w.clear();
    for (size_t i = 0; i + 17 <= d.concreteValues.size(); i += 17) {
        for (size_t k = 0; k < 15; ++k) w.push_back(d.concreteValues[i + k][0]);
        w.push_back(Packed(d.concreteValues[i + 15][0], d.concreteValues[i + 16][0]));
    }
    store(5, 0, 0, w);
    // 6. Main reinforcement per number and sub-kind.
    for (int set = 1; set <= 30; ++set)
        for (int sub = 0; sub < 4; ++sub) {
            const KeyLines& lines = d.reinforcement[sub][set - 1];
            if (lines.empty()) continue;
            w.clear();
            // The head word holds the sub-kind 1 to 4 and the number of lines. The key carries
            // just the set number, so this word tells the sub-kinds apart.
            w.push_back(Packed(float(sub + 1), float(lines.size())));
            for (const auto& l : lines) {
                switch (sub) {
                    case 0:
                        w.insert(w.end(), {l[0], l[1], l[2], l[3], l[4], Packed(l[5], l[6]), l[7]});
                        break;
                    case 1:
                        w.insert(w.end(), {l[0], l[1], l[2], l[3], l[4], l[5], l[6],
                                           Packed(l[7], l[8]), l[9]});
                        break;
                    case 2:
                        w.insert(w.end(), {l[0], l[1], l[2], l[3], Packed(l[4], l[5])});
                        break;
                    default:
                        w.insert(w.end(), {l[0], l[1], l[2], Packed(l[3], l[4])});
                        break;
                }
            }
            store(6, set, 0, w);
        }
    // 7. and 8. Steels and shear reinforcement.
    w.clear();
    // The steels lie back to back with eleven words each; Rsbmat relies on this and finds steel 2
    // at offset 11 x (2 - 1) = 11.
    for (const auto& l : d.steels) w.insert(w.end(), l.begin(), l.end());
    store(7, 0, 0, w);
    w.clear();
    for (const auto& l : d.shear) w.insert(w.end(), l.begin(), l.end());
    store(8, 0, 0, w);
    // Combinations: types 9, 11, 13, 14, 15, 30, 10, 12.
    const int order[8] = {0, 2, 4, 5, 6, 7, 1, 3};
    // Indexed like the prefixes of Readf: SK09LF to SK15LF go to types 9 to 15, but SK16LF goes to
    // 30.
    const int types[8] = {9, 10, 11, 12, 13, 14, 15, 30};
    for (int s : order)
        for (int k = 1; k <= 9; ++k) {
            w.clear();
            for (const auto& l : d.combinations[s][k - 1]) w.insert(w.end(), l.begin(), l.end());
            store(types[s], k, 1, w);
        }
}
