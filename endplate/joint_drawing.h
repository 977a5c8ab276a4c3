// The drawing of the checked joint on the screen: the end plate with its holes and
// dimension chains, the beam section on it, the labels of plate, bolts and section, and the
// weld sizes; then the wait for a key. Below it the device set-up, the model-to-pixel
// transform and the dimension lines that the drawing uses.
#pragma once

#include <cstdint>
#include <string>

namespace endplate {

// Output devices of the drawing; this program draws on the screen only.
enum TDevice : uint8_t {
    Epson9 = 0,
    Epson24 = 1,
    HPPaintJet = 2,
    HPLaserJet = 3,
    HPDeskJet = 4,
    Screen = 5
};
enum THorzPosition : uint8_t { Mitte = 0, links = 1, rechts = 2 };
enum TVertPosition : uint8_t { GP_oben = 0, GP_unten = 1 };

// The graphics state of the drawings.
struct UGrafic {
    double GraphScale = 1.0;                     // pixels a millimetre
    int16_t GraphOffsetX = 0, GraphOffsetY = 0;  // pixel of the model origin
    int16_t UserFont = 0;                        // the built-in 8 x 8 font
    int16_t UserFontSize = 1;
    int16_t UserLineWidth = 1;  // normal
    THorzPosition HorzPosition = Mitte;
    TVertPosition VertPosition = GP_oben;
    int16_t GDriver = -1;  // no printer driver is installed on this platform
};
extern UGrafic ugrafic;

// 0 drawn; 1 the screen is not EGA or VGA; 2 nothing to draw (the joint has no positive
// width or height to be scaled); otherwise the graphics library's negative error code.
int16_t Zeichnen(TDevice device);

// 0 ready, 1 the screen adapter is not EGA or VGA; stores the driver and mode for the
// drawing's graphics session.
int16_t InitGraphToDevice(TDevice device);

void SetGraphOutPut(int16_t offset_x, int16_t offset_y, double scale);
int16_t xRToP(double x);
int16_t yRToP(double y);
int16_t RToP(double length);

// Dimension lines of a length from (x, y), d pixels beside it, labelled with `text`.
void HBem(double x, double y, double length, int16_t d, const std::string& text);
void VBem(double x, double y, double length, int16_t d, const std::string& text);

int GetChar();  // the character of the next key

// The number in fixed notation without trailing zeros after the point ("82.5", "80").
std::string RealToStr(double value, int width, int decimals);

namespace UMath {
inline double Min(double a, double b) { return a < b ? a : b; }
inline double Max(double a, double b) { return a > b ? a : b; }
}  // namespace UMath

}  // namespace endplate
