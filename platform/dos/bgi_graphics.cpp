// The screen graphics of the DOS kernels on the program window's surface: the graphics
// state of the session (colour, line style, text settings) lives here, the pixels and the
// pen in the surface.
#include "platform/dos/bgi_graphics.h"

#include <cstdlib>
#include <string>

#include "platform/window/program_window.h"
#include "platform/dos/builtin_font.h"
#include "runtime/codepage.h"

namespace dos::bgi {
namespace {

namespace win = korvane::window;

// Line calls meet in DrawLine, which applies the current colour and thickness under the surface's
// lock, and Rectangle is built from Line. Text ends in OutTextXY, which places a box by the
// justification and paints the glyphs pixel by pixel; OutText only supplies the pen position and
// moves the pen on. GraphicsSession has to come first: it resets the settings and sizes the
// surface, so a colour or style set before it is lost.
constexpr int kWidth = 640, kHeight = 480;
constexpr int kGlyph = 8;

struct GraphState {
    int colour = 15;
    int thickness = NormWidth;
    TextSettingsType text;
    int result = grNoInitGraph;
};
GraphState state;

win::Surface& Surf() { return win::programWindow().surface(); }

// The pattern counts only for UserBitLn; a style outside the list draws solid.
std::uint16_t StyleMask(int style, std::uint16_t pattern) {
    switch (style) {
        case DottedLn:
            return 0xCCCC;
        case CenterLn:
            return 0xFC78;
        case DashedLn:
            return 0xF8F8;
        case UserBitLn:
            return pattern;
        default:
            return 0xFFFF;
    }
}

// A line in the current colour and style; a thick line is three pixels wide across its
// main direction.
void DrawLine(int x1, int y1, int x2, int y2) {
    win::Surface& s = Surf();
    std::lock_guard lock(s.lock());
    // SetColor changes only the state, so the surface gets the colour here, under the same lock as
    // the lines that use it.
    s.setColour(state.colour);
    s.line(x1, y1, x2, y2);
    if (state.thickness == ThickWidth) {
        // The copies are shifted across the main direction: (0,0)-(10,3) is repeated at y - 1 and
        // y + 1, (0,0)-(3,10) at x - 1 and x + 1. An exact diagonal counts as not steep.
        bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
        for (int off : {-1, 1}) {
            if (steep)
                s.line(x1 + off, y1, x2 + off, y2);
            else
                s.line(x1, y1 + off, x2, y2 + off);
        }
    }
}

}  // namespace

void DetectGraph(int& driver, int& mode) {
    driver = VGA;
    mode = VGAHi;
}

int GraphicsSession(int driver, int mode, const std::function<void()>& drawing) {
    if (driver != VGA || mode != VGAHi) {
        state.result = grInvalidMode;
        return state.result;
    }
    // The reset also puts the result back to grNoInitGraph, so grOk must be set after it.
    state = GraphState{};
    state.result = grOk;
    win::programWindow().run([&] {
        win::Surface& s = Surf();
        s.resize(kWidth, kHeight, 0);
        // The line mask and the pen are held by the surface, so resetting the state does not cover
        // them.
        s.setLineStyle(0xFFFF);
        s.moveTo(0, 0);
        drawing();
        return 0;
    });
    return grOk;
}

// Reading does not clear the result; it stays grNoInitGraph until a session is first asked for.
int GraphResult() { return state.result; }

int GetMaxX() { return kWidth - 1; }
int GetMaxY() { return kHeight - 1; }

// Only the low four bits count: 16 gives 0 and 17 gives 1.
void SetColor(int colour) { state.colour = colour & 15; }
int GetColor() { return state.colour; }

// The mask goes to the surface, the thickness stays here for DrawLine; a thickness of 2 becomes
// NormWidth.
void SetLineStyle(int style, std::uint16_t pattern, int thickness) {
    Surf().setLineStyle(StyleMask(style, pattern));
    state.thickness = thickness == ThickWidth ? ThickWidth : NormWidth;
}

void MoveTo(int x, int y) { Surf().moveTo(x, y); }
void MoveRel(int dx, int dy) {
    win::Point p = Surf().position();
    Surf().moveTo(p.x + dx, p.y + dy);
}
// The pen is set to the end point explicitly, since the last strip of a thick line ends one pixel
// beside it.
void LineTo(int x, int y) {
    win::Point p = Surf().position();
    DrawLine(p.x, p.y, x, y);
    Surf().moveTo(x, y);
}
void LineRel(int dx, int dy) {
    win::Point p = Surf().position();
    LineTo(p.x + dx, p.y + dy);
}
void Line(int x1, int y1, int x2, int y2) {
    win::Point p = Surf().position();
    DrawLine(x1, y1, x2, y2);
    Surf().moveTo(p.x, p.y);
}
int GetX() { return Surf().position().x; }
int GetY() { return Surf().position().y; }

void Rectangle(int x1, int y1, int x2, int y2) {
    Line(x1, y1, x2, y1);
    Line(x2, y1, x2, y2);
    Line(x2, y2, x1, y2);
    Line(x1, y2, x1, y1);
}

// The ellipse gets the corners of the enclosing square: radius 10 at (100,50) gives (90,40) and
// (110,60). The thickness plays no part.
void Circle(int x, int y, int radius) {
    win::Surface& s = Surf();
    std::lock_guard lock(s.lock());
    s.setColour(state.colour);
    s.ellipse(x - radius, y - radius, x + radius, y + radius, false);
}

// The font number is only recorded, as OutTextXY draws with the built-in font whatever it is. A
// size below 1 becomes 1, which keeps the text's box from shrinking to nothing.
void SetTextStyle(int font, int direction, int charsize) {
    state.text.font = font;
    state.text.direction = direction == VertDir ? VertDir : HorizDir;
    state.text.charsize = charsize < 1 ? 1 : charsize;
}

void SetTextJustify(int horiz, int vert) {
    state.text.horiz = horiz;
    state.text.vert = vert;
}

TextSettingsType GetTextSettings() { return state.text; }

// Measured along the text in either direction, one byte a character: 5 characters at size 2 give
// 80 pixels.
int TextWidth(std::string_view text) {
    return static_cast<int>(text.size()) * kGlyph * state.text.charsize;
}
int TextHeight(std::string_view) { return kGlyph * state.text.charsize; }

void OutTextXY(int x, int y, std::string_view text) {
    const int size = state.text.charsize;
    const int along = TextWidth(text), across = TextHeight(text);
    const bool vertical = state.text.direction == VertDir;
    // The corner of the text's box from the justification: across the text for a vertical
    // text's horizontal justification, along it for its vertical one.
    const int w = vertical ? across : along, h = vertical ? along : across;
    // With a width of 24 and x = 100 the box starts at 88 when centred, 76 when right-justified
    // and 100 otherwise.
    int x0 = state.text.horiz == CenterText ? x - w / 2 : state.text.horiz == RightText ? x - w : x;
    int y0 = state.text.vert == CenterText ? y - h / 2 : state.text.vert == BottomText ? y - h : y;

    // The built-in font's glyphs are those of the screen font's 8 x 8 cell (code page 850).
    const std::string oem = rt::utf8_to_cp850(rt::cp437_to_utf8(text));
    win::Surface& s = Surf();
    std::lock_guard lock(s.lock());
    for (size_t i = 0; i < oem.size(); ++i) {
        // The cast keeps codes above 127 from becoming negative indexes into the font.
        const auto ch = static_cast<std::uint8_t>(oem[i]);
        for (int gy = 0; gy < kGlyph; ++gy)
            for (int gx = 0; gx < kGlyph; ++gx) {
                // Clear bits are skipped, so the text leaves the background between its strokes as
                // it was.
                if (!(kBuiltinFont[ch][gy] & (0x80u >> gx))) continue;
                for (int sy = 0; sy < size; ++sy)
                    for (int sx = 0; sx < size; ++sx) {
                        // For the second character at size 2, gx = 3 and sx = 1 give 16 + 6 + 1 =
                        // 23. A vertical text counts this from the bottom of its box upwards.
                        const int a =
                            static_cast<int>(i) * kGlyph * size + gx * size + sx;  // along the text
                        const int c = gy * size + sy;                              // across it
                        if (vertical)
                            s.setPixel(x0 + c, y0 + along - 1 - a, state.colour);
                        else
                            s.setPixel(x0 + a, y0 + c, state.colour);
                    }
            }
    }
}

void OutText(std::string_view text) {
    win::Point p = Surf().position();
    OutTextXY(p.x, p.y, text);
    // In the other settings the pen stays, so a second call starts from the same point.
    if (state.text.direction == HorizDir && state.text.horiz == LeftText)
        Surf().moveTo(p.x + TextWidth(text), p.y);
}

// Mouse, timer and menu events that arrive during the wait are taken from the queue and dropped.
int GetChar() {
    auto& events = win::programWindow().events();
    for (;;) {
        auto event = events.wait();
        if (!event) continue;
        if (event->kind == win::EventKind::Key) return event->key.character;
        if (event->kind == win::EventKind::Close) return 27;
    }
}

}  // namespace dos::bgi
