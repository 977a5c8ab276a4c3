// The splice model's one instance, its fixed tables, and the three small services that
// every calculation step uses: the reset to defaults, rounding up to a step, and the
// characteristic yield strength.
#include "endplate/model.h"

#include <cmath>

namespace endplate {

UVarSP uvarsp;
UOption uoption;

const TSchraube Schraube = {
    {0, 12, 16, 20, 22, 24, 27, 30, 36},           // DN
    {0, 84.3, 157, 245, 303, 353, 459, 561, 817},  // As
    {0, 50, 100, 160, 190, 220, 290, 350, 510},    // Fv
    {0, 24, 30, 37, 39, 44, 50, 56, 66},           // d2
    {0, 25, 30, 40, 45, 50, 60, 60, 70},           // a1
    {0, 20, 25, 30, 30, 35, 40, 45, 50},           // e1
    {0, 50, 70, 90, 100, 110, 130, 130, 140},      // w1
    {0, 35, 40, 45, 50, 55, 65, 70, 80},           // w2
    {0, 20, 30, 35, 35, 40, 45, 50, 55},           // w3
};

const std::array<double, 18> Blech = {0,  10, 12, 15, 20, 25, 30, 35, 40,
                                      45, 50, 55, 60, 65, 70, 75, 80, 100};

const double umax[2][9] = {
    {0, 15, 15, 20, 25, 30, 35, 40, 40},
    {0, 20, 30, 40, 50, 60, 70, 80, 80},
};

// Option texts in code page 437 (0x9A Ü, 0x81 ü, 0xE1 ß).
const char* const SBerechnung[2] = {"DASt", "Thomson / Agerskov"};
const char* const SMaterial[2] = {"St 37", "St 52"};
const char* const SBuendig[2] = {
    "\x9A"
    "berstehend",
    "B\x81"
    "ndig"};
const char* const SOben[3] = {"Unten", "Oben", "Beide"};
const char* const SReihe[2] = {"2-reihig", "4-reihig"};
const char* const SNachweis[3] = {"Elast.-Elast.", "Elast.-Plast.", "Plast.-Plast."};
const char* const SSchrauben[9] = {"Keine Vorgabe", "M12", "M16", "M20", "M22",
                                   "M24",           "M27", "M30", "M36"};
const char* const SRund[2] = {"frei", "geschwei\xE1t"};

void DelData() {
    UVarSP& m = uvarsp;
    uoption.Leerzeile.clear();
    uoption.Position = "Position: ";
    uoption.Projekt = "Projekt : ";
    uoption.Seite = 0;
    uoption.Blatt = 1;
    m.Thoms = m.Buendig = m.Nachweis = m.Material = m.Oben = m.Reihe = 0;
    m.gm = 1.1;
    m.Myd = m.Vzd = m.Nd = 0;
    m.u = 1.0;
    m.dp = 0;
    m.la = 1.0;
    m.Profil = Norm;
    m.Pr.Name.clear();
    m.Pr.b1 = m.Pr.b2 = m.Pr.h = m.Pr.r = m.Pr.s = m.Pr.t1 = m.Pr.t2 = 0;
    m.Schr_art = 0;
    m.dd = 2.0;
    m.as = m.af1 = m.af2 = 0;
    m.Rund = 0;
    m.NRd = m.MyRd = 0;
    m.as_designed = m.af_designed = false;
}

double MyInt(double x, int16_t n) {
    double q = std::trunc(x / n);
    if (x - n * q > 0) q = q + 1;
    return n * q;
}

void Spannung(uint16_t grade, double t, double& f) {
    if (grade == 0) f = t <= 40.0 ? 24.0 : 21.5;
    if (grade == 1) f = t <= 40.0 ? 36.0 : 32.5;
}

}  // namespace endplate
