// The splice model of the 2.0 kernel: one process-wide block that holds the input of one
// run, every intermediate value of the checks and the results, plus the fixed tables of the
// design rules (bolts, plate thicknesses, projection limits) and the option texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace endplate {

// Kinds and cases, stored as bytes so that out-of-range input survives for the checks.
enum : uint8_t { Platte = 0, Naht = 1 };                        // TPlatte_Naht
enum : uint8_t { Norm = 0, Sonder = 1, Blechtraeger = 2 };      // TProfilArt
enum : uint8_t { Buendig_ = 0, Ueber = 1 };                     // TBerechnung
enum : uint8_t { Unten = 0, Oben_ = 1, Keine = 2, Beide = 3 };  // TZugzone

struct TLochBild {
    double e1 = 0, e2 = 0, e3 = 0, e4 = 0, e5 = 0, e6 = 0;
    double w1 = 0, w2 = 0, w3 = 0;
    double a1 = 0, a2 = 0, a3 = 0;
    double hp = 0, bp = 0, u = 0;
};

struct TProfil {
    std::string Name;  // up to 20 characters
    double h = 0, b1 = 0, b2 = 0, s = 0, hs = 0, t1 = 0, t2 = 0, r = 0, c = 0;
    double A = 0, Ix = 0, Iy = 0;
};

// The bolt table of grade 10.9, indexed 1 to 8 (index 0 unused).
struct TSchraube {
    std::array<double, 9> DN, As, Fv, d2, a1, e1, w1, w2, w3;
};
extern const TSchraube Schraube;
extern const std::array<double, 18> Blech;  // indexed 1..17
extern const double umax[2][9];             // [row][bolt 1..8]

extern const char* const SBerechnung[2];
extern const char* const SMaterial[2];
extern const char* const SBuendig[2];
extern const char* const SOben[3];
extern const char* const SReihe[2];
extern const char* const SNachweis[3];
extern const char* const SSchrauben[9];
extern const char* const SRund[2];

inline constexpr const char* Version = "2.0";
inline constexpr uint16_t VersionsNummer = 200;

// Output selection bits of a run.
inline constexpr uint16_t op_Grafic = 1;
inline constexpr uint16_t op_File = 2;
inline constexpr uint16_t op_Printer = 4;
inline constexpr uint16_t op_Printer_all = 8;

struct UVarSP {
    // Run control: file names (kept whole, in the system's encoding of names) and output bits.
    std::string InputFile, OutputFile, TempFile;
    uint16_t Ausgabe = 0;
    int16_t MyExitCode = 0;
    std::string ExeDir, ExeFile;

    // Input.
    uint8_t Platte_Naht = Platte;
    uint16_t Thoms = 0, Buendig = 0, Oben = 0, Reihe = 0, Nachweis = 0, Material = 0;
    double gm = 1.1, Myd = 0, Vzd = 0, Nd = 0, u = 1.0, la = 1.0;
    uint8_t Profil = Norm;
    TProfil Pr;
    uint16_t Schr_art = 0;
    double dd = 2.0, as = 0, af1 = 0, af2 = 0;
    uint16_t Rund = 0;
    double dp = 0;

    // Section and load values.
    double h = 0, b1 = 0, b2 = 0, s = 0, t1 = 0, t2 = 0, r = 0, c = 0, hs = 0;
    double e1 = 0, e2 = 0, Iy = 0, Iys = 0;
    uint8_t Symmetrie = 0;
    double gf = 0, M = 0, Q = 0, N = 0, sigwrd = 0;
    double ZO = 0, ZU = 0;
    uint8_t DruckZone = Unten, ZugZone = Unten, Berechn = Buendig_;
    double T = 0, tz = 0, bz = 0, tD = 0, bD = 0;

    // Plate, hole pattern and bolts.
    TLochBild LB;
    double az = 0, hss = 0;
    int16_t nn = 0, nq = 0;
    double dl = 0;
    bool Schr_Var = false;
    double hilf = 0, alpha = 0, Fv = 0, Z_Schr = 0, Zs = 0, VaRd = 0, VlRd = 0, al = 0;
    double ub = 0;
    bool UeberSt_OK = false, Inakt = false;
    int16_t BlechIndex = 1;
    double sigma = 0, sigmat = 0, c1 = 0, c3 = 0;
    double M1 = 0, M2 = 0, M3 = 0, M1pl = 0, M2pl = 0, M3pl = 0, Mpl_ = 0;
    double K = 0, FQ = 0, Schub = 0;
    bool Flansch = false;
    double dperf = 0, dpo = 0, Asp = 0;

    // Welds.
    double asmin = 0, af1min = 0, af2min = 0;
    double asminDin = 0, asmaxDin = 0, af1minDin = 0, af1maxDin = 0, af2minDin = 0, af2maxDin = 0;
    double af = 0;
    double lsq = 0, lsn = 0, lsn1 = 0, lsn2 = 0, lsm1 = 0, lsm2 = 0, lf1 = 0, lf2 = 0;
    double lfn1 = 0, lfn2 = 0, lfm1 = 0, lfm2 = 0, bn1 = 0, bn2 = 0, bm1 = 0, bm2 = 0;
    double l1 = 0, l2 = 0, l3 = 0, l4 = 0, l5 = 0, l6 = 0, v = 0, w = 0;
    double AwQ = 0, AwNS = 0, AwNF = 0, tauw = 0, sigw = 0, sigwv = 0, WplwS = 0, WplwF = 0;
    double VzRd = 0, NRdS = 0, NRdF = 0, NRd = 0, MyRdS = 0, MyRdF = 0, MyRd = 0;
    // Which welds the calculation designed (their thickness was 0 in the input).
    bool as_designed = false, af_designed = false;

    // Check results.
    bool Nachweis_Schraube_Abscheren = false, Nachweis_Schraube_Gebrauch = false,
         Nachweis_Schraube_Zug = false, Nachweis_Schraube_Inakt = false,
         Nachweis_Platte_Lochleibung = false, Nachweis_Naht = false,
         Nachweis_TraegerFlansch = false, Nachweis_Platte_Spannung = false, Nachweis_Gesamt = false;

    std::array<uint8_t, 61> ErrorField{};  // entries 1..60
};

extern UVarSP uvarsp;

// Page-head texts and numbers of the report (print options).
struct UOption {
    std::string Name, Strasse_Ort;
    std::string Leerzeile, Position = "Position: ", Projekt = "Projekt : ";
    int16_t Seite = 0, Blatt = 1;
};
extern UOption uoption;

void DelData();
double MyInt(double x, int16_t n);
void Spannung(uint16_t grade, double t, double& f);

}  // namespace endplate
