// The field editor of the slope masks: shows or edits one field of the current mask description
// by its type, through the shared field-entry dispatcher, and stores the result back; and the
// bound check that a mask calls after an edit.
#pragma once

// Shows (mode 1) or edits (mode 2) field k at screen row R, column C with its type (table types
// already mapped to 1..11). `hotkeys` holds the switch letters (index k), `room` the columns
// each field may use. switchState returns the switch's state (1 on, 0 off).
void VARAUS(int k, int R, int C, int type, int switchCount, int& switchState, int switchBefore,
            const char* hotkeys, const int* room, int tableRow, int mode, int rowCount);

// Bound check of field k: kind 1 lower, kind 2 upper bound `flim`; an error shows texts
// first..last (at most three times per message counter) and sets the error field to k.
void Bral03(int kind, int first, int last, int& errorField, int minimum, int k, const char* check,
            const int* fon, const int* ftyp, const int* fint, const float* freal,
            const double* fdbl, const float* flim, int mode, int& counter);

// The switch selected last (kept between calls).
int LastSwitch();
void ResetFieldEditor();
