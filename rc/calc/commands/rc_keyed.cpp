// rc-keyed FILE OUT: reads keyed test data of the calculation and writes its input elements as a
// store file OUT, which rc-calc reads as ARB1.
#include <cstdio>

#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "rc/calc/keyed_reader.h"
#include "rc/calc/work_array.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

// Three readers fill one KeyedData from the same file, Wridat turns it into elements in the work
// array, and Datput writes them to unit 1. The status is 2 for a wrong argument count and 1 when
// building, opening or writing fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: rc-keyed FILE OUT\n");
        return 2;
    }
    static KeyedData data;
    Readat(argv[1], data);
    Readf(argv[1], data);
    Readfe(argv[1], data);
    // Static storage keeps the kWorkCells floats off the stack.
    static float work[kWorkCells];
    int st = 0, used = 0;
    Tbinit(kWorkCells, work, 0, zeid.descriptor, st, used);
    Wridat(kWorkCells, work, zeid.descriptor, data, st);
    if (st != 0) {
        std::fprintf(stderr, "rc-keyed: the work array cannot take the elements of %s\n", argv[1]);
        rt::end_program(1);
    }
    rt::OpenOptions o;
    o.status = rt::OpenStatus::Unknown;
    o.form = rt::Form::Unformatted;
    // Opened only after the elements are built, so a failure there leaves an existing OUT
    // untouched.
    if (rt::open_unit(1, argv[2], o) != rt::kIoOk) {
        std::fprintf(stderr, "rc-keyed: cannot write %s\n", argv[2]);
        rt::end_program(1);
    }
    Datput(kWorkCells, work, 0, zeid.descriptor, st, 0, 1);
    // Closed before st is tested, so the unit is released on failure too.
    rt::close_unit(1);
    if (st != 0) {
        std::fprintf(stderr, "rc-keyed: %s could not be written\n", argv[2]);
        rt::end_program(1);
    }
    rt::end_program(0);
}
