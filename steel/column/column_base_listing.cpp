// The column-base listing and drawing of the steel column (column_base_listing.h). The values are
// the kernel's column-base records: block F (the forces at the foot, 5 words a case), block G
// (22 words a case: g1 friction coefficient, g2, g3 the compressed area, g4 bolt tension, g5 plate
// moment, g6 concrete pressure, g7 bolt resistance, g8 shear resistance, g10 the status, g11 to
// g14 the utilisations, g15 the plate's yield strength, g16 its thickness, g17 to g22 the bolt
// bearing per direction), block H (the governing case) and the kernel's part X (the plate).
#include "steel/column/column_base_listing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/mask_text_print.h"
#include "lib/maskui/metafile_png.h"
#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/metcom.h"
#include "lib/project/file_opener.h"
#include "lib/project/listing_control.h"
#include "lib/project/print_line.h"
#include "runtime/fixed_text.h"
#include "steel/column/listing_masks.h"
#include "steel/column/rarray.h"
#include "steel/column/sstein.h"
#include "steel/section/drawing_routines.h"
#include "steel/section/number_routines.h"
#include "steel/section/quer_vmx.h"
#include "steel/section/section_drawings.h"
#include "steel/section/section_geometry.h"

namespace {

constexpr int kPartXWord = 17, kBlockFWord = 23, kBlockGWord = 24, kBlockHWord = 25;
constexpr int kSectionPartWord = 15;
constexpr int kCaseWordsF = 5, kCaseWordsG = 22;

// Word j (1-based) of the records of case i (1-based).
float G(int i, int j) { return RarrayReal(RarrayBlock(kBlockGWord) + kCaseWordsG * (i - 1) + j); }
float F(int i, int j) { return RarrayReal(RarrayBlock(kBlockFWord) + kCaseWordsF * (i - 1) + j); }
int Status(int i) { return RarrayWord(RarrayBlock(kBlockGWord) + kCaseWordsG * (i - 1) + 10); }
float X(int j) { return RarrayReal(RarrayBlock(kPartXWord) + j); }

bool NonZero(float v) { return Ird(v) != 0; }

// Text line n of the mask last read placed from column c on (at most count characters), over what
// the text held there before.
void Piece(std::string& text, int n, int c, std::size_t count = 80) {
    const std::string line = column::MaskText(n);
    const auto at = static_cast<std::size_t>(c - 1);
    text.resize(80, ' ');
    for (std::size_t k = 0; at + k < 80 && k < count && k < line.size(); ++k)
        text[at + k] = line[k];
}

// The print line: the values written with the FORMAT, printed.
void Row(const std::string& format, const std::vector<rt::FormatValue>& values) {
    project::BlankLine(sstein.printLine);
    project::PutFormatted(sstein.printLine, 1, format, values);
    project::PrintLine(sstein.printLine);
}

// The mark line under a row: the mark text from the mark column when the utilisation is above 1
// after rounding to three decimals.
void Mark(int line, int column, float u) {
    project::BlankLine(sstein.printLine);
    if (!L_u(u, 1.0f, 3)) return;
    const std::string text = column::MaskText(line);
    project::PutText(sstein.printLine, column,
                     std::string_view(text).substr(static_cast<std::size_t>(column - 1)));
    project::PrintLine(sstein.printLine);
}

// The frame of a block up to its rows: title (blocks other than 401), column heading, units.
void Frame(int mask, bool title, const std::string& unitHeading) {
    column::ReadListingMask(mask);
    if (title) {
        Txtsch(0);
        project::ControlLine(9, 6);
        Txtsch(1);
        Txtsch(0);
    }
    project::ControlLine(13, 0);
    Txtsch(2);
    std::string h = unitHeading;
    h.resize(80, ' ');
    Wprint(h.c_str());
    Txtsch(0);
    project::ControlLine(14, 0);
}

struct Range {
    int first = 1, last = 0;
};

// The derived shear values of case i in listing units: the resultant V, the friction part Ff,
// the bolts' share Vb and the shear utilisation u.
struct Shear {
    float V = 0, Ff = 0, Vb = 0, u = 0;
};
Shear ShearOf(int i) {
    const float rw8 = sstein.RW(8);
    Shear s;
    s.V = std::sqrt(F(i, 2) * F(i, 2) + F(i, 3) * F(i, 3));
    s.Ff = std::abs(G(i, 1) * F(i, 1) / 1.5f);
    s.Vb = Ird(F(i, 1)) != -1 ? G(i, 8) * rw8 : G(i, 8) * rw8 - rw8 * s.Ff;
    s.u = Ird(s.V - s.Ff) == -1 || s.Vb == 0 ? 0.0f : (s.V - s.Ff) / (s.Vb / rw8);
    return s;
}

// The row of a status that replaces the results: 8 or 9 a message of mask 407, 7 the block's
// one-line message. True when the status took the row's place.
bool StatusRow(int mask, int i, int line7) {
    const int st = Status(i);
    if (st == 8 || st == 9) {
        column::ReadListingMask(407);
        Row(column::MaskText(st - 7), {i});
        Txtsch(3);
        Txtsch(4);
        column::ReadListingMask(mask);
        return true;
    }
    if (st == 7) {
        Row(column::MaskText(line7), {i});
        return true;
    }
    return false;
}

}  // namespace

