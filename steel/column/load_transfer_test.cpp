// The load-transfer test and the chaining of the steel column (load_transfer_test.h). The tree
// test, the bind tables and the reaction records belong to the load-transfer data library; the
// message texts 1120, 1121, 1122, 1200 and 1201 come from the message file "Ladvotra.deu" of the
// work folder (lines "nnnn text", code page 850). The chain marker "Arb_LW" in the work folder
// names the position that started a chain, so that the user is asked once per chain.
#include "steel/column/load_transfer_test.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lib/maskui/window_setup.h"
#include "lib/project/chain.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/followon_position.h"
#include "lib/project/loadcomm.h"
#include "lib/project/path_table.h"
#include "lib/project/plan_file.h"
#include "lib/project/position_files.h"
#include "lib/projectui/project_dialogs.h"
#include "platform/loadtransfer/load_data.h"
#include "platform/services/locks.h"
#include "platform/services/programs.h"
#include "platform/window/program_window.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRef = kBindReferenceSize;
constexpr const char* kMarker = "Arb_LW";
constexpr const char* kMessages = "Ladvotra.deu";

std::string Text(const char* s, std::size_t n) {
    return std::string(rt::trimmed(std::string_view(s, strnlen(s, n))));
}

// Path-table entry 2 followed by the name of this position's file of index k.
std::string OwnFile(int k) {
    char folder[80];
    int length = 0;
    GetPathEntry(2, length, folder, sizeof folder);
    char name[14];
    Posnsr(compos.number, k, name);
    return std::string(folder, static_cast<std::size_t>(std::clamp(length, 0, 80))) +
           Text(name, 14);
}

// A file of the work folder (the current folder) by its name, found without regard to case.
fs::path WorkFile(const char* name) {
    const auto found = rt::find_entry(fs::current_path(), name);
    return found ? *found : fs::current_path() / name;
}

// Text n of the message file; empty with found = false when the file or the text is missing.
std::string MessageText(int n, bool& fileFound) {
    std::ifstream in(WorkFile(kMessages), std::ios::binary);
    fileFound = static_cast<bool>(in);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 4 && std::all_of(line.begin(), line.begin() + 4, ::isdigit) &&
            std::stoi(line.substr(0, 4)) == n)
            return line.size() > 5 ? line.substr(5) : std::string();
    }
    return {};
}

int Box(const std::string& title, const std::string& text, korvane::window::MessageBoxIcon icon,
        korvane::window::MessageBoxButtons buttons = korvane::window::MessageBoxButtons::Ok) {
    korvane::window::MessageBoxRequest request;
    request.title = title;
    request.text = text;
    request.icon = icon;
    request.buttons = buttons;
    return korvane::window::programWindow().messageBox(request);
}

bool MessagesMissing(bool fileFound) {
    if (fileFound) return false;
    Box("Warning", "Dynamic link library \"Ladvotra.deu\" was not found !",
        korvane::window::MessageBoxIcon::Warning);
    return true;
}

// This run's lock on the position goes on every way out of the test.
void ReleaseLock() {
    char folder[80];
    int length = 0;
    GetPathEntry(2, length, folder, sizeof folder);
    UnLockPosition(compos.number,
                   std::string(folder, static_cast<std::size_t>(std::clamp(length, 0, 80))) +
                       std::string(1, '\0'));
}

// The end of the program after a message: nothing handed over.
[[noreturn]] void EndAfterMessage() {
    ReleaseLock();
    Endmsk();
    Set_QXMan_Event();
    rt::end_program(0);
}

// An error of the test ends the program after its message.
[[noreturn]] void Fail(const char* label, int status) {
    ShowLoadTransferMessage(1, label, static_cast<int32_t>(std::strlen(label)), status, "", "", 0,
                            0);
    EndAfterMessage();
}

struct Names {
    char name[18] = {};
    char kind = ' ';
    int length = 0;
};
Names NameOf(const char* reference) {
    Names n;
    std::memset(n.name, ' ', 17);
    int position = 0, project = 0;
    n.length = Get_Position_Name(reference, n.name, n.kind, position, project);
    return n;
}

// The drive and the project number of a reference: its first character, and "(i4)" from
// column 13 up to the next backslash.
bool ProjectOf(const std::string& reference, char& drive, int& number) {
    if (reference.size() < 13) return false;
    drive = reference[0];
    const std::size_t end = reference.find('\\', 12);
    const std::string digits = reference.substr(12, end == std::string::npos ? 4 : end - 12);
    try {
        number = std::stoi(digits);
    } catch (...) {
        return false;
    }
    return true;
}

