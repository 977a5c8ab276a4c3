// Numbers out through F, E, D, G and I: hand-worked edge cases, and millions of random values
// against a straightforward reference built here from the exact decimal expansion of each value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "runtime/format.h"

namespace {

struct Case {
    const char* format;
    rt::FormatValue value;
    const char* expected;
};

void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        std::string out;
        ASSERT_EQ(rt::format_text(c.format, {c.value}, out), rt::kIoOk) << c.format;
        EXPECT_EQ(out, c.expected) << c.format;
    }
}

// Worked by hand from the exact binary values (0.125, 2.5, 1250 and 0.375 are exact; 0.15 is
// 0.1499999999999999944..., 0.45 is 0.4500000000000000111..., 4.94e-324 the least double).
TEST(FormatNumbers, EdgeCases) {
    const double least = std::numeric_limits<double>::denorm_min();
    const double most = std::numeric_limits<double>::max();
    ExpectCases({
        // Exact ties go away from zero, in fixed and in exponent form.
        {"(F5.2)", 0.125, " 0.13"},
        {"(F5.2)", -0.125, "-0.13"},
        {"(F3.0)", 2.5, " 3."},
        {"(F3.0)", -2.5, "-3."},
        {"(F5.2)", 0.375, " 0.38"},
        {"(E9.2)", 0.125, " 0.13E+00"},
        {"(E8.1)", 2.5, " 0.3E+01"},
        {"(E9.2)", 1250.0, " 0.13E+04"},  // a tie in an integer
        {"(E9.3)", 1250.0, "0.125E+04"},
        {"(E8.1)", 150.0, " 0.2E+03"},
        {"(G10.2)", 0.125, "  0.13    "},
        // Next to a tie: the exact value decides.
        {"(F4.1)", 0.15, " 0.1"},
        {"(F4.1)", 0.45, " 0.5"},
        {"(E8.1)", 0.15, " 0.1E+00"},
        {"(E9.2)", std::nextafter(0.125, 0.0), " 0.12E+00"},
        {"(E9.2)", std::nextafter(0.125, 1.0), " 0.13E+00"},
        {"(F5.2)", std::nextafter(0.125, 0.0), " 0.12"},
        {"(E9.2)", 0.12496, " 0.12E+00"},  // three digits would show 0.125
        {"(E9.2)", 0.12451, " 0.12E+00"},
        // Carries into a new digit.
        {"(F6.2)", 9.9999, " 10.00"},
        {"(F5.1)", 99.96, "100.0"},
        {"(F5.1)", 999.96, "*****"},
        {"(F4.2)", 0.999, "1.00"},
        {"(E10.3)", 0.99996, " 0.100E+01"},
        {"(E10.3)", 9.9996e-11, " 0.100E-09"},
        {"(F3.2)", 0.996, "***"},  // 1.00 needs four places
        // Asterisks when the number does not fit.
        {"(F4.1)", 100.0, "****"},
        {"(F4.1)", -10.0, "****"},
        {"(F3.1)", -0.5, "-.5"},  // the zero before the point makes room
        {"(F2.1)", -0.5, "**"},
        {"(E6.2)", 1.0, "******"},
        {"(E7.2)", 1.0, ".10E+01"},
        {"(E10.3E1)", 1.0e10, "**********"},  // the exponent 11 needs two digits
        {"(E10.2)", 1.0e-200, "  0.10-199"},  // three exponent digits take the letter's place
        {"(I3)", -100, "***"},
        // Negative zero and values rounding to zero show no minus sign.
        {"(F5.2)", -0.0, " 0.00"},
        {"(F5.2)", -0.004, " 0.00"},
        {"(F5.2)", -0.005, "-0.01"},  // -0.005000000000000000104...
        {"(F3.0)", -0.4, " 0."},
        {"(E9.2)", -0.0, " 0.00E+00"},
        {"(G10.3)", -0.0, "  0.00    "},
        {"(F5.2)", -0.0f, " 0.00"},
        // Huge and tiny values.
        {"(F10.2)", 1.0e300, "**********"},
        {"(E12.4)", most, "  0.1798+309"},
        {"(E12.4)", -most, " -0.1798+309"},
        {"(E12.4)", least, "  0.4941-323"},
        {"(F6.2)", least, "  0.00"},
        {"(F6.2)", -least, "  0.00"},
        {"(E12.4E4)", least, "0.4941E-0323"},
        {"(D12.4)", 1.0e-5, "  0.1000D-04"},
        {"(F8.2)", std::numeric_limits<double>::infinity(), "     Inf"},
        {"(F9.2)", -std::numeric_limits<double>::infinity(), "-Infinity"},
        {"(E9.2)", std::nan(""), "      NaN"},
        // A four-byte real is written from its own exact value: 0.1f is 0.100000001490116...
        {"(F12.9)", 0.1f, " 0.100000001"},
        {"(F5.2)", 2.675f, " 2.67"},  // 2.6749999523162841796875
        {"(I20)", std::numeric_limits<long long>::min(), "-9223372036854775808"},
        {"(I6.4)", -7, " -0007"},
    });
}

