// The folders and names that the hand-over file "arbi", the plan file and the project catalogue
// give the programs, as the programs resolve them on the drive map. The first byte chooses:
// 0 "arbi" read by a follow-on program (its data folder becomes the project's), 1 the plan file
// (each record's name handed to the viewer), 2 the catalogue (its project folder handed to the
// viewer), 3 a folder and a file's name judged and resolved as they are. Whatever is accepted
// must lie on drive C: a folder beside the drive stays empty, a resolved name stays in the
// drive's folder. A position's name is a label that the viewer finds through the plan: every
// name handed to it is the position's name as the plan holds it, and one that can serve as a
// name.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "lib/project/allgpf.h"
#include "lib/project/chain.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/followon_position.h"
#include "lib/project/kor_pos.h"
#include "lib/project/name_checks.h"
#include "lib/project/path_table.h"
#include "lib/project/plan_file.h"
#include "platform/services/locks.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"

namespace fs = std::filesystem;

namespace {

// Drive C, the work folder two folders below its root, and a folder beside the drive.
struct Layout {
    fs::path drive, work, data, beside;
};

const Layout& Folders() {
    static const Layout layout = [] {
        Layout l;
        l.drive = fuzz::WorkFolder() / "c";
        l.work = l.drive / "KORVANE" / "VRAKO";
        l.data = l.drive / "KORVANE" / "W1" / "D1";
        l.beside = fuzz::WorkFolder() / "esc";
        for (const fs::path& p : {l.work, l.data, l.beside}) fs::create_directories(p);
        rt::set_drive_map({{'C', l.drive}});
        fs::current_path(l.work);
        return l;
    }();
    return layout;
}

// A fault of the suite: stop the fuzzer here.
void Check(bool holds) {
    if (!holds) std::abort();
}

// True when the host path (relative ones from the current folder) lies in the folder.
bool Inside(const fs::path& host, const fs::path& folder) {
    std::error_code ec;
    // An empty host path is the current folder itself.
    const fs::path at =
        fs::weakly_canonical(host.empty() ? fs::current_path(ec) : fs::absolute(host, ec), ec);
    const fs::path root = fs::weakly_canonical(folder, ec);
    const fs::path below = at.lexically_relative(root);
    return !below.empty() && *below.begin() != "..";
}

void SetEntry(int i, const std::string& text) {
    SetPathEntry(i, static_cast<int>(text.size()), text.c_str(), static_cast<int>(text.size()));
}

std::string Entry(int i) {
    return std::string(allgpf.pathText[i - 1],
                       static_cast<std::size_t>(std::clamp<int>(allgpf.pathLength[i - 1], 0, 80)));
}

// Nothing is ever written beside the drive; what a run left there is cleared for the next.
void CheckBesideEmpty() {
    std::error_code ec;
    const bool empty = fs::is_empty(Folders().beside, ec);
    Check(empty);
}

std::vector<std::vector<std::string>> started;

// The viewer's arguments: the project folder on drive C, the position its name in the plan.
void CheckHandedOn(std::string_view name) {
    for (const auto& argv : started) {
        for (std::size_t k = 1; k + 1 < argv.size(); ++k) {
            if (argv[k] == "/pos" && argv[k - 1] != "c:\\korvane") {
                Check(StoredPositionNameFault(argv[k + 1]).empty());
                Check(argv[k + 1] == rt::trimmed(name));
            }
            if (argv[k] == "/prj") Check(FolderFault(argv[k + 1] + "\\").empty());
        }
    }
    started.clear();
}

void ReadArbi() {
    char name[16], flags[20], text1[50], text2[50], text3[34], file1[14], code[5], catalogue[5],
        title[50], file3[14], file2[14], stem[14], folder[80], line19[80], line20[14];
    std::int16_t status[15] = {};
    int number = 0, line5 = 0, familyIndex = 0, folderLength = 0, line19Length = 0,
        line20Length = 0;
    programFlags.followOn = 1;
    Pllir(7, name, number, line5, flags, status, text1, text2, text3, file1, code, catalogue, title,
          file3, file2, stem, familyIndex, folderLength, folder, line19Length, line19, line20Length,
          line20);
    // Taken: the name serves, the project's folder lies on drive C and so does its plan.
    Check(StoredPositionNameFault(std::string_view(name, 16)).empty());
    Check(FolderFault(Entry(2)).empty());
    fs::path plan;
    Check(rt::host_path(Entry(2) + "PLANN", plan) == rt::kIoOk);
    Check(Inside(plan, Folders().drive));
    UnLockPosition(number, Entry(2) + '\0');
}

void ReadPlan() {
    plannf();
    if (LoadPlanFile(1) != 0) return;
    char flags[20], text1[50], text2[50], text3[34], name[16], code[5];
    std::int16_t status[15] = {};
    float reals[15] = {};
    for (int p = 1; p <= kor_pos.records && p <= 20; ++p) {
        Plrr(p, 0, flags, status, reals, text1, text2, text3, name, code);
        std::memcpy(compos.name, name, 16);
        fuzz::Run([] { RunNextAction(rt::fixed("AUSG", 30), 30); });
        CheckHandedOn(std::string_view(name, 16));
    }
    ReleasePlanFile(1);
}

void JudgeAndResolve(std::string_view text) {
    const std::size_t cut = std::min<std::size_t>(text.find('\n'), text.size());
    const std::string folder(text.substr(0, std::min<std::size_t>(cut, 80)));
    const std::string name(text.substr(std::min(cut + 1, text.size()), 16));
    // A folder that passes the judgement lies on the drive wherever it resolves (one that does
    // not resolve, such as ".\\", reaches nothing: its files cannot be opened and say so).
    if (FolderFault(folder).empty()) {
        fs::path host;
        if (rt::host_path(folder, host) != rt::kIoOk) return;
        Check(Inside(host, Folders().drive));
        if (FileNameFault(name).empty()) {
            std::string full = std::string(rt::trimmed(folder));
            if (full.back() != '\\' && full.back() != '/' && full.back() != ':') full += '\\';
            if (rt::host_path(full + std::string(rt::trimmed(name)), host) != rt::kIoOk) return;
            Check(Inside(host, Folders().drive));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const Layout& l = Folders();
    static const bool quiet = [] {
        // Nothing is started or brought to the front: the chain only records.
        ChainServices s;
        s.foreground = [] {};
        s.viewerWindow = [](const std::string&) { return 0; };
        s.start = [](const std::vector<std::string>& argv, bool) {
            started.push_back(argv);
            return 0;
        };
        SetChainServices(s);
        return true;
    }();
    (void)quiet;
    started.clear();
    const int choice = data[0] % 4;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    ResetAllgpf();
    ResetCommal();
    ResetCompos();
    ResetComdru();
    ResetKorPos();
    SetEntry(1, "C:\\KORVANE\\VRAKO\\");
    SetEntry(2, "C:\\KORVANE\\W1\\D1\\");
    SetEntry(4, "C:\\KORVANE\\VRAKO\\");
    std::memcpy(allgpf.catalogue, "K.731", 5);
    const auto write = [&](const fs::path& file, std::string_view bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    std::string table(58 * 667, ' ');
    table.replace(58 * 666, 58, "VRAKO1      VRAKO2      " + std::string(34, ' '));
    write(l.work / "pronamew", table);
    write(l.drive / "KORVANE" / "cpr00000.000",
          "$NAME:             Projekt\r\n$PFAD:             W1\\\r\n");
    switch (choice) {
        case 0:
            write(l.work / "arbi", input);
            fuzz::Run(ReadArbi);
            break;
        case 1:
            write(l.data / "PLANN", input);
            fuzz::Run(ReadPlan);
            break;
        case 2:
            write(l.drive / "KORVANE" / "cpr00000.000", input);
            std::memcpy(compos.name, "POS1            ", 16);
            fuzz::Run([] { RunNextAction(rt::fixed("AUSG", 30), 30); });
            CheckHandedOn("POS1");
            break;
        default:
            JudgeAndResolve(input);
            break;
    }
    CheckBesideEmpty();
    ResetKorPos();
    return 0;
}
