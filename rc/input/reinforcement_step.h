// `Sbmsk4`, the reinforcement step of the input wizard: one table of the reinforcement entries
// of all cuts (at most 50), each checked against the cross-section of its cut as it is typed,
// with buttons to copy, delete and insert entries, to draw a cut's section with its bars and to
// switch the inside check on leaving.
#pragma once

namespace vrako1 {
// The section of an entry's cut is held to the regular-design form.
bool RegularDesignForm(int cut, int checkModes);
// Whether the point (y, z) of the section's own frame lies in section s.
bool PointInSection(int section, float y, float z);
// The table buttons on entry b: 0 done, -1 on the fresh row (a beep), else the message that
// refuses it (16 from 49 entries on; 28 for a copy of one entry too many of its kind).
int CopyEntry(int b, int checkModes);
// An empty entry of the same cut at place b (its active fields for kind 1).
int InsertEntry(int b, int designModes, int checkModes);
// Deletes entry b; a full table gets a fresh entry in place 50.
int DeleteEntry(int b);
}  // namespace vrako1
