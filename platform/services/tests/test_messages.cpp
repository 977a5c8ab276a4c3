// Messages and dialogs reach the front end: headless, they are written to the log and the
// script answers the temporary-save question.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/services/messages.h"
#include "platform/window/headless.h"
#include "platform/window/program_window.h"

namespace fs = std::filesystem;

namespace {

TEST(Messages, OpenErrorAndTemporarySaveQuestionGoThroughTheFrontEnd) {
    const fs::path out =
        fs::temp_directory_path() / ("korvane-messages-" + std::to_string(getpid()));
    fs::remove_all(out);
    auto front = std::make_unique<korvane::window::HeadlessFrontEnd>(
        std::vector<std::string>{"answer ok", "answer yes"}, out);
    const fs::path log = front->logPath();
    int yes = -1, no = -1;
    korvane::window::programWindow().run(
        [&] {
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
    fs::remove_all(out);
}

// The batch input listing runs without the frame: a notice window names the position listed.
TEST(Messages, InputListingShowsItsNoticeWindow) {
    const fs::path out = fs::temp_directory_path() / ("korvane-notice-" + std::to_string(getpid()));
    fs::remove_all(out);
    auto front =
        std::make_unique<korvane::window::HeadlessFrontEnd>(std::vector<std::string>{}, out);
    const fs::path log = front->logPath();
    korvane::window::programWindow().run(
        [] {
            Create_Listen_der_Eingabe_Dialog("731", 1, std::string("POS1") + '\0' + "rest");
            return 0;
        },
        std::move(front));
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("notice: Listen der Eingabe | Die Eingabe der Position POS1 wird gelistet "
                        "(Programm K.731)."),
              std::string::npos)
        << text;
    fs::remove_all(out);
}

}  // namespace
