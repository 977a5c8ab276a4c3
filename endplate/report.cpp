// The calculation report: a paged text file in code page 437 that documents the input of
// the splice, the plate picture and every check with value, comparison sign and limit, and
// an error protocol page where something failed; one form for the end-plate splice, one
// for the welded splice.
#include <cmath>
#include <string>

#include "endplate/calculation.h"
#include "endplate/model.h"
#include "endplate/output_file.h"
#include "endplate/report_outputs.h"
#include "endplate/text437.h"
#include "endplate/text_file.h"

namespace endplate {
namespace {

// Literal texts are written here in UTF-8; the report holds 437 bytes.
std::string T(const char* utf8) { return Utf8To437(utf8); }
// One 437 byte is one column here, so `n` is the visible length of the rule. It must not be
// negative, since the cast would turn it into a huge size.
std::string Rule(int n) { return std::string(static_cast<size_t>(n), '\xCD'); }  // "═"
std::string F(double v, int w, int d) { return FmtR(v, w, d); }

// Turns the results held in `uvarsp` into report pages in one pass. Write sets the counters and
// the first head, then EndPlate or Welded prints the body; both share MethodAndLoads, WeldChecks
// and the protocol helpers. A page ends with Seitenumbruch and the next one begins with NextHead,
// in that order, because the printing of the report file finds its pages by the separator line.
class Report {
public:
    // `m_` is a reference, not a snapshot: whatever is written to `uvarsp` while the report is
    // running shows up in the lines printed afterwards.
    explicit Report(TextWriter& out) : out_(out), m_(uvarsp) {}

    void Write() {
        // The line counter is shared and still holds the value of an earlier report (100 after a
        // protocol page), so it is set afresh here.
        uinout.Zeile = 1;
        page_ = uoption.Seite;
        PrintHead(TGeraet::_File, page_, uoption.Blatt, out_);
        out_.Line();
        if (m_.Platte_Naht == Platte)
            EndPlate();
        else
            Welded();
    }

private:
    // The head of a further page: the page number advances unless pages are not numbered.
    void NextHead(int16_t sheet) {
        // A start page of 0 means unnumbered. `page_` then stays 0 on every page, and PrintHead
        // prints blanks in place of the number.
        if (uoption.Seite != 0) ++page_;
        PrintHead(TGeraet::_File, page_, sheet, out_);
        out_.Line();
    }

    // A method number above 2 falls back to entry 0, which keeps the index within the three
    // methods used here.
    std::string MethodText() const { return SNachweis[m_.Nachweis <= 2 ? m_.Nachweis : 0]; }
    // Method 2 shows the loads as "la * Myd" and so on; the same prefix is repeated beside the
    // loads in WeldChecks so that both places read alike.
    std::string Prefix() const { return m_.Nachweis == 2 ? "la *" : ""; }
    std::string MaterialText() const { return m_.Material == 0 ? "St 37" : "St 52"; }
    std::string SectionText() const {
        // A section without a name is described by its fillet radius: r = 0 is called a plate
        // girder, any other radius a rolled section. A standard section shows its name even when
        // that is empty.
        if (m_.Profil != Norm && m_.Pr.Name.empty())
            return T(m_.Pr.r == 0 ? "Blechträger" : "Walzprofil");
        return m_.Pr.Name;
    }
    bool SpecialSection() const { return m_.Profil == Sonder || m_.Profil == Blechtraeger; }

    // The text must already be in 437 bytes. Literals with umlauts or Greek letters go through T
    // first, and T is put around the literal alone, because names and other stored texts are not
    // UTF-8.
    void Line(const std::string& text = "") { out_.Line(text); }

