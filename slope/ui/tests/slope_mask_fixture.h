// A mask screen for the slope mask library's tests: the headless mask screen of the mask engine,
// a text pool of the given texts in a settings folder, and the slope screen parameters.
#pragma once

#include "lib/maskui/field_editors.h"
#include "lib/maskui/tests/fields_fixture.h"
#include "lib/project/allgpf.h"
#include "lib/project/commal.h"
#include "slope/ui/gracom.h"
#include "slope/ui/message_windows.h"
#include "slope/ui/text_pool.h"
#include "slope/ui/txtbrk.h"

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

class SlopeMaskFixture : public FieldsFixture {
protected:
    void SetUp() override {
        FieldsFixture::SetUp();
        ResetAllgpf();
        ResetCommal();
        ResetTxtbrk();
        ResetMsgwin();
        ResetGracom();
        ResetParacm();
        ResetWincom();
        gracom.windowWidth = 640;
        gracom.windowHeight = 350;
        InstallFieldEditors();
    }

    // Opens a text pool whose text n is texts[n - 1].
    void Pool(const std::vector<std::string>& texts) {
        const fs::path dir = work / "settings";
        std::string count = std::to_string(texts.size());
        std::ofstream(dir / "tirv.sqn", std::ios::binary)
            << std::string(5 - count.size(), ' ') << count << "\r\n";
        std::ofstream rnn(dir / "tirv.rnn", std::ios::binary);
        for (std::string r : texts) {
            r.resize(80, '\0');
            rnn << r;
        }
        rnn.close();
        const std::string folder = dir.string() + "/";
        std::memset(allgpf.pathText[7], ' ', 80);
        std::memcpy(allgpf.pathText[7], folder.data(), folder.size());
        allgpf.pathLength[7] = static_cast<std::int16_t>(folder.size());
        std::memcpy(txtbrk.shortName, "tirv", 4);
        txtbrk.textLimit = 1400;
        txtbrk.cacheSize = 9800;
        Intxtn();
    }
};
