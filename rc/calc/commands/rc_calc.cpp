// rc-calc DIR: runs the reinforced-concrete calculation in DIR (ARB1 in, ARB8 and ARB8.LST out),
// prints the protocol's last line and ends with the calculation's status IERR.
#include <cstdio>
#include <filesystem>
#include <string>

#include "rc/calc/driver.h"
#include "rc/calc/protocol.h"
#include "runtime/file_names.h"
#include "runtime/program_end.h"
#include "runtime/text_file.h"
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
    // The protocol's last line, read from the file's end.
    std::string last;
    if (std::filesystem::path host; rt::host_path("ARB8.LST", host) == rt::kIoOk)
        rt::read_last_line(host, last);
    std::printf("%s\n", last.c_str());
    rt::end_program(IERR);
}
