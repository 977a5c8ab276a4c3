// Whole runs in the program window with the headless front end: a small program writes text,
// waits for keys, and the script types, answers, takes screens and ends it.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/window/clock.h"
#include "platform/window/headless.h"
#include "platform/window/program_window.h"
#include "runtime/codepage.h"
#include "runtime/program_end.h"

using namespace korvane::window;
namespace fs = std::filesystem;

namespace {

fs::path freshFolder(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("korvane_window_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::vector<std::string> readLines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAt(int row, int col, const std::string& utf8) {
    Surface& s = programWindow().surface();
    const CellRect r = s.cellRect(row, col, static_cast<int>(utf8.size()));
    s.setTextColour(0);
    s.outText(r.x1, r.y1 + 1, rt::oem(utf8));
}

// Reads typed characters until Enter; returns false on a close request.
bool readLine(std::string& typed) {
    for (;;) {
        FrontEvent e = *programWindow().events().wait();
        if (e.kind == EventKind::Close) return false;
        if (e.kind != EventKind::Key) continue;
        if (e.key.character == 13) return true;
        if (e.key.character >= 32) typed += static_cast<char>(e.key.character);
    }
}

// The program of the tests: a prompt, the typed line shown below it, until a close request.
int promptProgram() {
    writeAt(1, 1, "Eingabe:");
    std::string typed;
    while (true) {
        typed.clear();
        if (!readLine(typed)) return 0;
        writeAt(2, 1, rt::cp850_to_utf8(typed));
        const ClockTime t = clockNow();
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", t.hour, t.minute, t.second);
        writeAt(25, 73, clock);
    }
}

int runScript(const std::vector<std::string>& lines, const fs::path& out,
              const std::function<int()>& program, int endTimeoutMs = 2000) {
    auto fe = std::make_unique<HeadlessFrontEnd>(lines, out);
    fe->setEndTimeout(endTimeoutMs);
    return programWindow().run(program, std::move(fe));
}

}  // namespace

TEST(Headless, TypedTextShowsOnTheWrittenScreen) {
    const fs::path out = freshFolder("typed");
    const int code = runScript(
        {"# a comment", "clock 2026-01-01 12:00:00", "type 12ä", "key Enter", "screen first"}, out,
        promptProgram);
    setFixedClock(std::nullopt);
    EXPECT_EQ(code, 0);  // ended by the close request after the script
    const auto lines = readLines(out / "first.txt");
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "Eingabe:");
    EXPECT_EQ(lines[1], "12ä");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[24], std::string(72, ' ') + "12:00:00");
    // The PNG has the surface's size (IHDR width and height, big-endian).
    const std::string png = readAll(out / "first.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), 640);
    EXPECT_EQ(be32(20), 350);
    const std::string log = readAll(out / "headless.log");
    EXPECT_NE(log.find("close request 1"), std::string::npos);
}

TEST(Headless, MessageBoxesAreAnsweredByTheScriptAndLogged) {
    const fs::path out = freshFolder("boxes");
    std::vector<int> answers;
    auto program = [&] {
        MessageBoxRequest ask{rt::oem("Position speichern?"), rt::oem("Frage"),
                              MessageBoxButtons::YesNo, MessageBoxIcon::Question, 0};
        answers.push_back(programWindow().messageBox(ask));  // answered by the line before the key
        programWindow().events().wait();
        answers.push_back(programWindow().messageBox(ask));  // answered by the line after the key
        answers.push_back(programWindow().messageBox(ask));  // no answer: the default button
        programWindow().events().wait();
        MessageBoxRequest info{rt::oem("Datei fehlt"), rt::oem("CHYBA !!!"), MessageBoxButtons::Ok,
                               MessageBoxIcon::Error, 0};
        answers.push_back(programWindow().messageBox(info));  // "no" is not a button: refused
        DialogRequest d;
        d.templateId = 113;
        d.values[1009] = rt::oem("Projekt 3");
        const DialogResult r = programWindow().dialog(d);
        answers.push_back(r.result);
        EXPECT_EQ(r.values.at(1010), "D");
        EXPECT_EQ(rt::cp850_to_utf8(r.values.at(1009)), "Projekt 3");
        // Two dialogs in a row take one answer each.
        const DialogResult second = programWindow().dialog(d);
        answers.push_back(second.result);
        EXPECT_EQ(second.values.at(1010), "E");
        programWindow().showHelp("DeFaUlT\\onld0012.hlp");
        return 5;
    };
    const int code =
        runScript({"answer no", "key Esc", "answer yes", "bogus line", "key Esc", "answer no",
                   "dialog 1010=D", "answer 3", "dialog 1010=E", "answer 4"},
                  out, program);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(answers, (std::vector<int>{answer::No, answer::Yes, answer::Yes, answer::Ok, 3, 4}));
    const std::string log = readAll(out / "headless.log");
    EXPECT_NE(log.find("message box: Frage | Position speichern? | yes/no | answer no (script)"),
              std::string::npos);
    EXPECT_NE(log.find("answer yes (default)"), std::string::npos);
    EXPECT_NE(log.find("refused line 4: bogus line (unknown command)"), std::string::npos);
    EXPECT_NE(log.find("refused answer \"no\""), std::string::npos);
    EXPECT_NE(log.find("dialog 113 | 1009=\"Projekt 3\" | result 3 1010=\"D\" (script)"),
              std::string::npos);
    EXPECT_NE(log.find("help: DeFaUlT\\onld0012.hlp"), std::string::npos);
}

