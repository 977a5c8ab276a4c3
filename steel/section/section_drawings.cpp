// The section drawings: the common frame (box, window, marks) and the elements of a plate,
// mixed or rolled-profile section, the hole rectangles of the rolled shapes, the openings in
// circular hollow sections, and the window set-up of the drawings.
#include "steel/section/section_drawings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/metcom.h"
#include "lib/maskui/screen_areas.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "lib/maskui/table_input.h"
#include "steel/section/drawing_routines.h"
#include "steel/section/drawing_window.h"
#include "steel/section/profile_outlines.h"
#include "steel/section/quer_vmx.h"
#include "steel/section/section_geometry.h"

namespace {

// Turns a section slot into boxes, outlines and arcs in world coordinates, where the horizontal is
// y and the vertical is minus z, because stored z grows downwards. Plate, mixed and rolled
// sections share one sequence in DrawSection, from the bounding box through window and marks to
// the elements. Rolled profiles pass through the global record `vmx::profil`, loaded from the
// scratch table before the outline is drawn; holes are then laid over it in another colour.
// Vmx_wzlo skips that load and draws whatever record `vmx::profil` holds, so its caller must fill
// it first.
constexpr float kPi = 3.1415927f;

enum class Kind { Plates, Mixed, Rolled };

bool IsPlate(const VmxElement& e) { return std::abs(e.kindCode) < 1; }

// A plate or plate part with its holes.
void DrawPlate(const VmxElement& e) {
    // An angle that does not round to 0 counts as upright. With b = 0.3, t = 0.02, y = 0, z = 0.1
    // the box runs from x = 0.01 to -0.01 and from -0.25 to 0.05.
    const bool alongZ = std::lround(e.angle) != 0;
    if (alongZ)
        Mwbox(1, 1, e.y + e.t / 2, -e.z - e.b / 2, -e.t, e.b, 0);
    else
        Mwbox(1, 1, e.y + e.b / 2, -e.z - e.t / 2, -e.b, e.t, 0);
    const int holes = std::clamp(e.holeCount, 0, kVmxMaxHoles);
    if (holes == 0) return;
    SetSectionColour(6);
    for (int c = 0; c < holes; ++c) {
        const VmxHole& o = e.holes[c];
        // The hole centre lies at -z - position, so a positive position moves it down an upright
        // plate, in the sense of z; on a flat plate it moves towards positive y.
        if (alongZ)
            Mwbox(1, 1, e.y + e.t / 2, -e.z - o.position - o.length / 2, -e.t, o.length, 0);
        else
            Mwbox(1, 1, e.y + o.position + o.length / 2, -e.z - e.t / 2, -o.length, e.t, 0);
    }
    SetSectionColour(1);
}

// The rolled profile of `profil` with the holes of element e, its reference point at the world
// point (wx, wy).
void DrawCurrentProfile(const VmxElement& e, float wx, float wy) {
    ProfileDims d;
    ProfileDimensions(vmx::profil.values, vmx::profil.shape(), d);
    float px = 0, py = 0;
    Mwtran(wx, wy, px, py);
    const float rotation = e.angle * kPi / 180;
    DrawProfileOutline(vmx::profil.shape(), d, px, py, rotation);
    const int holes = std::clamp(e.holeCount, 0, kVmxMaxHoles);
    if (holes == 0) return;
    SetSectionColour(6);
    for (int c = 0; c < holes; ++c) {
        const VmxHole& o = e.holes[c];
        if (vmx::profil.shape() == kShapeTube) {
            TubeHoleArcs(vmx::profil.value(13), vmx::profil.value(15), o.position, o.length, wx,
                         wy);
            continue;
        }
        float x = 0, y = 0, w = 0, hh = 0;
        HoleRectangle(vmx::profil.shape(), d.ys, d.b, d.h, d.s, d.t, d.r3, d.fs, d.ws, d.bo, o.code,
                      o.position, o.length, x, y, w, hh);
        // Zero width and height is HoleRectangle's answer for a code the shape does not have; such
        // a hole is skipped.
        if (w == 0 && hh == 0) continue;
        float ox = 0, oy = 0;
        // The rectangle comes in the unturned profile's own coordinates. Its corner is taken
        // relative to the reference point (ys, zr) and turned about it, and the box gets the same
        // angle. The sign is reversed because a positive rotation is clockwise while world angles
        // run the other way.
        PolarOffset(x - d.ys, y - d.zr, ox, oy, -rotation);
        Mwbox(1, 1, wx + ox, wy + oy, w, hh, -rotation);
    }
    SetSectionColour(1);
}

// A rolled profile with its reference point at the world point (wx, wy), its record read from
// the profile table.
void DrawProfile(const VmxElement& e, int record, float wx, float wy) {
    Pr_tmp(Vmx_data.scratchUnit, 2, record);
    DrawCurrentProfile(e, wx, wy);
}

// Mode 1 stops after the box, modes 0 and 4 open a window fitted to it, and other values draw into
// the window already set up. The marks are drawn for marks = 0. A negative p addresses the same
// slot as its absolute value.
void DrawSection(Kind kind, int32_t p, int32_t mode, int32_t marks) {
    p = std::abs(p);
    const VmxSlot* slot = VmxSlotOf(p);
    if (slot == nullptr) return;
    // 1. The box.
    int32_t boxMode = kind == Kind::Plates ? 2 : kind == Kind::Mixed ? 3 : 1;
    float xmax = 0, ymax = 0, xmin = 0, ymin = 0;
    SectionBoundingBox(p, xmax, ymax, xmin, ymin, boxMode);
    if (mode == 1) return;
    // 2. A window of its own on the program window.
    if (mode == 0 || mode == 4) {
        int32_t unit = 0;
        Fenster(std::string_view(quer_vmx.printLine, 80), 0, unit, 0, xmin, xmax, ymin, ymax);
    }
    // 3. Axis arrows and the centroid mark.
    if (marks == 0) {
        // Stays (0, 0) for a rolled profile, which is drawn with its reference point at the
        // origin; the other kinds have their centroid computed.
        float ys = 0, zs = 0;
        if (kind == Kind::Rolled) {
            DrawAxisArrows(0, 0, 1, 1);
        } else {
            if (xmin < 0 && 0 < xmax && ymin < 0 && 0 < ymax) DrawAxisArrows(0, 0, 1, 1);
            if (kind == Kind::Plates)
                Vmx_sspu(p, ys, zs);
            else
                Vmx_vspu(p, ys, zs);
        }
        DrawCentroidMark(ys, zs);
    }
    // 4. A box of no width: nothing more.
    if (boxMode == -1) return;
    // 5. The elements.
    if (kind == Kind::Rolled) {
        DrawProfile(slot->element(kVmxProfileRecord), ProfileTableRecord(p), 0, 0);
        return;
    }
    if (kind == Kind::Plates) {
        for (int i = 0; i < std::clamp(slot->plateCount, 0, kVmxMaxPlates); ++i)
            DrawPlate(slot->element(kVmxFirstPlateRecord + i));
        return;
    }
    // Part r uses element record 13 + r but table record 1 + r of its slot's block of 21: part 3
    // of slot 1 is element 16 and table record 4.
    for (int r = 1; r <= std::clamp(slot->partCount, 0, kVmxMaxParts); ++r) {
        const VmxElement& e = slot->element(kVmxPartBase + r);
        if (IsPlate(e))
            DrawPlate(e);
        else
            DrawProfile(e, PartTableRecord(p, r), e.y, -e.z);
    }
}

}  // namespace

