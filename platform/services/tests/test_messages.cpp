// Messages and dialogs reach the front end: headless, they are written to the log and the
// script answers the temporary-save question.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/messages.h"
#include "platform/window/headless.h"
#include "platform/window/program_window.h"

namespace fs = std::filesystem;

namespace {

// Two separate runs, because each front end brings its own script: the first answers the error
// message with ok and the question with yes, the second answers the question with no. Only the
// first run's log is read back.
TEST(Messages, OpenErrorAndTemporarySaveQuestionGoThroughTheFrontEnd) {
    const fs::path out =
        fs::temp_directory_path() / ("korvane-messages-" + std::to_string(getpid()));
    // A process number can come round again, so a folder left by an earlier run is cleared before
    // its log could be mistaken for this one's.
    fs::remove_all(out);
    auto front = std::make_unique<korvane::window::HeadlessFrontEnd>(
        std::vector<std::string>{"answer ok", "answer yes"}, out);
    // The path is taken now because the front end is moved into run() below and this pointer is
    // null afterwards.
    const fs::path log = front->logPath();
    // -1 is neither expected answer, so a callback that never ran cannot pass as yes (1) or no
    // (0).
    int yes = -1, no = -1;
    korvane::window::programWindow().run(
        [&] {
            // The std::string has to come first: on a bare literal, + '\0' would be pointer
            // arithmetic and append nothing.
            Error_Message_Openan(std::string("C:\\KORVANE\\W1\\D1\\PLANN") + '\0' + "junk", 6405);
            yes = TemporarySpeichernDlg();
            return 0;
        },
        std::move(front));
    korvane::window::programWindow().run(
        [&] {
            no = TemporarySpeichernDlg();
            return 0;
        },
        std::make_unique<korvane::window::HeadlessFrontEnd>(std::vector<std::string>{"answer no"},
                                                            out / "no"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("C:\\KORVANE\\W1\\D1\\PLANN"), std::string::npos) << text;
    EXPECT_NE(text.find("6405"), std::string::npos) << text;
    EXPECT_EQ(text.find("junk"), std::string::npos) << "the name ends at its zero character";
    EXPECT_NE(text.find("dialog 112"), std::string::npos) << text;
    // The checks are EXPECT, not ASSERT, so a failed one still lets the test reach this removal.
    fs::remove_all(out);
}

// The batch input listing runs without the frame: its dialog names the program and the
// position (the name ends at its zero character) and the user lists the input or leaves it out.
TEST(Messages, InputListingDialogAsksWhetherToListThePosition) {
    const fs::path out =
        fs::temp_directory_path() / ("korvane-listing-" + std::to_string(getpid()));
    fs::remove_all(out);
    struct Case {
        std::vector<std::string> script;
        int listed;
    };
    // An empty script counts as consent: with no answer given, the position is listed. The button
    // numbers pair with the words, 1 with ok and 2 with cancel.
    const Case cases[] = {
        {{}, 1}, {{"answer ok"}, 1}, {{"answer 1"}, 1}, {{"answer cancel"}, 0}, {{"answer 2"}, 0}};
    int n = 0;
    for (const Case& c : cases) {
        // Each case logs to its own folder, so text from the case before cannot satisfy the
        // searches below. n is already raised when a failure prints it: the first case writes to
        // folder 0 and reports 1.
        auto front = std::make_unique<korvane::window::HeadlessFrontEnd>(c.script,
                                                                         out / std::to_string(n++));
        const fs::path log = front->logPath();
        int listed = -1;
        korvane::window::programWindow().run(
            [&] {
                // The text passed is nine characters long, POS1, the zero and rest; only the first
                // four may reach the log.
                listed =
                    Create_Listen_der_Eingabe_Dialog("731", 1, std::string("POS1") + '\0' + "rest");
                return 0;
            },
            std::move(front));
        EXPECT_EQ(listed, c.listed) << n;
        std::ifstream in(log);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("dialog 123"), std::string::npos) << text;
        EXPECT_NE(text.find("Programm K.731"), std::string::npos) << text;
        EXPECT_NE(text.find("Position POS1"), std::string::npos) << text;
        EXPECT_EQ(text.find("rest"), std::string::npos) << text;
    }
    fs::remove_all(out);
}

// A dialog or the frame asks to be centred: the front end is told which window.
TEST(Messages, CenterWindowReachesTheFrontEnd) {
    const fs::path out = fs::temp_directory_path() / ("korvane-centre-" + std::to_string(getpid()));
    fs::remove_all(out);
    // The script is empty because centring asks the user nothing; the log alone shows that the
    // call arrived.
    auto front =
        std::make_unique<korvane::window::HeadlessFrontEnd>(std::vector<std::string>{}, out);
    const fs::path log = front->logPath();
    korvane::window::programWindow().run(
        [] {
            Center_Window(1);
            return 0;
        },
        std::move(front));
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("centre: the frame on its screen"), std::string::npos) << text;
    fs::remove_all(out);
}

}  // namespace
