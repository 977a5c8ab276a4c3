// The result section of the splice kernels' output file.
#include "endplate/result_blocks.h"

#include <cmath>

#include "endplate/model.h"
#include "endplate/text437.h"

namespace endplate {
namespace {

// Writes labelled values from `uvarsp`, one per line, in blocks that WriteResults calls in a fixed
// order. The layout decides which lines and label widths a kernel gets, while the joint's own
// switches decide which dimensions and checks apply. Nothing is calculated apart from the shear
// force per bolt, so the results must be complete beforehand.
class Blocks {
public:
    Blocks(TextWriter& out, const ResultLayout& layout) : out_(out), layout_(layout) {}

    void Title(const std::string& utf8_title) {
        const std::string title = Utf8To437(utf8_title);
        out_.Line(title);
        // The size is taken after the conversion to 437, where each character is one byte; the
        // UTF-8 length would make the rule too long under titles with umlauts.
        if (layout_.underline) out_.Line(std::string(title.size(), '\xCD'));
    }
    void Value(const std::string& label, double x) { out_.Line(label + FmtR(x, 10, 3)); }
    void Number(const std::string& label, long n, int width) { out_.Line(label + FmtI(n, width)); }
    void Check(const std::string& label, bool met, int width) {
        // A layout without check flags drops the whole line, not just the number, so the callers
        // need no condition of their own.
        if (layout_.check_flags) Number(label, met ? 1 : 0, width);
    }
    // A label padded to the width before its "=".
    static std::string Padded(const std::string& name, int width, const char* tail) {
        std::string label = name;
        // Short names are filled, long ones are never cut: "Zugzone" at width 9 becomes "Zugzone
        // =", while a longer name pushes its "=" to the right.
        if (static_cast<int>(label.size()) < width) label.resize(width, ' ');
        return label + tail;
    }

    void Case() {
        const UVarSP& m = uvarsp;
        const int w = layout_.case_label_width;
        Title("Berechnung");
        Check("Nachweis_Gesamt =", m.Nachweis_Gesamt, 4);
        Number(Padded("Druckzone", w, "="), m.DruckZone, 4);
        Number(Padded("Zugzone", w, "="), m.ZugZone, 4);
        Number(Padded("Berechn", w, "="), m.Berechn, 4);
        out_.Line();
    }

    void Plate() {
        const UVarSP& m = uvarsp;
        const TLochBild& lb = m.LB;
        Title("Abmessungen der Stirnplatte");
        Value("dp       =", m.dp);
        Value("hp       =", lb.hp);
        Value("bp       =", lb.bp);
        // The two plate forms have different sets of distances, and e3 means a line in both. A
        // value other than 0 or 1 prints neither set.
        if (m.Buendig == 0) {
            Value("e1       =", lb.e1);
            Value("e2       =", lb.e2);
            Value("e3       =", lb.e3);
            // Oben selects between e4 and e6, so at most one of them appears for this form.
            if (m.Oben == 0 || m.Oben == 1) Value("e4       =", lb.e4);
            if (m.Oben == 2) Value("e6       =", lb.e6);
            Value("a1       =", lb.a1);
            Value("a2       =", lb.a2);
            Value("a3       =", lb.a3);
        }
        if (m.Buendig == 1) {
            Value("e3       =", lb.e3);
            Value("e4       =", lb.e4);
            Value("e5       =", lb.e5);
            Value("a2       =", lb.a2);
            Value("a3       =", lb.a3);
        }
        // The number of w values follows Reihe: w2 exists for 1 and is left out for 0.
        if (m.Reihe == 0) {
            Value("w1       =", lb.w1);
            Value("w3       =", lb.w3);
        }
        if (m.Reihe == 1) {
            Value("w1       =", lb.w1);
            Value("w2       =", lb.w2);
            Value("w3       =", lb.w3);
        }
        out_.Line();
    }

    void PlateCheck() {
        const UVarSP& m = uvarsp;
        Title("Nachweis der Stirnplatte");
        Check("Nachweis_Platte_Lochleibung =", m.Nachweis_Platte_Lochleibung, 6);
        Check("Nachweis_Platte_Spannung    =", m.Nachweis_Platte_Spannung, 6);
        // Printed for the flush case alone, like M3pl and M3 below; the three conditions belong
        // together.
        if (m.Berechn == Buendig_)
            Check("Nachweis_TraegerFlansch     =", m.Nachweis_TraegerFlansch, 6);
        // The label differs from the field: the tension force Zd is stored in `m.T`.
        Value("Zd       =", m.T);
        // Thoms picks the method's own results: 0 lists lever arms, moments and plate forces, 1
        // lists the required thickness.
        if (m.Thoms == 0) {
            Value("c1       =", m.c1);
            Value("c3       =", m.c3);
            Value("M1pl     =", m.M1pl);
            Value("M2pl     =", m.M2pl);
            if (m.Berechn == Buendig_) Value("M3pl     =", m.M3pl);
            Value("FQR      =", m.Schub);
            Value("M1       =", m.M1);
            Value("M2       =", m.M2);
            if (m.Berechn == Buendig_) Value("M3       =", m.M3);
            Value("FQ       =", m.FQ);
            Value("K        =", m.K);
        }
        if (m.Thoms == 1) Value("dperf    =", m.dperf);
        out_.Line();
    }

