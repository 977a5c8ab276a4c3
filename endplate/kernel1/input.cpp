// Input of the 1.1 kernel: the output file named by "/o", created with its header, and the
// key file read line by line into the model through the fixed key table, with a flag for
// every key that is missing or whose value cannot be converted.
#include <cctype>
#include <cstdlib>
#include <vector>

#include "endplate/command_line.h"
#include "endplate/input_file.h"
#include "endplate/kernel1/kernel1.h"

namespace endplate {
namespace {

// A whole number after leading blanks; its lowest 8 bits are kept.
bool ConvertByte(const std::string& text, uint8_t& b) {
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    long long n = 0;
    if (!ParseInteger(text.substr(i), n)) return false;
    b = static_cast<uint8_t>(static_cast<unsigned long long>(n) & 0xFF);
    return true;
}

}  // namespace

void GetOutputFile_V1(std::string& name) {
    name.clear();
    std::string p = GetOutputFile();  // a name without folder gets the current folder
    if (p.empty()) return;
    // An output file that is the input file would be overwritten before it is read.
    if (SameFile(p, uvarsp.InputFile)) return;
    if (CreateOutputFile(p) != 0) return;
    name = p;
}

void TrimBlanks(std::string& s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) {
        s.clear();
        return;
    }
    size_t b = s.find_last_not_of(' ');
    s = s.substr(a, b - a + 1);
}

bool ReadKeyFile(const std::string& file_name,
                 const std::function<void(const std::string&, const std::string&)>& store) {
    // Lines end at CR LF, LF or a Ctrl-Z before they are split, and keep 255 characters.
    std::vector<std::string> lines;
    if (!ReadTextLines(file_name, lines)) return true;
    for (std::string line : lines) {
        TrimBlanks(line);
        for (char& ch : line)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (line.compare(0, 3, "REM") == 0) continue;
        size_t eq = line.find('=');
        // A line without "=" has no key; the value keeps its leading blanks.
        std::string key = eq == std::string::npos ? std::string() : line.substr(0, eq);
        std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        TrimBlanks(key);
        if (!key.empty()) store(key, value);
    }
    return false;
}

void StoreKeyValue(const std::string& key, const std::string& value) {
    const auto& table = KeyTable();
    for (int k = 1; k <= kKeyCount; ++k) {
        const TKeyRecord& rec = table[k];
        if (key != rec.Key) continue;
        uvarv1.KeyFlags(k, kMissing) = 0;
        bool ok = true;
        if (rec.Typ == KeyReal) {
            double x = 0;
            ok = ParseReal(value, x);
            if (ok) *rec.Real = x;
        } else if (rec.Typ == KeyByte) {
            uint8_t b = 0;
            ok = ConvertByte(value, b);
            if (ok && rec.Byte8 != nullptr) *rec.Byte8 = b;
            if (ok && rec.Byte16 != nullptr) *rec.Byte16 = b;
        } else {
            *rec.Text = value.substr(0, 20);
        }
        if (!ok) uvarv1.KeyFlags(k, kUnreadable) = 1;
        return;
    }
}

}  // namespace endplate
