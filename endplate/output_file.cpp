// Error sections and result blocks of the output file.
#include "endplate/output_file.h"

#include <cmath>

#include "endplate/model.h"
#include "endplate/text437.h"
#include "platform/dos/dos.h"

namespace endplate {
namespace {

void Title(TextWriter& out, const std::string& utf8_title) {
    std::string title = Utf8To437(utf8_title);
    out.Line(title);
    out.Line(std::string(title.size(), '\xCD'));  // "═" under every character
}

std::string R103(double x) { return FmtR(x, 10, 3); }
std::string Flag(bool b, int w) { return FmtI(b ? 1 : 0, w); }

}  // namespace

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
    const UVarSP& m = uvarsp;
    const TLochBild& lb = m.LB;
    out.Line();
    out.Line("Version  = " + FmtI(VersionsNummer, 6));
    out.Line();

    if (m.Platte_Naht == Platte) {
        Title(out, "Berechnung");
        out.Line("Nachweis_Gesamt =" + Flag(m.Nachweis_Gesamt, 4));
        out.Line("Druckzone       =" + FmtI(m.DruckZone, 4));
        out.Line("Zugzone         =" + FmtI(m.ZugZone, 4));
        out.Line("Berechn         =" + FmtI(m.Berechn, 4));
        out.Line();

        Title(out, "Abmessungen der Stirnplatte");
        auto dim = [&](const char* label, double x) { out.Line(std::string(label) + R103(x)); };
        dim("dp       =", m.dp);
        dim("hp       =", lb.hp);
        dim("bp       =", lb.bp);
        if (m.Buendig == 0) {
            dim("e1       =", lb.e1);
            dim("e2       =", lb.e2);
            dim("e3       =", lb.e3);
            if (m.Oben == 0 || m.Oben == 1) dim("e4       =", lb.e4);
            if (m.Oben == 2) dim("e6       =", lb.e6);
            dim("a1       =", lb.a1);
            dim("a2       =", lb.a2);
            dim("a3       =", lb.a3);
        }
        if (m.Buendig == 1) {
            dim("e3       =", lb.e3);
            dim("e4       =", lb.e4);
            dim("e5       =", lb.e5);
            dim("a2       =", lb.a2);
            dim("a3       =", lb.a3);
        }
        if (m.Reihe == 0) {
            dim("w1       =", lb.w1);
            dim("w3       =", lb.w3);
        }
        if (m.Reihe == 1) {
            dim("w1       =", lb.w1);
            dim("w2       =", lb.w2);
            dim("w3       =", lb.w3);
        }
        out.Line();

        Title(out, "Nachweis der Stirnplatte");
        out.Line("Nachweis_Platte_Lochleibung =" + Flag(m.Nachweis_Platte_Lochleibung, 6));
        out.Line("Nachweis_Platte_Spannung    =" + Flag(m.Nachweis_Platte_Spannung, 6));
        if (m.Berechn == Buendig_)
            out.Line("Nachweis_TraegerFlansch     =" + Flag(m.Nachweis_TraegerFlansch, 6));
        dim("Zd       =", m.T);
        if (m.Thoms == 0) {
            dim("c1       =", m.c1);
            dim("c3       =", m.c3);
            dim("M1pl     =", m.M1pl);
            dim("M2pl     =", m.M2pl);
            if (m.Berechn == Buendig_) dim("M3pl     =", m.M3pl);
            dim("FQR      =", m.Schub);
            dim("M1       =", m.M1);
            dim("M2       =", m.M2);
            if (m.Berechn == Buendig_) dim("M3       =", m.M3);
            dim("FQ       =", m.FQ);
            dim("K        =", m.K);
        }
        if (m.Thoms == 1) dim("dperf    =", m.dperf);
        out.Line();

        Title(out, "Nachweis der Schrauben 10.9, planmäßig vorgespannt");
        out.Line("Nachweis_Schraube_Abscheren =" + Flag(m.Nachweis_Schraube_Abscheren, 6));
        out.Line("Nachweis_Schraube_Gebrauch  =" + Flag(m.Nachweis_Schraube_Gebrauch, 6));
        out.Line("Nachweis_Schraube_Zug       =" + Flag(m.Nachweis_Schraube_Zug, 6));
        if (m.Inakt) out.Line("Nachweis_Schraube_Inakt     =" + Flag(m.Nachweis_Schraube_Inakt, 6));
        const int k = m.Schr_art <= 8 ? m.Schr_art : 0;
        const double per_bolt = m.nq != 0 ? std::fabs(m.Q / m.nq) : 0;
        dim("dsch     =", Schraube.DN[k]);
        out.Line("nq       =" + FmtI(m.nq, 6));
        out.Line("Inakt    =" + Flag(m.Inakt, 6));
        dim("NSchrd   =", m.Zs);
        dim("FVerf    =", m.Fv);
        dim("Vad      =", per_bolt);
        dim("Vld      =", per_bolt);
        dim("NSchrRd  =", m.Z_Schr);
        dim("FV       =", Schraube.Fv[k]);
        dim("VaRd     =", m.VaRd);
        dim("VlRd     =", m.VlRd);
        out.Line();
    }

