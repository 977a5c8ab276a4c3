// Writes the files of a ready suite folder, in the layouts that the programs read:
//   settings/            korvane.ini (drive map, screen, fonts, help root, services, work folders),
//                        korvanqx.ini (office footer, Windows code page 1252), helpkorv.ini (help
//                        file of each family) and the help files of the menus (the help root)
//   c/KORVANE/           drive C's suite folder: the project catalogue "cpr00000.000", the
//                        header-mask file "HOFT.MSK" that every work folder reads as "..\HOFT.MSK"
//                        and the listing texts of bound loads "druft.msk" ("..\druft.msk")
//   c/KORVANE/P1W/       the name list "nampr.txt"
//   c/KORVANE/W1/        project 1: "$.NAM" and the data folder D1 with "PLANN", "steuern", "LPOSN";
//                        the plan holds the example position "POS1" of the reinforced-concrete
//                        family, whose input "dat0001.001" is the example work file ARB1 and whose
//                        description is "dat0001.000", and the example steel column "STUETZE 1"
//                        (slot 2, input "dat0002.001")
//   c/KORVANE/<family>/  a work folder per program family: "RECHNEN", "versv", "pronamew",
//                        "stapcom", "arbi", "bconf", and the installed files the family's programs
//                        open in their work folder (path entry 8): the stroke font "ZGRA.DAT", the
//                        listing texts "sbtxt.msk", "sberr.msk" and "volmxaus.msk", the input
//                        program's mask file "SB.MSK" and its defaults file "VRAKO1.DFT", the
//                        slope text pool and help files; the family's help pairs of the mask engine
#include "tools/suite_setup/suite_layout.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "lib/project/allgpf.h"
#include "lib/project/kor_pos.h"
#include "lib/project/plan_file.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/units.h"

namespace fs = std::filesystem;

