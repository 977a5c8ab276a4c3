// The start of an input program on a position named on its command line: in place of the header
// mask, the named position is prepared (or a new position of that name when the batch control
// file asked for one), and the program ends after the position is saved or left.
#pragma once

// The 10-digit marker that replaces the argument after the first new-position start, so that the
// next call ends the program; no position name given on a command line reads like it.
inline constexpr char kReentryMarker[] = "0000019920";

// argument: the main routine's 16-character copy of the command-line argument (in/out).
void Modifi(char* argument);
