// The free-format items of the calculation protocol: integers in 11 places, reals in 15 (fixed
// with seven significant digits from 0.1 to below 10^7, else 7 decimals with an exponent),
// worked by hand and compared with the C library's printf on many values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "rc/calc/protocol.h"

namespace {

TEST(ProtocolItems, HandWorkedValues) {
    const struct {
        FreeItem item;
        const char* text;
    } cases[] = {
        {FreeItem(42), "         42"},
        {FreeItem(-2147483647 - 1), "-2147483648"},
        {FreeItem(0.0f), "      0.0000000"},
        {FreeItem(-0.0f), "      0.0000000"},
        {FreeItem(1.5f), "       1.500000"},
        {FreeItem(-0.125f), "     -0.1250000"},
        {FreeItem(1234567.5f), "        1234568"},  // a tie goes to the even neighbour
        {FreeItem(1234568.5f), "        1234568"},
        {FreeItem(12345678.0f), "  1.2345678E+07"},
        {FreeItem(0.05f), "  5.0000001E-02"},  // 0.0500000007450580596923828125
        {FreeItem(-1.0e-40f), " -9.9999461E-41"},
        {FreeItem(std::numeric_limits<float>::infinity()), "            INF"},
        {FreeItem(-std::numeric_limits<float>::infinity()), "           -INF"},
        {FreeItem(std::nanf("")), "            NAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.item.text, c.text);
}

// The reference: the items as printf writes them.
std::string Printed(float v) {
    char b[64];
    const float a = std::fabs(v);
    if (v == 0.0f)
        std::snprintf(b, sizeof b, "%15.7f", 0.0);
    else if (a >= 0.1f && a < 1e7f)
        std::snprintf(b, sizeof b, "%15.*f",
                      std::max(7 - (int(std::floor(std::log10(double(a)))) + 1), 0), double(v));
    else
        std::snprintf(b, sizeof b, "%15.7E", double(v));
    return b;
}

TEST(ProtocolItems, RealsAsPrintfWritesThem) {
    std::mt19937 g(19);
    int wrong = 0;
    for (int k = 0; k < 300000 && wrong < 10; ++k) {
        float v = 0.0f;
        if (k % 2 == 0) {
            const std::uint32_t bits = static_cast<std::uint32_t>(g());
            std::memcpy(&v, &bits, sizeof v);
        } else {  // the usual range, and values with few binary digits (ties)
            v = std::ldexp(static_cast<float>(static_cast<int>(g() % 20000001) - 10000000),
                           -static_cast<int>(g() % 28));
        }
        if (FreeItem(v).text != Printed(v)) {
            ++wrong;
            ADD_FAILURE() << "value " << Printed(v) << ": '" << FreeItem(v).text << "'";
        }
    }
    for (int v : {0, 1, -1, 99999999, -99999999, 2147483647})
        EXPECT_EQ(FreeItem(v).text, [&] {
            char b[16];
            std::snprintf(b, sizeof b, "%11d", v);
            return std::string(b);
        }());
}

// The decimals follow from the power of ten below the value, which changes at the powers
// themselves: every real within a few hundred steps of 0.1 and of 1 to 10^7, on both sides.
TEST(ProtocolItems, RealsBesideThePowersOfTen) {
    int wrong = 0;
    for (float power : {0.1f, 1.0f, 10.0f, 100.0f, 1000.0f, 1e4f, 1e5f, 1e6f, 1e7f}) {
        float v = power;
        for (int k = 0; k < 300; ++k) v = std::nextafter(v, 0.0f);
        for (int k = 0; k < 600 && wrong < 10; ++k, v = std::nextafter(v, 1e30f)) {
            for (float s : {v, -v}) {
                if (FreeItem(s).text != Printed(s)) {
                    ++wrong;
                    ADD_FAILURE() << "value " << Printed(s) << ": '" << FreeItem(s).text << "'";
                }
            }
        }
    }
}

}  // namespace
