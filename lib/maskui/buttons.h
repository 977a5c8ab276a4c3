// Buttons and arrows of the mask screen: raised and pressed buttons with their labels, a short
// text (hotkey letter or glyph) over a button, and the arrow triangle of a two-column button.
#pragma once

// The mask colours of buttons.
inline constexpr int kButtonKeyColour = 12;  // hotkey letters and key parts of list items

// The colour of a key letter: the key colour on a raised button or item, its light form on a
// pressed (dark) one.
int KeyLetterColour(bool pressed);
inline constexpr int kButtonPressedText = 13;
inline constexpr int kButtonRaisedText = 14;
inline constexpr int kButtonRaisedBackground = 15;
inline constexpr int kButtonPressedBackground = 16;
// The label of a button or list item that cannot be chosen: the colour of the buttons' outline.
inline constexpr int kButtonGreyedText = 11;

// A raised button of width cells; a negative column draws the status-line box variant.
void Lmknoa(int row, int column, const char* label, int labelLength, int width);
// A raised button whose label is greyed: an item that cannot be chosen.
void DrawGreyedButton(int row, int column, const char* label, int labelLength, int width);
// A pressed button.
void Lmknoe(int row, int column, const char* label, int labelLength, int width);
// count characters of text over a button, raised (pressed 0) or pressed.
void Lmkns1(int row, int column, const char* text, int textLength, int count, int pressed,
            int offset);
// The arrow triangle: direction 0 up, 1 down; (x, y) the button's left and top pixel.
void DrawArrowGlyph(int direction, int x, int y);
