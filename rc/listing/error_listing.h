// The error and warning texts of one internal-force row: the calculation's error elements of a
// cut, row and result type, printed with their texts from the error-text file, or asked about.
#pragma once

// i cut, m combination selector (0: 2 for a row with shear forces or torsion, else 1), t result
// type (16 to 21), j row number within the cut, mask the caller's mask of the listing text file
// to read again after printing (0 none), r the row's global number.
// Modes by precedence: state <= 0 returns the first code in state; state 66 or 77 returns 77
// when one of the codes 150, 151, 167 is present; q156 non-zero asks for code 156, q155 non-zero
// for a refused design (code 155, the required ratio above the maximum, or 152, the forces out
// of reach within the maxima), each returning 1 or 0 in it; otherwise the texts are printed.
void Stberr(int i, int m, int t, int j, int mask, int r, int& q156, int& q155, int& state);
