// Page head, page break, comparison sign and the printing of a paged report file.
#include "endplate/report_pages.h"

#include <cmath>
#include <vector>

#include "endplate/model.h"
#include "endplate/print_options.h"

namespace endplate {

// Lays out report pages and later prints them from the file. The two halves meet in the separator
// line: Seitenumbruch writes it to end a page, and PrintFile counts pages by it. This shared
// object carries the line counter between calls, so whoever starts a report has to reset it.
UInOutVars uinout;

namespace {

const std::string kSeparator(78, '-');

// Left text, at least one blank, right text ending in column 65 when the left one is short.
std::string HeadLine(std::string left, const std::string& right) {
    // Appending before testing guarantees the blank. A left text of 10 with "Seite:    1" (11) is
    // padded to 54 and ends at 65; one of 60 gives 72 in all.
    do left += ' ';
    while (left.size() + right.size() < 65);
    return left + right;
}

}  // namespace

uint16_t PrintHead(TGeraet device, int16_t page, int16_t sheet, TextWriter& file) {
    if (device == TGeraet::Screen) return 0;
    const std::string lines[6] = {
        HeadLine(uoption.Name, "Seite: " + (page == 0 ? std::string(4, ' ') : FmtI(page, 4))),
        HeadLine(uoption.Strasse_Ort, "Blatt: " + FmtI(sheet, 4)),
        uoption.Leerzeile,
        uoption.Position,
        uoption.Projekt,
        std::string(65, '\xCD'),
    };
    for (int i = 0; i < 6; ++i) {
        if (device == TGeraet::_File) {
            file.Line(lines[i]);
        } else {
            if (i < 2 && CheckPrinterLpt1() != 0) return 1;
            LstPut(std::string(8, ' ') + lines[i] + "\r\n");
        }
    }
    return 0;
}

void Seitenumbruch(TextWriter& file, uint8_t n) {
    int16_t& zeile = uinout.Zeile;
    if (n == 0) {
        file.Line(kSeparator);
        zeile = 0;
        return;
    }
    // With the counter at 50, n = 5 gives 55 and merely reserves the lines; n = 9 gives 59, fills
    // the page and writes the separator.
    if (zeile + n >= MaxZeilen - 1) {
        do {
            file.Line();
            ++zeile;
        } while (zeile < MaxZeilen - 1);
        file.Line(kSeparator);
        zeile = 0;
    }
    zeile = static_cast<int16_t>(zeile + n);
}

std::string GKG(double a, double b) {
    // Rounding first makes values that print alike compare as equal: 12.3456 and 12.3461 both
    // become 12346.
    const double x = std::fabs(std::round(a * 1000.0)), y = std::fabs(std::round(b * 1000.0));
    if (x > y) return " > ";
    if (x < y) return " < ";
    return " = ";
}

namespace UInOut {

int16_t PrintFile(const std::string& name, const SetOfByte& pages) {
    int page = 1;
    if (CheckPrinterLpt1() != 0) return 1;
    std::vector<std::string> lines;
    if (!ReadTextLines(name, lines)) return 3;
    const std::string margin(8, ' ');
    for (const std::string& line : lines) {
        // Twenty dashes are enough to recognise a separator. The line itself is not printed.
        if (line.compare(0, 20, std::string(20, '-')) == 0) {
            // The name belongs to page 1, so printing pages 2 to 3 leaves it out.
            if (uinout.PrintFileName && page == 1 && pages[1]) LstPut(margin + name);
            if (pages[static_cast<size_t>(page)]) PrintCtrlCode(uoptiondrucker.FormFeed);
            page = (page + 1) & 0xFF;  // the page counter is a byte
        } else if (pages[static_cast<size_t>(page)]) {
            LstPut(margin + line + "\r\n");
        }
    }
    return 0;
}

int16_t PrintFile(const std::string& name, int first, int last) {
    SetOfByte pages;
    // Numbers outside the set are passed over, as `set` would throw on them; first > last selects
    // no page.
    for (int p = first; p <= last; ++p)
        if (p >= 0 && p <= 255) pages.set(static_cast<size_t>(p));
    return PrintFile(name, pages);
}

}  // namespace UInOut

}  // namespace endplate
