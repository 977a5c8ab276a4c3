// The result drawing of one row: title, axis symbol, the section outline with its openings,
// dimension lines and corner numbers, the corner table of a polygon, the reinforcement result and
// its legend, the point S and the zero line of the strain plane with its plus and minus signs.
// Everything is drawn in page units of the 240 x 180 metafile page, y upward.
#include "rc/listing/result_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/metcom.h"
#include "lib/project/file_opener.h"
#include "lib/project/listing_control.h"
#include "rc/listing/listing_tables.h"
#include "rc/listing/result_lookup.h"
#include "rc/listing/result_picture_files.h"
#include "rc/listing/result_pictures.h"
#include "rc/listing/result_store.h"
#include "rc/section/dimension_lines.h"
#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"
#include "rc/section/section_outlines.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/format.h"

using namespace rclisting;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.2831853f;
constexpr int kList = kOutlineListLimit;
// The scale of a section whose outline box has no extent, page units per metre.
constexpr float kFixedScale = 100.0f;

struct Pt {
    float x = 0, y = 0;
};

Pt Along(Pt p, float d, float a) { return {p.x + d * std::cos(a), p.y + d * std::sin(a)}; }
Pt Mid(Pt a, Pt b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

float Direction(Pt a, Pt b) {
    float angle = 0;
    Zisuhl(a.x, a.y, b.x, b.y, angle);
    return angle;
}

// A text drawn from (x, y).
void Text(float x, float y, const std::string& text) {
    Mmove(x, y);
    Mcplot(text, static_cast<int>(text.size()), 0, "", 0);
}

void Line2(Pt a, Pt b) {
    const float x[2] = {a.x, b.x}, y[2] = {a.y, b.y};
    Mline(x, y, 2);
}

void Circle(float step, Pt c, float r) { Mcirc(step, c.x, c.y, r, r, 0, kTwoPi, 0); }

std::string Format(std::string_view format, const std::vector<rt::FormatValue>& values) {
    std::string out;
    if (rt::format_text(format, values, out) != rt::kIoOk) out.clear();
    return out;
}

// Writes text into the buffer from column col (1-based), without touching the rest.
void Place(std::string& buffer, int col, const std::string& text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::size_t at = static_cast<std::size_t>(col - 1) + k;
        if (at < buffer.size()) buffer[at] = text[k];
    }
}

std::string MaskLine(int k) {
    char t[80];
    msktxt(t, k);
    return std::string(t, 80);
}

std::string Trimmed(std::string s) {
    const std::size_t n = s.find_last_not_of(' ');
    s.resize(n == std::string::npos ? 0 : n + 1);
    return s;
}

// The steel name of slot k (1 or 2) from mask 24: the user's name for code 4, else text code + 9.
std::string PictureSteel(int k) {
    const int code = sbcom.steelCode[k - 1];
    if (code == 4) return std::string(sbcom.userSteelName[k - 1], 14);
    return MaskLine(code + 9).substr(0, 14);
}

// ---- Legend of the reinforcement ------------------------------------------------------------

struct Legend {
    float LX = 0, LY = 0, f = 1;
    // n is the next label number and L the next legend line. They run on over the entries of the
    // cut and part at a sum line, which takes a line but no number. q counts the lines of the
    // current pair in the regular-section form.
    int n = 1, L = 1, q = 0;
    // The two areas that decide on a footnote: with a positive moment E belongs to the entry with
    // the smaller z and F to the other, with a negative moment the other way round.
    float E = 0, F = 0;
    std::string kept[2];
    int r = 0;
    bool design = false;
};

float LegendX(const Legend& g, int L) {
    const float e = g.f + 0.2f;
    return g.LX + static_cast<float>((L - 1) / 33) * 0.8f * e * 20 * 2.54f;
}
float LegendY(const Legend& g, int L) {
    const float e = g.f + 0.2f;
    const int k = (L - 1) / 33;
    return g.LY - 0.8f * e * 3.302f * static_cast<float>(L - 33 * k);
}

void DrawFootnotes(const Legend& g, int mark) {
    static const char* const kOne[4] = {
        "* - DIN 1045, Absch. 17.2.3 nicht erfüllt.", "    Bitte als symmetrisch bewehrten       ",
        "    Querschnitt mit Standardverfahren     ", "    bemessen!                             "};
    static const char* const kTwo[3] = {"** - Es ist überdimensionierter           ",
                                        "     Querschnitt                          ",
                                        "     Minimalbewehrung eingesetz!          "};
    const int lines = mark == 1 ? 4 : 3;
    // g.L is still the line of the pair's second entry, since the caller advances it afterwards;
    // the note starts two lines below it and leaves one line empty.
    for (int k = 0; k < lines; ++k)
        Text(LegendX(g, g.L) - 22, LegendY(g, g.L + 2 + k), rt::oem(mark == 1 ? kOne[k] : kTwo[k]));
}

