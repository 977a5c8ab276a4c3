// The formatter: parses a format text into items, then puts values out through them or reads
// fields of records into variables. Formats come from data files too, so every fault of a format
// is an error status, never a crash.
#include "runtime/format.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

namespace rt {
namespace {

constexpr int kMaxWidth = 1000;    // the widest field, column or skip a format may ask for
constexpr int kMaxRepeat = 10000;  // the largest repeat count
constexpr int kMaxDepth = 20;      // the deepest nesting of groups
// Nested repeat counts multiply: a format whose use would run away is refused when it gets there.
constexpr long kMaxSteps = 2000000;
constexpr std::size_t kMaxRecord = 1 << 20;

struct Item {
    enum Kind { Data, Literal, Skip, Tab, TabLeft, TabRight, Slash, Colon, Group } kind = Data;
    char code = 0;               // data: I F E D G L A
    int w = -1, d = -1, e = -1;  // width, decimals (or minimum digits for I), exponent digits
    int repeat = 1;
    std::string text;         // literal
    std::vector<Item> items;  // group
};

// ---- Parsing -----------------------------------------------------------------------------------

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    bool parse(std::vector<Item>& out) {
        skip_blanks();
        std::size_t end = s_.size();
        while (end > i_ && s_[end - 1] == ' ') --end;
        if (i_ < end && s_[i_] == '(') {
            ++i_;
            if (!list(out, 1)) return false;
            skip_blanks();
            return i_ == s_.size();
        }
        // A format written without its parentheses.
        if (i_ >= end) return false;
        s_ = s_.substr(0, end);
        return list(out, 0) && i_ == s_.size();
    }

private:
    void skip_blanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
    }
    char peek() {
        skip_blanks();
        return i_ < s_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_])))
                              : '\0';
    }
    std::optional<int> number() {
        skip_blanks();
        if (i_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[i_])))
            return std::nullopt;
        long v = 0;
        while (i_ < s_.size()) {
            if (std::isdigit(static_cast<unsigned char>(s_[i_]))) {
                v = v * 10 + (s_[i_] - '0');
                if (v > 1000000) return -1;
                ++i_;
            } else if (s_[i_] == ' ') {
                // Blanks inside a number are insignificant in a format.
                std::size_t j = i_;
                while (j < s_.size() && s_[j] == ' ') ++j;
                if (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j])))
                    i_ = j;
                else
                    break;
            } else {
                break;
            }
        }
        return static_cast<int>(v);
    }

    // Items up to the closing parenthesis (depth > 0) or the end of the text (depth 0).
    bool list(std::vector<Item>& out, int depth) {
        if (depth > kMaxDepth) return false;
        bool needSeparator = false;
        for (;;) {
            char c = peek();
            if (c == '\0') return depth == 0;
            if (c == ')') {
                if (depth == 0) return false;
                ++i_;
                return true;
            }
            if (c == ',') {
                if (!needSeparator) return false;
                ++i_;
                needSeparator = false;
                if (peek() == ')' || peek() == '\0') return false;
                continue;
            }
            const std::optional<int> rep = number();
            if (rep && (*rep < 1 || *rep > kMaxRepeat)) return false;
            c = peek();
            const bool selfSeparating = c == '/' || c == ':' || c == '\'' || c == '"';
            if (needSeparator && !selfSeparating && !out.empty() &&
                out.back().kind != Item::Slash && out.back().kind != Item::Colon &&
                out.back().kind != Item::Literal) {
                return false;
            }
            Item it;
            it.repeat = rep.value_or(1);
            ++i_;
            switch (c) {
                case '(':
                    it.kind = Item::Group;
                    if (!list(it.items, depth + 1) || it.items.empty()) return false;
                    break;
                case '\'':
                case '"':
                    if (rep) return false;
                    it.kind = Item::Literal;
                    if (!quoted(c, it.text)) return false;
                    break;
                case 'H':
                    if (!rep || i_ + *rep > s_.size()) return false;
                    it.kind = Item::Literal;
                    it.text = std::string(s_.substr(i_, static_cast<std::size_t>(*rep)));
                    i_ += static_cast<std::size_t>(*rep);
                    it.repeat = 1;
                    break;
                case 'X':
                    it.kind = Item::Skip;
                    it.w = it.repeat;
                    it.repeat = 1;
                    if (it.w > kMaxWidth) return false;
                    break;
                case '/':
                    it.kind = Item::Slash;
                    break;
                case ':':
                    if (rep) return false;
                    it.kind = Item::Colon;
                    break;
                case 'T': {
                    if (rep) return false;
                    const char n = peek();
                    if (n == 'L' || n == 'R') {
                        ++i_;
                        it.kind = n == 'L' ? Item::TabLeft : Item::TabRight;
                    } else {
                        it.kind = Item::Tab;
                    }
                    const auto col = number();
                    if (!col || *col > kMaxWidth || (it.kind == Item::Tab && *col < 1))
                        return false;
                    it.w = *col;
                    break;
                }
                case 'I':
                case 'F':
                case 'E':
                case 'D':
                case 'G':
                case 'L':
                case 'A':
                    it.kind = Item::Data;
                    it.code = c;
                    if (!descriptor(it)) return false;
                    break;
                default:
                    return false;  // an unknown letter, a scale factor, a stray character
            }
            out.push_back(std::move(it));
            needSeparator = true;
        }
    }

    bool quoted(char q, std::string& text) {
        for (;;) {
            if (i_ >= s_.size()) return false;
            const char ch = s_[i_++];
            if (ch == q) {
                if (i_ < s_.size() && s_[i_] == q) {
                    text += q;
                    ++i_;
                    continue;
                }
                return true;
            }
            text += ch;
        }
    }

    bool descriptor(Item& it) {
        const auto w = number();
        if (w) {
            if (*w > kMaxWidth || (*w < 1 && it.code != 'I')) return false;
            if (*w < 1) return false;
            it.w = *w;
        }
        if (peek() == '.') {
            if (!w || it.code == 'L' || it.code == 'A') return false;
            ++i_;
            const auto d = number();
            if (!d || *d > kMaxWidth) return false;
            it.d = *d;
            if ((it.code == 'E' || it.code == 'G' || it.code == 'D') && peek() == 'E') {
                ++i_;
                const auto e = number();
                if (!e || *e < 1 || *e > 9) return false;
                it.e = *e;
            }
        } else if (w && (it.code == 'F' || it.code == 'E' || it.code == 'D' || it.code == 'G')) {
            return false;  // a real field needs its decimals
        }
        if (!w) {
            // The widths the notation gives descriptors written without one.
            switch (it.code) {
                case 'I':
                    it.w = 12;
                    break;
                case 'F':
                    it.w = 15;
                    it.d = 6;
                    break;
                case 'E':
                case 'D':
                case 'G':
                    it.w = 15;
                    it.d = 6;
                    break;
                case 'L':
                    it.w = 2;
                    break;
                default:
                    break;  // A: the length of the value
            }
        }
        if (it.code == 'I' && it.d > it.w) return false;
        return true;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

bool has_data(const std::vector<Item>& items) {
    for (const Item& it : items) {
        if (it.kind == Item::Data) return true;
        if (it.kind == Item::Group && has_data(it.items)) return true;
    }
    return false;
}

int parse_format(std::string_view text, std::vector<Item>& items) {
    items.clear();
    Parser p(text);
    if (!p.parse(items)) return kIoBadFormat;
    return kIoOk;
}

// Where the format starts again when values are left: the last group of the outermost list.
std::size_t reversion_point(const std::vector<Item>& items) {
    for (std::size_t k = items.size(); k > 0; --k) {
        if (items[k - 1].kind == Item::Group) return k - 1;
    }
    return 0;
}

// ---- Parsed formats kept -------------------------------------------------------------------------

// Programs put many lines out through the same few formats, so each format text is parsed once
// per thread and kept (a refused one too, with its status). Formats also come from data files:
// the store is bounded and starts afresh when it is full.
struct ParsedFormat {
    int status = kIoOk;
    std::vector<Item> items;
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::shared_ptr<const ParsedFormat> parsed_format(std::string_view text) {
    constexpr std::size_t kKept = 512;
    thread_local std::unordered_map<std::string, std::shared_ptr<const ParsedFormat>, TextHash,
                                    std::equal_to<>>
        kept;
    if (const auto found = kept.find(text); found != kept.end()) return found->second;
    if (kept.size() >= kKept) kept.clear();
    auto p = std::make_shared<ParsedFormat>();
    p->status = parse_format(text, p->items);
    kept.emplace(std::string(text), p);
    return p;
}

// ---- Numbers out ---------------------------------------------------------------------------------

// Room for the text of any one field: a sign, the 309 integer digits of the largest real and a
// carry digit, the point and up to kMaxWidth decimals or digits, an exponent.
constexpr std::size_t kFieldRoom = 1400;

// A positive finite x as m 2^e with m odd.
void odd_mantissa(double x, std::uint64_t& m, int& e) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    m = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) {
        e = -1074;
    } else {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    const int z = std::countr_zero(m);
    m >>= z;
    e += z;
}

// Whether the exact value of x > 0 ends at decimal position q (10^q) with the digit 5: a tie
// when x is rounded to the position above.
bool ends_in_five_at(double x, int q) {
    std::uint64_t m = 0;
    int e = 0;
    odd_mantissa(x, m, e);
    if (e != q) return false;
    if (e < 0) return true;  // m 5^-e / 10^-e: an odd multiple of 5 over 10^-e
    // An integer m 2^e: its last digit other than 0 is a 5 at position e when 5^(e+1) divides m.
    if (e + 1 > 27) return false;  // 5^28 exceeds every m
    std::uint64_t p = 1;
    for (int k = 0; k <= e; ++k) p *= 5;
    return m % p == 0;
}

// Adds one to the last digit of the digits in [first, last) (a point is passed over); true when
// the carry runs out of the first digit.
bool increment(char* first, char* last) {
    for (char* q = last; q > first;) {
        --q;
        if (*q == '.') continue;
        if (*q == '9') {
            *q = '0';
        } else {
            ++*q;
            return false;
        }
    }
    return true;
}

// The characters of a number being built in a buffer.
struct Span {
    char* first;
    std::size_t n;
};

// |x| with d decimals, rounded half away from zero on its exact binary value, as "iii.fff" (no
// point when d is 0), in buf. One conversion: the correctly rounded digits are those of the
// half away rule except at an exact tie, which is recognised from the bits of x.
Span fixed_digits(double ax, int d, char* buf, char* end) {
    char* const first = buf + 1;  // room for a carry into a new digit
    if (char* last = fixed_exact(ax, d, true, first, end))
        return {first, static_cast<std::size_t>(last - first)};
    const bool tie = ax != 0.0 && ends_in_five_at(ax, -(d + 1));
    char* last = std::to_chars(first, end, ax, std::chars_format::fixed, tie ? d + 1 : d).ptr;
    if (!tie) return {first, static_cast<std::size_t>(last - first)};
    last -= d == 0 ? 2 : 1;  // the 5 (and the point before it)
    if (!increment(first, last)) return {first, static_cast<std::size_t>(last - first)};
    *buf = '1';
    return {buf, static_cast<std::size_t>(last - buf)};
}

// The digits and decimal exponent of a conversion in scientific form ("d.ddde+XX").
int scientific_digits(const char* p, const char* end, char* digits, int& count) {
    count = 0;
    while (p < end && *p != 'e') {
        if (*p != '.') digits[count++] = *p;
        ++p;
    }
    int exp10 = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exp10);
    return exp10;
}