namespace suite_setup {
namespace {

constexpr const char* kSuiteFolder = "C:\\KORVANE\\";
constexpr const char* kDataFolder = "C:\\KORVANE\\W1\\D1\\";
constexpr const char* kNameListFolder = "\\korvane\\p1w\\";
constexpr const char* kProjectName = "BEISPIELPROJEKT";

// 850 text of a UTF-8 literal, cut or blank-padded to n characters.
std::string Oem(std::string_view utf8, std::size_t n) {
    return rt::fixed(rt::utf8_to_cp850(utf8), n);
}

void PutInt16(std::string& record, std::size_t at, int value) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    record[at] = static_cast<char>(v & 0xFF);
    record[at + 1] = static_cast<char>(v >> 8);
}

// Windows 1252 text of a UTF-8 literal: the profile files of the office settings are read in it.
std::string Ansi(std::string_view utf8) { return rt::cp850_to_cp1252(rt::utf8_to_cp850(utf8)); }

bool WriteBytes(const fs::path& path, const std::string& bytes, std::string& error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// Text lines (850) with CR LF line ends.
bool WriteLines(const fs::path& path, const std::vector<std::string>& lines, std::string& error) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return WriteBytes(path, text, error);
}

// The three digits of a catalogue number less 64: the record of the family in "versv" and
// "pronamew".
int CatalogueRecord(const std::string& catalogue) { return std::stoi(catalogue.substr(2, 3)) - 64; }

// Control file "RECHNEN": direct records of 52 bytes. Record 1 a 16-bit word, records 2 and 3 the
// catalogue table (seven entries of a 16-bit number and a 5-character code each), record 4 not
// read, records 5 to 14 the path table (a 16-bit length and 50 characters of folder).
std::string ControlFile(const Family& family) {
    const std::string work = std::string(kSuiteFolder) + family.folder + "\\";
    std::string file(14 * 52, ' ');
    PutInt16(file, 0, 0);
    for (int entry = 0; entry < 14; ++entry) {
        const std::size_t at = (entry < 7 ? 52 : 104) + static_cast<std::size_t>(entry % 7) * 7;
        PutInt16(file, at, entry == 0 ? 1 : 0);
        file.replace(at + 2, 5, rt::fixed(entry == 0 ? family.catalogue : "", 5));
    }
    const std::string paths[10] = {work, kDataFolder, work, work, work, kNameListFolder,
                                   work, work,        work, work};
    for (int k = 0; k < 10; ++k) {
        const std::size_t at = static_cast<std::size_t>(4 + k) * 52;
        PutInt16(file, at, static_cast<int>(paths[k].size()));
        file.replace(at + 2, 50, rt::fixed(paths[k], 50));
    }
    return file;
}

// Version table "versv": direct records of 15 bytes (version 5, date 10), record = the catalogue
// digits - 64; every family of the suite has its entry, so that a follow-on program finds one
// before its main program ran.
std::string VersionTable() {
    int last = 0;
    for (const Family& f : Families()) last = std::max(last, CatalogueRecord(f.catalogue));
    std::string file(static_cast<std::size_t>(last) * 15, ' ');
    for (const Family& f : Families())
        file.replace(static_cast<std::size_t>(CatalogueRecord(f.catalogue) - 1) * 15, 15,
                     rt::fixed(f.version, 5) + rt::fixed(f.date, 10));
    return file;
}

// Program-name table "pronamew": direct records of 58 bytes (program names 1 and 2 of 12
// characters, title of 30, 4 bytes not used).
std::string ProgramNameTable() {
    int last = 0;
    for (const Family& f : Families()) last = std::max(last, CatalogueRecord(f.catalogue));
    std::string file(static_cast<std::size_t>(last) * 58, ' ');
    for (const Family& f : Families()) {
        const std::string name = rt::fixed(f.main + ".EXE", 12);
        file.replace(static_cast<std::size_t>(CatalogueRecord(f.catalogue) - 1) * 58, 58,
                     name + name + Oem(f.title, 30) + std::string(4, ' '));
    }
    return file;
}

// Batch control file "stapcom": 43 lines, one value a line, as the start routine reads them.
std::vector<std::string> BatchControl(const Family& family) {
    std::vector<std::string> lines;
    lines.push_back("0");                                // 1 the first print word
    for (int p = 1; p <= 20; ++p) lines.push_back("0");  // 2-21 P(1) to P(20)
    lines.push_back("0");                                // 22 action state: none
    lines.push_back("0");                                // 23, 24 batch counters
    lines.push_back("0");
    lines.push_back("1");  // 25 position number
    lines.push_back("1");  // 26 reset marker
    lines.push_back("0");  // 27-29 switch words
    lines.push_back("1");
    lines.push_back("1");
    lines.push_back("0");                                    // 30 one digit
    for (int r = 0; r < 3; ++r) lines.push_back("  0.000");  // 31-33 reals (7.3)
    lines.push_back(rt::fixed("", 16));                      // 34 position name
    lines.push_back(rt::fixed(family.main + ".EXE", 12));    // 35 the writing program
    lines.push_back(rt::fixed("", 50));                      // 36, 37 position texts
    lines.push_back(rt::fixed("", 50));
    lines.push_back(rt::fixed("", 80));  // 38, 39 footer lines
    lines.push_back(rt::fixed("", 80));
    for (int s = 5; s <= 8; ++s) lines.push_back("0");  // 40-43 S(5) to S(8)
    return lines;
}

// Hand-over file "arbi" of the example column: saved input (file flag 1), its files of index 1,
// 2 and 3, the project's data folder and gremul2 as the program to run.
std::vector<std::string> ColumnHandOver(const Family& family) {
    std::string statusValues, realValues;
    for (int i = 0; i < 15; ++i) {
        statusValues += "    0";
        realValues += "     0.000";
    }
    char number[8], file[16];
    std::snprintf(number, sizeof number, "%5d", kColumnNumber);
    std::snprintf(file, sizeof file, "dat%04d.", kColumnNumber);
    const std::string stem = file;
    return {"1" + std::string(19, '0'),  // 1 file flags: the input is saved
            statusValues,
            realValues,
            number,  // 4 position number
            "    1",
            Oem("Beispiel: Pendelstütze HEB 200", 50),
            rt::fixed("", 50),
            rt::fixed("", 34),
            Oem(kColumnPosition, 16),
            rt::fixed(stem + "001", 14),
            rt::fixed(family.catalogue, 5),
            "    1",
            rt::fixed(family.catalogue, 5),
            Oem(family.title, 50),
            rt::fixed(stem + "003", 14),
            rt::fixed(stem + "002", 14),
            rt::fixed(stem, 14),
            kDataFolder,
            rt::fixed(family.main, 12),
            rt::fixed("", 14)};
}

// Hand-over file "arbi": the position of the project's first plan slot, as a header mask would
// leave it before any position was chosen; for the steel-column family the example column, as
// the batch list hands it to gremul2.
std::vector<std::string> HandOver(const Family& family) {
    if (family.catalogue == "K.385") return ColumnHandOver(family);
    std::string statusValues, realValues;
    for (int i = 0; i < 15; ++i) {
        statusValues += "    0";
        realValues += "     0.000";
    }
    return {std::string(20, '0'),  // 1 file flags
            statusValues,          // 2 status values
            realValues,            // 3 real values
            "    1",               // 4 position number
            "    1",               // 5
            rt::fixed("", 50),     // 6-8 texts 1 to 3
            rt::fixed("", 50),
            rt::fixed("", 34),
            rt::fixed("", 16),               // 9 position name
            rt::fixed("dat0001.001", 14),    // 10 file 1
            rt::fixed(family.catalogue, 5),  // 11 family code
            "    1",                         // 12 family index
            rt::fixed(family.catalogue, 5),  // 13 the writing program's catalogue number
            Oem(family.title, 50),           // 14 title
            rt::fixed("dat0001.003", 14),    // 15 file 3
            rt::fixed("dat0001.002", 14),    // 16 file 2
            rt::fixed("dat0001.", 14),       // 17 stem
            kDataFolder,                     // 18 the project's data folder
            " ",                             // 19
            rt::fixed("", 14)};              // 20
}

// Settings file "bconf": 35 lines of blank-separated numbers for screen class 0 (640 x 350).
std::vector<std::string> ScreenSettings() {
    std::vector<std::string> lines(35, "0");
    lines[0] = "0 0";              // W(1); W(64), W(65)
    lines[1] = "0 749 959 0";      // screen window of screen class 3
    lines[2] = "   1.042";         // aspect value of screen class 3
    lines[3] = "1 24 80 2 25 80";  // picture window and drawing size, W(6) to W(11)
    lines[6] = "0 0";              // W(77), W(78)
    lines[10] = "0 0 0";
    lines[11] = "0 0 0";
    lines[12] = "0 0 0 0 0 0";
    lines[13] = "0 0 0 0 0";
    lines[14] = "0 0 0";
    lines[16] = "0 0 0 0 0";
    lines[17] = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    // Mask colours 1 to 19: plain text black on light grey, a shown field dark blue on white, the
    // field being edited white on dark blue, frames in white and grey. Colour 17 is the text of
    // the raised boxes: white, on their ground colour 18 (dark cyan: headings, notes, help) and
    // on colour 19 (dark blue: the message boxes). Colour 19 is also the foreground of the
    // counters and marks of the reinforced-concrete input on the mask's light grey, where dark
    // blue reads well.
    lines[18] = "0 7 15 1 15 1 15 8 15 8 8 4 14 0 7 0 15 3 1";
    lines[19] = "1 0 0 0";               // mouse present; P(13), P(14)
    lines[28] = "7 77 0 0 0 0 0 0 0 0";  // P(21), P(23), selectors 3 and 4, P(25), P(24)
    lines[31] = "320 175";               // start position of the mouse
    return lines;
}

// An installed file of the data folder copied to target.
bool CopyInstalled(const fs::path& dataFolder, const std::string& file, const fs::path& target,
                   std::string& error) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    fs::copy_file(dataFolder / file, target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "cannot copy " + (dataFolder / file).string() + " to " + target.string() + ": " +
                ec.message();
        return false;
    }
    return true;
}

