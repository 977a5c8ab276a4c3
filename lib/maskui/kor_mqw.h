// The shared state block `kor_mqw`: the geometry of the program window that the mask engine
// draws on (screen class, window and cell sizes, origin of the mask area), the current screen
// font, the box-line switch, the save-in-progress word, the project-changed flag and the user's
// name.
#pragma once

#include <cstdint>

struct KorMqw {
    int screenClass = 0;         // 0 to 4
    int currentFont = 2;         // 1, 2 or 3
    unsigned char boxLines = 0;  // 1: Fnw draws box-drawing characters as lines
    int xpixels = 640, ypixels = 350;
    int cellWidth = 8, cellHeight = 14;
    int originX = 0, originY = 0;
    std::int16_t saveInProgress = 0;
    // Set when a project was chosen from the menu (command 119); the header mask reads and
    // clears it.
    unsigned char projectChanged = 0;
    char userName[50] = {};
};

extern KorMqw kor_mqw;
