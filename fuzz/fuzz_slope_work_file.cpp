// A stored slope read back: the input as the work file ARB1 read into the model (`Datinp`); a
// model that was read is written again and read back, as a re-save and a later listing do.
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "slope/input/tirvcm.h"
#include "slope/input/work_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::WriteInput("ARB1", data, size);
    fuzz::Run([&] {
        Tirini();
        if (!fuzz::OpenUnformatted(1, file)) return;
        const int read = Datinp(1);
        rt::close_unit(1);
        if (read != kArb1Read) return;
        const std::string copy = (fuzz::WorkFolder() / "ARB1.copy").string();
        std::filesystem::remove(copy);
        rt::OpenOptions o;
        o.status = rt::OpenStatus::New;
        o.form = rt::Form::Unformatted;
        if (rt::open_unit(2, copy, o) != rt::kIoOk) return;
        Datout(2, 1);
        rt::close_unit(2);
        // What the reader took, the writer gives back in a form the reader takes again.
        if (!fuzz::OpenUnformatted(2, copy)) __builtin_trap();
        if (Datinp(2) != kArb1Read) __builtin_trap();
    });
    return 0;
}
