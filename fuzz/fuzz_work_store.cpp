// The work store and its element readers: a store file read by Datget and checked whole, every
// element found by the key search and read by the calculation's element reader, then the packed
// input element unpacked by the work-file reader.
#include "fuzz_support.h"
#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "rc/calc/work_array.h"
#include "rc/section/work_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::WriteInput("ARB1", data, size);
    fuzz::Run([&] {
        static std::vector<float> A(kWorkCells);
        float D[20] = {};
        int st = 0, U = 0;
        Tbinit(kWorkCells, A.data(), 0, D, st, U);
        if (!fuzz::OpenUnformatted(1, file)) return;
        Datget(kWorkCells, A.data(), 0, D, st, U, 1);
        rt::close_unit(1);
        StoreIsWhole(kWorkCells, A.data(), D);
        for (int from = 1, k = 0; k < 1000; ++k) {
            int key[kKeyChars] = {-1, -1, -1, -1, -1, -1, -1, -1};
            int P = 0, at = 0, ilen, cnt, high, next = 0;
            Esinft(kWorkCells, A.data(), 0, D, 1, int(D[6]), kKeyChars, key, 1, from, P, at, ilen,
                   cnt, high, next, st);
            if (P == 0 || st != 0) break;
            static float words[kMaxEntryWords];
            int keyLen = kKeyChars, got[kKeyChars], K, c2, h2, chars, word = 0, pos;
            Eginft(kWorkCells, A.data(), D, P, keyLen, got, 1, pos, word, chars, words,
                   kMaxEntryWords, K, c2, h2, st);
            if (next <= from || next > int(D[6])) break;
            from = next;
        }
        if (!fuzz::OpenUnformatted(2, file)) return;
        Stbcit(2, st);
    });
    return 0;
}
