// Centroids and bounding boxes of the section slot, from the element records and the profile
// records of the scratch file.
#include "steel/section/section_geometry.h"

#include <algorithm>
#include <cmath>

#include "steel/section/number_routines.h"
#include "steel/section/quer_vmx.h"

namespace {

// Computes area-weighted centroids of plate and mixed sections and the axis-parallel boxes of a
// slot's profile, plates or parts. CentroidOf does the summing for both Vmx_ routines;
// SectionBoundingBox boxes plates directly and sends profiles through RotatedProfileExtents.
// Profile figures come from the one shared record vmx::profil, which every Pr_tmp call refills, so
// its values have to be used before the next read. An element counts as a plate when its kindCode
// is 0.
bool IsPlate(const VmxElement& e) { return std::abs(e.kindCode) < 1; }

// Sums of A, A y and A z over a range of element records; profile parts take the area of their
// profile record.
void CentroidOf(int32_t p, int first, int count, bool parts, float& ys, float& zs) {
    // Set before the early return, so a missing slot or an empty range yields the centroid (0, 0).
    ys = 0;
    zs = 0;
    const VmxSlot* slot = VmxSlotOf(std::abs(p));
    if (slot == nullptr || count <= 0) return;
    float sa = 0, say = 0, saz = 0;
    for (int i = 0; i < count; ++i) {
        const VmxElement& e = slot->element(first + i);
        float a = e.b * e.t;
        if (parts && !IsPlate(e)) {
            // Parts count from 1 in the table while i starts at 0. Without this read the area
            // would come from whichever record was loaded last.
            Pr_tmp(Vmx_data.scratchUnit, 2, PartTableRecord(std::abs(p), i + 1));
            a = vmx::profil.value(1);
        }
        sa += a;
        say += a * e.y;
        saz += a * e.z;
    }
    // The undivided sums remain the result when the total area counts as zero for Ird, which
    // avoids the division. Otherwise areas 0.002 at z = 0 and 0.001 at z = 0.3 give 0.0003 / 0.003
    // = 0.1.
    ys = say;
    zs = saz;
    if (Ird(sa) != 0) {
        ys = say / sa;
        zs = saz / sa;
    }
}

}  // namespace

void Vmx_sspu(int32_t p, float& ys, float& zs) {
    const VmxSlot* slot = VmxSlotOf(std::abs(p));
    const int n = slot ? std::clamp(slot->plateCount, 0, kVmxMaxPlates) : 0;
    // With parts false every record counts as b times t and the scratch file is not read.
    CentroidOf(p, kVmxFirstPlateRecord, n, false, ys, zs);
}

void Vmx_vspu(int32_t p, float& ys, float& zs) {
    const VmxSlot* slot = VmxSlotOf(std::abs(p));
    const int n = slot ? std::clamp(slot->partCount, 0, kVmxMaxParts) : 0;
    CentroidOf(p, kVmxPartBase + 1, n, true, ys, zs);
}

void RotatedProfileExtents(float b, float h, float ys, float zs, float phi, float& xmax,
                           float& xmin, float& ymax, float& ymin) {
    // Corners run lower left, lower right, upper right, upper left, relative to the reference
    // point. The sign tables below restore the quadrant that the absolute values in the angle
    // lose, which holds only for a reference point within the rectangle.
    const float cx[4] = {-ys, b - ys, b - ys, -ys};
    const float cy[4] = {-zs, -zs, h - zs, h - zs};
    const float sxs[4] = {-1, 1, 1, -1};
    const float sys[4] = {1, -1, 1, -1};
    xmax = -b;
    xmin = b;
    ymax = -h;
    ymin = h;
    for (int i = 0; i < 4; ++i) {
        const float x = cx[i], y = cy[i];
        const float r = std::sqrt(x * x + y * y);
        // A corner straight above or below the reference point takes a right angle, since y / x
        // would divide by zero.
        const float a = Ird(std::fabs(x)) == 0 ? 3.1415927f / 2 : std::atan(std::fabs(y / x));
        const float xt = sxs[i] * r * std::cos(sys[i] * a + phi);
        const float yt = sxs[i] * r * std::sin(sys[i] * a + phi);
        xmax = std::max(xmax, xt);
        xmin = std::min(xmin, xt);
        ymax = std::max(ymax, yt);
        ymin = std::min(ymin, yt);
    }
}

