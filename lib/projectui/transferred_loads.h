// Services on the table of bound loads for the programs that bind their inputs to loads of
// other positions: set-up and save, single entries, the current value of an entry (read from
// the source position's load results), its mark in a mask field, the listing of the table and
// the description of one binding for the load-transfer choice.
#pragma once

#include <string>

#include "lib/maskui/window_procedures.h"

// Sets the dimensions and reads the table from the position's bind file (fromProject not 0) or
// from "Arb16"; nothing unless all three dimensions are above 0.
void InitImportedLoadTable(int fromProject, int n1, int n2, int n3);
// Writes the table (and releases it) to the position's bind file or to "Arb16".
void SaveImportedLoadTable(int fromProject);
void ReleaseImportedLoadTable();
// The entry's load number; 0 when unused or an index is below 1.
int ImportedLoadNumber(int i, int j, int k);
void CopyImportedLoad(int i, int j, int k, int l, int m, int n);
// A used entry gets the smallest free load number of its sign.
void RenumberImportedLoad(int i, int j, int k);
void ClearImportedLoad(int i, int j, int k);
// The entry's current value: typed value x factor, or factor x the source's reaction (1E300
// when the source has no results). For a transferred load the status of the last library call.
int ImportedLoadValue(double& value, int i, int j, int k);
// The mark of a used entry ("V" or 0x9A and the load number) ending at endPosition of the
// text; the text's positions 1 to endPosition are blanked first.
void FormatImportedLoadMark(char* text, int endPosition, int i, int j, int k);
// Prints the table (or the entries of one first index) into the listing; count gets the number
// of entries printed for the last first index handled.
void lw_ausg(int& count, int firstIndex);
// The description of one binding for the load-transfer choice (64 characters, zero-terminated):
// the value in 8 columns and its unit, or "nicht vorhanden" when the source has no results.
void FormatImportedLoadValue(int loadNumber, int unitCode, int support, int load, int component,
                             double factor, double value, const char* sourceReference, char* text);
// The description of the binding with the given load number for the bound-load choice: from
// its entry of the table, or, for a binding not in the table yet, from the words of the last
// load-transfer dialog.
std::string DescribeBoundLoad(int loadNumber, const LoadTransferWords& words);
// The message box "Error by Loadtransfer": the step text and the status text.
void ReportImportedLoadError(const char* stepText, int status);
