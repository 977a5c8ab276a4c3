// The batch progress window (see progress_window.h): berwin reads the batch list once per run
// and draws the whole window, BatchProgressText only the two text lines, stapaus draws.
#include "lib/projectui/progress_window.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/screen_grid.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "lib/project/screen_reporter.h"
#include "runtime/fixed_text.h"
#include "runtime/units.h"

BatchWindowState batchWindow;

namespace {

constexpr int kRecords = 60;
constexpr int kRecordLength = 36;
const std::string kFiller(16, 'x');

// The mask colours of the window titles and of the bar.
constexpr int kTitleForeground = 17, kTitleBackground = 18, kBarColour = 11;

std::string Framed(std::string_view text, std::size_t width) {
    return " " + rt::fixed(text, width) + " ";
}

// Reads the batch list and sets the number of listed positions and the share done.
void ReadBatchList() {
    const int unit = commal.unitBatchList;
    int status = 0;
    Openan(unit, status, 4, "stap", kOpenOld, kFormUnformatted, kAccessDirect, kRecordLength, 4, 0);
    int r = 0, s = 0;
    for (int k = 1; k <= kRecords; ++k) {
        std::vector<std::uint8_t> bytes;
        if (rt::read_direct(unit, k, bytes) != rt::kIoOk) break;
        const std::string record =
            rt::fixed(std::string(bytes.begin(), bytes.end()), kRecordLength);
        if (record.compare(0, 16, kFiller) == 0) continue;
        ++r;
        if (!rt::trimmed(std::string_view(record).substr(25, 4)).empty()) ++s;
    }
    CloseUnit(unit, status);
    batchWindow.listed = r;
    batchWindow.share = BatchShare(s, r);
}

}  // namespace

void ResetBatchWindow() { batchWindow = BatchWindowState{}; }

int BatchShare(int s, int r) {
    if (r <= 0) return 0;
    return std::clamp((s - 1) * 100 / r, 0, 100);
}

void berwin(const std::string& line1, const std::string& line2) {
    // 1. The batch list, once per run; from now on the calculation's progress lines reach the
    // window.
    if (batchWindow.firstCall == 0) {
        batchWindow.firstCall = 1;
        ReadBatchList();
        project::InstallProgressReporter(BatchProgressText);
    }
    // 2. The current position, and the whole window.
    std::memcpy(batchWindow.name, compos.name, 16);
    stapaus(line1, line2, batchWindow.listed);
}

void BatchProgressText(const std::string& line1, const std::string& line2) {
    stapaus(line1, line2, 0);
}

void stapaus(const std::string& line1, const std::string& line2, int mode) {
    const bool planForm = programFlags.planForm == 1;

    // 1. The window, its title and labels.
    if (mode > 0) {
        Lmfens(5, 19, 8, 42);
        Lmphel(6, 34, 1, 12, 0);
        Lmprin(kTitleForeground, kTitleBackground, 34, 6, 12, " BERECHNUNG ", 3);
        Fnw(21, 8, 8, planForm ? "Plan Nr." : "Position");
        Fnw(21, 10, 8, "Aktion  ");
    }
    // 2. The position.
    if (mode != 0) Lmtief(8, 32, 18, Framed(std::string_view(batchWindow.name, 16), 16).c_str());

    // 3. The two text lines.
    const std::string t1 = rt::fixed(line1, 25), t2 = rt::fixed(line2, 25);
    std::memcpy(batchWindow.line1, t1.data(), 25);
    std::memcpy(batchWindow.line2, t2.data(), 25);
    Lmtief(10, 32, 27, Framed(t1, 25).c_str());
    Lmtief(11, 32, 27, Framed(t2, 25).c_str());

    if (mode <= 1) return;

    // 4. The window of the batch with its scale.
    Lmfens(15, 9, 5, 62);
    Lmphel(16, 29, 1, 23, 0);
    Lmprin(kTitleForeground, kTitleBackground, 29, 16, 23,
           planForm ? " Berechnete Plan Nr.   " : " Berechnete Positionen ", 3);
    const std::string scale = "0%" + std::string(52, ' ') + "100%";
    Fnw(11, 18, static_cast<int>(scale.size()), scale.c_str());
    const std::string empty(50, ' ');
    Lmtief(18, 14, 50, empty.c_str());

    // 5. The bar: eight pixel lines over the share's columns.
    const int w = batchWindow.share * 50 / 100;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Lmxypi(14, w, x1, x2, 18, y1, y2);
    if (x2 - 3 <= x1 + 1) x2 = x1 + 6;
    for (int k = 10; k >= 3; --k) Lmline(x1 + 1, y2 - k, x2 - 3, y2 - k, kBarColour, 1);
}
