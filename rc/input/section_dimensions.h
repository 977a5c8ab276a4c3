// The dimensions of a cross-section of the section list: the proposals of a new section, the
// check of a confirmed value and the completeness rules of each section type.
#pragma once

// Field groups of a row: 1 to 6 `dim1` to `dim6`, 7 the openings switch.
// The field set of a type (1 to 10) as a bit word: bit 1 `dim1` ... bit 32 `dim6`, 64 openings.
int SectionFieldSet(int type);

// Proposals for the new line, one for each of the section values 2 to 11 (proposal(k), k 2..11).
float& SectionProposal(int k);

// Prepares section `section` (1 to 9) of the given type as a new section: values 2 to 104 zero,
// proposals from the previous section of the same type or the built-in ones.
void ClearSectionGeometry(int section, int type);

// True when a value confirmed in field group `group` (1 to 6) may be stored: lengths above 0,
// the corner count 6 to 49, the angle below 90 degrees in absolute value. The value is the one
// shown (a length not yet multiplied by the unit factor; its sign is all that matters).
bool DimensionValueAccepted(int group, float shown);

// True when the section's dimensions are complete: mode 0 the list's rules, any other mode the
// rules of the further dimensions of types 7 and 8.
bool SectionDataComplete(int section, int mode);
