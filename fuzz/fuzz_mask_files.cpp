// Mask files: the first masks of the file found, their elements checked and drawn, the pull-down
// definitions read; inside a program window whose script answers every message with a key.
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "platform/window/headless.h"
#include "platform/window/program_window.h"

namespace {

namespace kw = korvane::window;

int Program() {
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
    fuzz::Run([] {
        for (int n = 1; n <= 3; ++n) rdmsk("fuzz.msk    ", n);
    });
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("fuzz.msk", data, size);
    const std::filesystem::path out = fuzz::WorkFolder() / "screens";
    std::filesystem::create_directories(out);
    // Every message waits for a key: the script has more keys than the masks can ask for.
    std::vector<std::string> lines(12, "key Enter");
    auto fe = std::make_unique<kw::HeadlessFrontEnd>(lines, out);
    fe->setEndTimeout(100);
    kw::programWindow().run(Program, std::move(fe));
    return 0;
}
