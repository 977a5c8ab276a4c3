// A small slope for the tests: ground line and two layer lines, two layers, one water line
// (both water lines alike), a surface load, an anchor, and a pass-through point.
#pragma once

#include <cstring>
#include <initializer_list>
#include <utility>

#include "slope/input/tirvcm.h"
#include "slope/ui/gracom.h"
#include "slope/ui/txtbrk.h"

inline void SetLine(int i, std::initializer_list<std::pair<float, float>> points) {
    int j = 0;
    for (const auto& [x, y] : points) {
        ++j;
        tirvcm.LineX[i][j] = x;
        tirvcm.LineY[i][j] = y;
    }
    tirvcm.PointCount[i] = j;
}

inline void SetText(char* field, std::size_t size, const char* text) {
    std::memset(field, ' ', size);
    std::memcpy(field, text, std::strlen(text));
    if (std::strlen(text) < size) field[std::strlen(text)] = '\0';
}

inline void FillSmallSlope() {
    ResetTirvcm();
    ResetTxtbrk();
    ResetGracom();
    std::memcpy(tirvcm.LineName[0], "GOK", 3);
    Tirini();
    Tirvcm& m = tirvcm;
    SetText(m.Title[1], 80, "Boeschung am Damm");
    m.LineCount = 2;
    SetText(m.LineName[1], 31, "Auffuellung");
    SetText(m.LineName[2], 31, "Ton");
    SetLine(0, {{0, 10}, {10, 10}, {20, 5}, {30, 5}});
    SetLine(1, {{0, 6}, {15, 4}, {30, 2}});
    SetLine(2, {{0, 0}, {30, 0}});
    const float soils[3][6] = {{}, {0, 18, 5, 0, 27.5f, 1}, {0, 19, 10, 5, 25, 0.5f}};
    for (int i = 1; i <= 2; ++i)
        for (int v = 1; v <= 5; ++v) m.SoilValue[i][v] = soils[i][v];
    // Water line, both alike (zone 1 from line 0 to line 1).
    m.Switch[1] = 1;
    for (int k = 1; k <= 2; ++k) {
        m.WaterPointCount[k] = 2;
        m.WaterX[k][1] = 0;
        m.WaterY[k][1] = 8;
        m.WaterX[k][2] = 30;
        m.WaterY[k][2] = 4;
    }
    const int zones[8] = {0, 0, 1, 0, 2, 2, 2, 1};
    for (int z = 1; z <= 7; ++z) m.WaterZone[z] = zones[z];
    // A surface load of 10 on the crest.
    m.Switch[3] = 1;
    m.SurfLoadCount = 1;
    m.SurfLoadX[1][1] = 2;
    m.SurfLoadX[1][2] = 8;
    m.SurfLoadV[1][1] = m.SurfLoadV[1][2] = 10;
    // An anchor from the toe into the slope.
    m.Switch[8] = 1;
    m.AnchorCount = 1;
    m.AnchorX[1] = 22;
    m.AnchorY[1] = 5;
    m.AnchorDir[1][1] = -1;
    m.AnchorDir[1][2] = -0.5f;
    m.AnchorLength[1] = 8;
    // Neither list nor grid; circles through the pass-through point.
    m.Switch[9] = 3;
    m.Switch[10] = 1;
    m.PassPointX = 15;
    m.PassPointY = 7;
    m.StripWidth = 0.5f;
    m.CalcSwitch = 2;
    for (int k = 1; k <= kMaxLines; ++k) m.UeberdLine[k] = 2;
    for (int k = 1; k <= kMaskFlags; ++k) MaskPending[k] = k % 3 == 0 ? 1 : 0;
}