TEST(Headless, ScriptEventsKeepThePcKeyIdentity) {
    const fs::path out = freshFolder("keys");
    std::vector<FrontEvent> seen;
    auto program = [&] {
        programWindow().setMenu(
            Menu({MenuItem{0,
                           "Datei",
                           false,
                           true,
                           false,
                           false,
                           {MenuItem{118, "Zwischenspeichern", false, true, false, false, {}},
                            MenuItem{108, "Ende", false, true, false, false, {}}}}}));
        programWindow().setMenuItemEnabled(118, false);
        for (;;) {
            FrontEvent e = *programWindow().events().wait();
            if (e.kind == EventKind::Close) return 0;
            seen.push_back(e);
        }
    };
    runScript(
        {"key Alt+7", "key F11", "key KP7", "key Shift+Tab", "key Ctrl+c", "type Zy",
         "click 3 10 right", "menu 118", "menu 108", "tick", "tick", "key Nonsense", "paste Text"},
        out, program);
    ASSERT_EQ(seen.size(), 13u);
    struct Expected {
        int scan, character;
        bool alt, shift, ctrl;
    } keys[] = {{8, '7', true, false, false},   {87, 0, false, false, false},
                {71, '7', false, false, false}, {15, 9, false, true, false},
                {46, 3, false, false, true},    {21, 'Z', false, true, false},
                {44, 'y', false, false, false}};
    for (std::size_t i = 0; i < 7; ++i) {
        ASSERT_EQ(seen[i].kind, EventKind::Key) << i;
        EXPECT_EQ(seen[i].key.scanCode, keys[i].scan) << i;
        EXPECT_EQ(seen[i].key.character, keys[i].character) << i;
        EXPECT_EQ(seen[i].key.alt, keys[i].alt) << i;
        EXPECT_EQ(seen[i].key.shift, keys[i].shift) << i;
        EXPECT_EQ(seen[i].key.ctrl, keys[i].ctrl) << i;
    }
    EXPECT_EQ(seen[2].key.virtualKey, 103);
    EXPECT_TRUE(seen[2].key.keypad);
    // The click: button down and up on the cell's centre pixel.
    ASSERT_EQ(seen[7].kind, EventKind::Mouse);
    EXPECT_EQ(seen[7].mouse.action, MouseAction::RightDown);
    EXPECT_EQ(seen[7].mouse.row, 3);
    EXPECT_EQ(seen[7].mouse.col, 10);
    EXPECT_EQ(seen[7].mouse.x, 75);
    EXPECT_EQ(seen[7].mouse.y, 34);
    EXPECT_EQ(seen[8].mouse.action, MouseAction::RightUp);
    // Menu 118 is greyed and refused; 108 comes; two ticks are two events; paste is command 110.
    ASSERT_EQ(seen[9].kind, EventKind::Menu);
    EXPECT_EQ(seen[9].command, 108);
    EXPECT_EQ(seen[10].kind, EventKind::Timer);
    EXPECT_EQ(seen[11].kind, EventKind::Timer);
    EXPECT_EQ(seen[12].kind, EventKind::Menu);
    EXPECT_EQ(seen[12].command, 110);
    EXPECT_EQ(programWindow().clipboardText(), "Text");
    const std::string log = readAll(out / "headless.log");
    EXPECT_NE(log.find("menu 118 (menu item greyed)"), std::string::npos);
    EXPECT_NE(log.find("key Nonsense (unknown key)"), std::string::npos);
}

