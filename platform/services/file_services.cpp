// File dates, copies, write protection and the page-numbering settings of the batch list.
#include "platform/services/file_services.h"

#include <ctime>
#include <filesystem>

#include "platform/services/settings.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/io_status.h"

// An empty name and a failed time query both give 25 blanks, so the caller gets a field of the
// same width either way.
void modify_date(std::string_view fileName, std::string& date) {
    std::time_t when = 0;
    const std::string_view name = services::CallerText(fileName);
    if (name.empty() || rt::modification_time(name, when) != rt::kIoOk) {
        date = std::string(25, ' ');
        return;
    }
    std::tm local{};
    localtime_r(&when, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
    // The format yields 19 characters, such as "05/03/2024 14:07:09", so six blanks follow.
    date = rt::fixed(text, 25);
}

// The source is tested before the target, so when both are unusable the status describes the
// source.
void copyf(std::string_view source, std::string_view target, int& status,
           rt::Durability durability) {
    const std::string_view from = services::CallerText(source);
    const std::string_view to = services::CallerText(target);
    if (from.empty() || to.empty()) {
        status = rt::kIoBadName;
        return;
    }
    // Each name resolved once: the tests here and the copy use what the resolution saw.
    const rt::ResolvedName fromName = rt::resolve_name(from);
    // Whatever stops the source from resolving, and a folder given as source, is reported as file
    // not found; the target below keeps its own status.
    if (fromName.status != rt::kIoOk ||
        !std::filesystem::is_regular_file(fromName.file)) {
        status = rt::kIoFileNotFound;
        return;
    }
    const rt::ResolvedName toName = rt::resolve_name(to);
    if (toName.status != rt::kIoOk) {
        status = toName.status;
        return;
    }
    status = rt::copy_file(fromName, toName, durability);
}

// Answers 1 whenever the name is empty or cannot be resolved, so doubt counts as write-protected.
int Is_Projekt_Schreibgeschuzt(std::string_view planFile) {
    const std::string_view name = services::CallerText(planFile);
    if (name.empty()) return 1;
    // The statuses that the resolution of the name saw: of the file, else of its folder.
    const rt::ResolvedName there = rt::resolve_name(name);
    if (there.status != rt::kIoOk) return 1;
    // An existing file decides alone; its folder is looked at only when the file is absent.
    if (std::filesystem::exists(there.file))
        return rt::is_read_only(there.host, there.file.permissions()) ? 1 : 0;
    const std::filesystem::path folder = there.host.parent_path();
    if (!folder.empty() && std::filesystem::is_directory(there.folder))
        return rt::is_read_only(folder, there.folder.permissions()) ? 1 : 0;
    std::error_code ec;
    // Reached when the resolution saw no folder: the disk is asked again, and the error code turns
    // a failed query into "protected" instead of an exception.
    if (!std::filesystem::is_directory(folder, ec)) return 1;
    return rt::is_read_only(folder) ? 1 : 0;
}

// Any value of read other than 0 and 1 does nothing and leaves both arguments as they were.
void RW_Page_dbs(int read, int& on, int& page) {
    if (read == 1) {
        on = services::SettingInt("PageNumbering", 0);
        page = services::SettingInt("FirstPage", 1);
    } else if (read == 0) {
        services::WriteSetting("PageNumbering", std::to_string(on));
        services::WriteSetting("FirstPage", std::to_string(page));
    }
}