// ---- The reference ---------------------------------------------------------------------------

// Every digit of |x| (glibc prints exact digits when asked for as many as the value has): a
// double m 2^e has at most -e decimals and at most 17 + 0.31 |e| significant digits.
int binary_exponent(double ax) {
    int ex = 0;
    std::frexp(ax, &ex);
    return ex - 53;
}

std::string print(const char* format, int precision, double ax) {
    char b[2048];
    const int n = std::snprintf(b, sizeof b, format, precision, ax);
    if (n < static_cast<int>(sizeof b)) return std::string(b, static_cast<std::size_t>(n));
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(s.data(), s.size(), format, precision, ax);
    s.resize(static_cast<std::size_t>(n));
    return s;
}

// Adds one to a string of digits; a carry out of the first digit puts a 1 in front.
void add_one(std::string& digits) {
    for (std::size_t k = digits.size(); k-- > 0;) {
        if (digits[k] != '9') {
            ++digits[k];
            return;
        }
        digits[k] = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string set_right(const std::string& s, int w) {
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

std::string special(double x, int w) {
    if (std::isnan(x)) return set_right("NaN", w);
    return set_right(w >= 9 ? (x < 0 ? "-Infinity" : "Infinity") : (x < 0 ? "-Inf" : "Inf"), w);
}

bool zeros(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

std::string ref_f(double x, int w, int d) {
    if (!std::isfinite(x)) return special(x, w);
    const double ax = std::fabs(x);
    const int e = binary_exponent(ax);
    const std::string s = print("%.*f", std::max(d + 1, -e + 1), ax);
    const std::size_t dot = s.find('.');
    std::string all = s.substr(0, dot) + s.substr(dot + 1, static_cast<std::size_t>(d));
    if (s[dot + 1 + static_cast<std::size_t>(d)] >= '5') add_one(all);
    const std::string ip = all.substr(0, all.size() - static_cast<std::size_t>(d));
    const std::string fp = all.substr(all.size() - static_cast<std::size_t>(d));
    const std::string sign = std::signbit(x) && !(zeros(ip) && zeros(fp)) ? "-" : "";
    std::string out = sign + ip + "." + fp;
    if (static_cast<int>(out.size()) > w && ip == "0" && d > 0) out = sign + "." + fp;
    return set_right(out, w);
}

// The first d significant digits, rounded half away from zero, and the exponent of 0.ddd.
void ref_digits(double ax, int d, std::string& digits, int& exp) {
    if (ax == 0.0) {
        digits.assign(static_cast<std::size_t>(d), '0');
        exp = 0;
        return;
    }
    const int e = binary_exponent(ax);
    const std::string s = print("%.*e", d + 20 + std::abs(e), ax);
    const std::size_t epos = s.find('e');
    const std::string all = s.substr(0, 1) + s.substr(2, epos - 2);
    exp = std::stoi(s.substr(epos + 1)) + 1;
    digits = all.substr(0, static_cast<std::size_t>(d));
    if (all[static_cast<std::size_t>(d)] >= '5') {
        add_one(digits);
        if (static_cast<int>(digits.size()) > d) {
            digits.pop_back();
            ++exp;
        }
    }
}

std::string ref_e(double x, int w, int d, int e, char letter) {
    if (!std::isfinite(x)) return special(x, w);
    if (d < 1) return std::string(static_cast<std::size_t>(w), '*');
    std::string digits;
    int exp = 0;
    ref_digits(std::fabs(x), d, digits, exp);
    const std::string sign = std::signbit(x) && !zeros(digits) ? "-" : "";
    const std::string mag = std::to_string(std::abs(exp));
    const std::string esign = exp < 0 ? "-" : "+";
    std::string es;
    if (e > 0) {
        if (static_cast<int>(mag.size()) > e) return std::string(static_cast<std::size_t>(w), '*');
        es = letter + esign + std::string(static_cast<std::size_t>(e) - mag.size(), '0') + mag;
    } else if (mag.size() <= 2) {
        es = letter + esign + (mag.size() == 1 ? "0" : "") + mag;
    } else if (mag.size() == 3) {
        es = esign + mag;
    } else {
        return std::string(static_cast<std::size_t>(w), '*');
    }
    std::string out = sign + "0." + digits + es;
    if (static_cast<int>(out.size()) > w) out = sign + "." + digits + es;
    return set_right(out, w);
}

std::string ref_g(double x, int w, int d, int e) {
    if (!std::isfinite(x)) return special(x, w);
    const int n = e > 0 ? e + 2 : 4;
    if (d < 1) return std::string(static_cast<std::size_t>(w), '*');
    int k = 1;
    if (x != 0.0) {
        std::string digits;
        ref_digits(std::fabs(x), d, digits, k);
    } else if (w - n < 1) {
        return std::string(static_cast<std::size_t>(w), '*');
    }
    if (k >= 0 && k <= d && w - n >= 1)
        return ref_f(x, w - n, d - k) + std::string(static_cast<std::size_t>(n), ' ');
    return ref_e(x, w, d, e, 'E');
}

struct RealFormat {
    char code;
    int w, d, e;
    std::string text;
};

std::vector<RealFormat> RealFormats() {
    std::vector<RealFormat> f;
    auto add = [&](char code, int w, int d, int e) {
        std::string t = "(" + std::string(1, code) + std::to_string(w) + "." + std::to_string(d);
        if (e > 0) t += "E" + std::to_string(e);
        f.push_back({code, w, d, e, t + ")"});
    };
    for (int w = 1; w <= 26; ++w)
        for (int d = 0; d < w && d <= 12; ++d) add('F', w, d, 0);
    for (int w = 1; w <= 24; ++w)
        for (int d = 0; d <= 12; ++d) {
            add('E', w, d, 0);
            add('G', w, d, 0);
            add(d % 2 ? 'D' : 'E', w, d, 1 + d % 4);
        }
    add('F', 40, 20, 0);
    add('E', 40, 25, 0);
    add('F', 400, 330, 0);
    return f;
}

// A value of one of the kinds that make rounding hard.
double RandomValue(std::mt19937_64& g) {
    const auto sign = [&] { return (g() & 1) ? 1.0 : -1.0; };
    const auto pow10 = [&](int k) { return std::pow(10.0, k); };
    // Any bit pattern (every exponent, subnormals, infinities, NaNs) now and then: the exact
    // expansions of the largest and smallest exponents are long to print.
    switch (g() % 64 == 0 ? 0 : 1 + g() % 7) {
        case 0: {  // any bit pattern
            const std::uint64_t b = g();
            double x = 0;
            std::memcpy(&x, &b, sizeof x);
            return x;
        }
        case 1:  // exact binary fractions: ties at some number of decimals
            return sign() * std::ldexp(static_cast<double>(g() % 100000), -static_cast<int>(g() % 24));
        case 2:  // short decimals, whose binary value lies just beside them
            return sign() * static_cast<double>(g() % 1000001) / pow10(static_cast<int>(g() % 8));
        case 3: {  // one step beside a decimal half
            const int k = static_cast<int>(g() % 8);
            const double x = static_cast<double>(g() % 20001) / pow10(k) + 0.5 / pow10(k);
            return sign() * std::nextafter(x, (g() & 1) ? 1e300 : 0.0);
        }
        case 4: {  // powers of ten and their neighbours below: carries into a new digit
            const double x = pow10(static_cast<int>(g() % 60) - 30);
            return sign() * ((g() & 1) ? std::nextafter(x, 0.0) : x);
        }
        case 5:  // four-byte reals
            return static_cast<double>(static_cast<float>(
                sign() * std::ldexp(static_cast<double>(g() % 10000000), -static_cast<int>(g() % 30))));
        case 6:  // uniform mantissas over a wide range of magnitudes
            return sign() * static_cast<double>(g() >> 11) / 9007199254740992.0 *
                   pow10(static_cast<int>(g() % 30) - 10);
        default:  // halves, zeros of both signs, and the odd NaN or infinity
            switch (g() % 16) {
                case 0:
                    return -0.0;
                case 1:
                    return 0.0;
                case 2:
                    return std::nan("");
                case 3:
                    return sign() * std::numeric_limits<double>::infinity();
                default:
                    return sign() * (static_cast<double>(g() % 1000) + 0.5);
            }
    }
}

// Two million values as users run the suite; the sanitizer build, which checks every access
// and runs many times slower, checks a quarter million of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRandomReals = 250000;
#else
constexpr int kRandomReals = 2000000;
#endif

TEST(FormatNumbers, RealsAgreeWithTheReference) {
    const std::vector<RealFormat> formats = RealFormats();
    std::mt19937_64 g(20261227);
    int wrong = 0;
    for (int k = 0; k < kRandomReals && wrong < 20; ++k) {
        const RealFormat& f = formats[g() % formats.size()];
        double x = RandomValue(g);
        const bool single = (g() % 4) == 0;
        if (single) x = static_cast<double>(static_cast<float>(x));
        std::string expected;
        switch (f.code) {
            case 'F':
                expected = ref_f(x, f.w, f.d);
                break;
            case 'G':
                expected = ref_g(x, f.w, f.d, f.e);
                break;
            default:
                expected = ref_e(x, f.w, f.d, f.e, f.code);
                break;
        }
        std::string out;
        const int st = single ? rt::format_text(f.text, {static_cast<float>(x)}, out)
                              : rt::format_text(f.text, {x}, out);
        if (st != rt::kIoOk || out != expected) {
            ++wrong;
            ADD_FAILURE() << f.text << " of " << print("%.*g", 17, x) << (single ? "f" : "")
                          << ": '" << out << "', the reference '" << expected << "'";
        }
    }
}

// The fixed-point digits of the quick exact conversion against the exact decimal expansion,
// rounded here by either rule: ties half away from zero and to the even digit, on the values
// that make rounding hard (halves, neighbours of decimal halves, four-byte reals, subnormals),
// and the values it leaves to the slow way.
std::string ref_fixed(double ax, int d, bool away) {
    const std::string s = print("%.*f", std::max(d + 1, -binary_exponent(ax) + 1), ax);
    const std::size_t dot = s.find('.');
    std::string all = s.substr(0, dot) + s.substr(dot + 1, static_cast<std::size_t>(d));
    const std::string rest = s.substr(dot + 1 + static_cast<std::size_t>(d));
    const bool tie = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    const bool odd = (all.back() - '0') % 2 == 1;
    if (rest[0] > '5' || (rest[0] == '5' && (!tie || away || odd))) add_one(all);
    const std::size_t ip = all.size() - static_cast<std::size_t>(d);
    std::string out = all.substr(0, ip);
    out.erase(0, std::min(out.find_first_not_of('0'), out.size() - 1));
    if (d > 0) out += "." + all.substr(ip);
    return out;
}

TEST(FormatNumbers, QuickFixedDigitsAreExact) {
    std::mt19937_64 g(7411);
    int wrong = 0, quick = 0;
    for (int k = 0; k < kRandomReals / 4 && wrong < 20; ++k) {
        const double x = std::fabs(RandomValue(g));
        const int d = static_cast<int>(g() % 19);
        const bool away = (g() & 1) != 0;
        char b[64];
        char* const end = rt::fixed_exact(x, d, away, b, b + sizeof b);
        if (!std::isfinite(x)) {
            EXPECT_EQ(end, nullptr);
            continue;
        }
        if (end == nullptr) {
            // Left to the slow way only when the integer part has more than 19 digits.
            EXPECT_GE(x * std::pow(10.0, d), 1e18) << print("%.*g", 17, x) << " with " << d;
            continue;
        }
        ++quick;
        const std::string expected = ref_fixed(x, d, away);
        if (std::string(b, end) != expected) {
            ++wrong;
            ADD_FAILURE() << print("%.*g", 17, x) << " with " << d << (away ? " away" : " even")
                          << ": '" << std::string(b, end) << "', the reference '" << expected
                          << "'";
        }
    }
    EXPECT_GT(quick, kRandomReals / 8);
    char b[64];
    EXPECT_EQ(rt::fixed_exact(-1.0, 2, true, b, b + sizeof b), nullptr);
    EXPECT_EQ(rt::fixed_exact(-0.0, 2, true, b, b + sizeof b), nullptr);
    EXPECT_EQ(rt::fixed_exact(1.0, 19, true, b, b + sizeof b), nullptr);
    EXPECT_EQ(rt::fixed_exact(1e300, 0, true, b, b + sizeof b), nullptr);
    EXPECT_EQ(rt::fixed_exact(123.5, 2, true, b, b + 5), nullptr);  // no room for "123.50"
    const struct {
        double x;
        int d;
        bool away;
        const char* text;
    } cases[] = {{2.5, 0, true, "3"},       {2.5, 0, false, "2"},
                 {3.5, 0, false, "4"},      {0.125, 2, true, "0.13"},
                 {0.125, 2, false, "0.12"}, {9.9999, 2, true, "10.00"},
                 {0.0, 3, false, "0.000"},  {1e-320, 18, true, "0.000000000000000000"}};
    for (const auto& c : cases) {
        char* const e = rt::fixed_exact(c.x, c.d, c.away, b, b + sizeof b);
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(std::string(b, e), c.text);
    }
}

TEST(FormatNumbers, IntegersAgreeWithTheReference) {
    std::mt19937_64 g(4711);
    int wrong = 0;
    for (int k = 0; k < 200000 && wrong < 20; ++k) {
        const auto v = static_cast<std::int64_t>(g()) >> (g() % 64);
        const int w = 1 + static_cast<int>(g() % 22);
        const int m = (g() & 1) ? static_cast<int>(g() % (w + 1)) : -1;
        const std::string format =
            "(I" + std::to_string(w) + (m >= 0 ? "." + std::to_string(m) : "") + ")";
        const std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        std::string digits = mag == 0 && m == 0 ? "" : std::to_string(mag);
        if (static_cast<int>(digits.size()) < m)
            digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
        const std::string expected = set_right((v < 0 ? "-" : "") + digits, w);
        std::string out;
        if (rt::format_text(format, {static_cast<long long>(v)}, out) != rt::kIoOk ||
            out != expected) {
            ++wrong;
            ADD_FAILURE() << format << " of " << v << ": '" << out << "', the reference '"
                          << expected << "'";
        }
    }
}

// Formats are kept once parsed: the same text keeps giving the same answer, a refused one too,
// also after more formats than are kept have been used.
TEST(FormatNumbers, KeptFormatsStayRight) {
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 700; ++k) {
            const std::string format = "(I" + std::to_string(k % 30 + 1) + ",'#" +
                                       std::to_string(k) + "')";
            std::string out;
            ASSERT_EQ(rt::format_text(format, {7}, out), rt::kIoOk) << format;
            EXPECT_EQ(out, std::string(static_cast<std::size_t>(k % 30), ' ') + "7#" +
                               std::to_string(k));
        }
        EXPECT_EQ(rt::check_format("(F8)"), rt::kIoBadFormat);
        std::string out;
        EXPECT_EQ(rt::format_text("(F8)", {1.0}, out), rt::kIoBadFormat);
        EXPECT_EQ(rt::format_text("(F8.2)", {1.0}, out), rt::kIoOk);
        EXPECT_EQ(out, "    1.00");
    }
}

}  // namespace
