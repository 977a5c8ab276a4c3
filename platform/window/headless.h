// The headless front end: events come from a script file (KORVANE_SCRIPT), one a line; the
// screen can be written as text and PNG; every message box, dialog, help request and every
// refused script line goes into the log. The script language is described in README.md.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/events.h"
#include "platform/window/front_end.h"

namespace korvane::window {

class HeadlessFrontEnd : public FrontEnd {
public:
    // Script and output folder from the environment: KORVANE_SCRIPT (none: an empty script),
    // KORVANE_OUTPUT (none: the script's folder, or the current folder without a script).
    HeadlessFrontEnd();
    // Explicit script lines and output folder (tests).
    HeadlessFrontEnd(std::vector<std::string> scriptLines, std::filesystem::path outputDir);

    const char* name() const override { return "headless"; }
    void run(ProgramWindow& window) override;
    int messageBox(const MessageBoxRequest& request) override;
    DialogResult dialog(const DialogRequest& request) override;
    void showHelp(const std::string& file) override;
    void wake() override;
    void showNotice(const std::string& title, const std::string& text) override;
    void centerWindow(int window) override;
    // The headless screen is a display of 640 x 480, the smallest screen class's.
    int screenHeight() override { return 480; }

    const std::filesystem::path& outputDir() const { return outputDir_; }
    // The log file: "<script stem>.log" beside the screens ("headless.log" without a script).
    std::filesystem::path logPath() const;

    // How long the program may keep running after the script ran out before it is ended by
    // force (after the close requests); milliseconds.
    void setEndTimeout(int milliseconds) { endTimeoutMs_ = milliseconds; }

    // The program's own file name (of /proc/self/exe), empty when unknown.
    static std::string programName();

private:
    void takeLeadingClockLines();
    void log(const std::string& utf8Line);
    void runLine(ProgramWindow& window, const std::string& line, int lineNumber);
    std::optional<std::string> takeAnswerLine(const char* keyword);

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::filesystem::path outputDir_;
    std::string logName_;
    std::ofstream log_;
    int endTimeoutMs_ = 5000;
    std::vector<std::string> queuedAnswers_;  // "answer" lines met before their question
    std::optional<MouseEvent> pendingMouseUp_;
    ProgramWindow* window_ = nullptr;
};

}  // namespace korvane::window
