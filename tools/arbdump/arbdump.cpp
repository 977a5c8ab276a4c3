// arbdump FILE: prints every element of a record-store file: its cell, key and sub-records,
// and each data cell as a real and as its two 16-bit integers. For tests and for looking at
// work files.
#include <cstdio>
#include <string>
#include <vector>

#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "runtime/units.h"

namespace {

constexpr int kCells = 32767;
constexpr int kUnit = 1;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: arbdump FILE\n");
        return 2;
    }
    rt::OpenOptions o;
    o.status = rt::OpenStatus::Old;
    o.form = rt::Form::Unformatted;
    o.access = rt::Access::Sequential;
    o.action = rt::Action::Read;
    if (const int io = rt::open_unit(kUnit, argv[1], o); io != rt::kIoOk) {
        std::fprintf(stderr, "arbdump: cannot open %s (status %d)\n", argv[1], io);
        return 1;
    }
    std::vector<float> A(kCells, 0.0f);
    float* D = zeid.descriptor;
    int status = 0, U = 0;
    Tbinit(kCells, A.data(), 0, D, status, U);
    Datget(kCells, A.data(), 0, D, status, U, kUnit);
    rt::close_unit(kUnit);
    if (U <= 0) {
        std::fprintf(stderr, "arbdump: %s holds no readable store\n", argv[1]);
        return 1;
    }
    std::printf("store of %d cells\n", U);
    // A damaged element (its key, a sub-record or its end outside the element or the store) is
    // reported and ends the dump with status 1: nothing outside the store is printed.
    auto damaged = [&](int P, const char* what) {
        std::printf("cell %d: damaged element (%s)\n", P, what);
        return 1;
    };

    for (int P = 1; P >= 1 && P + 4 <= U;) {
        int tag, units, second, X, L, w6, tens, w8, w2, e, f;
        Zgeta(P, kCells, A.data(), tag, units, second, X, L, w6, tens, w8, w2, e, f);
        if ((tag != 19 && tag != -19) || L < 1 || X < 0) {
            std::printf("cell %d: no element (tag %d)\n", P, tag);
            return 1;
        }
        const int I = P + 4 + 2 * X;
        const int last = P + 3 + 2 * X + L;
        if (last > U) return damaged(P, "it ends behind the store");
        int K, count, high;
        Zkginf(I, A.data(), K, count, high);
        if (K < 1 || I + K + 1 > last) return damaged(P, "its key reaches behind the element");
        std::vector<int> key(4 * static_cast<std::size_t>(K));
        Zkgsch(I + 1, A.data(), K, key.data());
        std::printf("element at cell %d: tag %d, length %d, key (", P, tag, L);
        for (std::size_t k = 0; k < key.size(); ++k) std::printf(k ? ", %d" : "%d", key[k]);
        std::printf("), %d sub-record(s), highest %d\n", count, high);
        for (int w = I + K + 1; w <= last;) {
            int number, cells, chars;
            Zkgwsl(w, A.data(), number, cells, chars);
            if (w + cells > last) return damaged(P, "a sub-record reaches behind the element");
            std::printf("  sub-record %d: %d cells", number, cells);
            if (chars > 0) std::printf(", text of %d characters", chars);
            std::printf("\n");
            for (int c = 1; c <= cells; ++c) {
                const float& cell = A[static_cast<std::size_t>(w + c - 1)];
                int lo, hi;
                Mseqri(cell, lo, hi);
                std::printf("    %4d  %-14.7g  (%d, %d)\n", c, static_cast<double>(cell), lo, hi);
            }
            w += cells + 1;
        }
        P = last + 1;
    }
    return 0;
}
