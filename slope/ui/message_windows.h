// The slope program's message windows and menus: framed message boxes of numbered texts (with
// the three answer buttons in check mode), clearing the window areas of the window table,
// one-line progress messages in the central message box, and the pull-down entries of a range
// of texts for choice fields and the direct-jump menu.
#pragma once

#include "slope/ui/picture_windows.h"

// State of the message windows and menus that lives beside `txtbrk`.
struct Msgwin {
    // The 25 entry-mark words behind the field end code: nonzero greys the entry of a
    // direct-jump menu (index 1 to 25).
    int entryMarks[25 + 1];
    int boxRow;         // row of the open central message box; 0 = closed
    int messageColumn;  // first column of the text in the central message box
    int centring;       // 1 while the input listing runs: messages are centred
    // What Mentxt measured last: entry count, list width, 1 for a yes/no list.
    int entryCount;
    int listWidth;
    int yesNo;
};

extern Msgwin msgwin;
void ResetMsgwin();

// Message box with texts p..q; p = 0 shows only the prompt box.
void Winerr(int p, int q);
// The same with the number n written into each text at its "$" and format.
void Winern(int p, int q, int n);
// Clears window slot k (q is the first row for slot 0).
void Winclr(int k, int q);
// Writes a one-line message into window k (only 8, the central message box).
void Wrtext(int k, const char* text);
// For k = 8 sets the column of the messages; the text is not used.
void Locate(int k, const char* text, int q);
// Pull-down entries for the texts |p|..q (a negative p adds "Ende der Eingabe"); mode 1 only
// measures the list.
void Mentxt(int p, int q, int mode);

// The message windows for the picture windows (Winclr, Winerr); install with SetPictureHost.
class MessageWindowHost : public PictureHost {
public:
    void Winclr(int window, int row) override { ::Winclr(window, row); }
    void Winerr(int first, int last) override { ::Winerr(first, last); }
};