    void MethodAndLoads() {
        std::string method = T("gamma-fache Schnittgrößen nach Verfahren ") + MethodText();
        if (m_.Nachweis == 2) method += "  (la = " + F(m_.la, 1, 3) + ")";
        Line(method);
        // The loads are printed with their signs here, whereas the checks further down work with
        // absolute values.
        Line("  Moment      " + Prefix() + " Myd= " + F(m_.M, 10, 3) + " kNm");
        Line("  Querkraft   " + Prefix() + " Vzd= " + F(m_.Q, 10, 3) + " kN");
        Line("  Normalkraft " + Prefix() + " Nd = " + F(m_.N, 10, 3) + " kN");
        Line();
        Line("Material: " + MaterialText() +
             "     Teilsicherheitsbeiwert gamma_M = " + F(m_.gm, 5, 2));
        Line();
    }

    void EndPlate() {
        // Page 1: input, plate picture, end-plate check.
        Line("BERECHNUNG EINES BIEGESTEIFEN STIRNPLATTENSTOSSES (nach DIN 18800)");
        Line(Rule(66));
        // The heading knows two methods: Thoms = 1, and DASt for everything else. The blocks below
        // test for 0 and 1 separately, so a new method number needs a branch in each of these
        // places.
        Line("BERECHNUNGSGRUNDLAGE: " +
             std::string(m_.Thoms == 1 ? "THOMSEN & AGERSKOV   Der Stahlbau, 8/1973"
                                       : "DASt-RINGBUCH, Dorwekat (Stahlbau Handbuch Bd.1)"));
        Line();
        MethodAndLoads();
        Line("Profil: " + SectionText());
        if (SpecialSection()) {
            Line("  b1 =" + F(m_.b1, 7, 1) + " mm      t1 =" + F(m_.t1, 7, 1) + " mm");
            Line("  b2 =" + F(m_.b2, 7, 1) + " mm      t2 =" + F(m_.t2, 7, 1) + " mm");
            Line("  s  =" + F(m_.s, 7, 1) + " mm      r  =" + F(m_.r, 7, 1) + " mm");
            Line("  h  =" + F(m_.h, 7, 1) + " mm");
        }
        Line();
        Line("Stirnplattenabmessungen in mm");
        PrintPlatte(out_);
        Line();
        std::string plate =
            "Nachweis der Stirnplatte  dp=" + F(m_.dp, 3, 0) + " mm  -  " + MaterialText();
        // Both the plate stress and the girder flange must pass; the remark is added to the title
        // so that a failure is seen before the numbers.
        if (!(m_.Nachweis_Platte_Spannung && m_.Nachweis_TraegerFlansch))
            plate += "   nicht erbracht !";
        Line(plate);
        Line(Rule(45));
        Line("  Ersatzzugkraft      Zd=" + F(m_.T, 8, 2) + " kN");
        if (m_.Thoms == 0) DastBlock();
        // The right-hand side is just the name dp, because its value already stands in the title
        // line of this check.
        if (m_.Thoms == 1)
            Line("  erf. Plattendicke   dperf=" + F(m_.dperf, 7, 2) + " mm " +
                 GKG(m_.dperf, m_.dp) + " dp");
        Line();
        // n = 0 writes the separator at once without filling the page with empty lines, so this
        // page may be shorter than MaxZeilen.
        Seitenumbruch(out_, 0);

        // Page 2: bolts and welds.
        NextHead(static_cast<int16_t>(uoption.Blatt + 1));
        Line("BERECHNUNG EINES BIEGESTEIFEN STIRNPLATTENSTOSSES (nach DIN 18800)");
        Line(Rule(66));
        Line();
        std::string bolts = "Nachweis der Schrauben";
        // Hole bearing is stored as a plate result but judged here with the bolts, since its limit
        // VlRd is printed in this block.
        if (!(m_.Nachweis_Schraube_Abscheren && m_.Nachweis_Platte_Lochleibung &&
              m_.Nachweis_Schraube_Gebrauch && m_.Nachweis_Schraube_Zug &&
              m_.Nachweis_Schraube_Inakt))
            bolts += "   nicht erbracht !";
        Line(bolts);
        Line(Rule(22));
        // The value 100 in entry 50 marks the missing bolt row. The same entry makes the protocol
        // page appear further down, where the reason is given.
        if (m_.ErrorField[50] == 100)
            Line(T("  Zusätzliche horizontale Schraubenreihe in der Zugzone erforderlich"));
        // Guards the bolt tables: a size number above 8 reads entry 0. The index is used again for
        // the preload and for `umax` on the protocol page.
        const int bolt = m_.Schr_art <= 8 ? m_.Schr_art : 0;
        Line("  M" + F(Schraube.DN[bolt], 2, 0) + T(" 10.9-DIN 6914- planmäßig vorgespannt"));
        Line("  Schraubenzugkraft  NSchrd=" + F(m_.Zs, 7, 2) + " kN  " + GKG(m_.Zs, m_.Z_Schr) +
             "  NSchrRd=" + F(m_.Z_Schr, 7, 2) + " kN");
        // Any other pressure zone prints no line about the shear transfer.
        if (m_.DruckZone == Unten || m_.DruckZone == Oben_)
            Line(T("  Übertragung der Querkraft nur durch Schrauben im Druckbereich:"));
        else if (m_.DruckZone == Keine)
            Line(T("  Übertragung der Querkraft durch alle Schrauben:"));
        // The shear force a bolt; no bolt carries shear without a bolt count.
        const double V = m_.nq > 0 ? std::fabs(m_.Q / m_.nq) : 0.0;
        Line("  Schraubenabscherkraft Vad  =" + F(V, 7, 2) + " kN  " + GKG(V, m_.VaRd) +
             " VaRd=" + F(m_.VaRd, 7, 2) + " kN");
        Line("  Lochleibungskraft     Vld  =" + F(V, 7, 2) + " kN  " + GKG(V, m_.VlRd) +
             " VlRd=" + F(m_.VlRd, 7, 2) + " kN");
        Line("  Nachweis des Gebrauchszustandes  (u = " + F(m_.u, 1, 3) + ")");
        Line(T("  (keine Klaffung Kopfplatte - Anschlußebene):"));
        // Two values share a name: this local is the preload from the bolt table, `m_.Fv` is the
        // preload the joint requires. The check needs required against table value.
        const double Fv = Schraube.Fv[bolt];
        Line("  erf. Vorspannkraft    Fverf=" + F(m_.Fv, 7, 2) + " kN  " + GKG(m_.Fv, Fv) +
             " Fv  =" + F(Fv, 7, 2) + " kN");
        if (m_.Inakt) Line("  Interaktionsnachweis war erforderlich");
        Line();
        std::string welds = T("Nachweis der Schweißnähte (vollplastischer Zustand)");
        if (!m_.Nachweis_Naht) welds += "  nicht erbracht !";
        Line(welds);
        Line(Rule(51));
        std::string web = "  Stegnaht          aS = " + F(m_.as, 5, 2) + " mm";
        // Without a fillet radius there is no rounding that could be welded through, so the remark
        // is left out.
        if (m_.r > 0)
            web += "   Rundung " + std::string(m_.Rund == 0 ? "nicht " : "") + T("durchgeschweißt");
        Line(web);
        Line("  Flanschnaht oben  aF1= " + F(m_.af1, 5, 2) + " mm");
        Line("  Flanschnaht unten aF2= " + F(m_.af2, 5, 2) + " mm");
        Line();
        Line(T("  Querkraft (Übertragung durch Stegkehlnaht)"));
        WeldChecks();
        Seitenumbruch(out_, 0);

        // The error protocol, after the input check has been run once more.
        const int16_t check = Check();
        const auto& ef = m_.ErrorField;
        // A set entry holds 100, so a single one reaches the threshold: 0 + 100 + 0 + 0 = 100
        // opens the protocol page even if every check was met.
        const int hints = ef[23] + ef[24] + ef[25] + ef[50];
        // With nothing to report the file ends at the separator of page 2, and no empty third page
        // is begun.
        if (m_.Nachweis_Gesamt && check <= 0 && m_.UeberSt_OK && hints < 100) return;
        NextHead(static_cast<int16_t>(uoption.Blatt + 2));
        ProtocolTitle();
        if (!m_.Nachweis_Gesamt) {
            Line();
            Line("Nachweise");
            Line(Rule(9));
            Line("Folgende Nachweise wurden nicht erbracht:");
            // The order of this table is the order of the printed list. The texts are UTF-8 and
            // are converted when printed.
            const struct {
                bool ok;
                const char* text;
            } checks[] = {
                {m_.Nachweis_Schraube_Abscheren, "- Abscheren der Schrauben"},
                {m_.Nachweis_Schraube_Gebrauch, "- Gebrauchszustand der Schrauben"},
                {m_.Nachweis_Schraube_Zug, "- Zugkraft der Schrauben"},
                {m_.Nachweis_Schraube_Inakt, "- Interaktion der Schrauben"},
                {m_.Nachweis_Platte_Lochleibung, "- Lochleibung der Stirnplatte"},
                {m_.Nachweis_Naht, "- Spannungsnachweis der Kehlnaht"},
                {m_.Nachweis_TraegerFlansch, "- Spannungsnachweis des Trägerflansches"},
                {m_.Nachweis_Platte_Spannung, "- Spannungsnachweis der Stirnplatte"},
            };
            for (const auto& c : checks)
                if (!c.ok) Line(T(c.text));
        }
        // Entry 50 opens this block by itself, even when Check returned 0 or less; the heading
        // would otherwise be missing above its text.
        if (check > 0 || ef[50] == 100) {
            Line();
            Line(T("Folgende Restriktionen wurden nicht erfüllt:"));
            Line(Rule(44));
            // The smallest distance is derived from the hole diameter: dl = 26 mm gives 2.2 * 26 =
            // 57.2 mm, and both numbers are printed for comparison.
            if (ef[46] != 0) {
                Line(T("- Lochabstand e3 kleiner als zulässiger Minimalwert 2.2*dl"));
                Line("  " + F(m_.LB.e3, 4, 2) + "mm < " + F(2.2 * m_.dl, 4, 2) + "mm");
            }
            if (ef[50] == 100) {
                Line();
                Line(T("- Berechnungsvoraussetzung nicht erfüllt:"));
                Line(T("  Flächenträgheitsmomente des Trägers  Iys / Iy > 0.24"));
                Line(T("  Zusätzliche horizontale Schraubenreihe in der Zugzone erforderlich"));
            }
        }
        if (!m_.UeberSt_OK) {
            Line();
            Line(T("- Zulässiger seitlicher Plattenüberstand überschritten"));
            // The permitted overhang depends on the kind of plate and on the bolt: row 0 of `umax`
            // is for Ueber, row 1 for the other cases, and the column is the bolt size.
            Line("  " + F(m_.ub, 2, 2) + "mm  >  " +
                 F(umax[m_.Berechn == Ueber ? 0 : 1][bolt], 2, 2) + "mm");
            Line();
        }
        WeldRecommendation();
        ProtocolEnd();
    }

