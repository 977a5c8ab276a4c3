// The viewer's reading of a listing file: its text lines and its control lines ("\" in column
// 1, then command, value and text length in fields of four columns, then the text) laid out on
// pages: a position heading starts a page, the end of a listing part ends one, a group of lines
// that must stay together and a picture of n lines go to the next page when they do not fit,
// the head lines of a table are repeated above its rows on a continuation page (a section or
// position heading after the rows ends the table), and section headings are marked. Pictures are placed where they are announced, with the height the
// listing gives them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace viewer {

struct Item {
    enum Kind { Text, Heading, Picture } kind = Text;
    std::string text;            // UTF-8; for a picture its file name as the listing gives it
    int lines = 1;               // the lines the item takes on its page
    std::filesystem::path file;  // a picture's metafile, found beside the listing
};

struct Page {
    std::vector<Item> items;
};

// One control line: command, value and text; false for a text line.
bool ParseControlLine(const std::string& line, int& command, int& value, std::string& text);

// The pages of the listing lines (code page 850) with pagesLines lines a page; pictures are
// looked for in folder.
std::vector<Page> LayOut(const std::vector<std::string>& lines, const std::filesystem::path& folder,
                         int pageLines);

// The text of the pages as the record shows it: one line per text line, headings as they are,
// a picture as "[Bild NAME]", pages separated by a form feed line.
std::vector<std::string> PlainText(const std::vector<Page>& pages);

}  // namespace viewer
