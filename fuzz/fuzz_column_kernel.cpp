// The steel column kernel on its input text.
#include "fuzz_support.h"
#include "steel/column/kernel/kernel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("ARB1", data, size);
    fuzz::Run([] { RunColumnCalculation(); });
    return 0;
}
