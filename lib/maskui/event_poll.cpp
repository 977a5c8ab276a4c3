// The worker waits for the next event of the window procedures and reads the mouse. Each front
// end event is handed to the window procedures on the window thread; the worker then reads the
// event words they wrote.
#include "lib/maskui/event_poll.h"

#include <cstring>

#include "lib/maskui/window_procedures.h"
#include "platform/window/program_window.h"

namespace kw = korvane::window;

int PollWindowEvent(int& scan, int& character, int& eventCode, char* text) {
    // 1. Clear the words; the caller's text is the one a copy hands over.
    windowEvents.scan.store(0, std::memory_order_relaxed);
    windowEvents.character.store(0, std::memory_order_relaxed);
    windowEvents.eventCode.store(0, std::memory_order_relaxed);
    windowEvents.command.store(0, std::memory_order_relaxed);
    windowEvents.mouseMessage.store(kNoMouseMessage, std::memory_order_relaxed);
    kw::ProgramWindow& window = kw::programWindow();
    window.callOnWindowThread([&] {
        std::memcpy(windowEvents.text, text, strnlen(text, 80));
        windowEvents.text[strnlen(text, 80)] = '\0';
    });
    windowEvents.source.store(0, std::memory_order_release);

    // 2. Until the window procedures recorded an event or a timer tick.
    for (;;) {
        if (windowEvents.source.load(std::memory_order_acquire) != 0) {
            scan = windowEvents.scan.load(std::memory_order_relaxed);
            character = windowEvents.character.load(std::memory_order_relaxed);
            eventCode = windowEvents.eventCode.load(std::memory_order_relaxed);
            std::memcpy(text, windowEvents.text, strnlen(windowEvents.text, 80));
            if (eventCode == kEventPaste) text[strnlen(windowEvents.text, 80)] = '\0';
            return 1;
        }
        if (const int command = windowEvents.command.load(std::memory_order_acquire);
            command != 0) {
            eventCode = command;
            return 1;
        }
        const std::optional<kw::FrontEvent> event = window.events().wait();
        if (!event) continue;
        window.callOnWindowThread([&] { DispatchFrontEvent(*event); });
    }
}

void GetMouseEvent(int& x, int& y, int& button) {
    const int message = windowEvents.mouseMessage.load(std::memory_order_acquire);
    const int position = windowEvents.mousePosition.load(std::memory_order_relaxed);
    const int buttons = windowEvents.mouseButtons.load(std::memory_order_relaxed);
    if (message == kNoMouseMessage) {
        const kw::MouseState m = kw::programWindow().queryMouse();
        x = m.x;
        y = m.y;
        button = m.leftDown ? 1 : (m.rightDown && m.rightPressedSinceQuery ? 2 : 0);
    } else {
        x = position & 0xFFFF;
        y = (position >> 16) & 0xFFFF;
        switch (message) {
            case wm::MouseMove:
                button = buttons == 1 ? 1 : -1;
                break;
            case wm::LeftDown:
                button = 1;
                break;
            case wm::LeftUp:
            case wm::RightDown:
                button = 0;
                break;
            case wm::RightUp:
                button = 2;
                break;
            default:
                button = 0;
                break;
        }
    }
    windowEvents.mouseMessage.store(kNoMouseMessage, std::memory_order_relaxed);
}