// The first d (>= 1) significant digits of ax > 0, rounded half away from zero on its exact
// value, and the exponent exp of 0.ddd x 10^exp. The d + 1 digit conversion decides the rounding
// unless its last digit is a 5 that is not an exact tie; then the d digit conversion is exact.
int exp_digits(double ax, int d, char* digits) {
    char buf[kFieldRoom];
    char* const end = buf + sizeof buf;
    int count = 0;
    int exp10 = scientific_digits(
        buf, std::to_chars(buf, end, ax, std::chars_format::scientific, d).ptr, digits, count);
    const char last = digits[d];
    bool up = last > '5';
    if (last == '5') {
        up = ends_in_five_at(ax, exp10 - d);
        if (!up) {
            return scientific_digits(
                       buf, std::to_chars(buf, end, ax, std::chars_format::scientific, d - 1).ptr,
                       digits, count) +
                   1;
        }
    }
    if (up && increment(digits, digits + d)) {
        digits[0] = '1';  // 9.99 became 10.0: one digit more in front, the exponent one up
        ++exp10;
    }
    return exp10 + 1;
}

std::optional<std::string_view> special(double x, int w) {
    if (std::isnan(x)) return "NaN";
    if (w >= 9) return x < 0 ? "-Infinity" : "Infinity";
    return x < 0 ? "-Inf" : "Inf";
}

