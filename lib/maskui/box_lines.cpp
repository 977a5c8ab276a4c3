// Box-drawing characters as lines: each character is the segments of the general-services
// library, in the order of its table, drawn in the current text colour.
#include "lib/maskui/box_lines.h"

#include <cstdint>
#include <vector>

#include "lib/maskui/kor_mqw.h"
#include "platform/services/box_lines.h"
#include "platform/window/program_window.h"

namespace {

// Draws a box character by looking its code up in a fixed table and running the segment functions
// listed there, each of which supplies the end points of one line for the cell's pixel position
// and the screen class. Characters share segments, so a corner or a crossing is put together from
// pieces of others. Drawing and counting use the same lookup, so they agree on which codes are
// known.
struct BoxCharacter {
    int code;
    std::vector<BoxSegmentFn> segments;
};

const std::vector<BoxCharacter>& Characters() {
    static const std::vector<BoxCharacter> table = {
        {179, {N179_1}},
        {180, {N179_1, N180_1}},
        {182, {N186_1, N186_2, N182_1}},
        {186, {N186_1, N186_2}},
        {187, {N187_1, N187_3, N187_2, N187_4}},
        {188, {N188_1, N188_3, N188_2, N188_4}},
        {191, {N191_1, N191_2}},
        {192, {N192_1, N192_2}},
        {193, {N196_1, N193_1}},
        {194, {N196_1, N194_1}},
        {195, {N179_1, N195_1}},
        {196, {N196_1}},
        {197, {N179_1, N197_1}},
        {199, {N186_1, N186_2, N199_1}},
        {200, {N200_1, N200_3, N200_2, N200_4}},
        {201, {N201_1, N201_3, N201_2, N201_4}},
        {205, {N205_1, N205_2}},
        {207, {N205_1, N205_2, N207_1}},
        {209, {N205_1, N205_2, N209_1}},
        {216, {N205_1, N205_2, N207_1, N216_1}},
        {217, {N191_1, N192_2}},
        {218, {N192_1, N191_2}},
    };
    return table;
}

const BoxCharacter* Find(int code) {
    for (const BoxCharacter& c : Characters())
        if (c.code == code) return &c;
    return nullptr;
}

}  // namespace

int BoxSegmentCount(int code) {
    const BoxCharacter* c = Find(code);
    return c ? static_cast<int>(c->segments.size()) : 0;
}

void ciarka(int row, int column, int code) {
    korvane::window::Surface& s = korvane::window::programWindow().surface();
    // Held until the last segment, because colour and current point belong to the shared surface
    // and each lineTo depends on the moveTo before it.
    std::lock_guard lock(s.lock());
    // 1. The drawing colour is the current text colour.
    s.setColour(s.textColour());
    // 2. The cell's top-left pixel.
    const int x = (column - 1) * kor_mqw.cellWidth + kor_mqw.originX;
    // Rows count from 1, so row 1 starts at originY itself and row 3 with 16-pixel cells starts 32
    // pixels below it.
    const int y = (row - 1) * kor_mqw.cellHeight + kor_mqw.originY;
    // 3. The segments.
    const BoxCharacter* c = Find(code);
    // An unknown code draws nothing, but the drawing colour has already been changed.
    if (!c) return;
    for (BoxSegmentFn segment : c->segments) {
        std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        segment(x1, y1, x2, y2, kor_mqw.screenClass, static_cast<std::int16_t>(x),
                static_cast<std::int16_t>(y));
        s.moveTo(x1, y1);
        s.lineTo(x2, y2);
    }
}