    void DastBlock() {
        Line(T("  Verkürzte Hebelarme c1=") + F(m_.c1, 8, 2) + " mm     c3=" + F(m_.c3, 8, 2) +
             " mm");
        // A flush plate has its first moment in the flange and needs a third section, so M3
        // appears in that case alone. For other plates the first moment belongs to section 1-1.
        const bool flush = m_.Berechn == Buendig_;
        Line(std::string(flush ? "  Moment im Flansch      : M1="
                               : "  Moment im Schnitt  1-1 : M1=") +
             F(m_.M1, 7, 2) + " kNcm " + GKG(m_.M1, m_.M1pl) + "  M1pl=" + F(m_.M1pl, 7, 2) +
             " kNcm");
        Line("  Moment im Schnitt  2-2 : M2=" + F(m_.M2, 7, 2) + " kNcm " + GKG(m_.M2, m_.M2pl) +
             "  M2pl=" + F(m_.M2pl, 7, 2) + " kNcm");
        if (flush)
            Line("  Moment im Schnitt  3-3 : M3=" + F(m_.M3, 7, 2) + " kNcm " +
                 GKG(m_.M3, m_.M3pl) + "  M3pl=" + F(m_.M3pl, 7, 2) + " kNcm");
        Line("  Plattenquerkraft       : FQ=" + F(m_.FQ, 7, 2) + " kN   " + GKG(m_.FQ, m_.Schub) +
             "  FQR =" + F(m_.Schub, 7, 2) + " kN");
        // The prying force K is held against the same plate shear resistance as FQ above.
        Line(T("  Abstützkraft           : K =") + F(m_.K, 7, 2) + " kN   " + GKG(m_.K, m_.Schub) +
             "  FQR =" + F(m_.Schub, 7, 2) + " kN");
    }

