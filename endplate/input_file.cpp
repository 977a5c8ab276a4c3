// Key/value lines: splitting a line into key and value, converting a value by its type
// (a number before the first ",", an optional unit in square brackets), and reading the
// splice input file into the model.
#include "endplate/input_file.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "endplate/model.h"
#include "endplate/text_file.h"

namespace endplate {
namespace {

// Turns lines of the form KEY=value into typed fields of the shared model and options. LeseDaten
// reads the lines, GetVar splits each one, and the key selects a SetVar overload, which for
// numbers goes through NumberText and then ParseInteger or ParseReal. A numeric SetVar clears its
// target first, so a bad value leaves 0 behind, and it consumes the caller's value up to the
// comma, so a list can be read by repeated calls. One bad value does not stop the file; it shows
// in the final result.
std::string TrimBlanks(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// Moves i past a run of digits and tells whether there was one; callers use the new position to
// test what follows.
bool IsDigits(const std::string& s, size_t& i) {
    size_t start = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i > start;
}

}  // namespace

// Checks the whole spelling by hand because strtod alone would also take "inf", "nan" or
// hexadecimal numbers and ignore trailing text. Leading blanks pass, trailing ones do not, and
// number keeps its old value on failure.
bool ParseReal(const std::string& text, double& number) {
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    size_t start = i;
    if (text[i] == '+' || text[i] == '-') ++i;
    bool whole = IsDigits(text, i);
    bool fraction = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = IsDigits(text, i);
    }
    if (!whole && !fraction) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!IsDigits(text, i)) return false;
    }
    if (i != text.size()) return false;
    // A number beyond the range of a real (1e400) is no number either.
    const double x = std::strtod(text.c_str() + start, nullptr);
    if (!std::isfinite(x)) return false;
    number = x;
    return true;
}

namespace {

// Steps common to the numeric types: the number text before the first "," (the caller's
// value keeps the rest), an optional "[unit]" at its end.
int16_t NumberText(std::string& value, std::string& number) {
    size_t lead = value.find_first_not_of(' ');
    value = lead == std::string::npos ? std::string() : value.substr(lead);
    size_t comma = value.find(',');
    number = value.substr(0, comma);
    // For "240 [mm],10" number becomes "240 [mm]" and value keeps "10". A decimal comma splits as
    // well: "12,5" reads as 12.
    value = comma == std::string::npos ? std::string() : value.substr(comma + 1);
    if (number.empty()) return 2;
    size_t open = number.find('[');
    if (open != std::string::npos) {
        size_t close = number.find(']', open);
        if (close == std::string::npos) return 1;
        if (number.find_first_not_of(' ', close + 1) != std::string::npos) return 1;
        number = number.substr(0, open);
        size_t last = number.find_last_not_of(' ');
        // Blanks before the unit must go, as both parsers refuse trailing blanks. A bare "[mm]"
        // leaves an empty number, which they refuse too.
        number = last == std::string::npos ? std::string() : number.substr(0, last + 1);
    }
    return 0;
}

int16_t SetInteger(std::string& value, long long& number) {
    number = 0;
    std::string text;
    int16_t r = NumberText(value, text);
    if (r != 0) return r;
    size_t lead = text.find_first_not_of(' ');
    if (lead == std::string::npos || !ParseInteger(text.substr(lead), number)) {
        number = 0;
        return 1;
    }
    return 0;
}

}  // namespace

bool ParseInteger(const std::string& text, long long& number) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = i;
    // Eighteen digits fit in a long long, whose largest value has nineteen, so strtoll cannot
    // overflow here.
    if (!IsDigits(text, i) || i != text.size() || i - digits > 18) return false;
    number = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

// Returns 1 without "=" or without a key, 2 for a malformed key or an empty value. With 2 the key
// is still handed back, and LeseDaten goes by the key, not by this code.
int16_t GetVar(const std::string& line, std::string& key, std::string& value) {
    key.clear();
    value.clear();
    size_t eq = line.find('=');
    if (eq == std::string::npos) return 1;
    key = TrimBlanks(line.substr(0, eq));
    value = line.substr(eq + 1);
    if (!key.empty()) {
        auto first = static_cast<unsigned char>(key[0]);
        if (key.find(' ') != std::string::npos || !(std::isalpha(first) || first == '_')) return 2;
    }
    for (char& ch : key)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (key.empty()) return 1;
    if (value.empty()) return 2;
    return 0;
}

int16_t SetVar(std::string& value, uint8_t& target, TVarType type) {
    target = 0;
    if (type == TInteger) return 0;
    long long n;
    int16_t r = SetInteger(value, n);
    // Only the low byte is kept and no range error is raised: 300 is stored as 44 and -1 as 255.
    if (r == 0) target = static_cast<uint8_t>(static_cast<unsigned long long>(n) & 0xFF);
    return r;
}

int16_t SetVar(std::string& value, uint16_t& target, TVarType type) {
    target = 0;
    if (type == TInteger) return 0;
    long long n;
    int16_t r = SetInteger(value, n);
    if (r == 0) {
        auto bits = static_cast<unsigned long long>(n);
        // TByte cuts to eight bits even in a word field, so 300 becomes 44, while TWord keeps it.
        target = static_cast<uint16_t>(type == TByte ? (bits & 0xFF) : (bits & 0xFFFF));
    }
    return r;
}

