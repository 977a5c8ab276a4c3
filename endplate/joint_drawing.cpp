// The drawing of the joint: device set-up, model-to-pixel transform, dimension lines and
// the drawing itself. Model coordinates are millimetres, x from the plate's vertical centre
// line to the right, y from the plate's top edge (a welded splice: the section's top)
// downwards; pixels grow to the right and downwards. White outlines, red dimension lines
// and leaders, light grey texts.
#include "endplate/joint_drawing.h"

#include <cmath>

#include "endplate/model.h"
#include "endplate/text437.h"
#include "endplate/text_file.h"
#include "platform/dos/bgi_graphics.h"

namespace endplate {

UGrafic ugrafic;

namespace {

namespace bgi = dos::bgi;

constexpr int kWhite = 15, kRed = 4, kLightGrey = 7;

int graph_driver = bgi::VGA, graph_mode = bgi::VGAHi;

int16_t Round(double v) { return static_cast<int16_t>(std::lround(v)); }

// Writes the weld size a with the fillet-weld symbol behind it, left or right of the point;
// the result is the width taken.
int DrawWeldMark(int px, int py, bool left, double a) {
    const std::string text = RealToStr(a, 1, 1);
    const int h = bgi::TextHeight("T");
    const int w = bgi::TextWidth(text) + 2 * h;
    const int colour = bgi::GetColor();
    const int x = left ? px - w : px;
    bgi::SetColor(kLightGrey);
    bgi::SetTextJustify(bgi::LeftText, bgi::BottomText);
    bgi::OutTextXY(x, py - 5, text);
    bgi::MoveTo(x + bgi::TextWidth(text) + h, py);
    bgi::LineRel(h, 0);
    bgi::LineRel(-h, -h);
    bgi::LineRel(0, h);
    bgi::SetColor(colour);
    bgi::MoveTo(px, py);
    return w;
}

// A label: the text underlined in red from (x, y), to the right or to the left.
void Label(int x, int y, bool leftward, const std::string& text) {
    const int tw = bgi::TextWidth(text);
    const int x0 = leftward ? x - tw : x;
    bgi::SetColor(kRed);
    bgi::Line(x0, y, x0 + tw, y);
    bgi::SetColor(kLightGrey);
    bgi::SetTextJustify(bgi::LeftText, bgi::BottomText);
    bgi::OutTextXY(x0, y - 5, text);
}

// A leader: a small circle at the model point and a red line to the pixel (x, y).
void Leader(double mx, double my, int x, int y) {
    bgi::SetColor(kRed);
    bgi::SetLineStyle(bgi::SolidLn, 0, bgi::NormWidth);
    bgi::Circle(xRToP(mx), yRToP(my), 2);
    bgi::Line(xRToP(mx), yRToP(my), x, y);
}

void Hole(double x, double y, int r) {
    bgi::SetColor(kWhite);
    bgi::Circle(xRToP(x), yRToP(y), r);
}

std::string Dim(double v) { return RealToStr(v, 2, 1); }

void Draw() {
    const UVarSP& m = uvarsp;
    const TLochBild& lb = m.LB;
    const bool plate = m.Platte_Naht == Platte;
    UGrafic& g = ugrafic;

    // 2. Fit the joint into two thirds of the screen.
    const int X = bgi::GetMaxX(), Y = bgi::GetMaxY();
    double W = UMath::Max(m.Pr.b1, m.Pr.b2), H = m.Pr.h;
    if (plate) {
        W = UMath::Max(W, lb.bp);
        H = UMath::Max(m.Pr.h, lb.hp);
    }
    const double scale = UMath::Min((2.0 * X / 3.0) / W, (2.0 * Y / 3.0) / H);
    const double Hp = plate ? lb.hp : m.Pr.h;
    SetGraphOutPut(
        static_cast<int16_t>(X / 2 - X / 12),
        static_cast<int16_t>((Y - static_cast<int>(std::trunc(Hp * scale))) / 2 + Y / 12), scale);
    bgi::SetTextStyle(g.UserFont, bgi::HorizDir, g.UserFontSize);

    // 3. Vertical layout: top of the section T, the distance A dimensioned on the left, and
    // the distances d1 to d5 of the hole rows, each from the one before.
    double T = 0, A = 0, d[6] = {0, 0, 0, 0, 0, 0};
    if (plate) {
        if (m.Buendig == 1) {
            T = lb.u, A = lb.a2, d[1] = lb.e4, d[2] = lb.e3, d[3] = lb.e5;
        } else if (m.Oben == 0) {
            T = lb.u, A = lb.a3, d[1] = lb.e4, d[2] = lb.e3, d[3] = lb.e2, d[4] = lb.e1;
        } else if (m.Oben == 1) {
            T = lb.e1 + lb.a1, A = lb.a2, d[1] = lb.e1, d[2] = lb.e2, d[3] = lb.e3, d[4] = lb.e4;
        } else if (m.ZugZone == Oben_) {
            T = lb.e1 + lb.a1, A = lb.a2, d[1] = lb.e1, d[2] = lb.e2, d[3] = lb.e3, d[4] = lb.e6,
            d[5] = lb.e1;
        } else {
            // Bolts at both ends with the tension zone below (and any other zone): the layout of
            // the tension zone below.
            T = lb.e1 + lb.a1, A = lb.a3, d[1] = lb.e1, d[2] = lb.e6, d[3] = lb.e3, d[4] = lb.e2,
            d[5] = lb.e1;
        }
    }
    const int bolt = m.Schr_art <= 8 ? m.Schr_art : 0;
    const int r = RToP((Schraube.DN[bolt] + 2.0) / 2);

    // 4. The plate with its height, the distance A and its width.
    if (plate) {
        bgi::SetColor(kWhite);
        bgi::SetLineStyle(bgi::SolidLn, 0, g.UserLineWidth);
        bgi::Rectangle(xRToP(-lb.bp / 2), yRToP(0), xRToP(lb.bp / 2), yRToP(lb.hp));
        VBem(lb.bp / 2, 0, lb.hp, 90, Dim(lb.hp));
        VBem(-lb.bp / 2, T, A, -50, Dim(A));
        HBem(-lb.bp / 2, 0, lb.bp, -90, Dim(lb.bp));
    }

    // 5. The section as one closed outline.
    {
        bgi::SetColor(kWhite);
        bgi::SetLineStyle(bgi::SolidLn, 0, g.UserLineWidth);
        const int b1 = RToP(m.Pr.b1), b2 = RToP(m.Pr.b2), h = RToP(m.Pr.h), s = RToP(m.Pr.s);
        const int t1 = RToP(m.Pr.t1), t2 = RToP(m.Pr.t2);
        bgi::MoveTo(g.GraphOffsetX - b1 / 2, g.GraphOffsetY + RToP(T));
        bgi::LineRel(b1, 0);
        bgi::LineRel(0, t1);
        bgi::LineRel(-(b1 - s) / 2, 0);
        bgi::LineRel(0, h - t1 - t2);
        bgi::LineRel((b2 - s) / 2, 0);
        bgi::LineRel(0, t2);
        bgi::LineRel(-b2, 0);
        bgi::LineRel(0, -t2);
        bgi::LineRel((b2 - s) / 2, 0);
        bgi::LineRel(0, -(h - t1 - t2));
        bgi::LineRel(-(b1 - s) / 2, 0);
        bgi::LineRel(0, -t1);
    }

    if (plate) {
        // 6. Holes and their dimensions.
        const bool four = m.Reihe == 1;
        const double outer = lb.bp / 2 - lb.w3;
        auto row = [&](double y) {
            Hole(-lb.w1 / 2, y, r);
            Hole(lb.w1 / 2, y, r);
            if (four) {
                Hole(-outer, y, r);
                Hole(outer, y, r);
            }
        };
        row(d[1]);
        row(d[1] + d[2]);
        VBem(lb.bp / 2, 0, d[1], 50, Dim(d[1]));
        VBem(lb.bp / 2, d[1], d[2], 50, Dim(d[2]));
        VBem(lb.bp / 2, d[1] + d[2], d[3], 50, Dim(d[3]));
        HBem(-lb.w1 / 2, 0, lb.w1, -50, Dim(lb.w1));
        HBem(-lb.bp / 2, 0, lb.w3, -50, Dim(lb.w3));
        HBem(lb.bp / 2 - lb.w3, 0, lb.w3, -50, Dim(lb.w3));
        if (four) {
            g.VertPosition = GP_unten;
            HBem(-(lb.w1 / 2 + lb.w2), 0, lb.w2, -50, Dim(lb.w2));
            g.VertPosition = GP_unten;
            HBem(lb.w1 / 2, 0, lb.w2, -50, Dim(lb.w2));
        }
        if (m.Buendig == 0) {
            const double y3 = d[1] + d[2] + d[3];
            row(y3);
            VBem(lb.bp / 2, y3, d[4], 50, Dim(d[4]));
            if (m.Oben == 2) {
                const double y4 = y3 + d[4];
                row(y4);
                VBem(lb.bp / 2, y4, d[5], 50, Dim(d[5]));
            }
        }

        // 7. Labels of plate and bolts.
        const int top = yRToP(0);
        Leader(lb.bp / 2 - lb.w3 / 4, T / 2, xRToP(lb.bp / 2 - lb.w3 / 4) + RToP(lb.bp / 2),
               top - 50);
        Label(xRToP(lb.bp / 2 - lb.w3 / 4) + RToP(lb.bp / 2), top - 50, false,
              RealToStr(m.dp, 1, 1) + " x " + RealToStr(lb.bp, 1, 1) + " x " +
                  RealToStr(lb.hp, 1, 1));
        const int bx = xRToP(-lb.bp / 2) - 50, by = yRToP(T + m.Pr.h / 2);
        Leader(-lb.bp / 2 + lb.w3, T + A, bx, by);
        Label(bx, by, true, "M" + RealToStr(Schraube.DN[bolt], 2, 0) + " - 10.9");
        const std::string dl = "dl = " + RealToStr(m.dl, 2, 1);
        bgi::SetColor(kLightGrey);
        bgi::SetTextJustify(bgi::LeftText, bgi::TopText);
        bgi::OutTextXY(bx - bgi::TextWidth("M" + RealToStr(Schraube.DN[bolt], 2, 0) + " - 10.9"),
                       by + 5, dl);
    }

    // 8. The section's label.
    {
        std::string name = m.Pr.Name;
        if (m.Profil != Norm && name.empty())
            name = Utf8To437(m.Pr.r == 0 ? "Blechträger" : "Walzprofil");
        const int x = xRToP(lb.bp / 2) + 50, y = yRToP(0) - 90;
        Leader(m.Pr.b1 / 4, T + m.Pr.t1 / 2, x, y);
        Label(x, y, false, name);
    }

    // 9. The welds: both flange welds with leaders, the web weld beside the web.
    {
        const int x = xRToP(-lb.bp / 2) - 50;
        int y = yRToP(0) - 50;
        Leader(-m.Pr.b1 / 4, T, x, y);
        int w = DrawWeldMark(x, y, true, m.af1);
        bgi::SetColor(kRed);
        bgi::Line(x - w, y, x, y);
        y = yRToP(T + m.Pr.h - m.Pr.t2) - 50;
        Leader(-m.Pr.b2 / 4, T + m.Pr.h - m.Pr.t2, x, y);
        w = DrawWeldMark(x, y, true, m.af2);
        bgi::SetColor(kRed);
        bgi::Line(x - w, y, x, y);
        DrawWeldMark(xRToP(2 * m.Pr.s), yRToP(T + m.Pr.h / 2), false, m.as);
    }

    // 10. Wait for a key; the session closes the graphics mode.
    GetChar();
}

}  // namespace

std::string RealToStr(double value, int width, int decimals) {
    std::string s = FmtR(value, width, decimals);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

int16_t InitGraphToDevice(TDevice) {
    int driver = 0, mode = 0;
    bgi::DetectGraph(driver, mode);
    switch (driver) {
        case bgi::EGA:
            mode = bgi::EGAHi;
            break;
        case bgi::EGA64:
            mode = bgi::EGA64Hi;
            break;
        case bgi::EGAMONO:
            mode = bgi::EGAMonoHi;
            break;
        case bgi::VGA:
            mode = bgi::VGAHi;
            break;
        default:
            return 1;
    }
    graph_driver = driver;
    graph_mode = mode;
    return 0;
}

void SetGraphOutPut(int16_t offset_x, int16_t offset_y, double scale) {
    ugrafic.GraphOffsetX = offset_x;
    ugrafic.GraphOffsetY = offset_y;
    ugrafic.GraphScale = scale;
}

int16_t xRToP(double x) {
    return static_cast<int16_t>(ugrafic.GraphOffsetX + Round(x * ugrafic.GraphScale));
}
int16_t yRToP(double y) {
    return static_cast<int16_t>(ugrafic.GraphOffsetY + Round(y * ugrafic.GraphScale));
}
int16_t RToP(double length) { return Round(length * ugrafic.GraphScale); }

void HBem(double x, double y, double length, int16_t d, const std::string& text) {
    const int X1 = xRToP(x), X2 = xRToP(x + length), Y = yRToP(y), s = d > 0 ? 1 : -1;
    const bgi::TextSettingsType saved = bgi::GetTextSettings();
    bgi::SetColor(kRed);
    bgi::SetLineStyle(bgi::SolidLn, 0, bgi::NormWidth);
    bgi::Line(X1 - 5, Y + d, X2 + 5, Y + d);
    bgi::Line(X1, Y + 5 * s, X1, Y + d + 5 * s);
    bgi::Line(X2, Y + 5 * s, X2, Y + d + 5 * s);
    for (int X : {X1, X2}) bgi::Line(X + 5, Y + d - 5, X - 5, Y + d + 5);
    bgi::SetColor(kLightGrey);
    const int xm = X1 + RToP(length) / 2;
    if (ugrafic.VertPosition == GP_unten) {
        bgi::SetTextJustify(bgi::CenterText, bgi::TopText);
        bgi::OutTextXY(xm, Y + d + 5, text);
    } else {
        bgi::SetTextJustify(bgi::CenterText, bgi::BottomText);
        bgi::OutTextXY(xm, Y + d - 5, text);
    }
    ugrafic.HorzPosition = Mitte;
    ugrafic.VertPosition = GP_oben;
    bgi::SetTextJustify(saved.horiz, saved.vert);
}

void VBem(double x, double y, double length, int16_t d, const std::string& text) {
    const int X = xRToP(x), Y1 = yRToP(y), Y2 = yRToP(y + length), s = d > 0 ? 1 : -1;
    const bgi::TextSettingsType saved = bgi::GetTextSettings();
    bgi::SetColor(kRed);
    bgi::SetLineStyle(bgi::SolidLn, 0, bgi::NormWidth);
    bgi::Line(X + d, Y1 - 5, X + d, Y2 + 5);
    bgi::Line(X + 5 * s, Y1, X + d + 5 * s, Y1);
    bgi::Line(X + 5 * s, Y2, X + d + 5 * s, Y2);
    for (int Y : {Y1, Y2}) bgi::Line(X + d - 5, Y - 5, X + d + 5, Y + 5);
    bgi::SetColor(kLightGrey);
    bgi::SetTextStyle(saved.font, bgi::VertDir, saved.charsize);
    bgi::SetTextJustify(bgi::RightText, bgi::CenterText);
    const int ym = Y1 + RToP(length) / 2;
    if (ugrafic.VertPosition == GP_unten)
        bgi::OutTextXY(X + d + 5 + bgi::TextHeight("1"), ym, text);
    else
        bgi::OutTextXY(X + d - 5, ym, text);
    bgi::SetTextStyle(saved.font, bgi::HorizDir, saved.charsize);
    ugrafic.HorzPosition = Mitte;
    ugrafic.VertPosition = GP_oben;
    bgi::SetTextJustify(saved.horiz, saved.vert);
}

int GetChar() { return bgi::GetChar(); }

int16_t Zeichnen(TDevice device) {
    // 1. The device.
    const int16_t ready = InitGraphToDevice(device);
    if (ready != 0) return ready;
    // A joint without a positive width or height cannot be scaled: nothing is drawn.
    const UVarSP& m = uvarsp;
    double W = UMath::Max(m.Pr.b1, m.Pr.b2), H = m.Pr.h;
    if (m.Platte_Naht == Platte) {
        W = UMath::Max(W, m.LB.bp);
        H = UMath::Max(H, m.LB.hp);
    }
    if (!(W > 0) || !(H > 0)) return 2;
    return static_cast<int16_t>(bgi::GraphicsSession(graph_driver, graph_mode, Draw));
}

}  // namespace endplate