    // The weld checks of shear, normal force and moment, shared by both forms.
    void WeldChecks() {
        const std::string p = Prefix();
        // Resistances are compared with magnitudes, so the direction of a load does not matter.
        // Mind the side: stresses stand left of their limit and pass with " < ", resistances stand
        // left of the load and pass with " > ". VzRd = 300 against Vzd = -120 prints "300 > 120".
        const double Q = std::fabs(m_.Q), N = std::fabs(m_.N), M = std::fabs(m_.M);
        Line(T("  Stegnahtgesamtfläche  Aw= ") + F(m_.AwQ, 7, 2) + T(" cm²  mit Länge lsq= ") +
             F(m_.lsq, 7, 2) + " mm");
        Line(T("  Schubspannung       τw= ") + F(m_.tauw, 7, 3) + T(" kN/cm²  ") +
             GKG(m_.tauw, m_.sigwrd) + T("  σwRd=") + F(m_.sigwrd, 7, 3) + T(" kN/cm²"));
        Line("  Beanspruchbarkeit VzRd= " + F(m_.VzRd, 7, 2) + " kN      " + GKG(m_.VzRd, Q) +
             "  " + p + "Vzd =" + F(Q, 7, 2) + " kN");
        Line();
        // A total that differs from the web's share means the flange welds carry part of the
        // force. The tolerance keeps rounding noise from opening the flange lines; 500 kN for the
        // web and 650 kN in total opens them.
        const bool flange_n = std::fabs(m_.NRdS - m_.NRd) > 0.0001;
        Line("  Normalkraft (" + T("Übertragung") + " durch Stegnaht" +
             (flange_n ? " und Flanschnaht" : "") + ")");
        Line(T("  Fläche Stegnahtanteil    AwNS= ") + F(m_.AwNS, 7, 3) + T(" cm²  mit lsn1= ") +
             F(m_.lsn1, 7, 2) + " mm");
        // Places lsn2 under lsn1: 33 characters of label, 7 of number and 10 of unit and text make
        // 50. Changing the wording or width above means changing this count.
        Line(std::string(50, ' ') + "lsn2= " + F(m_.lsn2, 7, 2) + " mm");
        Line(T("  Normalspannung      σw= ") + F(m_.sigw, 7, 3) + T(" kN/cm²  ") +
             GKG(m_.sigw, m_.sigwrd) + T("  σwRd= ") + F(m_.sigwrd, 7, 3) + T(" kN/cm²"));
        Line(T("  Vergleichsspannung σwv= ") + F(m_.sigwv, 7, 3) + T(" kN/cm²  ") +
             GKG(m_.sigwv, m_.sigwrd) + T("  σwRd= ") + F(m_.sigwrd, 7, 3) + T(" kN/cm²"));
        if (flange_n) {
            Line(T("  Fläche Flanschnahtanteil AwNF= ") + F(m_.AwNF, 7, 3) + T(" cm²  mit lfn1= ") +
                 F(m_.lfn1, 7, 2) + " mm");
            Line(std::string(50, ' ') + "lfn2= " + F(m_.lfn2, 7, 2) + " mm");
            Line(std::string(50, ' ') + "bn1 = " + F(m_.bn1, 7, 2) + " mm");
            Line(std::string(50, ' ') + "bn2 = " + F(m_.bn2, 7, 2) + " mm");
        }
        Line("  Beanspruchbarkeit Steg    NRdS= " + F(m_.NRdS, 7, 2) + " kN");
        Line("  Beanspruchbarkeit Flansch NRdF= " + F(m_.NRdF, 7, 2) + " kN");
        Line("  Beanspruchbarkeit ges.    NRd = " + F(m_.NRd, 7, 2) + " kN " + GKG(m_.NRd, N) +
             " " + p + "Nd=" + F(N, 7, 2) + " kN");
        Line();
        // The roles are reversed for the moment: the flange welds are the base, and the web lines
        // appear when the total differs from the flange share.
        const bool web_m = std::fabs(m_.MyRdF - m_.MyRd) > 0.0001;
        Line("  Biegemoment (" + T("Übertragung") + " durch Flanschnaht" +
             (web_m ? " und Stegnaht)" : ")"));
        if (web_m) {
            Line("  pl. Widerstandsmoment Stegnaht    WplwS= " + F(m_.WplwS, 10, 3) + " cm3");
            Line(T("  mit Länge lsm1= ") + F(m_.lsm1, 7, 2) + " mm");
            Line("            lsm2= " + F(m_.lsm2, 7, 2) + " mm");
        }
        Line("  pl. Widerstandsmoment Flanschnaht WplwF= " + F(m_.WplwF, 10, 3) + " cm3");
        Line(T("  mit Länge lfm1= ") + F(m_.lfm1, 7, 2) + " mm");
        Line(std::string(12, ' ') + "lfm2= " + F(m_.lfm2, 7, 2) + " mm");
        Line(std::string(12, ' ') + "bm1 = " + F(m_.bm1, 7, 2) + " mm");
        Line(std::string(12, ' ') + "bm2 = " + F(m_.bm2, 7, 2) + " mm");
        Line("  Beanspruchbarkeit Steg    MyRdS= " + F(m_.MyRdS, 7, 2) + " kNm");
        Line("  Beanspruchbarkeit Flansch MyRdF= " + F(m_.MyRdF, 7, 2) + " kNm");
        Line("  Beanspruchbarkeit ges.    MyRd = " + F(m_.MyRd, 7, 2) + " kNm" + GKG(m_.MyRd, M) +
             p + "Myd=" + F(M, 7, 2) + " kNm");
    }

