// Field input tests: a mask screen in the headless front end, a program body run against an event
// script, the beeps it sounded and the screens it wrote.
#pragma once

#include "lib/maskui/tests/mask_fixture.h"

#include <functional>
#include <memory>
#include <vector>

#include "lib/maskui/field_edit_state.h"
#include "lib/maskui/pulldown_list.h"
#include "platform/window/headless.h"
#include "platform/window/menu.h"

class FieldsFixture : public MaskFixture {
protected:
    void SetUp() override {
        MaskFixture::SetUp();
        fieldEdit = FieldEditState{};
        loadMenu = LoadMenu{};
    }

    struct Run {
        int beeps = 0;
        std::string stderrText;
    };

    // Runs body on the program thread with the script's events; the screen files go to work.
    Run RunScript(const std::vector<std::string>& lines, const std::function<void()>& body) {
        namespace kw = korvane::window;
        testing::internal::CaptureStderr();
        auto frontEnd = std::make_unique<kw::HeadlessFrontEnd>(lines, work);
        frontEnd->setEndTimeout(2000);
        kw::programWindow().run(
            [&] {
                Screen(640, 350, 0);
                fieldEdit = FieldEditState{};
                mpull = Mpull{};
                kw::MenuItem popup;
                popup.text = "Datei";
                for (int command : {108, 109, 110, 111, 118, 119, 120, 124}) {
                    kw::MenuItem item;
                    item.command = command;
                    item.text = std::to_string(command);
                    popup.items.push_back(item);
                }
                kw::programWindow().setMenu(kw::Menu({popup}));
                body();
                return 0;
            },
            std::move(frontEnd));
        Run run;
        run.stderrText = testing::internal::GetCapturedStderr();
        for (char c : run.stderrText)
            if (c == '\a') ++run.beeps;
        return run;
    }

    // Row r of a screen file the script wrote ("screen NAME").
    std::string ScreenRow(const std::string& name, int r) {
        std::istringstream in(ReadFile(work / (name + ".txt")));
        std::string line;
        for (int i = 0; i < r && std::getline(in, line); ++i) {}
        return line;
    }
};