bool all_zero(std::string_view s) {
    return s.find_first_not_of("0.") == std::string_view::npos;
}

// Fw.d: the optional leading zero goes first when the field is too narrow for it; a value
// rounding to zero shows no minus sign.
std::optional<std::string_view> format_f(double x, int w, int d, char* buf, char* end) {
    if (!std::isfinite(x)) return special(x, w);
    auto [first, n] = fixed_digits(std::fabs(x), d, buf + 1, end);
    const bool negative = std::signbit(x) && !all_zero({first, n});
    if (d == 0) first[n++] = '.';
    if (static_cast<int>(n) + (negative ? 1 : 0) > w && d > 0 && first[0] == '0' &&
        first[1] == '.') {
        ++first;
        --n;
    }
    if (negative) {
        *--first = '-';
        ++n;
    }
    return std::string_view(first, n);
}

// Ew.d, Ew.dEe, Dw.d: 0.ddd with the exponent, the zero before the point going first when the
// field is too narrow; an exponent of three digits takes the place of its letter.
std::optional<std::string_view> format_e(double x, int w, int d, int e, char letter, char* buf) {
    if (!std::isfinite(x)) return special(x, w);
    if (d < 1) return std::nullopt;
    char digits[kFieldRoom];
    int exp = 0;
    const double ax = std::fabs(x);
    if (ax == 0.0)
        std::memset(digits, '0', static_cast<std::size_t>(d));
    else
        exp = exp_digits(ax, d, digits);
    const std::string_view ds(digits, static_cast<std::size_t>(d));
    const bool negative = std::signbit(x) && !all_zero(ds);
    const int aexp = exp < 0 ? -exp : exp;
    const char esign = exp < 0 ? '-' : '+';
    char es[16];
    std::size_t en = 0;
    char num[12];
    const std::size_t nn = static_cast<std::size_t>(std::to_chars(num, num + sizeof num, aexp).ptr - num);
    if (e > 0) {
        if (static_cast<int>(nn) > e) return std::nullopt;
        es[en++] = letter;
        es[en++] = esign;
        for (std::size_t k = nn; k < static_cast<std::size_t>(e); ++k) es[en++] = '0';
    } else if (aexp <= 99) {
        es[en++] = letter;
        es[en++] = esign;
        if (aexp < 10) es[en++] = '0';
    } else if (aexp <= 999) {
        es[en++] = esign;
    } else {
        return std::nullopt;
    }
    std::memcpy(es + en, num, nn);
    en += nn;
    std::size_t n = 0;
    if (negative) buf[n++] = '-';
    const bool zero = static_cast<int>(n) + 2 + d + static_cast<int>(en) <= w;
    if (zero) buf[n++] = '0';
    buf[n++] = '.';
    std::memcpy(buf + n, digits, static_cast<std::size_t>(d));
    n += static_cast<std::size_t>(d);
    std::memcpy(buf + n, es, en);
    n += en;
    return std::string_view(buf, n);
}

