// The slope model block and Tirini, which empties it and sets the defaults of a new input.
#include <cstring>

#include "slope/input/tirvcm.h"

Tirvcm tirvcm;
int MaskPending[kMaskFlags + 1];

void ResetTirvcm() {
    std::memset(&tirvcm, 0, sizeof tirvcm);
    std::memset(MaskPending, 0, sizeof MaskPending);
}

namespace {

// An empty text: CHAR(0) followed by blanks.
void EmptyText(char* text, std::size_t size) {
    std::memset(text, ' ', size);
    text[0] = '\0';
}

}  // namespace

void Tirini() {
    Tirvcm& m = tirvcm;
    // Titles 2 and 3; title 1 keeps what the position had.
    EmptyText(m.Title[2], 80);
    EmptyText(m.Title[3], 80);
    // Lines and water lines.
    for (int i = 0; i <= kMaxLines; ++i) {
        m.PointCount[i] = 0;
        for (int j = 1; j <= kMaxPoints; ++j) m.LineX[i][j] = m.LineY[i][j] = 0;
    }
    for (int k = 1; k <= 2; ++k) {
        m.WaterPointCount[k] = 0;
        for (int j = 1; j <= kMaxPoints; ++j) m.WaterX[k][j] = m.WaterY[k][j] = 0;
    }
    // Rows of soils, names and tables.
    for (int k = 1; k <= kMaxRows; ++k) {
        for (int v = 1; v <= 5; ++v) m.SoilValue[k][v] = 0;
        EmptyText(m.LineName[k], 31);
        for (int e = 1; e <= 2; ++e) {
            m.SurfLoadX[k][e] = m.SurfLoadH[k][e] = m.SurfLoadV[k][e] = 0;
            m.TrafficX[k][e] = m.TrafficQ[k][e] = 0;
            m.AnchorDir[k][e] = 0;
            m.ZuschnY[k][e] = 0;
        }
        m.AnchorX[k] = m.AnchorY[k] = m.AnchorLength[k] = 0;
        m.ZuschnX[k] = m.ZuschnValue[k] = 0;
        m.CircleX[k] = m.CircleY[k] = 0;
        m.CircleKind[k] = 0;
        m.CircleValue[k] = m.CirclePointX[k] = m.CirclePointY[k] = 0;
        m.CircleAux[k] = 0;
    }
    // Grid and points.
    for (int c = 1; c <= 4; ++c) m.GridX[c] = m.GridY[c] = 0;
    m.PassPointX = m.PassPointY = 0;
    m.StripWidth = 0;
    // Counts and numbers.
    m.LineCount = 0;
    for (int z = 1; z <= 7; ++z) m.WaterZone[z] = 0;
    m.UeberdFrom = m.UeberdTo = m.UeberdValue = 0;
    m.SurfLoadCount = m.TrafficCount = m.AnchorCount = m.ZuschnCount = m.CircleCount = 0;
    m.GridLinesX = m.GridLinesY = 0;
    m.CalcType = 1;
    // Switches and listing flags.
    for (int s = 1; s <= 10; ++s) m.Switch[s] = 2;
    for (int f = 1; f <= 12; ++f) m.ListFlag[f] = 1;
    const int rest[8] = {2, 1, 1, 2, 1, 1, 2, 2};
    for (int f = 13; f <= 20; ++f) m.ListFlag[f] = rest[f - 13];
    m.ListingValue = 5;
}
