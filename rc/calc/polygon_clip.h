// Cutting point lists at a line and measuring sections across it.
//
// A line is given by the angle phi of its normal against the y axis and its distance p from the
// origin: y cos phi + z sin phi = p. For the neutral axis the normal points into compression:
// v > p is the compressed side, v <= p the tension side. A line with p < 0 is first turned into
// the same line with p := -p, phi := phi - 3.1415925. Line tables are [2][20] (start, end).
#pragma once

// Intersection of the segment (y1, z1)-(y2, z2) with the line cos phi y + sin phi z - p = 0
// (third argument -p). result 0 on the segment, 1 parallel (y, z untouched), 2 off the segment.
void Rszspk(float y1, float z1, float y2, float z2, float c, float s, float mp, float& y, float& z,
            int& result);
// Cuts the closed list of n corners at the line. The output lists must hold 2 n + 1 points and
// lie apart from the input; both are closed. Counts exclude the closing point.
void Rszpon(int n, const float* y, const float* z, int& npc, float* yc, float* zc, int& npt,
            float* yt, float* zt, float phi, float p);
// As Rszpon, the compressed part only.
void Rszpoc(int n, const float* y, const float* z, int& npc, float* yc, float* zc, float phi,
            float p);
// As Rszpon, with the corner each point came from (1-based; 0 for intersection points).
void Rszpol(int n, const float* y, const float* z, int& npc, float* yc, float* zc, int* ic,
            int& npt, float* yt, float* zt, int* it, float phi, float p);
// Width of the section along the line.
void Rsbzbr(int n, const float* y, const float* z, float phi, float p, float& width);
// Smallest width over ten lines parallel to the line, from the line towards (yp, zp).
void Rsbmbr(int n, const float* y, const float* z, float phi, float p, float yp, float zp,
            float& distance, float& width);
// Parts of the lines of line reinforcement on the tension side with their data.
void Rsbgzl(int nlin, const float* ts, const float (*yl)[20], const float (*zl)[20],
            const float* epsu, const float* epsy, const float* fyd, const float* es, int& nkept,
            float* tso, float (*ylo)[20], float (*zlo)[20], float* epsuo, float* epsyo, float* fydo,
            float* eso, float phi, float p);
// Number of lines that reach into the tension side with a length of at least 1e-6.
void Rsbzgl(int nlin, const float (*yl)[20], const float (*zl)[20], int& count, float phi, float p);
// Intersection of the straight line through two points with the line (angle, p); p returns the
// distance from (y1, z1) to the point. code 204 (and value = z) when there is none.
void Rsbsch(float y1, float z1, float y2, float z2, float& y, float& z, float& p, float angle,
            float& value, int& code);
// Offset list: every corner moved along its bisector so that the edges move by distance.
void Rszpne(int n, const float* y, const float* z, float* yo, float* zo, float distance);
// Coordinates of the points in the system turned by angle about (y0, z0).
void Rsztra(int n, const float* y, const float* z, float* u, float* v, float y0, float z0,
            float angle);
// Joins the list (n2, y2, z2) to the list (n1, y1, z1) at its nearest point; n1 grows by n2 + 2.
void Rsbhka(int& n1, float* y1, float* z1, int n2, const float* y2, const float* z2);
// Web width of the shear state's outline (YQ, ZQ, NPQ) along the line (angle, distance): the
// crossings of the outline, paired along the line. Leaves code 225 (no pair of crossings) or the
// code of Rsbsch in the shear state's error record.
void Rsbbre(float angle, float distance, float& width);
