// The window procedures of the suite: they turn the front end's keyboard, mouse, timer and
// menu input into the event words that the worker polls, and run the menu's own actions
// (copy, paste, help files, calculator, project choice, load-transfer dialog, About box).
// Also the whole-window and rectangle images and the load-transfer choice of a bound field.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window/events.h"

// Event codes.
inline constexpr int kEventCharacter = 1, kEventAlt = 2, kEventSpecial = 3;
inline constexpr int kEventTimer = 20111, kEventProjectChosen = 20112, kEventSave = 20113;
inline constexpr int kEventMouse = 31300, kEventPaste = -99, kEventLoadChosen = -88,
                     kEventLoadTyped = -89;
inline constexpr int kNoMouseMessage = 31200;
inline constexpr int kCloseBox = 61536;

// Window messages as the child window procedure sees them (the message numbers of the
// windowing system, kept because the mouse message word records them).
namespace wm {
inline constexpr int KeyDown = 0x100, Char = 0x102, SysKeyDown = 0x104, SysChar = 0x106,
                     Timer = 0x113, MouseMove = 0x200, LeftDown = 0x201, LeftUp = 0x202,
                     RightDown = 0x204, RightUp = 0x205;
}
// Key data flags (top byte of the key data).
inline constexpr std::uint32_t kKeyExtended = 0x01, kKeyAltContext = 0x20, kKeyPrevious = 0x40,
                               kKeyTransition = 0x80;

struct WindowMessage {
    int message = 0;
    int wParam = 0;  // virtual key, character, or mouse button flags
    std::uint32_t lParam =
        0;  // key data (scan code in bits 16 to 23, flags in 24 to 31) or mouse position
};

// The words the window thread writes and the worker reads. The source and command words are
// written last with release order and read with acquire order; the other words are atomic
// only so that the two threads never race on them.
struct WindowEventWords {
    std::atomic<int> scan{0}, character{0}, eventCode{0}, source{0}, command{0};
    std::atomic<int> mouseMessage{kNoMouseMessage}, mouseButtons{0}, mousePosition{0};
    char text[81] = {};  // handed over for copy, filled by paste (written before the source word)
};
extern WindowEventWords windowEvents;

// The load-transfer words of the window module.
struct LoadTransferWords {
    int loadNumber = 0;
    std::int16_t unitCode = 0;
    int support = 0, load = 0, component = 0;
    double factor = 0, value = 0;
    int i1 = 0, i2 = 0, i3 = 0;
    std::string source, text;
    int result = 0;
    int fieldLoadNumber = 0;  // the current field's bound load number
};
extern LoadTransferWords loadTransferWords;

// The keyboard messages a key gives (key down, then its character message); repeat marks an
// auto-repeated key.
std::vector<WindowMessage> KeyMessages(const korvane::window::KeyEvent& key, bool repeat = false);
// Turns one event of the front end into window messages and runs the window procedures on it.
void DispatchFrontEvent(const korvane::window::FrontEvent& event);

// Child window procedure: 1 when the message was taken (an event or swallowed), 0 when it goes
// on to the windowing library.
int ChildWindowProc(const WindowMessage& message);
// Frame window procedure: a menu command, or kCloseBox for the close box.
int FrameWindowProc(int command);

void SaveMenuStates(int menu, int* states);
void RestoreMenuStates(int menu, const int* states);

void ExchangeLoadTransferData(int flag, int& loadNumber, std::int16_t& unitCode, int& support,
                              int& load, int& component, double& factor, double& value, int& i1,
                              int& i2, int& i3, std::string& source, std::string& text,
                              int& result);
void ShowLoadTransferChoice(int& loadNumber);
int LoadTransferChoiceProc(int& loadNumber);
// The first free load numbers of the negative and of the positive side; the table of bound
// loads provides them (until it is there: 1 and 1).
void SetFreeLoadNumbersProvider(void (*provider)(int& negative, int& positive));
// The description of a field's binding for the bound-load choice (the table of bound loads is
// the project services'): the load number and the words of the last load-transfer dialog.
void SetLoadDescriptionProvider(std::string (*provider)(int loadNumber,
                                                        const LoadTransferWords& words));
// The project command of menu 119 (the project dialogs of the project services): 1 when a
// different project was chosen and stored. Without one the command does nothing.
void SetProjectCommandHandler(int (*handler)());

void pacopy(int flag);
void pdcopy(int flag, int x1, int y1, int x2, int y2);
void FreeWindowImage();
void FreeRectImage();
// Gives a saved bitmap file image the 16 mask colours (header and palette entries 0 to 15).
void FixImagePalette(std::uint8_t* image, std::size_t size, int width, int height);
