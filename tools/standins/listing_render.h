// Drawing a laid-out listing with cairo: pages of A4 in points with the text in a monospaced
// font, headings in bold, and the announced pictures drawn from their plot metafiles into the
// lines the listing gives them. Used for the PDF and for the viewer's window.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/standins/listing_pages.h"

namespace viewer {

constexpr double kPageWidth = 595.0, kPageHeight = 842.0;  // A4 in points
constexpr int kPageLines = 68;

// Draws page number (1-based) of count onto cr, the page's top-left corner at the origin.
void DrawPage(cairo_t* cr, const Page& page, int number, int count);

// Draws the plot metafile into the box (x, y, w, h; y downward); false when it cannot be read.
bool DrawMetafile(cairo_t* cr, const std::filesystem::path& file, double x, double y, double w,
                  double h);

// Writes the pages as a PDF file, whole or not at all; false when it cannot be written, with the
// system's reason in *reason ("Datenträger voll" for a full disk).
bool WritePdf(const std::vector<Page>& pages, const std::filesystem::path& file,
              std::string* reason = nullptr);

}  // namespace viewer
