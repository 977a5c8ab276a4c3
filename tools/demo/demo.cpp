// suite-demo: a small program of the library, run in a work folder of a suite folder (the
// current folder holds "RECHNEN"). It reads the path table of the control file and the current
// project through the file opener, asks the general-services library for the user and the
// project's state, and shows all of it on the 80 x 25 mask screen in a double frame drawn from
// the box-drawing segments. It waits for one key, then ends (Esc: exit code 0).
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "lib/project/allgpf.h"
#include "lib/project/file_opener.h"
#include "platform/services/services.h"
#include "platform/window/program_window.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/units.h"

namespace {

constexpr int kUnit = 1;
constexpr int kScreenClass = 0;
constexpr int kLightGrey = 7, kBlack = 0, kDarkBlue = 1, kWhite = 15;

// Reads path entries 1 to 10 from records 5 to 14 of the control file in the current folder.
void ReadPathEntries() {
    int status = 0;
    Openan(kUnit, status, 7, "RECHNEN", kOpenOld, kFormUnformatted, kAccessDirect, 52, 0, 10);
    for (int k = 1; k <= 10; ++k) {
        std::vector<std::uint8_t> record;
        std::memset(allgpf.pathText[k - 1], ' ', 80);
        allgpf.pathLength[k - 1] = 0;
        if (rt::read_direct(kUnit, k + 4, record) != 0 || record.size() < 52) continue;
        int length = static_cast<std::int16_t>(record[0] | (record[1] << 8));
        if (length < 0) length = 0;
        if (length > 50) length = 50;
        std::memcpy(allgpf.pathText[k - 1], record.data() + 2, static_cast<std::size_t>(length));
        allgpf.pathLength[k - 1] = static_cast<std::int16_t>(length);
    }
    CloseUnit(kUnit, status);
}

std::string PathEntry(int k) {
    return std::string(allgpf.pathText[k - 1], allgpf.pathLength[k - 1]);
}

// The first line of the project's name file, one folder above the data folder.
std::string ProjectName() {
    std::string folder = PathEntry(2);
    const std::size_t cut = folder.rfind('\\', folder.size() >= 2 ? folder.size() - 2 : 0);
    if (cut == std::string::npos) return "";
    const std::string nameFile = folder.substr(0, cut + 1) + "$.NAM";
    int status = -1;
    Openan(kUnit, status, static_cast<int>(nameFile.size()), nameFile, kOpenOld, kFormFormatted,
           kAccessSequential, 0, 0, 10);
    std::string line;
    if (status == 0) rt::read_line(kUnit, line);
    CloseUnit(kUnit, status);
    return std::string(rt::trimmed(line));
}

struct Screen {
    korvane::window::Surface& surface;

    void Text(int row, int col, const std::string& oem, int fg = kBlack, int bg = kLightGrey) {
        const korvane::window::CellRect r =
            surface.cellRect(row, col, static_cast<int>(oem.size()));
        surface.fillRect(r.x1, r.y1, r.x2, r.y2, bg);
        surface.setTextColour(fg);
        surface.setTextBackground(bg);
        surface.outText(r.x1, r.y1, oem);
    }
    // One box-drawing character (850 code) drawn as lines from its segments.
    void Box(int row, int col, std::initializer_list<BoxSegmentFn> segments, int colour) {
        const korvane::window::CellRect r = surface.cellRect(row, col);
        surface.setColour(colour);
        for (BoxSegmentFn segment : segments) {
            std::int16_t x1, y1, x2, y2;
            segment(x1, y1, x2, y2, kScreenClass, static_cast<std::int16_t>(r.x1),
                    static_cast<std::int16_t>(r.y1));
            surface.line(x1, y1, x2, y2);
        }
    }
    void Frame(int top, int left, int bottom, int right, int colour) {
        Box(top, left, {&N201_1, &N201_3, &N201_2, &N201_4}, colour);
        Box(top, right, {&N187_1, &N187_3, &N187_2, &N187_4}, colour);
        Box(bottom, left, {&N200_1, &N200_3, &N200_2, &N200_4}, colour);
        Box(bottom, right, {&N188_1, &N188_3, &N188_2, &N188_4}, colour);
        for (int c = left + 1; c < right; ++c) {
            Box(top, c, {&N205_1, &N205_2}, colour);
            Box(bottom, c, {&N205_1, &N205_2}, colour);
        }
        for (int r = top + 1; r < bottom; ++r) {
            Box(r, left, {&N186_1, &N186_2}, colour);
            Box(r, right, {&N186_1, &N186_2}, colour);
        }
    }
};

int ProgramMain() {
    korvane::window::Surface& surface = korvane::window::programWindow().surface();
    surface.resize(640, 350, kLightGrey);
    surface.setCellArea(0, 0, 640, 350);
    Screen screen{surface};

    ReadPathEntries();
    int planStatus = 0;
    Openan(3, planStatus, 5, "PLANN", kOpenTest, kFormUnformatted, kAccessDirect, 400, 2, 10);
    const std::string project = ProjectName();
    std::string user;
    get_name(user);
    const std::string planFile = PathEntry(2) + "plann" + '\0';
    int locked = 0;
    IsPositionLocked(1, locked, PathEntry(2) + '\0');
    char separator = '.';
    punkt_line(separator);

    screen.Frame(2, 3, 16, 78, kDarkBlue);
    screen.Text(3, 30, rt::oem(" BEISPIEL-SUITE "), kWhite, kDarkBlue);
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Projekt", project},
        {"Datenordner", PathEntry(2)},
        {"Arbeitsordner", PathEntry(4)},
        {"Namenslisten", PathEntry(6)},
        {"Plandatei", planStatus == 1 ? "vorhanden" : "fehlt"},
        {"Schreibschutz", Is_Projekt_Schreibgeschuzt(planFile) != 0 ? "ja" : "nein"},
        {"Position 1", locked != 0 ? rt::oem("von anderem Benutzer gesperrt") : "frei"},
        {"Benutzer", std::string(rt::trimmed(user))},
        {"Dezimalzeichen", std::string(1, separator)},
    };
    int row = 5;
    for (const auto& [label, value] : lines) {
        screen.Text(row, 6, rt::fixed(label, 16) + ": " + value);
        ++row;
    }
    screen.Text(25, 1, rt::fixed(rt::oem(" Esc: Ende"), 80), kWhite, kDarkBlue);

    // Wait for a key; Esc ends normally.
    for (;;) {
        const std::optional<korvane::window::FrontEvent> event =
            korvane::window::programWindow().events().wait();
        if (!event) continue;
        if (event->kind == korvane::window::EventKind::Close) return 0;
        if (event->kind == korvane::window::EventKind::Key)
            return event->key.virtualKey == korvane::window::vk::Escape ? 0 : 1;
    }
}

}  // namespace

int main() { return korvane::window::run(ProgramMain); }