bool SwitchProject(const std::string& reference) {
    // A position of the current project: nothing to switch.
    char current[80];
    int length = 0;
    GetPathEntry(2, length, current, sizeof current);
    const std::string folder(current, static_cast<std::size_t>(std::clamp(length, 0, 80)));
    const std::size_t cut = reference.find_last_of('\\');
    fs::path a, b;
    if (!folder.empty() && cut != std::string::npos &&
        rt::host_path(reference.substr(0, cut + 1) + "x", a) == 0 &&
        rt::host_path(folder + "x", b) == 0 && a.lexically_normal() == b.lexically_normal())
        return true;
    char drive = 'C';
    int number = 0;
    if (!ProjectOf(reference, drive, number)) return false;
    const char driveText[3] = {drive, ':', '\0'};
    return StoreProjectChoice(driveText, "", number) == 1;
}

}  // namespace

int32_t ComparePositionPaths(const char* a, const char* b) {
    const std::string x = Text(a, kRef), y = Text(b, kRef);
    const std::size_t ia = x.find_last_of('\\'), ib = y.find_last_of('\\');
    if (ia != ib) return 1;
    // The folders and the position file up to and including its ".": "dat" + four digits +
    // "."; letters without regard to case, as the system's names.
    constexpr std::size_t kPlaces = 8;
    const std::size_t n = (ia == std::string::npos ? 0 : ia + 1) + kPlaces;
    const std::string a8 = x.substr(0, n), b8 = y.substr(0, n);
    if (a8.size() != b8.size()) return 1;
    for (std::size_t k = 0; k < a8.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(a8[k])) !=
            std::toupper(static_cast<unsigned char>(b8[k])))
            return 1;
    return 0;
}

void ShowLoadTransferMessage(int32_t kind, const char* label, int32_t labelLength, int32_t status,
                             const char* name1, const char* name2, int32_t length1,
                             int32_t length2) {
    if (status == 0) return;
    const std::string head(label, static_cast<std::size_t>(std::max(labelLength, 0)));
    bool found = false;
    if (kind == 1) {
        MessageText(0, found);
        MessagesMissing(found);
        const char* text = status == -15  ? "Project or disk cannot be open!"
                           : status == -4 ? "File cannot be open!"
                           : status == -3 ? "Old version of file!"
                           : status == -2 ? "Index is out of range!"
                           : status == -1 ? "No enough available memory or disk space!"
                                          : "";
        Box("Error by Test of Loadtransfer", head + "\n\r" + text,
            korvane::window::MessageBoxIcon::Error);
        return;
    }
    const int n = status == -12 ? 1122 : status == -10 ? 1121 : 1120;
    std::string text = MessageText(n, found);
    if (MessagesMissing(found)) text.clear();
    if (found && text.empty()) {
        Box("Warning", "String was not found !", korvane::window::MessageBoxIcon::Warning);
    }
    // The "%" places take the two names.
    const std::string names[2] = {
        std::string(name1, static_cast<std::size_t>(std::max(length1, 0))),
        std::string(name2, static_cast<std::size_t>(std::max(length2, 0)))};
    for (const std::string& name : names) {
        const std::size_t at = text.find('%');
        if (at == std::string::npos) break;
        text.replace(at, 1, std::string(rt::trimmed(name)));
    }
    Box("Warnung", head + "\n" + text, korvane::window::MessageBoxIcon::Warning);
}

int32_t AskLoadTransferQuestion() {
    bool found = false;
    std::string question = MessageText(1201, found);
    std::string caption = MessageText(1200, found);
    if (MessagesMissing(found)) question.clear(), caption.clear();
    if (question.empty() || caption.empty()) question = caption = "String was not found !";
    return Box(caption, question, korvane::window::MessageBoxIcon::Question,
               korvane::window::MessageBoxButtons::YesNo) == korvane::window::answer::Yes
               ? 1
               : 0;
}

