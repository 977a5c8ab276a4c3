// The help dialog of the mask engine: a store of 24 help lines, the modal dialog that shows
// them over the help text's cells (template 109, or 116 with a picture), its dialog procedure,
// which places the dialog and paints the lines, and the renderer that draws a help picture from
// a plot metafile into the dialog.
//
// The dialog is painted into an image of its client area; while the user reads it, the image
// stands on the program window over the help text's cells, and the front end's dialog of the
// template waits for the button. The screen under it is put back when the dialog ends.
#pragma once

#include <memory>
#include <string>

#include "platform/window/surface.h"

inline constexpr int kHelpLineCount = 24;
inline constexpr int kHelpLineLength = 80;
inline constexpr int kHelpButton = 1008;  // the dialog's button
inline constexpr int kHelpCancel = 2;     // the dialog's cancel control

// The help lines and the parameters of the next dialog (module state; tests reset it).
struct HelpDialogState {
    char lines[kHelpLineCount][kHelpLineLength + 1] = {};
    int col = 0, row = 0, width = 0, count = 0;  // help window: 0-based cell, width, line count
    int pcol = 0, prow = 0, pwidth = 0, pheight = 0;  // picture window, 0-based cell and size
    std::string name;                                 // picture file name (850, no blanks)
    std::string title;  // the next dialog's title (850); empty: the template's ("Hilfe")
};
extern HelpDialogState helpDialogState;

// The messages the dialog procedure handles.
inline constexpr int kHelpInitDialog = 1;
inline constexpr int kHelpPaint = 2;
inline constexpr int kHelpCommand = 3;

// One help dialog while it is shown.
struct HelpDialog {
    int templateId = 0;
    int left = 0, top = 0, right = 0, bottom = 0;  // pixels of the program window
    int buttonX = 0, buttonY = 0, buttonWidth = 0, buttonHeight = 0;  // in the dialog
    korvane::window::Surface image{1, 1};  // the dialog's client area as painted
    bool ended = false;
    int result = 0;
    bool pictureFailed = false;  // the picture could not be drawn (the error message was shown)
};

// Stores a zero-ended text (at most 80 characters) as help line n (0 to 23), blank-padded.
void SetHelpTextLine(const char* text, int n);
// Runs the help dialog for the help window (col, row, width, lines; 1-based cells) with the
// picture window (pcol, prow, pwidth, pheight) and the picture file name; kind 1 uses template
// 109, any other kind 116. Returns the dialog's result (the control that ended it, 0 when the
// picture failed).
int ShowHelpDialog(int col, int row, int width, int lines, int pcol, int prow, int pwidth,
                   int pheight, const char* name, int kind);
// The dialog procedure: 1 when the message was handled, 0 when it is left to the default.
int HelpDialogProc(HelpDialog& dialog, int message, int parameter);
// Draws the help picture from the metafile into the dialog (0-based picture cell and size):
// 0 when done or when the name is empty, 1 after an error.
int DrawHelpPicture(HelpDialog& dialog, int pcol, int prow, int pwidth, int pheight,
                    const std::string& name);

// The last help dialog that was shown (for tests and for looking at what the user saw).
const HelpDialog* LastHelpDialog();
void ResetHelpDialog();
