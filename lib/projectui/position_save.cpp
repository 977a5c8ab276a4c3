// Pabspr: the save of a position after its input. The work files and the description go back
// from the work folder into the project, the plan record is written with the owner cleared and
// the change date set, and then the files that no longer apply and all listings are deleted.
//
// A save is whole or undone: the position's files are written whole beside the files they
// replace and exchanged with them, and the replaced files stay beside them until the plan holds
// the save. A file or a plan that cannot be written (a full disk) puts the old files back (a new
// position's files are removed), is told with the file and the reason, and ends the program with
// exit 1; so does an end of the program in the middle of the save.
#include "lib/projectui/position_save.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/allgpf.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "lib/project/followon_position.h"
#include "lib/project/kor_pos.h"
#include "lib/project/plan_file.h"
#include "lib/project/position_files.h"
#include "platform/services/file_services.h"
#include "platform/services/messages.h"
#include "platform/services/user.h"
#include "platform/window/program_window.h"
#include "platform/window/clock.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"
#include "runtime/io_status.h"
#include "runtime/program_end.h"
#include "runtime/text_file.h"

std::int16_t temporarySaveMark = 0;

namespace {

const char kHeaderMaskFile[] = "..\\hoft.msk ";

std::string PathEntry(int k) {
    const int length = std::clamp<int>(allgpf.pathLength[k - 1], 0, 80);
    return std::string(allgpf.pathText[k - 1], static_cast<std::size_t>(length));
}

std::string KeptLine(int i) {
    char text[80];
    msktxt(text, i);
    return std::string(text, 80);
}

// View-only mode: the message of mask 400 for a new (1) or an existing (3) position.
void ShowViewOnly() {
    rdmsk(kHeaderMaskFile, 400);
    korvane::window::MessageBoxRequest request;
    request.title = rt::trimmed(KeptLine(1).substr(0, 20));
    const int first = commal.actionState == 1 ? 2 : 4;
    request.text = std::string(rt::trimmed(KeptLine(first))) + "\n" +
                   std::string(rt::trimmed(KeptLine(first + 1)));
    korvane::window::programWindow().messageBox(request);
}

// The save may go on: the position is free, marked as free, or held by this user.
bool MayTake(const char* owner, const std::string& user) {
    const std::string_view field(owner, 50);
    return field.substr(0, 10) == "      .000" || rt::equal_fixed(field, user) || field[0] == ' ' ||
           field[0] == '\0';
}

bool IsDate(const char* date) { return date[2] == '/' && date[5] == '/'; }

namespace fs = std::filesystem;

// The files that a save puts into the project, whole or not at all. Each file's new bytes are
// written whole as the new file beside the file they replace (rt::new_file_beside, the name the
// leftover cleaning knows), then the two names are exchanged: the project's file holds the save,
// and the replaced file stays beside it, under the new file's name, until the plan holds the save
// too. Undone, the replaced files come back and the files a new position did not have go. A save
// that is left before the plan holds it (the program stopped by an end signal unwinds through
// it) is undone, and so is one whose program is ended where it stands (by its end hooks).
class SaveFiles {
public:
    ~SaveFiles() {
        if (hook_ >= 0) rt::remove_end_hook(hook_);
        Undo();
    }

    // The new bytes of the project's file (path entry 2 and name) beside it; false with the
    // file and the reason noted when they cannot be written whole.
    bool Stage(const std::string& name, std::string_view bytes) {
        File f;
        if (rt::host_path(PathEntry(2) + name, f.host) != rt::kIoOk) {
            rt::note_write_failure(PathEntry(2) + name, ENOENT);
            return false;
        }
        f.target = rt::write_target(f.host);
        f.beside = rt::new_file_beside(f.target);
        std::error_code ec;
        f.existed = fs::is_regular_file(f.target, ec);
        if (rt::write_file_atomic(f.beside, bytes) != rt::kIoOk) {
            const int error = rt::last_write_failure().error;
            fs::remove(f.beside, ec);
            rt::note_write_failure(f.host, error);
            return false;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        files_.push_back(std::move(f));
        return true;
    }

    // Every new file in its place, the replaced one beside it; false with the reason noted.
    bool Place() {
        std::lock_guard<std::mutex> lock(mutex_);
        // A thread stopped in the middle of putting the files in place leaves them to the next
        // save (the new files beside them are cleaned as every writer's are).
        if (hook_ < 0)
            hook_ = rt::add_end_hook([this] {
                if (mutex_.try_lock()) {
                    mutex_.unlock();
                    Undo();
                }
            });
        for (File& f : files_) {
            if (f.existed) {
                if (::renameat2(AT_FDCWD, f.beside.c_str(), AT_FDCWD, f.target.c_str(),
                                RENAME_EXCHANGE) == 0) {
                    f.placed = f.exchanged = true;
                    continue;
                }
                if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
                    rt::note_write_failure(f.host, errno);
                    return false;
                }
                // A file system that cannot exchange two names: the replaced file's bytes are
                // kept to be written back.
                struct stat opened {};
                if (rt::read_whole_file(f.target, f.old, opened) != rt::kIoOk) {
                    rt::note_write_failure(f.host, EIO);
                    return false;
                }
            }
            if (::rename(f.beside.c_str(), f.target.c_str()) != 0) {
                rt::note_write_failure(f.host, errno);
                return false;
            }
            f.placed = true;
        }
        return true;
    }

