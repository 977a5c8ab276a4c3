// The plate picture: the variant chosen by plate kind, bolt columns and zones, the legend
// values, and the cases that draw nothing. Every variant is compared with the expected
// pictures kept beside this test (UTF-8 there, code page 437 in the files the kernel writes).
#include <gtest/gtest.h>

#include "endplate/model.h"
#include "endplate/output_file.h"
#include "endplate/text437.h"
#include "test_files.h"

namespace endplate {
namespace {

using endplate_test::ReadBytes;
using endplate_test::TempFolder;

// Draws the plate for given settings and checks the resulting text. A case runs through Picture,
// which rebuilds the global uvarsp, lets PrintPlatte write a file in the test's own folder and
// returns its content as UTF-8. Since nothing in uvarsp carries over from one call to the next,
// settings can be tried in any order and share one folder.
struct Setting {
    uint16_t buendig, oben, reihe;
    uint8_t druck, zug;
};

// Writes the picture of one setting and gives it as UTF-8.
std::string Picture(
    const TempFolder& dir, const Setting& s, void (*change)() = [] {}) {
    UVarSP& m = uvarsp;
    m = UVarSP{};
    m.Buendig = s.buendig;
    m.Oben = s.oben;
    m.Reihe = s.reihe;
    m.DruckZone = s.druck;
    m.ZugZone = s.zug;
    // These dimensions stay the same in all pictures, so two settings differ only by the five
    // fields of Setting unless change alters more.
    m.LB = TLochBild{25, 70, 220, 60, 65, 75, 80, 45, 35, 30, 40, 41, 375, 150, 20};
    m.dp = 15;
    m.Schr_art = 2;
    m.dd = 2;
    // Runs after the defaults and before the drawing, so its values win. A plain function pointer
    // cannot capture, so the lambda has to go through uvarsp itself.
    change();
    TextWriter out;
    EXPECT_TRUE(out.Open(dir / "picture.txt", TextWriter::Mode::Create));
    PrintPlatte(out);
    out.Close();
    return Cp437ToUtf8(ReadBytes(dir / "picture.txt"));
}

TEST(PlatePicture, EveryVariantAsExpected) {
    TempFolder dir;
    // Settings stand in pairs that differ only in reihe, 0 then 1. Their order gives the numbers
    // in the expected file, so a new one belongs at the end.
    const Setting variants[] = {
        {0, 0, 0, Oben_, Unten}, {0, 0, 1, Oben_, Unten}, {0, 1, 0, Unten, Oben_},
        {0, 1, 1, Unten, Oben_}, {0, 0, 0, Unten, Oben_}, {0, 0, 1, Unten, Oben_},
        {0, 1, 0, Oben_, Unten}, {0, 1, 1, Oben_, Unten}, {0, 2, 0, Keine, Unten},
        {0, 2, 1, Keine, Unten}, {0, 2, 0, Keine, Oben_}, {0, 2, 1, Keine, Oben_},
        {1, 0, 0, Oben_, Unten}, {1, 0, 1, Oben_, Unten}, {1, 2, 0, Unten, Oben_},
        {1, 2, 1, Unten, Oben_}, {1, 0, 0, Keine, Oben_}, {1, 0, 1, Keine, Oben_},
        {1, 0, 0, Keine, Unten}, {1, 0, 1, Keine, Unten},
    };
    std::string all;
    int number = 0;
    for (const Setting& s : variants) {
        all += "Variant " + std::to_string(++number) + "\n";
        std::string picture = Picture(dir, s);
        // Dropping the carriage returns leaves plain line feeds, as the expected file must have
        // them.
        for (char ch : picture)
            if (ch != '\r') all += ch;
    }
    const std::string expected_name =
        std::string(KORVANE_TEST_DIR) + "/expected/plate_variants.txt";
    // With the variable set, the file is rewritten first and the comparison reads back that same
    // text.
    if (std::getenv("KORVANE_UPDATE_EXPECTED") != nullptr)
        endplate_test::WriteBytes(expected_name, all);
    EXPECT_EQ(all, ReadBytes(expected_name));
}

TEST(PlatePicture, FlushPlateIgnoresTheOverhangSide) {
    TempFolder dir;
    EXPECT_EQ(Picture(dir, {1, 0, 0, Oben_, Unten}), Picture(dir, {1, 2, 0, Oben_, Unten}));
}

TEST(PlatePicture, ZonesWithoutAVariantDrawNothing) {
    TempFolder dir;
    const Setting none[] = {
        {0, 0, 0, Oben_, Keine}, {1, 0, 0, Beide, Keine}, {0, 2, 0, Oben_, Unten},
        {0, 2, 0, Unten, Oben_}, {0, 0, 0, Oben_, Beide}, {0, 0, 2, Oben_, Unten},
        {2, 0, 0, Oben_, Unten},
    };
    for (const Setting& s : none) EXPECT_EQ(Picture(dir, s), "");
}

TEST(PlatePicture, LegendValuesWidenAndKeepTheirSign) {
    TempFolder dir;
    std::string picture = Picture(dir, {0, 0, 0, Oben_, Unten}, [] {
        uvarsp.LB.hp = 12345;
        uvarsp.LB.e1 = -5;
        uvarsp.dd = 1.5;
    });
    EXPECT_NE(picture.find("e4  hp = 12345\r\n"), std::string::npos);
    // The number takes at least four places: -5 is padded with two blanks, while 12345 above takes
    // five and is not cut.
    EXPECT_NE(picture.find("    e1 =   -5\r\n"), std::string::npos);
    EXPECT_NE(picture.find("Lochdurchmesser dl = 17.50 mm\r\n"), std::string::npos);
}

}  // namespace
}  // namespace endplate
