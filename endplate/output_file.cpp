// Error sections of the output file and its result section in the form of the 2.0 kernel.
#include "endplate/output_file.h"

#include "endplate/model.h"
#include "endplate/result_blocks.h"
#include "endplate/text437.h"
#include "platform/dos/dos.h"

namespace endplate {

// Adds sections to the end of an output file, with the shared block uvarsp as the source of the
// data. Findings are written by class, mostly as bare entry numbers, while the results go through
// a ResultLayout that is handed to WriteResults together with PrintPlatte. Each call opens and
// closes the file itself, so the sections stand in the order of the calls.
void WriteErrorToOutPutFile(const std::string& name, uint8_t error_class) {
    TextWriter out;
    if (!out.Open(name, TextWriter::Mode::Append)) dos::Halt(20);
    const auto& ef = uvarsp.ErrorField;
    switch (error_class) {
        case 0:
            out.Line("EndError");
            break;
        case 32:
        case 40:
            out.Line(Utf8To437(error_class == 32 ? "  Wert(e) außerhalb des zulässigen Bereichs"
                                                 : "  Notwendige Restriktion wurde nicht erfüllt. "
                                                   "Berechnung wird nicht ausgegeben"));
            for (int i = 1; i <= 60; ++i)
                if (ef[i] == 1) out.Line(FmtI(i, 4));
            break;
        case 50: {
            out.Line(Utf8To437("  Hinweis für den Benutzer"));
            // Each pair is the printed number and the ErrorField index it is read from. Entries 23
            // to 25 can hold 100 for a hint or 1 for an error: 100 in entry 23 is printed here as
            // 52, while 1 is printed as 23 by classes 32 and 40.
            const int entries[5][2] = {{50, 50}, {51, 51}, {52, 23}, {53, 24}, {54, 25}};
            for (const auto& e : entries)
                if (ef[e[1]] == 100) out.Line(FmtI(e[0], 6));
            break;
        }
        default:
            break;
    }
    out.Close();
}

uint16_t AusgabeResult_Brakvolden(const std::string& name) {
    TextWriter out;
    if (!out.Open(name, TextWriter::Mode::Append)) return 1;
    ResultLayout layout;
    layout.version = FmtI(VersionsNummer, 6);
    layout.underline = true;
    layout.check_flags = true;
    layout.case_label_width = 16;
    layout.weld_limits = true;
    layout.weld_label_width = 10;
    layout.normal_force_shared = " und Flanschnaht)";
    layout.plate_block = uvarsp.Platte_Naht == Platte;
    WriteResults(out, layout, PrintPlatte);
    out.Close();
    return 0;
}

}  // namespace endplate
