// rc-calc DIR: runs the reinforced-concrete calculation in DIR (ARB1 in, ARB8 and ARB8.LST out),
// prints the protocol's last line and ends with the calculation's status IERR.
#include <cstdio>
#include <filesystem>
#include <string>

#include "rc/calc/driver.h"
#include "rc/calc/protocol.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rc-calc DIR\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::current_path(argv[1], ec);
    if (ec) {
        std::fprintf(stderr, "rc-calc: cannot enter %s: %s\n", argv[1], ec.message().c_str());
        return 2;
    }
    int IERR = 0;
    Rsbram(IERR);
    rt::close_unit(kProtocolUnit);
    // The protocol's last line.
    std::string line, last;
    if (rt::open_unit(kProtocolUnit, "ARB8.LST", {rt::OpenStatus::Old}) == rt::kIoOk) {
        while (rt::read_line(kProtocolUnit, line) == rt::kIoOk) last = line;
        rt::close_unit(kProtocolUnit);
    }
    std::printf("%s\n", last.c_str());
    rt::end_program(IERR);
}