// The number label at (px, py) and legend line L of entry b; mode 1 a bar, 2 a line
// reinforcement, 0 the sum line of a circular arrangement. value: the sum in mode 0; out the
// area shown in modes 1 and 2.
void ReinforcementResultTable(float px, float py, Legend& g, int idx, int b, int mode,
                              float& value) {
    const float e = g.f + 0.2f;
    const ReinforcementEntry& entry = sbcom.entry(b);
    const int kind = RoundCode(entry.B(2));
    const bool noForces = RowWithoutForces(g.r);
    Mpen(1);
    if (mode != 0) {
        Mcsize(e, e, 0);
        std::string label = Format(g.n <= 9 ? "(I1)" : g.n < 100 ? "(I2)" : "(I3)", {g.n});
        label.resize(3, ' ');
        Text(px, py, label);
    }
    Mcsize(0.8f * e, 0.8f * e, 0);
    std::string line(20, ' ');
    if (mode == 0) {
        Place(line, 1, kind == 4 ? "G-Sum=" : "R-Sum=");
        Place(line, 7, Format("(F6.2)", {noForces ? 0.0f : value}));
    } else {
        float area = 0;
        if (g.design) {
            // The stored area is scaled by 10000, 0.0005 giving 5.00, and doubled for kind 4. A
            // row without forces shows 0 whatever the store holds. idx counts from 1, and an index
            // outside the store counts as 0.
            const float stored = idx >= 1 && idx <= kResultStoreWords ? stbres.A[idx - 1] : 0.0f;
            area = noForces ? 0.0f : stored * 10000 * (kind == 4 ? 2.0f : 1.0f);
        } else {
            area = entry.B(12);
            const int cut = static_cast<int>(entry.B(1) + 0.001f);
            const int s = cut >= 1 && cut <= kMaxCuts
                              ? static_cast<int>(sbcom.row(sbcom.firstRow[cut - 1]).R(1) + 0.0001f)
                              : 0;
            const int t = SectionTypeOf(s);
            if ((kind == 4 || kind == 5) && (t == 5 || t == 6)) {
                // Round sections spread the entry's area over twelve places. Kind 4 draws six
                // bars, each for two places: an area of 24 gives 4.00 at each of six bars or, for
                // kind 5, 2.00 at each of twelve, and the sum line shows 24 again.
                area /= 12;
                if (kind == 4) area *= 2;
            }
        }
        value = area;
        Place(line, 1, Format("(I3)", {g.n}));
        Place(line, 7, Format("(F6.2)", {area}));
        if (mode == 2) Place(line, 13, "/m");
        Place(line, 15, Format("(I3)", {RoundCode(entry.B(13))}));
        if (g.design) Place(line, 18, Format("(I3)", {RoundCode(entry.B(14))}));
        if (sbcom.regularDesign == 1) {
            ++g.q;
            const float fd = ForceDivisor();
            const float Nn = RowValue(g.r, 1) / fd, Mn = RowValue(g.r, 2) / fd;
            const float z1 = sbcom.entry(1).B(7), z2 = sbcom.entry(2).B(7);
            if (Nn < 0 && Mn != 0 && (g.n == 1 || g.n == 2)) {
                // Entry 1 goes to E when it has the smaller z: with z1 = 0.05, z2 = 0.45 and a
                // positive moment, label 1 sets E and label 2 sets F. g.n must still be this
                // entry's number, so it advances after the test.
                bool toE = (z2 - z1 > 0.001f) == (g.n == 1);
                if (Mn < 0) toE = !toE;
                (toE ? g.E : g.F) = area;
            }
        }
        ++g.n;
    }
    // In the regular-section form a line is held until the second of its pair arrives, because a
    // footnote mark may have to replace the areas in both. Otherwise the line is drawn at once.
    if (sbcom.regularDesign != 1) {
        Text(LegendX(g, g.L), LegendY(g, g.L), line);
    } else if (g.q <= 1) {
        g.kept[0] = line;
        g.q = 1;
    } else {
        g.kept[1] = line;
        int mark = 0;
        if (g.E > 0 && g.F < g.E) {
            mark = 1;
            // The mark is six characters wide and covers columns 7 to 12, the field of the area,
            // so both lines of the pair show asterisks in place of their areas.
            for (std::string& k : g.kept) Place(k, 7, "   *  ");
        } else if (std::fabs(g.E) < 0.00001f && g.F < 0) {
            mark = 2;
            for (std::string& k : g.kept) Place(k, 7, "  **  ");
        }
        // L moved on when the first line was held back, so that line belongs at L - 1.
        Text(LegendX(g, g.L), LegendY(g, g.L - 1), g.kept[0]);
        Text(LegendX(g, g.L), LegendY(g, g.L), g.kept[1]);
        g.kept[0].clear();
        g.kept[1].clear();
        if (mark != 0) DrawFootnotes(g, mark);
        g.q = 0;
    }
    Mpen(4);
    // Advances for a held line too, so that a line which is drawn later still has its own place in
    // the legend.
    ++g.L;
}

}  // namespace

// ---- Reinforcement --------------------------------------------------------------------------

