// The head of the column result file and its section part. The head holds the error words
// (0 here), the offset of the section part (byte 56), its length in bytes (byte 60) and the offset
// of the kernel's part behind it (byte 64). The section part is 64 words, 32-bit reals except
// word 1, the kind code (numbered from 1):
//   1 kind, 2 principal-axis angle (rad), 3-4 centroid y, z, 5-6 shear centre yM, zM from the
//   centroid, 7-8 shear centre y, z, 11 A, 12-13 shear areas y, z, 15-16 shear areas about the
//   principal axes, 17 Iy, 18 Iz, 19 Iyz, 20-21 principal I, 22 IT, 23 Iw, 24-25 iy, iz, 26-27
//   principal radii, 28 ip, 29 iM, 30-31 Wy, Wz, 32-33 principal W, 34-37 first moments of the
//   halves about the principal plastic axes, 38-39 about y, 40-41 about z, 50-53 ymin, ymax,
//   zmin, zmax. All lengths in metres.
#include <cmath>
#include <cstdio>

#include "platform/thinwalled/thinwalled.h"

namespace {

void PutWord(unsigned char* at, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(w >> (8 * i));
}
void PutReal(unsigned char* at, double v) {
    float f = static_cast<float>(v);
    std::uint32_t w;
    std::memcpy(&w, &f, 4);
    PutWord(at, w);
}

}  // namespace

int VolmexaAusBin(const std::string& name, const SectionResult& r, VolmexaError& /*error*/) {
    constexpr int kPart = kResultHeadBytes;
    constexpr int kPartBytes = 4 * kSectionPartWords;
    unsigned char buf[kPart + kPartBytes] = {};
    PutWord(buf + 56, kPart);
    PutWord(buf + 60, kPartBytes);
    PutWord(buf + 64, kPart + kPartBytes);
    unsigned char* s = buf + kPart - 4;  // s + 4 k is word k
    auto d = [&](int offset) { return SectionDouble(r, offset); };
    PutWord(s + 4, static_cast<std::uint32_t>(static_cast<std::int32_t>(SectionKind(r))));
    const std::pair<int, int> words[] = {
        {2, 64},   {3, 48},   {4, 56},   {5, 32},   {6, 40},   {7, 16},   {8, 24},   {11, 80},
        {12, 88},  {13, 96},  {15, 104}, {16, 112}, {17, 128}, {18, 136}, {19, 144}, {20, 152},
        {21, 160}, {22, 168}, {23, 176}, {24, 256}, {25, 264}, {26, 272}, {27, 280}, {28, 288},
        {30, 304}, {31, 312}, {32, 320}, {33, 328}, {34, 336}, {35, 344}, {36, 352}, {37, 360},
        {38, 368}, {39, 376}, {40, 384}, {41, 392}, {50, 480}, {51, 488}, {52, 496}, {53, 504}};
    for (const auto& [word, offset] : words) PutReal(s + 4 * word, d(offset));
    double ip = d(288), ym = d(32), zm = d(40);
    PutReal(s + 4 * 29, std::sqrt(ip * ip + ym * ym + zm * zm));
    std::string host = HostFileName(name);
    std::FILE* f = std::fopen(host.c_str(), "r+b");
    if (f == nullptr) f = std::fopen(host.c_str(), "wb");
    if (f == nullptr) return -1;
    std::size_t written = std::fwrite(buf, 1, sizeof buf, f);
    std::fclose(f);
    return written == sizeof buf ? 0 : -1;
}