    // The project's files as they were before the save.
    void Undo() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::error_code ec;
        for (auto f = files_.rbegin(); f != files_.rend(); ++f) {
            if (!f->placed) {
                fs::remove(f->beside, ec);
            } else if (!f->existed) {
                fs::remove(f->target, ec);
            } else if (f->exchanged) {
                ::rename(f->beside.c_str(), f->target.c_str());
            } else {
                rt::write_file_atomic(f->target, f->old);
            }
        }
        files_.clear();
    }

    // The plan holds the save: the replaced files go.
    void Commit() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::error_code ec;
        for (const File& f : files_)
            if (f.exchanged) fs::remove(f.beside, ec);
        files_.clear();
    }

private:
    struct File {
        fs::path host, target, beside;
        bool existed = false, placed = false, exchanged = false;
        std::string old;
    };
    std::vector<File> files_;
    std::mutex mutex_;
    int hook_ = -1;
};

// The save that cannot be finished: undone, told with the file and the reason, and the end.
[[noreturn]] void SaveFailed(SaveFiles& files) {
    files.Undo();
    EndAfterWriteFailure(rt::oem("Die Position \"") +
                         std::string(rt::trimmed(std::string_view(compos.name, 16))) +
                         rt::oem("\" ist nicht gespeichert; das Projekt ist, wie es vor dem "
                                 "Speichern war."));
}

// The name of the current position's file k (trimmed).
std::string FileName(int k) {
    char name[14];
    Posnsr(compos.number, k, name);
    return std::string(rt::trimmed(std::string_view(name, 14)));
}

}  // namespace

