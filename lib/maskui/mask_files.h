// Mask files: numbered masks of typed elements, read, drawn and kept for the programs.
#pragma once

// The kept element of the last mask (shared state block RDMSK).
struct Rdmsk {
    int params[15] = {};
    char texts[24][80] = {};
};
extern Rdmsk rdmskKept;

// The pull-down definitions of the last mask (shared state block RDPULL).
struct PullDefinition {
    int row = 0, col = 0, count = 0, width = 0, type = 0, codeSpec = 0, countOverride = 0;
    char items[24][80] = {};
};
struct Rdpull {
    int count = 0;
    PullDefinition definitions[10];
};
extern Rdpull rdpullDefinitions;

// Reads mask n of the file (12 characters, blank-padded) and draws it; a negative n shows its
// framed texts as message boxes.
void rdmsk(const char* name, int n);
// True when the last rdmsk found its mask and read it whole; false when it showed its message
// instead (the file cannot be opened, the mask is not in it, a read error, a faulty element).
bool MaskWasRead();
// Kept text slot i (1 to 24) into text (80 characters); blanks for any other i.
void msktxt(char* text, int i);
// Kept parameter i (1 to 15); 0 for any other i.
int mskpar(int i);
// Loads pull-down definition n (1 to 10) for the next field input; 101 yes/no entry; 0 nothing.
void rdpull(int n);
