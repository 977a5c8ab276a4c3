// The records of the steel-column calculation kernel: the input read from the kernel input text,
// the result record written into the result file, the error record and the work record of one
// calculation. Reals are 32-bit in kN, kNm, m and kN/m2.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/thinwalled/thinwalled.h"

struct KernelError {
    std::int32_t module = 0;  // 4 for the kernel's errors
    std::int32_t stage = 0;
    std::int32_t code = 0;
    std::int32_t subcode = 0;
};

struct SingleLoad {
    std::int16_t action = 0;
    char actionLetter = ' ';    // "G", "Q", "F"
    char positionLetter = ' ';  // "O" top flange, "U" bottom flange, else shear centre
    float gamma = 0, psi = 0;
    float a = 0, l = 0;
    float axialStart = 0, axialEnd = 0;
    float line1Start = 0, line1End = 0;
    float line2Start = 0, line2End = 0;
    float axialForce = 0, force1 = 0, force2 = 0, moment2 = 0, moment1 = 0;
    std::int16_t ecc2 = 0, ecc1 = 0;  // cm, signed
};

struct LoadCase {
    std::int16_t kind = 0;  // 1, 2 or 3
    float zeta = 0, betaMy = 0, betaMz = 0, betaMLTy = 0, betaMLTz = 0;
    std::int32_t mask = 0;
};

// Release bits: 1 = released.
enum ReleaseBit {
    kFoot1Rot1 = 0,
    kFoot1Rot2 = 1,
    kFootDisp2 = 2,
    kFootDisp1 = 3,
    kFootAxial = 4,
    kFootTwist = 5,
    kFootWarp = 6,
    kHeadRot1 = 7,
    kHeadRot2 = 8,
    kHeadDisp2 = 9,
    kHeadDisp1 = 10,
    kHeadAxial = 11,
    kHeadTwist = 12,
    kHeadWarp = 13
};

struct ColumnInput {
    float length = 0;
    SectionInput section;
    std::uint16_t releases = 0;
    std::int16_t typeCode = 0;
    float e = 0, thicknessLimit = 0, g = 0;
    float fy = 0, strength2 = 0, value3 = 0;
    std::int16_t restraintsLT = 0, restraints1 = 0, restraints2 = 0;
    float betaLT = 0, betaY = 0, betaZ = 0;
    std::int16_t switchZ = 0, switchY = 0;
    std::uint16_t loadCount = 0;
    std::vector<SingleLoad> loads;
    std::uint16_t caseCount = 0;
    std::vector<LoadCase> cases;
    float concrete = 0, plateLength = 0, plateWidth = 0, plateThickness = 0, plateMax = 0,
          plateStep = 0;
    std::int16_t boltCount = 0;
    float boltTension = 0, boltShear = 0, boltDiameter = 0, boltSz = 0, boltSy = 0;
};

inline bool Released(const ColumnInput& in, int bit) { return (in.releases >> bit) & 1u; }

// The 14 forces of a member point.
enum Force {
    kN = 0,
    kVy,
    kVz,
    kMy,
    kMz,
    kMy2,
    kMz2,
    kNpl,
    kVply,
    kVplz,
    kMply,
    kMplz,
    kMplyL,
    kMplzL
};
inline constexpr int kForces = 14;

// The point check record of one member point.
struct PointCheck {
    std::int16_t ltMarker = 0, stateY = 0, stateZ = 0, kindY = 0, kindZ = 0, nMarker = 0;
    float lamY = 0, lamZ = 0, kapY = 0, kapZ = 0, ampY = 0, ampZ = 0, ky = 0, kz = 0;
    float betaY = 0, betaZ = 0, ny = 0, nz = 0, termY = 0, termZ = 0, dny = 0, dnz = 0;
    float utilY = 0, utilZ = 0;
    std::int16_t overY = 0, overZ = 0;
};

// Lateral-torsional buckling values of a point.
struct LtValues {
    float lamM = 0, exponent = 0, expBase = 0, kn = 0, kapM = 0, zeta = 0, kcY = 0, kcZ = 0;
    float ky = 0, kz = 0, betaMy = 0, betaMz = 0, ay = 0, az = 0, mki = 0;
    float axialTerm = 0, myTerm = 0, mzTerm = 0, util = 0;
    std::int16_t over = 0;
    // What Mki,d was made of besides zeta and c: the critical force, the load position zp and
    // the monosymmetry term beta-y (0 for a section without it).
    float mkiForce = 0, zp = 0, betaY = 0;
};

// Segment values of a located point: per moment (My, Mz, secondary 2, secondary 1) the range,
// start, end and largest deviation, and the largest and smallest moment in the segment.
struct SegmentMoments {
    int seg1 = 0, seg2 = 0;
    float range[4] = {}, start[4] = {}, end[4] = {}, mq[4] = {};
    float hi[4] = {}, lo[4] = {};
};

struct ColumnResult {
    // Member values (block X).
    float length = 0, segLT = 0, seg1 = 0, seg2 = 0;
    std::int16_t countLT = 0, count1 = 0, count2 = 0;
    float betaY = 0, betaZ = 0, betaWeak = 0, betaLT = 0;
    std::int16_t swapped = 0;
    char curveY = ' ', curveZ = ' ';
    float fy = 0, plateFy = 0, plateLength = 0, plateWidth = 0, plateMaxT = 0, fcd = 0;
    float lambda = 0, lambdaRel = 0, kappa = 0, nki = 0, const15 = 0, c = 0, zp = 0;
    float alphaY = 0, alphaZ = 0, alphaYL = 0, alphaZL = 0;
    // The section values.
    SectionResult section;
    // Per case: block A, the governing point records, block D.
    float gamma[21] = {}, psi[21] = {};
    float govX[3] = {};
    float govForces[3][kForces] = {};
    float endMoments[4][7] = {};  // per moment: x = 0, x = L, deviation, segment range/start/end/MQ
    PointCheck govY, govZ;
    LtValues lt;
    PointCheck ltPoint;
    // Column base of the current base case (blocks F and G).
    float foot[5] = {};
    float base[22] = {};
    // Governing cases and flags (blocks C, E, H).
    std::int16_t stability = 0, ltState = 0, baseCode = 0;
    std::int32_t g1 = 0, g2 = 0, gl = 10000, gb = 0;
};

struct ActionWork {
    int firstLoad = 0;
    std::vector<float> forces;  // 14 per member point
};

struct CaseWork {
    std::int16_t baseKind = 0, baseMode = 0;
    std::int16_t footOnly = 0;
    int index = 0;  // action index or point index
    int caseIndex = 0;
    int seg1 = 0, seg2 = 0;
    int axialCode = 0, code1 = 0, code2 = 0;
    float factor = 0;
    int pointCount = 0;
    int actionCount = 0;
    std::vector<float> x;
    std::vector<ActionWork> actions;
    std::vector<float> combined;  // 14 per point
    float endValues[5] = {};      // axial, force 1, force 2, moment 2, moment 1 at the foot
    std::vector<PointCheck> checks;
    LtValues lt;
    int flagY = 0, flagZ = 0, flagLT = 0;
    float maxY = 0, maxZ = 0, maxLT = 0;
    SegmentMoments segment;
    float loadPosition = 0;  // zp of the current load case
    float maxBase = 0, alphaL = 0;
    // Base pass values.
    float passBolt = 0, passPressure = 0;
};
