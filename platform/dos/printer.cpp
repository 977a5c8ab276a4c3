// LPT1 as a spool file: each write appends to "LPT1.PRN" and closes it again, so that a
// print job is complete on disk however the program ends.
#include "platform/dos/printer.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/dos/dos.h"

namespace dos {

std::string PrinterSpoolFile() {
    const char* folder = std::getenv("KORVANE_PRINT_SPOOL");
    std::string dir = folder != nullptr && *folder != '\0' ? std::string(folder) : ProgramFolder();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + "LPT1.PRN";
}

std::uint8_t PrinterStatus() {
    std::string file = PrinterSpoolFile();
    if (::access(file.c_str(), F_OK) == 0)
        return ::access(file.c_str(), W_OK) == 0 ? kPrinterReady : kPrinterIoError;
    std::string dir = file.substr(0, file.find_last_of('/') + 1);
    return ::access(dir.c_str(), W_OK | X_OK) == 0 ? kPrinterReady : kPrinterIoError;
}

bool PrinterWrite(std::string_view bytes) {
    std::FILE* f = std::fopen(PrinterSpoolFile().c_str(), "ab");
    if (f == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0) ok = false;
    return ok;
}

}  // namespace dos
