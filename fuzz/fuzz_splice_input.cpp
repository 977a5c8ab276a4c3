// The key/value input file of the end-plate splice.
#include "endplate/input_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::WriteInput("splice.dat", data, size);
    fuzz::Run([&] { endplate::LeseDaten(file); });
    return 0;
}
