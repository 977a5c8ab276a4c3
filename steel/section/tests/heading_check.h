// Holds a table's heading against a row of its values: the words of the row (runs of non-blank
// characters) that share a column with a label of the heading line. With a row whose values are
// all distinct, the word under each label names the value the label stands over.
#pragma once

#include <string>

namespace heading_check {

// The label's first column (0-based) in the head, where it stands as a word of its own (blank or
// line end on both sides): its nth place from the left (1, 2, ...), or with nth 0 its only one;
// -1 when there is no such place.
inline long LabelColumn(const std::string& head, const std::string& label, int nth = 0) {
    long found = -1;
    int count = 0;
    for (auto at = head.find(label); at != std::string::npos; at = head.find(label, at + 1)) {
        const bool before = at == 0 || head[at - 1] == ' ';
        const bool after = at + label.size() >= head.size() || head[at + label.size()] == ' ';
        if (!before || !after) continue;
        ++count;
        if (nth == 0 || count == nth) found = found < 0 || nth == 0 ? static_cast<long>(at) : found;
    }
    return nth == 0 ? (count == 1 ? found : -1) : found;
}

// The words of the row that share a column with the label (its nth place, or its only one),
// joined by one blank; a text in parentheses when the head does not hold the label so or nothing
// stands under it.
inline std::string ValueUnder(const std::string& head, const std::string& label,
                              const std::string& row, int nth = 0) {
    const long a = LabelColumn(head, label, nth);
    if (a < 0) return "(label \"" + label + "\" not in \"" + head + "\")";
    const long b = a + static_cast<long>(label.size()) - 1;
    std::string words;
    for (long k = 0; k < static_cast<long>(row.size());) {
        if (row[k] == ' ') {
            ++k;
            continue;
        }
        long e = k;
        while (e + 1 < static_cast<long>(row.size()) && row[e + 1] != ' ') ++e;
        if (e >= a && k <= b) words += (words.empty() ? "" : " ") + row.substr(k, e - k + 1);
        k = e + 1;
    }
    return words.empty() ? "(nothing under \"" + label + "\")" : words;
}

}  // namespace heading_check
