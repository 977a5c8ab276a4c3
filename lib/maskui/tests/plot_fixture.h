// A work folder for the drawing tests: "bconf" for a 640 x 350 screen with square pixels and the
// picture cell window of a mask picture, the stroke font beside it, a black 640 x 350 surface,
// and the drawing state reset. SampleDrawing draws the same picture in either mode: lines of
// each line type and pen weight, a box, an ellipse, texts, a hatched fill and a dimension chain.
#pragma once

#include "lib/maskui/chvcom.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/metafile_preview.h"
#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/metcom.h"
#include "lib/maskui/ogracom.h"
#include "lib/maskui/olicom.h"
#include "lib/project/settings.h"
#include "lib/project/tests/start_fixture.h"
#include "platform/window/program_window.h"

#include <cstring>

namespace kw = korvane::window;

class PlotFixture : public StartFixture {
protected:
    static constexpr int kUnit = 20;

    void SetUp() override {
        StartFixture::SetUp();
        WriteBconf("32 17.5");
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data/fonts/ZGRA.DAT", work / "ZGRA.DAT",
                      fs::copy_options::overwrite_existing);
        kw::programWindow().reset();
        kw::Surface& s = kw::programWindow().surface();
        s.resize(640, 350, 0);
        s.setLineStyle(0xFFFF);
        metcom = Metcom{};
        olicom = Olicom{};
        ogracom = Ogracom{};
        chvcom = Chvcom{};
        previewState = PreviewState{};
        maske = Maske{};
        std::memset(&configTables, 0, sizeof configTables);
    }

    // line 1: the screen's physical size; line 4: the picture cell window (columns 1 to 80,
    // rows 2 to 24 of the 80 x 25 grid); line 13: the pixel ratio pair.
    void WriteBconf(const std::string& physical, const std::string& window = "1 24 80 2 25 80") {
        std::string text;
        for (int l = 1; l <= 35; ++l) {
            std::string line = "0";
            if (l == 1) line = physical;
            if (l == 2) line = "0 349 639 0";
            if (l == 3) line = "   1.000";
            if (l == 4) line = window;
            if (l == 13) line = "1 1 0 0 0 0";
            if (l == 19) line = "0 7 15 1 15 1 15 8 15 8 8 4 14 0 7 0 0 11 0";
            text += line + "\r\n";
        }
        WriteFile(work / "bconf", text);
    }

    static kw::Surface& Screen() { return kw::programWindow().surface(); }

    // Pixels of colour c in the rectangle (inclusive).
    static int Count(int x1, int y1, int x2, int y2, int c) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += Screen().getPixel(x, y) == c;
        return n;
    }
    static int Lit(int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += Screen().getPixel(x, y) > 0;
        return n;
    }

    static void SampleDrawing() {
        // A solid line, then one line of each dashed type.
        Mmove(20, 20);
        Mplot(220, 20);
        for (int t = 2; t <= 5; ++t) {
            Mltype(t);
            Mmove(20, 20.0f + 10.0f * static_cast<float>(t));
            Miplot(200, 0);
        }
        Mltype(1);
        // Pen weights: 3 and 5 on vertical lines.
        Mpen(3);
        Mmove(30, 80);
        Mplot(30, 160);
        Mpen(5);
        Mmove(40, 80);
        Mplot(40, 160);
        Mpen(1);
        // A box turned by 30 degrees and an ellipse.
        Mbox(60, 90, 40, 30, 0.5235988f);
        Mcirc(10, 160, 120, 20, 15, 0, 6.2831855f, 0);
        // Texts: letters and a formatted number.
        Mcsize(3, 4, 0);
        Mmove(60, 140);
        Mcplot("AB 12", 5, 0, "", 0);
        Mmove(60, 150);
        Mcplot("", 7, 12.345f, "(F7.2)", 6);
        // A hatched fill of a world square.
        Mwscal(0, 10, 0, 10, 180, 230, 130, 170, 0);
        for (int i = 0; i <= 10; i += 2)
            Mwline(1, 1, static_cast<float>(i), 0, static_cast<float>(i), 10);
        // A dimension chain with its overall dimension.
        const float lengths[2] = {30, 50};
        Mmasli(lengths, 2, 110, 160, 0, 0.01f, 1, 1, 8);
    }
};