    void ProtocolTitle() {
        Line("Fehlerprotokoll");
        Line(Rule(15));
    }

    // The welds whose size lies outside the recommended range (entries 23 to 25 hold 100).
    void WeldRecommendation() {
        const auto& ef = m_.ErrorField;
        // Called whenever a protocol page is written, whatever the cause, so it must stay silent
        // when none of the three welds is marked.
        if (ef[23] + ef[24] + ef[25] < 100) return;
        Line();
        Line(T("Schweißnaht"));
        Line(Rule(11));
        // One call writes two report lines through the embedded line end.
        Line(T("- Empfehlung der Nahtstärke nach DIN 18800") + "\r\n" +
             "  wurde nicht eingehalten");
        Line("  Naht               Ist [mm]     Min [mm]     Max [mm]");
        // The widths 9, 13 and 13 set the numbers under the column titles above; all three weld
        // rows have to keep them.
        if (ef[23] == 100)
            Line("  - Steg            " + F(m_.as, 9, 1) + F(m_.asminDin, 13, 1) +
                 F(m_.asmaxDin, 13, 1));
        if (ef[24] == 100)
            Line("  - Flansch oben    " + F(m_.af1, 9, 1) + F(m_.af1minDin, 13, 1) +
                 F(m_.af1maxDin, 13, 1));
        if (ef[25] == 100)
            Line("  - Flansch unten   " + F(m_.af2, 9, 1) + F(m_.af2minDin, 13, 1) +
                 F(m_.af2maxDin, 13, 1));
    }

