// The mask screen of the fuzz targets that draw masks: a 640 x 350 program window of the mask
// engine, run headless on a script that answers every message with a key.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "platform/window/headless.h"
#include "platform/window/program_window.h"

namespace fuzz {

// The mask engine's state for a 640 x 350 screen of 8 x 14 cells, the surface cleared.
inline void ResetMaskScreen() {
    namespace kw = korvane::window;
    maske = Maske{};
    kor_mqw = KorMqw{};
    maske.xExtent = 639;
    maske.yExtent = 349;
    kor_mqw.xpixels = 640;
    kor_mqw.ypixels = 350;
    kor_mqw.cellWidth = 8;
    kor_mqw.cellHeight = 14;
    kw::Surface& s = kw::programWindow().surface();
    s.resize(640, 350, 7);
    s.setCellArea(0, 0, 640, 350);
    mpull = Mpull{};
    mskcom = Mskcom{};
}

// Runs program in the headless program window; every message waits for a key, and the script
// has more keys than a run can ask for.
inline void RunInMaskWindow(int (*program)()) {
    namespace kw = korvane::window;
    const std::filesystem::path out = WorkFolder() / "screens";
    std::filesystem::create_directories(out);
    std::vector<std::string> lines(12, "key Enter");
    auto fe = std::make_unique<kw::HeadlessFrontEnd>(lines, out);
    fe->setEndTimeout(100);
    kw::programWindow().run(program, std::move(fe));
}

}  // namespace fuzz
