// Output of the 1.1 kernel: the result section appended to the output file, the calculation
// report, both with the box-character picture of the plate, and the copy of a file to the
// printer.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "endplate/kernel1/kernel1.h"
#include "endplate/output_file.h"
#include "endplate/result_blocks.h"
#include "endplate/text437.h"
#include "platform/dos/dos.h"
#include "platform/dos/printer.h"

namespace endplate {
namespace {

// Turns the finished values in uvarsp into text and changes none of them, so the calculation has
// to be complete before the results or the report are written. The result section goes through the
// shared WriteResults, which is given PrintPlatte_V1 as its picture routine; the report calls the
// same routine directly, so both show the same plate. Text literals are UTF-8 and are converted to
// code page 437 on the way out, while picture lines and file contents read back are passed on as
// bytes. Failures are treated differently: the result section and the printer end the program, the
// report is just skipped.
constexpr int kPrinterWriteFault = 160;  // the run time's device write fault

std::string R(double x, int w, int d) { return FmtR(x, w, d); }
std::string U(const std::string& utf8) { return Utf8To437(utf8); }

// Shear per bolt in kN, without sign; the report sets the same figure against both the shear and
// the bearing resistance. With Q = -120 and nq = 4 it gives 30, and with no bolt counted it gives
// 0 instead of dividing by zero.
double PerBolt() {
    const UVarSP& m = uvarsp;
    return m.nq != 0 ? std::fabs(m.Q / m.nq) : 0;
}

}  // namespace

// Each output line keeps its length, because marks are overwritten with blanks and not cut out;
// the right edge of the picture therefore stays aligned. If the scratch file cannot be created or
// opened, no picture appears and the caller carries on.
void PrintPlatte_V1(TextWriter& out) {
    // The picture of the 2.0 kernel, drawn into a scratch file and read back, with the axis
    // and moment marks of the web area left out.
    const UVarSP& m = uvarsp;
    std::error_code ec;
    std::string scratch =
        (std::filesystem::temp_directory_path(ec) / "kernel1_plateXXXXXX").string();
    // mkstemp writes the final name over the six X, so it needs a writable buffer with a closing
    // zero. It also creates the file; the descriptor is closed at once because TextWriter opens
    // the file by name.
    std::vector<char> name(scratch.begin(), scratch.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) return;
    ::close(fd);
    scratch = name.data();
    std::vector<std::string> lines;
    {
        TextWriter picture;
        if (picture.Open(scratch, TextWriter::Mode::Create)) {
            PrintPlatte(picture);
            // Closed before reading, so that everything written has reached the file.
            picture.Close();
            ReadTextLines(scratch, lines);
        }
    }
    std::remove(scratch.c_str());

    // Byte positions equal columns here, as code page 437 uses one byte a character. The web area
    // covers columns 13 to 30, counted from 0, when Reihe is 1, and 13 to 26 otherwise; shorter
    // lines are left alone below.
    const size_t start = 13, width = m.Reihe == 1 ? 18 : 14;
    for (std::string& line : lines) {
        if (line.size() < start + width) continue;
        std::string segment = line.substr(start, width);
        // One mark is enough to have the whole segment cleared; a segment without any stays as
        // drawn, including its other characters.
        const bool marks = segment.find_first_of("yzv<") != std::string::npos ||
                           segment.find("My") != std::string::npos;
        if (!marks) continue;
        // Byte B3 is the vertical line of code page 437. A segment with such a line on either side
        // of "My" keeps both lines and gets blanks between them.
        for (char& ch : segment)
            if (ch != '\xB3') ch = ' ';  // only the outline and the web stay
        line.replace(start, width, segment);
    }
    // No conversion here: the lines are already in code page 437, and a second pass would treat
    // their box characters as UTF-8.
    for (const std::string& line : lines) out.Line(line);
}

void AusgabeResult_V1(const std::string& file_name) {
    TextWriter out;
    // The output file is the run's answer, so failing to append to it ends the program, unlike a
    // report that cannot be created.
    if (!out.Open(file_name, TextWriter::Mode::Append)) dos::Halt(20);
    // The settings in which this kernel's section differs are handed to the shared writer; the
    // version text is the one DelData_V1 has set.
    ResultLayout layout;
    layout.version = uvarv1.VersionText;
    layout.underline = false;
    layout.check_flags = false;
    layout.case_label_width = 9;
    layout.weld_limits = false;
    layout.weld_label_width = 9;
    layout.normal_force_shared = " und Flanschnaht";
    WriteResults(out, layout, PrintPlatte_V1);
    out.Close();
}

void AusgabeDatei_V1(const std::string& file_name) {
    // A report named like the input file is not written: it would destroy the input.
    if (SameFile(file_name, uvarsp.InputFile)) return;
    TextWriter out;
    // Returns silently: the results are already in the output file by now, and the exit code stays
    // as the calculation left it.
    if (!out.Open(file_name, TextWriter::Mode::Create)) return;
    const UVarSP& m = uvarsp;
    const std::string material = m.Material == 0 ? "St 37" : "St 52";
    // Marks the loads as multiplied by la. It is used again in the three resistance comparisons
    // further down, so the labels match throughout.
    const std::string prefix = m.Nachweis == 2 ? "la *" : "";
    auto line = [&](const std::string& utf8) { out.Line(U(utf8)); };

    // 1.-2. Title and method.
    out.Line();
    line("BERECHNUNG EINES BIEGESTEIFEN STIRNPLATTENSTOSSES (nach DIN 18800)");
    out.Line(std::string(66, '\xCD'));
    line(std::string("BERECHNUNGSGRUNDLAGE: ") +
         (m.Thoms == 1 ? "THOMSEN & AGERSKOV   Der Stahlbau, 8/1973"
                       : "DASt-RINGBUCH, Dorwekat (Stahlbau Handbuch Bd.1)"));
    out.Line();
    // 3.-4. Loads.
    static const char* const kNachweis[3] = {"Elast.-Elast.", "Elast.-Plast.", "Plast.-Plast."};
    // A Nachweis above 2 falls back to the first name, which keeps the index inside the three
    // entries.
    line(std::string("gamma-fache Schnittgrößen nach Verfahren ") +
         kNachweis[m.Nachweis <= 2 ? m.Nachweis : 0] +
         (m.Nachweis == 2 ? "  (la = " + R(m.la, 1, 3) + ")" : ""));
    // M, Q and N are the values the calculation worked with, not the inputs Myd, Vzd and Nd,
    // although the labels carry those names.
    line("  Moment      " + prefix + " Myd= " + R(m.M, 10, 3) + " kNm");
    line("  Querkraft   " + prefix + " Vzd= " + R(m.Q, 10, 3) + " kN");
    line("  Normalkraft " + prefix + " Nd = " + R(m.N, 10, 3) + " kN");
    out.Line();
    // 5.-6. Material and section.
    line("Material: " + material + "     Teilsicherheitsbeiwert gamma_M = " + R(m.gm, 5, 2));
    out.Line();
    if (m.Profil == 2) {
        line("Profil: Blechtraeger");
        line("(b1*t1)[mm]=" + R(m.b1, 1, 0) + "*" + R(m.t1, 1, 0));
        line("(hs*s) [mm]=" + R(m.hs, 1, 0) + "*" + R(m.s, 1, 0));
        line("(b2*t2)[mm]=" + R(m.b2, 1, 0) + "*" + R(m.t2, 1, 0));
    } else {
        out.Line("Profil: " + m.Pr.Name);  // already in code page 437
    }
    out.Line();
    // 7. Plate picture.
    line("Stirnplattenabmessungen in mm");
    PrintPlatte_V1(out);
    out.Line();
    // 8.-10. End plate.
    line("Nachweis der Stirnplatte  dp=" + R(m.dp, 3, 0) + " mm  -  " + material);
    line("  Ersatzzugkraft Zd=" + R(m.T, 7, 2) + " kN");
    // Only Dast_Nachweis_V1 belongs to this method, and Rechnen_V1 runs it under the same
    // condition, Thoms == 0. With Thoms == 1 the required thickness is printed instead.
    if (m.Thoms == 0) {
        line("  Verkürzte Hebelarme c1=" + R(m.c1, 5, 2) + " mm     c3=" + R(m.c3, 5, 2) + " mm");
        line(std::string(m.Berechn == Buendig_ ? "  Moment im Flansch      : M1="
                                               : "  Moment im Schnitt  1-1 : M1=") +
             R(m.M1, 7, 2) + " kNcm <=  M1pl=" + R(m.M1pl, 7, 2) + " kNcm");
        line("  Moment im Schnitt  2-2 : M2=" + R(m.M2, 7, 2) +
             " kNcm <=  M2pl=" + R(m.M2pl, 7, 2) + " kNcm");
        // The third section is reported for the flush plate only, where M1 is also labelled as the
        // flange moment.
        if (m.Berechn == Buendig_)
            line("  Moment im Schnitt  3-3 : M3=" + R(m.M3, 7, 2) +
                 " kNcm <=  M3pl=" + R(m.M3pl, 7, 2) + " kNcm");
        line("  Plattenquerkraft  FQ=" + R(m.FQ, 7, 2) + " kN  <=  FQR=" + R(m.Schub, 7, 2) +
             " kN");
        line("  Abstützkraft      K =" + R(m.K, 7, 2) + " kN  <=  FQR=" + R(m.Schub, 7, 2) + " kN");
    }
    if (m.Thoms == 1) line("erf. Plattendicke dperf=" + R(m.dperf, 7, 2) + " mm <= dp");
    // 11. Page break.
    out.Line();
    out.Line("\f\n\r");
    out.Line();
    out.Line();
    // 12.-15. Bolts.
    line("Nachweis der Schrauben  M" + R(Schraube.DN[m.Schr_art], 2, 0) +
         " 10.9-DIN 6914- planmäßig vorgespannt");
    line("  Schraubenzugkraft  NSchrd=" + R(m.Zs, 7, 2) + " kN  <=  NSchrRd=" + R(m.Z_Schr, 7, 2) +
         " kN");
    // With a compression zone at one end, only the bolts there are said to carry the shear; with
    // none, all of them are. Any other zone value prints neither line.
    if (m.DruckZone == Unten || m.DruckZone == Oben_)
        line("  Übertragung der Querkraft nur durch Schrauben im Druckbereich:");
    if (m.DruckZone == Keine) line("  Übertragung der Querkraft durch alle Schrauben:");
    line("  Schraubenabscherkraft Vad  =" + R(PerBolt(), 7, 2) + " kN  <= VaRd=" + R(m.VaRd, 7, 2) +
         " kN");
    line("  Lochleibungskraft     Vld  =" + R(PerBolt(), 7, 2) + " kN  <= VlRd=" + R(m.VlRd, 7, 2) +
         " kN");
    line("  Nachweis des Gebrauchszustandes  (u = " + R(m.u, 1, 3) + ")");
    line("  (keine Klaffung Kopfplatte - Anschlußebene):");
    // The right-hand value is looked up with Schr_art, the same index that gives the bolt diameter
    // in the heading, so both belong to one bolt.
    line("  erf. Vorspannkraft    Fverf=" + R(m.Fv, 7, 2) +
         " kN  <= Fv  =" + R(Schraube.Fv[m.Schr_art], 7, 2) + " kN");
    if (m.Inakt) line("  Interaktionsnachweis war erforderlich");
    out.Line();
    // 16. Welds.
    line("Nachweis der Schweißnähte");
    line("  Stegkehlnaht    aS = " + R(m.as, 7, 2) + " mm" +
         (m.Profil == 2
              ? std::string()
              : std::string("     Rundung ") + (m.Rund == 0 ? "nicht " : "") + "durchgeschweißt"));
    line("  Flanschkehlnaht aF1= " + R(m.af1, 7, 2) + " mm");
    line("  Flanschkehlnaht aF2= " + R(m.af2, 7, 2) + " mm");
    out.Line();
    // 17. Shear.
    line("  Querkraft (Übertragung durch Stegnaht)");
    line("  Stegnahtgesamtfläche  Aw= " + R(m.AwQ, 7, 2) +
         " cm²  mit Länge lsq= " + R(m.lsq, 7, 2) + " mm");
    line("  Schubspannung       τw= " + R(m.tauw, 7, 3) + " kN/cm²  <=  σwRd=" + R(m.sigwrd, 7, 3) +
         " kN/cm²");
    line("  Beanspruchbarkeit VzRd= " + R(m.VzRd, 7, 2) + " kN      >=  " + prefix +
         "Vzd =" + R(std::fabs(m.Q), 7, 2) + " kN");
    out.Line();
    // 18. Normal force.
    const bool flange_n = std::fabs(m.NRdS - m.NRd) > 0.0001;
    // The flange welds count as taking part when the total resistance differs from that of the web
    // by more than 0.0001; the tolerance keeps rounding from deciding it. With NRdS and NRd both
    // 400, the flange areas and lengths are left out.
    line(std::string("  Normalkraft (Übertragung durch Stegnaht") +
         (flange_n ? " und Flanschnaht" : ")"));
    line("  Fläche Stegnahtanteil    AwNS= " + R(m.AwNS, 7, 3) +
         " cm²  mit lsn1= " + R(m.lsn1, 7, 2) + " mm");
    line(std::string(50, ' ') + "lsn2= " + R(m.lsn2, 7, 2) + " mm");
    line("  Normalspannung      σw= " + R(m.sigw, 7, 3) +
         " kN/cm²  <=  σwRd= " + R(m.sigwrd, 7, 3) + " kN/cm²");
    line("  Vergleichsspannung σwv= " + R(m.sigwv, 7, 3) +
         " kN/cm²  <=  σwRd= " + R(m.sigwrd, 7, 3) + " kN/cm²");
    if (flange_n) {
        line("  Fläche Flanschnahtanteil AwNF= " + R(m.AwNF, 7, 3) +
             " cm²  mit lfn1= " + R(m.lfn1, 7, 2) + " mm");
        line(std::string(50, ' ') + "lfn2= " + R(m.lfn2, 7, 2) + " mm");
        line(std::string(50, ' ') + "bn1 = " + R(m.bn1, 7, 2) + " mm");
        line(std::string(50, ' ') + "bn2 = " + R(m.bn2, 7, 2) + " mm");
    }
    line("  Beanspruchbarkeit Steg    NRdS= " + R(m.NRdS, 7, 2) + " kN");
    line("  Beanspruchbarkeit Flansch NRdF= " + R(m.NRdF, 7, 2) + " kN");
    line("  Beanspruchbarkeit ges.    NRd = " + R(m.NRd, 7, 2) + " kN  >=  " + prefix +
         "Nd=" + R(std::fabs(m.N), 7, 2) + " kN");
    out.Line();
    // 19. Moment.
    const bool web_m = std::fabs(m.MyRdF - m.MyRd) > 0.0001;
    // The mirror image of the normal force: here the flange welds are the basis, and the web lines
    // follow only if the total MyRd differs from MyRdF.
    line(std::string("  Biegemoment (Übertragung durch Flanschnaht") +
         (web_m ? " und Stegnaht)" : ")"));
    if (web_m) {
        line("  pl. Widerstandsmoment Stegnaht    WplwS= " + R(m.WplwS, 10, 3) + " cm3");
        line("  mit Länge lsm1= " + R(m.lsm1, 7, 2) + " mm");
        line("            lsm2= " + R(m.lsm2, 7, 2) + " mm");
    }
    line("  pl. Widerstandsmoment Flanschnaht WplwF= " + R(m.WplwF, 10, 3) + " cm3");
    line("  mit Länge lfm1= " + R(m.lfm1, 7, 2) + " mm");
    line("            lfm2= " + R(m.lfm2, 7, 2) + " mm");
    line("            bm1 = " + R(m.bm1, 7, 2) + " mm");
    line("            bm2 = " + R(m.bm2, 7, 2) + " mm");
    line("  Beanspruchbarkeit Steg    MyRdS= " + R(m.MyRdS, 7, 2) + " kN");
    line("  Beanspruchbarkeit Flansch MyRdF= " + R(m.MyRdF, 7, 2) + " kN");
    line("  Beanspruchbarkeit ges.    MyRd = " + R(m.MyRd, 7, 2) + " kN  >=  " + prefix +
         "Myd=" + R(std::fabs(m.M), 7, 2) + " kN");
    out.Line();
    out.Close();
}

void PrintFile_V1(const std::string& file_name) {
    std::vector<std::string> lines;
    // A file that cannot be opened prints nothing, not even its heading or a page feed, and the
    // run goes on.
    if (!ReadTextLines(file_name, lines)) return;
    // A printer that does not take its bytes ends the program like a device write fault.
    auto send = [](const std::string& bytes) {
        if (!dos::PrinterWrite(bytes)) dos::Halt(kPrinterWriteFault);
    };
    const std::string margin(9, ' ');
    // The file name is converted for the printer, whereas the lines below are sent with the bytes
    // they have in the file.
    send((margin + Utf8To437(file_name)).substr(0, 255) + "\r\n");
    send("\r\n");
    // The 9 blanks count towards the limit of 255, so 246 characters of a line fit; one of 250
    // loses its last 4.
    for (const std::string& line : lines) send((margin + line).substr(0, 255) + "\r\n");
    // Ejects the page, so that the next file printed in the same run starts on a new one.
    send("\f");
}

}  // namespace endplate