// A help pair of the mask engine from its source (UTF-8 text: "@n" starts entry n, its lines
// follow; "#" lines are comments): "<stem>.hlp" with one 78-character record a line and
// "<stem>.num" with one 28-character record an entry (first and last line, no picture, the
// bottom rows of the mask as its window), both in 850.
bool WriteHelpPair(const fs::path& source, const fs::path& folder, std::string& error) {
    std::ifstream in(source, std::ios::binary);
    std::vector<std::vector<std::string>> entries;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '#') continue;
        if (!line.empty() && line[0] == '@') {
            const int n = std::atoi(line.c_str() + 1);
            if (n < 1 || n > 999) {
                error = source.string() + ": entry number expected: " + line;
                return false;
            }
            if (static_cast<int>(entries.size()) < n) entries.resize(static_cast<std::size_t>(n));
            entries[static_cast<std::size_t>(n - 1)].clear();
            entries[static_cast<std::size_t>(n - 1)].push_back({});  // marks the entry as given
            continue;
        }
        if (entries.empty()) continue;
        entries.back().push_back(rt::utf8_to_cp850(line));
    }
    std::string text, index;
    int next = 1;
    for (const std::vector<std::string>& e : entries) {
        std::string record(28, ' ');
        if (e.size() > 1) {
            const int first = next, last = next + static_cast<int>(e.size()) - 2;
            for (std::size_t k = 1; k < e.size(); ++k) {
                if (e[k].size() > 78) {
                    error = source.string() + ": a line longer than 78 characters";
                    return false;
                }
                text += rt::fixed(e[k], 78);
            }
            next = last + 1;
            const int height = last - first + 1;
            char numbers[32];
            std::snprintf(numbers, sizeof numbers, "%4d%4d", first, last);
            record.replace(0, 8, numbers);
            std::snprintf(numbers, sizeof numbers, "%2d%2d%2d%2d", 2, 24 - height, 78, height);
            record.replace(20, 8, numbers);
        }
        index += record;
    }
    const std::string stem = source.stem().string();
    return WriteBytes(folder / (stem + ".hlp"), text, error) &&
           WriteBytes(folder / (stem + ".num"), index, error);
}

