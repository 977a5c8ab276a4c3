// Window set-up and end: the program window made into the suite's window at start (screen
// class, size, titles, menu 102, screen font, timer) and put away at the end; the menu
// enabling routines, the screen-font switch, the whole-window image slots, the mouse movement
// reader and the empty routines kept from the mask engine's old interface.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Window module state, recorded by SubclassQuickWinWindows and read by the window procedures.
struct WindowModule {
    int frame = 0;      // the frame window (one per process)
    int child = 0;      // the child window
    int resources = 0;  // the resource library, 1 once loaded
    int menu = 0;       // 102 once menu 102 is set, else 0
    int xpixels = 0, ypixels = 0;
    int screenClass = 0;                 // 0 to 4; -1 stops the program at start
    char catalogue[6] = {};              // zero-terminated catalogue number
    std::string dataFolder;              // path entry 2, as recorded at set-up
    int projectChangeLock = 0;           // 1 after the set-up
    int subclassed = 0;                  // 1 when the suite's window procedures are installed
    std::string fonts[3];                // the default font text and the two alternate ones
    int currentFont = 0;                 // index into fonts
    int lastMouseX = 0, lastMouseY = 0;  // the mask engine's last mouse position
};

extern WindowModule windowModule;

void iniqwwin(const char* windowTitle, const char* catalogue);
void AdaptScreenClass();
int SubclassQuickWinWindows(int frame, int child, int resources, int menu, int xpixels, int ypixels,
                            int screenClass, const char* catalogue, const char* dataFolder);
void Endmsk();
void EnableStoreMenuItem(int flag);
void EnableMenuEntry(int flag, int item);
void SelectScreenFont(int k);
int egawinf(int mode, int slot);
void reamau(int& dx, int& dy, int& button);

// Empty routines of the old interface.
void MouseResetStub();
void SetMousePosStub(int x, int y);
void SetCursorPosStub(int row, int column);
void MaskStubA();
void MaskStubB();
void MaskStubC(int value);
void MaskStubSetOne(int& value);

// The height of the display in pixels (0 when unknown: the configured class stays). The
// window layer offers no query of the display yet; KORVANE_SCREEN_HEIGHT gives it, and tests
// put their own in.
void SetScreenHeightProvider(std::function<int()> provider);
int ScreenHeight();
// Whether there is a display to fit the screen class to: a front end with a screen, or a height
// given by KORVANE_SCREEN_HEIGHT or a test.
bool HaveDisplay();

// The program's command-line arguments (without the program name), recorded by its main.
void SetProgramArguments(int argc, char** argv);
const std::vector<std::string>& ProgramArguments();
