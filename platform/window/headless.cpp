// The headless front end: a script of events, one a line, fed to the program each time it
// has dealt with everything before and waits again; screens written as text and PNG; a log
// of every message box, dialog, help request and refused line.
#include "platform/window/headless.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "platform/window/clock.h"
#include "platform/window/program_window.h"
#include "runtime/codepage.h"

namespace korvane::window {

namespace {

// Close requests a program gets after its script ran out, one each time it waits again.
constexpr int kCloseRequests = 3;

std::vector<std::string> readScript(const std::filesystem::path& file, bool& ok) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

// The first word of a line (lower case) and the rest after one blank.
std::pair<std::string, std::string> splitCommand(const std::string& line) {
    const std::string t = trim(line);
    const std::size_t sp = t.find(' ');
    std::string word = t.substr(0, sp);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The rest keeps its inner and trailing blanks for "type" and "paste"; one blank is the separator.
    std::string rest;
    if (sp != std::string::npos) {
        const std::size_t start = line.find_first_not_of(" \t");
        const std::size_t sep = line.find(' ', start);
        rest = line.substr(sep + 1);
    }
    return {word, rest};
}

bool parseInt(const std::string& s, int& value) {
    const std::string t = trim(s);
    if (t.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 0);
    if (*end != 0 || v < -2147483647L || v > 2147483647L) return false;
    value = static_cast<int>(v);
    return true;
}

// A screen name is a plain file name: no folders, no climbing out of the output folder.
bool plainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == 0 || std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

const char* answerName(int a) {
    switch (a) {
        case answer::Ok:
            return "ok";
        case answer::Cancel:
            return "cancel";
        case answer::Abort:
            return "abort";
        case answer::Retry:
            return "retry";
        case answer::Ignore:
            return "ignore";
        case answer::Yes:
            return "yes";
        case answer::No:
            return "no";
    }
    return "?";
}

// An answer word or number; nothing when the word is none of them.
std::optional<int> parseAnswer(const std::string& text) {
    std::string w = trim(text);
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::pair<const char*, int> words[] = {
        {"ok", answer::Ok},       {"cancel", answer::Cancel}, {"abort", answer::Abort},
        {"retry", answer::Retry}, {"ignore", answer::Ignore}, {"yes", answer::Yes},
        {"no", answer::No}};
    for (const auto& [name, value] : words)
        if (w == name) return value;
    int n;
    if (parseInt(w, n)) return n;
    return std::nullopt;
}

std::string oneLine(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        if (c == '\n')
            out += " / ";
        else if (c != '\r')
            out += c;
    }
    return out;
}

const char* buttonsName(MessageBoxButtons b) {
    switch (b) {
        case MessageBoxButtons::Ok:
            return "ok";
        case MessageBoxButtons::OkCancel:
            return "ok/cancel";
        case MessageBoxButtons::YesNo:
            return "yes/no";
        case MessageBoxButtons::YesNoCancel:
            return "yes/no/cancel";
        case MessageBoxButtons::RetryCancel:
            return "retry/cancel";
        case MessageBoxButtons::AbortRetryIgnore:
            return "abort/retry/ignore";
    }
    return "?";
}

// "ITEM=VALUE" pairs; a value may be quoted to hold blanks. False on a malformed pair.
bool parseDialogValues(const std::string& text, std::map<int, std::string>& values) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size()) break;
        const std::size_t eq = text.find('=', i);
        if (eq == std::string::npos) return false;
        int item;
        if (!parseInt(text.substr(i, eq - i), item)) return false;
        std::string value;
        i = eq + 1;
        if (i < text.size() && text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string::npos) return false;
            value = text.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            const std::size_t sp = text.find(' ', i);
            value = text.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
            i = sp == std::string::npos ? text.size() : sp;
        }
        values[item] = rt::utf8_to_cp850(value);
    }
    return true;
}

}  // namespace