// The help files of the menus (data/help/*.hlp, UTF-8 text) into the help root, in 850 with CR LF;
// the library's help pairs (data/help/*.txt, written as pairs) into every work folder; the help
// pairs of a family (data/help/<family folder>/: sources written as pairs, finished pairs as
// they are) into its work folder.
bool InstallHelpFiles(const fs::path& dataFolder, const fs::path& helpRoot, const fs::path& suite,
                      std::string& error) {
    const fs::path help = dataFolder / "help";
    std::error_code ec;
    if (!fs::is_directory(help, ec)) return true;
    for (const fs::directory_entry& entry : fs::directory_iterator(help, ec)) {
        const fs::path& file = entry.path();
        if (entry.is_directory(ec)) {
            for (const Family& f : Families()) {
                if (file.filename() != f.folder) continue;
                for (const fs::directory_entry& pair : fs::directory_iterator(file, ec)) {
                    if (!pair.is_regular_file(ec)) continue;
                    if (pair.path().extension() == ".txt") {
                        if (!WriteHelpPair(pair.path(), suite / f.folder, error)) return false;
                        continue;
                    }
                    if (!CopyInstalled(
                            dataFolder,
                            (fs::path("help") / f.folder / pair.path().filename()).string(),
                            suite / f.folder / pair.path().filename(), error))
                        return false;
                }
            }
            continue;
        }
        if (file.extension() == ".txt") {
            for (const Family& f : Families())
                if (!WriteHelpPair(file, suite / f.folder, error)) return false;
            continue;
        }
        if (file.extension() != ".hlp") continue;
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(rt::utf8_to_cp850(line));
        }
        if (!WriteLines(helpRoot / file.filename(), lines, error)) return false;
    }
    return true;
}

