// The result printouts of the calculation protocol (unit 19).
#include "rc/calc/calc_printers.h"

#include <cmath>
#include <iostream>
#include <string>

#include "rc/calc/comm1.h"
#include "rc/calc/polygon_clip.h"
#include "rc/calc/protocol.h"
#include "rc/calc/rsbc14.h"

namespace {

// Writes the results of the checks as lines of the calculation protocol, through Pfree for free
// lines and Pfmt for lines with a format. The values come from the shared blocks comm1 and rsbc14,
// so the calculation has to fill them before a printer is called; units are scaled only on the way
// out. Two printers also write data: Bewaus renews the polygons of the compressed and the tension
// part, and Rsqaus puts a shear error into the caller's list.
constexpr float kCm = 100.0f;
constexpr float kCm2 = 10000.0f;
// The same number as kCm2 for another reason: m2 to cm2 is 100 squared, m4 to dm4 is 10 to the
// fourth. An area of 0.12 prints as 1200.
constexpr float kDm4 = 10000.0f;
constexpr float kDeg = 180.0f / 3.1415925f;

std::string Dashes(int n) { return std::string(size_t(n), '-'); }

// An entry holds its code in IFEHL[e][0] and the number of its values in IFEHL[e][1]; without
// values only the code line appears. At most kErrMax entries and four values are read, even if a
// count is larger.
void ErrorListLines(const Comm1& c) {
    for (int e = 0; e < c.NFEHL && e < kErrMax; ++e) {
        Pfree({"FEHLER ", c.IFEHL[e][0]});
        if (c.IFEHL[e][1] > 0) {
            std::vector<FreeItem> v;
            for (int i = 0; i < c.IFEHL[e][1] && i < 4; ++i) v.emplace_back(c.FEHLW[e][i]);
            Pfree(v);
        }
    }
}

}  // namespace