HeadlessFrontEnd::HeadlessFrontEnd() {
    const char* script = std::getenv("KORVANE_SCRIPT");
    const char* output = std::getenv("KORVANE_OUTPUT");
    // A chain of programs shares the environment: the first program takes KORVANE_SCRIPT and
    // notes its name in KORVANE_SCRIPT_OWNER; each later program of the chain takes the script
    // named after itself beside it ("VRAKO2.script"), or none, and logs under its own name.
    const std::string self = programName();
    const char* owner = std::getenv("KORVANE_SCRIPT_OWNER");
    std::filesystem::path scriptPath;
    bool readOk = true;
    if (script && *script) {
        scriptPath = script;
        outputDir_ =
            scriptPath.has_parent_path() ? scriptPath.parent_path() : std::filesystem::path(".");
        if (owner && *owner && !self.empty() && self != owner) {
            scriptPath = outputDir_ / (self + ".script");
            std::error_code ec;
            if (!std::filesystem::is_regular_file(scriptPath, ec)) scriptPath.clear();
            logName_ = self + ".log";
        } else if (!self.empty()) {
            ::setenv("KORVANE_SCRIPT_OWNER", self.c_str(), 1);
        }
        if (!scriptPath.empty()) {
            lines_ = readScript(scriptPath, readOk);
            logName_ = scriptPath.stem().string() + ".log";
        }
    }
    if (output && *output) {
        outputDir_ = output;
        if (logName_.empty()) logName_ = self.empty() ? "headless.log" : self + ".log";
    }
    if (!readOk) log("refused script: cannot read " + scriptPath.string());
    takeLeadingClockLines();
}

void HeadlessFrontEnd::takeLeadingClockLines() {
    // Clock lines before the first event fix the clock before the program starts and draws its
    // first screen, so that every screen of the run shows the fixed clock.
    while (next_ < lines_.size()) {
        const std::string t = trim(lines_[next_]);
        if (!t.empty() && t[0] != '#') {
            auto [word, rest] = splitCommand(t);
            if (word != "clock") break;
            const auto time = parseClockTime(trim(rest));
            if (!time) break;  // refused in its turn, with the line number
            setFixedClock(*time);
        }
        ++next_;
    }
}

std::string HeadlessFrontEnd::programName() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.filename().string();
}

HeadlessFrontEnd::HeadlessFrontEnd(std::vector<std::string> scriptLines,
                                   std::filesystem::path outputDir)
    : lines_(std::move(scriptLines)), outputDir_(std::move(outputDir)), logName_("headless.log") {
    takeLeadingClockLines();
}

std::filesystem::path HeadlessFrontEnd::logPath() const {
    return logName_.empty() ? std::filesystem::path() : outputDir_ / logName_;
}

void HeadlessFrontEnd::log(const std::string& utf8Line) {
    if (logName_.empty()) {
        // Neither a script nor an output folder: the log goes to the terminal, a whole line in
        // one write so that it never runs together with the program's own lines.
        const std::string line = "headless: " + utf8Line + "\n";
        std::fflush(stderr);
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
        return;
    }
    if (!log_.is_open()) {
        std::error_code ec;
        std::filesystem::create_directories(outputDir_, ec);
        log_.open(logPath(), std::ios::binary | std::ios::app);
    }
    log_ << utf8Line << '\n';
    log_.flush();
}

void HeadlessFrontEnd::wake() {}

std::optional<std::string> HeadlessFrontEnd::takeAnswerLine(const char* keyword) {
    // Blank lines and comments between the program's question and its answer are passed over.
    std::size_t i = next_;
    while (i < lines_.size()) {
        const std::string t = trim(lines_[i]);
        if (!t.empty() && t[0] != '#') break;
        ++i;
    }
    if (i >= lines_.size()) return std::nullopt;
    auto [word, rest] = splitCommand(lines_[i]);
    if (word != keyword) return std::nullopt;
    next_ = i + 1;
    return rest;
}

int HeadlessFrontEnd::messageBox(const MessageBoxRequest& request) {
    int result = defaultAnswer(request);
    std::string how = "default";
    std::optional<std::string> line;
    if (!queuedAnswers_.empty()) {
        line = queuedAnswers_.front();
        queuedAnswers_.erase(queuedAnswers_.begin());
    } else {
        line = takeAnswerLine("answer");
    }
    if (line) {
        const auto a = parseAnswer(*line);
        const auto allowed = messageBoxAnswers(request.buttons);
        if (a && std::find(allowed.begin(), allowed.end(), *a) != allowed.end()) {
            result = *a;
            how = "script";
        } else {
            log("refused answer \"" + trim(*line) + "\": not a button of this message box");
        }
    }
    log("message box: " + oneLine(rt::cp850_to_utf8(request.title)) + " | " +
        oneLine(rt::cp850_to_utf8(request.text)) + " | " + buttonsName(request.buttons) +
        " | answer " + answerName(result) + " (" + how + ")");
    return result;
}

