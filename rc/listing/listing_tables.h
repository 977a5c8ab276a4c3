// The frame of a result table in the listing file and the small pieces that every result table
// shares: reading the table's text mask, the control lines around heads and bodies, the number
// formats of lengths and forces in the position's units, and the row values of `sbcom`.
#pragma once

#include <string>

namespace rclisting {

// Reads mask n of the listing text file (second file name of `sbcom`).
void ReadTextMask(int mask);
// Opens a table: mask, an empty line, command 26 value 0, command 9 with the value, the section
// heading and the mask again.
void OpenTable(int mask, int value, int heading);
// Closes a table: command 15 value 0, an empty line, command 26 value 1.
void CloseTable();
// The head lines of a table lie between command 13 and command 14 (an empty line before 14).
void BeginHead();
void EndHead();
// Prints the first n characters of text line k of the kept mask.
void PrintMaskLine(int k, int n);

// Format of a length in the position's unit: "(F6.1)" in centimetres, "(F6.2)" in metres, and
// the same with another width.
std::string LengthFormat(int width);
// Format of a force or moment in the position's force unit with the width: three decimals for
// the divided unit (code 0), one for kN (code 1).
std::string ForceFormat(int width);
// Length factor K (0.01 or 1) and force divisor f (1000 or 1) of the position.
float LengthFactor();
float ForceDivisor();

// Values of internal-force row r: 1 N, 2 My, 3 Mz, 4 torsional moment (a strain in a row with
// prescribed strains), 5 Qz, 6 Qy, 7 the service factor.
float RowValue(int r, int k);
// Section number of row r and section type of section s.
int RowSection(int r);
int SectionTypeOf(int s);
// True when the row has no N, My and Mz.
bool RowWithoutForces(int r);
// Cut number of reinforcement entry b.
int EntryCut(int b);
// The first reinforcement entry of cut i (0 when the cut has none).
int FirstEntryOfCut(int i);
// The steel name of steel slot k (1 to 3): the user's name for code 4, otherwise the first 14
// characters of text line code of mask 50 (the mask is read here).
std::string SteelName(int k);

// Class of a reinforcement entry in the design table: 1 bars (and the bars around a circle or a
// ring), 2 line reinforcement (and the reinforcement along other outlines), 3 ratios, 4 areas.
// This is not the order of the bar results (see `SectionClassMatch`).
int DesignTableClass(int kind, int sectionType);

}  // namespace rclisting
