// Print options from "UserSp.Dat", printer control codes, the printer's readiness and the
// printing of a whole text file.
#include "endplate/print_options.h"

#include <cctype>
#include <vector>

#include "endplate/model.h"
#include "endplate/text437.h"
#include "endplate/text_file.h"
#include "platform/dos/dos.h"
#include "platform/dos/printer.h"

namespace endplate {

// Settings lines end up as fields of `uoption` and of this object, and printer output passes
// through LstWrite, which reports a refusal that LstPut turns into the end of the program. Control
// sequences stay here as decimal text and become bytes when PrintCtrlCode sends them. ReadOptions
// has to run before the first print job if the user's codes are to apply; until then the member
// defaults of the struct hold.
UOptionDrucker uoptiondrucker;

namespace {

// A decimal integer that fills the whole text, leading blanks and a sign allowed.
bool WholeNumber(const std::string& text, long& value) {
    // `value` is written on success alone, so a caller keeps its old number when the text is
    // rejected. " -12" skips one blank, takes the sign and gives -12; "12 " fails at the trailing
    // blank.
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Rejects an empty text and a lone sign. At most nine digits pass, so v stays at or below
    // 999999999 and cannot overflow a 32-bit long.
    if (i == text.size() || text.size() - i > 9) return false;
    long v = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        v = v * 10 + (text[i] - '0');
    }
    value = negative ? -v : v;
    return true;
}

}  // namespace

void SetStandardOptions() {
    uoption.Name = Utf8To437("Ingenieurbüro für Tragwerksplanung");
    uoption.Strasse_Ort = Utf8To437("Hauptstraße 1, 12345 Musterstadt");
    // Replacing the whole struct also empties PrintStart and PrintEnd, which a field-by-field
    // reset could miss.
    uoptiondrucker = UOptionDrucker{};
}

uint16_t ReadOptions(const std::string& name) {
    // The module's initialisation: the defaults before the first reading.
    static const bool initialised = (SetStandardOptions(), true);
    (void)initialised;

    std::vector<std::string> lines;
    if (!ReadTextLines(name, lines)) return 1;
    for (const std::string& line : lines) {
        // The first "=" splits the line, so a value may itself contain "=".
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key;
        // Blanks and case do not matter in a key: "Print Start" matches PRINTSTART. The value is
        // kept byte for byte, leading blanks included.
        for (char ch : line.substr(0, eq))
            if (ch != ' ') key += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        const std::string value = line.substr(eq + 1);
        long n = 0;
        if (key == "NAME")
            uoption.Name = value;
        else if (key == "STRASSE_ORT")
            uoption.Strasse_Ort = value;
        else if (key == "PRINTSTART")
            uoptiondrucker.PrintStart = value;
        else if (key == "PRINTEND")
            uoptiondrucker.PrintEnd = value;
        else if (key == "FORMFEED")
            uoptiondrucker.FormFeed = value;
        else if (key == "DRUCKER" && WholeNumber(value, n))
            uoptiondrucker.PrinterType = static_cast<TPrinterType>(static_cast<uint8_t>(n));
        else if (key == "AUSDRUCK" && WholeNumber(value, n))
            uoptiondrucker.Ausdruck = static_cast<uint16_t>(n);
        else if (key == "LINIENDRUCK" && WholeNumber(value, n))
            uoptiondrucker.Adjust_LineFont = static_cast<TAdjust_LineFont>(static_cast<uint8_t>(n));
    }
    return 0;
}

uint16_t PrintCtrlCode(const std::string& codes) {
    std::string list;
    // The added comma closes the last piece, so "13,12" yields "13" and "12" in the same loop. An
    // empty list becomes one empty piece and is refused.
    for (char ch : codes + ",")
        if (ch != ' ') list += ch;
    // Every piece must be a byte value before anything is sent.
    std::string bytes;
    size_t start = 0;
    for (size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', start)) {
        std::string piece = list.substr(start, comma - start);
        start = comma + 1;
        long v = 0;
        // The digit test keeps out the signs WholeNumber would accept; WholeNumber in turn bounds
        // the length before v is compared with 255.
        if (piece.empty() || piece.find_first_not_of("0123456789") != std::string::npos ||
            !WholeNumber(piece, v) || v > 255)
            return 1;
        bytes += static_cast<char>(v);
    }
    uint16_t result = 0;
    // Bytes go out singly, so one refusal is remembered in `result` without holding back the bytes
    // after it.
    for (char byte : bytes)
        if (!LstWrite(std::string(1, byte))) result = 2;
    return result;
}

uint16_t PrinterReadiness(uint8_t status) {
    const bool timeout = status & 0x01, io_error = status & 0x08, selected = status & 0x10,
               paper_out = status & 0x20;
    // Several bits can be set at once, so the order of the tests decides the code: 0x30 (selected,
    // paper out) gives 2, 0x10 gives 0 and 0x00 gives 1.
    if (!timeout && !io_error && !paper_out && selected) return 0;
    if (timeout) return 4;
    if (io_error) return 3;
    if (paper_out) return 2;
    return 1;
}

uint16_t CheckPrinterLpt1() { return PrinterReadiness(dos::PrinterStatus()); }

bool LstWrite(const std::string& bytes) { return dos::PrinterWrite(bytes); }

void LstPut(const std::string& bytes) {
    if (!LstWrite(bytes)) dos::Halt(kPrinterWriteError);
}

namespace UIOFile {

int16_t PrintFile(const std::string& name) {
    std::vector<std::string> lines;
    // The file is read before the probe, so an unreadable name sends nothing to the printer.
    if (!ReadTextLines(name, lines)) return -1;
    // The probe: a printer that is off or missing takes nothing.
    if (!LstWrite(std::string(1, '\0'))) return -1;
    const std::string margin(9, ' ');
    LstPut(margin + name + "\r\n\r\n");
    if (lines.empty()) lines.emplace_back();  // an empty file prints one line
    for (const std::string& line : lines) {
        std::string out = margin + line;
        // The limit counts the margin: of a longer line the first 246 characters are printed.
        if (out.size() > 255) out.resize(255);
        LstPut(out + "\r\n");
    }
    LstPut("\f");
    return 0;
}

}  // namespace UIOFile

}  // namespace endplate