// Iw.m: at least m digits (none for a zero when m is 0).
std::string_view format_i(std::int64_t v, int m, char* buf) {
    const bool negative = v < 0;
    // The magnitude as unsigned, so that the most negative value has one too.
    const std::uint64_t mag =
        negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    char num[24];
    std::size_t nn = 0;
    if (!(mag == 0 && m == 0))
        nn = static_cast<std::size_t>(std::to_chars(num, num + sizeof num, mag).ptr - num);
    std::size_t n = 0;
    if (negative) buf[n++] = '-';
    if (m > 0 && nn < static_cast<std::size_t>(m)) {
        std::memset(buf + n, '0', static_cast<std::size_t>(m) - nn);
        n += static_cast<std::size_t>(m) - nn;
    }
    std::memcpy(buf + n, num, nn);
    return {buf, n + nn};
}

// ---- Output --------------------------------------------------------------------------------------

// The records of one write, one after the other in one text: record k is the characters from
// ends[k - 1] (0 for the first) to ends[k].
struct Records {
    std::string text;
    std::vector<std::size_t> ends;

    std::size_t size() const { return ends.size(); }
    std::string_view operator[](std::size_t k) const {
        const std::size_t from = k == 0 ? 0 : ends[k - 1];
        return std::string_view(text).substr(from, ends[k] - from);
    }
};

class Writer {
public:
    // The records are made in `records` and `rec` (emptied first); their room is kept from one
    // write to the next.
    Writer(std::span<const FormatValue> values, Records& records, std::string& rec)
        : values_(values), records_(records), rec_(rec) {
        records_.text.clear();
        records_.ends.clear();
        rec_.clear();
    }

    int run(const std::vector<Item>& items) {
        if (!values_.empty() && !has_data(items)) return kIoBadFormat;
        std::size_t from = 0;
        for (;;) {
            const int st = list(items, from);
            if (st != kIoOk) return st;
            if (stop_ || next_ >= values_.size()) break;
            new_record();
            from = reversion_point(items);
        }
        new_record();
        return kIoOk;
    }

private:
    void new_record() {
        records_.text += rec_;
        records_.ends.push_back(records_.text.size());
        rec_.clear();
        pos_ = 0;
    }

    // n characters of the record from the current position on, the position moved past them.
    char* room(std::size_t n) {
        if (rec_.size() < pos_ + n) rec_.resize(pos_ + n, ' ');
        char* p = rec_.data() + pos_;
        pos_ += n;
        return p;
    }

    void put(std::string_view s) {
        if (!s.empty()) std::memcpy(room(s.size()), s.data(), s.size());
    }

    // The text set right in a field of w; asterisks when it is longer or there is none.
    void put_right(std::optional<std::string_view> s, int w) {
        const auto uw = static_cast<std::size_t>(w);
        char* p = room(uw);
        if (!s || s->size() > uw) {
            std::memset(p, '*', uw);
            return;
        }
        std::memset(p, ' ', uw - s->size());
        if (!s->empty()) std::memcpy(p + uw - s->size(), s->data(), s->size());
    }

    void put_blanks(std::size_t n) { std::memset(room(n), ' ', n); }

    int list(const std::vector<Item>& items, std::size_t from) {
        for (std::size_t k = from; k < items.size() && !stop_; ++k) {
            const Item& it = items[k];
            for (int r = 0; r < it.repeat && !stop_; ++r) {
                if (++steps_ > kMaxSteps || pos_ > kMaxRecord) return kIoBadFormat;
                const int st = one(it);
                if (st != kIoOk) return st;
            }
        }
        return kIoOk;
    }