TEST(Headless, ProgramsThatIgnoreTheEndAreEndedByForce) {
    const fs::path out = freshFolder("force");
    int closes = 0;
    auto stubborn = [&] {
        for (;;)
            if (programWindow().events().wait()->kind == EventKind::Close) ++closes;
    };
    EXPECT_EQ(runScript({}, out,
                        [&] {
                            stubborn();
                            return 0;
                        }),
              kHardEndExitCode);
    EXPECT_EQ(closes, 3);
    const std::string log = readAll(out / "headless.log");
    EXPECT_NE(log.find("ended by force"), std::string::npos);
    // One line for the forced end, however often the program waits after it.
    EXPECT_EQ(log.find("ended by force"), log.rfind("ended by force")) << log;
}

TEST(Headless, TheRunTimesProgramEndClosesTheWindow) {
    const fs::path out = freshFolder("end");
    const int code = runScript({"key Esc"}, out, []() -> int {
        programWindow().events().wait();
        rt::end_program(6);
    });
    EXPECT_EQ(code, 6);
    EXPECT_TRUE(programWindow().windowClosed());
    EXPECT_FALSE(rt::end_program_throws());
}

// A front end whose loop first waits for the program after the program changed its titles,
// menu and timer, and then closes the window; it counts its wakes.
class WaitingFrontEnd : public FrontEnd {
public:
    WaitingFrontEnd(std::future<void> changed, bool& programWaited, std::atomic<int>& wakes)
        : changed_(std::move(changed)), programWaited_(programWaited), wakes_(wakes) {}
    const char* name() const override { return "waiting"; }
    void run(ProgramWindow& window) override {
        changed_.wait();
        programWaited_ = window.events().waitUntilProgramWaits(std::chrono::seconds(60));
        window.events().push(makeCloseEvent());
        while (!window.programEnded()) {
            window.runPendingCalls();
            window.events().waitUntilProgramWaits(std::chrono::milliseconds(50));
        }
    }
    int messageBox(const MessageBoxRequest& request) override { return defaultAnswer(request); }
    DialogResult dialog(const DialogRequest& request) override {
        DialogResult result;
        result.values = request.values;
        return result;
    }
    void showHelp(const std::string&) override {}
    void wake() override { ++wakes_; }

private:
    std::future<void> changed_;
    bool& programWaited_;
    std::atomic<int>& wakes_;
};

TEST(ProgramWindow, EveryChangeTheFrontEndShowsWakesItsWindow) {
    std::promise<void> changed;
    bool programWaited = false;
    std::atomic<int> wakes{0};
    auto frontEnd = std::make_unique<WaitingFrontEnd>(changed.get_future(), programWaited, wakes);
    const int code = programWindow().run(
        [&] {
            ProgramWindow& window = programWindow();
            window.setFrameTitle("Frame");
            window.setChildTitle("Child");
            window.setFrameVisible(true);
            Menu menu;
            window.setMenu(menu);
            window.startTimer(500);
            changed.set_value();
            return window.events().wait()->kind == EventKind::Close ? 0 : 1;
        },
        std::move(frontEnd));
    EXPECT_EQ(code, 0);
    // The loop that waits for the program came back once the program waited.
    EXPECT_TRUE(programWaited);
    // A shown window hears of each of the five changes (and of the program's end).
    EXPECT_GE(wakes.load(), 5);
    EXPECT_EQ(programWindow().frameTitle(), "Frame");
}

TEST(Headless, ScreenNamesStayInTheOutputFolder) {
    const fs::path out = freshFolder("names");
    runScript({"screen ../escape", "screen a/b", "clock 2026-02-30 10:00:00", "screen ok"}, out,
              promptProgram);
    EXPECT_FALSE(fs::exists(out.parent_path() / "escape.txt"));
    EXPECT_TRUE(fs::exists(out / "ok.txt"));
    const std::string log = readAll(out / "headless.log");
    EXPECT_NE(log.find("screen ../escape (a plain file name expected)"), std::string::npos);
    EXPECT_NE(log.find("clock 2026-02-30 10:00:00 (YYYY-MM-DD HH:MM:SS expected)"),
              std::string::npos);
    EXPECT_FALSE(clockIsFixed());
}