DialogResult HeadlessFrontEnd::dialog(const DialogRequest& request) {
    DialogResult result;
    result.values = request.values;
    result.result = 1;  // the default button: OK
    std::string how = "default";
    // "dialog" lines give item values, then an "answer" line the result, which closes the dialog.
    for (;;) {
        if (auto values = takeAnswerLine("dialog")) {
            std::map<int, std::string> given;
            if (parseDialogValues(*values, given)) {
                for (auto& [item, value] : given) result.values[item] = value;
                how = "script";
            } else {
                log("refused dialog values \"" + trim(*values) + "\"");
            }
            continue;
        }
        std::optional<std::string> line;
        if (!queuedAnswers_.empty()) {
            line = queuedAnswers_.front();
            queuedAnswers_.erase(queuedAnswers_.begin());
        } else {
            line = takeAnswerLine("answer");
        }
        if (line) {
            if (const auto a = parseAnswer(*line)) {
                result.result = *a == answer::Yes
                                    ? 1
                                    : (*a == answer::No ? 0 : (*a == answer::Cancel ? 0 : *a));
                how = "script";
                break;  // the answer closes this dialog; later lines belong to the next one
            }
            log("refused answer \"" + trim(*line) + "\"");
            continue;
        }
        break;
    }
    std::string text = "dialog " + std::to_string(request.templateId);
    if (!request.title.empty()) text += " " + oneLine(rt::cp850_to_utf8(request.title));
    text += " |";
    for (const auto& [item, value] : request.values)
        text += " " + std::to_string(item) + "=\"" + oneLine(rt::cp850_to_utf8(value)) + "\"";
    text += " | result " + std::to_string(result.result);
    for (const auto& [item, value] : result.values)
        if (request.values.count(item) == 0 || request.values.at(item) != value)
            text += " " + std::to_string(item) + "=\"" + oneLine(rt::cp850_to_utf8(value)) + "\"";
    text += " (" + how + ")";
    log(text);
    return result;
}

void HeadlessFrontEnd::showNotice(const std::string& title, const std::string& text) {
    if (text.empty()) return log("notice closed: " + oneLine(rt::cp850_to_utf8(title)));
    log("notice: " + oneLine(rt::cp850_to_utf8(title)) + " | " + oneLine(rt::cp850_to_utf8(text)));
}

// Without a screen there is nothing to move; the log says which window asked.
void HeadlessFrontEnd::centerWindow(int window) {
    log(window == kFrameWindow ? std::string("centre: the frame on its screen")
                               : "centre: window " + std::to_string(window) + " on its screen");
}

void HeadlessFrontEnd::showHelp(const std::string& file) {
    // The request and the file's text in one line of the log.
    std::ifstream in(file, std::ios::binary);
    std::string text, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += text.empty() ? line : "\n" + line;
    }
    std::string entry = "help: " + std::filesystem::path(file).filename().string();
    entry += in.is_open() ? " | " + oneLine(rt::cp850_to_utf8(text)) : " | not found";
    log(entry);
}

