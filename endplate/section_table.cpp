// Lookup in the rolled-section table: a family line, heading lines up to the first one that
// begins with a blank, then one row a section with its size in columns 1 to 4.
#include "endplate/section_table.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "endplate/text_file.h"

namespace endplate {
namespace {

double FieldValue(const std::string& field) {
    char* end = nullptr;
    double x = std::strtod(field.c_str(), &end);
    // A field that is no number, or one beyond the range of a real, counts as 0.
    return (end != nullptr && *end == '\0' && end != field.c_str() && std::isfinite(x)) ? x : 0.0;
}

std::string RowSize(const std::string& line) {
    std::string cols = line.substr(0, 4);
    cols.resize(4, ' ');
    if (cols[0] == ' ') {
        if (cols[1] == ' ') return cols.substr(2, 2);
        return cols.substr(1, 3);
    }
    if (cols[3] == ' ') return cols.substr(0, 3);
    return cols;
}

bool IsCapital(const std::string& line) {
    return !line.empty() && line[0] >= 'A' && line[0] <= 'Z';
}

}  // namespace

uint8_t ProfilWerte(const std::string& file_name, TProfil& pr) {
    // 1. Family and size part of the name.
    std::string name = pr.Name;
    while (name.size() > 1 && name[0] == ' ') name.erase(0, 1);
    if (name.size() <= 1) return 2;
    size_t split = 0;
    while (split < name.size() && name[split] != ' ' &&
           !std::isdigit(static_cast<unsigned char>(name[split])))
        ++split;
    if (split == name.size()) return 2;
    std::string family = name.substr(0, split);
    for (char& ch : family) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    size_t size_start = name.find_first_not_of(' ', split);
    std::string size = size_start == std::string::npos ? std::string() : name.substr(size_start);

    // 2. The table.
    std::vector<std::string> lines;
    if (!ReadTextLines(file_name, lines)) return 1;

    // 3. The family line, 4. the heading lines up to one that begins with a blank.
    size_t i = 0;
    while (i < lines.size() && lines[i] != family) ++i;
    if (i == lines.size()) return 2;
    ++i;
    while (i < lines.size() && !(lines[i].size() > 0 && lines[i][0] == ' ')) ++i;
    if (i == lines.size()) return 2;
    ++i;

    // 5. The rows of the family.
    const std::string* row = nullptr;
    for (; i < lines.size(); ++i) {
        if (RowSize(lines[i]) == size) {
            row = &lines[i];
            break;
        }
        if (IsCapital(lines[i])) break;
    }
    if (row == nullptr) return 2;

    // 6. Fill the record from fields 2 to 9.
    std::istringstream fields(*row);
    std::vector<std::string> f;
    for (std::string word; fields >> word;) f.push_back(word);
    double* targets[] = {&pr.h, &pr.b1, &pr.s, &pr.t1, &pr.c, &pr.A, &pr.Ix, &pr.Iy};
    for (size_t k = 0; k < 8; ++k)
        if (k + 1 < f.size()) *targets[k] = FieldValue(f[k + 1]);
    pr.b2 = pr.b1;
    pr.t2 = pr.t1;
    pr.r = pr.c - pr.t1;

    // 7. The name as the table writes it: 'hea200' becomes 'HEA 200'.
    std::string normal;
    for (char ch : pr.Name)
        if (ch != ' ') normal += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    size_t last_letter = normal.find_last_not_of("0123456789");
    if (last_letter != std::string::npos) normal.insert(last_letter + 1, " ");
    pr.Name = normal.substr(0, 20);
    return 0;
}

}  // namespace endplate
