// Screen areas: window images in numbered slots, pixel rectangles saved, put back and moved,
// field positions saved, the line editor's cursor and character operations, mouse movement,
// the wait for a click, a wait in seconds and the time of day.
#pragma once

void savwin(int slot);
void reswin(int slot);
// Mode 1 saves window slot n, mode 2 puts it back and deletes "window" + n + ".tmp".
void Sarewin(int mode, int slot);
void DeleteWindowFile(int slot);

void SaveScreenRect(int x1, int y1, int x2, int y2);
void RestoreScreenRect(int x, int y, int action);
void MoveScreenRect(int x1, int y1, int x2, int y2, int w, int h, int action);
void CopyScreenRect(int x, int y1, int y2, int w, int h);
// Sets a 16-bit word to 0.
void ClearWord(short& word);

void Savepos(int mode, int slot);
bool Irr(int a, int b);
int Vypis(int& choice, int& state);

void Lmmocu(int direction, int length);
void Lmzelb(int operation, char* text, int length);

// Scrolls the open pull-down list by its scroll bar: a click (n 1, or the rows to move) in the
// first phase; once the caller has refilled the items, the second phase draws the new ones.
void Lmpscr(int n, char* text, int length);
// The grip mark in the middle of the list's thumb, in mask colour colour.
void Lmscpf(int colour);

void Lmdrag(int& dx, int& dy, int& buttons);
int SetMouseCursorPos();
void Lmtast(int& button);
void wdelay(int s);
double TimeOfDaySeconds();
