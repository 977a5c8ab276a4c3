// Front-end events and the one event queue between the window thread (front end) and the
// worker thread (the program). Keys keep the identity a PC keyboard gives them: scan code,
// virtual key and character, with the shift states, so that the system's event translation
// can make its event records from them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::window {

enum class EventKind {
    Key,    // a key pressed (also one per typed character)
    Mouse,  // a mouse button or move
    Menu,   // a menu command by number
    Timer,  // a timer tick
    Close,  // the close box of the frame
};

enum class MouseAction { Move, LeftDown, LeftUp, RightDown, RightUp };

// Virtual key codes of the PC keyboard used in key events.
namespace vk {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18,
                     Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36, Left = 37,
                     Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, Numpad0 = 96,
                     Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111,
                     F1 = 112;  // F1..F12 = 112..123
}

struct KeyEvent {
    int scanCode = 0;    // PC scan code (set 1) of the key
    int virtualKey = 0;  // virtual key code (letters and digits: their upper-case ASCII)
    int character = 0;   // the character the key gives (OEM 850), 0 for a key without one;
                         // with Ctrl a letter gives 1..26; with Alt the plain character
    bool extended =
        false;  // the key is one of the extended keys (cursor block, keypad Enter and "/")
    bool keypad = false;  // the key is on the numeric keypad
    bool shift = false, ctrl = false, alt = false;
};

struct MouseEvent {
    MouseAction action = MouseAction::Move;
    int x = 0, y = 0;                          // pixel of the surface
    int row = 0, col = 0;                      // its cell (1-based), 0 when outside the grid
    bool leftDown = false, rightDown = false;  // button state after the event
};

struct FrontEvent {
    EventKind kind = EventKind::Key;
    KeyEvent key;
    MouseEvent mouse;
    int command = 0;  // Menu: the command number
};

// Key identity by name: "Enter", "Esc", "Tab", "Backspace", "Space", "F1".."F12", "Up", "Down",
// "Left", "Right", "PgUp", "PgDn", "Home", "End", "Ins", "Del", "KP0".."KP9", "KP+", "KP-",
// "KP*", "KP/", "KP.", "KPEnter", a single character ("a", "7", "ä" in UTF-8), with optional
// prefixes "Shift+", "Ctrl+", "Alt+" (any order, case-insensitive names).
std::optional<KeyEvent> keyByName(std::string_view name);
// The key that types OEM 850 character `ch` (German keyboard layout); scan code 0 when no key
// of the keyboard gives it.
KeyEvent keyForCharacter(std::uint8_t ch);
// The key event of a character typed on the desktop's keyboard, whatever its layout: the
// character is the one the desktop gave (Unicode, in 850), a small letter made capital when the
// shift state asks for one (shift without Caps Lock or Caps Lock without shift), as with a
// layout that has no capital on that key; the scan code and virtual key are those of the PC key
// that gives it (0 when none does). Nothing (the caller beeps) for a character 850 has no code
// for, such as the euro sign.
std::optional<KeyEvent> keyForTypedCharacter(char32_t ch, bool shift, bool capsLock = false);

FrontEvent makeKeyEvent(const KeyEvent& key);
FrontEvent makeMenuEvent(int command);
FrontEvent makeTimerEvent();
FrontEvent makeCloseEvent();
FrontEvent makeMouseEvent(const MouseEvent& mouse);

// Raised on the worker thread inside a wait when the front end ends the program by force
// (the script ran out and the program ignored the close requests). Caught by the program
// runner, which then ends with the hard-end exit code. Deliberately not a std::exception.
struct ProgramHardEnd {
    int exitCode;
};

// The event queue. The front end pushes; the program waits and pops.
class EventQueue {
public:
    // Adds an event. A timer tick is dropped when one is still waiting (ticks do not pile up).
    void push(FrontEvent event);
    // The next event, or nothing when none is waiting.
    std::optional<FrontEvent> tryPop();
    // Waits for the next event up to `timeout` (forever when negative). Throws ProgramHardEnd
    // once hardEnd() was called.
    std::optional<FrontEvent> wait(
        std::chrono::milliseconds timeout = std::chrono::milliseconds(-1));
    bool empty() const;
    void clear();

    // True while the program waits in wait() with nothing queued (the front end's cue that
    // the program has dealt with everything it was sent).
    bool programWaiting() const;
    // Waits until the program waits with an empty queue, up to `timeout`; true when it does.
    // Also returns (false) early after wakeFrontEnd().
    bool waitUntilProgramWaits(std::chrono::milliseconds timeout);

    // Makes every present and later wait() throw ProgramHardEnd{exitCode}. An end by force
    // already under way keeps its code (a signal's end is not turned into a later one's).
    void hardEnd(int exitCode);
    // True once hardEnd() was called.
    bool endingByForce() const;
    // Wakes the threads that wait on this queue (used when other state changed).
    void notifyAll();
    // Wakes waitUntilProgramWaits() early (a call waits for the window thread, the program ended).
    void wakeFrontEnd();

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<FrontEvent> events_;
    int waiting_ = 0;
    bool frontEndWoken_ = false;
    std::optional<int> hardEnd_;
};

}  // namespace korvane::window