void HeadlessFrontEnd::runLine(ProgramWindow& window, const std::string& line, int lineNumber) {
    const std::string t = trim(line);
    if (t.empty() || t[0] == '#') return;
    auto [word, rest] = splitCommand(line);
    auto refuse = [&](const std::string& why) {
        log("refused line " + std::to_string(lineNumber) + ": " + t + " (" + why + ")");
    };
    Surface& surface = window.surface();
    EventQueue& events = window.events();

    if (word == "key") {
        const auto key = keyByName(trim(rest));
        if (!key) return refuse("unknown key");
        events.push(makeKeyEvent(*key));
    } else if (word == "type") {
        if (rest.empty()) return refuse("nothing to type");
        const std::string oem = rt::utf8_to_cp850(rest);
        for (char c : oem) events.push(makeKeyEvent(keyForCharacter(static_cast<std::uint8_t>(c))));
    } else if (word == "click") {
        std::istringstream in(rest);
        int row = 0, col = 0;
        std::string button, extra;
        if (!(in >> row >> col) || row < 1 || row > kRows || col < 1 || col > kColumns)
            return refuse("row 1 to 25 and column 1 to 80 expected");
        in >> button >> extra;
        for (char& c : button) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!extra.empty() || (!button.empty() && button != "left" && button != "right"))
            return refuse("button left or right expected");
        const bool right = button == "right";
        const CellRect r = surface.cellRect(row, col);
        MouseEvent m;
        m.x = (r.x1 + r.x2) / 2;
        m.y = (r.y1 + r.y2) / 2;
        m.row = row;
        m.col = col;
        m.action = right ? MouseAction::RightDown : MouseAction::LeftDown;
        m.leftDown = !right;
        m.rightDown = right;
        window.recordMouse(m);
        events.push(makeMouseEvent(m));
        m.action = right ? MouseAction::RightUp : MouseAction::LeftUp;
        m.leftDown = m.rightDown = false;
        events.push(makeMouseEvent(m));
        // The button is up again once the program reads the mouse after the click.
        pendingMouseUp_ = m;
    } else if (word == "menu") {
        int command;
        if (!parseInt(rest, command)) return refuse("command number expected");
        if (window.isMenuItemGreyed(command)) return refuse("menu item greyed");
        events.push(makeMenuEvent(command));
    } else if (word == "tick") {
        if (!trim(rest).empty()) return refuse("nothing expected after tick");
        events.push(makeTimerEvent());
    } else if (word == "close") {
        if (!trim(rest).empty()) return refuse("nothing expected after close");
        events.push(makeCloseEvent());
    } else if (word == "paste") {
        window.setClipboardText(rt::utf8_to_cp850(rest));
        events.push(makeMenuEvent(110));
    } else if (word == "answer") {
        if (!parseAnswer(rest))
            return refuse("yes, no, ok, cancel, retry, abort, ignore or a number expected");
        queuedAnswers_.push_back(rest);
    } else if (word == "dialog") {
        std::map<int, std::string> values;
        if (!parseDialogValues(rest, values)) return refuse("ITEM=VALUE pairs expected");
        refuse("no dialog is open");
    } else if (word == "clock") {
        const auto time = parseClockTime(trim(rest));
        if (!time) return refuse("YYYY-MM-DD HH:MM:SS expected");
        setFixedClock(*time);
    } else if (word == "screen") {
        const std::string name = trim(rest);
        if (!plainName(name)) return refuse("a plain file name expected");
        std::error_code ec;
        std::filesystem::create_directories(outputDir_, ec);
        std::ofstream txt(outputDir_ / (name + ".txt"), std::ios::binary | std::ios::trunc);
        for (std::string l : surface.screenText()) {
            while (!l.empty() && l.back() == ' ') l.pop_back();
            txt << l << '\n';
        }
        txt.close();
        if (!txt || !surface.writePng(outputDir_ / (name + ".png")))
            log("refused line " + std::to_string(lineNumber) + ": " + t +
                " (cannot write the screen)");
    } else {
        refuse("unknown command");
    }
}

void HeadlessFrontEnd::run(ProgramWindow& window) {
    window_ = &window;
    EventQueue& events = window.events();
    using std::chrono::milliseconds;
    using Clock = std::chrono::steady_clock;
    int closeRequests = 0;
    bool forced = false;
    std::optional<Clock::time_point> endStarted;
    // The program is ended by force once, with one line in the log.
    auto forceEnd = [&](const char* why) {
        if (!forced) log(std::string("end: ") + why + "; ended by force");
        forced = true;
        events.hardEnd(kHardEndExitCode);
        endStarted.reset();
    };

    while (!window.programEnded()) {
        if (window.runPendingCalls()) continue;
        const bool waits = events.waitUntilProgramWaits(milliseconds(50));
        if (window.programEnded()) break;
        if (window.hasPendingCalls()) continue;
        if (!waits) {
            if (endStarted && Clock::now() - *endStarted > milliseconds(endTimeoutMs_))
                forceEnd("the program did not end after the script");
            continue;
        }
        if (pendingMouseUp_) {
            window.recordMouse(*pendingMouseUp_);
            pendingMouseUp_.reset();
        }
        if (next_ < lines_.size()) {
            const std::size_t n = next_++;
            runLine(window, lines_[n], static_cast<int>(n + 1));
            continue;
        }
        if (forced) continue;
        // The script ran out and the program waits: the close box, as a user would end it. A
        // program that shows a further mask after the close (a mask level above the first)
        // waits again and gets the next request; one that keeps waiting is ended by force.
        if (!endStarted) endStarted = Clock::now();
        if (closeRequests < kCloseRequests) {
            ++closeRequests;
            log(std::string(closeRequests == 1 ? "end: script exhausted; " : "end: ") +
                "close request " + std::to_string(closeRequests));
            events.push(makeCloseEvent());
        } else {
            forceEnd("the program ignored the close requests");
        }
    }
    for (; next_ < lines_.size(); ++next_) {
        const std::string t = trim(lines_[next_]);
        if (!t.empty() && t[0] != '#')
            log("not run, the program had ended: line " + std::to_string(next_ + 1) + ": " + t);
    }
    window_ = nullptr;
}

}  // namespace korvane::window