void Vmx_szei(int32_t p, int32_t mode, int32_t marks) { DrawSection(Kind::Plates, p, mode, marks); }
void Vmx_wzei(int32_t p, int32_t mode, int32_t marks) { DrawSection(Kind::Rolled, p, mode, marks); }

void Vmx_vzei(int32_t p, int32_t mode, int32_t marks) {
    if (mode != 4) {
        DrawSection(Kind::Mixed, p, mode, marks);
        return;
    }
    // A framed screen window that stays until the user leaves the page.
    VmxSavepos(1, 1);
    int one = 1;
    Lmgpma(1, 1, one);
    Sarewin(1, 2);
    Lmfens(2, 3, 22, 76);
    Lmtumr(3, 22, 4, 76, 1, 0);
    DrawSection(Kind::Mixed, p, mode, marks);
    Lmclbf();
    int state = 1, next = 0;
    do {
        Endc(state, next);
    } while (next == 2 || next == 4 || next == 5);
    Sarewin(2, 2);
    VmxSavepos(2, 1);
}

void Vmx_wzlo(int32_t p, int32_t k) {
    const VmxSlot* slot = VmxSlotOf(std::abs(p));
    if (slot == nullptr || k < 1 || k > 33) return;
    // The profile unturned, with the holes of the element, on a framed area of the window.
    VmxElement e = slot->element(k);
    e.angle = 0;
    ProfileDims d;
    ProfileDimensions(vmx::profil.values, vmx::profil.shape(), d);
    Lmfens(3, 20, 20, 42);
    Winini(20, 18, 2, 3, 0);
    int32_t unit = 0;
    Fenster(std::string_view(quer_vmx.printLine, 80), 0, unit, 1, -d.ys, d.bo - d.ys, -d.zr,
            d.h - d.zr);
    if (unit == -1) return;
    DrawAxisArrows(0, 0, 1, 1);
    DrawCurrentProfile(e, 0, 0);
    Lmclbf();
}

