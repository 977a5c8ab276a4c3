// The screen graphics of the DOS kernels: a VGA screen of 640 x 480 pixels in 16 colours,
// drawn on the surface of the program window and shown by its front end (the headless one
// in tests). The calls keep the graphics library's model: a current colour, line style and
// pen position, text in the built-in 8 x 8 font with a size, a direction and a
// justification, and the wait for a key.
//
// Graphics mode lasts for one GraphicsSession: the window opens with a black 640 x 480
// screen, the drawing runs on the window's program thread while the front end runs on the
// calling thread, and the window closes when the drawing returns.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace dos::bgi {

// Graphics results.
inline constexpr int grOk = 0;
inline constexpr int grNoInitGraph = -1;
inline constexpr int grNotDetected = -2;
inline constexpr int grInvalidMode = -10;

// Adapters and their high-resolution modes.
inline constexpr int EGA = 3, EGA64 = 4, EGAMONO = 5, VGA = 9;
inline constexpr int EGAHi = 1, EGA64Hi = 1, EGAMonoHi = 3, VGAHi = 2;

// Line styles and widths.
inline constexpr int SolidLn = 0, DottedLn = 1, CenterLn = 2, DashedLn = 3, UserBitLn = 4;
inline constexpr int NormWidth = 1, ThickWidth = 3;

// Text fonts, directions and justification.
inline constexpr int DefaultFont = 0;
inline constexpr int HorizDir = 0, VertDir = 1;
inline constexpr int LeftText = 0, CenterText = 1, RightText = 2;
inline constexpr int BottomText = 0, TopText = 2;

struct TextSettingsType {
    int font = DefaultFont, direction = HorizDir, charsize = 1;
    int horiz = LeftText, vert = TopText;
};

// The adapter of this machine: always VGA in its high-resolution mode.
void DetectGraph(int& driver, int& mode);

// Opens graphics mode for `driver` and `mode`, runs `drawing`, closes graphics mode; the
// result is grOk, or grInvalidMode (the drawing does not run) for a driver or mode this
// screen does not have.
int GraphicsSession(int driver, int mode, const std::function<void()>& drawing);
int GraphResult();  // the result of the last session's start

int GetMaxX();  // 639
int GetMaxY();  // 479

void SetColor(int colour);
int GetColor();
// `pattern` is the 16-bit mask of UserBitLn; `thickness` NormWidth or ThickWidth.
void SetLineStyle(int style, std::uint16_t pattern, int thickness);

void MoveTo(int x, int y);
void MoveRel(int dx, int dy);
void LineTo(int x, int y);
void LineRel(int dx, int dy);
void Line(int x1, int y1, int x2, int y2);  // the pen does not move
int GetX();
int GetY();
void Rectangle(int x1, int y1, int x2, int y2);
void Circle(int x, int y, int radius);

// Text: 8 x 8 pixels a character times `charsize`; vertical text reads upwards. Texts are
// OEM code page 437 bytes and are drawn in the current colour.
void SetTextStyle(int font, int direction, int charsize);
void SetTextJustify(int horiz, int vert);
TextSettingsType GetTextSettings();
void OutTextXY(int x, int y, std::string_view text);
// At the pen; a horizontal left-justified text moves the pen behind it.
void OutText(std::string_view text);
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);

// Waits for the next key and gives its character (0 for a key without one). Closing the
// window counts as Esc (27).
int GetChar();

}  // namespace dos::bgi
