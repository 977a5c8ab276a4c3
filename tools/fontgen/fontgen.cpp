// fontgen STROKES OUT: builds the stroke font file of the drawings from its stroke definitions
// (strokes.txt beside this source) and writes it in the suite's unformatted framing: three
// records of 16-bit integers, the first-stroke and last-stroke indexes of character codes 1 to
// 255 and the 1250 stroke words. Codes without strokes of their own get the blank's strokes,
// so that every code advances by one character.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/unformatted.h"

namespace {

constexpr int kCodes = 255;
constexpr int kStrokes = 1250;
constexpr int kGrid = 5;      // glyph units a grid step
constexpr int kAdvance = 60;  // glyph units a character

int Word(int pen, int x, int y) { return pen * 10000 + (x + 39) * 100 + (y + 29); }

bool Fail(const std::string& message) {
    std::fprintf(stderr, "fontgen: %s\n", message.c_str());
    return false;
}

// One definition line "code: x,y x,y ; x,y ..." into stroke words (moves, draws, the advance).
bool ParseLine(const std::string& line, int lineNo, int& code, std::vector<int>& words) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) return Fail("line " + std::to_string(lineNo) + ": no ':'");
    code = std::atoi(line.substr(0, colon).c_str());
    if (code < 1 || code > kCodes)
        return Fail("line " + std::to_string(lineNo) + ": code out of range");
    std::istringstream in(line.substr(colon + 1));
    std::string token;
    int pen = 0;
    while (in >> token) {
        if (token == ";") {
            pen = 0;
            continue;
        }
        double gx = 0, gy = 0;
        if (std::sscanf(token.c_str(), "%lf,%lf", &gx, &gy) != 2)
            return Fail("line " + std::to_string(lineNo) + ": bad point " + token);
        const int x = static_cast<int>(std::lround(gx * kGrid)),
                  y = static_cast<int>(std::lround(gy * kGrid));
        if (x < -39 || x > 60 || y < -29 || y > 70)
            return Fail("line " + std::to_string(lineNo) + ": point outside the glyph range " +
                        token);
        words.push_back(Word(pen, x, y));
        pen = 1;
    }
    words.push_back(Word(0, kAdvance, 0));
    return true;
}

bool Build(const char* strokesFile, const char* outFile) {
    std::ifstream in(strokesFile);
    if (!in) return Fail(std::string("cannot read ") + strokesFile);
    std::vector<std::int16_t> first(kCodes, 0), last(kCodes, 0), strokes(kStrokes, 0);
    int used = 0;
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        int code = 0;
        std::vector<int> words;
        if (!ParseLine(line, lineNo, code, words)) return false;
        if (first[code - 1] != 0)
            return Fail("line " + std::to_string(lineNo) + ": code defined twice");
        if (used + static_cast<int>(words.size()) > kStrokes) return Fail("more than 1250 strokes");
        first[code - 1] = static_cast<std::int16_t>(used + 1);
        for (int w : words) strokes[used++] = static_cast<std::int16_t>(w);
        last[code - 1] = static_cast<std::int16_t>(used);
    }
    if (first[' ' - 1] == 0) return Fail("the blank (32) is not defined");
    for (int c = 0; c < kCodes; ++c) {
        if (first[c] == 0) {
            first[c] = first[' ' - 1];
            last[c] = last[' ' - 1];
        }
    }
    auto record = [](const std::vector<std::int16_t>& v) {
        rt::RecordWriter w;
        for (std::int16_t x : v) w.i16(x);
        return w.record();
    };
    const std::vector<std::uint8_t> bytes =
        rt::encode_unformatted({record(first), record(last), record(strokes)});
    std::ofstream out(outFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) return Fail(std::string("cannot write ") + outFile);
    std::printf("fontgen: %d stroke words of %d\n", used, kStrokes);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontgen STROKES OUT\n");
        return 2;
    }
    return Build(argv[1], argv[2]) ? 0 : 1;
}
