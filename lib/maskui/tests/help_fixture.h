// A mask screen for the help tests, with a front end that records the message boxes and dialogs
// the help asks for, and the screen as it stood while each dialog waited for its button.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "lib/maskui/help_dialog.h"
#include "mask_fixture.h"
#include "platform/window/front_end.h"

namespace kw = korvane::window;

struct HelpRecord {
    std::vector<kw::MessageBoxRequest> boxes;
    std::vector<kw::DialogRequest> dialogs;
    std::vector<std::vector<std::string>> screensDuringDialog;
};

class RecordingFrontEnd : public kw::FrontEnd {
public:
    explicit RecordingFrontEnd(HelpRecord& record) : record_(record) {}
    const char* name() const override { return "recording"; }
    void run(kw::ProgramWindow& window) override {
        while (!window.programEnded()) {
            if (!window.runPendingCalls())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        window.runPendingCalls();
    }
    int messageBox(const kw::MessageBoxRequest& request) override {
        record_.boxes.push_back(request);
        return kw::answer::Ok;
    }
    kw::DialogResult dialog(const kw::DialogRequest& request) override {
        record_.dialogs.push_back(request);
        record_.screensDuringDialog.push_back(kw::programWindow().surface().screenText());
        kw::DialogResult result;
        result.result = 1;
        return result;
    }
    void showHelp(const std::string&) override {}

private:
    HelpRecord& record_;
};

class HelpFixture : public MaskFixture {
protected:
    HelpRecord record;

    void SetUp() override {
        MaskFixture::SetUp();
        ResetHelpDialog();
    }

    // Runs body on the program thread of a window whose front end records the requests.
    void RunRecorded(const std::function<void()>& body) {
        kw::programWindow().run(
            [&] {
                Screen(640, 350, 0);
                body();
                return 0;
            },
            std::make_unique<RecordingFrontEnd>(record));
    }

    static void CopyData(const std::string& name, const std::string& as = "") {
        fs::copy_file(fs::path(KORVANE_TEST_DIR) / "data" / name,
                      fs::current_path() / (as.empty() ? name : as),
                      fs::copy_options::overwrite_existing);
    }

    // Row (1-based) of a screen text, without trailing blanks.
    static std::string TextRow(const std::vector<std::string>& screen, int row) {
        std::string line = screen[static_cast<std::size_t>(row - 1)];
        while (!line.empty() && line.back() == ' ') line.pop_back();
        return line;
    }
};