    void Bolts() {
        const UVarSP& m = uvarsp;
        Title("Nachweis der Schrauben 10.9, planmäßig vorgespannt");
        Check("Nachweis_Schraube_Abscheren =", m.Nachweis_Schraube_Abscheren, 6);
        Check("Nachweis_Schraube_Gebrauch  =", m.Nachweis_Schraube_Gebrauch, 6);
        Check("Nachweis_Schraube_Zug       =", m.Nachweis_Schraube_Zug, 6);
        if (m.Inakt) Check("Nachweis_Schraube_Inakt     =", m.Nachweis_Schraube_Inakt, 6);
        // A bolt number above 8 reads entry 0, which keeps both table accesses below within
        // bounds.
        const int k = m.Schr_art <= 8 ? m.Schr_art : 0;
        // No bolts in shear gives 0 instead of a division by zero. Q = -120 with nq = 4 gives 30;
        // the same force is listed as Vad and Vld because the two differ in their limits.
        const double per_bolt = m.nq != 0 ? std::fabs(m.Q / m.nq) : 0;
        Value("dsch     =", Schraube.DN[k]);
        Number("nq       =", m.nq, 6);
        Number("Inakt    =", m.Inakt ? 1 : 0, 6);
        Value("NSchrd   =", m.Zs);
        Value("FVerf    =", m.Fv);
        Value("Vad      =", per_bolt);
        Value("Vld      =", per_bolt);
        Value("NSchrRd  =", m.Z_Schr);
        Value("FV       =", Schraube.Fv[k]);
        Value("VaRd     =", m.VaRd);
        Value("VlRd     =", m.VlRd);
        out_.Line();
    }

    void Welds() {
        const UVarSP& m = uvarsp;
        const int w = layout_.weld_label_width;
        // The blank after "=" is part of the tail, so these lines are one column wider than those
        // built with a bare "=".
        auto thickness = [&](const char* name, double x) { Value(Padded(name, w, "= "), x); };
        Title("Nachweis der Schweißnähte");
        Check("Nachweis_Naht =", m.Nachweis_Naht, 6);
        thickness("aS", m.as);
        // The limits follow their own weld directly, and the same switch is tested for all three
        // welds so that the order stays aS, aF1, aF2.
        if (layout_.weld_limits) {
            thickness("aSmin", m.asmin);
            thickness("aSminDin", m.asminDin);
            thickness("aSmaxDin", m.asmaxDin);
        }
        thickness("aF1", m.af1);
        if (layout_.weld_limits) {
            thickness("aF1min", m.af1min);
            thickness("aF1minDin", m.af1minDin);
            thickness("aF1maxDin", m.af1maxDin);
        }
        thickness("aF2", m.af2);
        if (layout_.weld_limits) {
            thickness("aF2min", m.af2min);
            thickness("aF2minDin", m.af2minDin);
            thickness("aF2maxDin", m.af2maxDin);
        }
        thickness("sigwRd", m.sigwrd);
        out_.Line();
        out_.Line(Utf8To437("Querkraft (Übertragung durch Stegnaht)"));
        Value("AwQ      = ", m.AwQ);
        Value("lsq      = ", m.lsq);
        Value("tauw     = ", m.tauw);
        Value("VzRd     = ", m.VzRd);
        out_.Line();
        // A web resistance below the total means that the flange welds share the force. The ending
        // comes from the layout and is appended unconverted, so it has to be in 437 bytes already
        // and bring its own closing bracket.
        out_.Line(Utf8To437("Normalkraft (Übertragung durch Stegnaht") +
                  (m.NRdS < m.NRd ? layout_.normal_force_shared : ")"));
        Value("AwNS      = ", m.AwNS);
        Value("AwNF      = ", m.AwNF);
        Value("lsn1      = ", m.lsn1);
        Value("lsn2      = ", m.lsn2);
        Value("lfn1      = ", m.lfn1);
        Value("lfn2      = ", m.lfn2);
        Value("bn1       = ", m.bn1);
        Value("bn2       = ", m.bn2);
        Value("sigw      = ", m.sigw);
        Value("sigwv     = ", m.sigwv);
        Value("NRdS      = ", m.NRdS);
        Value("NRdF      = ", m.NRdF);
        Value("NRd       = ", m.NRd);
        out_.Line();
        // Here the flange welds are the base and the web is the addition. The comparison is exact,
        // while the report allows 0.0001, so the two outputs can word a borderline case
        // differently.
        out_.Line(Utf8To437("Biegemoment (Übertragung durch Flanschnaht") +
                  (m.MyRdF < m.MyRd ? " und Stegnaht)" : ")"));
        Value("WplwS     = ", m.WplwS);
        Value("WplwF     = ", m.WplwF);
        Value("lsm1      = ", m.lsm1);
        Value("lsm2      = ", m.lsm2);
        Value("lfm1      = ", m.lfm1);
        Value("lfm2      = ", m.lfm2);
        Value("bm1       = ", m.bm1);
        Value("bm2       = ", m.bm2);
        Value("MyRdS     = ", m.MyRdS);
        Value("MyRdF     = ", m.MyRdF);
        Value("MyRd      = ", m.MyRd);
        out_.Line();
        out_.Line();
    }

private:
    TextWriter& out_;
    // Held by reference: the layout must outlive this object, which WriteResults ensures by
    // keeping it local to the call.
    const ResultLayout& layout_;
};

}  // namespace

// `picture` is called without a test and must point to a function; it draws below the title
// written just before it.
void WriteResults(TextWriter& out, const ResultLayout& layout, void (*picture)(TextWriter&)) {
    Blocks blocks(out, layout);
    out.Line();
    out.Line("Version  = " + layout.version);
    out.Line();
    // A layout without the plate block goes straight from the version line to the welds, and the
    // plate dimensions then appear in the picture section at most.
    if (layout.plate_block) {
        blocks.Case();
        blocks.Plate();
        blocks.PlateCheck();
        blocks.Bolts();
    }
    blocks.Welds();
    blocks.Title("Stirnplattenabmessungen in mm");
    picture(out);
    out.Line();
}

}  // namespace endplate
