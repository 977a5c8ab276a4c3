// Laying a listing file out on pages.
#include "tools/standins/listing_pages.h"

#include <cstdlib>

#include "runtime/codepage.h"
#include "runtime/fixed_text.h"

namespace viewer {

namespace {

int Field(const std::string& line, std::size_t from) {
    if (line.size() < from + 4) return 0;
    return std::atoi(line.substr(from, 4).c_str());
}

std::string Trim(const std::string& s) {
    const std::size_t n = s.find_last_not_of(' ');
    return n == std::string::npos ? std::string() : s.substr(0, n + 1);
}

}  // namespace

bool ParseControlLine(const std::string& line, int& command, int& value, std::string& text) {
    if (line.empty() || line[0] != '\\' || line.size() < 13) return false;
    command = Field(line, 1);
    value = Field(line, 5);
    const int n = Field(line, 9);
    text = line.size() > 13 ? line.substr(13, static_cast<std::size_t>(std::max(n, 0))) : "";
    return true;
}

namespace {

// The lines that the heading at lines[at] takes with it onto its page: itself and its first two
// lines; when a picture follows within its first three lines (before the next heading or the
// end of the part), itself, the lines before the picture and the picture.
int LinesKeptWithHeading(const std::vector<std::string>& lines, std::size_t at, int pictureLines) {
    int text = 0;
    for (std::size_t j = at + 1; j < lines.size() && text <= 3; ++j) {
        int command = 0, value = 0;
        std::string rest;
        if (!ParseControlLine(lines[j], command, value, rest)) {
            ++text;
            continue;
        }
        if (command == 1 || command == 2 || command == 30) break;
        if (command == 24) pictureLines = value > 0 ? value : 24;
        if (command == 25) return 1 + text + pictureLines;
    }
    return 3;
}

}  // namespace

std::vector<Page> LayOut(const std::vector<std::string>& lines, const std::filesystem::path& folder,
                         int pageLines) {
    std::vector<Page> pages(1);
    int used = 0;
    std::vector<Item> head;  // head lines of the table whose rows follow
    bool collectingHead = false, inRows = false;
    int pictureLines = 24;

    auto newPage = [&] {
        if (pages.back().items.empty()) return;
        pages.emplace_back();
        used = 0;
        if (inRows)
            for (const Item& h : head) {
                pages.back().items.push_back(h);
                ++used;
            }
    };
    auto add = [&](Item item) {
        if (used + item.lines > pageLines) newPage();
        used += item.lines;
        pages.back().items.push_back(std::move(item));
    };

    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::string& raw = lines[at];
        int command = 0, value = 0;
        std::string text;
        if (!ParseControlLine(raw, command, value, text)) {
            Item item;
            item.text = rt::cp850_to_utf8(Trim(raw));
            if (collectingHead) head.push_back(item);
            add(item);
            continue;
        }
        switch (command) {
            case 1:  // a position heading starts a page, and ends any table before it
                inRows = collectingHead = false;
                head.clear();
                newPage();
                break;
            case 2:  // the end of a listing part
                inRows = false;
                newPage();
                break;
            case 9:  // n lines that stay together
                if (used + value > pageLines) newPage();
                break;
            case 13:
                head.clear();
                collectingHead = true;
                inRows = false;
                break;
            case 14:
                collectingHead = false;
                inRows = true;
                break;
            case 15:
                inRows = false;
                head.clear();
                break;
            case 24:
                pictureLines = value > 0 ? value : 24;
                break;
            case 25: {
                Item item;
                item.kind = Item::Picture;
                item.text = Trim(text);
                item.lines = pictureLines;
                std::string name = item.text;
                for (char& c : name)
                    if (c == '\\') c = '/';
                const std::filesystem::path given(name);
                item.file = folder / given.filename();
                add(item);
                break;
            }
            case 30: {
                Item item;
                item.kind = Item::Heading;
                item.text = rt::cp850_to_utf8(Trim(text));
                // A section heading after the rows of a table ends them: the page it may start
                // is no continuation of the table, and the table's head is not repeated there.
                if (!collectingHead) {
                    inRows = false;
                    head.clear();
                }
                // A heading keeps its first lines with it, and the picture it announces.
                const int kept = LinesKeptWithHeading(lines, at, pictureLines);
                if (used + kept > pageLines) newPage();
                add(item);
                break;
            }
            default:  // group markers, picture settings, part marks
                break;
        }
    }
    if (pages.size() > 1 && pages.back().items.empty()) pages.pop_back();
    return pages;
}

std::vector<std::string> PlainText(const std::vector<Page>& pages) {
    std::vector<std::string> out;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) out.push_back("\f");
        for (const Item& item : pages[p].items)
            out.push_back(item.kind == Item::Picture ? "[Bild " + item.text + "]" : item.text);
    }
    return out;
}

}  // namespace viewer