// Works from the lower left corner of the unturned profile, y upwards, and returns the rectangle's
// lower left corner and size.
void HoleRectangle(int32_t shape, float ys, float b, float h, float s, float t, float r3b1,
                   float flangeSlope, float webSlope, float overallWidth, int32_t code,
                   float position, float length, float& x, float& y, float& w, float& hh) {
    const float ap = std::fabs(position);
    float cx = 0, cy = 0;
    w = 0;
    hh = 0;
    auto set = [&](float xc, float yc, float wi, float he) {
        cx = xc;
        cy = yc;
        w = wi;
        hh = he;
    };
    // Thickness of a sloped flange at the hole: t applies at b / 4 from the middle. With b = 0.2,
    // t = 0.012, slope 0.14 and position 0.07 it is (0.05 - 0.07) * 0.14 + 0.012 = 0.0092. The
    // absolute position makes both sides alike.
    const float gfI = (b / 4 - ap) * flangeSlope + t;
    // For channels position counts from the left edge, and t applies at the distance r3b1 from it.
    const float gfU = (r3b1 - ap) * flangeSlope + t;
    // The web of a T has thickness s at half height and thickens towards the flange, from which
    // position is measured.
    const float gw = (h / 2 - ap) * webSlope + s;
    // Shape and part form one key, 12 being the web of an I. Codes must stay below 10, or shape 1
    // with code 11 would land on the channel's 21.
    switch (shape * 10 + code) {
        case 11:
            set(b / 2 + position, h - gfI / 2, length, gfI);
            break;
        case 12:
            set(b / 2, h / 2 - position, s, length);
            break;
        case 13:
            set(b / 2 + position, gfI / 2, length, gfI);
            break;
        case 21:
            set(position, h - gfU / 2, length, gfU);
            break;
        case 22:
            set(s / 2, h / 2 - position, s, length);
            break;
        case 23:
            set(position, gfU / 2, length, gfU);
            break;
        case 31:
            set(position, t / 2, length, t);
            break;
        case 32:
            set(s / 2, h - position, s, length);
            break;
        case 51:
            set(b / 2 + position, h - t / 2, length, t);
            break;
        case 52:
            set(s / 2, h / 2 - position, s, length);
            break;
        case 53:
            set(b / 2 + position, t / 2, length, t);
            break;
        case 54:
            set(b - s / 2, h / 2 - position, s, length);
            break;
        case 61:
            set(b / 2 + position, h - gfI / 2, length, gfI);
            break;
        case 62:
            set(b / 2, h - position, gw, length);
            break;
        case 71:
            set(position, h - t / 2, length, t);
            break;
        case 72:
            set(ys, h / 2 - position, s, length);
            break;
        case 73:
            set(overallWidth - b + position, t / 2, length, t);
            break;
        default:
            break;
    }
    x = cx - w / 2;
    y = cy - hh / 2;
}

void TubeHoleArcs(float d, float s, float position, float length, float cx, float cy) {
    const float a = 2 * length / (d - s);
    const float centre = position * kPi / 180;
    // Inner and outer radius of the ring: d = 0.2 and s = 0.01 give 0.09 and 0.1. Position 90
    // points to the bottom of the tube.
    const float ri = d / 2 - s, ro = d / 2;
    // Angles run clockwise from the x axis: the world angle is their negative.
    for (const float e : {centre - a, centre + a}) {
        const float c = std::cos(-e), sn = std::sin(-e);
        Mwline(1, 1, cx + ri * c, cy + ri * sn, cx + ro * c, cy + ro * sn);
    }
    // Starts at the negative of the far edge, so that the positive sweep ends on the other radial
    // line and the segment closes.
    Mwcirc(1, 1, 5.625f, cx, cy, ri, ri, -centre - a, 2 * a, 0);
    Mwcirc(1, 1, 5.625f, cx, cy, ro, ro, -centre - a, 2 * a, 0);
}

namespace {
struct SavedPosition {
    int row = 0, col = 0;
};
// Kept for the whole run; nested pages need different slots, as a second save to one slot replaces
// the first.
SavedPosition savedPositions[10];
}  // namespace

void VmxSavepos(int32_t mode, int32_t slot) {
    if (slot < 1 || slot > 10) return;
    SavedPosition& s = savedPositions[slot - 1];
    if (mode == 1) {
        Lmgpma(2, 6, s.row);
        Lmgpma(2, 7, s.col);
    } else if (mode == 2) {
        // Lmgpma takes its value by reference, hence variables for the constants.
        int two = 2, zero = 0;
        Lmgpma(1, 1, two);
        Lmgpma(1, 3, zero);
        Lmgpma(1, 4, zero);
        Lmgpma(1, 5, zero);
        Lmgpma(1, 6, s.row);
        Lmgpma(1, 7, s.col);
    }
}
