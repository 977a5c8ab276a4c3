// The window procedures: keys, mouse, timer and menu commands of the front end become the
// event words of the window module; the menu's own actions run here on the window thread.
#include "lib/maskui/window_procedures.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "lib/maskui/window_setup.h"
#include "platform/loadtransfer/loadtransfer.h"
#include "platform/resources/resources.h"
#include "platform/services/messages.h"
#include "platform/window/program_window.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/io_status.h"
#include "runtime/profile.h"

// Turns front-end events into the words of windowEvents and carries out menu commands.
// DispatchFrontEvent is the way in: a key is split into Windows-style messages, which
// ChildWindowProc records or passes as a command number to FrameWindowProc, while menu and close
// events go there directly. There is one set of key words, so a newer key event overwrites an
// older one; the timer has a word of its own. The load-transfer functions share loadTransferWords,
// where a negative load number marks a typed value, a positive one a transferred load and 0 no
// binding. The rest keeps menu states and screen images between calls and writes bitmap headers.
extern char** environ;


namespace {

namespace kw = korvane::window;

// Menu items whose states survive a restore of the frame.
constexpr int kSavedItems[7] = {118, 119, 109, 110, 120, 111, 121};

// Which kind of key went down last (the character message of keypad Enter and "/" follows it).
enum class LastKeyDown { Other, KeypadEnter, KeypadSlash };
// Set by each KeyDown message and read by the Char message after it, so the two must be handled in
// that order.
LastKeyDown lastKeyDown = LastKeyDown::Other;

// These three hooks stay null until their setters are called. Each use tests for null first and
// has a fallback: both free numbers are 1, the project command does nothing, and the description
// is the stored text.
void (*freeLoadNumbers)(int&, int&) = nullptr;
int (*projectCommand)() = nullptr;
std::string (*loadDescription)(int, const LoadTransferWords&) = nullptr;

kw::Image windowImage, rectImage;
bool haveWindowImage = false, haveRectImage = false;

// Records an event; the source word goes last, for the poll waits on it.
void Record(int scan, int character, int eventCode, int source) {
    // The relaxed stores are published by the release store of the source word. A reader that
    // acquires the source word therefore sees the scan, character and event code that belong to
    // it; storing the source earlier would let it pair a new source with old values.
    windowEvents.scan.store(scan, std::memory_order_relaxed);
    windowEvents.character.store(character, std::memory_order_relaxed);
    windowEvents.eventCode.store(eventCode, std::memory_order_relaxed);
    windowEvents.source.store(source, std::memory_order_release);
}

bool Greyed(int command) { return kw::programWindow().isMenuItemGreyed(command); }

// Key data is packed as in a Windows key message: scan code in bits 16 to 23, flags in bits 24 to
// 31. KeyData is the inverse and sets the repeat count in the low word to 1, so scan 28 without
// flags gives 0x001C0001.
int ScanOf(std::uint32_t lParam) { return static_cast<int>((lParam >> 16) & 0xFF); }
std::uint32_t FlagsOf(std::uint32_t lParam) { return lParam >> 24; }

std::uint32_t KeyData(int scan, std::uint32_t flags) {
    return (static_cast<std::uint32_t>(scan & 0xFF) << 16) | (flags << 24) | 1u;
}

// A help file of the help root (key "helpRoot" of korvane.ini), found through the file-name
// layer (drive map, names without regard to case); the front end shows its text. A file that is
// not there is said in a message box instead of an empty help window.
void ShowHelpFile(const std::string& name) {
    const std::string root = rt::profile_get_string("korvane.ini", "pfade", "helpRoot", "DeFaUlT");
    std::filesystem::path host;
    std::error_code ec;
    // With the error code passed in, the file test does not throw; a path that cannot be examined
    // counts as not there and leads to the message box.
    if (rt::host_path(root + "\\" + name, host) == rt::kIoOk &&
        std::filesystem::is_regular_file(host, ec)) {
        kw::programWindow().showHelp(host.string());
        return;
    }
    kw::MessageBoxRequest request;
    request.title = "Hilfe";
    request.text = rt::oem("Die Hilfedatei \"") + name + rt::oem("\" ist nicht vorhanden.");
    request.icon = kw::MessageBoxIcon::Information;
    kw::programWindow().messageBox(request);
}

// The program's own help file, named in helpkorv.ini by the catalogue number.
std::string ProgramHelpFile() {
    const std::string root = rt::profile_get_string("korvane.ini", "pfade", "helpRoot", "DeFaUlT");
    // The catalogue number is the section looked up. The name is returned without the help root,
    // because ShowHelpFile puts the root in front itself.
    return rt::profile_get_string(root + "\\helpkorv.ini", windowModule.catalogue, "name",
                                  "onld0000.hlp");
}

// The desktop's calculator: the first of the usual ones found on the search path.
std::optional<std::filesystem::path> FindCalculator() {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    // The names are the outer loop, so their order decides before the order of the folders:
    // gnome-calculator in the last folder of PATH wins over xcalc in the first.
    for (const char* name :
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        std::string dirs = path;
        std::size_t start = 0;
        // Splits PATH at the colons. For "/usr/bin:/bin" the first colon is at 8, which gives
        // "/usr/bin"; the search goes on at 9, finds no further colon, takes "/bin" and stops.
        // Empty entries are passed over.
        while (start <= dirs.size()) {
            const std::size_t end = dirs.find(':', start);
            const std::string dir =
                dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!dir.empty()) {
                const std::filesystem::path p = std::filesystem::path(dir) / name;
                if (::access(p.c_str(), X_OK) == 0) return p;
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    return std::nullopt;
}

void StartCalculator() {
    const auto calculator = FindCalculator();
    kw::FrontEnd* fe = kw::programWindow().frontEnd();
    // A missing front end counts as headless, so the name is not asked of a null pointer.
    const bool headless = !fe || std::strcmp(fe->name(), "headless") == 0;
    if (!calculator) {
        kw::MessageBoxRequest request;
        request.title = "CALC.EXE";
        request.text = "Kein Rechner vorhanden";
        request.icon = kw::MessageBoxIcon::Information;
        kw::programWindow().messageBox(request);
        return;
    }
    if (headless) {
        // Without a desktop the calculator is only named in the log.
        kw::MessageBoxRequest request;
        request.title = "CALC.EXE";
        request.text = calculator->filename().string();
        kw::programWindow().messageBox(request);
        return;
    }
    const std::string file = calculator->string();
    // argv points into the string `file`, which must stay alive until the spawn has returned. The
    // list ends with a null pointer, as posix_spawn requires.
    char* argv[] = {const_cast<char*>(file.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself. On failure there is no child to wait for, so
    // the function ends before the waiting thread is started.
    if (posix_spawn(&pid, file.c_str(), nullptr, nullptr, argv, environ) != 0) return;
    // The calculator runs beside the program; its end is collected so that it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        // The wait is repeated when a signal interrupts it. The thread holds its own copy of the
        // process number, since StartCalculator has returned long before the calculator ends.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
}

void FreeNumbers(int& negative, int& positive) {
    // Both numbers are magnitudes: the callers put the minus sign before the first one themselves.
    // Without a provider each side starts at 1.
    negative = positive = 1;
    if (freeLoadNumbers) freeLoadNumbers(negative, positive);
}

// The title of the bound-load choice: the format of item 1028 (a typed value, negative number)
// or 1027 (a transferred load) with the load's number.
std::string ChoiceTitle(int loadNumber) {
    const korvane::resources::DialogTemplate* dialog =
        korvane::resources::findDialog(korvane::resources::kLoadTransferChoiceDialog);
    const korvane::resources::DialogItem* format =
        dialog ? dialog->item(loadNumber < 0 ? 1028 : 1027) : nullptr;
    // The sign has already chosen the format, so the title shows the magnitude: load -3 with a
    // format "Nr. %d" becomes "Nr. 3". The text is replaced as a string, not passed to printf, so
    // other percent signs in it do no harm. A format without "%d" gets the number appended, and a
    // missing one leaves the bare number.
    const std::string number = std::to_string(std::abs(loadNumber));
    if (!format) return number;
    std::string title = format->text;
    const std::size_t at = title.find("%d");
    if (at == std::string::npos) return title + " " + number;
    return title.replace(at, 2, number);
}

// The load-transfer dialog of menu command 120.
void LoadTransferCommand() {
    LoadTransferWords& w = loadTransferWords;
    w.loadNumber = 0;
    // The dialog reports the chosen side by the sign of this copy. The final number is worked out
    // below; if the dialog is not confirmed, no event is recorded.
    int number = w.loadNumber;
    if (!DoModalLoadTransferDialog(number, w.unitCode, w.support, w.load, w.component, w.factor,
                                   w.value, w.i1, w.i2, w.i3, w.source, w.text))
        return;
    int negative, positive;
    FreeNumbers(negative, positive);
    if (number < 0) {
        // A field already bound on the same side keeps its number, otherwise a free one is taken.
        // With the field at -4 a typed value stays -4; with the field at 5 it becomes -1 if the
        // free negative number is 1. The load number is stored before Record, so that whoever sees
        // the event finds it in place.
        w.loadNumber = w.fieldLoadNumber < 0 ? w.fieldLoadNumber : -negative;
        Record(13, 0, kEventLoadTyped, 120);
    } else {
        w.loadNumber = w.fieldLoadNumber > 0 ? w.fieldLoadNumber : positive;
        Record(13, 0, kEventLoadChosen, 121);
    }
}

}  // namespace

// The setters replace the earlier hook; passing null brings back the fallback.
void SetFreeLoadNumbersProvider(void (*provider)(int&, int&)) { freeLoadNumbers = provider; }
void SetProjectCommandHandler(int (*handler)()) { projectCommand = handler; }
void SetLoadDescriptionProvider(std::string (*provider)(int, const LoadTransferWords&)) {
    loadDescription = provider;
}

// The key-down message comes before the character message, as ChildWindowProc needs the first to
// recognise the second on the keypad. A key without a character gives one message.
std::vector<WindowMessage> KeyMessages(const kw::KeyEvent& key, bool repeat) {
    std::vector<WindowMessage> out;
    std::uint32_t flags = 0;
    // An auto-repeated key of the cursor block comes as the keypad's non-extended key.
    if (key.extended && !(repeat && key.scanCode >= 71 && key.scanCode <= 83))
        flags |= kKeyExtended;
    // The Char branch accepts plain characters with no flag but the Alt bit, so a repeated letter
    // carrying this flag is not recorded. A held cursor key gets through because it has lost the
    // extended flag: left arrow, scan 75, passes the extended test when first pressed and the scan
    // list when repeated.
    if (repeat) flags |= kKeyPrevious;
    // Alt together with Ctrl, which is how AltGr arrives, takes the ordinary path below, so its
    // characters come as Char and not as Alt keys.
    if (key.alt && !key.ctrl) {
        flags |= kKeyAltContext;
        out.push_back({wm::SysKeyDown, key.virtualKey, KeyData(key.scanCode, flags)});
        // Virtual keys 96 to 105 are the keypad digits. ChildWindowProc records them from the
        // key-down message already; a SysChar as well would record the same digit twice.
        const bool keypadDigit = key.virtualKey >= 96 && key.virtualKey <= 105;
        if (key.character != 0 && !keypadDigit)
            out.push_back({wm::SysChar, key.character, KeyData(key.scanCode, flags)});
        return out;
    }
    out.push_back({wm::KeyDown, key.virtualKey, KeyData(key.scanCode, flags)});
    if (key.character != 0) out.push_back({wm::Char, key.character, KeyData(key.scanCode, flags)});
    return out;
}

int ChildWindowProc(const WindowMessage& m) {
    const int scan = ScanOf(m.lParam);
    const std::uint32_t flags = FlagsOf(m.lParam);
    switch (m.message) {
        case wm::KeyDown: {
            const int vkey = m.wParam;
            lastKeyDown = LastKeyDown::Other;
            // Nothing is recorded yet for keypad Enter and "/": the key is only remembered, and
            // the Char message that follows writes the event.
            if ((flags & kKeyExtended) && scan == 28 && vkey == 13) {
                lastKeyDown = LastKeyDown::KeypadEnter;
                return 1;
            }
            if ((flags & kKeyExtended) && scan == 53 && vkey == 111) {
                lastKeyDown = LastKeyDown::KeypadSlash;
                return 1;
            }
            // The test is for equality, so an extended key with a further flag, such as a repeat,
            // is not recorded here.
            if (flags == kKeyExtended) {
                Record(scan, vkey, kEventSpecial, 256);
                return 1;
            }
            // The other flags are ignored in this branch, which lets repeated cursor keys through.
            // Scans 74, 76 and 78 are missing from the list; such a key is recorded if it brings a
            // character message.
            if (!(flags & kKeyExtended)) {
                if (scan == 71 || scan == 72 || scan == 73 || scan == 75 || scan == 77 ||
                    scan == 79 || scan == 80 || scan == 81 || scan == 82 || scan == 83) {
                    Record(scan, vkey, kEventSpecial, 256);
                    return 1;
                }
                if (vkey == 112) {
                    Record(scan, 112, kEventSpecial, 256);
                    return 1;
                }
            }
            // The function keys call FrameWindowProc with the number of the menu item, so key and
            // menu share one action.
            if (vkey == 122) {  // F11
                if (!Greyed(118)) FrameWindowProc(118);
                return 1;
            }
            if (vkey == 123) {  // F12
                FrameWindowProc(119);
                return 1;
            }
            // The remaining keys count as handled without an event; printable ones are recorded
            // from their Char message.
            return 1;
        }
        case wm::Char: {
            const int ch = m.wParam & 0xFF;
            // The Alt bit is taken out so that it does not make the comparisons with 0 and with
            // the extended flag fail.
            const std::uint32_t f = flags & ~kKeyAltContext;
            // The shortcuts of the child window.
            if (ch == 3) return FrameWindowProc(109), 1;
            // Control characters are the letter's place in the alphabet: Ctrl+C is 3, Ctrl+V 22
            // and Ctrl+L 12. The comma drops the command's own result, and the message counts as
            // handled.
            if (ch == 22) return FrameWindowProc(110), 1;
            if (ch == 12) {
                if (!Greyed(120)) FrameWindowProc(120);
                return 1;
            }
            if (ch == 9 && scan != 15) {
                if (!Greyed(124)) FrameWindowProc(124);
                return 1;
            }
            // Tab is reported as a special key with 9 in the scan word and no character, not as a
            // typed character.
            if (f == 0 && scan == 15 && ch == 9) {
                Record(9, 0, kEventSpecial, 258);
            } else if (f == 0 && (ch >= 32 || ch == 13 || ch == 27 || ch == 8)) {
                Record(scan, ch, kEventCharacter, 258);
            } else if (f == kKeyExtended && lastKeyDown == LastKeyDown::KeypadEnter) {
                // Keypad Enter is reported with scan 28 and character 13, and "/" below with scan
                // 8 and character 47. An extended character whose key-down was neither of the two
                // is dropped.
                Record(28, 13, kEventCharacter, 258);
            } else if (f == kKeyExtended && lastKeyDown == LastKeyDown::KeypadSlash) {
                Record(8, 47, kEventCharacter, 258);
            }
            return 1;
        }
        case wm::SysKeyDown: {
            const int vkey = m.wParam;
            if (vkey >= 96 && vkey <= 105) {
                const int digit = vkey - 96;
                // The additions turn keypad scans into the codes that SysChar gives the digits of
                // the top row. Alt+7 on the keypad is scan 71 + 55 = 126, and on the top row scan
                // 8 + 118 = 126; for 0 it is 82 + 47 and 11 + 118, both 129. A reader therefore
                // need not know which block was used.
                const int add = digit == 0 ? 47 : (digit <= 3 ? 41 : (digit <= 6 ? 48 : 55));
                Record(scan + add, '0' + digit, kEventAlt, 260);
                return 1;
            }
            // Other Alt keys are left unhandled here and are recorded from their SysChar message,
            // if they have one.
            return 0;
        }
        case wm::SysChar: {
            // The Alt flag must stand alone, so repeated and extended Alt keys record nothing.
            if (flags != kKeyAltContext || m.wParam == 18) return 1;
            // Scans below 13, the top row, move up by 118. Scans 21 and 44 change places, because
            // Y and Z are swapped between the German and the US keyboard.
            int s = scan;
            if (s < 13)
                s += 118;
            else if (s == 44)
                s = 21;
            else if (s == 21)
                s = 44;
            Record(s, m.wParam & 0xFF, kEventAlt, 262);
            return 1;
        }
        case wm::Timer:
            // The timer writes the command word and leaves the key and mouse words alone, so a
            // tick does not overwrite a key that has not been read yet.
            windowEvents.command.store(kEventTimer, std::memory_order_release);
            return 1;
        case wm::MouseMove:
        case wm::LeftDown:
        case wm::LeftUp:
        case wm::RightDown:
        case wm::RightUp: {
            windowEvents.mouseMessage.store(m.message, std::memory_order_relaxed);
            windowEvents.mouseButtons.store(m.wParam, std::memory_order_relaxed);
            windowEvents.mousePosition.store(static_cast<int>(m.lParam), std::memory_order_relaxed);
            // The mouse words take the newest state, but an event code that is still set is kept,
            // so a movement does not replace the code of a waiting key.
            if (windowEvents.eventCode.load(std::memory_order_relaxed) == 0)
                windowEvents.eventCode.store(kEventMouse, std::memory_order_relaxed);
            windowEvents.source.store(kEventMouse, std::memory_order_release);
            return 1;
        }
        default:
            return 0;
    }
}

// Runs one menu command by its number. The result is 1 for a known command, even if it had nothing
// to do, and 0 for an unknown one.
int FrameWindowProc(int command) {
    kw::ProgramWindow& window = kw::programWindow();
    switch (command) {
        // The window is not closed here. Closing is recorded as Esc (27), and the reader of the
        // events decides what follows.
        case kCloseBox:
        case 108:
            Record(27, 0, kEventCharacter, 61536);
            return 1;
        // The length is limited to 80, so the text word need not end with a zero byte.
        case 109: {
            // Copy: the text word to the clipboard.
            window.setClipboardText(std::string(windowEvents.text, strnlen(windowEvents.text, 80)));
            return 1;
        }
        case 110: {
            // Paste: at most 80 characters of the clipboard's text.
            const std::string text = window.clipboardText();
            // An empty clipboard leaves the text word as it was and records no event.
            if (text.empty()) return 1;
            const std::size_t n = std::min<std::size_t>(text.size(), 80);
            std::memcpy(windowEvents.text, text.data(), n);
            // The zero byte may land at index 80, so the text word needs at least 81 bytes. The
            // text is complete before Record announces it.
            windowEvents.text[n] = '\0';
            Record(13, 0, kEventPaste, 110);
            return 1;
        }
        case 111:
            // The same scan and virtual key as F1 in ChildWindowProc; the source word 111 tells
            // the menu from the key.
            Record(59, 112, kEventSpecial, 111);
            return 1;
        case 112:
            ShowHelpFile("onld0012.hlp");
            return 1;
        case 113:
            StartCalculator();
            return 1;
        case 115:
            ShowHelpFile(ProgramHelpFile());
            return 1;
        case 118:
            Record(0, 0, kEventSave, 118);
            return 1;
        case 119:
            // The project choice: dialog 113, the comparison with the current project and the
            // stored choice are the project dialogs' own; a different project ends the field.
            if (projectCommand && projectCommand() != 0) Record(27, 0, kEventProjectChosen, 119);
            return 1;
        case 120:
            LoadTransferCommand();
            return 1;
        case 124:
            ShowHelpFile("Onld0104.hlp");
            return 1;
        case 126:
            ShowHelpFile("onld0011.hlp");
            return 1;
        case 127: {
            // A leading character with a point is skipped before the number is read: "4.071" gives
            // 71, and the dialog receives 7. The first character is tested before the second, so
            // an empty catalogue is not read past its end.
            const int digits =
                std::atoi(windowModule.catalogue +
                          (windowModule.catalogue[0] && windowModule.catalogue[1] == '.' ? 2 : 0));
            AboutKorvaneQuickWinDlg(digits - 64);
            return 1;
        }
        default:
            return 0;
    }
}

void DispatchFrontEvent(const kw::FrontEvent& event) {
    switch (event.kind) {
        case kw::EventKind::Key:
            // The messages of a key are handled in list order on this thread, and their results
            // are not used.
            for (const WindowMessage& m : KeyMessages(event.key)) ChildWindowProc(m);
            return;
        case kw::EventKind::Menu:
            FrameWindowProc(event.command);
            return;
        case kw::EventKind::Close:
            FrameWindowProc(kCloseBox);
            return;
        case kw::EventKind::Timer:
            ChildWindowProc({wm::Timer, 20111, 0});
            return;
        case kw::EventKind::Mouse: {
            const kw::MouseEvent& mouse = event.mouse;
            int message = wm::MouseMove;
            switch (mouse.action) {
                case kw::MouseAction::Move:
                    message = wm::MouseMove;
                    break;
                case kw::MouseAction::LeftDown:
                    message = wm::LeftDown;
                    break;
                case kw::MouseAction::LeftUp:
                    message = wm::LeftUp;
                    break;
                case kw::MouseAction::RightDown:
                    message = wm::RightDown;
                    break;
                case kw::MouseAction::RightUp:
                    message = wm::RightUp;
                    break;
            }
            // Left is 1 and right is 2, as in the button word of Windows mouse messages, so both
            // held together give 3.
            const int buttons = (mouse.leftDown ? 1 : 0) | (mouse.rightDown ? 2 : 0);
            // The column fills the low 16 bits and the row the high 16: x 300 and y 200 give
            // 0x00C8012C. The mask keeps a negative x from spilling into the row.
            const std::uint32_t position = (static_cast<std::uint32_t>(mouse.x) & 0xFFFF) |
                                           (static_cast<std::uint32_t>(mouse.y) << 16);
            ChildWindowProc({message, buttons, position});
            return;
        }
    }
}

// Writes seven entries in the order of kSavedItems, 1 for a greyed item; the array must have room
// for them and go to RestoreMenuStates in the same order.
void SaveMenuStates(int, int* states) {
    for (int i = 0; i < 7; ++i)
        states[i] = kw::programWindow().isMenuItemGreyed(kSavedItems[i]) ? 1 : 0;
}

// Restoring can grey an item but not enable one: an entry of 0 leaves the item as the frame has it
// now.
void RestoreMenuStates(int, const int* states) {
    for (int i = 0; i < 7; ++i)
        if (states[i]) kw::programWindow().setMenuItemEnabled(kSavedItems[i], false);
}

void ExchangeLoadTransferData(int flag, int& loadNumber, std::int16_t& unitCode, int& support,
                              int& load, int& component, double& factor, double& value, int& i1,
                              int& i2, int& i3, std::string& source, std::string& text,
                              int& result) {
    LoadTransferWords& w = loadTransferWords;
    // Cleared in both directions, so an earlier field's number is not reused for a new binding.
    // ShowLoadTransferChoice sets it again for a field that is already bound.
    w.fieldLoadNumber = 0;
    if (flag != 0) {
        w.loadNumber = loadNumber;
        w.unitCode = unitCode;
        w.support = support;
        w.load = load;
        w.component = component;
        w.factor = factor;
        w.value = value;
        w.i1 = i1;
        w.i2 = i2;
        w.i3 = i3;
        // The source path is cut to 260 characters.
        w.source = source.substr(0, 260);
        w.text = text;
        w.result = result;
        return;
    }
    loadNumber = w.loadNumber;
    unitCode = w.unitCode;
    support = w.support;
    load = w.load;
    component = w.component;
    factor = w.factor;
    value = w.value;
    i1 = w.i1;
    i2 = w.i2;
    i3 = w.i3;
    // The caller gets the file name without its folder, "C:\daten\a.lst" as "a.lst", while the
    // shared word keeps the whole path. A source without a backslash is passed unchanged.
    const std::size_t slash = w.source.find_last_of('\\');
    source = slash == std::string::npos ? w.source : w.source.substr(slash + 1);
    text = w.text;
    result = w.result;
}

// Shows the dialog until it ends with something other than "change". The result 0 means that the
// binding is to be removed, 1 that it stays, possibly under a new number in loadNumber.
int LoadTransferChoiceProc(int& loadNumber) {
    LoadTransferWords& w = loadTransferWords;
    for (;;) {
        kw::DialogRequest request;
        request.templateId = korvane::resources::kLoadTransferChoiceDialog;
        // The description of the field's own binding; the title from the hidden format of its
        // kind (1027 a transferred load, 1028 a typed value) with the load's number.
        request.values[1025] = loadDescription ? loadDescription(loadNumber, w) : w.text;
        request.title = ChoiceTitle(loadNumber);
        const kw::DialogResult result = kw::programWindow().dialog(request);
        if (result.result == 1020) {
            // Change: a new choice of the load, on the side the dialog returns.
            int number = loadNumber;
            if (DoModalLoadTransferDialog(number, w.unitCode, w.support, w.load, w.component,
                                          w.factor, w.value, w.i1, w.i2, w.i3, w.source, w.text)) {
                // The number changes when the load moves to the other side: 5 becomes -2 if the
                // free negative number is 2. On the same side the load keeps its number, even if
                // its other data were changed.
                if ((number < 0) != (loadNumber < 0)) {
                    int negative, positive;
                    FreeNumbers(negative, positive);
                    loadNumber = number < 0 ? -negative : positive;
                    w.loadNumber = loadNumber;
                }
            }
            // The dialog opens again after a cancelled choice too, with description and title
            // built anew from the current words.
            continue;
        }
        // "Lösen" removes the binding; OK and the close box (which the front ends report as
        // 0, a dialog ended without a button) keep it.
        return result.result == 1021 ? 0 : 1;
    }
}

void ShowLoadTransferChoice(int& loadNumber) {
    // Set before the dialog, so that a later load-transfer command finds the number the field
    // already holds.
    loadTransferWords.fieldLoadNumber = loadNumber;
    int number = loadNumber;
    int result = 0;
    // The lambda writes to local variables by reference and the result is read straight
    // afterwards, so the call has to return after the lambda has finished, not before.
    kw::programWindow().callOnWindowThread([&] { result = LoadTransferChoiceProc(number); });
    if (result == 0) {
        // Both copies are set to 0, the caller's and the shared one; otherwise the next exchange
        // would bring the removed binding back.
        loadNumber = 0;
        loadTransferWords.loadNumber = 0;
    } else {
        loadNumber = number;
    }
}

void pacopy(int flag) {
    kw::Surface& s = kw::programWindow().surface();
    if (flag == 0) {
        // The corners belong to the image, hence width and height less 1. A new save replaces the
        // earlier one.
        windowImage = s.getImage(0, 0, s.width() - 1, s.height() - 1);
        haveWindowImage = true;
        return;
    }
    // Without a saved image the call draws nothing. The image stays stored, so it can be put back
    // more than once.
    if (haveWindowImage) s.putImage(0, 0, windowImage, kw::PutAction::Copy);
}

void pdcopy(int flag, int x1, int y1, int x2, int y2) {
    kw::Surface& s = kw::programWindow().surface();
    if (flag == 0) {
        rectImage = s.getImage(x1, y1, x2, y2);
        haveRectImage = true;
        return;
    }
    // Putting back uses the upper left corner alone; the size is that of the saved image, and x2
    // and y2 play no part.
    if (haveRectImage) s.putImage(x1, y1, rectImage, kw::PutAction::Copy);
}

void FreeWindowImage() {
    // Assigning an empty image gives up the stored pixels, and the cleared flag makes a later
    // put-back do nothing.
    windowImage = kw::Image{};
    haveWindowImage = false;
}

void FreeRectImage() {
    rectImage = kw::Image{};
    haveRectImage = false;
}

void FixImagePalette(std::uint8_t* image, std::size_t size, int width, int height) {
    // 1078 bytes are the 14-byte file header, the 40-byte info header and 256 palette entries of 4
    // bytes. A smaller buffer is left untouched.
    if (!image || size < 1078) return;
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        image[at] = static_cast<std::uint8_t>(v);
        image[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    // Bitmap numbers have their low byte first, whatever the byte order of the machine.
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    // Clears bytes 4 to 53, the rest of both headers, so fields not set below are 0, among them
    // the compression. It must come before the writes, because the file size covers bytes 2 to 5.
    std::memset(image + 4, 0, 50);
    image[0] = 'B';
    image[1] = 'M';
    put32(2, static_cast<std::uint32_t>(size));
    // The pixels begin directly behind the full palette, at byte 1078.
    put32(10, 1078);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    put16(26, 1);
    put16(28, 8);
    put32(34, static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height));
    static const std::uint8_t rgb[16][3] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},  {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    // Bitmap palettes hold blue, green, red and a zero byte, so the table's order is reversed.
    // Entry 1, {0, 0, 128}, is stored at byte 58 as 128, 0, 0, 0. Entries 16 to 255 keep the bytes
    // they had.
    for (int i = 0; i < 16; ++i) {
        std::uint8_t* e = image + 54 + 4 * i;
        e[0] = rgb[i][2];
        e[1] = rgb[i][1];
        e[2] = rgb[i][0];
        e[3] = 0;
    }
}
