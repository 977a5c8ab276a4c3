// Mask files: the first masks of the file found, their elements checked and drawn, the pull-down
// definitions read; inside a program window whose script answers every message with a key.
#include "fuzz_mask_screen.h"
#include "lib/maskui/mask_files.h"

namespace {

int Program() {
    fuzz::ResetMaskScreen();
    fuzz::Run([] {
        for (int n = 1; n <= 3; ++n) rdmsk("fuzz.msk    ", n);
    });
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("fuzz.msk", data, size);
    fuzz::RunInMaskWindow(Program);
    return 0;
}