// A position of project 1: its record in plan slot `number` through the plan routines (file flag 1
// set, status values 0, so the position counts as saved completely), its input as file 1.
struct ExamplePosition {
    int number;
    const char* name;
    const char* catalogue;
    const char* text;
    const char* input;
    const char* description;  // nullptr: none
};

bool WritePosition(const fs::path& dataFolder, const fs::path& projectData,
                   const ExamplePosition& p, std::string& error) {
    char file[16];
    std::snprintf(file, sizeof file, "dat%04d.", p.number);
    if (!CopyInstalled(dataFolder, p.input, projectData / (std::string(file) + "001"), error) ||
        (p.description != nullptr &&
         !CopyInstalled(dataFolder, p.description, projectData / (std::string(file) + "000"),
                        error)))
        return false;
    const fs::path plan = projectData / "PLANN";
    constexpr int kUnit = 3;
    rt::OpenOptions options;
    options.status = rt::OpenStatus::Unknown;
    options.form = rt::Form::Unformatted;
    options.access = rt::Access::Direct;
    options.recordLength = kPlanRecordLength;
    if (rt::open_unit(kUnit, plan.string(), options) != rt::kIoOk) {
        error = "cannot write " + plan.string();
        return false;
    }
    // The record is written as the family's input program writes it; the owner part comes from
    // the owner fields (real value 1 set): nobody holds the position.
    ResetAllgpf();
    ResetKorPos();
    std::memcpy(allgpf.catalogue, p.catalogue, 5);
    const std::string creator = Oem("Beispiel", 50);
    const std::string date = rt::fixed("01/01/1992 12:00:00", 25);
    std::memset(kor_pos.owner, ' ', sizeof kor_pos.owner);
    std::memcpy(kor_pos.creator, creator.data(), 50);
    std::memcpy(kor_pos.dateMade, date.data(), 25);
    std::memcpy(kor_pos.dateChanged, date.data(), 25);
    char fileFlags[20];
    std::memset(fileFlags, '0', sizeof fileFlags);
    fileFlags[0] = '1';
    std::int16_t status[15] = {};
    float reals[15] = {};
    reals[0] = 1.0f;
    std::string text1 = Oem(p.text, 50);
    std::string text2 = Oem("", 50);
    const std::string text3 = Oem("", 34);
    const std::string name = Oem(p.name, 16);
    Plwr(p.number, kUnit, fileFlags, status, reals, text1.data(), text2.data(), text3.data(),
         name.data(), p.catalogue);
    rt::close_unit(kUnit);
    if (fs::file_size(plan) < static_cast<std::uintmax_t>(p.number * kPlanRecordLength)) {
        error = "cannot write the example position into " + plan.string();
        return false;
    }
    return true;
}

// The example positions: the reinforced-concrete section in slot 1, the steel column in slot 2.
bool WriteExamplePositions(const fs::path& dataFolder, const fs::path& projectData,
                           std::string& error) {
    return WritePosition(dataFolder, projectData,
                         {1, kExamplePosition, "K.731", "Beispiel: Stahlbetonquerschnitt",
                          kExampleInput, kExampleDescription},
                         error) &&
           WritePosition(dataFolder, projectData,
                         {kColumnNumber, kColumnPosition, "K.385", "Beispiel: Pendelstütze HEB 200",
                          kColumnInput, kColumnDescription},
                         error);
}

// The batch list "STAP" with one position in entry 1 and the other 59 entries empty.
std::string BatchList(const std::string& name, const std::string& catalogue, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%4d", number);
    std::string bytes = Oem(name, 16) + rt::fixed(catalogue, 5) + digits + "   0";
    bytes.resize(36, ' ');
    for (int k = 2; k <= 60; ++k) bytes += std::string(25, 'x') + std::string(11, ' ');
    return bytes;
}

