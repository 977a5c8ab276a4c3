// The listing pictures: the frame Pschim (extent without the screen fit, room for the axes,
// the listing picture's aspect ratio, title, layer lines, axes, unit text) and the contents.
#include "slope/input/listing_pictures.h"

#include <vector>

#include "slope/input/painters.h"
#include "slope/input/picture_extent.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/drawing_primitives.h"
#include "slope/ui/gracom.h"
#include "slope/ui/picture_annotations.h"
#include "slope/ui/picture_windows.h"

namespace {

int Pen(int k) { return gracom.pens[k]; }

void ClearPicture() { PictureWindowHost().Winclr(kPictureSlot, 0); }

}  // namespace

void Pschim(int kind, int titleColour, int axesColour, int lineColour) {
    const Tirvcm& m = tirvcm;
    int t = -1;
    if (kind == 1)
        t = (m.Switch[3] == 1 || m.Switch[4] == 1 || m.Switch[8] == 1) ? -2 : -1;
    else if (kind == 2)
        t = -10;
    else if (kind == 3)
        t = -11;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    Werber(t, xmin, xmax, ymin, ymax);

    // Room for the axes, then the listing picture's aspect ratio with its margin.
    const bool enlarged =
        static_cast<float>(gracom.viewWidth) > 0.75f * static_cast<float>(gracom.windowWidth) ||
        static_cast<float>(gracom.viewHeight) > 0.75f * static_cast<float>(gracom.windowHeight);
    const float dx = enlarged ? 16.0f : 8.0f, dy = enlarged ? 4.0f : 2.0f;
    xmin -= (xmax - xmin) / dx;
    ymin -= (ymax - ymin) / dy;
    Gramst(xmin, xmax, ymin, ymax);
    // A metre as long across as down.
    float x1 = gracom.wx1, x2 = gracom.wx2, y1 = gracom.wy1, y2 = gracom.wy2;
    SquareExtent(x1, x2, y1, y2);
    Grascl(x1, x2, y1, y2);
    const float ux = (gracom.wx2 - gracom.wx1) / 80, uy = (gracom.wy2 - gracom.wy1) / 40;

    if (kind == 0 || kind == 1 || kind == 3) {
        Grapen(2);
        Gratxi(Grapix(10), Grapiy(15), 0, 0, 1, 298, titleColour, 1, 1);
    }
    gracom.HighlightLine = -1;
    Ppschi(lineColour);
    Grapen(1);
    // The axes leave out a tick whose label would cover the unit text in the corner, and the y
    // axis the label of a tick that would meet a label of the x axis.
    const WorldBox unit = GratxiBox(gracom.wx1 + ux, gracom.wy1 + uy, 469, 1);
    std::vector<WorldBox> labels;
    float ax = xmin, ay = ymin;
    graaxe(2, ax, xmax, ay, ymax, ux, uy, axesColour, &unit, &labels);
    if (kind < 4) {
        ax = xmin;
        ay = ymin;
        graaxe(3, ax, xmax, ay, ymax - (ymax - ymin) / 5, ux, uy, axesColour, &unit, &labels);
    }
    Gratxi(0, 0, gracom.wx1 + ux, gracom.wy1 + uy, 2, 469, axesColour, 1, 1);
}

void Pgeoma() {
    const Tirvcm& m = tirvcm;
    ClearPicture();
    Pschim(1, Pen(1), Pen(2), Pen(3));
    // Traffic loads in the colour of the surface loads.
    if (m.Switch[3] == 1) Ppober(1, Pen(6), Pen(3));
    if (m.Switch[4] == 1) Ppober(2, Pen(6), Pen(3));
    if (m.Switch[8] == 1) Ppanke(Pen(6), Pen(3));
    if (m.Switch[5] == 1) Ppzsch(Pen(7));
}

void Pgwasa() {
    ClearPicture();
    Pschim(0, Pen(1), Pen(2), Pen(3));
    Gratxi(Grapix(10), Grapiy(30), 0, 0, 1, 435, Pen(2), 1, 1);
    Ppener(Pen(4));
    Ppgelt(Pen(4), Pen(5));
}

void Pkreia() {
    const int list = tirvcm.Switch[9];
    ClearPicture();
    // Only the circle list and the grid of centres have a listing picture.
    if (list != 1 && list != 2) return;
    Pschim(list == 1 ? 2 : 3, Pen(1), Pen(2), Pen(3));
    Grapen(2);
    Gratxi(Grapix(10), Grapiy(30), 0, 0, 1, 436, Pen(2), 1, 1);
    if (list == 1)
        Ppkrei(Pen(2));
    else
        Pprstr(Pen(2));
}