void ChainToBoundPosition(const char* target, const char* other, const char* programName) {
    // The other position takes part only through the tree test that named both.
    (void)other;
    const Names t = NameOf(target);
    // 2. Asked once per chain: the marker names the position that started it.
    if (!fs::exists(WorkFile(kMarker))) {
        if (AskLoadTransferQuestion() != 1) EndAfterMessage();
        std::ofstream out(WorkFile(kMarker), std::ios::binary | std::ios::trunc);
        const Names own = NameOf(OwnFile(16).c_str());
        out << std::string(own.name, 17) << "\r\n";
        if (!out) Fail("Error \"11b\"", -4);
    }
    const std::string T = Text(target, kRef);
    // 3. A position of the sibling family: its kernel runs in place.
    if (t.kind == 'C') {
        char title[51] = {}, program[32] = {};
        int flags = 0;
        Get_Program_Name(std::string(1, t.kind).c_str(), title, program, flags);
        std::string p = Text(program, 31);
        const std::size_t end = p.find_last_of("EXex");
        if (end != std::string::npos) p = p.substr(0, end);
        char project[64] = {};
        Get_Project_Name(target, project);
        const std::string command = p + " /n /c " + T.substr(0, 2) + "|" + Text(project, 64) + "|" +
                                    Text(t.name, 17) + std::string(1, '\0');
        Run_Marsenta_Rechenkern(command);
        return;
    }
    // 4. A position of this suite: save the hand-over file there, write the return file, make
    // its project current and hand over to its program.
    const std::size_t cut = T.find_last_of('\\');
    if (cut == std::string::npos || T.size() < cut + 8) Fail("Error \"12\"", -4);
    const std::string folder = T.substr(0, cut + 1);
    int number = 0;
    try {
        number = std::stoi(T.substr(cut + 4, 4));
    } catch (...) {
        Fail("Error \"12\"", -4);
    }
    char saved[14], back[14];
    Posnsr(number, 30, saved);
    Posnsr(number, 31, back);
    fs::path savedHost, backHost;
    std::error_code ec;
    if (rt::host_path(folder + Text(saved, 14), savedHost) != 0 ||
        (fs::copy_file(WorkFile("ARBI"), savedHost, fs::copy_options::overwrite_existing, ec), ec))
        Fail("Error \"12\"", -4);
    {
        if (rt::host_path(folder + Text(back, 14), backHost) != 0) Fail("Error \"13\"", -4);
        std::ofstream out(backHost, std::ios::binary | std::ios::trunc);
        out << rt::fixed(OwnFile(1), 80) << "\r\n"
            << rt::fixed(Text(programName, 31), 80) << "\r\n";
        if (!out) Fail("Error \"13\"", -4);
    }
    if (!SwitchProject(T)) Fail("Error \"14\"", -15);
    // The target's plan record, its catalogue number and program.
    constexpr int kPlanUnit = 3;
    rt::OpenOptions plan;
    plan.status = rt::OpenStatus::Old;
    plan.form = rt::Form::Unformatted;
    plan.access = rt::Access::Direct;
    plan.recordLength = 400;
    fs::path planHost;
    if (rt::host_path(folder + "plann", planHost) != 0 ||
        rt::open_unit(kPlanUnit, planHost.string(), plan) != rt::kIoOk)
        Fail("Error \"15\"", -4);
    char flags[20], text1[50], text2[50], text3[34], name[16], family[5];
    std::int16_t status[15] = {};
    float reals[15] = {};
    Plrr(number, kPlanUnit, flags, status, reals, text1, text2, text3, name, family);
    rt::close_unit(kPlanUnit);
    char file1[14], file2[14], file3[14];
    Posnsr(number, 1, file1);
    Posnsr(number, 2, file2);
    Posnsr(number, 3, file3);
    char catalogue[7] = {'K', '.', family[2], family[3], family[4], ' ', '\0'};
    char title[51] = {}, program[32] = {};
    int programFlags = 0;
    if (Get_Program_Name(catalogue, title, program, programFlags) == 0) Fail("Error \"17\"", -4);
    // The hand-over file for the target, its folder the target's data folder.
    char stem[14];
    std::memset(stem, ' ', 14);
    std::memcpy(stem, file1, 8);
    char line19[80], line20[14];
    std::memset(line19, ' ', sizeof line19);
    std::memset(line20, ' ', sizeof line20);
    const std::string next = Text(program, 31);
    std::memcpy(line19, next.data(), std::min<std::size_t>(next.size(), 80));
    const std::string titleText = rt::fixed(Text(title, 50), 50);
    std::string folderText = rt::fixed(folder, 80);
    Plsir(commal.unitWork, name, number, 1, flags, status, reals, text1, text2, text3, file1,
          family, catalogue, titleText.c_str(), file3, file2, stem, 1, 2,
          static_cast<int>(folder.size()), folderText.c_str(), static_cast<int>(next.size()),
          line19, line20);
    rt::close_unit(commal.unitWork);
    ReleaseLock();
    Endmsk();
    Chai30(rt::fixed(next, 30));
}