std::vector<std::string> Ini(
    const std::vector<std::pair<std::string, std::vector<std::string>>>& sections) {
    std::vector<std::string> lines;
    for (const auto& [name, keys] : sections) {
        if (!lines.empty()) lines.push_back("");
        lines.push_back("[" + name + "]");
        for (const std::string& key : keys) lines.push_back(key);
    }
    return lines;
}

}  // namespace

const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"K.731",
         "VRAKO",
         {"VRAKO1", "VRAKO2", "VRAKO3"},
         "VRAKO1",
         "STAHLBETONNACHWEISE-DIN",
         "4.50",
         "01.01.1992",
         {"fonts/ZGRA.DAT", "masks/sbtxt.msk", "masks/sberr.msk", "masks/SB.MSK", "masks/SB.num",
          "masks/SB.hlp", "examples/vrako/VRAKO1.DFT"},
         {}},
        {"K.385",
         "GREMUL",
         {"gremul1", "gremul2"},
         "gremul2",
         "STAHLSTÜTZEN DIN 18800 11/90",
         "3.10",
         "22.12.1993",
         {"fonts/ZGRA.DAT", "masks/sstaus.msk", "masks/stst.err", "masks/Ladvotra.deu",
          "masks/volmxaus.msk"},
         {}},
        {"K.702",
         "TIRV",
         {"tirv1", "tirv2"},
         "tirv1",
         "BÖSCHUNGSBRUCH",
         "6.20",
         " xx.xx.93 ",
         {"fonts/ZGRA.DAT", "slope/tirv.sqn", "slope/tirv.rnn", "slope/tirv.num",
          "slope/tirv.hlp"},
         {}},
    };
    return families;
}

