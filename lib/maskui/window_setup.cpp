// Window set-up and end (see window_setup.h).
#include "lib/maskui/window_setup.h"

#include "lib/project/allgpf.h"
#include "lib/project/commal.h"
#include "lib/project/settings.h"
#include "platform/resources/resources.h"
#include "platform/services/messages.h"
#include "platform/window/program_window.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/profile.h"
#include "runtime/program_end.h"

#include <cstdlib>
#include <cstring>
#include <map>

namespace {

namespace kw = korvane::window;

constexpr const char* kIni = "korvane.ini";
constexpr const char* kDefaultFont = "t'Terminal'h8w8b";
constexpr int kTimerId = 20111;
constexpr int kStoreItem = 118;

struct ScreenClassRow {
    int height, screenClass, xpixels, ypixels;
    const char* screenWindow;
    const char* aspect;
};

constexpr ScreenClassRow kScreenClasses[] = {
    {480, 0, 640, 350, "0 349 639 0", "   0.729"},  {600, 1, 640, 475, "0 474 639 0", "   0.989"},
    {768, 2, 800, 600, "0 599 799 0", "   1.000"},  {864, 3, 960, 750, "0 749 959 0", "   1.042"},
    {1024, 3, 960, 750, "0 749 959 0", "   1.042"},
};

std::function<int()>& HeightProvider() {
    static std::function<int()> provider;
    return provider;
}

std::vector<std::string>& Arguments() {
    static std::vector<std::string> args;
    return args;
}

std::map<int, kw::Image>& Slots() {
    static std::map<int, kw::Image> slots;
    return slots;
}

const char* FontSection(int screenClass) {
    static const char* const sections[] = {"EGAFont", "VGAFont", "SVGAFont", "XRESFont",
                                           "ZRESFont"};
    return screenClass >= 0 && screenClass <= 4 ? sections[screenClass] : "EGAFont";
}

}  // namespace

void SetScreenHeightProvider(std::function<int()> provider) {
    HeightProvider() = std::move(provider);
}

bool HaveDisplay() {
    if (HeightProvider() || std::getenv("KORVANE_SCREEN_HEIGHT")) return true;
    kw::FrontEnd* frontEnd = kw::programWindow().frontEnd();
    return frontEnd && std::strcmp(frontEnd->name(), "headless") != 0;
}

int ScreenHeight() {
    if (HeightProvider()) return HeightProvider()();
    if (const char* h = std::getenv("KORVANE_SCREEN_HEIGHT")) return std::atoi(h);
    return kw::programWindow().screenHeight();
}

void SetProgramArguments(int argc, char** argv) {
    Arguments().assign(argv + (argc > 0 ? 1 : 0), argv + argc);
}

const std::vector<std::string>& ProgramArguments() { return Arguments(); }

void AdaptScreenClass() {
    // 1., 2. The display's height and the configured class. A run without a display (the
    // headless front end) has no screen to fit: it keeps the class of the settings for its own
    // surface and writes no class back, so that the next window opens as configured.
    const int configured = rt::profile_get_int(kIni, "Graphic", "Res", 0);
    windowModule.screenClass = configured;
    const ScreenClassRow* row = nullptr;
    if (HaveDisplay()) {
        const int height = ScreenHeight();
        for (const ScreenClassRow& r : kScreenClasses)
            if (r.height == height) row = &r;
        if (!row) return;
    }
    // 3. Only a lower class is taken.
    if (row && row->screenClass < configured) {
        // 4. The lower class and its size into the settings.
        windowModule.screenClass = row->screenClass;
        windowModule.xpixels = row->xpixels;
        windowModule.ypixels = row->ypixels;
        // The mask area before the window, so that a program starting at the same moment never
        // reads a window smaller than its mask area (each write replaces the file whole).
        rt::profile_write_int(kIni, "Graphic", "Res", row->screenClass);
        rt::profile_write_int(kIni, "Graphic", "x", row->xpixels);
        rt::profile_write_int(kIni, "Graphic", "xpixels", row->xpixels);
        rt::profile_write_int(kIni, "Graphic", "y", row->ypixels);
        rt::profile_write_int(kIni, "Graphic", "ypixels", row->ypixels);
    } else {
        // The class in force was set before, perhaps by a program of another family: this
        // folder's "bconf" still gets the screen window of that class below.
        const ScreenClassRow* current = nullptr;
        for (const ScreenClassRow& r : kScreenClasses)
            if (r.screenClass == configured && !current) current = &r;
        if (!current) return;
        row = current;
        // Only a folder that has its "bconf" (a program's work folder) is brought up to date.
        const rt::ResolvedName bconf = rt::resolve_name("bconf");
        if (bconf.status != rt::kIoOk || !rt::fs::exists(bconf.file)) return;
    }
    // 5. Screen window and aspect into "bconf" of the current folder, which the pictures drawn on
    // the screen scale to.
    ReadConfigLines(111, 0);
    Uwbcx(kBconfScreenWindow, static_cast<int>(std::strlen(row->screenWindow)), row->screenWindow);
    Uwbcx(kBconfAspect, static_cast<int>(std::strlen(row->aspect)), row->aspect);
    WriteConfigLines(111, 0);
}

