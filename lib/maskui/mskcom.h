// The field editing state `mskcom` as far as the text primitive and the line editor operations
// use it: the field being edited (row and column), the cursor position and the field's end code.
#pragma once

struct Mskcom {
    int fieldRow = 0, fieldCol = 0;
    int cursor = 1;  // 1-based position in the field
    int endCode = 0;
};

extern Mskcom mskcom;
