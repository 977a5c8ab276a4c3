// Position lists: the positions of the plan whose names match a pattern with "*" and "?" and that
// fit the current action, collected into the scratch list "pos_dum" of the work folder (records
// of 36 bytes: name 16, number I5, family code 5, mark I2, text 8) and offered as a pull-down
// list from which the user picks one.
#pragma once

inline constexpr int kPositionListRecord = 36;
inline constexpr int kPickListVisible = 15;

// The collector's memory of the last pattern (its caller keeps the collected flag).
struct PositionListState {
    char lastPattern[16];
};
extern PositionListState positionListState;
void ResetPositionListState();

// Matches name(1:n) against pattern(1:n): "*" any run, "?" one character, case-sensitive; a
// piece after "*" is taken at the first place where it fits.
bool wildcard(int n, const char* name, const char* pattern);
// Collects the matching positions of the family into "pos_dum"; the list stays when the flag is
// set and the pattern is the last one.
void Posss(const char* familyCode, const char* pattern, int& collected, int& count);
// Entry n of "pos_dum" (unit 8, open); a number or mark that is no integer reads as a blank
// entry with number and mark 0.
void ReadPositionListEntry(int n, char* familyCode, char* name, int& mark, int& number, char* text);
void WritePositionListEntry(int n, const char* familyCode, const char* name, int mark, int number,
                            const char* text);
// Shows the list of count entries and returns the chosen position's name and number; the list's
// end code becomes the header mask's exit code.
void PickPosition(int count, char* name, int& number, int kind);
// Posss, then PickPosition.
void FindAndPickPosition(int& count, char* name, int& number, int& collected, int kind,
                         const char* familyCode);
