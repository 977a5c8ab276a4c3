// The help of a mask field. The index record of the field's text entry gives the lines of the
// help text and its window (a positive entry: the bottom rows of the mask); the text is written
// in a framed window on the mask or handed to the help dialog. The index record of the picture
// entry gives the picture's window and metafile; the picture cell window of "bconf" is set to
// it so that the preview draws the picture there. A help file that is missing, or an entry that
// cannot be read, is told in the help dialog.
#include "lib/maskui/help_files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lib/maskui/help_dialog.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/metafile_preview.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_grid.h"
#include "lib/project/file_opener.h"
#include "lib/project/settings.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/io_status.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "runtime/text_file.h"

namespace {

constexpr int kIndexUnit = 1, kTextUnit = 2;
constexpr int kIndexRecord = 28, kTextRecord = 78;

// One record of the help index.
struct HelpEntry {
    int first = 0, last = 0;
    std::string picture;  // 12 characters
    int col = 0, row = 0, width = 0, height = 0;
};

// Opens a help file of the current folder; a name that is not a plain file name is not opened.
bool OpenHelpFile(int unit, const std::string& name, int recordLength) {
    const std::string plain(rt::trimmed(name));
    if (!rt::is_plain_file_name(plain)) return false;
    rt::OpenOptions options;
    options.status = rt::OpenStatus::Old;
    options.form = rt::Form::Formatted;
    options.access = rt::Access::Direct;
    options.recordLength = recordLength;
    options.action = rt::Action::Read;
    return rt::open_unit(unit, plain, options) == rt::kIoOk;
}

bool ReadEntry(int number, HelpEntry& e) {
    std::string record;
    if (number < 1 || rt::read_direct(kIndexUnit, number, record) != rt::kIoOk) return false;
    e.picture.assign(12, ' ');
    return rt::parse_text("(2I4,A12,4I2)", record,
                          {e.first, e.last, e.picture, e.col, e.row, e.width, e.height}) ==
           rt::kIoOk;
}

void CloseHelpFiles() {
    rt::close_unit(kIndexUnit);
    rt::close_unit(kTextUnit);
}

// The failure messages, in the help dialog: line 1 holds the message, lines 0 and 2 are empty.
void ShowHelpFailure(const std::string& message, int mode) {
    CloseHelpFiles();
    SetHelpTextLine("", 0);
    SetHelpTextLine(message.c_str(), 1);
    SetHelpTextLine("", 2);
    ShowHelpDialog(10, 18, 44, 3, 0, 0, 0, 0, "", mode < 0 ? 1 : 0);
}

void FileMissing(const std::string& name, int mode) {
    ShowHelpFailure("HILFEFILE \"" + rt::fixed(name, 14) + "\" NICHT VORHANDEN", mode);
}

void EntryWrong(int number, int mode) {
    ShowHelpFailure("HILFENR. " + rt::format_one("I3", number) + " FALSCH BZW. NICHT BESCHRIEBEN",
                    mode);
}

// The picture cell window of "bconf" becomes the picture's window: first column, bottom row,
// last column, top row, and the line's former fifth and sixth numbers (the grid). The file is
// written anew beside the old one and renamed over it, so that it is never left half-written.
void SetPictureWindow(int pc, int pr, int pw, int ph) {
    std::filesystem::path path;
    if (rt::host_path("bconf", path) != rt::kIoOk) return;
    std::vector<std::string> lines;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    if (lines.size() < static_cast<std::size_t>(kBconfPictureWindow))
        lines.resize(kBconfPictureWindow);
    std::string& old = lines[kBconfPictureWindow - 1];
    int grid[2] = {0, 0};
    {
        const std::string padded = rt::fixed(old, 80);
        int pos = 1;
        for (int k = 0; k < 6; ++k) {
            int value = 0;
            Lmrbco(80, padded.c_str(), pos, value);
            if (k >= 4) grid[k - 4] = value;
        }
    }
    char line[81];
    std::memset(line, ' ', 80);
    line[80] = '\0';
    int pos = 1;
    for (int value : {pc, pr + ph - 1, pc + pw - 1, pr, grid[0], grid[1]}) Lmwbco(line, pos, value);
    old.assign(line, 80);

    std::string bytes;
    for (const std::string& l : lines) bytes += std::string(rt::trimmed(l)) + "\r\n";
    // Only the picture's cell window changes: as with the settings routines' own change of it,
    // the new file waits for the disk only where the file system does not write it before the
    // rename takes effect. One that cannot be written is told, and the help goes on.
    if (rt::write_file_atomic(path, bytes, rt::Durability::Ordered) != rt::kIoOk)
        NoteConfigWriteFailure();
}

}  // namespace