// EPSK decides whether the polygons are cut again at PHI and PN. The centric branch of Rsbbew
// stores EPSK 0 together with a compressed polygon of its own, the whole section or none, which a
// cut here would replace.
void Bewaus() {
    Comm1& c = comm1;
    // 1. The compressed and the tension part at the current neutral axis.
    if (c.EPSK != 0.0f)
        Rszpon(c.NPOL, c.Y, c.Z, c.NPC, c.YC, c.ZC, c.NPT, c.YPT, c.ZPT, c.PHI, c.PN);
    // 2. and 3. Heading and norm.
    Pfree({"ERGEBNISSE"});
    Pfree({std::string(51, '*')});
    // NORM 1, 0 and the negative values share the DIN heading.
    Pfree({c.NORM > 1 ? "BERECHNUNG NACH EC" : "BERECHNUNG NACH DIN"});
    // 4. and 5. Section values.
    Pblank();
    Pfree({"QUERSCHNITTSWERTE"});
    Pblank();
    Pfree({"     A /cm2/      YS /cm/       ZS /cm/"});
    Pfree({Dashes(44)});
    Pfmt("(' ',3F16.2)", {c.A * kCm2, c.YS * kCm, c.ZS * kCm});
    Pfree({"     IY /dm4/     IZ /dm4/      IYZ /dm4/"});
    Pfree({Dashes(44)});
    Pfmt("(' ',3F16.2)", {c.RIY * kDm4, c.RIZ * kDm4, c.RIYZ * kDm4});
    // 6. The compressed area.
    Pfree({"KOORDINATEN DER GEDRUECKTEN FLAECHE"});
    Pfree({Dashes(50)});
    Pfree({"I        YC /cm/              ZC(I) /cm/"});
    Pfree({Dashes(50)});
    // The point at index NPC repeats the first one to close the polygon, so the list stops before
    // it.
    for (int i = 0; i < c.NPC && i < kCutMax; ++i)
        Pfmt("(' ',I4,F16.6,F16.6)", {i + 1, c.YC[i] * kCm, c.ZC[i] * kCm});
    // 7. Neutral axis.
    Pfree({"LAGE DER NULLINIE"});
    Pfree({Dashes(17)});
    // The axis is the line y cos PHI + z sin PHI = PN. With PHI 0 and PN 0.2 it is y = 0.2,
    // printed as 0 degrees and 20 cm.
    Pfmt("(' WINKEL NORMALE - Y-ACHSE        :',F12.4,'  o')", {c.PHI * kDeg});
    Pfmt("(' ABSTAND VOM KOORDINATENURSPRUNG :',F12.4,' cm')", {c.PN * kCm});
    // 8. Forces carried.
    Pblank();
    Pfree({"AUFNEHMBARE SCHNITTGROESSEN"});
    Pfree({Dashes(27)});
    Pfree({"NX /kN/       MY /kNm/       MZ /kNm/"});
    Pfree({Dashes(50)});
    Pfmt("(' ',3F16.6) ", {c.NXU, c.MYU, c.MZU});
    // 9. Control values.
    Pblank();
    Pfree({"INNERE / AEUSSERE SCHNITTGROESSEN :", c.ERFAS});
    Pblank();
    Pfree({"SICHERHEITSFAKTOR                 :", c.GAMMAE});
    Pblank();
    // The centric branch of Rsbbew stores 99999 for compression and -99999 for tension instead of
    // a computed value.
    Pfree({"KX =", c.KX});
    // The angle search of the bearing check accepts FX(1) and FX(2) up to 0.017453292 rad, which
    // is 1 degree in these two lines.
    Pfree({"DIFFERENZ FX(1)  IN GRAD          :", c.FX[0] * kDeg});
    Pfree({"DIFFERENZ FX(2)  IN GRAD          :", c.FX[1] * kDeg});
    Pfree({"DIFFERENZ FX(3)                   :", c.FX[2]});
    Pblank();
    // 10. Reinforcement ratio.
    if (c.IBEW == 2 || c.NKREIS > 0 || c.NBAR > 0 || c.NLIN > 0)
        Pfree({"BEWEHRUNGSGRAD IN PROZENT         :", c.BGRAD});
    // 11. Single bars.
    if (c.NBAR > 0) {
        Pfree({"EINZELSTABBEWEHRUNG"});
        Pfree({Dashes(41)});
        Pblank();
        Pfree({"I      AS           ASMIN         ASMAX"});
        Pfree({Dashes(42)});
        for (int i = 0; i < c.NBAR && i < kBarMax; ++i)
            Pfmt("(I4,3F16.8)", {i + 1, c.AS[i] * kCm2, c.ASMIN[i] * kCm2, c.ASMAX[i] * kCm2});
    }
    // 12. Lines.
    if (c.NLIN > 0) {
        Pfree({"LINIENBEWEHRUNG"});
        Pfree({Dashes(41)});
        Pblank();
        // TS is an area per metre of line, so the factor for areas applies: 0.0005 prints as 5
        // cm2/m. Index 0 and 1 of YL and ZL are the two ends of a line.
        Pfree({"I   TS /cm2/m/   YSL1/cm/  ZSL1/cm/  YSL2/cm/     ZSL2/cm/"});
        Pfree({Dashes(49)});
        for (int i = 0; i < c.NLIN && i < kLinMax; ++i)
            Pfmt("(' ',I3,5F12.6)", {i + 1, c.TS[i] * kCm2, c.YL[0][i] * kCm, c.ZL[0][i] * kCm,
                                     c.YL[1][i] * kCm, c.ZL[1][i] * kCm});
    }
    // 13. Concrete strains.
    Pfree({"DEHNUNGEN IM BETON"});
    Pfree({Dashes(42)});
    Pblank();
    Pfree({"I           Y(I)           Z(I)         EPSCI(I)"});
    Pfree({Dashes(49)});
    // These coordinates stay in metres, unlike the table of the compressed area, which is in cm.
    for (int i = 0; i < c.NPOL && i < kPolMax; ++i) Pfree({i + 1, c.Y[i], c.Z[i], c.EPSCI[i]});
    // 14. Strains and resultants.
    Pblank();
    Pfree({"BETONSTAUCHUNG /BETONDEHNUNG:", c.EPS1, c.EPS2});
    Pfree({"MAXIMALE STAHLDEHNUNG       :", c.EPSSM});
    Pfree({"RESULTIERENDE DRUCKKRAFT/ZUGKRAFT"});
    Pfree({c.DRES[0], c.ZRES[0]});
    Pfree({"ANGRIFFSPUNKTE YP,ZP,YT,ZT  /cm/"});
    Pfree({c.YP * kCm, c.ZP * kCm, c.YT * kCm, c.ZT * kCm});
    // 15. Crack control values.
    Pfree({"NACHWEIS ZUR RISSICHERUNG"});
    Pfree({Dashes(25)});
    Pfree({"MAX. STAHLSPANNUNG", c.RSSMA});
    Pfree({"GRENZDURCHMESSER =", c.DSG, "MM"});
    Pfree({"MAX.STABABSTAND  =", c.RSG, "CM"});
    Pblank();
    // 16. and 17. Errors and end.
    ErrorListLines(c);
    Pfree({"ENDE AUSGABE "});
}

