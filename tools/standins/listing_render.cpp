// Drawing listing pages and plot metafiles with cairo.
#include "tools/standins/listing_render.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runtime/codepage.h"
#include "runtime/io_status.h"
#include "runtime/text_file.h"

namespace viewer {

namespace {

constexpr double kMargin = 42.0, kLineHeight = 11.0, kFontSize = 8.6;

// A values line holds at most ten numbers.
constexpr std::size_t kMaxValues = 10;

// The numbers of a values line ("n*x" repeats x n times); false when the line holds more than a
// values line can, a count that is no count, or a number that is not finite: such a record is
// left out of the picture.
bool Values(const std::string& line, std::vector<double>& v) {
    v.clear();
    std::istringstream in(line);
    for (std::string token; in >> token;) {
        const std::size_t star = token.find('*');
        long long n = 1;
        std::string number = token;
        if (star != std::string::npos) {
            char* end = nullptr;
            const std::string count = token.substr(0, star);
            n = std::strtoll(count.c_str(), &end, 10);
            if (count.empty() || *end != '\0' || n < 0) return false;
            number = token.substr(star + 1);
        }
        const double x = std::atof(number.c_str());
        if (!std::isfinite(x) || n > static_cast<long long>(kMaxValues - v.size())) return false;
        v.insert(v.end(), static_cast<std::size_t>(n), x);
    }
    return true;
}

bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace

bool DrawMetafile(cairo_t* cr, const std::filesystem::path& file, double x, double y, double w,
                  double h) {
    std::ifstream in(file, std::ios::binary);
    std::string line, values;
    if (!in || !ReadLine(in, line) || !ReadLine(in, line)) return false;
    // The records, with the page window of record 2 (the whole page until it comes).
    struct Record {
        int number;
        std::vector<double> v;
        std::string text;
    };
    std::vector<Record> records;
    double wx1 = 0, wx2 = 240, wy1 = 0, wy2 = 180;
    while (ReadLine(in, line) && ReadLine(in, values)) {
        Record r{static_cast<int>(std::clamp(std::strtol(line.c_str(), nullptr, 10), -1L, 1000L)), {}, {}};
        const bool valid = Values(values, r.v);
        if (r.number == 8 && !ReadLine(in, r.text)) break;
        if (r.number == 0) {
            ReadLine(in, line);
            ReadLine(in, line);
        }
        if (!valid) continue;
        if (r.number == 2 && r.v.size() >= 4 && r.v[1] != r.v[0] && r.v[3] != r.v[2]) {
            wx1 = r.v[0], wx2 = r.v[1], wy1 = r.v[2], wy2 = r.v[3];
        }
        records.push_back(std::move(r));
    }
    double s = std::min(w / (wx2 - wx1), h / (wy2 - wy1));
    if (!std::isfinite(s) || s <= 0) {  // a page window that cannot be shown: the whole page
        wx1 = 0, wx2 = 240, wy1 = 0, wy2 = 180;
        s = std::min(w / (wx2 - wx1), h / (wy2 - wy1));
    }
    const double ox = x + (w - s * (wx2 - wx1)) / 2, oy = y + (h + s * (wy2 - wy1)) / 2;
    auto X = [&](double px) { return ox + (px - wx1) * s; };
    auto Y = [&](double py) { return oy - (py - wy1) * s; };

    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    // Picture texts keep their outlines' size on every surface: a hinting that rounds the
    // glyphs to the pixels of a small view would make them higher than their character size.
    cairo_font_options_t* outlines = cairo_font_options_create();
    cairo_font_options_set_hint_style(outlines, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(outlines, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, outlines);
    cairo_font_options_destroy(outlines);
    double cx = 0, cy = 0, charWidth = 2.54, charHeight = 2.54, angle = 0;
    // The width of one character and the height of a capital of the monospaced font at size 1
    // (measured at a size that a rounding of the font's metrics does not change).
    cairo_set_font_size(cr, 100.0);
    cairo_text_extents_t one, capital;
    cairo_text_extents(cr, "0", &one);
    cairo_text_extents(cr, "H", &capital);
    const double advance = one.x_advance > 10.0 ? one.x_advance / 100.0 : 0.6;
    const double capitalHeight = capital.height > 10.0 ? capital.height / 100.0 : 0.73;
    static const double kWidths[6] = {0.18, 0.25, 0.35, 0.5, 0.7, 1.0};
    cairo_set_line_width(cr, std::max(0.3, kWidths[0] * s));
    auto stroke = [&](double x1, double y1, double x2, double y2) {
        cairo_move_to(cr, X(x1), Y(y1));
        cairo_line_to(cr, X(x2), Y(y2));
        cairo_stroke(cr);
    };
    for (const Record& r : records) {
        const std::vector<double>& v = r.v;
        switch (r.number) {
            case 4:
                if (v.size() >= 2) cx = v[0], cy = v[1];
                break;
            case 6:
                if (v.size() >= 2) {
                    stroke(cx, cy, v[0], v[1]);
                    cx = v[0], cy = v[1];
                }
                break;
            case 5:
            case 7:
                if (v.size() >= 2) {
                    if (r.number == 5) stroke(cx, cy, cx + v[0], cy + v[1]);
                    cx += v[0], cy += v[1];
                }
                break;
            case 8: {
                // A character larger than the picture is not drawn.
                if (!(charWidth * s <= w && charHeight * s <= h)) break;
                // A character of size c is 2.54 c wide and its capitals 2.54 c high above the
                // base line, as the drawings' stroke font draws them; the record holds the size
                // in its own unit, 24 / 2.54 to one page unit. The font is scaled so that its
                // characters take that width and its capitals that height: texts of a legend
                // then keep the distance the picture gives their lines.
                cairo_save(cr);
                cairo_move_to(cr, X(cx), Y(cy));
                cairo_rotate(cr, -angle);
                cairo_matrix_t size;
                cairo_matrix_init_scale(&size, charWidth * s / advance,
                                        charHeight * s / capitalHeight);
                cairo_set_font_matrix(cr, &size);
                std::string text = rt::cp850_to_utf8(r.text);
                std::replace(text.begin(), text.end(), '\0', ' ');
                cairo_show_text(cr, text.c_str());
                cairo_restore(cr);
                break;
            }
            case 9:
                if (v.size() >= 3) {
                    charWidth = v[0] * 2.54 * 2.54 / 24.0;
                    charHeight = v[1] * 2.54 * 2.54 / 24.0;
                    angle = v[2];
                }
                break;
            case 13:
                if (!v.empty()) {
                    const int p = v[0] >= 1 && v[0] < 7 ? static_cast<int>(v[0]) : 1;
                    cairo_set_line_width(cr, std::max(0.3, kWidths[p - 1] * s));
                }
                break;
            case 14:
                if (!v.empty()) {
                    const double dash[2] = {2.0 * s, 1.2 * s};
                    if (v[0] >= 2 && v[0] < 6)
                        cairo_set_dash(cr, dash, 2, 0);
                    else
                        cairo_set_dash(cr, nullptr, 0, 0);
                }
                break;
            case 15:
                if (v.size() >= 8) {
                    // An arc of more than a full turn is drawn as the full ellipse.
                    const double rot = v[7] * M_PI / 180.0;
                    const double sweep = std::clamp(v[6], -2 * M_PI, 2 * M_PI);
                    const double start = std::fmod(v[5], 2 * M_PI);
                    const int n = std::max(8, static_cast<int>(std::fabs(sweep) / 0.05));
                    for (int k = 0; k <= n; ++k) {
                        const double t = start + sweep * k / n;
                        const double ex = v[3] * std::cos(t), ey = v[4] * std::sin(t);
                        const double px = v[1] + ex * std::cos(rot) - ey * std::sin(rot);
                        const double py = v[2] + ex * std::sin(rot) + ey * std::cos(rot);
                        if (k == 0)
                            cairo_move_to(cr, X(px), Y(py));
                        else
                            cairo_line_to(cr, X(px), Y(py));
                    }
                    cairo_stroke(cr);
                }
                break;
            default:
                break;
        }
    }
    cairo_restore(cr);
    return true;
}

void DrawPage(cairo_t* cr, const Page& page, int number, int count) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, kPageWidth, kPageHeight);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_size(cr, kFontSize);
    double y = kMargin;
    for (const Item& item : page.items) {
        if (item.kind == Item::Picture) {
            const double h = item.lines * kLineHeight;
            cairo_set_line_width(cr, 0.4);
            cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
            cairo_rectangle(cr, kMargin, y + 1, kPageWidth - 2 * kMargin, h - 2);
            cairo_stroke(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            if (!DrawMetafile(cr, item.file, kMargin + 2, y + 3, kPageWidth - 2 * kMargin - 4,
                              h - 6)) {
                cairo_move_to(cr, kMargin + 6, y + kLineHeight);
                const std::string missing = "Bild " + item.text + " fehlt";
                cairo_show_text(cr, missing.c_str());
            }
            y += h;
            continue;
        }
        cairo_select_font_face(
            cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
            item.kind == Item::Heading ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        y += kLineHeight;
        cairo_move_to(cr, kMargin, y - 2.5);
        cairo_show_text(cr, item.text.c_str());
        if (item.kind == Item::Heading) {
            cairo_set_line_width(cr, 0.5);
            cairo_move_to(cr, kMargin, y);
            cairo_line_to(cr, kPageWidth - kMargin, y);
            cairo_stroke(cr);
        }
    }
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    const std::string footer = "Seite " + std::to_string(number) + " von " + std::to_string(count);
    cairo_move_to(cr, kPageWidth - kMargin - 6.0 * kFontSize * 0.6 * 2, kPageHeight - kMargin / 2);
    cairo_show_text(cr, footer.c_str());
    cairo_restore(cr);
}

bool WritePdf(const std::vector<Page>& pages, const std::filesystem::path& file,
              std::string* reason) {
    // The pages are made in memory and written beside the old PDF, then renamed over it: a PDF
    // is there whole or as it was, and a write that fails (a full disk) leaves the old one.
    std::string bytes;
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(append, &bytes, kPageWidth, kPageHeight);
    cairo_t* cr = cairo_create(surface);
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
        DrawPage(cr, pages[static_cast<std::size_t>(p)], p + 1, count);
        cairo_show_page(cr);
    }
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool finished = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!finished) {
        if (reason) *reason = "the pages could not be drawn";
        return false;
    }
    if (rt::write_file_atomic(file, bytes, rt::Durability::Scratch) != rt::kIoOk) {
        if (reason) *reason = rt::write_failure_reason(rt::last_write_failure().error);
        return false;
    }
    return true;
}

}  // namespace viewer
