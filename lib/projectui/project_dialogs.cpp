// The project dialogs 113 and 114, the routines that read a project's name and number and
// store the choice of another project, the temporary-save question and the project-change lock.
// The dialogs are shown through the program window's front end, which returns the item values
// at the end: a combo box gives the chosen entry's index (or its text).
#include "lib/projectui/project_dialogs.h"

#include "lib/project/path_table.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/maskui/window_setup.h"
#include "lib/project/allgpf.h"
#include "platform/resources/resources.h"
#include "platform/services/messages.h"
#include "platform/window/program_window.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/text_file.h"

namespace fs = std::filesystem;
namespace kw = korvane::window;

ProjectDialogWords projectDialogWords;

namespace {

// The first line of a text file given by its system name, without its line end.
bool ReadFirstLine(const std::string& systemName, std::string& line) {
    fs::path host;
    if (rt::host_path(systemName, host) != 0) return false;
    std::ifstream in(host, std::ios::binary);
    if (!in) return false;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return true;
}

// name = at most 37 characters of the text, blank-padded, with the closing zero at 38.
void PutProjectName(const std::string& text, char* name) {
    std::memset(name, ' ', kProjectNameLength - 1);
    std::memcpy(name, text.data(), std::min<std::size_t>(text.size(), kProjectNameLength - 1));
    name[kProjectNameLength - 1] = '\0';
}

std::string ProjectFolder(char drive, int n) {
    return std::string(1, drive) + ":\\KORVANE\\W" + std::to_string(n) + "\\";
}

// The current data folder of the window module; path entry 2 until the window module has one.
std::string CurrentDataFolder() {
    if (!windowModule.dataFolder.empty()) return windowModule.dataFolder;
    const int n = std::clamp<int>(allgpf.pathLength[1], 0, 80);
    return std::string(allgpf.pathText[1], static_cast<std::size_t>(n));
}

// The entry of a combo box that the dialog returned: an index, or the text of an entry; -1 none.
int ChosenEntry(const kw::DialogResult& result, int item, const std::vector<std::string>& entries) {
    const auto it = result.values.find(item);
    if (it == result.values.end() || it->second.empty()) return -1;
    const std::string& v = it->second;
    bool digits = true;
    for (char c : v) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (digits) {
        const int k = std::atoi(v.c_str());
        return k >= 0 && k < static_cast<int>(entries.size()) ? k : -1;
    }
    for (std::size_t k = 0; k < entries.size(); ++k)
        if (rt::equal_ignore_case(entries[k], v)) return static_cast<int>(k);
    return -1;
}

std::string DriveEntry(char d) { return std::string("[-") + d + "-]"; }

}  // namespace

int ReadProjectFromFolder(const std::string& folder, char* driveText, char* name, int& number) {
    std::string f = folder.substr(0, folder.find('\0'));
    while (!f.empty() && f.back() == ' ') f.pop_back();
    if (f.empty()) return 0;
    driveText[0] = f[0];
    driveText[1] = ':';
    driveText[2] = '\0';
    // The project's number: the digits after "\W".
    number = 0;
    for (std::size_t k = 0; k + 1 < f.size(); ++k)
        if (f[k] == '\\' && (f[k + 1] == 'W' || f[k + 1] == 'w')) {
            std::size_t j = k + 2;
            if (j >= f.size() || !std::isdigit(static_cast<unsigned char>(f[j]))) continue;
            while (j < f.size() && std::isdigit(static_cast<unsigned char>(f[j])))
                number = number * 10 + (f[j++] - '0');
            break;
        }
    // The name file sits in the project folder: the data folder without its last part "D1\".
    std::string projectFolder = f;
    if (!projectFolder.empty() && projectFolder.back() == '\\') projectFolder.pop_back();
    const std::size_t cut = projectFolder.rfind('\\');
    projectFolder = cut == std::string::npos ? std::string() : projectFolder.substr(0, cut + 1);
    std::string line;
    if (!ReadFirstLine(projectFolder + "$.NAM", line)) return 0;
    PutProjectName(line, name);
    return 1;
}