    int one(const Item& it) {
        switch (it.kind) {
            case Item::Group:
                return list(it.items, 0);
            case Item::Literal:
                put(it.text);
                return kIoOk;
            case Item::Skip:
                pos_ += static_cast<std::size_t>(it.w);
                if (rec_.size() < pos_) rec_.resize(pos_, ' ');
                return kIoOk;
            case Item::Tab:
                pos_ = static_cast<std::size_t>(it.w - 1);
                return kIoOk;
            case Item::TabLeft:
                pos_ = pos_ > static_cast<std::size_t>(it.w) ? pos_ - static_cast<std::size_t>(it.w)
                                                             : 0;
                return kIoOk;
            case Item::TabRight:
                pos_ += static_cast<std::size_t>(it.w);
                return kIoOk;
            case Item::Slash:
                new_record();
                return kIoOk;
            case Item::Colon:
                if (next_ >= values_.size()) stop_ = true;
                return kIoOk;
            case Item::Data:
                break;
        }
        if (next_ >= values_.size()) {
            stop_ = true;
            return kIoOk;
        }
        return data(it, values_[next_++]);
    }

    int data(const Item& it, const FormatValue& v) {
        const auto* i = std::get_if<std::int64_t>(&v.v);
        const auto* s = std::get_if<std::string>(&v.v);
        const auto* b = std::get_if<bool>(&v.v);
        bool real = true;
        double x = 0.0;
        if (const auto* f = std::get_if<float>(&v.v))
            x = static_cast<double>(*f);
        else if (const auto* dd = std::get_if<double>(&v.v))
            x = *dd;
        else
            real = false;
        char* const buf = field_;
        char* const end = field_ + sizeof field_;
        switch (it.code) {
            case 'I':
                if (!i) return kIoBadData;
                put_right(format_i(*i, it.d < 0 ? 1 : it.d, buf), it.w);
                return kIoOk;
            case 'F':
                if (!real) return kIoBadData;
                put_right(format_f(x, it.w, it.d, buf, end), it.w);
                return kIoOk;
            case 'E':
            case 'D':
                if (!real) return kIoBadData;
                put_right(format_e(x, it.w, it.d, it.e, it.code, buf), it.w);
                return kIoOk;
            case 'G':
                if (real)
                    put_g(x, it.w, it.d, it.e);
                else if (i)
                    put_right(format_i(*i, 1, buf), it.w);
                else if (b)
                    put_right(*b ? "T" : "F", it.w);
                else
                    put_text(*s, it.w);
                return kIoOk;
            case 'L':
                if (!b) return kIoBadData;
                put_right(*b ? "T" : "F", it.w);
                return kIoOk;
            case 'A':
                if (!s) return kIoBadData;
                put_text(*s, it.w);
                return kIoOk;
            default:
                return kIoBadFormat;
        }
    }

    // Gw.d: in F form with n blanks after it where the value's exponent allows, else E form.
    void put_g(double x, int w, int d, int e) {
        char* const buf = field_;
        char* const end = field_ + sizeof field_;
        if (!std::isfinite(x)) return put_right(special(x, w), w);
        const int n = e > 0 ? e + 2 : 4;
        if (d < 1) return put_right(std::nullopt, w);
        int k = 0;
        if (x == 0.0) {
            if (w - n < 1) return put_right(std::nullopt, w);
            k = 1;
        } else {
            char digits[kFieldRoom];
            k = exp_digits(std::fabs(x), d, digits);
        }
        if (k >= 0 && k <= d && w - n >= 1) {
            put_right(format_f(x, w - n, d - k, buf, end), w - n);
            put_blanks(static_cast<std::size_t>(n));
            return;
        }
        put_right(format_e(x, w, d, e, 'E', buf), w);
    }

    // Aw: the first w characters of the text, or the text set right in w.
    void put_text(const std::string& s, int w) {
        if (w < 0) return put(s);
        const auto uw = static_cast<std::size_t>(w);
        if (s.size() >= uw) return put(std::string_view(s).substr(0, uw));
        put_right(std::string_view(s), w);
    }

    std::span<const FormatValue> values_;
    Records& records_;
    std::string& rec_;
    std::size_t pos_ = 0;
    std::size_t next_ = 0;
    bool stop_ = false;
    long steps_ = 0;
    char field_[kFieldRoom];
};

// ---- Strict numbers in ---------------------------------------------------------------------------

