// Table values of the crack control: limit bar diameter and largest bar spacing by steel stress.
#include "rc/calc/crack_tables.h"

namespace {

// DIN: stress (kN/m2), diameter (mm) for concrete 1 and 2, spacing (cm) for concrete 1 and 2.
constexpr float kDinStress[7] = {0.0f,      160000.0f, 200000.0f, 240000.0f,
                                 280000.0f, 350000.0f, 400000.0f};
constexpr float kDinDiameter[2][7] = {{36, 36, 36, 28, 25, 16, 10}, {28, 28, 20, 16, 12, 8, 5}};
constexpr float kDinSpacing[2][7] = {{25, 25, 25, 25, 20, 15, 0}, {25, 25, 20, 15, 10, 7, 0}};

// Eurocode: stress, diameter, spacing under bending (rows 1 to 7), spacing under tension (1 to 5).
constexpr float kEcStress[9] = {0.0f,      160000.0f, 200000.0f, 240000.0f, 280000.0f,
                                320000.0f, 360000.0f, 400000.0f, 450000.0f};
constexpr float kEcDiameter[9] = {32, 32, 25, 20, 16, 12, 10, 8, 6};
constexpr float kEcBending[7] = {30, 30, 25, 20, 15, 10, 5};
constexpr float kEcTension[5] = {20, 20, 15, 12.5f, 7.5f};

// First row i (0-based) with S(i) < s <= S(i + 1) among rows 0 .. rows - 1; -1 when none.
int Row(const float* S, int rows, float s) {
    for (int i = 0; i + 1 < rows; ++i)
        if (S[i] < s && s <= S[i + 1]) return i;
    return -1;
}

float Interpolate(const float* S, const float* value, int i, float s) {
    return value[i] + (value[i + 1] - value[i]) * (s - S[i]) / (S[i + 1] - S[i]);
}

}  // namespace

void Rsbipd(float s, float& dsg, float& rsg, int column) {
    const int c = column == 2 ? 1 : 0;
    const int i = Row(kDinStress, 7, s);
    dsg = i < 0 ? 0.0f : Interpolate(kDinStress, kDinDiameter[c], i, s);
    rsg = (i < 0 || s > 350000.0f) ? 0.0f : Interpolate(kDinStress, kDinSpacing[c], i, s);
}

void Rsbipo(float s, float EPS1, float& dsg, float& rsg) {
    const int i = Row(kEcStress, 9, s);
    dsg = i < 0 ? 0.0f : Interpolate(kEcStress, kEcDiameter, i, s);
    const bool bending = EPS1 < 0.0f;
    const float* column = bending ? kEcBending : kEcTension;
    const int rows = bending ? 7 : 5;
    const int j = Row(kEcStress, rows, s);
    rsg = j < 0 ? 0.0f : Interpolate(kEcStress, column, j, s);
}
