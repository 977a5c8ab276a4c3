// The screen drawing window and the world window of a section drawing on its plot output.
#include "steel/section/drawing_window.h"

#include <algorithm>

#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/metcom.h"
#include "lib/maskui/screen_plotter.h"
#include "lib/maskui/screen_grid.h"

VmxScreenWindow vmxScreenWindow;

void Fenster(std::string_view name, int32_t nameLength, int32_t& unit, int32_t enlarge, float xmin,
             float xmax, float ymin, float ymax) {
    // 1. Pixels to page units.
    int wx = 0, wy = 0;
    ReadWindowPixelsX(wx);
    ReadWindowPixelsY(wy);
    const float fx = wx > 0 ? 240.0f / static_cast<float>(wx) : 1.0f;
    const float fy = wy > 0 ? 180.0f / static_cast<float>(wy) : 1.0f;
    // 2. The plot output; a current pen 1 becomes 2 so that the new output receives its pen record.
    if (metcom.pen == 1) metcom.pen = 2;
    const VmxScreenWindow& sw = vmxScreenWindow;
    if (nameLength > 0) {
        Metini(unit, name, nameLength, sw.left, sw.right, sw.bottom, sw.top);
    } else {
        unit = 25;
        Metini(unit, "", 0, sw.left, sw.right, sw.bottom, sw.top);
        // The window's pixels are square: the plotter takes the screen's pixels as they are,
        // so that a section keeps its proportions (the screen class's aspect value would make
        // every width 4 per cent short).
        if (metcom.pixelFactor != 1.0f) {
            metcom.pixelFactor = 1;
            Oinioli(metcom.screen[0], metcom.screen[2], std::min(metcom.screen[1], metcom.screen[3]),
                    std::max(metcom.screen[1], metcom.screen[3]));
            Oscale(0, 240, 0, 180);
        }
    }
    // 3. A box of no extent in one direction takes a tenth of the other.
    float dx = xmax - xmin, dy = ymax - ymin;
    if (dx < 0.001f) dx = 0.1f * dy;
    if (dy < 0.001f) dy = 0.1f * dx;
    if (dx < 0.001f && dy < 0.001f) {
        unit = -1;
        return;
    }
    // 4. The world window, enlarged, on the page with one common scale.
    float g = enlarge == 1 ? 1.3f : 1.0f;
    if (sw.mode == 2) g = 1.1f;
    Mwscal(xmin - dx * (g - 1), xmax + dx * (g - 1), ymin - dy * (g - 1), ymax + dy * (g - 1),
           metcom.xmin, metcom.xmax, metcom.ymin, metcom.page[0], 0);
    // 5. The screen offset of the drawing for direct drawing.
    float x1 = 0, y1 = 0;
    Mwtran(xmin - dx * (g - 1), ymin - dy * (g - 1), x1, y1);
    vmxScreenWindow.offsetX = (x1 - metcom.page[11]) / fx;
    vmxScreenWindow.offsetY = (y1 - metcom.page[13]) / fy;
}

void Winini(int32_t left, int32_t right, int32_t bottom, int32_t top, int32_t mode) {
    int cw = 0, ch = 0, ox = 0, oy = 0;
    ReadCellWidth(cw);
    ReadCellHeight(ch);
    ReadOriginX(ox);
    ReadOriginY(oy);
    VmxScreenWindow& w = vmxScreenWindow;
    w.x0 = cw * left + ox;
    w.y0 = ch * top + oy;
    w.x1 = (80 - right) * cw + ox;
    w.y1 = (25 - bottom) * ch + oy;
    w.left = static_cast<float>(left);
    w.right = static_cast<float>(right);
    w.bottom = static_cast<float>(bottom);
    w.top = static_cast<float>(top);
    w.firstRowBelow = 26 - bottom;
    w.freeColumns = 80 - right;
    w.mode = mode;
    w.originX = 0;
    w.originY = 0;
    w.width = w.x1 - w.x0;
    w.height = w.y1 - w.y0;
}
