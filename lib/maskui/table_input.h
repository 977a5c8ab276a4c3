// Mask tables: a framed block of rows of the same fields, of which a window of V rows is visible,
// with a vertical scroll bar at its right edge. The program draws the frame, edits the rows field
// by field and asks tabelle after each field where to go next.
#pragma once

// The table state (shared state block `TABELLE`).
struct Tabelle {
    int total = 0, visible = 0;  // N and V
    int offset = 0;              // visible row k is screen row offset + k
    int tableCol = 0, tableWidth = 0;
    int barCol = 0, barTop = 0, barBottom = 0;
    int e1 = 0, e2 = 0;  // the frame extended one row up / down
    int first = 0;       // rows scrolled off the top
    int thumb = 0, lastThumb = 0;
    int marker = 0;  // 0 none, 1 scrolled down one row, -1 up one row, 2 by an arrow
    int pendingRow = 0, pendingOffset = 0;
    int savedCode = 0, savedPosition = 0;
    int repeatMode = 0;  // arrow repeat: 0 none, 1 up, 2 down
    int p[9] = {};       // the kept element's parameters p1 to p8
};
extern Tabelle tabelleState;

// Computes the geometry from the kept element; mode >= 0 also draws the frame.
void DrawTableFrame(int mode);
// Table navigation after a field edit (see the control codes); next tells the caller's loop on.
void tabelle(int code, int& q, int& r, int& s, int& next);
// Places the thumb for the current first row (redraws the bar when it moved).
void SetTableThumb();
// Interprets a waiting click on the scroll bar: 2 up arrow, 4 down arrow, 5 above the thumb,
// 1 below it, -1 the thumb (dragged), 0 not on the bar.
void HitTableScrollBar(int& hit);
// Moves the visible rows by one row (d = -1 up, +1 down).
void ScrollTableRows(int d);
// The table heading cell.
void Lmtueb(int row, int col, int len, const char* text);
// The triple border of a simple table with its scroll bar.
void Lmtumr(int row1, int row2, int col1, int col2, int nobar, int thumb);
// The scroll bar: mode <= 0 draws it (-1 without thumb, -2 without arrows), > 0 drags the thumb.
void Lmbalk(int mode, int& thumb, int col, int top, int bottom);
void DrawScrollBarBorder(int top, int col, int bottom);
