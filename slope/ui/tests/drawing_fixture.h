// A work folder for the slope drawing tests: the drawing fixture of the mask library ("bconf" of
// a 640 x 350 screen, stroke font, black surface), the slope graphics state as the main program
// sets it (window size, pens, screen grid), and a reader of the plot metafile that collects the
// drawn segments (page units) and the texts with the points where they start.
#pragma once

#include "lib/maskui/tests/plot_fixture.h"
#include "runtime/units.h"
#include "slope/ui/gracom.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

struct Segment {
    float x1, y1, x2, y2;
};

struct PlacedText {
    float x, y;   // page point
    float angle;  // text angle of the last character size
    std::string text;
};

struct Drawing {
    std::vector<Segment> segments;
    std::vector<PlacedText> texts;
    std::vector<int> records;  // record numbers in order
};

class DrawingFixture : public PlotFixture {
protected:
    void SetUp() override {
        PlotFixture::SetUp();
        GraphicsState();
    }

    // The graphics state as the main program sets it.
    static void GraphicsState() {
        ResetGracom();
        ResetParacm();
        ResetWincom();
        gracom.windowWidth = 640;
        gracom.windowHeight = 350;
        const int pens[9] = {0, 15, 14, 10, 9, 11, 13, 14, 15};
        for (int k = 1; k <= 8; ++k) gracom.pens[k] = pens[k];
        gracom.HighlightLine = -1;
    }

    // The segments and texts of a metafile in the work folder.
    Drawing Read(const std::string& name) {
        rt::close_all_units();
        std::istringstream in(ReadFile(work / name));
        std::vector<std::string> l;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            l.push_back(line);
        }
        Drawing d;
        float cx = 0, cy = 0, angle = 0;
        for (std::size_t i = 2; i + 1 < l.size(); i += 2) {
            const int r = std::stoi(l[i]);
            d.records.push_back(r);
            std::istringstream v(l[i + 1]);
            if (r == 4 || r == 6) {
                float x = 0, y = 0;
                v >> x >> y;
                if (r == 6) d.segments.push_back({cx, cy, x, y});
                cx = x;
                cy = y;
            } else if (r == 9) {
                float w = 0, h = 0;
                v >> w >> h >> angle;
            } else if (r == 8 && i + 2 < l.size()) {
                d.texts.push_back({cx, cy, angle, l[i + 2]});
                ++i;
            }
        }
        return d;
    }

    // Segments touching the page point (x, y) within tol.
    static int Touching(const Drawing& d, float x, float y, float tol = 0.01f) {
        int n = 0;
        for (const Segment& s : d.segments)
            n += (std::fabs(s.x1 - x) <= tol && std::fabs(s.y1 - y) <= tol) ||
                 (std::fabs(s.x2 - x) <= tol && std::fabs(s.y2 - y) <= tol);
        return n;
    }
};