    Title(out, "Nachweis der Schweißnähte");
    out.Line("Nachweis_Naht =" + Flag(m.Nachweis_Naht, 6));
    auto val = [&](const char* label, double x) { out.Line(std::string(label) + R103(x)); };
    val("aS        = ", m.as);
    val("aSmin     = ", m.asmin);
    val("aSminDin  = ", m.asminDin);
    val("aSmaxDin  = ", m.asmaxDin);
    val("aF1       = ", m.af1);
    val("aF1min    = ", m.af1min);
    val("aF1minDin = ", m.af1minDin);
    val("aF1maxDin = ", m.af1maxDin);
    val("aF2       = ", m.af2);
    val("aF2min    = ", m.af2min);
    val("aF2minDin = ", m.af2minDin);
    val("aF2maxDin = ", m.af2maxDin);
    val("sigwRd    = ", m.sigwrd);
    out.Line();
    out.Line(Utf8To437("Querkraft (Übertragung durch Stegnaht)"));
    val("AwQ      = ", m.AwQ);
    val("lsq      = ", m.lsq);
    val("tauw     = ", m.tauw);
    val("VzRd     = ", m.VzRd);
    out.Line();
    out.Line(Utf8To437("Normalkraft (Übertragung durch Stegnaht") +
             (m.NRdS < m.NRd ? " und Flanschnaht)" : ")"));
    val("AwNS      = ", m.AwNS);
    val("AwNF      = ", m.AwNF);
    val("lsn1      = ", m.lsn1);
    val("lsn2      = ", m.lsn2);
    val("lfn1      = ", m.lfn1);
    val("lfn2      = ", m.lfn2);
    val("bn1       = ", m.bn1);
    val("bn2       = ", m.bn2);
    val("sigw      = ", m.sigw);
    val("sigwv     = ", m.sigwv);
    val("NRdS      = ", m.NRdS);
    val("NRdF      = ", m.NRdF);
    val("NRd       = ", m.NRd);
    out.Line();
    out.Line(Utf8To437("Biegemoment (Übertragung durch Flanschnaht") +
             (m.MyRdF < m.MyRd ? " und Stegnaht)" : ")"));
    val("WplwS     = ", m.WplwS);
    val("WplwF     = ", m.WplwF);
    val("lsm1      = ", m.lsm1);
    val("lsm2      = ", m.lsm2);
    val("lfm1      = ", m.lfm1);
    val("lfm2      = ", m.lfm2);
    val("bm1       = ", m.bm1);
    val("bm2       = ", m.bm2);
    val("MyRdS     = ", m.MyRdS);
    val("MyRdF     = ", m.MyRdF);
    val("MyRd      = ", m.MyRd);
    out.Line();
    out.Line();

    Title(out, "Stirnplattenabmessungen in mm");
    PrintPlatte(out);
    out.Line();
    out.Close();
    return 0;
}

}  // namespace endplate