int16_t SetVar(std::string& value, int16_t& target, TVarType type) {
    uint16_t word = 0;
    int16_t r = SetVar(value, word, type);
    // The word's bits are reread as signed: 65535 becomes -1.
    target = static_cast<int16_t>(word);
    return r;
}

int16_t SetVar(std::string& value, double& target, TVarType) {
    target = 0.0;
    std::string text;
    int16_t r = NumberText(value, text);
    if (r != 0) return r;
    double number = 0;
    if (!ParseReal(text, number)) return 1;
    target = number;
    return 0;
}

// Text keeps commas, brackets and trailing blanks; only leading blanks go, and the length is cut
// to capacity bytes. The result is 0 even for an empty value, which gives an empty text.
int16_t SetVar(std::string& value, std::string& target, size_t capacity) {
    target.clear();
    size_t lead = value.find_first_not_of(' ');
    value = lead == std::string::npos ? std::string() : value.substr(lead);
    target = value.substr(0, capacity);
    return 0;
}

int16_t LeseDaten(const std::string& input_file) {
    std::vector<std::string> lines;
    if (!ReadTextLines(input_file, lines)) return -1;
    // Runs only after the file was read, so a return of -1 comes before this function clears or
    // sets a field.
    DelData();
    UVarSP& m = uvarsp;
    std::string dtype;
    uint16_t version = 0;
    bool failed = false;
    for (const std::string& line : lines) {
        std::string key, value;
        // A line without "=" yields an empty key, matches no branch and is passed over, as is an
        // unknown key.
        GetVar(line, key, value);
        int16_t r = 0;
        if (key == "DTYPE") {
            // A later DTYPE line replaces an earlier one; blanks and case do not matter, so " s p
            // b" gives SPB.
            dtype.clear();
            for (char ch : value)
                if (ch != ' ')
                    dtype += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        } else if (key == "VERSION") {
            r = SetVar(value, version, TWord);
        } else if (key == "SEITE") {
            r = SetVar(value, uoption.Seite, TWord);
        } else if (key == "BLATT") {
            r = SetVar(value, uoption.Blatt, TWord);
        } else if (key == "LEERZEILE") {
            r = SetVar(value, uoption.Leerzeile);
        } else if (key == "POSITION") {
            r = SetVar(value, uoption.Position);
        } else if (key == "PROJEKT") {
            r = SetVar(value, uoption.Projekt);
        } else if (key == "PLATTE_NAHT") {
            r = SetVar(value, m.Platte_Naht, TByte);
        } else if (key == "THOMS") {
            r = SetVar(value, m.Thoms, TByte);
        } else if (key == "BUENDIG") {
            r = SetVar(value, m.Buendig, TByte);
        } else if (key == "NACHWEIS") {
            r = SetVar(value, m.Nachweis, TByte);
        } else if (key == "MATERIAL") {
            r = SetVar(value, m.Material, TByte);
        } else if (key == "GM") {
            r = SetVar(value, m.gm);
        } else if (key == "OBEN") {
            r = SetVar(value, m.Oben, TByte);
        } else if (key == "REIHE") {
            r = SetVar(value, m.Reihe, TByte);
        } else if (key == "MYD") {
            r = SetVar(value, m.Myd);
        } else if (key == "VZD") {
            r = SetVar(value, m.Vzd);
        } else if (key == "ND") {
            r = SetVar(value, m.Nd);
        } else if (key == "PROFIL") {
            r = SetVar(value, m.Profil, TByte);
        } else if (key == "PR_NAME" || key == "PR.NAME") {
            r = SetVar(value, m.Pr.Name, 20);
        } else if (key == "U") {
            r = SetVar(value, m.u);
        } else if (key == "DP") {
            r = SetVar(value, m.dp);
        } else if (key == "LA") {
            r = SetVar(value, m.la);
        } else if (key == "PR_B1" || key == "PR.B1") {
            r = SetVar(value, m.Pr.b1);
        } else if (key == "PR_T1" || key == "PR.T1") {
            r = SetVar(value, m.Pr.t1);
        } else if (key == "PR_H" || key == "PR.H") {
            r = SetVar(value, m.Pr.h);
        } else if (key == "PR_S" || key == "PR.S") {
            r = SetVar(value, m.Pr.s);
        } else if (key == "PR_T2" || key == "PR.T2") {
            r = SetVar(value, m.Pr.t2);
        } else if (key == "PR_B2" || key == "PR.B2") {
            r = SetVar(value, m.Pr.b2);
        } else if (key == "PR_R" || key == "PR.R") {
            r = SetVar(value, m.Pr.r);
        } else if (key == "SCHR_ART") {
            r = SetVar(value, m.Schr_art, TByte);
        } else if (key == "DD") {
            r = SetVar(value, m.dd);
        } else if (key == "AS") {
            r = SetVar(value, m.as);
        } else if (key == "AF1") {
            r = SetVar(value, m.af1);
        } else if (key == "AF2") {
            r = SetVar(value, m.af2);
        } else if (key == "RUND") {
            r = SetVar(value, m.Rund, TByte);
        }
        // Reading goes on after a bad value, so the remaining keys still reach the model.
        if (r != 0) failed = true;
    }
    int16_t result = 0;
    // version stays 0 when no VERSION line appears, and that 0 is what gets compared.
    if ((dtype != "SPB" && dtype != "SPS") || version < VersionsNummer) result = -3;
    // Tested last so that a bad value, -2, outranks a wrong type or version, -3.
    if (failed) result = -2;
    return result;
}

}  // namespace endplate
