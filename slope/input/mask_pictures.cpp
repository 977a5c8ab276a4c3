// The mask pictures: a common frame (extent of the picture kind with room for the axes on the
// left and at the bottom, title, layer lines, axes, unit text) and the content of each mask.
#include "slope/input/mask_pictures.h"

#include <vector>

#include "slope/input/painters.h"
#include "slope/input/picture_extent.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/drawing_primitives.h"
#include "slope/ui/gracom.h"
#include "slope/ui/picture_annotations.h"
#include "slope/ui/picture_windows.h"

namespace {

constexpr int kUnitText = 469;

int Pen(int k) { return gracom.pens[k]; }

// An enlarged picture covers more than three quarters of the window in either direction.
bool Enlarged() {
    return static_cast<float>(gracom.viewWidth) > 0.75f * static_cast<float>(gracom.windowWidth) ||
           static_cast<float>(gracom.viewHeight) > 0.75f * static_cast<float>(gracom.windowHeight);
}

// The top fifth of a mask picture holds its title and the button that enlarges it, and the y
// axis is labelled below it: the content of the picture kind (every point with its number above
// it, a twentieth of the picture high) is kept below that band. Where the fitted extent leaves
// the content's top in the band, the extent grows alike in both directions (the picture keeps
// its scale ratio), keeping its right and its lower edge.
void TopBandClear(int kind, float& xmin, float xmax, float ymin, float& ymax) {
    float cx1 = 0, cx2 = 0, cy1 = 0, top = 0;
    Werber(-kind, cx1, cx2, cy1, top);
    const float height = ymax - ymin;
    if (!(height > 0)) return;
    const float needed = (top - ymin) / (1.0f - 1.0f / 5 - 1.0f / 20);
    if (needed <= height) return;
    const float s = needed / height;
    xmin = xmax - s * (xmax - xmin);
    ymax = ymin + s * height;
}

// The frame: steps up to the axes and the unit text. `beforeAxes` draws what comes between the
// title and the axes (the layer lines on most pictures).
template <typename Between>
void Frame(int kind, int title, bool extentFirst, bool keepHighlight, Between beforeAxes) {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (extentFirst) {
        Werber(kind, xmin, xmax, ymin, ymax);
        PictureWindowHost().Winclr(kPictureSlot, 0);
    } else {
        PictureWindowHost().Winclr(kPictureSlot, 0);
        Werber(kind, xmin, xmax, ymin, ymax);
    }
    // Room for the axes on the left and at the bottom.
    const float dx = Enlarged() ? 16.0f : 8.0f, dy = Enlarged() ? 8.0f : 4.0f;
    xmin -= (xmax - xmin) / dx;
    ymin -= (ymax - ymin) / dy;
    TopBandClear(kind, xmin, xmax, ymin, ymax);
    // A metre as long across as down.
    SquareExtent(xmin, xmax, ymin, ymax);
    Grascl(xmin, xmax, ymin, ymax);
    const float ux = (gracom.wx2 - gracom.wx1) / 80, uy = (gracom.wy2 - gracom.wy1) / 40;

    Gratxi(Grapix(10), Grapiy(15), 0, 0, 1, title, Pen(1), 1, 1);
    if (!keepHighlight) gracom.HighlightLine = -1;
    beforeAxes();

    // The axes leave out a tick whose label would cover the unit text in the corner, and the y
    // axis the label of a tick that would meet a label of the x axis (the lowest beside the
    // first x label).
    const WorldBox unit = GratxiBox(gracom.wx1 + ux, gracom.wy1 + uy, kUnitText, 1);
    std::vector<WorldBox> labels;
    float ax = xmin, ay = ymin;
    graaxe(2, ax, xmax, ay, ymax, ux, uy, Pen(2), &unit, &labels);
    ax = xmin;
    ay = ymin;
    graaxe(3, ax, xmax, ay, ymax - (ymax - ymin) / 5, ux, uy, Pen(2), &unit, &labels);
    Gratxi(0, 0, gracom.wx1 + ux, gracom.wy1 + uy, 2, kUnitText, Pen(2), 1, 1);
}

void LayerLines() { Ppschi(Pen(3)); }

// The loads and rows of the slip-circle pages, without value labels.
void CircleLoads() {
    if (tirvcm.Switch[3] == 1) Ppober(-1, Pen(6), Pen(3));
    if (tirvcm.Switch[4] == 1) Ppober(-2, Pen(7), Pen(3));
    if (tirvcm.Switch[5] == 1) Ppzsch(Pen(7));
}

}  // namespace

void Plschi() { Frame(1, 427, false, true, LayerLines); }

void Plener() {
    // The layer lines without highlight; the water line being edited stays highlighted.
    Frame(1, 428, false, true, [] {
        const int kept = gracom.HighlightLine;
        gracom.HighlightLine = -1;
        LayerLines();
        gracom.HighlightLine = kept;
    });
    Ppener(Pen(4));
}

void Plgwbe() {
    Frame(1, 429, false, false, LayerLines);
    gracom.HighlightLine = -1;
    Ppener(Pen(4));
    Ppgelt(Pen(4), Pen(5));
}

void Plober() {
    Frame(2, 430, false, false, LayerLines);
    Ppener(Pen(4));
    Ppober(1, Pen(6), Pen(3));
}

void Plverk() {
    Frame(2, 431, false, false, LayerLines);
    Ppener(Pen(4));
    Ppober(2, Pen(7), Pen(3));
}

void Planke() {
    Frame(2, 432, false, false, LayerLines);
    Ppener(Pen(4));
    Ppanke(Pen(6), Pen(3));
}

void Plzsch() {
    Frame(1, 433, false, false, LayerLines);
    Ppener(Pen(4));
    Ppzsch(Pen(7));
}

void Plkrei() {
    Frame(10, 22, true, false, LayerLines);
    CircleLoads();
    Ppkrei(Pen(2));
}

void Plrstr() {
    // The layer lines come over the loads here.
    Frame(11, 434, true, false, [] {});
    CircleLoads();
    LayerLines();
    Pprstr(Pen(2));
}

void Pldurg() {
    Frame(1, 139, true, false, [] {});
    CircleLoads();
    LayerLines();
    Ppdurg(Pen(2));
}

void Sqqbic() {}