TEST(Clock, FixedClockAdvancesOnlyThroughWaits) {
    setFixedClock(parseClockTime("2026-12-31 23:59:59"));
    EXPECT_EQ(clockNow().second, 59);
    clockSleep(std::chrono::milliseconds(1500));
    const ClockTime t = clockNow();
    EXPECT_EQ(t.year, 2027);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.second, 0);
    EXPECT_EQ(t.hundredths, 50);
    setFixedClock(std::nullopt);
    EXPECT_FALSE(parseClockTime("2026-01-01 24:00:00"));
    EXPECT_FALSE(parseClockTime("2026-01-01"));
    EXPECT_TRUE(parseClockTime("2024-02-29 08:15"));
}

namespace {

// The clock a program draws before its first wait: fixed by the script's leading clock line.
int clockFirstProgram() {
    const ClockTime t = clockNow();
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    writeAt(25, 73, clock);
    std::string typed;
    while (readLine(typed)) {}
    return 0;
}

TEST(Headless, LeadingClockLinesFixTheClockBeforeTheFirstScreen) {
    const fs::path out = freshFolder("clockfirst");
    EXPECT_EQ(runScript({"# the example's start", "clock 1992-01-01 12:00:00", "screen first"}, out,
                        clockFirstProgram),
              0);
    setFixedClock(std::nullopt);
    const auto lines = readLines(out / "first.txt");
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[24], std::string(72, ' ') + "12:00:00");
}

// A chain of programs shares the environment: the first takes KORVANE_SCRIPT, each later one
// the script named after itself beside it (or none), and logs under its own name.
TEST(Headless, LaterProgramsOfAChainTakeTheScriptNamedAfterThem) {
    const fs::path out = freshFolder("chain");
    const std::string self = HeadlessFrontEnd::programName();
    ASSERT_FALSE(self.empty());
    std::ofstream(out / "first.script") << "type first\nkey Enter\n";
    std::ofstream(out / (self + ".script")) << "type mine\nkey Enter\nscreen mine\n";
    ::setenv("KORVANE_SCRIPT", (out / "first.script").c_str(), 1);
    ::setenv("KORVANE_SCRIPT_OWNER", "VRAKO1", 1);
    ::unsetenv("KORVANE_OUTPUT");
    auto fe = std::make_unique<HeadlessFrontEnd>();
    EXPECT_EQ(fe->logPath(), out / (self + ".log"));
    EXPECT_EQ(programWindow().run(promptProgram, std::move(fe)), 0);
    EXPECT_EQ(readLines(out / "mine.txt").at(1), "mine");
    const std::string log = readAll(out / (self + ".log"));
    EXPECT_EQ(log.find("not run"), std::string::npos) << log;
    // Without a script of its own the program gets none: the close request ends it.
    fs::remove(out / (self + ".script"));
    fs::remove(out / (self + ".log"));
    EXPECT_EQ(programWindow().run(promptProgram, std::make_unique<HeadlessFrontEnd>()), 0);
    EXPECT_NE(readAll(out / (self + ".log")).find("close request 1"), std::string::npos);
    // The first program of a chain notes its name for the programs it starts.
    ::unsetenv("KORVANE_SCRIPT_OWNER");
    HeadlessFrontEnd first;
    EXPECT_EQ(first.logPath(), out / "first.log");
    EXPECT_STREQ(std::getenv("KORVANE_SCRIPT_OWNER"), self.c_str());
    ::unsetenv("KORVANE_SCRIPT_OWNER");
    ::unsetenv("KORVANE_SCRIPT");
}

}  // namespace

// The frame's place on its screen, one axis: a 646 x 419 frame (640 x 375 drawing area with its
// borders, title and menu) on a 1280 x 1024 screen starts at 317, 302; a frame larger than its
// screen starts at 0 so that its title bar stays on the screen.
TEST(FrontEnd, CentredOriginPutsTheWindowInTheMiddleOfItsScreen) {
    struct Case {
        int screen, size, origin;
    };
    const Case cases[] = {{1280, 646, 317}, {1024, 419, 302}, {1281, 640, 320},
                          {640, 646, 0},    {480, 480, 0},    {0, 100, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(centredOrigin(c.screen, c.size), c.origin) << c.screen << " " << c.size;
}
