// Error list, guarded divisions, protocol lines and the tension-side check of the bending checks.
#include "rc/calc/check_support.h"

#include <cmath>

#include "rc/calc/calc_printers.h"
#include "rc/calc/comm1.h"
#include "rc/calc/error_list.h"
#include "rc/calc/polygon_clip.h"
#include "rc/calc/protocol.h"
#include "rc/calc/section_values.h"

namespace {
// Holds what the bending checks share: access to the error list in comm1, a flag for a degenerate
// state, the section scales and a test of the reinforcement on the tension side. Rsbbew clears the
// flag first and calls SectionScales before any search, since that closes the polygon and sets the
// section values.
bool g_degenerate = false;
}  // namespace

void CheckError(int code, int n, float v1, float v2, float v3, float v4) {
    Rszerr(code, n, v1, v2, v3, v4, comm1.NFEHL, comm1.IFEHL, comm1.FEHLW);
}

void CheckRemove(int code) { RemoveErrorCode(code, comm1.NFEHL, comm1.IFEHL, comm1.FEHLW); }

int CheckLastError() {
    const Comm1& c = comm1;
    return c.NFEHL > 0 ? c.IFEHL[c.NFEHL - 1][0] : 0;
}

void CheckDegenerate() { g_degenerate = true; }

// Reading clears the flag: Rsbbew takes it at the start to drop an old state and at the end to
// report a new one.
bool CheckTakeDegenerate() {
    const bool was = g_degenerate;
    g_degenerate = false;
    return was;
}

bool SectionScales(float& by, float& hz) {
    Comm1& c = comm1;
    const int n = c.NPOL + 1;
    c.Y[c.NPOL] = c.Y[0];
    c.Z[c.NPOL] = c.Z[0];
    float area = 0.0f, sy = 0.0f, sz = 0.0f, iy = 0.0f, iz = 0.0f, iyz = 0.0f;
    Rsbmax(n, c.Y, c.Z, by, hz);
    Rsqap(n, c.Y, c.Z, area);
    Rsqsyz(n, c.Y, c.Z, sy, sz);
    Rsqiyz(n, c.Y, c.Z, iy, iz, iyz);
    // Area and extents are divisors below. On false the section values in comm1 stay as they were,
    // though the polygon is already closed.
    if (!(area != 0.0f) || !(by > 0.0f) || !(hz > 0.0f) || !(c.FCD != 0.0f) || !(iy != 0.0f) ||
        !(iz != 0.0f))
        return false;
    c.A = area;
    c.RIY = iy;
    c.RIZ = iz;
    c.RIYZ = iyz;
    c.YS = sz / area;
    c.ZS = sy / area;
    // Scales for N, My and Mz: a rectangle with by 0.3, hz 0.5 and FCD 20000 gives 3000, 250 and
    // 150.
    c.SNORM[0] = area * c.FCD;
    c.SNORM[1] = 2.0f * c.FCD * iy / hz;
    c.SNORM[2] = 2.0f * c.FCD * iz / by;
    return true;
}

void ClearBendingResults() {
    Comm1& c = comm1;
    c.ERFAS = c.NXU = c.MYU = c.MZU = 0.0f;
    c.EPS1 = c.EPS2 = c.EPSSM = c.PN = c.PHI = c.KX = 0.0f;
    for (int k = 0; k < 3; ++k) c.DRES[k] = c.ZRES[k] = 0.0f;
    c.YP = c.ZP = c.YT = c.ZT = 0.0f;
    c.AC = c.ASC = c.GAMMAE = c.RSSMA = c.DSG = c.RSG = 0.0f;
}

void CheckPrintResult() { Bewaus(); }

void CheckProtocol(std::string_view text) { Pfree({FreeItem(text)}); }

void Rsbpru() {
    Comm1& c = comm1;
    if (c.NBARI == 0 && c.NLINI == 0) return;
    Rszpon(c.NPOL, c.Y, c.Z, c.NPC, c.YC, c.ZC, c.NPT, c.YPT, c.ZPT, c.EPSO, c.EPSU);
    c.AC = 0.0f;
    if (c.NPC > 0) Rsqap(c.NPC + 1, c.YC, c.ZC, c.AC);
    if (c.A != 0.0f && c.AC / c.A >= 0.75f) return;
    // Bars and lines in the outer third of the tension side.
    const float co = std::cos(c.EPSO), so = std::sin(c.EPSO);
    float vmin = 1e30f;
    for (int i = 0; i < c.NPOL; ++i) vmin = std::fmin(vmin, c.Y[i] * co + c.Z[i] * so);
    // Measured from the axis: vmin -0.25 and EPSU 0.05 give -0.1, so bars count from one third of
    // the tension depth outwards.
    const float limit = (vmin - c.EPSU) / 3.0f;
    int bars = 0;
    for (int i = 0; i < c.NBARI; ++i)
        if (c.YBAR[i] * co + c.ZBAR[i] * so - c.EPSU < limit) ++bars;
    int lines = 0;
    if (c.NLINI > 0) Rsbzgl(c.NLINI, c.YL, c.ZL, lines, c.EPSO, c.EPSU + limit);
    // Rsbbew looks for this code and then evaluates only the start position.
    if (bars == 0 && lines == 0) CheckError(167, 0);
}