    // The protocol page ends with 14 empty lines and the closing separator.
    void ProtocolEnd() {
        // The count is set, not measured: from 45 the page break fills up to 59, which gives the
        // 14 lines however long the protocol was. The 100 is large enough to force the break.
        uinout.Zeile = 45;
        Seitenumbruch(out_, 100);
    }

    // A shorter counterpart of EndPlate: input and weld checks fit on one page, and the bolt,
    // plate and overhang results are not consulted apart from the plate thickness in the title
    // line.
    void Welded() {
        Line("BERECHNUNG EINES SCHWEISSNAHTSTOSSES (nach DIN 18800)");
        Line(Rule(53));
        Line();
        MethodAndLoads();
        Line("Profil: " + SectionText() + "          Plattendicke:  " + F(m_.dp, 2, 1) + " mm");
        if (SpecialSection()) {
            Line("b1 =" + F(m_.b1, 6, 1) + "mm    t1 =" + F(m_.t1, 6, 1) + "mm");
            Line("b2 =" + F(m_.b2, 6, 1) + "mm    t2 =" + F(m_.t2, 6, 1) + "mm");
            Line("s  =" + F(m_.s, 6, 1) + "mm    r  =" + F(m_.r, 6, 1) + "mm");
            Line("h  =" + F(m_.h, 6, 1) + "mm");
        }
        Line();
        Line();
        Line(T("Nachweis der Schweißnähte (vollplastischer Zustand)"));
        Line(Rule(51));
        Line();
        std::string web = "  Stegkehlnaht    aS = " + F(m_.as, 7, 2) + " mm";
        if (m_.r > 0)
            web +=
                "     Rundung " + std::string(m_.Rund == 0 ? "nicht " : "") + T("durchgeschweißt");
        Line(web);
        Line("  Flanschkehlnaht aF1= " + F(m_.af1, 7, 2) + " mm");
        Line("  Flanschkehlnaht aF2= " + F(m_.af2, 7, 2) + " mm");
        Line();
        // WeldChecks starts with the shear values and prints no heading for them, so each form
        // writes this line itself first.
        Line(T("  Querkraft (Übertragung durch Stegnaht)"));
        WeldChecks();
        Line();
        Seitenumbruch(out_, 0);

        const auto& ef = m_.ErrorField;
        // Unlike the end-plate form, this one does not run Check again and takes the weld entries
        // as they stand.
        if (m_.Nachweis_Gesamt && ef[23] + ef[24] + ef[25] < 100) return;
        NextHead(static_cast<int16_t>(uoption.Blatt + 1));
        ProtocolTitle();
        Line();
        // The page may have been opened by the weld recommendation alone, so the failed stress
        // check is mentioned under its own condition.
        if (!m_.Nachweis_Naht) Line("Spannungsnachweis der Kehlnaht wurde nicht erbracht");
        WeldRecommendation();
        ProtocolEnd();
    }

    TextWriter& out_;
    const UVarSP& m_;
    int16_t page_ = 0;
};

}  // namespace

uint16_t AusgabeDatei(const std::string& report_file) {
    TextWriter out;
    // Nothing is calculated here; `uvarsp` must hold finished results before the call. If the file
    // cannot be created, the page and line counters stay untouched.
    if (!out.Open(report_file, TextWriter::Mode::Create)) return 1;
    Report(out).Write();
    out.Close();
    return 0;
}

}  // namespace endplate
