// The pull-down list state `mpull` as far as the screen grid, the mask files and the screen
// areas use it: the list type and position, the items with their codes and marks, the yes/no
// entry flag and the help data that Inimsk resets. The pull-down lists themselves complete it.
#pragma once

inline constexpr int kPullItems = 25;
inline constexpr int kPullLabelLength = 50;

struct Mpull {
    int listType = 0;            // 0 no list
    int row = 0, col = 0;        // list row and column
    int visible = 0, total = 0;  // visible and total item counts
    int width = 0;               // item width
    int first = 1;               // first visible item
    int yesNo = 0;               // 1: the next field is a yes/no entry
    char labels[kPullItems][kPullLabelLength] = {};
    char fieldTexts[kPullItems][kPullLabelLength] = {};
    double codes[kPullItems] = {};
    int marks[kPullItems] = {};
    int unselectable[kPullItems] = {};
    char helpFile[10] = {};
    int pickupData = 0;
    int shown = 0;
};

extern Mpull mpull;