void Krsaus() {
    const Comm1& c = comm1;
    Pfree({"ERGEBNISSE"});
    Pfree({std::string(51, '*')});
    Pfree({"AUFNEHMBARE SCHNITTGROESSEN"});
    Pfmt("(' ',3F16.6) ", {c.NXU, c.MYU, c.MZU});
    Pfree({"INNERE / AEUSSERE SCHNITTGROESSEN :", c.ERFAS});
    Pfree({"SICHERHEITSFAKTOR                 :", c.GAMMAE});
    Pfree({"BEWEHRUNGSGRAD IN PROZENT         :", c.BGRAD});
    for (int i = 0; i < c.NKREIS && i < kCircleMax; ++i) Pfree({i + 1, c.ASKR[i] * kCm2});
}

// Prints the polygon as the last cut left it, without cutting again as Bewaus does, so NPC, YC and
// ZC must already fit PHI and PN. Lengths go out in metres here.
void Spsaus() {
    const Comm1& c = comm1;
    Pfree({"NEIGUNG DER NULLINIE PHI           =", c.PHI * kDeg});
    Pfree({"ABSTAND VOM KOORDINATENURSPRUNG P  =", c.PN});
    Pfree({"MINIMALE RANDSPANNUNG       SIGMA  =", c.SIGMIN});
    Pfree({"MINIMALE RANDDEHNUNG               =", c.EPS1});
    Pfree({"MAXIMALE RANDDEHNUNG               =", c.EPS2});
    Pfree({"MAXIMALE STAHLDEHNUNG              =", c.EPSSM});
    Pfree({"INNERE SCHNITTGROESSEN N,MY,MZ"});
    Pfmt("(3F14.4)", {c.NXU, c.MYU, c.MZU});
    Pfree({"KOORDINATEN DER GEDRUECKTEN FLAECHE"});
    Pfree({std::string(35, '*')});
    Pblank();
    Pfree({" I                 YC                  ZC"});
    Pfree({Dashes(51)});
    for (int i = 0; i < c.NPC && i < kCutMax; ++i) Pfree({i + 1, c.YC[i], c.ZC[i]});
    Pblank();
    Pfree({"GRENZDURCHMESSER =", c.DSG});
    Pfree({"STABABSTAND      =", c.RSG});
    ErrorListLines(c);
    Pblank();
}

// Gives the first six values of Spsaus alone, without forces, polygon or error list.
void Kspaus() {
    const Comm1& c = comm1;
    Pfree({"NEIGUNG DER NULLINIE PHI              =", c.PHI * kDeg});
    Pfree({"ABSTAND VOM KOORDINATENURSPRUNG P     =", c.PN});
    Pfree({"MINIMALE RANDSPANNUNG        SIGMA    =", c.SIGMIN});
    Pfree({"MINIMALE RANDDEHNUNG                  =", c.EPS1});
    Pfree({"MAXIMALE RANDDEHNUNG                  =", c.EPS2});
    Pfree({"MAXIMALE STAHLDEHNUNG                 =", c.EPSSM});
}

