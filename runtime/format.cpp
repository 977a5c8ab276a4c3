// The formatter: parses a format text into items, then puts values out through them or reads
// fields of records into variables. Formats come from data files too, so every fault of a format
// is an error status, never a crash.
#include "runtime/format.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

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

// ---- Numbers out ---------------------------------------------------------------------------------

std::string stars(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

std::string right(const std::string& s, int w) {
    if (static_cast<int>(s.size()) > w) return stars(w);
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

std::string printf_digits(const char* fmt, int prec, double x) {
    const int n = std::snprintf(nullptr, 0, fmt, prec, x);
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(s.data(), s.size(), fmt, prec, x);
    s.resize(static_cast<std::size_t>(n));
    return s;
}

// Adds one to the last digit of a digit string; returns true when it grew a digit in front.
bool increment(std::string& digits) {
    for (std::size_t k = digits.size(); k > 0; --k) {
        if (digits[k - 1] == '9') {
            digits[k - 1] = '0';
        } else {
            ++digits[k - 1];
            return false;
        }
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// |x| with d decimals, rounded half away from zero on its exact value: integer and fraction digits.
void fixed_digits(double ax, int d, std::string& ip, std::string& fp) {
    // Enough extra digits that printf's own rounding cannot reach the decisive digit.
    const std::string s = printf_digits("%.*f", d + 40, ax);
    const std::size_t dot = s.find('.');
    ip = s.substr(0, dot);
    fp = s.substr(dot + 1, static_cast<std::size_t>(d));
    const bool up = s[dot + 1 + static_cast<std::size_t>(d)] >= '5';
    if (up) {
        std::string all = ip + fp;
        increment(all);
        ip = all.substr(0, all.size() - fp.size());
        fp = all.substr(all.size() - fp.size());
    }
}

bool all_zero(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

std::string special(double x, int w) {
    if (std::isnan(x)) return right("NaN", w);
    const std::string s = x < 0 ? "-Inf" : "Inf";
    return right(w >= 9 ? (x < 0 ? "-Infinity" : "Infinity") : s, w);
}

std::string format_f(double x, int w, int d) {
    if (!std::isfinite(x)) return special(x, w);
    std::string ip, fp;
    fixed_digits(std::fabs(x), d, ip, fp);
    const bool negative = std::signbit(x) && !(all_zero(ip) && all_zero(fp));
    std::string body = ip + "." + fp;
    std::string out = (negative ? "-" : "") + body;
    if (static_cast<int>(out.size()) > w && ip == "0" && d > 0) {
        out = (negative ? "-" : "") + body.substr(1);  // the optional leading zero goes first
    }
    return right(out, w);
}

// Mantissa digits (d of them, for 0.ddd) and the exponent, rounded half away from zero.
void exp_digits(double ax, int d, std::string& digits, int& exp) {
    if (ax == 0.0) {
        digits.assign(static_cast<std::size_t>(d), '0');
        exp = 0;
        return;
    }
    const std::string s = printf_digits("%.*e", d + 40, ax);  // D.DDDDe+XX
    const std::size_t epos = s.find('e');
    std::string all = s.substr(0, 1) + s.substr(2, epos - 2);
    exp = std::atoi(s.c_str() + epos + 1) + 1;
    digits = all.substr(0, static_cast<std::size_t>(d));
    if (all[static_cast<std::size_t>(d)] >= '5') {
        if (increment(digits)) {
            digits.pop_back();
            ++exp;
        }
    }
}

std::string format_e(double x, int w, int d, int e, char letter) {
    if (!std::isfinite(x)) return special(x, w);
    if (d < 1) return stars(w);
    std::string digits;
    int exp = 0;
    exp_digits(std::fabs(x), d, digits, exp);
    const bool negative = std::signbit(x) && !all_zero(digits);
    const int aexp = exp < 0 ? -exp : exp;
    std::string es;
    const char esign = exp < 0 ? '-' : '+';
    if (e > 0) {
        std::string num = std::to_string(aexp);
        if (static_cast<int>(num.size()) > e) return stars(w);
        es = std::string(1, letter) + esign +
             std::string(static_cast<std::size_t>(e) - num.size(), '0') + num;
    } else if (aexp <= 99) {
        es = std::string(1, letter) + esign + (aexp < 10 ? "0" : "") + std::to_string(aexp);
    } else if (aexp <= 999) {
        es = std::string(1, esign) + std::to_string(aexp);
    } else {
        return stars(w);
    }
    std::string out = (negative ? "-" : "") + std::string("0.") + digits + es;
    if (static_cast<int>(out.size()) > w)
        out = (negative ? "-" : "") + std::string(".") + digits + es;
    return right(out, w);
}

std::string format_g(double x, int w, int d, int e) {
    if (!std::isfinite(x)) return special(x, w);
    const int n = e > 0 ? e + 2 : 4;
    if (d < 1) return stars(w);
    if (x == 0.0) {
        if (w - n < 1) return stars(w);
        return format_f(x, w - n, d - 1) + std::string(static_cast<std::size_t>(n), ' ');
    }
    std::string digits;
    int k = 0;
    exp_digits(std::fabs(x), d, digits, k);
    if (k >= 0 && k <= d && w - n >= 1) {
        return format_f(x, w - n, d - k) + std::string(static_cast<std::size_t>(n), ' ');
    }
    return format_e(x, w, d, e, 'E');
}

std::string format_i(std::int64_t v, int w, int m) {
    const bool negative = v < 0;
    // The magnitude as unsigned, so that the most negative value has one too.
    const std::uint64_t mag =
        negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    std::string digits = (mag == 0 && m == 0) ? "" : std::to_string(mag);
    if (m > 0 && static_cast<int>(digits.size()) < m) {
        digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
    }
    return right((negative ? "-" : "") + digits, w);
}

// ---- Output --------------------------------------------------------------------------------------

class Writer {
public:
    Writer(const std::vector<FormatValue>& values, std::vector<std::string>& records)
        : values_(values), records_(records) {}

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
        records_.push_back(rec_);
        return kIoOk;
    }

private:
    void new_record() {
        records_.push_back(rec_);
        rec_.clear();
        pos_ = 0;
    }

    void put(const std::string& s) {
        if (rec_.size() < pos_ + s.size()) rec_.resize(pos_ + s.size(), ' ');
        rec_.replace(pos_, s.size(), s);
        pos_ += s.size();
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
        const FormatValue& v = values_[next_++];
        std::string out;
        const int st = data(it, v, out);
        if (st != kIoOk) return st;
        put(out);
        return kIoOk;
    }

    static int data(const Item& it, const FormatValue& v, std::string& out) {
        const auto* i = std::get_if<std::int64_t>(&v.v);
        const auto* s = std::get_if<std::string>(&v.v);
        const auto* b = std::get_if<bool>(&v.v);
        std::optional<double> x;
        if (const auto* f = std::get_if<float>(&v.v)) x = static_cast<double>(*f);
        if (const auto* dd = std::get_if<double>(&v.v)) x = *dd;
        switch (it.code) {
            case 'I':
                if (!i) return kIoBadData;
                out = format_i(*i, it.w, it.d < 0 ? 1 : it.d);
                return kIoOk;
            case 'F':
                if (!x) return kIoBadData;
                out = format_f(*x, it.w, it.d);
                return kIoOk;
            case 'E':
            case 'D':
                if (!x) return kIoBadData;
                out = format_e(*x, it.w, it.d, it.e, it.code);
                return kIoOk;
            case 'G':
                if (x)
                    out = format_g(*x, it.w, it.d, it.e);
                else if (i)
                    out = format_i(*i, it.w, 1);
                else if (b)
                    out = right(*b ? "T" : "F", it.w);
                else
                    out = text_field(*s, it.w);
                return kIoOk;
            case 'L':
                if (!b) return kIoBadData;
                out = right(*b ? "T" : "F", it.w);
                return kIoOk;
            case 'A':
                if (!s) return kIoBadData;
                out = text_field(*s, it.w);
                return kIoOk;
            default:
                return kIoBadFormat;
        }
    }

    static std::string text_field(const std::string& s, int w) {
        if (w < 0) return s;
        const auto uw = static_cast<std::size_t>(w);
        if (s.size() >= uw) return s.substr(0, uw);
        return std::string(uw - s.size(), ' ') + s;
    }

    const std::vector<FormatValue>& values_;
    std::vector<std::string>& records_;
    std::string rec_;
    std::size_t pos_ = 0;
    std::size_t next_ = 0;
    bool stop_ = false;
    long steps_ = 0;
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

int check_format(std::string_view format) {
    std::vector<Item> items;
    return parse_format(format, items);
}

int format_records(std::string_view format, const std::vector<FormatValue>& values,
                   std::vector<std::string>& records) {
    records.clear();
    std::vector<Item> items;
    if (const int st = parse_format(format, items); st != kIoOk) return st;
    std::vector<std::string> out;
    Writer w(values, out);
    if (const int st = w.run(items); st != kIoOk) return st;
    records = std::move(out);
    return kIoOk;
}

int format_text(std::string_view format, const std::vector<FormatValue>& values,
                std::string& text) {
    std::vector<std::string> records;
    if (const int st = format_records(format, values, records); st != kIoOk) return st;
    if (records.size() != 1) return kIoBadRecord;
    text = std::move(records[0]);
    return kIoOk;
}

std::string format_one(std::string_view format, const FormatValue& value) {
    std::string text;
    return format_text(format, {value}, text) == kIoOk ? text : std::string();
}

int parse_records(std::string_view format, const std::function<int(std::string&)>& nextRecord,
                  const std::vector<FormatTarget>& targets) {
    std::vector<Item> items;
    if (const int st = parse_format(format, items); st != kIoOk) return st;
    Reader r(nextRecord, targets);
    return r.run(items);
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