void Sbupv(const float* Y, const float* Z, const float* Yi, const float* Zi, int isec, int NP,
           float s, float x0, float y0, float LX, float LY, float f, float dy, float dz, int icut,
           int irow, float area, int ibar) {
    // Goes through the entries of the cut in order while g carries the label number and legend
    // line from one to the next. Y and Z are page coordinates: a closed outline whose point NP
    // repeats corner 1, or for section types 5 and 6 the centre in the first place and the radius
    // in Y[1].
    Legend g;
    g.LX = LX;
    g.LY = LY;
    g.f = f;
    g.r = sbcom.firstRow[icut - 1] + irow - 1;
    g.design = g.r >= 1 && g.r <= kMaxRows && (sbcom.row(g.r).modeWord() & 0x02) != 0;
    Mpen(4);
    const int T = SectionTypeOf(isec);
    const Pt P1{Y[0], Z[0]};
    auto corner = [&](int k) { return Pt{Y[k - 1], Z[k - 1]}; };
    const CrossSection& sec = sbcom.section(isec);
    int mark = 0;
    for (int b = 1; b <= sbcom.entryCount && b <= kMaxEntries; ++b) {
        if (EntryCut(b) != icut) continue;
        const ReinforcementEntry& e = sbcom.entry(b);
        if (mark == 0) mark = b;
        int idx = 0;
        // idx is the place in the results of the entry's first bar or line. Each further one adds
        // 1, so the drawing order below must stay the order of the stored results. Without a
        // design the areas come from the entry and idx has no effect.
        if (g.design) BarIndexInCut(ibar, b, icut, mark, isec, T, idx);
        // The mirror point M and the direction beta of the mirror lines.
        float y0r = 0, z0r = 0;
        Stbfn1(isec, y0r, z0r);
        float u = -s * y0r, v = -s * z0r, beta = 0;
        if (T == 2) {
            // The rectangle is turned about corner 1. u and v are converted to its own axes here,
            // so that mirroring can use u - s y and v - s z as for a straight section and apply
            // beta at the end.
            beta = -sec.S(9) * kDegree;
            const float rho = std::hypot(u, v);
            const float theta = Direction(P1, {P1.x + u, P1.y - v});
            u = rho * std::cos(theta - beta);
            v = -rho * std::sin(theta - beta);
        }
        const int kind = RoundCode(e.B(2));
        const int sub = RoundCode(e.B(15));
        auto place = [&](float y, float z) -> Pt {
            if (T == 2) {
                const float rho = s * std::hypot(y, z);
                float theta = 0;
                Zisuhl(0, 0, y, -z, theta);
                return Along(P1, rho, theta + beta);
            }
            // Polygon coordinates count from the section's origin, not from corner 1, so they use
            // the same shift dy, dz as the outline in Prv.
            if (T == 10) return {s * (y + dy) + x0, (dz - z) * s + y0};
            return {P1.x + s * y, P1.y - s * z};
        };
        // The mirror images of a point placed from (y, z): across the y line, the z line, both.
        auto images = [&](Pt B, float y, float z) {
            std::vector<Pt> out;
            // An image lies twice the distance to the mirror line away: with u = 50 and s y = 10
            // the bar moves by 80 to 90. The direction beta - pi/2 points down the page, along z.
            const Pt B1 = Along(B, 2 * (u - s * y), beta);
            const Pt B2 = Along(B, 2 * (v - s * z), beta - kPi / 2);
            if (sub == 1 || sub == 3) out.push_back(B1);
            if (sub == 2 || sub == 3) out.push_back(B2);
            // Kinds 1 and 3 count idx up in this order, and the legend count in Prv expects the
            // same numbers of images: one for sub 1 or 2, three for sub 3.
            if (sub == 3) out.push_back(Along(B2, 2 * (u - s * y), beta));
            return out;
        };
        float shown = 0;
        auto bar = [&](Pt B) {
            Mcirc(90, B.x, B.y, 1.0f, 1.0f, 0, kTwoPi, 0);
            ReinforcementResultTable(B.x + 1.5f, B.y, g, idx, b, 1, shown);
        };
        auto line = [&](Pt A, Pt C) {
            Line2(A, C);
            const Pt m = Mid(A, C);
            ReinforcementResultTable(m.x + 1.5f, m.y + 1.0f, g, idx, b, 2, shown);
        };
        if (kind == 1) {
            const Pt B = place(e.B(6), e.B(7));
            bar(B);
            for (const Pt& image : images(B, e.B(6), e.B(7))) {
                ++idx;
                bar(image);
            }
        } else if (kind == 2) {
            const int H = static_cast<int>(e.B(4) + 0.001f), I = static_cast<int>(e.B(5) + 0.001f);
            // Corner numbers run on from the outer to the inner outline of type 8. With NP = 9 the
            // outer corners are 1 to 8, and H = 9 is inner corner 1.
            const bool inner = T == 8 && H > NP - 1;
            const int count = inner ? 4 : NP - 1;
            auto at = [&](int k) {
                k = (k - 1 + count) % count + 1;
                return inner ? Pt{Yi[k - 1], Zi[k - 1]} : corner(k);
            };
            const int h = inner ? H - NP + 1 : H, i = inner ? I - NP + 1 : I;
            // Corners outside the outline leave the entry out of picture and legend, and it takes
            // no number. That includes a line between an outer and an inner corner, since i then
            // falls outside 1 to count.
            if (h < 1 || i < 1 || h > count || i > count) continue;
            const float d = s * e.B(3);
            const float aH = Direction(at(h - 1), at(h)), bH = Direction(at(h), at(h + 1));
            Pt A, C;
            LineIntersectionList(at(h).x, at(h).y, aH, bH, bH + kPi / 2, d, A.x, A.y);
            // At the far end the outline is followed backwards and the offset turned by -pi/2
            // instead of pi/2, so that C comes out on the same side of the edge as A.
            const float aI = Direction(at(i + 1), at(i)), bI = Direction(at(i), at(i - 1));
            LineIntersectionList(at(i).x, at(i).y, aI, bI, bI - kPi / 2, d, C.x, C.y);
            line(A, C);
            auto offsets = [&](Pt E, float& ou, float& ov) {
                if (T == 2) {
                    // The ends of this line are known as page points, not as entry coordinates.
                    // Their offsets from corner 1 are therefore turned back by beta before the
                    // distances to the mirror lines are taken.
                    const float rE = std::hypot(E.x - P1.x, E.y - P1.y);
                    const float tE = Direction(P1, E);
                    ou = u - rE * std::cos(tE - beta);
                    ov = v + rE * std::sin(tE - beta);
                } else if (T == 10) {
                    ou = u + dy * s + x0 - E.x;
                    ov = E.y - dz * s - y0 + v;
                } else {
                    ou = u - (E.x - P1.x);
                    ov = v + (E.y - P1.y);
                }
            };
            float ouA, ovA, ouC, ovC;
            offsets(A, ouA, ovA);
            offsets(C, ouC, ovC);
            const Pt Ay = Along(A, 2 * ouA, beta), Cy = Along(C, 2 * ouC, beta);
            const Pt Az = Along(A, 2 * ovA, beta - kPi / 2), Cz = Along(C, 2 * ovC, beta - kPi / 2);
            if (sub == 1 || sub == 3) ++idx, line(Ay, Cy);
            if (sub == 2 || sub == 3) ++idx, line(Az, Cz);
            if (sub == 3) ++idx, line(Along(Az, 2 * ouA, beta), Along(Cz, 2 * ouC, beta));
        } else if (kind == 3) {
            const Pt A = place(e.B(6), e.B(7)), C = place(e.B(8), e.B(9));
            line(A, C);
            const std::vector<Pt> ia = images(A, e.B(6), e.B(7)), ic = images(C, e.B(8), e.B(9));
            for (std::size_t k = 0; k < ia.size(); ++k) {
                ++idx;
                line(ia[k], ic[k]);
            }
        } else if (kind == 4 || kind == 5) {
            if (T == 5 || T == 6) {
                // Y[1] is the outline's radius on the page, less the scaled distance B(3). Kind 5
                // sets twelve bars 30 degrees apart, kind 4 six bars 60 degrees apart, starting at
                // the right of the circle.
                const float R = Y[1] - s * e.B(3);
                const int m = kind == 5 ? 12 : 6;
                const float step = (kind == 5 ? 30.0f : 60.0f) * kDegree;
                float sum = 0, a = 0;
                Pt last = P1;
                for (int k = 0; k < m; ++k, a += step, ++idx) {
                    last = Along(P1, R, a);
                    bar(last);
                    sum += shown;
                }
                ReinforcementResultTable(last.x + 1.5f, last.y, g, idx, b, 0, sum);
                Mpen(1);
                Mltype(2);
                Circle(6, P1, R);
                Mltype(1);
                Mpen(4);
            } else if (NP >= 3) {
                std::vector<float> ix(static_cast<std::size_t>(NP)),
                    iy(static_cast<std::size_t>(NP));
                for (int k = 1; k <= NP - 1; ++k) {
                    // Corner NP repeats corner 1, so the corner before the first is NP - 1, while
                    // k + 1 needs no wrap.
                    const Pt P = corner(k), Q = corner(k == 1 ? NP - 1 : k - 1), R = corner(k + 1);
                    Sbpom(P.x, P.y, Q.x, Q.y, R.x, R.y, e.B(3), s, ix[k - 1], iy[k - 1]);
                }
                ix[NP - 1] = ix[0];
                iy[NP - 1] = iy[0];
                Mline(ix.data(), iy.data(), NP);
                for (int k = 1; k <= NP - 1; ++k, ++idx) {
                    const Pt m = Mid({ix[k - 1], iy[k - 1]}, {ix[k], iy[k]});
                    ReinforcementResultTable(m.x + 1.5f, m.y + 1.0f, g, idx, b, 2, shown);
                }
            }
        } else if (kind >= 6 && kind <= 8) {
            float gamma = 1.05f;
            Pt G;
            if (T == 5 || T == 6) {
                // The pointer starts 6 below the top of the circle and runs 13 units at 1.05 rad,
                // about 60 degrees. It rises by 11.3 and so ends about 5.3 above the circle,
                // between the two figures.
                G = {P1.x - 3, P1.y + Y[1] - 6};
            } else if (NP >= 2) {
                const Pt Pn = corner(NP - 1);
                const float g0 = Direction(P1, Pn);
                const Pt G0 = Along(P1, 0.5f * std::hypot(Pn.x - P1.x, Pn.y - P1.y), g0);
                gamma = g0 + 1.05f;
                G = {G0.x - 3 * std::cos(gamma), G0.y - 6 * std::sin(gamma)};
            }
            const Pt K = Along(G, 13, gamma);
            Mpen(1);
            Line2(G, K);
            float ratio = 0, amount = 0;
            if (g.design) {
                ratio = idx >= 1 && idx <= kResultStoreWords ? stbres.A[idx - 1] : 0.0f;
                amount = ratio * area * 100;
            } else {
                // Kind 6 holds a ratio in per cent, kinds 7 and 8 an amount, and the other figure
                // follows from `area`: 1 per cent of 0.3 gives 30, and 30 / (0.3 x 100) gives 1.
                // An area of 0 shows the ratio 0 for kinds 7 and 8 instead of dividing by it.
                ratio = amount = e.B(12);
                if (kind != 6) ratio = area > 0 ? e.B(12) / (area * 100) : 0.0f;
                if (kind == 6) amount = e.B(12) * area * 100;
            }
            Mcsize(0.8f * (f + 0.2f), 0.8f * (f + 0.2f), 0);
            Text(K.x - 1.5f, K.y + 2, Format("(F6.2,'%')", {ratio}));
            Text(K.x - 1.5f, K.y - 3,
                 kind == 8 ? Format("(F6.2,'m2')", {amount / 10000})
                           : Format("(F6.2,'cm2')", {amount}));
            Mpen(4);
        }
    }
    // A legend of an odd number of lines in the regular-section form: the last line alone.
    if (sbcom.regularDesign == 1 && g.q == 1 && !g.kept[0].empty()) {
        Mcsize(0.8f * (f + 0.2f), 0.8f * (f + 0.2f), 0);
        Text(LegendX(g, g.L - 1), LegendY(g, g.L - 1), g.kept[0]);
    }
    Mpen(1);
}

