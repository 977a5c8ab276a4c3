// Window procedures: keys, menu commands, timer ticks, mouse messages and paste become the
// event words, and the worker polls them.
#include "lib/maskui/tests/mask_fixture.h"

#include "lib/maskui/event_poll.h"
#include "lib/maskui/window_procedures.h"
#include "platform/window/menu.h"

namespace {

namespace kw = korvane::window;

// Drives the event path at both ends. Messages go straight into ChildWindowProc or FrameWindowProc
// and the result is read from the shared windowEvents words, or events are pushed into the program
// window's queue and PollWindowEvent returns them. SetUp installs a small menu because shortcuts
// and commands depend on whether their item is greyed. The words keep their values between
// messages, so they have to be cleared before each direct message; otherwise one that produces
// nothing would show its predecessor's result.
class WindowProcedures : public MaskFixture {
public:
    // Public because the free operator<< below names it from outside the class. The defaulted
    // comparison checks all four words in one EXPECT_EQ.
    struct Words {
        int scan, character, code, source;
        bool operator==(const Words&) const = default;
    };

protected:
    void SetUp() override {
        MaskFixture::SetUp();
        kw::MenuItem popup;
        popup.text = "Datei";
        for (int command : {108, 109, 110, 111, 118, 119, 120, 124}) {
            kw::MenuItem item;
            item.command = command;
            item.text = std::to_string(command);
            popup.items.push_back(item);
        }
        // The popup is copied into the menu here, so its items have to be complete by now.
        kw::programWindow().setMenu(kw::Menu({popup}));
        Clear();
    }
    static void Clear() {
        windowEvents.scan = 0;
        windowEvents.character = 0;
        windowEvents.eventCode = 0;
        windowEvents.source = 0;
        windowEvents.command = 0;
    }
    // Sends every message that the key produces, in order, and returns the words as the last one
    // left them. Four zeros mean that none of the messages wrote an event.
    static Words Key(const char* name, bool repeat = false) {
        Clear();
        const auto key = kw::keyByName(name);
        EXPECT_TRUE(key.has_value()) << name;
        for (const WindowMessage& m : KeyMessages(*key, repeat)) ChildWindowProc(m);
        return {windowEvents.scan, windowEvents.character, windowEvents.eventCode,
                windowEvents.source};
    }
};

std::ostream& operator<<(std::ostream& os, const WindowProcedures::Words& w) {
    return os << "(" << w.scan << ", " << w.character << ", " << w.code << ", " << w.source << ")";
}

TEST_F(WindowProcedures, KeysBecomeEventWords) {
    // In these rows code 1 goes with plain characters, 2 with Alt combinations and 3 with keys
    // that carry no character. The source word matters too: Alt+KP1 and Alt+1 both give 120 and
    // '1' and differ only in 260 against 262.
    const struct {
        const char* key;
        int scan, character, code, source;
    } cases[] = {
        {"F1", 59, 112, 3, 256},
        {"Tab", 9, 0, 3, 258},
        {"KPEnter", 28, 13, 1, 258},
        {"KP/", 8, 47, 1, 258},
        {"Alt+KP7", 126, '7', 2, 260},
        {"Alt+KP0", 129, '0', 2, 260},
        {"Alt+KP1", 120, '1', 2, 260},
        {"Alt+1", 120, '1', 2, 262},
        {"Alt+z", 44, 'z', 2, 262},
        {"Up", 72, 38, 3, 256},
        {"PgDn", 81, 34, 3, 256},
        {"a", 30, 'a', 1, 258},
        {"Enter", 28, 13, 1, 258},
        {"Esc", 1, 27, 1, 258},
        {"Backspace", 14, 8, 1, 258},
        {"F2", 0, 0, 0, 0},  // a function key other than F1 gives nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(Key(c.key), (Words{c.scan, c.character, c.code, c.source})) << c.key;
}

TEST_F(WindowProcedures, HeldArrowRepeatsHeldLetterOnce) {
    // The repeat of a grey arrow comes as the keypad's cursor key: each one an event.
    EXPECT_EQ(Key("Down", true), (Words{80, 40, 3, 256}));
    // Key clears the words in between, so equal words here prove a second event and not a
    // leftover.
    EXPECT_EQ(Key("Down", true), (Words{80, 40, 3, 256}));
    // The repeat of a letter gives no further character event.
    EXPECT_EQ(Key("x", false), (Words{45, 'x', 1, 258}));
    EXPECT_EQ(Key("x", true), (Words{0, 0, 0, 0}));
}

TEST_F(WindowProcedures, MenuCommandsAndShortcuts) {
    FrameWindowProc(118);
    EXPECT_EQ((Words{windowEvents.scan, windowEvents.character, windowEvents.eventCode,
                     windowEvents.source}),
              (Words{0, 0, 20113, 118}));
    // The shortcut gives the same words as the menu command, including the command number as
    // source.
    EXPECT_EQ(Key("F11"), (Words{0, 0, 20113, 118}));
    Clear();
    FrameWindowProc(kCloseBox);
    // Closing the window puts 27 in the scan word and leaves the character 0, whereas the Esc key
    // gives scan 1 and character 27.
    EXPECT_EQ((Words{windowEvents.scan, windowEvents.character, windowEvents.eventCode,
                     windowEvents.source}),
              (Words{27, 0, 1, 61536}));
    Clear();
    FrameWindowProc(111);
    // Same scan, character and code as the F1 key, but the source is the command number instead of
    // 256.
    EXPECT_EQ((Words{windowEvents.scan, windowEvents.character, windowEvents.eventCode,
                     windowEvents.source}),
              (Words{59, 112, 3, 111}));

    // Greyed items: F11 and Ctrl+L give nothing.
    kw::programWindow().setMenuItemEnabled(118, false);
    kw::programWindow().setMenuItemEnabled(120, false);
    EXPECT_EQ(Key("F11"), (Words{0, 0, 0, 0}));
    EXPECT_EQ(Key("Ctrl+l"), (Words{0, 0, 0, 0}));
}

TEST_F(WindowProcedures, ProjectCommandEndsTheFieldOnlyOnAChange) {
    // The project dialogs' command decides; a change gives the project event with Esc's scan.
    static int answer = 0, calls = 0;
    // The lambda can use answer and calls without capturing them because they are static.
    SetProjectCommandHandler([] {
        ++calls;
        return answer;
    });
    for (const auto& [changed, expected] :
         {std::pair{0, Words{0, 0, 0, 0}}, std::pair{1, Words{27, 0, 20112, 119}}}) {
        Clear();
        answer = changed;
        FrameWindowProc(119);
        EXPECT_EQ((Words{windowEvents.scan, windowEvents.character, windowEvents.eventCode,
                         windowEvents.source}),
                  expected);
    }
    Clear();
    // answer is still 1 from the last pass of the loop, so F12 reports a change.
    EXPECT_EQ(Key("F12"), (Words{27, 0, 20112, 119}));  // F12 is the same command
    // Two commands in the loop and one F12: the handler is also asked when it then reports no
    // change.
    EXPECT_EQ(calls, 3);
    // The handler would otherwise stay installed for the tests that follow.
    SetProjectCommandHandler(nullptr);
}

TEST_F(WindowProcedures, MenuStatesSurviveARestore) {
    kw::programWindow().setMenuItemEnabled(109, false);
    kw::programWindow().setMenuItemEnabled(111, false);
    int states[7];
    SaveMenuStates(102, states);
    // Enabling both items in between means that their grey state below can only come from the
    // saved array. Item 110, never greyed, shows that the restore does not simply grey everything.
    kw::programWindow().setMenuItemEnabled(109, true);
    kw::programWindow().setMenuItemEnabled(111, true);
    RestoreMenuStates(102, states);
    EXPECT_TRUE(kw::programWindow().isMenuItemGreyed(109));
    EXPECT_TRUE(kw::programWindow().isMenuItemGreyed(111));
    EXPECT_FALSE(kw::programWindow().isMenuItemGreyed(110));
}

TEST_F(WindowProcedures, PollReadsPasteTimerAndMouse) {
    auto& window = kw::programWindow();
    window.setClipboardText(std::string(120, 'q'));
    window.events().push(kw::makeMenuEvent(110));
    int scan = 0, ch = 0, code = 0;
    // Room for 80 characters and the terminator: of the 120 characters on the clipboard the last
    // 40 are dropped, and the old text is replaced.
    char text[81] = "alt";
    EXPECT_EQ(PollWindowEvent(scan, ch, code, text), 1);
    EXPECT_EQ(code, kEventPaste);
    EXPECT_EQ(scan, 13);
    EXPECT_EQ(std::string(text), std::string(80, 'q'));

    window.events().push(kw::makeTimerEvent());
    EXPECT_EQ(PollWindowEvent(scan, ch, code, text), 1);
    EXPECT_EQ(code, kEventTimer);

    kw::MouseEvent down;
    down.action = kw::MouseAction::LeftDown;
    down.x = 100;
    down.y = 60;
    down.leftDown = true;
    // The queued event makes the poll return, while the recorded one sets the window's own mouse
    // state, which the second GetMouseEvent falls back on.
    window.recordMouse(down);
    window.events().push(kw::makeMouseEvent(down));
    EXPECT_EQ(PollWindowEvent(scan, ch, code, text), 1);
    EXPECT_EQ(code, kEventMouse);
    int x = 0, y = 0, button = -5;
    GetMouseEvent(x, y, button);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 60);
    EXPECT_EQ(button, 1);
    // Read once: the next reading is the cursor's state.
    GetMouseEvent(x, y, button);
    // The button is still held in the recorded state, so this value alone cannot show that the
    // message was consumed; the next check does.
    EXPECT_EQ(button, 1);
    EXPECT_EQ(windowEvents.mouseMessage.load(), kNoMouseMessage);
}

TEST_F(WindowProcedures, CopyHandsTheTextToTheClipboard) {
    auto& window = kw::programWindow();
    window.events().push(kw::makeMenuEvent(109));
    // The copy command does not end the poll. It goes on to the next event, so Enter is queued to
    // give it something to return.
    window.events().push(kw::makeKeyEvent(*kw::keyByName("Enter")));
    int scan = 0, ch = 0, code = 0;
    char text[81] = "12,50";
    EXPECT_EQ(PollWindowEvent(scan, ch, code, text), 1);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(window.clipboardText(), "12,50");
}

TEST_F(WindowProcedures, LoadTransferCommandNumbersTheLoad) {
    // Without a front end the dialog answers with its default (OK) and the values given.
    loadTransferWords = LoadTransferWords{};
    FrameWindowProc(120);
    EXPECT_EQ(windowEvents.eventCode.load(), kEventLoadChosen);
    // The source is 121 although the command sent was 120.
    EXPECT_EQ(windowEvents.source.load(), 121);
    EXPECT_EQ(loadTransferWords.loadNumber, 1);
}

TEST_F(WindowProcedures, SavedImageGetsTheMaskPalette) {
    // A bitmap file with 8 bits per pixel has 14 + 40 header bytes and 256 palette entries of 4
    // bytes, 1078 in all. Rows of 4 pixels need no padding. The 0xAA filling ensures that the
    // values checked below were really written.
    std::vector<std::uint8_t> image(1078 + 4 * 2, 0xAA);
    FixImagePalette(image.data(), image.size(), 4, 2);
    EXPECT_EQ(image[0], 'B');
    EXPECT_EQ(image[1], 'M');
    EXPECT_EQ(image[10] | image[11] << 8, 1078);
    EXPECT_EQ(image[28], 8);
    // Colour 4 is dark red: blue, green, red, 0.
    EXPECT_EQ(image[54 + 16], 0);
    // Entry 4 starts at 54 + 4 * 4 = 70, and its red byte is the third, at 72.
    EXPECT_EQ(image[54 + 18], 128);
    EXPECT_EQ(image[54 + 4 * 15], 255);
}

}  // namespace