void SST_FNW() {
    const float rw5 = sstein.RW(5), rw8 = sstein.RW(8);
    const int iw3 = sstein.IW(3), iw4 = sstein.IW(4);
    const bool design = sstein.IW(19) == 1;

    // Head: explanations, the title, the plate of the kernel, the case range.
    project::ControlLine(9, 6 * sstein.IW(24) + 5);
    column::ReadListingMask(156);
    Txtsch(0);
    if (sstein.IW(24) == 1) {
        PrintMaskTexts(1, 7);
        Txtsch(0);
    }
    column::ReadListingMask(401);
    project::ControlLine(9, 6);
    Txtsch(1);
    Txtsch(0);
    float designed = X(16);
    const float fcd = X(17) * rw8;
    Range r;
    if (sstein.IW(25) == 1)
        r.first = r.last = RarrayWord(RarrayBlock(kBlockHWord) + 2) + 1;
    else
        r.last = sstein.IW(45);
    auto visit = [&](int i) {
        if (design) designed = G(i, 16);
    };
    auto someCase = [&](auto test) {
        for (int i = r.first; i <= r.last; ++i)
            if (test(i)) return true;
        return false;
    };

    // 401: concrete pressure, every case.
    {
        std::string units, format;
        Piece(units, iw3 + 2, 1);
        Piece(units, iw4 + 5, 22);
        Piece(format, iw3 + 9, 1);
        Piece(format, iw4 + 12, 11);
        Frame(401, false, units);
        for (int i = r.first; i <= r.last; ++i) {
            visit(i);
            if (StatusRow(401, i, 20)) continue;
            Row(format, {i, G(i, 2) * rw5, G(i, 3) * rw5, G(i, 6) * rw8, fcd, G(i, 13)});
            Mark(16, 44, G(i, 13));
        }
        project::ControlLine(15, 0);
    }

    // 402 to 404: shear, bolt tension, tension and shear together, each when some case has it.
    struct Block {
        int mask, utilWord, markColumn;
    };
    for (const Block& b : {Block{402, 11, 45}, Block{403, 12, 27}, Block{404, 14, 49}}) {
        if (!someCase([&](int i) { return NonZero(G(i, b.utilWord)); })) {
            continue;
        }
        column::ReadListingMask(b.mask);
        Txtsch(0);
        project::ControlLine(9, 6);
        Txtsch(1);
        Txtsch(0);
        Frame(b.mask, false, column::MaskText(2 + iw4));
        const std::string format = column::MaskText(iw4 + 6);
        for (int i = r.first; i <= r.last; ++i) {
            visit(i);
            if (!NonZero(G(i, b.utilWord))) continue;
            if (StatusRow(b.mask, i, 14)) continue;
            const Shear s = ShearOf(i);
            if (b.mask == 402) {
                Row(format, {i, rw8 * s.V, G(i, 1), rw8 * s.Ff, s.Vb, s.u});
                Mark(10, b.markColumn, s.u);
            } else if (b.mask == 403) {
                Row(format, {i, G(i, 4) * rw8, G(i, 7) * rw8, G(i, 12)});
                Mark(10, b.markColumn, G(i, 12));
            } else {
                const float q = G(i, 7) != 0 ? G(i, 4) / G(i, 7) : 0.0f;
                const float w = q * q + s.u * s.u;
                Row(format, {i, G(i, 4) * rw8, G(i, 7) * rw8, rw8 * s.V, s.Vb, w});
                Mark(10, b.markColumn, w);
            }
        }
        project::ControlLine(15, 0);
    }

    // 409: bolt bearing per direction, with a bearing check and a result in some case.
    if (sstein.IW(46) != 0 &&
        someCase([&](int i) { return NonZero(G(i, 21)) || NonZero(G(i, 22)); })) {
        column::ReadListingMask(409);
        Txtsch(0);
        project::ControlLine(9, 6);
        Txtsch(1);
        Txtsch(0);
        Frame(409, false, column::MaskText(2 + iw4));
        const std::string format = column::MaskText(iw4 + 6);
        for (int i = r.first; i <= r.last; ++i) {
            visit(i);
            bool yRow = false;
            for (int k = 1; k <= 2; ++k) {
                if (!NonZero(G(i, 20 + k))) continue;
                if (Status(i) == 6 && design) {
                    Row(column::MaskText(iw3 + 10), {i, rw5 * designed, sstein.RW(23) * rw5});
                    break;
                }
                if (StatusRow(409, i, 14)) break;
                const float ff = std::abs(G(i, 1) * F(i, 1) / 1.5f);
                project::BlankLine(sstein.printLine);
                project::PutFormatted(
                    sstein.printLine, 1, format,
                    {i, std::string(1, k == 1 ? 'Y' : 'Z'), F(i, 1 + k) * rw8, G(i, 1), rw8 * ff,
                     G(i, 16 + k), G(i, 18 + k) * rw8 - rw8 * ff, G(i, 20 + k)});
                if (k == 2 && yRow) project::BlankColumns(sstein.printLine, 1, 5);
                project::PrintLine(sstein.printLine);
                Mark(10, 56, G(i, 20 + k));
                yRow = k == 1;
            }
        }
        project::ControlLine(15, 0);
    }

    // 405 or 406: the base plate, designed or checked.
    if (design) {
        column::ReadListingMask(405);
        Txtsch(0);
        project::ControlLine(9, 6);
        Txtsch(1);
        Txtsch(0);
        std::string units, format;
        Piece(units, iw4 + 2, 1);
        Piece(units, iw3 + 5, 17);
        Piece(format, iw4 + 9, 1);
        Piece(format, iw3 + 12, 11);
        Frame(405, false, units);
        for (int i = r.first; i <= r.last; ++i) {
            visit(i);
            if (Status(i) == 6) {
                Row(column::MaskText(iw3 + 15), {i, rw5 * designed, sstein.RW(23) * rw5});
                continue;
            }
            if (StatusRow(405, i, 19)) continue;
            Row(format, {i, G(i, 5) * rw8, rw5 * designed});
        }
        project::ControlLine(15, 0);
    } else {
        column::ReadListingMask(406);
        Txtsch(0);
        project::ControlLine(9, 6);
        Txtsch(1);
        Txtsch(0);
        std::string units, format;
        Piece(units, iw4 + 2, 1);
        Piece(units, iw3 + 5, 20, 4);  // over the thickness, which ends in column 23
        Piece(format, iw4 + 9, 1);
        Piece(format, iw3 + 12, 11);
        Piece(format, iw4 + 15, 16);
        Frame(406, false, units);
        const float t = sstein.RW(19);
        for (int i = r.first; i <= r.last; ++i) {
            if (StatusRow(406, i, 23)) continue;
            const float sigma = t > 0 ? 6 * G(i, 5) / (t * t) : 0.0f;
            const float sigmaRd = G(i, 15) / 1.1f;
            const float u = sigmaRd > 0 ? sigma / sigmaRd : 0.0f;
            Row(format, {i, G(i, 5) * rw8, t * rw5, rw8 * sigma, rw8 * sigmaRd, u});
            Mark(19, 50, u);
        }
        project::ControlLine(15, 0);
    }

    // Closing part: the plate, the drawing, the minimum distances.
    column::ReadListingMask(155);
    Txtsch(0);
    Txtsch(0);
    project::ControlLine(9, 2);
    float t = sstein.RW(19);
    if (design) t = sstein.IW(45) < 2 ? designed : X(16);
    Row(column::MaskText(iw3 + 1), {X(14) * rw5, X(15) * rw5, rw5 * t});
    if (sstein.IW(37) == 1) SSTFUSS(t);
    column::ReadListingMask(408);
    project::ControlLine(9, 7);
    Txtsch(1);
    Txtsch(0);
    const float d = sstein.RW(30);
    Row(column::MaskText(2), {d * 1.2f});
    Row(column::MaskText(3), {d * 2.2f});
    Row(column::MaskText(4), {d * 2.4f});
    Row(column::MaskText(5), {d * 1.4f});
}

