// The mask engine's help-file pair: the input's first bytes choose the help text and picture
// entries and the way the help is shown (framed window or dialog) and the length of the index
// "fuzz.num" (28-byte records) that follows; the rest is the text file "fuzz.hlp" (78-byte
// lines). Shown inside a program window whose script answers every message with a key.
#include <algorithm>
#include <cstring>
#include <fstream>

#include "fuzz_mask_screen.h"
#include "lib/maskui/help_files.h"

namespace {

int helpText = 0, helpPicture = 0, helpMode = 0;

int Program() {
    fuzz::ResetMaskScreen();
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
    std::ofstream(fuzz::WorkFolder() / "fuzz.num", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 4), static_cast<std::streamsize>(index));
    std::ofstream(fuzz::WorkFolder() / "fuzz.hlp", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 4 + index),
               static_cast<std::streamsize>(size - 4 - index));
    fuzz::RunInMaskWindow(Program);
    return 0;
}