std::string_view strip(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int strict_integer(std::string_view t, std::int64_t& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    if (i >= t.size()) return kIoBadData;
    std::uint64_t mag = 0;
    for (; i < t.size(); ++i) {
        if (!is_digit(t[i])) return kIoBadData;
        mag = mag * 10 + static_cast<std::uint64_t>(t[i] - '0');
        if (mag > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1)
            return kIoBadData;
    }
    if (!negative && mag > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return kIoBadData;
    value = negative ? static_cast<std::int64_t>(0 - mag) : static_cast<std::int64_t>(mag);
    return kIoOk;
}

// A real: sign, digits with an optional point, optional exponent. impliedDecimals >= 0 puts the
// point that many digits from the right of the mantissa when the text has none.
int strict_real(std::string_view t, int impliedDecimals, double& value) {
    std::size_t i = 0;
    std::string mant;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    std::string intDigits, fracDigits;
    bool point = false;
    while (i < t.size() && is_digit(t[i])) intDigits += t[i++];
    if (i < t.size() && t[i] == '.') {
        point = true;
        ++i;
        while (i < t.size() && is_digit(t[i])) fracDigits += t[i++];
    }
    if (intDigits.empty() && fracDigits.empty()) return kIoBadData;
    long exp = 0;
    if (i < t.size()) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(t[i])));
        if (c == 'E' || c == 'D')
            ++i;
        else if (c != '+' && c != '-')
            return kIoBadData;
        bool eneg = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) eneg = t[i++] == '-';
        if (i >= t.size()) return kIoBadData;
        for (; i < t.size(); ++i) {
            if (!is_digit(t[i])) return kIoBadData;
            exp = exp * 10 + (t[i] - '0');
            if (exp > 100000) return kIoBadData;
        }
        if (eneg) exp = -exp;
    }
    if (!point && impliedDecimals > 0) {
        const std::size_t k = static_cast<std::size_t>(impliedDecimals);
        if (intDigits.size() < k) intDigits.insert(0, k - intDigits.size(), '0');
        fracDigits = intDigits.substr(intDigits.size() - k);
        intDigits.resize(intDigits.size() - k);
    }
    const std::string text = std::string(negative ? "-" : "") +
                             (intDigits.empty() ? "0" : intDigits) + "." + fracDigits + "e" +
                             std::to_string(exp);
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (errno == ERANGE && std::isinf(v)) return kIoBadData;
    value = v;
    return kIoOk;
}

// ---- Input ---------------------------------------------------------------------------------------

class Reader {
public:
    Reader(const std::function<int(std::string&)>& next, const std::vector<FormatTarget>& targets)
        : nextRecord_(next), targets_(targets) {}

    int run(const std::vector<Item>& items) {
        if (!targets_.empty() && !has_data(items)) return kIoBadFormat;
        if (const int st = advance(); st != kIoOk) return st;
        std::size_t from = 0;
        for (;;) {
            const int st = list(items, from);
            if (st != kIoOk) return st;
            if (stop_ || next_ >= targets_.size()) return kIoOk;
            if (const int st2 = advance(); st2 != kIoOk) return st2;
            from = reversion_point(items);
        }
    }

private:
    int advance() {
        rec_.clear();
        pos_ = 0;
        return nextRecord_(rec_);
    }

    std::string field(std::size_t w) {
        std::string f = pos_ < rec_.size() ? rec_.substr(pos_, w) : std::string();
        f.resize(w, ' ');
        pos_ += w;
        return f;
    }

    int list(const std::vector<Item>& items, std::size_t from) {
        for (std::size_t k = from; k < items.size() && !stop_; ++k) {
            const Item& it = items[k];
            for (int r = 0; r < it.repeat && !stop_; ++r) {
                if (++steps_ > kMaxSteps || pos_ > kMaxRecord) return kIoBadFormat;
                const int st = one(it);
                if (st != kIoOk) return st;
            }
        }
        return kIoOk;
    }

    int one(const Item& it) {
        switch (it.kind) {
            case Item::Group:
                return list(it.items, 0);
            case Item::Literal:
                pos_ += it.text.size();
                return kIoOk;
            case Item::Skip:
            case Item::TabRight:
                pos_ += static_cast<std::size_t>(it.w);
                return kIoOk;
            case Item::Tab:
                pos_ = static_cast<std::size_t>(it.w - 1);
                return kIoOk;
            case Item::TabLeft:
                pos_ = pos_ > static_cast<std::size_t>(it.w) ? pos_ - static_cast<std::size_t>(it.w)
                                                             : 0;
                return kIoOk;
            case Item::Slash:
                return advance();
            case Item::Colon:
                if (next_ >= targets_.size()) stop_ = true;
                return kIoOk;
            case Item::Data:
                break;
        }
        if (next_ >= targets_.size()) {
            stop_ = true;
            return kIoOk;
        }
        return data(it, targets_[next_++]);
    }

