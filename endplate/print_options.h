// Print options of the 2.0 kernel and its printer control: the defaults, the settings file
// "UserSp.Dat" beside the program, control-code lists sent to the printer, the printer's
// readiness, and the copying of a whole text file to the printer. The printer is LPT1 of
// the DOS layer (platform/dos/printer.h), a spool file.
#pragma once

#include <cstdint>
#include <string>

namespace endplate {

enum class TPrinterType : uint8_t {
    Epson9 = 0,
    Epson24 = 1,
    HPPaintJet = 2,
    HPLaserJet = 3,
    HPDeskJet = 4,
    Other = 5,
    Nec24 = 6
};
enum class TAdjust_LineFont : uint8_t { _Program = 0, User = 1 };

// Bits of `Ausdruck`.
inline constexpr uint16_t AD_Berechnung = 1, AD_Grafik = 2, AD_Error = 4;

// The printer options; the page-head texts and numbers are in `uoption` (endplate/model.h).
// Texts are OEM 437 bytes as the settings file holds them.
struct UOptionDrucker {
    TPrinterType PrinterType = TPrinterType::Other;
    TAdjust_LineFont Adjust_LineFont = TAdjust_LineFont::User;
    uint16_t Ausdruck = AD_Berechnung | AD_Error;
    std::string PrintStart, PrintEnd;
    std::string FormFeed = "13,12";  // sent between printed report pages
};
extern UOptionDrucker uoptiondrucker;

// Run-time failure when the printer stops taking bytes in the middle of a print job.
inline constexpr int kPrinterWriteError = 160;

// The defaults, with placeholder office lines. They are set once at program start, before
// the options are first read; tests call it to start afresh.
void SetStandardOptions();

// Reads "UserSp.Dat" (lines KEY=value): 0 read, 1 the file cannot be opened (nothing changes).
uint16_t ReadOptions(const std::string& name);

// Sends a list of decimal byte values separated by "," (blanks ignored): 0 sent, 1 the list
// is malformed and nothing was sent, 2 the printer did not take a byte (the rest was sent).
uint16_t PrintCtrlCode(const std::string& codes);

// Readiness of LPT1: 0 ready, 1 not selected, 2 out of paper, 3 I/O error, 4 time-out.
uint16_t CheckPrinterLpt1();
uint16_t PrinterReadiness(uint8_t status);  // the code of a status byte

// Bytes to the printer; false when it did not take them.
bool LstWrite(const std::string& bytes);
// Bytes to the printer in the middle of a job: a refusal ends the program as a run-time
// failure (kPrinterWriteError).
void LstPut(const std::string& bytes);

namespace UIOFile {
// Prints a text file behind a margin of 9 blanks, headed by its name, and ends with a form
// feed: 0 printed, -1 the file cannot be opened or the printer does not answer.
int16_t PrintFile(const std::string& name);
}  // namespace UIOFile

}  // namespace endplate
