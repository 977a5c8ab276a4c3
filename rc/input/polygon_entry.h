// The outline of a general polygon section (type 10): its points in values 5 to 104 of the
// section, the point count in value 4 (the last point repeats the first), the start corner in
// values 105 to 107.
#pragma once

// True when the turning angles of the outline sum to -2 pi within 5 per cent; flag 1 when they
// sum to +2 pi (the other sense of rotation), -1 when two consecutive points coincide, else 0.
bool PolygonOrientation(int section, int n, int& flag);

// True when no two edges of the outline cross.
bool PolygonEdgesDisjoint(int section, int n);

// Finds the start corner (smallest z, then smallest y, the first on a tie) and stores it.
void PolygonStartPoint(int section, int n);

// Reverses the sense of rotation: points 2 to n - 1 in reverse order, the closing point kept.
void ReversePolygonPoints(int section, int n);

// The message number of the first check that the outline of n points fails when the point mask
// is left forward (34, 35, 45, 49, 64 or 46), 0 when it passes. With 64 the points are reversed.
int CheckPolygonOutline(int section, int n);

// Deletes point j of an outline of n points (j below n + 1, the new row): the points behind move
// up; n becomes n - 1. False (only a beep) on the new row.
bool DeletePolygonPoint(int section, int j, int& n);

// Inserts a copy of point j (an existing row) while n < 49: points j to n move down, so that
// point j is held twice; n becomes n + 1. False (only a beep) otherwise.
bool InsertPolygonPoint(int section, int j, int& n);