    int data(const Item& it, const FormatTarget& t) {
        if (it.code == 'A' || (it.code == 'G' && std::holds_alternative<std::string*>(t.p))) {
            auto* const* sp = std::get_if<std::string*>(&t.p);
            if (!sp) return kIoBadData;
            std::string& s = **sp;
            const std::size_t len = s.size();
            std::size_t w = it.w > 0 && it.code == 'A' ? static_cast<std::size_t>(it.w) : len;
            if (it.code == 'G') w = static_cast<std::size_t>(it.w);
            if (w == 0)
                w = pos_ < rec_.size() ? rec_.size() - pos_ : 0;  // A into a text of no length
            const std::string f = field(w);
            if (len == 0)
                s = f;
            else if (w >= len)
                s = f.substr(w - len);
            else
                s = f + std::string(len - w, ' ');
            return kIoOk;
        }
        const std::string f = field(static_cast<std::size_t>(it.w));
        const std::string_view v = strip(f);
        if (it.code == 'L' || std::holds_alternative<bool*>(t.p)) {
            auto* const* bp = std::get_if<bool*>(&t.p);
            if (!bp || (it.code != 'L' && it.code != 'G')) return kIoBadData;
            std::string u;
            for (char c : v) u += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (u == "T" || u == ".T" || u == "TRUE" || u == ".TRUE.")
                **bp = true;
            else if (u == "F" || u == ".F" || u == "FALSE" || u == ".FALSE." || u.empty())
                **bp = false;
            else
                return kIoBadData;
            return kIoOk;
        }
        const bool integral = std::holds_alternative<int*>(t.p) ||
                              std::holds_alternative<std::int16_t*>(t.p) ||
                              std::holds_alternative<std::int64_t*>(t.p);
        if (it.code == 'I' || (it.code == 'G' && integral)) {
            if (!integral) return kIoBadData;
            std::int64_t x = 0;
            if (!v.empty() && strict_integer(v, x) != kIoOk) return kIoBadData;
            if (auto* const* p = std::get_if<int*>(&t.p)) {
                if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max())
                    return kIoBadData;
                **p = static_cast<int>(x);
            } else if (auto* const* p16 = std::get_if<std::int16_t*>(&t.p)) {
                if (x < -32768 || x > 32767) return kIoBadData;
                **p16 = static_cast<std::int16_t>(x);
            } else {
                *std::get<std::int64_t*>(t.p) = x;
            }
            return kIoOk;
        }
        if (integral) return kIoBadData;
        double x = 0.0;
        if (!v.empty() && strict_real(v, it.d, x) != kIoOk) return kIoBadData;
        if (auto* const* pf = std::get_if<float*>(&t.p)) {
            if (std::isinf(static_cast<float>(x))) return kIoBadData;
            **pf = static_cast<float>(x);
        } else if (auto* const* pd = std::get_if<double*>(&t.p)) {
            **pd = x;
        } else {
            return kIoBadData;
        }
        return kIoOk;
    }

    const std::function<int(std::string&)>& nextRecord_;
    const std::vector<FormatTarget>& targets_;
    std::string rec_;
    std::size_t pos_ = 0;
    std::size_t next_ = 0;
    bool stop_ = false;
    long steps_ = 0;
};

}  // namespace

char* fixed_exact(double x, int d, bool awayOnTie, char* first, char* last) {
    if (!std::isfinite(x) || std::signbit(x) || d < 0 || d > 18) return nullptr;
    static constexpr std::uint64_t kPow10[19] = {1ULL,
                                                 10ULL,
                                                 100ULL,
                                                 1000ULL,
                                                 10000ULL,
                                                 100000ULL,
                                                 1000000ULL,
                                                 10000000ULL,
                                                 100000000ULL,
                                                 1000000000ULL,
                                                 10000000000ULL,
                                                 100000000000ULL,
                                                 1000000000000ULL,
                                                 10000000000000ULL,
                                                 100000000000000ULL,
                                                 1000000000000000ULL,
                                                 10000000000000000ULL,
                                                 100000000000000000ULL,
                                                 1000000000000000000ULL};
    using Wide = unsigned __int128;
    // x 10^d = m 10^d 2^e exactly (m odd, below 2^53; 10^d below 2^60): the digits are those
    // of the integer q nearest to it, in 64 bits where the product fits them.
    std::uint64_t q = 0;
    if (x != 0.0) {
        std::uint64_t m = 0;
        int e = 0;
        odd_mantissa(x, m, e);
        std::uint64_t n64 = 0;
        if (e < 0 && e > -64 && !__builtin_mul_overflow(m, kPow10[d], &n64)) {
            const int s = -e;
            q = n64 >> s;
            const std::uint64_t rest = n64 & ((std::uint64_t{1} << s) - 1);
            const std::uint64_t half = std::uint64_t{1} << (s - 1);
            if (rest > half || (rest == half && (awayOnTie || (q & 1) != 0))) ++q;
        } else {
            const Wide n = Wide{m} * kPow10[d];
            if (e >= 0) {
                if (e >= 64 || (n >> (64 - e)) != 0) return nullptr;
                q = static_cast<std::uint64_t>(n << e);
            } else if (-e < 120) {
                const int s = -e;
                Wide whole = n >> s;
                const Wide rest = n - (whole << s), half = Wide{1} << (s - 1);
                if (rest > half || (rest == half && (awayOnTie || (whole & 1) != 0))) ++whole;
                if ((whole >> 64) != 0) return nullptr;
                q = static_cast<std::uint64_t>(whole);
            }  // else below 2^-67 (n below 2^113): nearer to 0 than to 1
        }
    }
    // The digits of q, with the point d digits from the right and zeros before it as needed.
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, q);
    const int count = static_cast<int>(r.ptr - digits);
    char* p = first;
    if (count > d) {
        if (last - first < count + (d > 0 ? 1 : 0)) return nullptr;
        p = std::copy(digits, digits + (count - d), p);
        if (d == 0) return p;
        *p++ = '.';
        return std::copy(digits + (count - d), r.ptr, p);
    }
    if (last - first < d + 2) return nullptr;
    *p++ = '0';
    *p++ = '.';
    p = std::fill_n(p, d - count, '0');
    return std::copy(digits, r.ptr, p);
}

