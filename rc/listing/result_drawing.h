// The result drawing of one internal-force row of a cut: the section with its openings,
// dimension lines and corner numbers, the reinforcement result with its legend, the point S and
// the zero line of the strain plane, written into a new plot metafile of the position.
#pragma once

// f size factor (1.0), isec section, icut cut, mode the row's mode word, (ys, zs) the point S in
// metres from the section's first outline point (z downward), irow the row's number in its cut,
// name (14 characters) receives the metafile's name, status 0; dn and phi the zero line of the
// strain plane (dn comes back multiplied by the scale), area the section's area, ibar the
// position of the row's bar areas, ierr non-zero for the error line.
void Prv(float f, int isec, int icut, int mode, float ys, float zs, int irow, char* name,
         int& status, float& dn, float& phi, float area, int ibar, int ierr);

// The dimension lines of the result drawing of section isec: X, Y the outline on the page, XH,
// YH the inner points, (a, b) the page offsets of S from the first outline point (b downward),
// m the margin, s the scale. Line k starts at (startX[k-1], startY[k-1]) with the length in
// lengthsAngles[k-1] and the angle in lengthsAngles[29+k]; n their number.
void Prkov(const float* X, const float* Y, float* startX, float* startY, const float* XH,
           const float* YH, float a, float b, float* lengthsAngles, int isec, int& n, int m,
           float s, int NP);

// The reinforcement of cut icut for row irow in the result drawing, with its legend from (LX,
// LY); see the drawing for the other arguments.
void Sbupv(const float* Y, const float* Z, const float* Yi, const float* Zi, int isec, int NP,
           float s, float x0, float y0, float LX, float LY, float f, float dy, float dz, int icut,
           int irow, float area, int ibar);