int ReadControlFileProject(char* driveText, char* name, int& number) {
    fs::path host;
    if (rt::host_path("rechnen", host) != 0) return 0;
    std::ifstream in(host, std::ios::binary);
    if (!in) return 0;
    unsigned char length[2] = {};
    in.seekg(260);
    in.read(reinterpret_cast<char*>(length), 2);
    if (!in) return 0;
    const int n = std::min(length[0] | (length[1] << 8), 50);
    std::string folder(static_cast<std::size_t>(n), ' ');
    in.read(folder.data(), n);
    if (!in) return 0;
    return ReadProjectFromFolder(folder, driveText, name, number);
}

int ReadProjectNameOnDrive(const char* driveText, int n, char* name) {
    std::string line;
    if (!ReadFirstLine(ProjectFolder(driveText[0], n) + "$.NAM", line)) return 0;
    // The dialogs take 850 texts and convert them where they are shown.
    PutProjectName(line, name);
    return 1;
}

int StoreProjectChoice(const char* driveText, const char* /*name*/, int n) {
    const std::string folder = ProjectFolder(driveText[0], n) + "D1\\";
    // Record 6 of "rechnen": the folder's length and its characters, blank-padded.
    fs::path control;
    if (rt::host_path("rechnen", control) != 0) return 0;
    {
        std::fstream io(control, std::ios::binary | std::ios::in | std::ios::out);
        if (!io) return 0;
        std::string record(52, ' ');
        const auto len = static_cast<std::uint16_t>(folder.size());
        record[0] = static_cast<char>(len & 0xff);
        record[1] = static_cast<char>(len >> 8);
        record.replace(2, folder.size(), folder);
        io.seekp(260);
        io.write(record.data(), static_cast<std::streamsize>(record.size()));
        io.flush();
        if (!io) return 0;
    }
    windowModule.dataFolder = folder;
    // The name list "\korvane\p1w\nampr.txt" of the current drive (the one the start routine
    // reads): the folder as line 1, lines 2 and 3 kept; written whole and renamed into place.
    fs::path names;
    if (rt::host_path(CurrentDrivePrefix() + "\\korvane\\p1w\\nampr.txt", names) != 0) return 0;
    std::ifstream in(names, std::ios::binary);
    if (!in) return 0;
    std::string lines[3];
    for (std::string& line : lines) {
        std::getline(in, line);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
            line.pop_back();
    }
    in.close();
    lines[0] = folder;
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return rt::write_file_atomic(names, bytes) == rt::kIoOk ? 1 : 0;
}

bool DriveReady(char letter) {
    const auto folder = rt::drive_folder(letter);
    std::error_code ec;
    return folder && fs::is_directory(*folder, ec);
}

std::vector<char> DrivesWithProjects() {
    std::vector<char> drives;
    for (char d = 'C'; d <= 'Z'; ++d) {
        if (!DriveReady(d)) continue;
        for (int n = 1; n <= kMaxProjectNumber; ++n)
            if (rt::file_exists(ProjectFolder(d, n) + "D1\\PLANN")) {
                drives.push_back(d);
                break;
            }
    }
    return drives;
}

std::vector<int> ProjectsOnDrive(char letter) {
    std::vector<int> projects;
    const char drive[3] = {letter, ':', '\0'};
    char name[kProjectNameLength];
    for (int n = 1; n <= kMaxProjectNumber; ++n)
        if (ReadProjectNameOnDrive(drive, n, name)) projects.push_back(n);
    return projects;
}

