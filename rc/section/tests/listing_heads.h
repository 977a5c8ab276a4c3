// The check of a listing table as an engineer reads it: each heading and each unit of the listing
// text file stands over its own value. A value is found in the row as a word of its own (the
// table is listed from a row whose values are all different); the words of the head line and of
// the unit line that share a column with it must be that column's heading and unit.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "runtime/codepage.h"

// A word of a line and the columns it takes (0-based, inclusive).
struct Word {
    std::string text;
    std::size_t first, last;
};

inline std::vector<Word> Words(const std::string& line) {
    std::vector<Word> words;
    std::size_t k = 0;
    while (k < line.size()) {
        if (line[k] == ' ') {
            ++k;
            continue;
        }
        const std::size_t start = k;
        while (k < line.size() && line[k] != ' ') ++k;
        words.push_back({line.substr(start, k - start), start, k - 1});
    }
    return words;
}

// The words of the line that share a column with columns first..last, joined by blanks.
inline std::string Over(const std::string& line, std::size_t first, std::size_t last) {
    std::string over;
    for (const Word& w : Words(line))
        if (w.first <= last && w.last >= first) over += (over.empty() ? "" : " ") + w.text;
    return over;
}

// One column of a table: its heading and unit as the listing text file gives them (UTF-8; an
// empty unit: the column has none) and the value that the row must show under them.
struct Column {
    const char* heading;
    const char* unit;
    const char* value;
};

// Each value stands once in the row, as one word, and the head and unit lines hold its heading
// and unit over it, and nothing else.
inline void ExpectHeadsOver(const std::string& head, const std::string& units,
                            const std::string& row, const std::vector<Column>& columns,
                            const std::string& table) {
    for (const Column& c : columns) {
        const std::string value = rt::oem(c.value);
        std::vector<Word> found;
        for (const Word& w : Words(row))
            if (w.text == value) found.push_back(w);
        ASSERT_EQ(found.size(), 1u) << table << ": value " << c.value << " in\n" << row;
        const Word& v = found[0];
        EXPECT_EQ(Over(head, v.first, v.last), rt::oem(c.heading))
            << table << ": heading over " << c.value << "\n"
            << head << "\n"
            << units << "\n"
            << row;
        EXPECT_EQ(Over(units, v.first, v.last), rt::oem(c.unit))
            << table << ": unit under " << c.heading << "\n"
            << head << "\n"
            << units << "\n"
            << row;
    }
}

// The lines of a listing, trailing blanks and line ends cut off.
inline std::vector<std::string> ListingLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& l) {
    std::string s;
    for (const std::string& x : l) s += x + "\n";
    return s;
}

// The table whose heading line holds `heading` (UTF-8): its head line (the first line after it
// that starts with `headStart`), its unit line (`unitOffset` lines below) and the first row after
// the head that starts with `row`, checked column by column.
inline void CheckTable(const std::vector<std::string>& l, const std::string& heading,
                       const std::string& row, const std::vector<Column>& columns,
                       std::size_t unitOffset = 1, const std::string& headStart = "Sc") {
    auto from = [&](std::size_t k, const std::string& start) {
        while (k < l.size() && l[k].rfind(start, 0) != 0) ++k;
        return k;
    };
    std::size_t t = 0;
    while (t < l.size() && l[t].find(rt::oem(heading)) == std::string::npos) ++t;
    ASSERT_LT(t, l.size()) << heading << " missing:\n" << JoinLines(l);
    const std::size_t h = from(t, rt::oem(headStart));
    const std::size_t r = from(h, row);
    ASSERT_LT(r, l.size()) << heading << ": no row " << row << "\n" << JoinLines(l);
    ASSERT_LT(h + unitOffset, r) << heading << "\n" << JoinLines(l);
    ExpectHeadsOver(l[h], l[h + unitOffset], l[r], columns, heading);
}
