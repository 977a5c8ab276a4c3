// The cross-section step's rules on the section list: the references of force rows and
// reinforcement entries to the sections, kept consistent when sections are deleted, copied or
// change their corner count.
#pragma once

// True when a reinforcement entry of kind 2 belongs to a cut whose cross-section is `section`.
bool SectionHasCornerBars(int section);

// True when such an entry refers (first or last corner) to a corner above `cornerCount`.
bool CornerBarsBeyondCount(int section, int cornerCount);

// True when a change of the section's corner count from oldCount to newCount must be refused
// (message 7); a change that is accepted while corner bars exist is warned about (message 6).
bool CheckCornerCountChange(int section, int newCount, int oldCount);

// Deletes section `section`: the sections behind it move forward, force rows on it get section
// 0 and those on later sections move down by one. Returns true when force rows used it.
bool DeleteSection(int section);

// Inserts an identical copy of section `section` in front of it; force rows on it and on later
// sections move up by one. Only while fewer than 8 sections exist; returns false otherwise.
bool InsertSectionCopy(int section);

// The number of list rows (sections and the new line behind them) whose type is 10.
int PolygonSectionCount();

// The beep and the numbered message of the program's message file, shown over the mask; a
// warning (the change it tells of goes on) in a dialog titled "Warnung", any other message in
// the message display's own dialog.
enum class StepMessage { Plain, Warning };
void ShowStepMessage(int message, StepMessage kind = StepMessage::Plain);

// The checks of the section list when it is left forward, stopping at the first failure: the
// message number (15 no section, 42 incomplete, 39 openings switched on but none entered, 41
// openings outside or overlapping, 8 edge bars beyond a regular polygon's corners) and the
// failing section in `section`; 0 when all pass.
int CheckSectionListOnLeaving(int& section);

// The section type (1 to 10) of a typed key letter by `sectionTypeKeys`, a lower-case letter
// taken as upper case; 0 when the letter is no type key.
int SectionTypeOfKey(char key);