void iniqwwin(const char* windowTitle, const char* catalogue) {
    kw::ProgramWindow& window = kw::programWindow();

    // 1., 2. Screen class and the size of the drawing area.
    AdaptScreenClass();
    constexpr std::string_view keys[] = {"Res", "xpixels", "ypixels"};
    std::string values[3];
    rt::profile_get_strings(kIni, "Graphic", keys, 3, "", values);
    const int screenClass = rt::profile_int_value(values[0], 0);
    int xpixels = rt::profile_int_value(values[1], 0);
    int ypixels = rt::profile_int_value(values[2], 0);
    windowModule.screenClass = screenClass;
    if (screenClass == -1) return;  // the start routine stops the program
    if (xpixels <= 0 || ypixels <= 0) {
        // No size configured: the size of the class (the smallest for an unknown class).
        xpixels = 640;
        ypixels = 350;
        for (const ScreenClassRow& r : kScreenClasses)
            if (r.screenClass == screenClass) {
                xpixels = r.xpixels;
                ypixels = r.ypixels;
            }
    }

    // 3., 7. The drawing area at that size, cleared to light grey.
    window.surface().resize(xpixels, ypixels, 7);
    window.surface().fillRect(0, 0, xpixels, ypixels, 7);

    // 4. Titles: string 4000 on the frame, the program's window title on the child.
    window.setFrameTitle(korvane::resources::loadString(korvane::resources::kFrameTitleString));
    window.setChildTitle(std::string(windowTitle, std::strlen(windowTitle)));

    // 9. Batch input-listing mode shows the input-list notice instead of the frame.
    const std::string digits(catalogue + 2, 3);
    if (programFlags.listInput == 1 && ProgramArguments().size() == 1 && digits != "947") {
        std::string position = rt::fixed(ProgramArguments()[0], 16);
        window.setFrameVisible(false);
        if (Create_Listen_der_Eingabe_Dialog(digits, 1, rt::trimmed(position)) == 0) {
            // The user left this input out: the program ends before it lists anything.
            Endmsk();
            rt::end_program(0);
        }
    } else {
        window.setFrameVisible(true);
        Center_Window(1);
    }

    // 10. Menu 102.
    korvane::window::Menu menu = korvane::resources::loadMenu(korvane::resources::kFrameMenu);
    const bool haveMenu = !menu.empty();
    if (haveMenu) window.setMenu(std::move(menu));

    // 11. The window module state, with the project's data folder.
    const std::string dataFolder(
        allgpf.pathText[1],
        static_cast<std::size_t>(std::max<int>(0, std::min<int>(allgpf.pathLength[1], 80))));
    SubclassQuickWinWindows(1, 2, 1, haveMenu ? korvane::resources::kFrameMenu : 0, xpixels,
                            ypixels, screenClass, catalogue, dataFolder.c_str());

    // 12. The screen font of the class: default and both alternates.
    std::string font =
        rt::profile_get_string(kIni, FontSection(screenClass), "Font_32", kDefaultFont);
    if (font.size() > 19) font.resize(19);
    for (std::string& f : windowModule.fonts) f = font;
    windowModule.currentFont = 0;

    // 13. The 500 ms timer.
    window.startTimer(500);
    (void)kTimerId;
}

int SubclassQuickWinWindows(int frame, int child, int resources, int menu, int xpixels, int ypixels,
                            int screenClass, const char* catalogue, const char* dataFolder) {
    windowModule.frame = frame;
    windowModule.child = child;
    windowModule.resources = resources;
    if (menu == 0) return 0;
    windowModule.menu = menu;
    windowModule.xpixels = xpixels;
    windowModule.ypixels = ypixels;
    windowModule.screenClass = screenClass;
    std::memcpy(windowModule.catalogue, catalogue, 5);
    windowModule.catalogue[5] = '\0';
    windowModule.dataFolder = dataFolder;
    windowModule.projectChangeLock = 1;
    windowModule.subclassed = 1;
    return 0;
}

void Endmsk() {
    kw::programWindow().stopTimer();
    Slots().clear();
    windowModule.resources = 0;
}

void EnableMenuEntry(int flag, int item) {
    if (flag == 1)
        kw::programWindow().setMenuItemEnabled(item, true);
    else if (flag == 0)
        kw::programWindow().setMenuItemEnabled(item, false);
}

void EnableStoreMenuItem(int flag) { EnableMenuEntry(flag, kStoreItem); }

void SelectScreenFont(int k) { windowModule.currentFont = k == 2 ? 1 : (k == 3 ? 2 : 0); }

int egawinf(int mode, int slot) {
    kw::Surface& surface = kw::programWindow().surface();
    if (mode == 1) {
        try {
            Slots()[slot] = surface.getImage(0, 0, windowModule.xpixels, windowModule.ypixels);
        } catch (const std::bad_alloc&) {
            Slots().erase(slot);
            return 1;
        }
        return 0;
    }
    if (mode == 2) {
        auto it = Slots().find(slot);
        if (it == Slots().end()) return 0;
        surface.putImage(0, 0, it->second, kw::PutAction::Copy);
        Slots().erase(it);
    }
    return 0;
}

void reamau(int& dx, int& dy, int& button) {
    // The mouse as the window procedures saw it last: a move gives -1 unless only the left
    // button is down.
    const kw::MouseState m = kw::programWindow().queryMouse();
    int code = -1;
    if (m.leftDown && !m.rightDown)
        code = 1;
    else if (m.rightDown && !m.leftDown)
        code = 2;
    if (code == 0) {
        dx = dy = button = 0;
        return;
    }
    dx = m.x - windowModule.lastMouseX;
    dy = m.y - windowModule.lastMouseY;
    button = code > 0 ? code : 0;
}

void MouseResetStub() {}
void SetMousePosStub(int, int) {}
void SetCursorPosStub(int, int) {}
void MaskStubA() {}
void MaskStubB() {}
void MaskStubC(int) {}
void MaskStubSetOne(int& value) { value = 1; }