// The caller's list changes only when IQF is above 0; otherwise its entries and their count stay
// as they were passed in.
void Rsqaus(int& NFEHL, int (*IFEHL)[2], float (*FEHLW)[4]) {
    const Rsbc14& s = rsbc14;
    // ISEC counts the cuts from 1, so 3 reads row 2. A number out of range falls back to the first
    // row instead of reading outside the tables.
    const int cut = s.ISEC >= 1 && s.ISEC <= kShearCuts ? s.ISEC - 1 : 0;
    const float* f = s.SKQ[cut];  // N, MY, MZ, QZ, QY, MT
    Pfree({"......................QUERKRAFT..................."});
    Pfree({"SCHLEIFE", s.ISEC});
    Pblank();
    Pfree({"MATERIALKENNWERTE STAHL"});
    Pfree({"FYK           FYD           FYW"});
    Pfmt("( 3F12.2)", {s.FYK, s.FYD, s.FYW});
    Pfree({"SCHNITTSTELLE", s.XQ[cut]});
    Pfree({"SCHNITTKRAEFTE QZ,      QY,      MZ,      MY,   NX,         TX"});
    Pfmt("( 6F10.2)", {f[3], f[4], f[2], f[1], f[0], f[5]});
    Pfmt("(' RESULTIERENDE QUERKRAFT ',F10.2)", {s.QRES});
    Pfree({"  MAX H,   MAX B"});
    Pfmt("(2F10.2)", {s.HMAX[cut], s.BMAX[cut]});
    Pfree({"ZULAESSIGE WERTE DES BEISPIELS TAU011, TAU012,               TAU02, TAU03"});
    Pfmt("( 4F12.2)", {s.TAU011, s.TAU012, s.TAU02, s.TAU03});
    Pfree({"ERGEBNISWERTE"});
    float lever = 0.0f;
    // With IZUST 0 the lever arm is the distance between two points: offsets of 0.3 and 0.4 give
    // 0.5. Otherwise INORM above 0 takes 0.9 of DQ, so 0.45 for DQ 0.5, and the remaining case
    // prints 0.
    if (s.IZUST == 0) {
        const float dy = s.YZQ - s.YBQ, dz = s.ZZQ - s.ZBQ;
        lever = std::sqrt(dy * dy + dz * dz);
    } else if (s.INORM > 0) {
        lever = 0.9f * s.DQ;
    }
    Pfree({"HEBELARM Z :", lever});
    Pfree({"KLEINSTE QUERSCHNITTSBREITE  B0   :", s.B0});
    if (s.INORM <= 0) {
        Pfree({s.VSCH > 0.0f ? "VERMINDERTE SCHUBDECKUNG" : "VOLLE SCHUBDECKUNG"});
        Pfree({"GRUNDWERT DER SCHUBSPANNUNG  TAU0 :", s.TAU0});
        Pfree({"BEMESSUNGSWERT SCHUBSPANNUNG TAU  :", s.TAU});
        if (s.IZUST != 0) {
            Pfree({"HAUPTZUGSPANNUNG              :", s.SIG1});
            Pfree({"HAUPTDRUCKSPANNUNG            :", s.SIG2});
        }
        // AQMIN has two uses: the shear region, without decimals, here, and the minimum
        // reinforcement in the branch for INORM above 0.
        Pfmt("(A15,F6.0)", {"SCHUBBEREICH :", s.AQMIN});
    } else {
        Pfree({"BEMESSUNGSWERT QUERKRAFT      VSD :", s.VSD});
        Pfree({"BEMESSUNGSWERT DER ZULAESSIGEN SCHUBSPANNUNG NACH TAB. 4.8 EC-2", s.TAURD});
        Pfree({"GRENZWERTE BAUTEILWIDERSTAND  VRD1:", s.VRD1});
        Pfree({"Schub                         VRD2:", s.VRD2});
        if (s.STA == 1) Pfree({"                              TETA:", s.TETA * 57.29578f});
        Pfree({"                             TAURD:", s.TAURD});
        Pfree({"MINDESTBEWEHRUNG             AQMIN:", s.AQMIN});
    }
    Pfree({"ERMITTELTE BEWEHRUNG-SCHUB   ASQ  :", s.ASQ});
    if (f[5] != 0.0f) {
        Pfree({"KERNQUERSCHNITT/KERNUMFANG        :", s.AK, s.UK});
        Pfree({"ERGEBNIS INTERAKTION SCHUB/TORS.  :", s.QTINT});
        if (s.INORM <= 0) {
            // A zero TAUT prints 0 here, as it cannot be the divisor.
            Pfree({"TORSIONSWIDERSTAND            :", s.TAUT != 0.0f ? f[5] / s.TAUT : 0.0f});
            Pfree({"TORSIONSSCHUBSPANNUNG        TAUT :", s.TAUT});
        } else {
            Pfree({"BEMESSUNGSTORSIONSMOMENT      TSD :", s.TSD});
            Pfree({"GRENZWERTE BAUTEILWIDERSTAND  TRD1:", s.TRD1});
            if (s.IQART == 7 || s.IQART == 8)
                Pfree({"HAUPTDRUCKSPANNUNG                :", s.SIG2});
        }
        Pfree({"ERMITTELTE BEWEHRUNG-TORSION"});
        Pfree({"           BUEGEL            AST  :", s.AST});
        Pfree({"           LAENGSBEWEHRUNG   ASTL :", s.ASTL});
    }
    Pfree({"SCHUBSPANNUNG AM ZUGGURT    TAUA0Z:", s.TAUA0Z});
    Pfree({"      \"       \"  DRUCKGURT  TAUA0D:", s.TAUA0D});
    Pfree({"ANSCHLUSSBEWEHRUNG ZUGGURT   ASAZ :", s.ASAZ});
    Pfree({"ANSCHLUSSBEWEHRUNG DRUCKGURT ASAD :", s.ASAD});
    Pfree({Dashes(50)});
    if (s.IQF > 0) {
        // Limits the count to 0 to 10, the number of value fields in the format below: -1 becomes
        // 0 and 12 becomes 10.
        const int nv = s.NQFW < 0 ? 0 : (s.NQFW > 10 ? 10 : s.NQFW);
        NFEHL = 1;
        IFEHL[0][0] = s.IQF;
        IFEHL[0][1] = nv > 4 ? 4 : nv;  // the list keeps four values an entry
        // Unused places are set to 0, so no value of an older entry remains beside the new code.
        for (int i = 0; i < 4; ++i) FEHLW[0][i] = i < nv ? s.QFW[i] : 0.0f;
        // The printed line can hold more than the list: with NQFW 7 it shows seven values, while
        // the list keeps the first four.
        std::vector<rt::FormatValue> v{s.IQF};
        for (int i = 0; i < nv; ++i) v.emplace_back(s.QFW[i]);
        Pfmt("(' **** FEHLER',I4,10F15.4)", v);
        Pblank();
    }
}

void Bs() { Pblank(); }
void Bstext(const char* text) { Pfree({text}); }
void Bsint(int value) { Pfree({value}); }
void Bsreal(float value) { Pfree({value}); }

// A line that does not parse is dropped and the next one is read. The caller cannot tell an
// entered 0 from the end of the input.
float Bsrear() {
    std::string line;
    while (std::getline(std::cin, line)) {
        float v = 0.0f;
        if (rt::parse_text("(F12.0)", line, {v}) == rt::kIoOk) return v;
    }
    return 0.0f;
}

int Bsrein() {
    std::string line;
    while (std::getline(std::cin, line)) {
        int v = 0;
        if (rt::parse_text("(I10)", line, {v}) == rt::kIoOk) return v;
    }
    return 0;
}

void Bsnix() {}