// ---------------------------------------------------------------------------------------------
// The drawing.

void PFEIL(int& pen, int& lineType, float& x, float& y, int& direction, float& size) {
    if (direction == 0) {
        Mwline(pen, lineType, x, y, x - 20 * size, y + 10 * size);
        Mwline(pen, lineType, x, y, x - 20 * size, y - 10 * size);
    } else {
        Mwline(pen, lineType, x, y, x - 10 * size, y + 20 * size);
        Mwline(pen, lineType, x, y, x + 10 * size, y + 20 * size);
    }
}

void KREUZ(int& pen, int& lineType, float& x, float& y, float& length, float& angle) {
    const float c = std::cos(angle) * length / 2, s = std::sin(angle) * length / 2;
    Mwline(pen, lineType, x - c, y - s, x + c, y + s);
    Mwline(pen, lineType, x - s, y + c, x + s, y - c);
}

namespace {

// Calls of the drawing routines with values (they take their arguments by reference).
void Arrow(float x, float y, int direction, float size) {
    int pen = 1, type = 1;
    PFEIL(pen, type, x, y, direction, size);
}
void Cross(int pen, float x, float y, float length, float angle) {
    int type = 1;
    KREUZ(pen, type, x, y, length, angle);
}
void Chain(std::vector<float> points, int mode, float offset, float extension) {
    Mwmasl(points.data(), static_cast<int32_t>(points.size() / 2), mode, offset, extension, 2);
}
// One character at the page point of the world point moved by (dx, dy) page units.
void Letter(float x, float y, float dx, float dy, const char* letter) {
    float px = 0, py = 0;
    Mwtran(x, y, px, py);
    Mmove(px + dx, py + dy);
    Mcsize(1, 1, 0);
    Mcplot(letter, 1, 0, "", 0);
}
// A text of 60 characters written with a FORMAT line of mask 250, at the page point of (x, y)
// moved down by dy page units.
void BoltText(int line, const std::vector<rt::FormatValue>& values, float x, float y, float dy) {
    std::string text;
    if (rt::format_text(column::MaskText(line), values, text) != rt::kIoOk) text.clear();
    text = rt::fixed(text, 60);
    float px = 0, py = 0;
    Mwtran(x, y, px, py);
    Mmove(px, py - dy);
    Mcsize(1, 1.5f, 0);
    Mcplot(text, 60, 0, "", 0);
}

}  // namespace