// ---- Dimension lines ------------------------------------------------------------------------

void Prkov(const float* X, const float* Y, float* sx, float* sy, const float* XH, const float* YH,
           float a, float b, float* la, int isec, int& n, int m, float s, int NP) {
    // The corner numbers below are those of the outline before Prv reverses it, so this call has
    // to come before the reversal. a and b are the page offsets of S from the reference corner, or
    // from the centre of a round section, and lie along the sides for type 2.
    const CrossSection& sec = sbcom.section(isec);
    const int type = SectionTypeOf(isec);
    auto D = [&](int k) { return sec.S(k + 3); };
    auto x = [&](int k) { return X[k - 1]; };
    auto y = [&](int k) { return Y[k - 1]; };
    // Outline dimensions keep m + 15 from the section and the offsets of S keep 15, so that they
    // do not meet where both stand on one side: with m = 7 they lie at 22 and 15.
    const float u = static_cast<float>(m) + 15;
    int k = 0;
    auto add = [&](float px, float py, float length, float angle) {
        // Lines beyond the limit are dropped. Lengths start at la[0] and angles at la[30], so the
        // limit must not exceed 30.
        if (k >= kMaxDimensionLines) return;
        sx[k] = px;
        sy[k] = py;
        la[k] = length;
        la[30 + k] = angle;
        ++k;
    };
    const float h = kPi / 2;
    switch (type) {
        case 1:
            add(x(1), y(4) - u, std::fabs(x(4) - x(3)), 0);
            add(x(3) + u, y(3), std::fabs(y(2) - y(3)), h);
            add(x(1), y(1) + 15, a, 0);
            add(x(1) - 15, y(1) - b, b, h);
            break;
        case 2: {
            const float al = -sec.S(9) * kDegree;
            const Pt p4 = Along({x(4), y(4)}, u, al - h);
            add(p4.x, p4.y, s * D(1), al);
            const Pt p = al > 0 ? Along({x(2), y(2)}, u, al) : Along({x(3), y(3)}, u, al);
            add(p.x, p.y, s * D(2), al > 0 ? al + 3 * h : al + h);
            const Pt p1 = Along({x(1), y(1)}, 15, al + h);
            add(p1.x, p1.y, std::fabs(a), al);
            const Pt q = Along(Along({x(1), y(1)}, 15, al + kPi), b, al - h);
            add(q.x, q.y, b, al + h);
            break;
        }
        case 3:
            add(x(6), y(6) - u, std::fabs(x(6) - x(5)), 0);
            add(x(1), y(1) + u, std::fabs(x(1) - x(2)), 0);
            add(x(3) + u, y(3), std::fabs(y(2) - y(3)), h);
            add(x(8) - u, y(6), s * D(2), h);
            add(x(1), y(1) + 15, a, 0);
            add(x(1) - 15, y(1) - b, b, h);
            break;
        case 4:
            add(x(6), y(6) - u, std::fabs(x(6) - x(5)), 0);
            add(x(1), y(1) + u, std::fabs(x(1) - x(2)), 0);
            add(x(5) + u, y(5), std::fabs(y(4) - y(5)), h);
            add(x(6) - u, y(6), s * D(2), h);
            // A negative offset starts at S and runs to the corner, so that the length stays
            // positive: a = -20 starts 20 left of corner 1 and has length 20.
            add(a < 0 ? x(1) + a : x(1), y(1) + 15, std::fabs(a), 0);
            add(x(6) - 15, y(1) - b, b, h);
            break;
        case 7: {
            const float xl = std::min(x(8), x(1));
            add(x(8), y(8) - u, std::fabs(x(8) - x(7)), 0);
            add(x(1), y(1) + u, std::fabs(x(1) - x(2)), 0);
            add(x(10), y(10) + std::fabs(y(10) - y(11)) / 3, std::fabs(x(10) - x(5)), 0);
            add(x(3) + u, y(3), std::fabs(y(3) - y(2)), h);
            add(x(7) + u, y(7), std::fabs(y(7) - y(6)), h);
            add(xl - u, y(8), std::fabs(y(7) - y(1)), h);
            add(x(1), y(1) + 15, a, 0);
            add(xl - 15, y(1) - b, b, h);
            break;
        }
        case 8: {
            const float yb = y(1) - s * D(3), x1 = x(1) + s * (D(1) - D(2)) / 2;
            // When D(8) or D(7) is present the full width moves m further out and leaves the
            // nearer row for those short pieces at both ends.
            const float y1 = yb - u - (D(8) > 0.001f ? static_cast<float>(m) : 0.0f);
            const float y2 = y(1) + u + (D(7) > 0.001f ? static_cast<float>(m) : 0.0f);
            const float xl = std::min(x(1), x1);
            const Pt I1{XH[0], YH[0]}, I2{XH[1], YH[1]}, I3{XH[2], YH[2]}, I4{XH[3], YH[3]};
            // Directions at right angles to the inner sides, so D(6) is measured square to them
            // even when they slope.
            const float t6 = Direction(I2, I1) - h, t7 = Direction(I3, I4) - h;
            add(x1, y1, s * D(2), 0);
            add(x(1), y2, std::fabs(x(1) - x(2)), 0);
            add(x1 + s * D(2) + u, yb, s * D(5), h);
            add(x(2) + u, y(2) - s * D(4), s * D(4), h);
            add(xl - u, yb, s * D(3), h);
            const Pt m6 = Along(Mid(I1, I2), s * D(6), t6 + kPi);
            add(m6.x, m6.y, s * D(6), t6);
            add((I3.x + I4.x) / 2, (I1.y + I2.y) / 2, s * D(6), t7);
            if (D(8) > 0.001f) {
                add(x1, y1 + static_cast<float>(m), s * D(8), 0);
                add(x1 + s * (D(2) - D(8)), y1 + static_cast<float>(m), s * D(8), 0);
            }
            if (D(7) > 0.001f) {
                add(x(1), y2 - static_cast<float>(m), s * D(7), 0);
                add(x(2) - s * D(7), y2 - static_cast<float>(m), s * D(7), 0);
            }
            add(x(1), y(1) + 15, a, 0);
            add(xl - 15, y(1) - b, b, h);
            break;
        }
        case 5:
        case 6: {
            const Pt C{x(1), y(1)};
            // For round sections Prv leaves the page radius in the second place of the list and
            // the wall thickness in the third, in place of corner points.
            const float rho = X[1], t = X[2];
            add(C.x + rho + 2 * static_cast<float>(m) + 10, C.y - rho, 2 * rho, h);
            if (type == 6) {
                add(C.x - rho, C.y - rho - u, t, 0);
                add(C.x + rho - t, C.y - rho - u, t, 0);
            }
            add(a < 0 ? C.x + a : C.x, C.y + rho + 15, std::fabs(a), 0);
            add(C.x - rho - 15, b > 0 ? C.y - b : C.y, std::fabs(b), h);
            break;
        }
        case 9: {
            const float r = XH[1];
            float minX = x(1);
            for (int q = 1; q <= NP; ++q) minX = std::min(minX, x(q));
            add(XH[0] + r + 2 * static_cast<float>(m) + 10, YH[0] - r, 2 * r, h);
            add(a < 0 ? x(1) + a : x(1), y(1) + 15, std::fabs(a), 0);
            add(minX - 15, b > 0 ? y(1) - b : y(1), std::fabs(b), h);
            break;
        }
        case 10: {
            // S(105) is the number of the reference corner. It is held between 1 and NP since x
            // and y are read with it, and Prv limits it the same way when it forms a and b.
            const int c = std::clamp(static_cast<int>(sec.S(105)), 1, std::max(NP, 1));
            float minX = x(1), maxY = y(1);
            for (int q = 1; q <= NP; ++q) minX = std::min(minX, x(q)), maxY = std::max(maxY, y(q));
            add(a < 0 ? x(c) + a : x(c), maxY + 15, std::fabs(a), 0);
            add(minX - 15, y(c) - b, b, h);
            break;
        }
        default:
            // n stays as the caller set it, 0 in Prv, so an unknown type gets no dimension lines.
            return;
    }
    n = k;
}

