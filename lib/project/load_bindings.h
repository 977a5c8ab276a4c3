// The table of bound loads in the position's bind file: Loadbind reads, writes and releases
// `LoadComm`, PositionBindData does it for the current position's bind file, and
// ReportBindDataError reports a failed step of the load-transfer data.
#pragma once

#include <vector>

// Mode 1 allocates, clears and reads the table; 0 writes it and releases it; 3 writes it and
// keeps it; 2 releases it unwritten. The file name has up to 260 characters.
void Loadbind(int mode, const char* fileName);
// Loadbind on "dat" + four-digit position number + ".016" in the project's data folder;
// nothing while no position is current.
void PositionBindData(int mode);
// The message box "Error by Operation with Bind Data": the step text and the status text.
void ReportBindDataError(const char* stepText, int status);
// The table of bound loads as the field editors' free-number search reads it: the entries' load
// numbers and the product of the table's three dimensions; empty while no table is allocated.
void ReadBoundLoads(std::vector<int>& loadNumbers, int& tableSize);
// The status text of a load-transfer status (the previous one for an unknown status).
const char* LoadTransferStatusText(int status);
