// Listing control: the listing files that the text viewer lays out and prints. A listing holds
// text lines of at most 80 characters and control lines ("\", command, value and length in fields
// of 4, then the text) that tell the viewer about pages, tables, headings and pictures.
#pragma once

// The counter of output files of a listing of inputs (action state 5) in this program run.
struct ListingRun {
    int inputListCounter = 0;
};
extern ListingRun listingRun;
void ResetListingRun();

// Control-line writer and print-state keeper (commands 5, 6 and 12 keep the state).
void Zeilzn(int command, int value, int& result, int n, const char* text);
// One text line of the first n characters (n = 0: an empty line; beyond 80 the next line).
void Fnwz7(int n, const char* text);
// The heading of the current position's listing, with its description.
void Potxa(int& status, int passthrough, int given, int n, const char* text);
// Name (14 characters) and, with open = 1, the opened unit of the current position's next
// output file (index 101 to 999); path (80 characters) and its length.
void Pofnz(int index, char* name, int open, int& unit, int& status, char* path, int& pathLength);
// The title (30 characters) of a catalogue number from the program-name table.
void Prbezl(int unit, const char* catalogue, char* title, int& status, int passthrough);
// Position of the first "*" or "?" among the first n characters; 0 when none.
void Posz(const char* name, int n, int& position);
// Position of the first of the first n characters below 32 or above 253; 0 when none.
void Posuz(const char* text, int n, int& position);
