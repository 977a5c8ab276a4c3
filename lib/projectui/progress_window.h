// The batch progress window of the follow-on programs: the position being worked on, two lines
// about the current step and, for a batch of several positions, a bar with the share of the
// batch already done, read once per run from the batch list "stap" of the work folder.
#pragma once

#include <string>

// The window's state for the whole program run; a run starts with all of it 0.
struct BatchWindowState {
    int firstCall = 0;    // 1 once the batch list was read
    int listed = 0;       // r: the records of the batch list that name a position
    int share = 0;        // the percentage of the batch done, 0 to 100
    char name[16] = {};   // the position name shown
    char line1[25] = {};  // the last two text lines
    char line2[25] = {};
};

extern BatchWindowState batchWindow;

// Back to the state of a new run: the next berwin reads the batch list again.
void ResetBatchWindow();

// Texts are OEM 850, cut or blank-padded to 25 characters. On the first call of a run reads the
// batch list (a missing list is the file opener's open error, which ends the program), then
// draws the window with the number of listed positions as the drawing mode.
void berwin(const std::string& line1, const std::string& line2);
// Redraws only the two text lines.
void BatchProgressText(const std::string& line1, const std::string& line2);
// Draws: mode > 0 the window with its labels, mode != 0 the position name, always the two
// lines, mode > 1 the window of the batch with its scale and bar.
void stapaus(const std::string& line1, const std::string& line2, int mode);

// The share of a batch of r listed positions of which s are taken into work: (s - 1) / r x 100,
// truncated, kept within 0 to 100 (0 when nothing is listed).
int BatchShare(int s, int r);
