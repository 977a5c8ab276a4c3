// The stored input of a steel-column position (every layout version).
#include "fuzz_support.h"
#include "steel/column/sstein.h"
#include "steel/column/stored_input.h"
#include "steel/section/quer_vmx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::WriteInput("ARB1", data, size);
    fuzz::Run([&] {
        ResetSstein();
        ResetQuerVmx();
        if (!fuzz::OpenUnformatted(kStoredInputUnit, file)) return;
        Sst_l(kStoredInputUnit);
    });
    return 0;
}