void Projtest(const char* programName, int32_t mode) {
    if (mode == 1) {
        // 1. The return file of a run made for another position.
        fs::path host;
        if (rt::host_path(OwnFile(31), host) != 0 || !fs::exists(host)) return;
        std::vector<std::string> lines;
        {
            std::ifstream in(host, std::ios::binary);
            for (std::string l; std::getline(in, l);) {
                if (!l.empty() && l.back() == '\r') l.pop_back();
                lines.push_back(l);
            }
        }
        std::error_code ec;
        fs::remove(host, ec);
        if (lines.size() < 2) return;
        // 2. Back to the calling position's project.
        if (!SwitchProject(std::string(rt::trimmed(lines[0])))) Fail("Error \"10\"", -15);
        // 3. Its saved hand-over file becomes "ARBI" again, and its program runs again.
        fs::path saved;
        if (rt::host_path(OwnFile(30), saved) != 0 || !fs::exists(saved)) return;
        fs::copy_file(saved, WorkFile("ARBI"), fs::copy_options::overwrite_existing, ec);
        if (ec) Fail("Error \"11\"", -4);
        fs::remove(saved, ec);
        ReleaseLock();
        Endmsk();
        Chai30(rt::fixed(rt::trimmed(lines[1]), 30));
    }
    if (mode != 0) return;
    for (;;) {
        // 1. The tree of bound positions.
        const std::string P = OwnFile(16);
        char R1[kRef + 1] = {}, R2[kRef + 1] = {};
        const int code = CheckTree(P.c_str(), R1, R2);
        Names n2 = NameOf(R2);
        const Names n1 = NameOf(R1);
        // 2. Back at the start of a chain: the marker goes.
        if ((code == 0 || code == -4 || code == -10 || code == -12) &&
            fs::exists(WorkFile(kMarker))) {
            std::ifstream in(WorkFile(kMarker), std::ios::binary);
            std::string marked;
            std::getline(in, marked);
            in.close();
            marked = rt::fixed(marked.substr(0, std::min<std::size_t>(marked.size(), 17)), 17);
            const Names own = NameOf(P.c_str());
            if (marked == std::string(own.name, 17)) {
                std::error_code ec;
                fs::remove(WorkFile(kMarker), ec);
            }
        }
        // 3. By the code of the test.
        if (code == -4 || code == -10 || code == -12) {
            if (code != -4) n2 = NameOf(P.c_str());
            ShowLoadTransferMessage(2, "", 0, code, n1.name, n2.name, n1.length, n2.length);
            EndAfterMessage();
        }
        if (code == -11) {
            ChainToBoundPosition(R1, R2, programName);
            if (n1.kind == 'C') continue;
            return;
        }
        if (code != -13) return;
        // -13: the bound loads of R2 that come from R1 take R1's present reactions.
        int n = 0;
        if (const int st = InitBindData(R2, 1, n); st != 0) Fail("Error \"1-1\"", st);
        if (const int st = LoadBindSerializeData(1); st != 0) Fail("Error \"2\"", st);
        std::vector<LoadType> entries(static_cast<std::size_t>(n));
        std::vector<std::string> references(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            unsigned char record[kBindRecordSize];
            char reference[kRef + 1] = {};
            if (const int st = GetIBindStructData(i, record); st != 0) Fail("Error \"3\"", st);
            if (const int st = GetIPathName(i, reference); st != 0) Fail("Error \"4\"", st);
            std::memcpy(&entries[static_cast<std::size_t>(i)], record, kBindRecordSize);
            references[static_cast<std::size_t>(i)] = Text(reference, kRef);
        }
        LoadBindFree();
        char r1File[kRef + 1] = {};
        Get_Position_File(R1, r1File);
        const std::string source = Text(r1File, kRef) + ".017";
        char projectFolder[80];
        int folderLength = 0;
        GetPathEntry(2, folderLength, projectFolder, sizeof projectFolder);
        for (int i = 0; i < n; ++i) {
            LoadType& e = entries[static_cast<std::size_t>(i)];
            const std::string stored = references[static_cast<std::size_t>(i)];
            const std::string full =
                std::string(projectFolder,
                            static_cast<std::size_t>(std::clamp(folderLength, 0, 80))) +
                stored;
            if (e.loadNumber <= 0 || ComparePositionPaths(full.c_str(), source.c_str()) != 0)
                continue;
            int handle = 0;
            if (const int st = LoadSerializeData(1, source.c_str(), handle); st != 0)
                Fail("Error \"5\"", st);
            double value = 0;
            const int st = LoadGetReactionValue(e.support, e.load, e.component, value, handle);
            LoadFreeData(handle);
            if (st != 0) Fail("Error \"6\"", st);
            e.value = value;
        }
        if (const int st = InitBindData(R2, 0, n); st != 0) Fail("Error \"1-1\"", st);
        for (int i = 0; i < n; ++i) {
            if (const int st = SetIPathName(i, references[static_cast<std::size_t>(i)].c_str());
                st != 0)
                Fail("Error \"7\"", st);
            unsigned char record[kBindRecordSize];
            std::memcpy(record, &entries[static_cast<std::size_t>(i)], kBindRecordSize);
            if (const int st = SetIBindStructData(i, record); st != 0) Fail("Error \"8\"", st);
        }
        if (const int st = LoadBindSerializeData(0); st != 0) Fail("Error \"8-1\"", st);
        LoadBindFree();
        if (ComparePositionPaths(P.c_str(), R2) != 0) {
            ChainToBoundPosition(R2, R1, programName);
            if (n2.kind != 'C') return;
        }
    }
}
