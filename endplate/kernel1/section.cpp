// The rolled-section table of the 1.1 kernel: "profil.txt" is looked for in the current
// folder and then along the program search path, and the section keeps the name as the
// input gave it.
#include <cstdlib>
#include <filesystem>

#include "endplate/kernel1/kernel1.h"
#include "endplate/section_table.h"
#include "platform/dos/dos.h"
#include "runtime/file_names.h"

namespace endplate {
namespace {

// The table in one folder, found without regard to case; empty when it is not there.
std::string TableIn(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path dir =
        folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
    if (!std::filesystem::is_directory(dir, ec)) return {};
    auto found = rt::find_entry(dir, "profil.txt");
    if (!found || !std::filesystem::is_regular_file(dir / *found, ec)) return {};
    return (dir / *found).string();
}

}  // namespace

uint8_t ProfilWerte_V1(TProfil& pr) {
    // The current folder, then the current folder again and the folders of PATH in their
    // order. The list is kept whole; folders are separated by ";" as written for the system
    // and by ":" as the host writes its search path.
    std::string table = TableIn(dos::CurrentFolder());
    if (table.empty()) {
        const char* path = std::getenv("PATH");
        std::string list = dos::CurrentFolder() + ";" + (path != nullptr ? path : "");
        size_t start = 0;
        while (table.empty() && start <= list.size()) {
            size_t end = list.find_first_of(";:", start);
            if (end == std::string::npos) end = list.size();
            std::string folder = list.substr(start, end - start);
            if (!folder.empty()) table = TableIn(NativeName(folder));
            start = end + 1;
        }
    }
    if (table.empty()) table = "profil.txt";  // fails and gives 1
    const std::string name = pr.Name;
    uint8_t r = ProfilWerte(table, pr);
    pr.Name = name;  // the name stays as the input gave it
    return r;
}

}  // namespace endplate
