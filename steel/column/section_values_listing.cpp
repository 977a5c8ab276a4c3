// The section values of the result listing (section_values_listing.h). The values are the
// section part of the result file (its offset in word 15), stored in metres; a value of
// dimension length^k is printed times e^k, e the unit factor of the section block. Each value
// sits beside its label at the columns that the mask's parameters give.
#include "steel/column/section_values_listing.h"

#include <cmath>
#include <string>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/mask_text_print.h"
#include "lib/project/print_line.h"
#include "runtime/fixed_text.h"
#include "steel/column/listing_masks.h"
#include "steel/column/rarray.h"
#include "steel/section/quer_vmx.h"

namespace {

constexpr int32_t kSectionPartWord = 15;

// The zero limit of the unit: values below it print as 0.
float ZeroLimit(int32_t u) { return u == 1 ? 1e-6f : u == 2 ? 1e-9f : 1e-12f; }

}  // namespace

void SectionValueLine(int32_t k, int32_t q, int32_t& f, float x1, float x2, float x3) {
    const std::string t = column::MaskText(k);
    char l[project::kPrintLineWidth];
    project::BlankLine(l);
    const int32_t u = quer_vmx.unitOffset;
    const float x[3] = {x1, x2, x3};
    for (int32_t i = 4 - q; i <= 3; ++i) {
        float xi = x[i - 1];
        const int32_t a = mskpar(2 * i + 2), c = mskpar(2 * i + 3), d = mskpar(i + 9);
        if (a < 1 || c < a || c > 80) continue;
        if (f < 2) {
            // The fixed format of the unit (F10.1 in mm, F10.2 in cm, F10.4 in m) from a
            // ten-thousandth to ten times the unit factor, the exponent format above and below.
            const float e = quer_vmx.unitFactor;
            f = std::fabs(xi) > 10 * e || std::fabs(xi) < 0.0001f * e ? 1 : 0;
            if (std::fabs(xi) < ZeroLimit(u)) {
                xi = 0;
                f = 0;
            }
        }
        if (f < 2) {
            project::PutText(
                l, a,
                t.substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(c - a + 1)));
            project::PutFormatted(l, c + 2, column::MaskText(f == 0 ? u + 9 : 13), {xi});
        } else {
            project::PutText(
                l, a,
                t.substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(c - a + 2)));
            project::PutFormatted(l, c + 6, column::MaskText(20), {xi});
        }
        // The unit text: the angle's two characters; in metres the two characters after the
        // prefix column; else three with the prefix of millimetres or centimetres.
        if (d < 1 || d > 78) continue;
        const auto at = static_cast<std::size_t>(d - 1);
        if (f >= 2) {
            f -= 2;
            project::PutText(l, d, t.substr(at, 2));
        } else if (u == 3) {
            project::PutText(l, d, t.substr(at + 1, 2));
        } else {
            std::string unit = t.substr(at, 3);
            unit[0] = u == 1 ? 'm' : 'c';
            project::PutText(l, d, unit);
        }
    }
    project::PrintLine(l);
}

void Qswa_vmx(int32_t /*a*/, int32_t /*b*/) {
    const int32_t s = RarrayBlock(kSectionPartWord);
    const float e = quer_vmx.unitFactor;
    const float e2 = e * e, e3 = e2 * e, e4 = e3 * e, e6 = e4 * e2;
    // A value of dimension length^k (metres) lists as 0 when it lies below a millionth of the
    // section's own size to that power (the rounding noise of the summation: the centroid of a
    // symmetric section, the product moment about its axes), or when it is below the last digit
    // of its column and below a thousandth of that size (it would take the exponent form for a
    // value of no weight).
    const float size = std::sqrt(std::fabs(RarrayReal(s + 11)));
    const int32_t unit = quer_vmx.unitOffset;
    const float halfDigit = unit == 1 ? 0.05f : unit == 2 ? 0.005f : 0.00005f;
    auto clean = [&](float v, int k) {
        const float scale = std::pow(size, static_cast<float>(k));
        const float printed = std::fabs(v) * std::pow(e, static_cast<float>(k));
        if (std::fabs(v) < 1e-6f * scale) return 0.0f;
        if (printed < halfDigit && std::fabs(v) < 1e-3f * scale) return 0.0f;
        return v;
    };
    auto w = [&](int k) {
        static constexpr int kDimension[42] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 2, 2, 2,
                                               0, 2, 2, 4, 4, 4, 4, 4, 4, 6, 1, 1, 1, 1,
                                               1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
        const float v = RarrayReal(s + k);
        return k == 2 ? (std::fabs(v) < 1e-6f ? 0.0f : v) : clean(v, kDimension[k]);
    };

    column::ReadListingMask(Vmx_data.listingFile, 20);
    Txtsch(0);
    project::ControlLine(9, 3);
    Txtsch(1);
    Txtsch(0);
    int32_t f = 0;
    SectionValueLine(2, 3, f = 0, w(11) * e2, w(12) * e2, w(13) * e2);
    SectionValueLine(3, 2, f = 0, 0, w(3) * e, w(4) * e);
    SectionValueLine(4, 3, f = 0, w(19) * e4, w(17) * e4, w(18) * e4);
    SectionValueLine(5, 3, f = 0, w(28) * e, w(24) * e, w(25) * e);
    SectionValueLine(6, 3, f = 0, w(22) * e4, w(23) * e6, w(29) * e);
    SectionValueLine(7, 2, f = 0, 0, w(5) * e, w(6) * e);
    SectionValueLine(8, 2, f = 0, 0, w(30) * e3, w(31) * e3);
    SectionValueLine(9, 2, f = 0, 0, (w(38) + w(39)) * e3, (w(40) + w(41)) * e3);
    Txtsch(0);
    project::ControlLine(9, 3);
    Txtsch(14);
    Txtsch(0);
    SectionValueLine(15, 3, f = 2, w(2) * 57.29578f, w(15) * e2, w(16) * e2);
    SectionValueLine(16, 2, f = 0, 0, w(20) * e4, w(21) * e4);
    SectionValueLine(17, 2, f = 0, 0, w(26) * e, w(27) * e);
    SectionValueLine(18, 2, f = 0, 0, w(32) * e3, w(33) * e3);
    SectionValueLine(19, 2, f = 0, 0, (w(34) + w(35)) * e3, (w(36) + w(37)) * e3);
}
