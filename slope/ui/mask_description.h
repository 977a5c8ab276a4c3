// The mask description of the slope program's masks: completing the field box table, the start
// values of the fields' help numbers and flags, the field boxes drawn before a mask runs, the
// recolouring of a cell rectangle, and the row list of table masks kept over inserts and deletes.
// The description itself lives in `txtbrk`.
#pragma once

// Width of a field's format as the box table reads it: "(F11.2)" 11, "(I3)" 3, "(19A1)" 19.
int FormatBoxWidth(const char* format);

// Completes the field box table from the fields and clears the types of the unused slots.
void Bral04();
// Help numbers, enabled flags, edit order, draw counters and no-value marks of fields 1..nfld.
void Bral01(int helpBase, int nfld, int* fhelp, int* fon, int* ford, int* fseq, int* fshown,
            int* fnoval);
// Recolours the field boxes (and the empty rows of a one-row table) from mask colour 5 to 2.
void Bral05();
// Recolours a cell rectangle, each corner moved by its pixel offsets.
void Lmchco(int row, int col, int nrows, int ncols, int dx1, int dy1, int dx2, int dy2, int from,
            int to);
// Replaces the colour `from` by `to` (palette indexes) in a pixel rectangle.
void bitmap(int from, int to, int x, int y, int width, int height);
// Keeps the row list when a table row is inserted (+1) or deleted (-1) at screen row p.
void Bral06(int p, int d);
// Moves the display-only columns of a table by one row after an insert or delete.
void Bral07(int n, int q, int d, int c);
