// The keyed reader of calculation data ("*SCHNITT", "*STAB", ...) and the elements it stores.
#include "fuzz_support.h"
#include "lib/project/record_store.h"
#include "rc/calc/keyed_reader.h"
#include "rc/calc/work_array.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::WriteInput("keyed.dat", data, size);
    fuzz::Run([&] {
        static KeyedData keyed;
        // Being static, keyed still holds the previous input's data here, so it is emptied before
        // the three readers fill it in turn.
        keyed = KeyedData{};
        Readat(file, keyed);
        Readf(file, keyed);
        Readfe(file, keyed);
        static std::vector<float> A(kWorkCells);
        float D[20] = {};
        int st = 0, U = 0;
        // Tbinit comes before Wridat, which works on the same A, D and st.
        Tbinit(kWorkCells, A.data(), 0, D, st, U);
        Wridat(kWorkCells, A.data(), D, keyed, st);
    });
    return 0;
}