std::string LayOut(const fs::path& root, const fs::path& programFolder,
                   const fs::path& dataFolder) {
    std::string error;
    if (!fs::is_directory(dataFolder)) return "no data folder " + dataFolder.string();
    const fs::path settings = root / "settings";
    const fs::path drive = root / "c";
    const fs::path suite = drive / "KORVANE";
    const fs::path project = suite / "W1";
    const fs::path data = project / "D1";

    // Settings.
    std::vector<std::string> workFolders;
    for (const Family& f : Families())
        for (const std::string& p : f.programs)
            workFolders.push_back(p + "=" + kSuiteFolder + f.folder);
    // The program of each family's catalogue number, for the chain to a bound position.
    std::vector<std::string> programs;
    for (const Family& f : Families())
        programs.push_back(f.catalogue + "=" + f.main + "|" + Ansi(f.title) + "|0");
    const fs::path absoluteDrive = fs::absolute(drive).lexically_normal();
    if (!WriteLines(
            settings / "korvane.ini",
            Ini({{"Drives", {"C=" + absoluteDrive.string()}},
                 // The largest screen class of the table; each program lowers it at its start
                 // to what its display allows (a 768-pixel display gives class 2, 800 x 600).
                 {"Graphic", {"Res=3", "xpixels=960", "ypixels=750", "x=960", "y=750"}},
                 {"EGAFont", {"Font_32=t'Terminal'h14w8b"}},
                 {"VGAFont", {"Font_32=t'Terminal'h19w8b"}},
                 {"SVGAFont", {"Font_32=t'Terminal'h24w10b"}},
                 {"XRESFont", {"Font_32=t'Terminal'h30w12b"}},
                 {"ZRESFont", {"Font_32=t'Terminal'h30w12b"}},
                 {"pfade", {"helpRoot=" + fs::absolute(settings).lexically_normal().string()}},
                 {"Services",
                  {"ProgramFolder=" + fs::absolute(programFolder).lexically_normal().string(),
                   "DecimalSeparator=."}},
                 {"WorkFolders", workFolders},
                 {"Programs", programs}}),
            error) ||
        !WriteLines(settings / "korvanqx.ini",
                    Ini({{"Bueroname",
                          {"PrintVersionsBuchstabe=NEIN", Ansi("Fuss1=Ingenieurbüro Beispiel"),
                           "Fuss2=", "Fuss3="}}}),
                    error))
        return error;
    {
        std::vector<std::pair<std::string, std::vector<std::string>>> help;
        for (const Family& f : Families())
            help.push_back({f.catalogue, {"name=" + f.folder + ".hlp"}});
        if (!WriteLines(settings / "helpkorv.ini", Ini(help), error)) return error;
    }
    if (!InstallHelpFiles(dataFolder, settings, suite, error)) return error;

    // The suite folder: project catalogue, name list and the header-mask file of every program.
    if (!CopyInstalled(dataFolder, "masks/HOFT.MSK", suite / "HOFT.MSK", error) ||
        !CopyInstalled(dataFolder, "masks/druft.msk", suite / "druft.msk", error) ||
        !WriteLines(suite / "cpr00000.000",
                    {rt::fixed("$NAME:", 19) + kProjectName, rt::fixed("$PFAD:", 19) + "W1\\"},
                    error) ||
        !WriteLines(suite / "P1W" / "nampr.txt",
                    {kDataFolder, kSuiteFolder, std::string(kSuiteFolder) + "P1W\\"}, error))
        return error;

    // Project 1: its name file and data folder with the plan of the example position.
    if (!WriteLines(project / "$.NAM", {kProjectName}, error) ||
        !WriteBytes(data / "PLANN", "", error) || !WriteExamplePositions(dataFolder, data, error) ||
        !WriteLines(data / "steuern", {"10", "0", "0", "0", "0"}, error) ||
        !WriteLines(
            data / "LPOSN",
            {"1", rt::fixed("", 16), rt::fixed("", 50), rt::fixed("", 50), rt::fixed("", 5)},
            error))
        return error;

    // A work folder per family.
    for (const Family& f : Families()) {
        const fs::path work = suite / f.folder;
        if (!WriteBytes(work / "RECHNEN", ControlFile(f), error) ||
            !WriteBytes(work / "versv", VersionTable(), error) ||
            !WriteBytes(work / "pronamew", ProgramNameTable(), error) ||
            !WriteLines(work / "stapcom", BatchControl(f), error) ||
            !WriteLines(work / "arbi", HandOver(f), error) ||
            (f.catalogue == "K.385" &&
             !WriteBytes(work / "STAP", BatchList(kColumnPosition, f.catalogue, kColumnNumber),
                         error)) ||
            !WriteLines(work / "bconf", ScreenSettings(), error))
            return error;
        for (const std::string& file : f.files)
            if (!CopyInstalled(dataFolder, file, work / fs::path(file).filename(), error))
                return error;
        for (const std::string& file : f.optionalFiles)
            if (fs::exists(dataFolder / file) &&
                !CopyInstalled(dataFolder, file, work / fs::path(file).filename(), error))
                return error;
    }
    return {};
}

std::string HowToRun(const fs::path& root, const fs::path& programFolder) {
    const fs::path absolute = fs::absolute(root).lexically_normal();
    const fs::path programs = fs::absolute(programFolder).lexically_normal();
    std::ostringstream out;
    out << "Suite folder ready: " << absolute.string() << "\n"
        << "To run a program in it (for example VRAKO1, headless with an event script):\n"
        << "  export KORVANE_SETTINGS=" << (absolute / "settings").string() << "\n"
        << "  export KORVANE_FRONTEND=headless          # or leave it unset to get a window\n"
        << "  export KORVANE_SCRIPT=/path/to/script.txt  # the events; its screens and log go "
           "beside it\n"
        << "  cd " << (absolute / "c" / "KORVANE" / "VRAKO").string() << " && "
        << (programs / "VRAKO1").string() << "\n"
        << "Work folders (each program starts in its family's):\n";
    for (const Family& f : Families()) {
        out << "  " << (absolute / "c" / "KORVANE" / f.folder).string() << "  ";
        for (std::size_t i = 0; i < f.programs.size(); ++i) out << (i ? ", " : "") << f.programs[i];
        out << "\n";
    }
    return out.str();
}

}  // namespace suite_setup