int SelectProjectDlgProc() {
    ProjectDialogWords& w = projectDialogWords;
    // 1. The drives that hold a project with a plan file.
    const std::vector<char> drives = DrivesWithProjects();
    std::vector<std::string> driveEntries;
    int drive = -1;
    for (std::size_t k = 0; k < drives.size(); ++k) {
        driveEntries.push_back(DriveEntry(drives[k]));
        if (std::toupper(static_cast<unsigned char>(w.shown.drive[0])) == drives[k])
            drive = static_cast<int>(k);
    }
    // 2. The projects of the shown drive, the shown project selected; 3. the projects of another
    // drive when the drive's selection changed, the first selected. The front end shows a dialog
    // at a time, so a changed drive shows the dialog again with that drive's projects.
    int project = -1;
    bool first = true;
    for (;;) {
        const char letter = drive >= 0 ? drives[static_cast<std::size_t>(drive)] : w.shown.drive[0];
        w.projectList = drive >= 0 ? ProjectsOnDrive(letter) : std::vector<int>();
        std::vector<std::string> projectEntries;
        const char driveText[3] = {letter, ':', '\0'};
        for (int n : w.projectList) {
            char name[kProjectNameLength];
            ReadProjectNameOnDrive(driveText, n, name);
            projectEntries.emplace_back(
                name, rt::trimmed_length(std::string_view(name, kProjectNameLength - 1)));
        }
        if (first) {
            for (std::size_t k = 0; k < w.projectList.size(); ++k)
                if (w.projectList[k] == w.shown.number) project = static_cast<int>(k);
            if (drive < 0) project = -1;
        } else {
            project = projectEntries.empty() ? -1 : 0;
        }
        kw::DialogRequest request;
        request.templateId = korvane::resources::kSelectProjectDialog;
        request.lists[1010] = driveEntries;
        request.lists[1011] = projectEntries;
        request.values[1010] = drive >= 0 ? std::to_string(drive) : std::string();
        request.values[1011] = project >= 0 ? std::to_string(project) : std::string();
        const kw::DialogResult result = kw::programWindow().dialog(request);
        if (result.result != 1) return 0;  // button 2 or the close box
        const int chosenDrive = ChosenEntry(result, 1010, driveEntries);
        if (chosenDrive >= 0 && chosenDrive != drive) {
            drive = chosenDrive;
            first = false;
            continue;
        }
        // 4. OK: the chosen drive, project name and number; nothing selected chooses nothing.
        const int chosenProject = ChosenEntry(result, 1011, projectEntries);
        if (drive < 0 || chosenProject < 0) return 0;
        w.chosen.drive[0] = drives[static_cast<std::size_t>(drive)];
        w.chosen.drive[1] = ':';
        w.chosen.drive[2] = '\0';
        PutProjectName(projectEntries[static_cast<std::size_t>(chosenProject)], w.chosen.name);
        w.chosen.number = w.projectList[static_cast<std::size_t>(chosenProject)];
        return 1;
    }
}

int CurrentProjectDlgProc() {
    ProjectDialogWords& w = projectDialogWords;
    // 1. The shown project from the current data folder; empty items when it cannot be read.
    w.shown = ProjectWords{};
    const bool known = ReadProjectFromFolder(CurrentDataFolder(), w.shown.drive, w.shown.name,
                                             w.shown.number) == 1;
    if (!known) w.shown = ProjectWords{};
    for (;;) {
        kw::DialogRequest request;
        request.templateId = korvane::resources::kCurrentProjectDialog;
        request.values[1010] = w.shown.drive[0] ? std::string(w.shown.drive) : std::string();
        request.values[1009] =
            w.shown.drive[0] ? std::string(w.shown.name, rt::trimmed_length(std::string_view(
                                                             w.shown.name, kProjectNameLength - 1)))
                             : std::string();
        const kw::DialogResult result = kw::programWindow().dialog(request);
        // 2. OK and cancel.
        if (result.result == 1) return 1;
        if (result.result != 3) return 0;
        // 3. The change button, disabled while the project may not be changed.
        if (windowModule.projectChangeLock != 0) continue;
        if (SelectProjectDlgProc() != 0) w.shown = w.chosen;
    }
}

int ProjectCommand() {
    char drive[3] = {};
    char name[kProjectNameLength] = {};
    int number = 0;
    const bool known = ReadProjectFromFolder(CurrentDataFolder(), drive, name, number) == 1;
    if (CurrentProjectDlgProc() == 0 || windowModule.projectChangeLock != 0) return 0;
    const ProjectWords& shown = projectDialogWords.shown;
    if (shown.drive[0] == '\0' || shown.number == 0) return 0;
    if (known &&
        std::toupper(static_cast<unsigned char>(drive[0])) ==
            std::toupper(static_cast<unsigned char>(shown.drive[0])) &&
        number == shown.number)
        return 0;  // the current project again: nothing changes
    // A failed store is still a project change for the worker, which reads the files again.
    StoreProjectChoice(shown.drive, shown.name, shown.number);
    return 1;
}

int ShowTemporarySaveDialog() { return TemporarySpeichernDlg() != 0 ? 1 : 0; }

void SetStoreLockFlag(int flag) {
    if (flag == 0 || flag == 1) windowModule.projectChangeLock = flag;
}
