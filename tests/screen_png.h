// A screen's PNG as the program tests read it: the pixels, and the colours in the cells of the
// 80 x 25 screen grid. Tests that include it link cairo (tests/CMakeLists.txt).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

// A screen's PNG: its pixels as 0xRRGGBB. The screen is 80 x 25 cells of the screen class of
// the settings: a cell is width / 80 x height / 25 pixels, cell (row, column) from pixel
// ((column - 1) x cell width, (row - 1) x cell height).
struct Png {
    int width = 0, height = 0;
    int CellWidth() const { return width / 80; }
    int CellHeight() const { return height / 25; }
    // Whether the picture is a whole screen of 80 x 25 cells.
    bool WholeScreen() const { return width > 0 && width % 80 == 0 && height % 25 == 0; }
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    // How often each colour occurs in the cells of a row from a column over a length.
    std::map<std::uint32_t, int> Cells(int row, int column, int length) const {
        std::map<std::uint32_t, int> colours;
        const int cw = CellWidth(), ch = CellHeight();
        for (int y = (row - 1) * ch; y < row * ch && y < height; ++y)
            for (int x = (column - 1) * cw; x < (column - 1 + length) * cw && x < width; ++x)
                ++colours[At(x, y)];
        return colours;
    }
    // The pixels of one colour in the cells of rows first .. last from a column over a length.
    int Count(std::uint32_t colour, int first, int last, int column, int length) const {
        int n = 0;
        for (int row = first; row <= last; ++row) {
            const std::map<std::uint32_t, int> colours = Cells(row, column, length);
            const auto it = colours.find(colour);
            if (it != colours.end()) n += it->second;
        }
        return n;
    }
};

inline Png ReadPng(const std::filesystem::path& file) {
    Png png;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        png.width = cairo_image_surface_get_width(surface);
        png.height = cairo_image_surface_get_height(surface);
        for (int y = 0; y < png.height; ++y)
            for (int x = 0; x < png.width; ++x) {
                std::uint32_t v;
                std::memcpy(&v, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
                png.pixels.push_back(v & 0xFFFFFFu);
            }
    }
    cairo_surface_destroy(surface);
    return png;
}
