// The calculation on a work file: the element tables, their checks and every combination.
#include "fuzz_support.h"
#include "rc/calc/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("ARB1", data, size);
    fuzz::Run([] {
        int IERR = 0;
        Rsbram(IERR);
    });
    return 0;
}
