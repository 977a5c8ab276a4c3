// The corner-point tables and the result pictures of the rows of one check kind: the strain of
// every corner of the section outline with the concrete stress it gives, and one result drawing
// per row announced in the listing file. The selector is the mode bit of the rows shown: 2 design,
// 4 bearing capacity, 8 strains, 16 service stresses, 32 prescribed strains.
#pragma once

// Words of the store, key record, found and status words as the lookups take them.
void CornerPointTable(int n, float* A, int unused, float* D, int klen, int* key, int& found,
                      int& status, int selector);
void RowResultPictures(int n, float* A, int unused, float* D, int klen, int* key, int& found,
                       int& status, int selector);

namespace rclisting {

// The most points of an outline list (the last repeats the first): a regular polygon of more
// corners, or a polygon of more points, is cut to this many.
constexpr int kOutlineListLimit = 50;

// Reference point S of cut i in metres (y to the right, z downward) and the first word of the
// section's record in the type-3 element minus one (0 when the element is missing).
void CutReferencePoint(int i, int R, float& ys, float& zs);
// R of section s: the word before its record in the type-3 element; 0 when there is none.
int SectionRecord(int s);
// The outline of the corner-point table of section s in its local coordinates (the last point
// repeats the first); returns the number of points.
int CornerOutline(int s, float ys, float zs, float* Y, float* Z);

}  // namespace rclisting
