// The first parallel port (LPT1) of the DOS kernels, without a printer device. Every byte
// that a kernel sends to the printer is appended to the spool file "LPT1.PRN" in the folder
// that the environment setting KORVANE_PRINT_SPOOL names, or in the program's own folder when
// that setting is empty or missing. Nothing is ever written to a device. The port's status
// byte, as the printer service gives it, tells whether that file can be written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dos {

// Status bits of the printer port: 0 time-out, 3 I/O error, 4 selected, 5 out of paper,
// 7 not busy.
inline constexpr std::uint8_t kPrinterReady = 0x90;    // not busy, selected
inline constexpr std::uint8_t kPrinterIoError = 0x18;  // selected, I/O error

// The spool file that takes the printer's bytes.
std::string PrinterSpoolFile();

// The status byte of LPT1: kPrinterReady when the spool file can be written (it exists and
// is writable, or its folder takes new files), kPrinterIoError otherwise.
std::uint8_t PrinterStatus();

// Sends bytes to LPT1 unchanged (raw mode); false when the printer did not take them all.
bool PrinterWrite(std::string_view bytes);

}  // namespace dos
