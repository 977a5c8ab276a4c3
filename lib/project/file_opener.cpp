// The file opener, on the run time's units. Besides what its callers ask of it, it guards three
// things: a full name longer than 70 characters is refused as a failed open (cutting it would
// open or delete another file); a delete never reaches outside the named folder (wildcards only
// in the last part of the name, no folder climbing); and a program that ends because a file could
// not be opened ends with a nonzero exit code.
#include "lib/project/file_opener.h"

#include <atomic>
#include <mutex>
#include <set>
#include <string>

#include "lib/project/allgpf.h"
#include "lib/project/chain.h"
#include "platform/services/messages.h"
#include "runtime/file_names.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/io_status.h"
#include "runtime/program_end.h"
#include "runtime/text_file.h"
#include "runtime/units.h"

namespace {

// The unit that the chain closes before the program ends (the catalogue file of the project).

// A wildcard name may not leave its folder: no ".." component anywhere, no wildcard before the
// last component, and, after a path-table folder, no folder part of its own.
bool DeleteStaysInFolder(std::string_view folderPart, std::string_view namePart) {
    std::string full(folderPart);
    full += namePart;
    const std::string_view trimmed = rt::trimmed(full);
    const std::size_t cut = trimmed.find_last_of("\\/");
    const std::string_view folder =
        cut == std::string_view::npos ? std::string_view() : trimmed.substr(0, cut + 1);
    const std::string_view last = cut == std::string_view::npos ? trimmed : trimmed.substr(cut + 1);
    if (!folderPart.empty() &&
        rt::trimmed(namePart).find_first_of("\\/:") != std::string_view::npos)
        return false;
    if (last.empty() || last == "." || last == "..") return false;
    if (folder.find_first_of("*?") != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= folder.size()) {
        const std::size_t end = folder.find_first_of("\\/", start);
        const std::string_view part = folder.substr(
            start, end == std::string_view::npos ? folder.size() - start : end - start);
        if (part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

// A failed open: tell the user which file and end the program.
[[noreturn]] void FailOpen(const std::string& fullName, int ioStatus) {
    std::string shown(rt::trimmed(fullName));
    shown += '\0';
    Error_Message_Openan(shown, ioStatus);
    Chaiet("ENDE ", kOpenFailureExitCode);
    rt::end_program(kOpenFailureExitCode);  // Chaiet ends the program on "ENDE "; never reached
}

}  // namespace

void Openan(int unit, int& status, int nameLength, std::string_view name, int mode, int form,
            int access, int recordLength, int pathIndex, int /*spare*/) {
    // 1. The name in an 80-character work text; the status the caller gave.
    const int length = nameLength < 0 ? 0 : (nameLength > 80 ? 80 : nameLength);
    const std::string work =
        rt::fixed(name.substr(0, std::min<std::size_t>(name.size(), length)), length);
    const int incoming = status;

    // 2. The full name: path entry pathIndex (its recorded length) and the name.
    std::string folder;
    if (pathIndex >= 1 && pathIndex <= 10) {
        int entryLength = allgpf.pathLength[pathIndex - 1];
        if (entryLength < 0) entryLength = 0;
        if (entryLength > 80) entryLength = 80;
        folder.assign(allgpf.pathText[pathIndex - 1], entryLength);
    }
    const std::string fullName = folder + work;
    if (rt::trimmed_length(fullName) > static_cast<std::size_t>(kMaxFullNameLength))
        FailOpen(fullName, rt::kIoBadName);

    // 3. Delete the matching files; the status stays as it was.
    if (mode == kOpenDelete) {
        if (DeleteStaysInFolder(folder, work)) rt::delete_matching(rt::trimmed(fullName));
        return;
    }

    // 4., 5. Does the file exist; mode 5 only asks that. The name is resolved once: the open
    // below takes the file that this look found.
    const rt::ResolvedName resolved = rt::resolve_name(rt::trimmed(fullName));
    const bool exists = resolved.status == rt::kIoOk && rt::fs::is_regular_file(resolved.file);
    if (mode == kOpenTest) {
        status = exists ? 1 : 0;
        return;
    }

    // 6., 7. Open an existing file, or a new or unknown one.
    status = 0;
    int ioStatus = 0;
    if (exists || mode == kOpenNew || mode == kOpenUnknown || mode == kOpenReplace) {
        rt::OpenOptions options;
        switch (mode) {
            case kOpenNew:
                options.status = rt::OpenStatus::New;
                break;
            case kOpenOld:
                options.status = rt::OpenStatus::Old;
                break;
            case kOpenUnknown:
                options.status = rt::OpenStatus::Unknown;
                break;
            case kOpenReplace:
                options.status = rt::OpenStatus::Unknown;
                options.replacing = true;
                break;
            default:
                return;
        }
        options.form = form == kFormFormatted ? rt::Form::Formatted : rt::Form::Unformatted;
        switch (access) {
            case kAccessDirect:
                options.access = rt::Access::Direct;
                options.recordLength = recordLength;
                break;
            case kAccessSequential:
                options.access = rt::Access::Sequential;
                break;
            case kAccessAppend:
                options.access = rt::Access::Append;
                break;
            default:
                return;
        }
        ioStatus = rt::open_unit(unit, resolved, options);
        if (ioStatus == rt::kIoOk) return;
    } else if (mode == kOpenOld) {
        // 8. Missing: tolerated when the caller asked for it.
        status = 1;
        if (incoming == -1) return;
        ioStatus = rt::kIoFileNotFound;  // the message names the real cause, not a status 0
    } else {
        return;
    }

    // 9. The last-position file that cannot be written is skipped by its caller; any other
    // failure ends the program.
    if (work.compare(0, 5, "LPOSN") == 0 && ioStatus == kLastPositionNotWritable) {
        status = kLastPositionNotWritable;
        return;
    }
    FailOpen(fullName, ioStatus);
}

void CloseUnit(int unit, int& status) {
    status = 0;
    if (rt::close_unit(unit) == rt::kIoWriteError) EndAfterWriteFailure();
}

namespace {

// "Die Datei <its whole name> kann nicht geschrieben werden: <the reason>." (850), and what
// follows from it for the user's work (850) after a blank.
std::string WriteFailureText(const rt::WriteFailure& failure, std::string_view consequence) {
    std::string text = rt::oem("Die Datei " + rt::system_name(failure.file) +
                               " kann nicht geschrieben werden: " +
                               rt::write_failure_reason(failure.error) + ".");
    if (!consequence.empty()) {
        text += ' ';
        text += consequence;
    }
    return text;
}

}  // namespace

void EndAfterWriteFailure(std::string_view consequence) {
    // The end closes the units that are still open; a second failure among them is not told
    // again.
    static std::atomic<bool> ending{false};
    if (!ending.exchange(true))
        Error_Message(WriteFailureText(rt::last_write_failure(), consequence));
    // Where the end only throws (tests observing it), the process goes on: a later failure is
    // a new end and is told again.
    struct Told {
        ~Told() {
            if (rt::end_program_throws()) ending = false;
        }
    } told;
    Chaiet("ENDE ", kOpenFailureExitCode);
    rt::end_program(kOpenFailureExitCode);  // Chaiet ends the program on "ENDE "; never reached
}

void NoteWriteFailure(std::string_view consequence) {
    const rt::WriteFailure failure = rt::last_write_failure();
    static std::mutex toldMutex;
    static std::set<std::string> told;
    {
        std::lock_guard<std::mutex> lock(toldMutex);
        if (!told.insert(failure.file.string()).second) return;
    }
    mesbox(WriteFailureText(failure, consequence));
}

void CloseUnitAlt(int unit, int& status, int /*spare*/) { CloseUnit(unit, status); }
