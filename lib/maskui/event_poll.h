// The worker's side of the window procedures: the wait for the next event and the mouse reader.
#pragma once

// Waits for the next event; 1 with scan code, character, event code and the text (81 bytes).
int PollWindowEvent(int& scan, int& character, int& eventCode, char* text);
// The mouse by the last mouse message: position and button.
void GetMouseEvent(int& x, int& y, int& button);
