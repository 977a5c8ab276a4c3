// The record store's full-store message on the mask screen: the project services report it
// through the screen reporter that the mask library installs.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "lib/maskui/inimsk.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/maske.h"
#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "platform/window/headless.h"
#include "platform/window/palette.h"
#include "platform/window/program_window.h"

namespace {

const int kKey40[8] = {0, 0, 0, 1, 0, 40, 0, 0};

struct Store {
    explicit Store(int size) : A(size, 0.0f) {
        int status = 0;
        Tbinit(size, A.data(), 0, D, status, U);
    }
    int n() const { return static_cast<int>(A.size()); }
    // A new element with data 1, 2, ... b; returns P.
    int add(const int* key, int b) {
        std::vector<float> src(b);
        for (int i = 0; i < b; ++i) src[i] = static_cast<float>(i + 1);
        int low = 0, P = 0, mode = 0, data = 0, status = -1;
        Ebinft(n(), A.data(), 0, D, low, U, P, 8, key, 1, mode, b, 0, src.data(), data, status);
        EXPECT_EQ(status, 0);
        return P;
    }
    std::vector<float> A;
    float D[kZeidEntries] = {};
    int U = 0;
};

}  // namespace

// The refused store calls run in the headless program window: each shows the message framed
// in the middle of the mask, waits for the key the script gives, and puts the screen back.
TEST(FullStore, MessageInARaisedFrame) {
    InstallMaskScreenReporter();
    namespace kw = korvane::window;
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("korvane-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    const std::string message = "A C H T U N G  MAX. DATENANZAHL ERREICHT";

    Store s(30);
    s.add(kKey40, 10);  // 18 cells
    std::vector<float> src(30, 1.0f);
    int status1 = 0, status2 = 0, U1 = 0;
    std::string afterFirst;
    testing::internal::CaptureStderr();
    auto frontEnd = std::make_unique<kw::HeadlessFrontEnd>(
        std::vector<std::string>{"screen first", "key Enter", "screen second", "key Space"}, out);
    frontEnd->setEndTimeout(2000);
    kw::programWindow().reset();
    const int code = kw::programWindow().run(
        [&] {
            maske = Maske{};
            kor_mqw = KorMqw{};
            maske.statusLineState = -1;
            kw::Surface& surface = kw::programWindow().surface();
            surface.resize(640, 350, 7);
            surface.setCellArea(0, 0, 640, 350);

            int low = 0, P = 0, mode = 0, data = 0;
            Ebinft(s.n(), s.A.data(), 0, s.D, low, s.U, P, 8, kKey40, 1, mode, 10, 0, src.data(),
                   data, status1);
            U1 = s.U;
            afterFirst = surface.screenText()[10];

            // Growing the last element beyond the capacity is refused the same way.
            P = 1;
            mode = 1;
            Ebinft(s.n(), s.A.data(), 0, s.D, low, s.U, P, 8, kKey40, 1, mode, 25, 0, src.data(),
                   data, status2);
            return 0;
        },
        std::move(frontEnd));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\a'), 2);  // one beep each

    EXPECT_EQ(status1, 1);
    EXPECT_EQ(U1, 18);
    EXPECT_EQ(status2, 1);
    EXPECT_EQ(s.U, 18);
    EXPECT_EQ(s.A[8], 1.0f);

    // While each call waited, row 11 held the text from column 20 inside the frame of rows 10
    // to 12; the rows around it stayed blank within the frame.
    for (const char* name : {"first", "second"}) {
        std::ifstream in(out / (std::string(name) + ".txt"), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 25u) << name;
        EXPECT_EQ(lines[10].substr(19), message) << name;
        EXPECT_EQ(lines[9], "") << name;
        EXPECT_EQ(lines[11], "") << name;
    }
    // The frame is filled with mask colour 18 and the text written in mask colour 17 on 18.
    cairo_surface_t* png = cairo_image_surface_create_from_png((out / "first.png").c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(png);
    const unsigned char* pixels = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    auto pixel = [&](int x, int y) {
        std::uint32_t v;
        std::memcpy(&v, pixels + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
        return v & 0xFFFFFFu;
    };
    auto rgb = [](int index) {
        const kw::Rgb c = kw::kPalette[static_cast<std::size_t>(index)];
        return static_cast<std::uint32_t>(c.red) << 16 | static_cast<std::uint32_t>(c.green) << 8 |
               c.blue;
    };
    const std::uint32_t fg = rgb(Maske{}.colours[16]), bg = rgb(Maske{}.colours[17]);
    ASSERT_NE(fg, bg);
    EXPECT_EQ(pixel(39 * 8 + 4, 9 * 14 + 7), bg);   // row 10, column 40: the filled frame
    EXPECT_EQ(pixel(20 * 8 + 1, 10 * 14 + 1), bg);  // row 11, column 21: a blank of the text
    bool ink = false;                               // row 11, column 20: the letter A
    for (int y = 10 * 14; y < 11 * 14; ++y)
        for (int x = 19 * 8; x < 20 * 8; ++x) ink = ink || pixel(x, y) == fg;
    EXPECT_TRUE(ink);
    cairo_surface_destroy(png);

    // The screen is put back after the key.
    EXPECT_EQ(afterFirst, std::string(80, ' '));
    EXPECT_EQ(kw::programWindow().surface().screenText()[10], std::string(80, ' '));
    std::filesystem::remove_all(out);
}