void SectionBoundingBox(int32_t p, float& xmax, float& ymax, float& xmin, float& ymin,
                        int32_t& mode) {
    // 1. An empty box.
    xmax = ymax = -100000;
    // The limits start inverted, so the first element replaces them all; if none follows, both
    // extents stay negative and step 3 recognises the empty box.
    xmin = ymin = 100000;
    // 2. The elements of the mode's range.
    const VmxSlot* slot = p >= 0 ? VmxSlotOf(p) : nullptr;
    // A negative p, an unknown slot or another mode leaves the count at 0 and ends as an empty
    // box.
    int first = 0, count = 0;
    if (slot != nullptr) {
        if (mode == 1) {
            first = kVmxProfileRecord;
            count = 1;
        } else if (mode == 2) {
            first = kVmxFirstPlateRecord;
            count = std::clamp(slot->plateCount, 0, kVmxMaxPlates);
        } else if (mode == 3) {
            first = kVmxPartBase + 1;
            count = std::clamp(slot->partCount, 0, kVmxMaxParts);
        }
    }
    for (int i = 0; i < count; ++i) {
        const VmxElement& e = slot->element(first + i);
        if (IsPlate(e)) {
            float hx = e.b / 2, hz = e.t / 2;
            // Any angle that does not round to 0 is taken as a quarter turn, so b then runs
            // vertically.
            if (std::lround(e.angle) != 0) std::swap(hx, hz);
            xmin = std::min(xmin, e.y - hx);
            xmax = std::max(xmax, e.y + hx);
            ymin = std::min(ymin, -e.z - hz);
            ymax = std::max(ymax, hz - e.z);
            continue;
        }
        Pr_tmp(Vmx_data.scratchUnit, 2,
               mode == 1 ? ProfileTableRecord(p) : PartTableRecord(p, i + 1));
        const float ys = vmx::profil.value(11);
        float zs = vmx::profil.value(12), b = vmx::profil.value(13);
        const float h = vmx::profil.value(14);
        // RotatedProfileExtents expects the distance from the lower edge, so the T shape's value
        // 12 is converted by subtracting it from the height.
        if (vmx::profil.shape() == kShapeT) zs = h - vmx::profil.value(12);
        // Two flanges overlap by the web thickness: a width of 0.08 and a web of 0.01 give 0.15
        // overall.
        if (vmx::profil.shape() == kShapeZ)
            b = 2 * (vmx::profil.value(13) - vmx::profil.value(15) / 2);
        float x1 = 0, x0 = 0, y1 = 0, y0 = 0;
        // The angle is negated because the routine turns counter-clockwise in a drawing whose
        // vertical axis is -z.
        RotatedProfileExtents(b, h, ys, zs, -e.angle * 3.1415927f / 180, x1, x0, y1, y0);
        // The rolled profile of a "W" section has its reference point at the origin.
        const float y = mode == 1 ? 0.0f : e.y, z = mode == 1 ? 0.0f : e.z;
        xmin = std::min(xmin, y + x0);
        xmax = std::max(xmax, y + x1);
        ymin = std::min(ymin, y0 - z);
        ymax = std::max(ymax, y1 - z);
    }
    // 3. An empty box or one of no width.
    const float dx = xmax - xmin, dy = ymax - ymin;
    if (Ird(dx) == 0 || Ird(dy) < 0) mode = -1;
    // 4. Degenerate boxes get a usable extent.
    if (Ird(dx) == 1 && Ird(dy) == 1) return;
    // An empty box becomes -10 to 10 both ways, so callers can still set up a window although mode
    // is -1. A box with width but no height takes a fifth of its horizontal limits: -1 to 1 gives
    // -0.2 to 0.2.
    if (!(dx > 0)) {
        if (dy > 0) {
            xmax = ymax / 5;
            xmin = ymin / 5;
        } else {
            xmax = ymax = 10;
            xmin = ymin = -10;
        }
    } else if (!(dy > 0)) {
        ymax = xmax / 5;
        ymin = xmin / 5;
    }
}