void SSTFUSS(float& t) {
    // 1. The picture file and its metafile; its page window is the viewport of both windows.
    char name[14], path[80];
    std::memset(name, ' ', sizeof name);
    std::memset(path, ' ', sizeof path);
    int unit = 0, status = 0, pathLength = 0;
    Pofnz(0, name, 0, unit, status, path, pathLength);
    Metini(unit, std::string_view(path, 80), pathLength, 0, 0, 1, 2);
    const float vx1 = metcom.xmin, vx2 = metcom.xmax, vy1 = metcom.ymin, vy2 = metcom.page[0];

    // 2. The plate and the window.
    const float A = 1000 * X(14), B = 1000 * X(15), T = 1000 * t;
    const float S = std::max(A, B) / 600;
    const float W = 1650 * S, H = 850 * S;
    const float DY = std::abs(H - A - 130 * S) / 2, DX = (W - 400 * S - B) / 4;
    Mwscal(0, W, 0, H, vx1, vx2, vy1, vy2, 0);
    const float x0 = DX, x1 = DX + B, y0 = H - DY - A, y1 = H - DY;
    const float cx = DX + B / 2, cy = H - DY - A / 2, xs = W - 1.5f * DX;

    // 3., 4. The plate plan; the section's extent and second moments.
    Mwbox(2, 1, x0, y0, B, A, 0);
    const int32_t P = RarrayBlock(kSectionPartWord);
    const float SY = 1000 * (RarrayReal(P + 51) - RarrayReal(P + 50));
    const float SZ = 1000 * (RarrayReal(P + 53) - RarrayReal(P + 52));
    const float Iy = RarrayReal(P + 17), Iz = RarrayReal(P + 18);

    // 5. The profile table for the section drawing.
    int tableStatus = 0;
    Openan(36, tableStatus, 10, "pr_tmp.tmp", kOpenUnknown, kFormUnformatted, kAccessDirect, 256, 0,
           0);

    // 6., 7. The axes.
    Mwline(1, 5, cx - 40 * S, cy, x1 + 40 * S, cy);
    Arrow(x1 + 40 * S, cy, 0, S);
    Letter(x1 + 40 * S, cy, -2, -5, "Y");
    Mwline(1, 5, cx, cy + 40 * S, cx, y0 - 40 * S);
    Arrow(cx, y0 - 40 * S, 1, S);
    Letter(cx, y0 - 40 * S, -4, 0, "Z");

    // 8. The bolts: two along z, two across, or four.
    const bool two = sstein.IW(21) == 2;
    const bool across = Ird(Iy - Iz) != -1;
    const float ey = 1000 * sstein.RW(20), ez = 1000 * sstein.RW(21), r = sstein.RW(30) / 2;
    std::vector<std::pair<float, float>> bolts;
    if (two && !across)
        bolts = {{cx, y1 - (A - ez) / 2}, {cx, y0 + (A - ez) / 2}};
    else if (two)
        bolts = {{x0 + (B - ey) / 2, cy}, {x1 - (B - ey) / 2, cy}};
    else
        bolts = {{cx - ey / 2, cy + ez / 2},
                 {cx + ey / 2, cy + ez / 2},
                 {cx - ey / 2, cy - ez / 2},
                 {cx + ey / 2, cy - ez / 2}};
    for (const auto& [bx, by] : bolts) {
        Mwcirc(2, 1, 2.0f, bx, by, r, r, 0, 2 * 3.1415927f, 0);
        Cross(2, bx, by, 20 * S, 0);
    }

    // 9. The dimension chains of the plan.
    Chain({cx - SY / 2, y0, cx + SY / 2, y0}, 0, -13, 0);
    std::vector<float> bottom, right;
    auto atX = [&](std::initializer_list<float> xs_) {
        for (float v : xs_) bottom.insert(bottom.end(), {v, y0});
    };
    auto atY = [&](std::initializer_list<float> ys) {
        for (float v : ys) right.insert(right.end(), {x1, v});
    };
    if (two && !across) {
        atX({x0, cx, x1});
        atY({y0, y0 + (A - ez) / 2, y1 - (A - ez) / 2, y1});
    } else if (two) {
        atX({x0, x0 + (B - ey) / 2, x1 - (B - ey) / 2, x1});
        atY({y0, cy, y1});
    } else {
        atX({x0, cx - ey / 2, cx + ey / 2, x1});
        atY({y0, cy - ez / 2, cy + ez / 2, y1});
    }
    Chain(bottom, 0, -19, 6);
    Chain({x1, cy - SZ / 2, x1, cy + SZ / 2}, 1, 13, 0);
    Chain(right, 1, 19, 6);

    // 10. The side view: the plate, the column's outline and axis, the bolt axes, the thickness.
    Mwbox(2, 1, xs, y0, T, A, 0);
    Mwline(1, 4, xs, cy - SZ / 2, xs - 400 * S, cy - SZ / 2);
    Mwline(1, 4, xs, cy + SZ / 2, xs - 400 * S, cy + SZ / 2);
    Mwline(1, 5, W - DX, cy, W - 1.5f * DX - 400 * S, cy);
    std::vector<float> heights;
    if (two && !across)
        heights = {y1 - (A - ez) / 2, y0 + (A - ez) / 2};
    else if (two)
        heights = {cy};
    else
        heights = {cy + ez / 2, cy - ez / 2};
    for (float h : heights) {
        Mwline(1, 5, xs - 40 * S, h, xs + 160 * S, h);
        Cross(1, xs - 20 * S, h, 30 * S, 3.1415927f / 4);
    }
    Chain({xs, y0, xs + T, y0}, 0, -10, 0);

    // 11. The bolt values.
    column::ReadListingMask(250);
    if (sstein.IW(46) != 0) {
        BoltText(two ? 1 : 2, {static_cast<int>(sstein.IW(46)), sstein.RW(28)}, xs - 450 * S,
                 y0 - 150 * S, 0);
    } else {
        BoltText(two ? 3 : 5, {sstein.RW(15)}, xs - 500 * S, y0 - 150 * S, 0);
        BoltText(two ? 4 : 6, {sstein.RW(16)}, xs - 500 * S, y0 - 150 * S, 8);
    }

    // 12., 13. The section on the plan, the centre of its box on the centre of the plate.
    const char kind = quer_vmx.slots[0].kind[0];
    const int boxMode = kind == 'W' ? 1 : kind == 'S' ? 2 : kind == 'G' ? 3 : 0;
    if (boxMode != 0) {
        float xmax = 0, ymax = 0, xmin = 0, ymin = 0;
        int32_t mode = boxMode;
        SectionBoundingBox(1, xmax, ymax, xmin, ymin, mode);
        const float ox = cx - 1000 * (xmin + xmax) / 2, oy = cy - 1000 * (ymin + ymax) / 2;
        Mwscal(-ox / 1000, (W - ox) / 1000, -oy / 1000, (H - oy) / 1000, vx1, vx2, vy1, vy2, 0);
        int32_t p = 1, drawMode = 2, marks = 1;
        if (kind == 'W')
            Vmx_wzei(p, drawMode, marks);
        else if (kind == 'S')
            Vmx_szei(p, drawMode, marks);
        else
            Vmx_vzei(p, drawMode, marks);
    }

    // 14. Close the table and the picture.
    CloseUnit(36, tableStatus);
    Metend();
    CloseUnit(unit, status);
    maskui::WriteMetafilePngOf(
        std::string(path, static_cast<std::size_t>(std::clamp(pathLength, 0, 80))));

    // 15. The picture in the listing.
    project::ControlLine(27, 15, "80 6 8 22 0");
    project::ControlLine(27, 5, "1 22 79 1 25 80");
    project::ControlLine(27, 99);
    project::ControlLine(24, 22);
    project::ControlLine(25, 0, std::string_view(name, 11));
}
