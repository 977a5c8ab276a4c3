// The mask engine's help-file pair: the input's first bytes choose the help text and picture
// entries and the way the help is shown (framed window or dialog) and the length of the index
// "fuzz.num" (28-byte records) that follows; the rest is the text file "fuzz.hlp" (78-byte
// lines). Shown inside a program window whose script answers every message with a key.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "lib/maskui/help_files.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "platform/window/headless.h"
#include "platform/window/program_window.h"

namespace {

namespace kw = korvane::window;

int helpText = 0, helpPicture = 0, helpMode = 0;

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
    std::memcpy(mpull.helpFile, "fuzz      ", 10);
    mpull.helpText = helpText;
    mpull.helpPicture = helpPicture;
    fuzz::Run([] { Lmhelp(helpMode); });
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    helpText = static_cast<std::int8_t>(data[0]);
    helpPicture = static_cast<std::int8_t>(data[1]);
    helpMode = data[2] % 3 - 1;
    const std::size_t index = std::min<std::size_t>(std::size_t{data[3]} * 28, size - 4);
    fuzz::WorkFolder();
    std::ofstream(fuzz::WorkFolder() / "fuzz.num", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 4), static_cast<std::streamsize>(index));
    std::ofstream(fuzz::WorkFolder() / "fuzz.hlp", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 4 + index),
               static_cast<std::streamsize>(size - 4 - index));
    const std::filesystem::path out = fuzz::WorkFolder() / "screens";
    std::filesystem::create_directories(out);
    std::vector<std::string> lines(12, "key Enter");
    auto fe = std::make_unique<kw::HeadlessFrontEnd>(lines, out);
    fe->setEndTimeout(100);
    kw::programWindow().run(Program, std::move(fe));
    return 0;
}
