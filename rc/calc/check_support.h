// What the bending checks share besides comm1: appending to and removing from the section's
// error list, divisions that the evaluation cannot guard by its own tests, and the protocol line
// of a check.
//
// A division by zero in the evaluation of a plane (a zero depth, area, inner force or scale)
// yields 0 and marks the state as degenerate; the check that ran the evaluation then ends with
// error kErrDegenerate instead of leaving an infinite or undefined value in its results.
#pragma once

#include <cmath>
#include <string_view>

// The state of the section allowed no evaluation (a division by zero where the evaluation
// divides).
inline constexpr int kErrDegenerate = 157;
// A design refused because no ratio of its bars was found that carries the forces, and they
// cannot be reached within the maxima (values: the maximum ratio and the ratio of the capacity
// with the bars at their maxima to the acting forces). Code 155 refuses a design whose required
// ratio exceeds the maximum.
inline constexpr int kErrOutOfReach = 152;
// A bar or line without area, minimum and maximum area: the design of the cut ends (values: the
// number of the bar or line, 1 for a bar or 2 for a line).
inline constexpr int kErrNoSteelArea = 160;

// Appends an entry to the error list of comm1: the first 14 are kept, a 15th or later one leaves
// the single mark 166 in entry 15.
void CheckError(int code, int n, float v1 = 0.0f, float v2 = 0.0f, float v3 = 0.0f,
                float v4 = 0.0f);
// Removes every entry of the code from the error list.
void CheckRemove(int code);
// Code of the last entry of the list, 0 when it is empty.
int CheckLastError();

// Sets the degenerate mark.
void CheckDegenerate();
// a / b, or 0 with the degenerate mark when b is 0 or the quotient is not finite.
inline float CheckedQuotient(float a, float b) {
    if (b != 0.0f) {
        const float q = a / b;
        if (std::isfinite(q)) return q;
    }
    CheckDegenerate();
    return 0.0f;
}
// Clears the mark (start of a check) and tells whether it was set.
bool CheckTakeDegenerate();

// Section values of the point list into comm1 (A, RIY, RIZ, RIYZ, YS, ZS) and the scales
// SNORM(1..3); by and hz are the extents in y and z. False, with nothing set, for a section of
// zero area or extent.
bool SectionScales(float& by, float& hz);

// Adds error 167 when no active bar or line lies in the outer third of the tension side of the
// start position (EPSO, EPSU).
void Rsbpru();

// Clears the results of a bending check that could not run, so that its result block shows
// zeros rather than the values of an earlier section.
void ClearBendingResults();

// The result printout of a bending check on the protocol.
void CheckPrintResult();

// One line of the calculation protocol.
void CheckProtocol(std::string_view text);
