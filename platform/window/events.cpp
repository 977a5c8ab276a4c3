// Key identities of the PC keyboard (German layout) and the event queue between the front end
// and the program.
#include "platform/window/events.h"

#include <algorithm>
#include <cctype>

#include "runtime/codepage.h"
#include "runtime/program_end.h"

namespace korvane::window {

namespace {

// Turns characters and key names into PC key events and carries events from the front end to the
// program. Named keys come from one table, character keys from the layout tables, which are
// searched in Unicode while the events hold code page 850 values. The queue keeps all its state
// under one mutex and signals both sides through one condition variable: the program blocks for
// events, and the front end blocks until the program has emptied the queue and waits again. A
// forced end overrides queued events until the queue is cleared.
struct NamedKey {
    const char* name;
    int scanCode, virtualKey, character;
    bool extended, keypad;
};

// Keys without a character of their own, and the keypad.
const NamedKey kNamedKeys[] = {
    {"enter", 28, vk::Return, 13, false, false},
    {"esc", 1, vk::Escape, 27, false, false},
    {"escape", 1, vk::Escape, 27, false, false},
    {"tab", 15, vk::Tab, 9, false, false},
    {"backspace", 14, vk::Back, 8, false, false},
    {"space", 57, vk::Space, ' ', false, false},
    {"f1", 59, vk::F1, 0, false, false},
    {"f2", 60, vk::F1 + 1, 0, false, false},
    {"f3", 61, vk::F1 + 2, 0, false, false},
    {"f4", 62, vk::F1 + 3, 0, false, false},
    {"f5", 63, vk::F1 + 4, 0, false, false},
    {"f6", 64, vk::F1 + 5, 0, false, false},
    {"f7", 65, vk::F1 + 6, 0, false, false},
    {"f8", 66, vk::F1 + 7, 0, false, false},
    {"f9", 67, vk::F1 + 8, 0, false, false},
    {"f10", 68, vk::F1 + 9, 0, false, false},
    {"f11", 87, vk::F1 + 10, 0, false, false},
    {"f12", 88, vk::F1 + 11, 0, false, false},
    // The grey cursor block: extended keys with the scan codes of the keypad's cursor keys.
    {"up", 72, vk::Up, 0, true, false},
    {"down", 80, vk::Down, 0, true, false},
    {"left", 75, vk::Left, 0, true, false},
    {"right", 77, vk::Right, 0, true, false},
    {"pgup", 73, vk::Prior, 0, true, false},
    {"pgdn", 81, vk::Next, 0, true, false},
    {"home", 71, vk::Home, 0, true, false},
    {"end", 79, vk::End, 0, true, false},
    {"ins", 82, vk::Insert, 0, true, false},
    {"insert", 82, vk::Insert, 0, true, false},
    {"del", 83, vk::Delete, 0, true, false},
    {"delete", 83, vk::Delete, 0, true, false},
    // The numeric keypad with Num Lock on.
    {"kp0", 82, vk::Numpad0 + 0, '0', false, true},
    {"kp1", 79, vk::Numpad0 + 1, '1', false, true},
    {"kp2", 80, vk::Numpad0 + 2, '2', false, true},
    {"kp3", 81, vk::Numpad0 + 3, '3', false, true},
    {"kp4", 75, vk::Numpad0 + 4, '4', false, true},
    {"kp5", 76, vk::Numpad0 + 5, '5', false, true},
    {"kp6", 77, vk::Numpad0 + 6, '6', false, true},
    {"kp7", 71, vk::Numpad0 + 7, '7', false, true},
    {"kp8", 72, vk::Numpad0 + 8, '8', false, true},
    {"kp9", 73, vk::Numpad0 + 9, '9', false, true},
    {"kp+", 78, vk::Add, '+', false, true},
    {"kp-", 74, vk::Subtract, '-', false, true},
    {"kp*", 55, vk::Multiply, '*', false, true},
    {"kp/", 53, vk::Divide, '/', true, true},
    {"kp.", 83, vk::Decimal, ',', false, true},
    {"kpenter", 28, vk::Return, 13, true, true},
};

// The German keyboard: for each scan code the character without and with Shift.
struct LayoutKey {
    int scanCode;
    char32_t plain, shifted;
};
const LayoutKey kLayout[] = {
    {2, U'1', U'!'},  {3, U'2', U'"'},   {4, U'3', U'§'},  {5, U'4', U'$'},  {6, U'5', U'%'},
    {7, U'6', U'&'},  {8, U'7', U'/'},   {9, U'8', U'('},  {10, U'9', U')'}, {11, U'0', U'='},
    {12, U'ß', U'?'}, {13, U'´', U'`'},  {16, U'q', U'Q'}, {17, U'w', U'W'}, {18, U'e', U'E'},
    {19, U'r', U'R'}, {20, U't', U'T'},  {21, U'z', U'Z'}, {22, U'u', U'U'}, {23, U'i', U'I'},
    {24, U'o', U'O'}, {25, U'p', U'P'},  {26, U'ü', U'Ü'}, {27, U'+', U'*'}, {30, U'a', U'A'},
    {31, U's', U'S'}, {32, U'd', U'D'},  {33, U'f', U'F'}, {34, U'g', U'G'}, {35, U'h', U'H'},
    {36, U'j', U'J'}, {37, U'k', U'K'},  {38, U'l', U'L'}, {39, U'ö', U'Ö'}, {40, U'ä', U'Ä'},
    {41, U'^', U'°'}, {43, U'#', U'\''}, {44, U'y', U'Y'}, {45, U'x', U'X'}, {46, U'c', U'C'},
    {47, U'v', U'V'}, {48, U'b', U'B'},  {49, U'n', U'N'}, {50, U'm', U'M'}, {51, U',', U';'},
    {52, U'.', U':'}, {53, U'-', U'_'},  {57, U' ', U' '}, {86, U'<', U'>'},
};
// Characters typed with AltGr on the German keyboard.
const LayoutKey kAltGr[] = {
    {3, U'²', 0},   {4, U'³', 0},  {8, U'{', 0},  {9, U'[', 0},  {10, U']', 0}, {11, U'}', 0},
    {12, U'\\', 0}, {16, U'@', 0}, {27, U'~', 0}, {50, U'µ', 0}, {86, U'|', 0},
};

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Virtual key of a character key: letters and digits their upper-case ASCII, space 32.
int virtualKeyOf(char32_t u) {
    if (u >= U'a' && u <= U'z') return static_cast<int>(u - U'a' + 'A');
    if ((u >= U'A' && u <= U'Z') || (u >= U'0' && u <= U'9') || u == U' ')
        return static_cast<int>(u);
    // Umlauts and punctuation have no virtual key here, so their events carry 0.
    return 0;
}

}  // namespace

KeyEvent keyForCharacter(std::uint8_t ch) {
    KeyEvent key;
    key.character = ch;
    const char32_t u = rt::to_unicode(ch, rt::CodePage::Oem850);
    for (const LayoutKey& k : kLayout) {
        if (k.plain == u || k.shifted == u) {
            key.scanCode = k.scanCode;
            key.shift = k.plain != u;
            // Taken from the plain character, so that 'a' and 'A' both give 65 and '!' gives 49,
            // the code of '1'.
            key.virtualKey = virtualKeyOf(k.plain);
            return key;
        }
    }
    for (const LayoutKey& k : kAltGr) {
        if (k.plain == u) {
            key.scanCode = k.scanCode;
            key.ctrl = key.alt = true;  // AltGr reaches the program as Ctrl + Alt
            return key;
        }
    }
    // These names are in the named-key table, so keyByName finds them there and does not call back
    // into this function.
    if (ch == 13) return *keyByName("Enter");
    if (ch == 27) return *keyByName("Esc");
    if (ch == 9) return *keyByName("Tab");
    if (ch == 8) return *keyByName("Backspace");
    return key;
}

std::optional<KeyEvent> keyForTypedCharacter(char32_t ch, bool shift, bool capsLock) {
    if (ch < 32 || ch == 127) return std::nullopt;
    // Small letters of ASCII and Latin-1 have their capital 0x20 below (not the division sign,
    // not the sharp s and the y with diaeresis, which have none there).
    const bool small = (ch >= U'a' && ch <= U'z') || (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7);
    // Shift and Caps Lock cancel each other; with just one of them é (0xE9) becomes É (0xC9).
    // Capitals are never made small.
    if (shift != capsLock && small) ch -= 0x20;
    const int code = rt::from_unicode(ch, rt::CodePage::Oem850);
    if (code <= 0) return std::nullopt;
    KeyEvent key = keyForCharacter(static_cast<std::uint8_t>(code));
    key.character = code;
    // The desktop's real shift state replaces the one the German layout implies: '/' typed without
    // Shift still gets scan code 8, but shift stays false. Ctrl and Alt set for an AltGr character
    // remain.
    key.shift = shift;
    return key;
}

std::optional<KeyEvent> keyByName(std::string_view name) {
    bool shift = false, ctrl = false, alt = false;
    // Modifier prefixes; a lone "+" after a prefix is the key "+".
    for (;;) {
        const std::string l = lower(name);
        // The length test leaves at least one character: "shift++" becomes "+" with Shift, while a
        // bare "shift+" is not taken as a prefix and is refused further down.
        if (l.rfind("shift+", 0) == 0 && name.size() > 6) {
            shift = true;
            name.remove_prefix(6);
        } else if (l.rfind("ctrl+", 0) == 0 && name.size() > 5) {
            ctrl = true;
            name.remove_prefix(5);
        } else if (l.rfind("alt+", 0) == 0 && name.size() > 4) {
            alt = true;
            name.remove_prefix(4);
        } else {
            break;
        }
    }
    if (name.empty()) return std::nullopt;

    KeyEvent key;
    // Lower case serves the table search only; a single character is converted from `name` itself,
    // so "A" and "a" stay different.
    const std::string l = lower(name);
    const auto named = std::find_if(std::begin(kNamedKeys), std::end(kNamedKeys),
                                    [&](const NamedKey& k) { return l == k.name; });
    if (named != std::end(kNamedKeys)) {
        key.scanCode = named->scanCode;
        key.virtualKey = named->virtualKey;
        key.character = named->character;
        key.extended = named->extended;
        key.keypad = named->keypad;
    } else {
        // A single character, written in UTF-8.
        const std::string oem = rt::utf8_to_cp850(name);
        // A '?' counts as a character only when it was asked for; otherwise it is taken as the
        // mark of one that 850 lacks.
        if (oem.size() != 1 || (oem[0] == '?' && name != "?")) return std::nullopt;
        key = keyForCharacter(static_cast<std::uint8_t>(oem[0]));
        if (key.scanCode == 0) return std::nullopt;
        if (shift && key.character >= 'a' && key.character <= 'z') key.character -= 32;
        if (shift && key.character >= 0x81 && key.scanCode != 0) {
            // Shifted umlauts: the layout's shifted character.
            for (const LayoutKey& k : kLayout)
                if (k.scanCode == key.scanCode && !key.shift)
                    key.character = static_cast<unsigned char>(
                        rt::from_unicode(k.shifted, rt::CodePage::Oem850));
        }
    }
    // Joined by OR because keyForCharacter may have set modifiers itself: "!" brings Shift and "{"
    // brings Ctrl and Alt without a prefix.
    key.shift = key.shift || shift;
    key.ctrl = key.ctrl || ctrl;
    key.alt = key.alt || alt;
    // Ctrl with a letter gives its control character.
    if (ctrl && !alt) {
        const int c = key.character;
        // The low five bits are the same for both cases: 'c' (99) and 'C' (67) give 3, so an added
        // Shift changes nothing. With Alt the character stays.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) key.character = (c & 0x1F);
    }
    return key;
}

// Sets only the parts its kind uses; the rest keep their defaults, so readers must look at `kind`
// first. The other makers do the same.
FrontEvent makeKeyEvent(const KeyEvent& key) {
    FrontEvent e;
    e.kind = EventKind::Key;
    e.key = key;
    return e;
}

FrontEvent makeMenuEvent(int command) {
    FrontEvent e;
    e.kind = EventKind::Menu;
    e.command = command;
    return e;
}

FrontEvent makeTimerEvent() {
    FrontEvent e;
    e.kind = EventKind::Timer;
    return e;
}

FrontEvent makeCloseEvent() {
    FrontEvent e;
    e.kind = EventKind::Close;
    return e;
}

FrontEvent makeMouseEvent(const MouseEvent& mouse) {
    FrontEvent e;
    e.kind = EventKind::Mouse;
    e.mouse = mouse;
    return e;
}

// --- The queue ------------------------------------------------------------------------------

void EventQueue::push(FrontEvent event) {
    {
        std::lock_guard lock(mutex_);
        // The early return also skips the notification, since the tick already queued has sent its
        // own.
        if (event.kind == EventKind::Timer &&
            std::any_of(events_.begin(), events_.end(),
                        [](const FrontEvent& e) { return e.kind == EventKind::Timer; }))
            return;
        events_.push_back(std::move(event));
    }
    changed_.notify_all();
}

std::optional<FrontEvent> EventQueue::tryPop() {
    std::lock_guard lock(mutex_);
    // Checked before the queue, so a forced end wins even when events are still waiting.
    if (hardEnd_) throw ProgramHardEnd{*hardEnd_};
    if (events_.empty()) return std::nullopt;
    FrontEvent e = std::move(events_.front());
    events_.pop_front();
    return e;
}

std::optional<FrontEvent> EventQueue::wait(std::chrono::milliseconds timeout) {
    // A program that took an end signal stops at its next wait.
    rt::obey_end_request();
    std::unique_lock lock(mutex_);
    if (hardEnd_) throw ProgramHardEnd{*hardEnd_};
    if (events_.empty()) {
        ++waiting_;
        changed_.notify_all();  // the front end may be waiting for the program to wait
        // Guards against wakeups meant for the other side, as both share `changed_`, and against
        // spurious ones.
        const auto ready = [&] { return !events_.empty() || hardEnd_.has_value(); };
        if (timeout.count() < 0)
            changed_.wait(lock, ready);
        else
            changed_.wait_for(lock, timeout, ready);
        // The lock is held again from the wakeup to the pop, so the front end cannot see an
        // emptied queue with `waiting_` still counted.
        --waiting_;
    }
    // The end may have come during the wait, so it is checked again before an event is handed
    // over.
    if (hardEnd_) throw ProgramHardEnd{*hardEnd_};
    if (events_.empty()) return std::nullopt;
    FrontEvent e = std::move(events_.front());
    events_.pop_front();
    return e;
}

bool EventQueue::empty() const {
    std::lock_guard lock(mutex_);
    return events_.empty();
}

void EventQueue::clear() {
    // Drops a forced end too, so later waits work again. `waiting_` is left alone because it
    // counts threads still inside wait().
    std::lock_guard lock(mutex_);
    events_.clear();
    hardEnd_.reset();
    frontEndWoken_ = false;
}

bool EventQueue::programWaiting() const {
    std::lock_guard lock(mutex_);
    // Both parts are needed: after a push the program still counts as waiting until it wakes, but
    // the filled queue shows that work is left.
    return waiting_ > 0 && events_.empty();
}

bool EventQueue::waitUntilProgramWaits(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout,
                      [&] { return (waiting_ > 0 && events_.empty()) || frontEndWoken_; });
    // Used up here, so one wake ends one call; being a flag, it also ends a call that starts after
    // the wake was sent.
    frontEndWoken_ = false;
    // Asked afresh, since the wait may have ended by timeout or by a wake; a woken call still
    // returns true when the program happens to be waiting.
    return waiting_ > 0 && events_.empty();
}

void EventQueue::hardEnd(int exitCode) {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a thread between its check and its block cannot miss it.
        if (!hardEnd_) hardEnd_ = exitCode;
    }
    changed_.notify_all();
}

bool EventQueue::endingByForce() const {
    std::lock_guard lock(mutex_);
    return hardEnd_.has_value();
}

void EventQueue::notifyAll() { changed_.notify_all(); }

void EventQueue::wakeFrontEnd() {
    {
        std::lock_guard lock(mutex_);
        frontEndWoken_ = true;
    }
    changed_.notify_all();
}

}  // namespace korvane::window