std::string HelpFileName(const char* base, const char* extension) {
    std::string stem(base, strnlen(base, 10));
    stem.resize(10, ' ');
    const std::size_t blank = stem.find(' ');
    stem = stem.substr(0, blank == std::string::npos ? 9 : blank);
    return stem + "." + extension;
}

void Lmhelp(int mode) {
    const int t = mpull.helpText, p = mpull.helpPicture;
    if (t == 0 && p == 0) return;
    const bool framed = mode == 1;
    const std::string indexName = HelpFileName(mpull.helpFile, "num");
    const std::string textName = HelpFileName(mpull.helpFile, "hlp");

    int c = 0, r = 0, w = 0, n = 0;
    int pc = 0, pr = 0, pw = 0, ph = 0;
    std::string picture;
    bool indexOpen = false;

    if (t != 0) {
        // 1. The index record of the text: its lines and window.
        if (!OpenHelpFile(kIndexUnit, indexName, kIndexRecord)) return FileMissing(indexName, mode);
        indexOpen = true;
        HelpEntry e;
        if (!ReadEntry(std::abs(t), e) || e.last < e.first) return EntryWrong(t, mode);
        c = e.col, r = e.row, w = e.width, n = e.height;
        if (t > 0) {
            n = e.last - e.first + 1;
            c = 2, w = 78, r = 24 - n;
        }
        // 2. to 4. The lines: in the framed window, or as the dialog's help lines.
        if (framed) Lmfill(r, c, n, w, 18);
        if (!OpenHelpFile(kTextUnit, textName, kTextRecord)) return FileMissing(textName, mode);
        const int width = std::clamp(w, 0, kTextRecord);
        for (int j = e.first; j <= e.last; ++j) {
            std::string text;
            if (rt::read_direct(kTextUnit, j, text) != rt::kIoOk) return EntryWrong(t, mode);
            text.resize(kTextRecord, ' ');
            if (framed) {
                const int listType = mpull.listType, yesNo = mpull.yesNo;
                mpull.listType = 0;
                mpull.yesNo = 0;
                Lmseti(r + j - e.first, c, text.c_str(), width, MaskColour(17), MaskColour(18));
                mpull.listType = listType;
                mpull.yesNo = yesNo;
            } else if (j - e.first < kHelpLineCount) {
                SetHelpTextLine(text.substr(0, static_cast<std::size_t>(width)).c_str(),
                                j - e.first);
            }
        }
        rt::close_unit(kTextUnit);
        if (framed) Lmphel(r, c, n, w, 1);
    } else {
        for (int i = 0; i < kHelpLineCount; ++i) SetHelpTextLine("", i);
    }

    if (p > 0) {
        // 1. The picture's window and metafile.
        if (!indexOpen && !OpenHelpFile(kIndexUnit, indexName, kIndexRecord))
            return FileMissing(indexName, mode);
        HelpEntry e;
        if (!ReadEntry(p, e)) return EntryWrong(p, mode);
        pc = e.col, pr = e.row, pw = e.width, ph = e.height;
        picture = std::string(rt::stripped(e.picture));
        // 2. to 4. A raised frame, the picture cell window of "bconf", the preview.
        if (framed) Lmphel(pr, pc, ph, pw, 0);
        SetPictureWindow(pc, pr, pw, ph);
        if (framed && !picture.empty()) BSAUS(picture);
    }
    CloseHelpFiles();

    if (!framed) {
        if (t == 0 && p != 0) c = pc, r = pr, w = pw, n = ph;
        ShowHelpDialog(c, r, w, n, pc, pr, pw, ph, picture.c_str(), mode < 0 ? 1 : 0);
    }
}