int check_format(std::string_view format) { return parsed_format(format)->status; }

namespace {

// The records of the values through the format, made in the room the thread keeps for them.
// `use` gets them once the whole format has been used without fault. A write made while
// another one hands its records over (from within `use`) makes its own room.
template <typename Use>
int write_records(std::string_view format, std::span<const FormatValue> values, Use use) {
    const auto f = parsed_format(format);
    if (f->status != kIoOk) return f->status;
    thread_local Records keptRecords;
    thread_local std::string keptRecord;
    thread_local bool inUse = false;
    Records ownRecords;
    std::string ownRecord;
    const bool kept = !inUse;
    Records& records = kept ? keptRecords : ownRecords;
    std::string& rec = kept ? keptRecord : ownRecord;
    if (kept) inUse = true;
    struct Release {
        bool kept;
        ~Release() {
            if (kept) inUse = false;
        }
    } release{kept};
    Writer w(values, records, rec);
    if (const int st = w.run(f->items); st != kIoOk) return st;
    return use(records);
}

}  // namespace

int format_records(std::string_view format, const std::vector<FormatValue>& values,
                   std::vector<std::string>& records) {
    records.clear();
    return write_records(format, values, [&](const Records& made) {
        records.reserve(made.size());
        for (std::size_t k = 0; k < made.size(); ++k) records.emplace_back(made[k]);
        return kIoOk;
    });
}

int format_each_record(std::string_view format, std::span<const FormatValue> values,
                       const std::function<int(std::string_view)>& sink) {
    return write_records(format, values, [&](const Records& made) {
        for (std::size_t k = 0; k < made.size(); ++k)
            if (const int st = sink(made[k]); st != kIoOk) return st;
        return kIoOk;
    });
}

int format_text(std::string_view format, const std::vector<FormatValue>& values,
                std::string& text) {
    return write_records(format, values, [&](const Records& made) {
        if (made.size() != 1) return kIoBadRecord;
        text.assign(made[0]);
        return kIoOk;
    });
}

std::string format_one(std::string_view format, const FormatValue& value) {
    std::string text;
    write_records(format, std::span<const FormatValue>(&value, 1), [&](const Records& made) {
        if (made.size() == 1) text.assign(made[0]);
        return kIoOk;
    });
    return text;
}

int parse_records(std::string_view format, const std::function<int(std::string&)>& nextRecord,
                  const std::vector<FormatTarget>& targets) {
    const auto f = parsed_format(format);
    if (f->status != kIoOk) return f->status;
    Reader r(nextRecord, targets);
    return r.run(f->items);
}

int parse_text(std::string_view format, const std::vector<std::string>& records,
               const std::vector<FormatTarget>& targets) {
    std::size_t k = 0;
    return parse_records(
        format,
        [&](std::string& rec) {
            if (k >= records.size()) return kIoEndOfFile;
            rec = records[k++];
            return kIoOk;
        },
        targets);
}

int parse_text(std::string_view format, std::string_view record,
               const std::vector<FormatTarget>& targets) {
    return parse_text(format, std::vector<std::string>{std::string(record)}, targets);
}

int parse_integer(std::string_view text, std::int64_t& value) {
    return strict_integer(strip(text), value);
}

int parse_integer(std::string_view text, int& value) {
    std::int64_t v = 0;
    if (strict_integer(strip(text), v) != kIoOk || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max()) {
        return kIoBadData;
    }
    value = static_cast<int>(v);
    return kIoOk;
}

int parse_real(std::string_view text, double& value) {
    const std::string_view t = strip(text);
    // Free form: the exponent needs its letter.
    for (std::size_t i = 1; i < t.size(); ++i) {
        if ((t[i] == '+' || t[i] == '-') &&
            std::toupper(static_cast<unsigned char>(t[i - 1])) != 'E' &&
            std::toupper(static_cast<unsigned char>(t[i - 1])) != 'D') {
            return kIoBadData;
        }
    }
    return strict_real(t, -1, value);
}

int parse_real(std::string_view text, float& value) {
    double v = 0.0;
    if (parse_real(text, v) != kIoOk || std::isinf(static_cast<float>(v))) return kIoBadData;
    value = static_cast<float>(v);
    return kIoOk;
}

}  // namespace rt
