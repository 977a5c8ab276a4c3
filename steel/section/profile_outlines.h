// The true outlines of the rolled profiles: straight edges with tapered flanges and webs where the
// profile gives a slope, and circular fillets at the roots and toes. Each routine draws one shape
// at the page point (px, py) of its reference point, turned by the rotation (radians; positive
// turns the drawing clockwise), into the open drawing of the metafile writer.
#pragma once

#include <cstdint>

// The dimensions the outlines use, from values 11 to 21 of a profile record (metres; slopes as
// ratios): reference distances, width, height, web and flange thickness, radii, slopes, overall
// width and vertical reference distance.
struct ProfileDims {
    float ys = 0, zs = 0, b = 0, h = 0, s = 0, t = 0, r1 = 0, r2 = 0, r3 = 0, fs = 0, ws = 0,
          bo = 0, zr = 0;
};
// values: the 28 values of the profile record (value k at values[k - 1]).
void ProfileDimensions(const float* values, int32_t shape, ProfileDims& d);

void DrawIOutline(float b, float h, float s, float t, float r1, float r2, float fs, float px,
                  float py, float rotation);
void DrawChannelOutline(float ys, float b, float h, float s, float t, float r1, float r2, float b1,
                        float fs, float px, float py, float rotation);
void DrawAngleOutline(float ys, float zs, float b, float h, float s, float r1, float r2, float fs,
                      float px, float py, float rotation);
void DrawTubeOutline(float d, float s, float px, float py);
void DrawBoxOutline(float b, float h, float r1, float r2, float px, float py, float rotation);
void DrawTOutline(float zs, float b, float h, float s, float t, float r1, float r2, float r3,
                  float fs, float ws, float px, float py, float rotation);
void DrawZOutline(float b, float h, float s, float t, float r1, float r2, float px, float py,
                  float rotation);
// The outline of shape 1 to 7 with the dimensions; other shapes draw nothing.
void DrawProfileOutline(int32_t shape, const ProfileDims& d, float px, float py, float rotation);

// Direction of a fillet centre and start angle of its arc for quadrant 1 to 4: mirror 0 for toe
// fillets, 1 for root fillets; ratio hy / hx of the centre (±hx, ±hy); sign and count place a
// channel's root-fillet centre in the left half-plane.
void FilletArcAngles(int32_t mirror, int32_t quadrant, float ratio, float pi, float sweep,
                     float& direction, float& start, int32_t sign, int32_t count);
// Two fillet arcs of one radius (page units) whose centres lie sqrt(p² + q²) from (px, py) in the
// directions pi + sign1·atan(q/p) and sign2·atan(q/p), turned by -rotation.
void MirrorFilletArcs(float p, float q, float sign1, float rotation, float px, float py,
                      float radius, float start1, float halfSweep, float sign2, float start2);

// A dimension line of the value's length (world units, times the x scale) from the page point of
// (x, y) moved by (dx, dy) page units, along x for direction 0 and along y for any other, with the
// label of 1 to 3 characters beside it (character size 1.5, centred at 3.81 page units a
// character); for the dimension-help drawing of a profile.
void DimensionLabel(float value, float x, float y, float dx, float dy, int32_t direction,
                    int32_t labelLength, const char* label);

// The polygon form of a profile's outline: up to maxPoints points (x, y pairs into coordinates,
// all preset to (x0, y0)) of shape 0 (the rectangle b by t about the point) or 1 to 7 with the
// dimensions of the profile record (its 28 values), turned by the rotation (radians) about
// (x0, y0); each outline closed with its first point and, but for shape 4, with the midpoint of
// every edge inserted; the circular hollow section is 25 points per circle at 15-degree steps.
// The outlines are simplified: slopes kept, root fillets of I sections and channels as straight
// chamfers over r1, the fillets of the angle by their points at 22.5, 45 and 67.5 degrees.
void Pr_koor(int32_t shape, const float* record, float x0, float y0, float rotation,
             int32_t maxPoints, float* coordinates, int32_t& count, float b, float t);

// The dimension-help drawing of profile record `record` of the profile table open on the unit:
// the profile's name (text line 1 of mask 9 of the text file as its FORMAT) in screen row 4, its
// values 10 to 21 from row 8 on (each with its text line of the mask as FORMAT), and the outline
// with its axes and dimension labels on the screen.
void Pr_help(const char* fileName, int32_t record, int32_t unit, const char* textFile);