void Pabspr(int& status) {
    // 1. View only: nothing is saved.
    if (comdru.param[26] == 1) {
        ShowViewOnly();
        return;
    }

    // 2. The plan in memory, for the owner check and the record.
    LoadPlanFile(2);
    LoadPlanFile(1);
    const int number = compos.number;
    const std::size_t at = number >= 1 ? static_cast<std::size_t>(number - 1) * kPlanRecordLength
                                       : kor_pos.plan.size();
    const char* record =
        at + kPlanRecordLength <= kor_pos.plan.size() ? kor_pos.plan.data() + at : nullptr;

    // 3. A position that another user holds is not saved.
    std::string user;
    get_name(user);
    user = rt::fixed(user, 50);
    if (record && !MayTake(record + 95, user)) {
        Message_LockPosition(windowModule.frame);
        ReleasePlanFile(1);
        ReleasePlanFile(2);
        return;
    }

    // 4. The position as the header mask handed it over in "arbi".
    int line5 = 0, familyIndex = 0, folderLength = 0, line19Length = 0, line20Length = 0;
    char familyCode[5], catalogue[5], title[50], file3[14], file2[14], stem[14], folder[80],
        line19[80], line20[14];
    std::memset(line20, ' ', sizeof line20);
    int pllirNumber = 0;
    Pllir(commal.unitWork, compos.name, pllirNumber, line5, compos.fileFlags, compos.status,
          compos.text1, compos.text2, compos.text3, compos.file1Name, familyCode, catalogue, title,
          file3, file2, stem, familyIndex, folderLength, folder, line19Length, line19, line20Length,
          line20);
    compos.number = pllirNumber;

    // 5. The family code of the record.
    if (commal.familyIndex < 1 || commal.familyIndex > 5) commal.familyIndex = 1;
    std::memcpy(compos.familyCode, allgpf.familyCatalogue[commal.familyIndex - 1], 5);

    // 6. The main work file back into the project, 7. the description (a missing "arb0",
    // tolerated by the caller, leaves the project's as it is): each written whole beside the
    // file it replaces, then put in its place.
    const int incoming = status;
    int copyStatus = 0;
    SaveFiles files;
    {
        rt::fs::path arb1;
        std::string input;
        struct stat opened {};
        if (rt::host_path(PathEntry(4) + "arb1", arb1) == rt::kIoOk &&
            rt::read_whole_file(arb1, input, opened) == rt::kIoOk) {
            if (!files.Stage(FileName(1), input)) SaveFailed(files);
        } else {
            copyStatus = rt::kIoFileNotFound;
        }
    }
    char description[25][66];
    std::memset(description, ' ', sizeof description);
    int textStatus = incoming;
    ReadLocalPositionText(commal.unitPosList, description, textStatus, 0);
    if (textStatus == 0 && !files.Stage(FileName(0), PositionTextBytes(description)))
        SaveFailed(files);
    if (!files.Place()) SaveFailed(files);

    // 10., 11., 12. Status values.
    if (comdru.param[26] == 1) compos.status[1] = 1;
    if (temporarySaveMark == 1) {
        compos.status[13] = static_cast<std::int16_t>(programFlags.inputStep);
        compos.status[14] = 1;
    } else {
        compos.status[13] = 0;
        compos.status[14] = 0;
    }
    compos.status[12] = 410;

    // 13. Owner fields: free again, changed now; a new position is the user's own. An existing
    // one keeps the creator and date made of its record.
    std::memset(kor_pos.owner, ' ', sizeof kor_pos.owner);
    kor_pos.owner[0] = '\0';
    std::string file1 = PathEntry(2) + rt::format_one("('dat',I4.4,'.001')", compos.number);
    file1 += '\0';
    std::string date;
    modify_date(file1, date);
    if (korvane::window::clockIsFixed()) {
        // A clock that the run fixed (an event script's "clock" line) dates the save, so that
        // the plan's dates come out the same on every run.
        const korvane::window::ClockTime t = korvane::window::clockNow();
        char text[32];
        std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.day % 100,
                      t.month % 100, t.year % 10000, t.hour % 100, t.minute % 100, t.second % 100);
        date = text;
    }
    std::memcpy(kor_pos.dateChanged, rt::fixed(date, 25).data(), 25);
    if (commal.actionState == 1) {
        std::memcpy(kor_pos.creator, user.data(), 50);
        std::memcpy(kor_pos.dateMade, kor_pos.dateChanged, 25);
    } else if (compos.number >= 1 &&
               static_cast<std::size_t>(compos.number) * kPlanRecordLength <= kor_pos.plan.size()) {
        const char* old =
            kor_pos.plan.data() + static_cast<std::size_t>(compos.number - 1) * kPlanRecordLength;
        if (IsDate(old + 195)) {
            std::memcpy(kor_pos.creator, old + 145, 50);
            std::memcpy(kor_pos.dateMade, old + 195, 25);
        }
    }

    // 14., 15. The record into the plan array.
    compos.reals[0] = 1.0f;
    Plwr(compos.number, commal.unitPlan, compos.fileFlags, compos.status, compos.reals,
         compos.text1, compos.text2, compos.text3, compos.name, compos.familyCode);

    // 16. The plan back into the project (the project manager is told); a plan that cannot be
    // written undoes the save. Then the replaced files go.
    if (ReleasePlanFileChecked(1) == rt::kIoWriteError) SaveFailed(files);
    files.Commit();

    // 8. The work files that no longer apply (file 15 always stays), 9. all listings (indexes
    // 100 to 999), each with what was made of it: the viewer's PDF of a listing, the PNG of a
    // picture. Only once the plan no longer names them.
    for (int k = 1; k <= 20; ++k) {
        if (k == 15 || compos.fileFlags[k - 1] != '0') continue;
        char name[14];
        Posnsr(compos.number, k, name);
        int deleteStatus = 0;
        Openan(commal.unit11, deleteStatus, 11, std::string_view(name, 11), kOpenDelete,
               kFormFormatted, kAccessSequential, 0, 2, 0);
        const std::string companions = std::string(name, 11) + ".*";
        Openan(commal.unit11, deleteStatus, static_cast<int>(companions.size()), companions,
               kOpenDelete, kFormFormatted, kAccessSequential, 0, 2, 0);
    }
    for (int d = 1; d <= 9; ++d) {
        for (const char* format : {"('dat',I4.4,'.',I1,'?"
                                   "?')",
                                   "('dat',I4.4,'.',I1,'?"
                                   "?.*')"}) {
            std::string pattern;
            rt::format_text(format, {compos.number, d}, pattern);
            int deleteStatus = 0;
            Openan(commal.unit11, deleteStatus, static_cast<int>(pattern.size()), pattern,
                   kOpenDelete, kFormFormatted, kAccessSequential, 0, 2, 0);
        }
    }
    ReleasePlanFile(2);
    status = copyStatus;

    // An intermediate save is told: the position is kept, but its input counts as incomplete
    // (the batch list and the output do not take it) until it is saved whole.
    if (copyStatus == 0 && compos.status[14] == 1) {
        korvane::window::MessageBoxRequest request;
        request.title = "Zwischenspeichern";
        request.text = rt::oem("Die Position ist zwischengespeichert. Bis sie ganz gespeichert "
                               "ist, gilt ihre Eingabe als unvollständig.");
        request.icon = korvane::window::MessageBoxIcon::Information;
        korvane::window::programWindow().messageBox(request);
    }
}
