// Section values of a closed point list: area, static moments, moments of inertia, centroid,
// principal values; the ideal values of concrete and steel; the linear-elastic stresses of given
// internal forces with their zero line; the extents of a point list.
//
// A point list is y[0..n-1], z[0..n-1] where point n repeats point 1 (callers pass the number of
// corners plus 1). Outer contours run counterclockwise, holes clockwise, joined by bridges, so
// every sum gives outer minus holes.
#pragma once

// The fourteen section values in the order of the section-values record.
enum SectionValue {
    kA = 0,
    kSY,
    kSZ,
    kRIY,
    kRIYZ,
    kRIZ,
    kYQS,
    kZQS,
    kRIYS,
    kRIYZS,
    kRIZS,
    kRI1,
    kRI2,
    kWINK
};

void Rsqap(int n, const float* y, const float* z, float& area);
void Rsqsyz(int n, const float* y, const float* z, float& SY, float& SZ);
void Rsqiyz(int n, const float* y, const float* z, float& RIY, float& RIZ, float& RIYZ);
void Rsq12(float RIYS, float RIYZS, float RIZS, float& RI1, float& RI2, float& WINK);
// Closes the list of m corners (y[m] = y[0], z[m] = z[0]) and fills values[0..13].
void Rsqall(float* values, float* y, float* z, int m);

// Ideal values of concrete and steel. Line arrays are [2][20] tables (start row, end row).
void Rsqide(int ncorners, float ecm, const float* y, const float* z, int nbar, const float* as,
            const float* esb, const float* ybar, const float* zbar, int nlin, const float* ts,
            const float* esl, const float (*yl)[20], const float (*zl)[20], int ibew, float ratio,
            float& area, float& sy, float& sz, float& iy, float& iz, float& iyz, int flag);

// Linear-elastic stresses of (N, My, Mz) over the n points of a closed list.
void Rsbvsp(float N, float My, float Mz, int n, const float* y, const float* z, float& dist,
            float& angle, float& smin, float& smax);
// The same without the special cases; returns only the minimum stress.
void Rsbvor(float N, float My, float Mz, int n, const float* y, const float* z, float& dist,
            float& angle, float& smin);
// Width and height of the n points.
void Rsbmax(int n, const float* y, const float* z, float& width, float& height);
