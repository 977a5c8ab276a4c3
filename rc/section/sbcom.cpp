// The position block `sbcom` and the material tables.
#include "rc/section/sbcom.h"

#include <cstring>

Sbcom sbcom = {};

int RoundCode(float value) { return static_cast<int>(value < 0.0f ? value - 0.5f : value + 0.5f); }

std::int32_t CellWord(const float& cell) {
    std::int32_t w;
    std::memcpy(&w, &cell, 4);
    return w;
}

void SetCellWord(float& cell, std::int32_t word) { std::memcpy(&cell, &word, 4); }

namespace {

// Concrete grades 1 to 5: modulus, strength, strain index, ultimate strain, strain at strength,
// five shear stress limits (MN/m2, per mille).
const float kConcrete[5][10] = {
    {26000.0f, 10.5f, 1.0f, -3.5f, -2.0f, 0.25f, 0.35f, 0.5f, 1.2f, 2.0f},
    {30000.0f, 17.5f, 1.0f, -3.5f, -2.0f, 0.35f, 0.5f, 0.75f, 1.8f, 3.0f},
    {34000.0f, 23.0f, 1.0f, -3.5f, -2.0f, 0.4f, 0.6f, 1.0f, 2.4f, 4.0f},
    {37000.0f, 27.0f, 1.0f, -3.5f, -2.0f, 0.5f, 0.7f, 1.1f, 2.7f, 4.5f},
    {39000.0f, 30.0f, 1.0f, -3.5f, -2.0f, 0.55f, 0.8f, 1.25f, 3.0f, 5.0f},
};

// Steels 1 to 3: modulus, yield strength (MN/m2), strain limit (per mille).
const float kSteel[3][3] = {
    {210000.0f, 220.0f, 5.0f},
    {210000.0f, 420.0f, 5.0f},
    {210000.0f, 500.0f, 5.0f},
};

}  // namespace

void Get(int grade, float values[10]) {
    const float* row = grade == 6 ? sbcom.userConcreteValues
                                  : kConcrete[(grade >= 1 && grade <= 5 ? grade : 1) - 1];
    std::memcpy(values, row, 10 * sizeof(float));
}

void GetSteelValues(int steel, float values[3], int slot) {
    const float* row;
    if (steel == 4)
        row = sbcom.userSteelValues[(slot == 1 || slot == 2) ? slot - 1 : 2];
    else
        row = kSteel[(steel >= 1 && steel <= 3 ? steel : 1) - 1];
    std::memcpy(values, row, 3 * sizeof(float));
}
