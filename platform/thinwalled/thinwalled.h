// The thin-walled cross-section library that the steel-column calculation kernel calls.
//
// VolmexaEin reads the cross-section block of the kernel input text: a head line (number of
// elements, 5, 15), then per element either a rolled profile (kind code, position, rotation and the
// 28 values of its profile record over ten lines, then its holes) or a plate (0, position,
// angle; width, thickness, holes; then its holes). Volmexa computes the section values into a
// SectionResult, a block of bytes read at fixed offsets; VolmexaAusBin writes the head of the
// column result file and the section part; the two release calls free what the others allocated.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

// The error record the library fills on failure (same four words as the kernel's).
struct VolmexaError {
    std::int32_t module = 0;
    std::int32_t stage = 0;
    std::int32_t code = 0;
    std::int32_t subcode = 0;
};

// Module number of the library's own errors; stages 1 reading, 2 computing.
inline constexpr std::int32_t kVolmexaModule = 5;

// One element of the section block: doubles at fixed places.
//   [0] element kind code (0 plate, else shape code x factor of the profile record)
//   [1] y, [2] z of the reference point (m, z downward), [3] rotation angle (degrees)
//   [4] plate width b, [5] plate thickness t, [6] number of holes
//   [6 + k] value k of the profile record (k = 1..28): 13 b, 14 h, 15 s, 16 t, 17 r1, ...
//   [40 + 3 i], [41 + 3 i], [42 + 3 i]: hole i (0..5): part code, position, length
inline constexpr int kElementDoubles = 64;
inline constexpr int kElementValue0 = 6;
inline constexpr int kElementHoles = 40;

// What VolmexaEin fills: the element count, the library's own data and the first element.
struct SectionInput {
    std::int32_t elementCount = 0;
    void* sectionData = nullptr;
    double* elementData = nullptr;  // elementCount x kElementDoubles doubles
};

// The section values at fixed byte offsets (doubles unless stated):
//   0 kind code (int16); 16, 24 shear centre y, z (input system); 32, 40 yM, zM from the centroid;
//   48, 56 centroid y, z (input system); 64 principal-axis angle (rad); 80 A; 88, 96 shear areas
//   for Vy, Vz; 104, 112 shear areas about the principal axes; 128, 136 Iy, Iz; 144 Iyz;
//   152, 160 principal I1, I2; 168 IT; 176 Iw; 256, 264 iy, iz; 272, 280 principal radii;
//   288 ip; 296 iM (the kernel writes it); 304, 312 Wy, Wz; 320, 328 principal W1, W2;
//   336..360 first moments of the halves about the two principal plastic axes;
//   368, 376 first moments of the halves about the y plastic axis; 384, 392 about z;
//   432..472 I-section plates b1, b2, t1, t2, hw, tw; 480..504 ymin, ymax, zmin, zmax;
//   544 number of plates (uint16); 548 address of the plate records (136 bytes each: angle
//   at 8, b at 16, t at 24, the plate centre's z offset from the centroid at 56 and its extent
//   along z at 64).
inline constexpr int kSectionResultBytes = 576;
inline constexpr int kPlateRecordBytes = 136;

struct SectionResult {
    alignas(8) unsigned char bytes[kSectionResultBytes] = {};
};

inline double SectionDouble(const SectionResult& r, int offset) {
    double v;
    std::memcpy(&v, r.bytes + offset, sizeof v);
    return v;
}
inline void SetSectionDouble(SectionResult& r, int offset, double v) {
    std::memcpy(r.bytes + offset, &v, sizeof v);
}
inline std::int16_t SectionKind(const SectionResult& r) {
    std::int16_t v;
    std::memcpy(&v, r.bytes, sizeof v);
    return v;
}
inline void SetSectionKind(SectionResult& r, std::int16_t kind) {
    std::memcpy(r.bytes, &kind, sizeof kind);
}
inline std::uint16_t SectionPlateCount(const SectionResult& r) {
    std::uint16_t v;
    std::memcpy(&v, r.bytes + 544, sizeof v);
    return v;
}
inline const unsigned char* SectionPlates(const SectionResult& r) {
    const unsigned char* p;
    std::memcpy(&p, r.bytes + 548, sizeof p);
    return p;
}
inline double PlateDouble(const unsigned char* plates, int plate, int offset) {
    double v;
    std::memcpy(&v, plates + plate * kPlateRecordBytes + offset, sizeof v);
    return v;
}

// Byte offsets of the result file head that the library writes.
inline constexpr int kResultHeadBytes = 136;
inline constexpr int kSectionPartWords = 64;

// Reads the section block after lineCounter data lines of the text; on return lineCounter counts
// the data lines up to the block's end. echo: 0 = no echo file. 0 = done, else error filled.
int VolmexaEin(const std::string& name, SectionInput& input, VolmexaError& error, int echo,
               int& lineCounter);
// Computes the section values. 0 = done, else error filled.
int Volmexa(const SectionInput& input, SectionResult& result, VolmexaError& error);
// Writes the result file from its start: head (error words 0, section-part offset at 56, the
// offset of the kernel's part at 64) and the section part. 0 = done.
int VolmexaAusBin(const std::string& name, const SectionResult& result, VolmexaError& error);
void VolmexaEinFrei(SectionInput& input);
void VolmexaAusFrei(SectionResult& result);

// A bare work-file name as the system writes it ("arb1.") on the host: the trailing dots dropped
// (the system's file names have no empty extension), the existing file of that name found
// without regard to case, else the name as written.
std::string HostFileName(const std::string& name);
