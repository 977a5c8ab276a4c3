// The path table's entries and the project folder of the catalogue (see path_table.h).
#include "lib/project/path_table.h"

#include "lib/project/allgpf.h"
#include "lib/project/file_opener.h"
#include "lib/project/name_checks.h"
#include "platform/window/program_window.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/io_status.h"
#include "runtime/fixed_text.h"
#include "runtime/units.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

void GetPathEntry(int i, int& length, char* text, int textSize) {
    if (i < 1 || i > 10) return;
    const int n = std::clamp(textSize, 0, 80);
    std::memcpy(text, allgpf.pathText[i - 1], static_cast<std::size_t>(n));
    length = allgpf.pathLength[i - 1];
}

std::string PathEntryFile(int i, std::string_view name) {
    std::string full;
    if (i >= 1 && i <= 10)
        full.assign(allgpf.pathText[i - 1],
                    static_cast<std::size_t>(std::clamp<int>(allgpf.pathLength[i - 1], 0, 80)));
    full = std::string(rt::trimmed(full));
    full += name;
    return full;
}

void SetPathEntry(int i, int length, const char* text, int textSize) {
    if (i < 1 || i > 10) return;
    std::memset(allgpf.pathText[i - 1], ' ', 80);
    std::memcpy(allgpf.pathText[i - 1], text,
                static_cast<std::size_t>(std::clamp(textSize, 0, 80)));
    allgpf.pathLength[i - 1] = static_cast<int16_t>(length);
}

std::string CurrentDrivePrefix() {
    std::error_code ec;
    const std::filesystem::path here =
        std::filesystem::weakly_canonical(std::filesystem::current_path(ec), ec);
    for (char d = 'C'; d <= 'Z'; ++d) {
        const auto folder = rt::drive_folder(d);
        if (!folder) continue;
        const std::filesystem::path root = std::filesystem::weakly_canonical(*folder, ec);
        auto [r, h] = std::mismatch(root.begin(), root.end(), here.begin(), here.end());
        if (r == root.end()) return std::string(1, d) + ":";
    }
    return {};
}

namespace {

// Path entry 2, the data folder, named from its drive's root ("C:\KORVANE\W1\D1\"), blank-padded
// to 80 characters: a data folder that a program was handed relative to its work folder (or to
// the root of the current drive) is taken where it lies on its drive.
std::string DataFolderFromItsDrive() {
    const std::string entry(allgpf.pathText[1],
                            static_cast<std::size_t>(std::clamp<int>(allgpf.pathLength[1], 0, 80)));
    const std::string_view named = rt::trimmed(entry);
    const bool fromRoot = named.size() >= 3 && named[1] == ':' &&
                          (named[2] == '\\' || named[2] == '/');
    std::filesystem::path host;
    if (!fromRoot && !named.empty() && rt::host_path(named, host) == rt::kIoOk) {
        std::string folder = rt::oem(rt::system_name(host));
        if (folder.size() >= 3 && folder[1] == ':') {
            if (folder.back() != '\\') folder += '\\';
            return rt::fixed(folder, 80);
        }
    }
    return rt::fixed(entry, 80);
}

}  // namespace

void ReadCatalogProjectFolder(std::string& folder, int& length) {
    // 1. The catalogue lies in the suite folder of the project's drive.
    const std::string entry2 = DataFolderFromItsDrive();
    const std::string catalogue = entry2.substr(0, 11) + "cpr00000.000";
    const std::string projectKey = entry2.substr(11, 3);  // "W5\" or "W12"

    // 2., 3. The name of the last "$NAME:" line before the matching "$PFAD:" line.
    std::string name;
    bool found = false;
    int status = -1;
    Openan(31, status, static_cast<int>(catalogue.size()), catalogue, kOpenOld, kFormFormatted,
           kAccessSequential, 0, 0, 10);
    if (status == 0) {
        rt::rewind_unit(31);
        std::string line;
        while (rt::read_line(31, line) == rt::kIoOk) {
            line = rt::fixed(line, 128);
            if (line.compare(0, 6, "$NAME:") == 0) {
                name = std::string(rt::trimmed(line.substr(19, 40)));
            } else if (line.compare(0, 6, "$PFAD:") == 0 && line.compare(19, 3, projectKey) == 0) {
                found = true;
                break;
            }
        }
        int closeStatus = 0;
        CloseUnit(31, closeStatus);
    }

    // 4. Drive, ":\", the name and "\". Without the project in the catalogue the project's own
    // folder serves, so that the viewer is not sent to another project's folder.
    if (found && !name.empty()) {
        folder = entry2.substr(0, 1) + ":\\" + name + "\\";
        // The catalogue's name is one folder of the drive: nothing that climbs or branches.
        std::string why = FileNameFault(name);
        if (why.empty()) why = FolderFault(folder);
        if (!why.empty()) RefuseFromFile("Der Projektordner", folder, catalogue, why);
    } else {
        const std::size_t end = entry2.find('\\', 11);
        folder = entry2.substr(0, end == std::string::npos ? 14 : end + 1);
        const std::string why = FolderFault(folder);
        if (!why.empty()) RefuseFromFile("Der Projektordner", folder, "", why);
        korvane::window::MessageBoxRequest request;
        request.text = "Projekt " + folder + " nicht im Projektkatalog " + catalogue;
        request.title = "Bemerkung";
        request.icon = korvane::window::MessageBoxIcon::Information;
        korvane::window::programWindow().messageBox(request);
    }
    length = static_cast<int>(folder.size());
}
