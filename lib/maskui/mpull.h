// The pull-down list state `mpull`: one list of up to 25 items of 50 characters with their codes,
// cells and marks, the list type, the counts, the scroll state, the choice and highlight, the
// help data and the state of a value taken from another position. Filled by rdpull, by the
// number editor (yes/no fields) or by the programs; emptied by Lmpull after every field.
#pragma once

inline constexpr int kPullItems = 25;
inline constexpr int kPullLabelLength = 50;

struct Mpull {
    int listType = 0;            // working type: 0 none, 1 single, 2 single without typing,
                                 // 3 numbered, 4 multiple choice, 5 cells of the mask
    int row = 0, col = 0;        // list row and column (the first item's cell)
    int visible = 0, total = 0;  // visible count and total count (scrolling lists; 0 otherwise)
    int width = 0;               // item width
    int first = 1;               // first visible item in the whole list
    int yesNo = 0;               // 1: the next field is a yes/no entry
    char labels[kPullItems][kPullLabelLength] = {};
    char fieldTexts[kPullItems][kPullLabelLength] = {};
    double codes[kPullItems] = {};
    int marks[kPullItems] = {};  // check flag (multiple choice) or place of the item's key letter
    int unselectable[kPullItems] = {};
    char helpFile[10] = {};
    int pickupData = 0;
    int shown = 0;

    // The rest of the block, as the list routines and the field input loop keep it.
    unsigned char workArea[125] = {};  // packed check flags (8 a byte, first item in bit 128)
    char pickupSource[3] = {' ', ' ', ' '};
    char pickupMarker[3] = {' ', ' ', ' '};
    char pathText[80] = {};
    float listValue = 0;     // the field's value on entry, the chosen code or number on exit
    int savedType = 0;       // the type as given, with its sign
    int fixedPositions = 0;  // 1: the caller placed the items (no frame, whole window saved)
    int itemCols[kPullItems] = {}, itemRows[kPullItems] = {};
    int scrollFlag = 0;   // 1 when the list scrolls
    int scrollState = 0;  // 0 idle, 1 towards the start, 2 towards the end, 999 at the end
    int thumbDrag = 0;    // 1 while the thumb is dragged
    int scrollStep = 0;
    int choiceState = 0;  // 0 closed, 1 open, 2 highlighted, -1 chosen
    int currentItem = 0;  // the item matching the field's value (drawn pressed)
    int highlight = 0;    // the highlighted item, 0 none
    int helpText = 0, helpPicture = 0;
    int pickupPermission = 0;
    int pickupWords[4] = {};  // further pick-up data words (the program-type filter first)
    int thumbTop = 0, thumbBottom = 0;  // pixel rows of the drawn thumb
};

extern Mpull mpull;
