// Sections of types 7 (I-section) and 8 (two rectangles joined by inclined walls): their place
// among the sections and the variant of a type-8 outline with its corner count.
#pragma once

// The index of the n-th section of type 7 or 8, and its type; stops the program with
// "Fehler in NAJDIC" when there is no n-th such section.
int NAJDIC(int n, int& type);

// The variant 0 to 7 of the section's outline (meaningful for type 8).
int SectionVariantCode(int index);

// The corner count of the outline of a type-8 variant (0 to 7).
int VariantCornerCount(int variant);

// The number of sections of types 7 and 8.
int BoxSectionCount();

// The checks of the table of types 7 and 8 when it is left forward: message 42 for the first
// section of the position whose further dimensions are incomplete, 8 for the first type-8
// section whose edge bars refer to a corner beyond its variant's corners; the section in
// `section`; 0 when all pass.
int CheckBoxSectionsOnLeaving(int& section);

// The corner counts of a type-8 section before (`oldVariant`) and after its edit, as the
// corner-reference guard compares them; false when the section is not of type 8 or either
// variant is 0 (not yet dimensioned).
bool BoxVariantCornerCounts(int index, int oldVariant, int& oldCount, int& newCount);
