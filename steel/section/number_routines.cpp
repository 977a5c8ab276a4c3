// The sign with tolerance, bit tests, the rounded comparison, number pictures and the polygon
// relation used by the section drawings and the column program's listings.
#include "steel/section/number_routines.h"

#include <cmath>
#include <cstring>

#include "lib/geometry/plane_geometry.h"
#include "runtime/format.h"
#include "steel/section/kor_inc.h"

KorInc kor_inc;

void InitKorInc() {
    for (int i = 0; i < 11; ++i) kor_inc.k[i] = i;
}

int32_t Ird(float x) {
    if (std::fabs(x) < 0.00001f) return 0;
    return x > 0 ? 1 : -1;
}

int32_t SignWithToleranceDouble(double x) {
    if (std::fabs(x) < 0.000001) return 0;
    return x > 0 ? 1 : -1;
}

int32_t BitIsSet(int32_t word, int32_t k) {
    const int bit = ((k % 32) + 32) % 32;
    return static_cast<int32_t>((static_cast<uint32_t>(word) >> bit) & 1u);
}

int32_t BitIsClear(int32_t word, int32_t k) { return 1 - BitIsSet(word, k); }

int32_t SetBitTo(int32_t word, int32_t flag, int32_t k) {
    const int bit = ((k % 32) + 32) % 32;
    const uint32_t mask = 1u << bit;
    const uint32_t w = static_cast<uint32_t>(word);
    return static_cast<int32_t>(flag == 1 ? (w | mask) : (w & ~mask));
}

float PowerOfTen(int32_t n) {
    float p = 1;
    for (int32_t i = 0; i < n; ++i) p *= 10;
    return p;
}

bool L_u(float x, float y, int32_t n) {
    const float f = PowerOfTen(n);
    // std::round rounds half away from zero.
    return std::round(f * y) < std::round(f * x);
}

void Susing(std::string& picture, const std::string& code) {
    const int w = code.size() > 1 && code[1] >= '0' && code[1] <= '9' ? code[1] - '0' : 0;
    picture.assign(static_cast<std::size_t>(w), '#');
    if (code.size() > 3 && code[3] > '0' && code[3] <= '9') {
        const int at = w - (code[3] - '0');
        if (at >= 1 && at <= w) picture[static_cast<std::size_t>(at - 1)] = '.';
    }
}

// The first code is the picture of the column's utilisations and factors.
FormatCodes formatCodes = {{{'F', '7', '.', '2'},
                            {'F', '7', '.', '3'},
                            {'F', '8', '.', '1'},
                            {'I', '5', '.', '0'},
                            {'F', '9', '.', '2'},
                            {'F', '9', '.', '3'},
                            {'E', '9', '.', '2'},
                            {'I', '3', '.', '0'}}};

void FormatByCode(std::string& text, float value) {
    Susing(text, std::string(formatCodes.code[0], 4));
    Using(static_cast<int32_t>(text.size()), text.data(), value);
}

void Using(int32_t n, char* text, float value) {
    // 1. The field: from the first "#" over "#" and "."; d counts the "#" after the point.
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (text[i] == '#') {
            start = i;
            break;
        }
    if (start < 0) return;
    int w = 0, d = 0;
    bool point = false;
    for (int i = start; i < n && (text[i] == '#' || text[i] == '.'); ++i) {
        ++w;
        if (text[i] == '.')
            point = true;
        else if (point)
            ++d;
    }
    // 2. Written with "(Fw.d)" or "(Iw)" into a work text of 20 characters.
    std::string work;
    if (point) {
        rt::format_text("(F" + std::to_string(w) + "." + std::to_string(d) + ")", {value}, work);
        // 3. A value below 1 keeps its leading zero.
        const std::size_t dot = work.find('.');
        if (dot != std::string::npos && dot > 0) {
            if (work[dot - 1] == '-' && dot > 1) {
                work[dot - 2] = '-';
                work[dot - 1] = '0';
            } else if (work[dot - 1] == ' ') {
                work[dot - 1] = '0';
            }
        }
    } else {
        rt::format_text("(I" + std::to_string(w) + ")",
                        {static_cast<long long>(std::llround(value))}, work);
    }
    work.resize(20, ' ');
    // 4. The first w characters replace the field.
    std::memcpy(text + start, work.data(), static_cast<std::size_t>(w));
}

float SignedLineDistance(float x1, float y1, float x2, float y2, float px, float py) {
    if (Ird(x1 - x2) == 0) return x1 - px;
    const float a = (y1 - y2) / (x1 - x2);
    return (py - a * px - (y1 - a * x1)) / std::sqrt(a * a + 1);
}

namespace {

// Classifies the vertices of q against polygon p: -1 none classified, 0 all outside, 1 all inside,
// 2 of both classes. Vertices on the boundary set the touch flag and are passed over.
int ClassifyVertices(const float* p, int np, const float* q, int nq, int& touch) {
    int cls = -1;
    for (int i = 0; i + 1 < nq; i += 2) {
        int r = 0;
        Lkpoin(p, np, q[i], q[i + 1], 0.0000001f, r);
        if (r > 1) {
            touch = 1;
            continue;
        }
        if (cls < 0)
            cls = r;
        else if (cls != r)
            return 2;
    }
    return cls;
}

}  // namespace

int32_t Prienik(const float* a, int32_t na, const float* b, int32_t nb) {
    // 1. The same polygon.
    if (na == nb) {
        bool same = true;
        for (int i = 0; i < na && same; ++i) same = Ird(a[i] - b[i]) == 0;
        if (same) return 1;
    }
    // 2. Two edges that cross properly.
    for (int i = 0; i + 3 < na; i += 2) {
        for (int j = 0; j + 3 < nb; j += 2) {
            const float d1 = SignedLineDistance(a[i], a[i + 1], a[i + 2], a[i + 3], b[j], b[j + 1]);
            const float d2 =
                SignedLineDistance(a[i], a[i + 1], a[i + 2], a[i + 3], b[j + 2], b[j + 3]);
            const float d3 = SignedLineDistance(b[j], b[j + 1], b[j + 2], b[j + 3], a[i], a[i + 1]);
            const float d4 =
                SignedLineDistance(b[j], b[j + 1], b[j + 2], b[j + 3], a[i + 2], a[i + 3]);
            if (d1 * d2 < -0.0000001f && d3 * d4 < -0.0000001f) return 1;
        }
    }
    // 3. The vertices of each polygon against the other.
    int touch = 0;
    const int bInA = ClassifyVertices(a, na, b, nb, touch);
    if (bInA == 2) return 2;
    const int aInB = ClassifyVertices(b, nb, a, na, touch);
    if (aInB == 2) return 2;
    // 4. One inside the other, or apart.
    if (bInA == 1 || aInB == 1) return 3 + touch;
    return 0;
}
