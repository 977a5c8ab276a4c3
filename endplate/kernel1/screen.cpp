// The screen picture of the 1.1 kernel and the registration of its screen driver. The plate
// is drawn to scale (two thirds of the screen height), the section on it, the holes at w3 and
// w3 + w2 from the edges, the heights dimensioned on the left and right, the widths above and
// below; then the program waits for Enter.
#include <cmath>
#include <vector>

#include "endplate/kernel1/kernel1.h"
#include "endplate/kernel1/screen.h"
#include "endplate/text_file.h"
#include "platform/dos/bgi_graphics.h"

namespace endplate {
namespace {

namespace bgi = dos::bgi;

int Px(double x) { return static_cast<int>(std::trunc(x)); }

}  // namespace

TPlateScreenScale PlateScreenScale(int xs, int ys, const TProfil& pr, const TLochBild& lb,
                                   double dn) {
    TPlateScreenScale s;
    s.sy = static_cast<double>(2 * ys) / 3 / lb.hp;
    s.sx = (static_cast<double>(xs) / ys) * 18 / 25 * s.sy;
    s.mx = xs / 21;
    s.my = ys / 16;
    s.H = Px(lb.hp * s.sy);
    s.W = Px(lb.bp * s.sx);
    s.ph = Px(pr.h * s.sy);
    s.pt1 = Px(pr.t1 * s.sy);
    s.pt2 = Px(pr.t2 * s.sy);
    s.pb1 = Px(pr.b1 * s.sx);
    s.pb2 = Px(pr.b2 * s.sx);
    s.ps = Px(pr.s * s.sx);
    s.w1p = Px(lb.w1 * s.sx);
    s.w2p = Px(lb.w2 * s.sx);
    s.w3p = Px(lb.w3 * s.sx);
    s.r = Px((dn + 2) / 2 * s.sx);
    s.x0 = Px((xs - s.W) / 2.0);
    s.y0 = Px((ys - s.H) / 2.0);
    return s;
}

std::string DimensionLabel(double value) {
    const int width = value < 100 ? 2 : value < 1000 ? 3 : 4;
    return FmtR(value, width, 0);
}

void DrawDimension(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t d, int16_t vertical,
                   double value) {
    const std::string text = DimensionLabel(value);
    const int e = d < 0 ? -5 : 5;
    if (vertical == 1) {
        bgi::SetTextJustify(d < 0 ? bgi::RightText : bgi::LeftText, bgi::CenterText);
        bgi::Line(x1, y1, x1 + d + e, y1);
        bgi::Line(x2, y2, x1 + d + e, y2);
        bgi::Line(x1 + d, y1, x1 + d, y2);
        bgi::Circle(x1 + d, y1, 2);
        bgi::Circle(x1 + d, y2, 2);
        bgi::OutTextXY(x1 + d + e, (y1 + y2) / 2, text);
    } else if (vertical == 0) {
        bgi::SetTextJustify(bgi::CenterText, d < 0 ? bgi::BottomText : bgi::TopText);
        bgi::Line(x1, y1, x1, y1 + d + e);
        bgi::Line(x2, y1, x2, y2 + d + e);
        bgi::Line(x1, y1 + d, x2, y1 + d);
        bgi::Circle(x1, y1 + d, 2);
        bgi::Circle(x2, y1 + d, 2);
        bgi::OutTextXY((x1 + x2) / 2, y1 + d + e, text);
    }
}

void DrawPlateScreen(const TProfil& pr_in, const TLochBild& lb_in, double dn, double dp,
                     int16_t buendig, int16_t reihe, int16_t oben, uint8_t zugzone) {
    const TProfil pr = pr_in;
    const TLochBild lb = lb_in;
    // 1. The adapter: this machine's screen is VGA, 640 x 480; a start that fails draws nothing.
    int driver = 0, mode = 0;
    bgi::DetectGraph(driver, mode);
    const int xs = 640, ys = 480;
    if (!(lb.hp > 0)) return;

    auto drawing = [&] {
        // 2. Scale and vertical layout.
        const TPlateScreenScale s = PlateScreenScale(xs, ys, pr, lb, dn);
        double T = 0, A = 0, d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0;
        if (buendig == 1) {
            T = lb.u, A = lb.a2, d1 = lb.e4, d2 = lb.e3, d3 = lb.e5;
        } else if (oben == 0) {
            T = lb.u, A = lb.a3, d1 = lb.e4, d2 = lb.e3, d3 = lb.e2, d4 = lb.e1;
        } else if (oben == 1) {
            T = lb.e1 + lb.a1, A = -lb.a1, d1 = lb.e1, d2 = lb.e2, d3 = lb.e3, d4 = lb.e4;
        } else if (zugzone == Unten) {
            T = lb.e1 + lb.a1, A = -lb.a1, d1 = lb.e1, d2 = lb.e6, d3 = lb.e3, d4 = lb.e2,
            d5 = lb.e1;
        } else {
            T = lb.e1 + lb.a1, A = -lb.a1, d1 = lb.e1, d2 = lb.e2, d3 = lb.e3, d4 = lb.e6,
            d5 = lb.e1;
        }
        const int Tp = Px(T * s.sy), Ap = Px(A * s.sy);
        const int d1p = Px(d1 * s.sy), d2p = Px(d2 * s.sy), d3p = Px(d3 * s.sy),
                  d4p = Px(d4 * s.sy);
        const int x0 = s.x0, y0 = s.y0, W = s.W, H = s.H;
        auto dim = [](int x1, int y1, int x2, int y2, int d, int vertical, double value) {
            DrawDimension(static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                          static_cast<int16_t>(x2), static_cast<int16_t>(y2),
                          static_cast<int16_t>(d), static_cast<int16_t>(vertical), value);
        };

        // 3. Labels.
        bgi::SetTextJustify(bgi::LeftText, bgi::TopText);
        bgi::OutTextXY(0, 0, "M " + FmtR(dn, 2, 0) + "  10.9");
        bgi::OutTextXY(0, 25, "t= " + FmtR(dp, 2, 0) + " mm");
        // 4. The plate and its height.
        bgi::Rectangle(x0, y0, x0 + W, y0 + H);
        dim(x0 - 3, y0, x0 - 3, y0 + H, -3 * s.mx, 1, lb.hp);
        // 5. The section as one outline.
        const int xsec = x0 + (W - s.pb1) / 2, ysec = y0 + Tp;
        const int q1 = (s.pb1 - s.ps) / 2, q2 = (s.pb2 - s.ps) / 2, web = s.ph - s.pt1 - s.pt2;
        bgi::MoveTo(xsec, ysec);
        bgi::LineRel(s.pb1, 0);
        bgi::LineRel(0, s.pt1);
        bgi::LineRel(-q1, 0);
        bgi::LineRel(0, web);
        bgi::LineRel(q2, 0);
        bgi::LineRel(0, s.pt2);
        bgi::LineRel(-s.pb2, 0);
        bgi::LineRel(0, -s.pt2);
        bgi::LineRel(q2, 0);
        bgi::LineRel(0, -web);
        bgi::LineTo(xsec, ysec + s.pt1);
        bgi::LineTo(xsec, ysec);
        // 6.-8. Holes in their rows, the row distances on the left.
        const int row1 = y0 + d1p, row2 = row1 + d2p, row3 = row2 + d3p, row4 = row3 + d4p;
        std::vector<int> rows = {row1, row2};
        if (buendig == 0) rows.push_back(row3);
        if (buendig == 0 && oben == 2) rows.push_back(row4);
        for (int y : rows) {
            bgi::Circle(x0 + s.w3p, y, s.r);
            bgi::Circle(x0 + W - s.w3p, y, s.r);
            if (reihe == 1) {
                bgi::Circle(x0 + s.w3p + s.w2p, y, s.r);
                bgi::Circle(x0 + W - s.w3p - s.w2p, y, s.r);
            }
        }
        dim(x0 - 3, y0, x0 - 3, row1, -s.mx, 1, d1);
        dim(x0 - 3, row1, x0 - 3, row2, -s.mx, 1, d2);
        dim(x0 - 3, row2, x0 - 3, buendig == 1 ? y0 + H : row3, -s.mx, 1, d3);
        if (buendig == 0 && oben != 2) dim(x0 - 3, row3, x0 - 3, y0 + H, -s.mx, 1, d4);
        if (buendig == 0 && oben == 2) {
            dim(x0 - 3, row3, x0 - 3, row4, -s.mx, 1, d4);
            dim(x0 - 3, row4, x0 - 3, y0 + H, -s.mx, 1, d5);
        }
        // 9. Widths: the plate above, the chain of hole distances below.
        dim(x0, y0 - 3, x0 + W, y0 - 3, -s.my, 0, lb.bp);
        std::vector<std::pair<int, double>> chain = {
            {s.w3p, lb.w3}, {s.w1p, lb.w1}, {s.w3p, lb.w3}};
        if (reihe == 1)
            chain = {
                {s.w3p, lb.w3}, {s.w2p, lb.w2}, {s.w1p, lb.w1}, {s.w2p, lb.w2}, {s.w3p, lb.w3}};
        int x = x0;
        for (size_t i = 0; i < chain.size(); ++i) {
            const int to = i + 1 == chain.size() ? x0 + W : x + chain[i].first;
            dim(x, y0 + H + 3, to, y0 + H + 3, s.my, 0, chain[i].second);
            x = to;
        }
        // 10. From the top of the section, on the right.
        dim(x0 + W + 3, y0 + Tp, x0 + W + 3, y0 + Tp + Ap, s.mx, 1, std::fabs(A));
        // 11. Until a line of input ends with Enter (a closed window ends it too).
        for (int ch = bgi::GetChar(); ch != 13 && ch != 27; ch = bgi::GetChar()) {}
    };
    bgi::GraphicsSession(driver, mode, drawing);
}

void ShowScreenGraphic() {
    const UVarSP& m = uvarsp;
    if (uvarv1.Grafik != 1 || m.Schr_art < 1 || m.Schr_art > 8) return;
    DrawPlateScreen(m.Pr, m.LB, Schraube.DN[m.Schr_art], m.dp, static_cast<int16_t>(m.Buendig),
                    static_cast<int16_t>(m.Reihe), static_cast<int16_t>(m.Oben), m.ZugZone);
}

void RegisterEgaVgaDriver() {
    // The screen driver is part of the graphics layer and always present, so registering it
    // cannot fail and the line "SCHEISSE IS" for a failed registration is never due.
}

}  // namespace endplate
