// The viewer's page layout and metafile drawing: the input is both a listing (its control lines
// laid out on pages, each page drawn) and the plot metafile that every picture of it names,
// which is drawn once more on its own.
#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "runtime/text_file.h"
#include "tools/standins/listing_pages.h"
#include "tools/standins/listing_render.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::WriteInput("dat0001.102", data, size);
    const std::vector<std::string> lines =
        rt::split_lines(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<viewer::Page> pages =
        viewer::LayOut(lines, fuzz::WorkFolder(), viewer::kPageLines);
    for (viewer::Page& page : pages)
        for (viewer::Item& item : page.items)
            if (item.kind == viewer::Item::Picture) item.file = file;
    (void)viewer::PlainText(pages);

    // A small surface: the drawing is what is tried, not the pixels.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 150, 212);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 0.25, 0.25);
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count && p < 3; ++p)
        viewer::DrawPage(cr, pages[static_cast<std::size_t>(p)], p + 1, count);
    viewer::DrawMetafile(cr, file, 0, 0, viewer::kPageWidth, viewer::kPageHeight);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return 0;
}