// ---- The drawing ----------------------------------------------------------------------------

void Prv(float f, int isec, int icut, int mode, float ys, float zs, int irow, char* name,
         int& status, float& dn, float& phi, float area, int ibar, int ierr) {
    // 1. Set-up.
    char path[80];
    std::memset(path, ' ', sizeof path);
    int unit = 0, pathLength = 0;
    Pofnz(0, name, 0, unit, status, path, pathLength);
    status = 0;
    Metini(unit, std::string_view(path, 80), pathLength, 0, 0, 2, 2);
    {
        std::filesystem::path host;
        const std::string system(path, static_cast<std::size_t>(std::clamp(pathLength, 0, 80)));
        NotePicturePath(rt::host_path(system, host) == rt::kIoOk ? host.string() : std::string());
    }
    float a = ys, b = zs;
    // Mask 24 has to stay the kept mask until the legend heads are drawn, as MaskLine and mskpar
    // read from it.
    ReadTextMask(24);
    const int m2 = static_cast<int>(2 * f), m7 = static_cast<int>(7 * f),
              m15 = static_cast<int>(15 * f);
    Mwscal(0, 240, 0, 180, metcom.xmin, metcom.xmax, metcom.ymin, metcom.page[0], 1);
    Msetco(1);
    Mpen(1);
    const float c = f + 0.2f;
    float x0 = 3, y0 = 14.3f, w = 234, h = 151.4f;
    Mltype(1);
    CrossSection& sec = sbcom.section(isec);
    const int type = SectionTypeOf(isec);
    // sec refers to the record in `sbcom`, so the count is cleared for later readers of the
    // section as well.
    if (sec.openingsOn() < 0.5f) sec.openingCount() = 0;
    const int g = sbcom.firstRow[icut - 1] + irow - 1;

    // 3. The design case.
    static const char* const kCase[6] = {"BEMESSUNGSFALL", "NW TRAGFÄHIGK.", "NW DEHN-TRAGL.",
                                         "NW SP.-GEBR.L.", "NW GEG. DEHNG.", "OHNE BEMESSUNG"};
    // The mode bits are tested in a fixed order and the first one set decides; a plain design
    // keeps case 1 unless the row has no forces.
    int kase = 1;
    if (mode & 0x04)
        kase = 2;
    else if (mode & 0x08)
        kase = 3;
    else if (mode & 0x10)
        kase = 4;
    else if (mode & 0x20)
        kase = 5;
    else if ((mode & 0x40) || RowWithoutForces(g)) {
        kase = 6;
        dn = 0;
        phi = 1.5707964f;
    }

    // 2. Title.
    Mcsize(1.2f * c, 1.2f * c, 0);
    h -= 2.5f + 3.048f * c;
    // Kept because h shrinks in step 6, while the polygon's scale bar is placed under the title
    // line.
    const float hT = h;
    std::string title(80, ' ');
    Place(title, 1, MaskLine(2).substr(0, 12));
    // Numbers are laid over the end of the text before them, so the order counts: the text from
    // column 1 reaches column 12, where the cut number starts.
    Place(title, 12, Format("(I2)", {icut}));
    Place(title, 18, MaskLine(1).substr(0, 7));
    Place(title, 24, Format("(I2)", {isec}));
    Place(title, 30, MaskLine(3).substr(0, 7));
    Place(title, 36, Format("(I3)", {irow}));
    if (g >= 1 && g <= kMaxRows) Place(title, 42, std::string(sbcom.row(g).rowLabel, 10));
    Place(title, 54, rt::oem(kCase[kase - 1]));
    Text(x0 + 4, y0 + h, title.substr(0, 67));

    // 4. Error line, under the title and ending where the title's 67 columns end, so that it
    // stands whole on the page.
    if (ierr != 0) {
        const int n = std::clamp(mskpar(4), 0, 67);
        std::string line(67, ' ');
        Place(line, 68 - n, MaskLine(6).substr(0, static_cast<std::size_t>(n)));
        Text(x0 + 4, y0 + h - 5.08f * c, line);
    }

    // 5. Axis symbol.
    {
        const float T = y0 + h;
        const float ax[5] = {x0 + 6, x0 + 25, x0 + 22, x0 + 25, x0 + 22};
        const float ay[5] = {T - 3, T - 3, T - 2, T - 3, T - 4};
        Mline(ax, ay, 5);
        Mcsize(c, c, 0);
        Text(x0 + 26, T - 4, "y");
        const float bx[5] = {x0 + 6, x0 + 6, x0 + 7, x0 + 6, x0 + 5};
        const float by[5] = {T - 3, T - 14, T - 11, T - 14, T - 11};
        Mline(bx, by, 5);
        Text(x0 + 4.7f, T - 18, "z");
    }

    // 6. The drawing area and the outline of the fixed shapes.
    w -= type == 10 ? 22 : 39;
    h -= 10 + 5.08f * c + 30;
    x0 += 29;
    y0 += 20;
    Mltype(1);
    const float top = y0 + h;
    float Y[kList] = {}, Z[kList] = {}, Yi[kInnerOutlinePoints] = {}, Zi[kInnerOutlinePoints] = {};
    int NP = 0;
    Sbprp(Y, Z, Yi, Zi, m7, NP, x0, y0, w, h, isec);

    // 7. Regular polygon.
    float delta = 0, phi0 = 0;
    if (type == 9) {
        const int n = std::max(3, static_cast<int>(sec.dim(5)));
        delta = kTwoPi / static_cast<float>(n);
        NP = std::min(n + 1, kList);
        // 4.712389 is 3 pi / 2, straight down. Going back half a step puts a side, not a corner,
        // at the bottom when the angle is 0: for n = 4 the first corner lies at 225 degrees.
        phi0 = 4.712389f - delta / 2 + sec.dim(6) * kDegree;
        Yi[0] = Zi[0] = 0;
    }

    // 8. Polygon and its corner table.
    const bool cm = sbcom.lengthUnit == 1;
    const float K = LengthFactor();
    if (type == 10) {
        NP = std::clamp(static_cast<int>(sec.dim(1)), 0, kList);
        for (int k = 1; k <= NP; ++k) {
            Y[k - 1] = sec.S(2 * k + 3);
            // z is stored upward, because toPage adds dz without changing the sign.
            Z[k - 1] = -sec.S(2 * k + 4);
        }
        if ((sbcom.optionWord & 0x400) == 0 && NP >= 2) {
            // NP - 1 corners at 33 to a column: NP = 34 needs one column, NP = 35 two. The table's
            // width is taken off w so that the section is scaled to what remains.
            const int ncol = (NP - 2) / 33 + 1;
            w -= 0.8f * c * 18 * static_cast<float>(ncol) * 2.54f;
            Mcsize(0.8f * c, 0.8f * c, 0);
            for (int j = 1; j <= ncol; ++j) {
                const float x =
                    x0 + w + 0.8f * c * (18 * static_cast<float>(j - 1) * 2.54f + 3.81f);
                float y = top;
                Text(x, y, "  i   y(i)   z(i)");
                y -= 0.8f * c * 3.302f;
                Text(x, y, cm ? "      (cm)   (cm)" : "       (m)    (m)");
                y -= 0.8f * c * 5.08f;
                for (int k = 33 * (j - 1) + 1; k <= std::min(33 * j, NP - 1); ++k) {
                    std::string row(17, ' ');
                    Place(row, 2, Format("(I2)", {k}));
                    Place(row, 5, Format(cm ? "(F6.1)" : "(F6.2)", {sec.S(2 * k + 3) / K}));
                    Place(row, 12, Format(cm ? "(F6.1)" : "(F6.2)", {sec.S(2 * k + 4) / K}));
                    Text(x, y, row);
                    y -= 0.8f * c * 3.302f;
                }
            }
            Mcsize(c, c, 0);
        }
    }

    // 9. Legend header and origin (every cut gets an origin; ratio entries take no line).
    int nl = 0;
    for (int bb = 1; bb <= sbcom.entryCount && bb <= kMaxEntries; ++bb) {
        if (EntryCut(bb) != icut) continue;
        const int kind = RoundCode(sbcom.entry(bb).B(2));
        const int sub = RoundCode(sbcom.entry(bb).B(15));
        if (kind == 4 || kind == 5)
            nl += type == 5 || type == 6 ? 13 : NP - 1;
        else if (kind >= 1 && kind < 6)
            nl += 1 + (sub == 1 || sub == 2 ? 1 : sub == 3 ? 3 : 0);
    }
    // The count follows the rules of Sbupv, though a circle of kind 4 uses 7 of its 13 lines. 34
    // lines need two columns; no lines still give one for the heads.
    const int ncol = (nl - 1) / 33 + 1;
    w -= 0.8f * c * 20 * static_cast<float>(std::max(ncol, 1)) * 2.54f;
    const float q = type == 10                            ? -1.4f * static_cast<float>(m7)
                    : type == 5 || type == 6 || type == 9 ? static_cast<float>(m7)
                                                          : static_cast<float>(m7 + 7);
    Mcsize(0.8f * c, 0.8f * c, 0);
    const std::size_t headWidth = (mode & 0x02) ? 20 : 18;
    // A refused design lists the bars at their maximum areas: a note over the head says so, and
    // the head and the legend stand one line lower to make room for it.
    const bool refused = ierr != 0 && (mode & 0x02) != 0;
    const float headTop = refused ? top - 0.8f * c * 3.302f : top;
    for (int j = 1; j <= std::max(ncol, 1); ++j) {
        const float x = 0.8f * c * (20 * static_cast<float>(j - 1) * 2.54f + 3.81f) + q + w + x0;
        Text(x, headTop, MaskLine(refused ? 14 : 4).substr(0, headWidth));
        Text(x, headTop - 0.8f * c * 3.302f, MaskLine(5).substr(0, headWidth));
        if (j == 1 && refused) Text(x, top, MaskLine(13).substr(0, 20));
        if (j == 1) {
            const float x1 = x;
            float y = top + 0.8f * c * (16.51f - 3.302f);
            Text(x1, y, MaskLine(7).substr(0, 20));
            for (int k = 1; k <= 2; ++k) {
                y -= 0.8f * c * 3.302f;
                std::string l = MaskLine(7 + k).substr(0, 20);
                const std::string steel = PictureSteel(k);
                // Centres the name in the 14 columns from 7: a length of 6 leaves 4 blanks, so it
                // starts in column 11.
                const int n = (14 - Lmstrl(14, steel.c_str())) / 2;
                Place(l, n + 7, Trimmed(steel));
                Text(x1, y, l.substr(0, 20));
            }
        }
    }
    const float LX = 0.8f * c * 3.81f + q + w + x0, LY = headTop - 0.8f * c * 5.08f;

    // 10. Extent and scale.
    float ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    if (type == 5 || type == 6 || type == 9) {
        const float R = sec.dim(2) / 2;
        ymin = zmin = -R;
        ymax = zmax = R;
        w -= 2 * static_cast<float>(m7);
        if (type == 6) {
            h -= static_cast<float>(m7);
            y0 += static_cast<float>(m7);
        }
        if (type == 9) {
            float zm = 0, p = phi0;
            for (int k = 1; k <= NP - 1; ++k, p -= delta) {
                const float z = R * std::sin(p);
                // Looks for the highest corner, which becomes corner 1. A gain under 0.005 does
                // not count, so of two equally high corners the first stays: for n = 4 and angle 0
                // that is the one at 135 degrees, not 45.
                if (z - zm >= 0.005f) {
                    zm = z;
                    phi0 = p;
                }
            }
            for (int k = 1; k <= NP; ++k) {
                Y[k - 1] = R * std::cos(phi0 - static_cast<float>(k - 1) * delta);
                Z[k - 1] = R * std::sin(phi0 - static_cast<float>(k - 1) * delta);
            }
            Yi[1] = R;
        }
    } else if (NP > 0) {
        ymin = ymax = Y[0];
        zmin = zmax = Z[0];
        for (int k = 1; k < NP; ++k) {
            ymin = std::min(ymin, Y[k]), ymax = std::max(ymax, Y[k]);
            zmin = std::min(zmin, Z[k]), zmax = std::max(zmax, Z[k]);
        }
    }
    const float dy = -ymin, dz = -zmin, bw = ymax - ymin, bh = zmax - zmin;
    if (type != 5 && type != 6 && type != 8) w *= 0.9f;
    float s = kFixedScale;
    if (bw > 1e-6f || bh > 1e-6f) {
        // An extent of zero gets a huge scale, so the other direction decides. With w = 150, h =
        // 100 and a box of 0.5 by 0.4 the scales are 300 and 250; s = 250, the width shrinks to
        // 125 and x0 moves right by 12.5.
        const float sx = bw > 1e-6f ? w / bw : 1e30f, sy = bh > 1e-6f ? h / bh : 1e30f;
        s = std::min(sx, sy);
    }
    if (bw <= 1e-6f || bh <= 1e-6f) {
        // A box without width or height keeps the frame; the fixed or the one scale holds.
    } else if (h / bh > w / bw) {
        y0 += (h - s * bh) / 2;
        h = s * bh;
    } else {
        x0 += (w - s * bw) / 2;
        w = s * bw;
    }
    auto toPage = [&](float y, float z) { return Pt{(y + dy) * s + x0, (z + dz) * s + y0}; };

    // 11. Outline.
    Pt S;
    int refCorner = 1;
    if (type == 5 || type == 6) {
        const Pt C = toPage(0, 0);
        const float rho = bh * s / 2;
        // From here on the lists hold no corners for a round section, but the centre, the radius
        // in Y[1] and, for a ring, the wall in Y[2]. Prkov and Sbupv read them like this.
        Y[0] = C.x;
        Z[0] = C.y;
        Y[1] = rho;
        NP = 1;
        Mbox(C.x - 1, C.y - 1, 2, 2, 0);
        Mpen(3);
        Circle(2, C, rho);
        if (type == 6) {
            const float inner = rho - s * sec.dim(1);
            Y[2] = rho - inner;
            Circle(2, C, inner);
        }
        Mpen(1);
    } else {
        for (int k = 0; k < NP; ++k) {
            const Pt p = toPage(Y[k], Z[k]);
            Y[k] = p.x;
            Z[k] = p.y;
        }
        if (type == 8)
            for (int k = 0; k < kInnerOutlinePoints; ++k) {
                const Pt p = toPage(Yi[k], Zi[k]);
                Yi[k] = p.x;
                Zi[k] = p.y;
            }
        if (type == 9) {
            const Pt centre = toPage(0, 0);
            Yi[0] = centre.x;
            Zi[0] = centre.y;
            Yi[1] *= s;
            Mltype(2);
            Circle(2, centre, bh * s / 2);
            Mltype(1);
        }
        Mpen(3);
        Mltype(1);
        if (type == 10 && NP > 0) {
            refCorner = std::clamp(static_cast<int>(sec.S(105)), 1, NP);
            Mbox(Y[refCorner - 1] - 1, Z[refCorner - 1] - 1, 2, 2, 0);
            Prkrp(Y, Z, NP, kList);
            const float vv = std::max(bw, bh) / 5;
            // The scale bar takes the largest table length not above a fifth of the section's
            // greater extent. An extent of 2.0 gives 0.4, which is below 0.5, so step = 0.1; under
            // 0.05 the smallest length, 0.01, is used.
            static const float kLimit[9] = {0.05f, 0.1f, 0.5f, 1, 5, 10, 50, 100, 500};
            static const float kStep[10] = {0.01f, 0.05f, 0.1f, 0.5f, 1, 5, 10, 50, 100, 500};
            int i = 0;
            while (i < 9 && !(vv < kLimit[i])) ++i;
            const float step = kStep[i];
            Mbox(18, 14.3f + hT - 9, s * step, 0.5f, 0);
            Text(18, 14.3f + hT - 15,
                 Format(cm ? "('=',f6.1,'cm')" : "('=',f6.2,' m')", {step / K}));
        } else if (NP > 0) {
            Mbox(Y[0] - 1, Z[0] - 1, 2, 2, 0);
            Mline(Y, Z, NP);
            if (type == 8) Mline(Yi, Zi, kInnerOutlinePoints);
        }
        Mpen(1);
    }

    // 12. Point S and the dimension lines.
    const Pt P1{Y[0], Z[0]};
    if (type == 10 && NP > 0) {
        const Pt Pk{Y[refCorner - 1], Z[refCorner - 1]};
        // ys and zs count from the polygon's origin, while the dimensions of S count from the
        // reference corner, so a and b are formed anew between the two page points.
        a = (a + dy) * s + x0 - Pk.x;
        b = Pk.y - ((dz - b) * s + y0);
        S = {Pk.x + a, Pk.y - b};
    } else {
        a *= s;
        b *= s;
        S = {P1.x + a, P1.y - b};
    }
    float da = a, db = b;
    if (type == 2) {
        const float beta = -sec.S(9) * kDegree, rho = std::hypot(a, b);
        const float theta = Direction(P1, {P1.x + a, P1.y - b});
        da = rho * std::cos(theta - beta);
        db = -rho * std::sin(theta - beta);
    }
    float sx[kMaxDimensionLines] = {}, sy[kMaxDimensionLines] = {}, la[60] = {};
    int nd = 0;
    if (NP > 0) Prkov(Y, Z, sx, sy, Yi, Zi, da, db, la, isec, nd, m7, s, NP);

    // 13. Dimension lines. An offset of S below half a centimetre (S on the centre of a circle,
    // on the corner of a polygon) would be a line labelled "00": it is left out.
    for (int k = 0; k < nd; ++k)
        if (la[k] / s >= 0.005f) Mmasli(&la[k], 1, sx[k], sy[k], la[30 + k], 1 / s, 1, 1, 0);

    // 14., 15. The angle of a turned rectangle or regular polygon.
    Mcsize(0.8f * c, 0.8f * c, 0);
    const float D6 = sec.S(9);
    if ((type == 2 || type == 9) && std::fabs(D6) > 0.001f && NP >= 2) {
        Pt V = P1;
        float theta = 0, start = 0, sweep = 0;
        const float d6 = D6 * kDegree;
        if (type == 2) {
            theta = Direction(P1, {Y[1], Z[1]});
            // The arc overshoots both legs by 0.1 rad. For 30 degrees it starts at -0.624 and
            // sweeps 0.724, ending at 0.1; a positive angle turns the rectangle clockwise on the
            // page.
            start = D6 >= 0 ? -0.1f - d6 : -0.1f;
            sweep = D6 >= 0 ? d6 + 0.2f : 0.2f - d6;
        } else {
            // Made positive for the comparison with Direction. The angle is drawn at the corner
            // where a side runs in that direction, or at the closing corner when none does within
            // 0.001.
            theta = d6 < 0 ? d6 + kTwoPi : d6;
            V = {Y[NP - 1], Z[NP - 1]};
            for (int k = 1; k <= NP - 1; ++k)
                if (std::fabs(theta - Direction({Y[k - 1], Z[k - 1]}, {Y[k], Z[k]})) < 0.001f) {
                    V = {Y[k - 1], Z[k - 1]};
                    break;
                }
            start = D6 > 0 ? -0.1f : d6 - 0.1f;
            sweep = D6 > 0 ? d6 + 0.2f : 0.2f - d6;
        }
        const float L = static_cast<float>(m15);
        const Pt end = Along(V, L, theta);
        const float lx[3] = {V.x + L, V.x, end.x}, ly[3] = {V.y, V.y, end.y};
        Mline(lx, ly, 3);
        Mcirc(2, V.x, V.y, L - 5, L - 5, start, sweep, 0);
        std::string label = "ALPHA=   grd";
        Place(label, 7, Format("(I3)", {static_cast<int>(D6)}));
        Text(V.x + L - 3, V.y + 1, label);
    }

    // 16. Openings of types 2 to 5.
    if (type >= 2 && type <= 5 && sec.openingsOn() > 0.5f) {
        const int count = std::clamp(static_cast<int>(sec.openingCount() + 0.1f), 0, kMaxOpenings);
        const float beta = type == 2 ? -sec.S(9) * kDegree : 0.0f;
        for (int j = 1; j <= count; ++j) {
            Pt Q{P1.x + s * sec.O(j, 2), P1.y - s * sec.O(j, 3)};
            if (type == 2) {
                float theta = 0;
                Zisuhl(0, 0, sec.O(j, 2), -sec.O(j, 3), theta);
                Q = Along(P1, s * std::hypot(sec.O(j, 2), sec.O(j, 3)), theta + beta);
            }
            Mpen(3);
            if (RoundCode(sec.O(j, 1)) == 1) {
                const float gamma = beta - sec.O(j, 6) * kDegree;
                const Pt Q2 = Along(Q, s * sec.O(j, 4), gamma);
                const Pt Q3 = Along(Q2, s * sec.O(j, 5), gamma - kPi / 2);
                const Pt Q4 = Along(Q3, s * sec.O(j, 4), gamma - kPi);
                const float ox[5] = {Q.x, Q2.x, Q3.x, Q4.x, Q.x},
                            oy[5] = {Q.y, Q2.y, Q3.y, Q4.y, Q.y};
                Mline(ox, oy, 5);
            } else {
                Circle(2, Q, s * sec.O(j, 5) / 2);
            }
            Mpen(1);
        }
    }

    // 17. The outline runs the other way round for the reinforcement and the corner numbers.
    if (type != 5 && type != 6 && type != 10) {
        // A closed outline keeps its first corner when reversed: 1 2 3 4 1 becomes 1 4 3 2 1, so
        // P1 still holds. Steps 12 to 15 need the old order, and the lists of round sections hold
        // a radius and must not be turned round.
        std::reverse(Y, Y + NP);
        std::reverse(Z, Z + NP);
        if (type == 8) {
            std::swap(Yi[0], Yi[4]), std::swap(Zi[0], Zi[4]);
            std::swap(Yi[1], Yi[3]), std::swap(Zi[1], Zi[3]);
        }
    }

    // 18. The reinforcement.
    Sbupv(Y, Z, Yi, Zi, isec, NP, s, x0, y0, LX, LY, f, dy, dz, icut, irow, area, ibar);

    // 19. Corner numbers.
    if (type != 5 && type != 6 && NP >= 2) {
        Mcsize(c, c, 0);
        // The numbers are drawn at the positions Zibop leaves in Y and Z, so later steps must not
        // take these lists as the outline, and the reinforcement has to come first.
        Zibop(Y, Z, c, c, m2, NP);
        if (type == 8) Zibop(Yi, Zi, c, c, m2, kInnerOutlinePoints);
        for (int k = 1; k <= NP - 1; ++k) {
            auto number = [&](float x, float y, int v) {
                Text(v < 10 ? x - 2.54f * c / 4 : x, y, Format("(I2)", {v}));
            };
            // Inner corners carry on the count: with NP = 9 the first is 9, the number that
            // entries of kind 2 use for it.
            if (type == 8 && k < 5) number(Yi[k - 1], Zi[k - 1], NP + k - 1);
            number(Y[k - 1], Z[k - 1], k);
        }
    }

    // 20. Point S.
    Line2({S.x - 1.5f, S.y}, {S.x + 1.5f, S.y});
    Line2({S.x, S.y - 1.5f}, {S.x, S.y + 1.5f});
    Text(S.x + 1.5f, S.y + 1.5f, "S");

    // 21. Angles along the axes are nudged off them.
    for (float v : {-kPi, -kPi / 2, 0.0f, kPi / 2, kPi})
        if (std::fabs(phi - v) < 0.001f) phi += 0.001f;

    // 22. The reference point of the zero line.
    Pt Rp = S;
    if (type != 9) {
        float ya = 0, za = 0;
        SectionCentroid(isec, ya, za);
        // The centroid's values enter with signs opposite to those of ys and zs in step 12, so the
        // two formulas are not interchangeable.
        Rp = {(dy - ya) * s + x0, (za + dz) * s + y0};
    }
    // dn is the caller's variable and now holds page units, so a caller that needs the section's
    // unit must keep a copy.
    dn *= s;

    // 23. The frame grows.
    const float grow = 0.9f * static_cast<float>(m7);
    // Done after Rp, which needs the old origin. With m7 = 7 the frame gains 6.3 on each side, so
    // the zero line can reach beyond the outline.
    x0 -= grow;
    w += 2 * grow;
    y0 -= grow;
    h += 2 * grow;

    // 24. Zero line and signs.
    const float L = dn >= 0 ? -0.7f : 0.7f;
    // L and A flip together with the sign of dn, so L along A points the same way in both cases.
    // With phi = pi/2 the plus sign lies 8 x 0.7 = 5.6 above the line and the minus sign as far
    // below.
    const float A = dn >= 0 ? kTwoPi - phi : kPi - phi;
    const Pt F = Along(Rp, std::fabs(dn), A);
    // Step 21 keeps this slope finite and off zero, since the crossings below multiply and divide
    // by it: phi = pi/2 becomes pi/2 + 0.001 and gives a tk of about -0.001, not 0.
    const float tk = std::tan(A - kPi / 2), b0 = F.y - tk * F.x;
    std::vector<Pt> cross;
    if (const float y = tk * x0 + b0; y0 < y && y < y0 + h) cross.push_back({x0, y});
    if (const float x = (y0 + h - b0) / tk; x0 < x && x < x0 + w) cross.push_back({x, y0 + h});
    if (const float y = tk * (x0 + w) + b0; y0 < y && y < y0 + h) cross.push_back({x0 + w, y});
    if (const float x = (y0 - b0) / tk; x0 < x && x < x0 + w) cross.push_back({x, y0});
    auto plus = [&](Pt p) {
        Line2({p.x, p.y - 2.5f}, {p.x, p.y + 2.5f});
        Line2({p.x - 2.5f, p.y}, {p.x + 2.5f, p.y});
        Circle(2, p, 3.5f);
    };
    auto minus = [&](Pt p) {
        Line2({p.x - 2.5f, p.y}, {p.x + 2.5f, p.y});
        Circle(2, p, 3.5f);
    };
    if (cross.size() >= 2) {
        Line2(cross[0], cross[1]);
        Mltype(4);
        Line2(Along(cross[0], L, A), Along(cross[1], L, A));
        Mltype(1);
        plus(Along(cross[0], 8 * L, A));
        minus(Along(cross[0], -8 * L, A));
    } else if (dn > 0) {
        // Without two crossings no line is drawn and one sign in the upper left corner stands for
        // the section: when the line lies outside, dn > 0 leaves the section on the plus side, a
        // negative dn on the minus side.
        plus({x0, y0 + h});
    } else {
        minus({x0, y0 + h});
    }

    // 25. The file.
    Metend();
    CloseUnit(unit, status);
}
