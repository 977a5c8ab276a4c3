// Inimsk, the start of the mask engine: reads the screen settings (window geometry from
// korvane.ini, mask colours, mouse flag and start position from "BCONF"), resets the list
// state and the state words of the mask engine, and draws the status line.
#include "lib/maskui/inimsk.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "lib/maskui/status_line.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/screen_reporter.h"
#include "platform/services/messages.h"
#include "platform/services/user.h"
#include "platform/window/program_window.h"
#include "runtime/codepage.h"
#include "runtime/profile.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

namespace {

constexpr int kUnit = 1;

// The next line of "BCONF"; a file that ends early cannot give the screen settings.
std::string NextLine() {
    std::string line;
    const int status = rt::read_line(kUnit, line);
    if (status != 0) {
        rt::close_unit(kUnit);
        Error_Message_Openan("BCONF", status == -1 ? rt::kIoEndOfFile : status);
        rt::end_program(1);
    }
    return line;
}

// The full-store message of the record store: one beep, the window image saved, the text in a
// raised frame in the middle of the mask, a wait for a key or click, and the window image put
// back. A command without a program window cannot show the frame nor wait for a key: it
// reports the full store on its error stream.
void ShowFullStoreFrame() {
    if (!korvane::window::programWindow().frontEndRunning()) {
        std::fputs("A C H T U N G  MAX. DATENANZAHL ERREICHT\n", stderr);
        return;
    }
    Belmsk(1);
    Lmpaco(0);
    Lmphel(10, 19, 3, 42, 0);
    Lmprin(17, 18, 20, 11, 40, "A C H T U N G  MAX. DATENANZAHL ERREICHT", 3);
    Lmtama();
    Lmpaco(1);
}

void ShowFramedMaskMessage(const char* file, int mask) { rdmsk(file, mask); }

int FrameWindow() { return windowModule.frame; }

}  // namespace

// The project services reach the mask screen through these once the screen is set up.
void InstallMaskScreenReporter() {
    project::InstallScreenReporter(project::ScreenReporter{
        Endmsk, ShowFullStoreFrame, ShowFramedMaskMessage, Lmtief, FrameWindow});
}

namespace maskui {

// The screen settings of korvane.ini that the mask area is laid out from: the window (xpixels,
// ypixels) and the mask area in it (x, y), at least one pixel per column and row and no larger
// than a drawing surface can be. A value outside is a fault of the settings file: it is told with
// the file's name and the setting, and the program ends.
void CheckScreenSettings(const GraphicSettings& g) {
    constexpr int kLargest = 4096;
    struct Setting {
        const char* key;
        int value;
        int low;
    };
    const Setting settings[] = {
        {"x", g.x, 80}, {"y", g.y, 25}, {"xpixels", g.xpixels, g.x}, {"ypixels", g.ypixels, g.y}};
    for (const Setting& s : settings) {
        const int value = s.value;
        if (value >= s.low && value <= kLargest) continue;
        std::string told = std::string(s.key) + "=" + std::to_string(value);
        // A window that is right for its class but smaller than a mask area left from another
        // class: the mask area is the setting at fault, and both are told.
        if (std::strlen(s.key) > 1 && value >= 1 && value <= kLargest)
            told = std::string(s.key[0] == 'x' ? "x=" : "y=") + std::to_string(s.low) +
                   rt::oem(" größer als ") + told;
        Error_Message(std::string("Fehlerhafte Bildschirmeinstellung in korvane.ini: [Graphic] ") +
                      told);
        rt::end_program(1);
    }
}

}  // namespace maskui

void Inimsk(int a1, int, int, int, int) {
    // The window geometry, from one look at the settings: the values checked are the ones used.
    const GraphicSettings g = ReadGraphicSettings();
    maskui::CheckScreenSettings(g);
    // 1. The settings file, by its plain name.
    rt::OpenOptions options;
    options.status = rt::OpenStatus::Old;
    options.action = rt::Action::Read;
    const int status = rt::open_unit(kUnit, "BCONF", options);
    if (status != 0) {
        Error_Message_Openan("BCONF", status);
        rt::end_program(1);
    }
    // 2. Lines 1 to 3 are not used here.
    for (int l = 1; l <= 3; ++l) NextLine();

    // 3. The window geometry.
    maske.x0 = g.originX();
    maske.y0 = g.originY();
    maske.xExtent = g.x - 1;
    maske.yExtent = g.y - 1;
    SelectMaskFont(2);
    kor_mqw.xpixels = g.xpixels;
    kor_mqw.ypixels = g.ypixels;
    kor_mqw.cellWidth = g.cellWidth();
    kor_mqw.cellHeight = g.cellHeight();
    kor_mqw.originX = g.originX();
    kor_mqw.originY = g.originY();
    kor_mqw.screenClass = windowModule.screenClass >= 0 ? windowModule.screenClass : 0;
    kor_mqw.boxLines = 0;
    kor_mqw.saveInProgress = 0;
    std::string user;
    get_name(user);
    std::memset(kor_mqw.userName, ' ', sizeof kor_mqw.userName);
    std::memcpy(kor_mqw.userName, user.data(), std::min(user.size(), sizeof kor_mqw.userName));
    // The surface lays its cell grid (and so its text shadow) over the same mask area.
    korvane::window::programWindow().surface().setCellArea(maske.x0, maske.y0, maske.xExtent + 1,
                                                           maske.yExtent + 1);

    // 4. Line 19: the mask colours.
    std::string line;
    for (int l = 4; l <= 19; ++l) line = NextLine();
    int pos = 1;
    for (int k = 0; k < 19; ++k) {
        Lmrbco(static_cast<int>(line.size()), line.c_str(), pos, maske.colours[k]);
        maske.colours[k] &= 15;
    }
    // 5. Line 20: the mouse flag in columns 1 to 4.
    line = NextLine();
    const std::string flag = line.substr(0, std::min<std::size_t>(4, line.size()));
    pos = 1;
    Lmrbco(static_cast<int>(flag.size()), flag.c_str(), pos, maske.mouseFlag);
    // 6. Line 32: the start position of the mouse.
    for (int l = 21; l <= 32; ++l) line = NextLine();
    pos = 1;
    Lmrbco(static_cast<int>(line.size()), line.c_str(), pos, maske.mouseX);
    Lmrbco(static_cast<int>(line.size()), line.c_str(), pos, maske.mouseY);
    // 7.
    rt::close_unit(kUnit);

    // 8. No list.
    mpull.listType = 0;
    std::memset(mpull.labels, ' ', sizeof mpull.labels);
    std::fill(std::begin(mpull.unselectable), std::end(mpull.unselectable), 0);
    // 9. A mouse is always there.
    if (maske.mouseFlag == 0) maske.mouseFlag = 1;
    // 10. The state words.
    maske.rows = 25;
    maske.driverState = 1;
    if (maske.statusLineState != -2) maske.statusLineState = -1;
    std::memset(mpull.helpFile, ' ', sizeof mpull.helpFile);
    mpull.pickupData = 0;
    mpull.shown = 0;
    std::fill(std::begin(maske.filter), std::end(maske.filter), 255);
    maske.clockMode = 0;
    inimskFieldEndState = a1;
    // Fields of every mask are edited by the text and number editors from here on.
    InstallFieldEditors();
    InstallMaskScreenReporter();
    // 11. The status line.
    Eas();
    // 12.
    maske.mouseMoved = 0;
}
