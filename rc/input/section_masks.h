// The masks of the cross-section step: the section list with its dimension fields, the
// openings window, the table of the further dimensions of types 7 and 8, and the point table of
// a general polygon. formats is the 8-character format text "F6.1F6.2" (cm, m).
#pragma once

// The section list; result is the end code that left it.
void Cprz1(int& result, const char* formats);
// The table of the sections of types 7 and 8 (count of them, at least 1).
void Cprz2(int count, int& result, const char* formats);
// The point table of section `section` of type 10.
void Cprz3(int section, int& result, const char* formats);

// The counter box of the section list in its button row.
void ShowSectionCounter(int sectionCount, int polygonCount, int row);
// Sets the length unit (1 cm, 2 m) and its factor, drawing the unit buttons of the given row;
// mode 0 does nothing for the current unit, 1 only sets the factor, 2 also draws.
void SetLengthUnit(int newUnit, int mode, int row, const char labels[2][4], const int hotkeys[2]);
// The numbers first, first + 1, ... down the column from the first screen row.
void ShowNumberedRows(int firstRow, int column, int count, int first);
// The message with the section number written into its window at (column, row).
void ShowInputError(int message, int sectionNumber, int column, int row);

// The dimension fields of one row of the section list; returns the end code of the last field.
int EditSectionDimensions(int section, int row, int code, int tableState, bool newLine,
                          const char* formats, const char* openingsLabel, int openingsHotkey,
                          bool& keep, int regularHotkey, const char* regularLabel);

// The openings window of a section over the list.
void EditSectionOpenings(int section, int listRow, const char* formats, int buttonRow,
                         const char* deleteLabel, int deleteHotkey);

// Draws the outline of a polygon section entered so far, and the point counter.
void DrawPolygonSection(int section, int n);
void ShowPointCounter(int n, int row);

namespace rc_input {

// The format of the current length unit from the format text ("F6.1" or "F6.2").
const char* UnitFormat(const char* formats);
// A length shown in the current unit and a shown value stored in metres.
float ShownLength(float metres);
float StoredLength(float shown);
// Writes n blanks at (row, column) in colours 1 on 2.
void Blank(int row, int column, int n);
// Writes a text of n characters at (row, column) in colours fg on bg.
void WriteAt(int row, int column, int n, const char* text, int fg = 1, int bg = 2);

// The number of outline points that the calculation builds for a section: its outline with the
// closing point, and for each opening a bridge point and its contour with its closing point.
int CalculationPointCount(int section);
// The calculation's point lists hold this many points.
constexpr int kCalculationPoints = 300;

}  // namespace rc_input
