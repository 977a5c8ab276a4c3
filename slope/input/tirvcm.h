// Shared state block `tirvcm`: the slope model, the whole input of one slope position. Every
// input mask, the whole-input check, the work file ARB1 and the input listing read and write it
// directly. Lines 0 .. LineCount: line 0 is the ground line "GOK", line i lies below line i - 1
// and closes layer i from below. Switches hold 1 (present / yes) or 2 (absent / no).
// Arrays keep the system's numbering: element k is index k (index 0 unused unless the element
// range starts at 0); a pair such as SurfLoadX(2,20) is SurfLoadX[row][1 or 2].
#pragma once

inline constexpr int kMaxLines = 20;    // layer lines below line 0
inline constexpr int kMaxPoints = 30;   // points of a line or water line
inline constexpr int kMaxRows = 20;     // rows of every table
inline constexpr int kMaxGridLines = 999;  // inner lines of the grid of centres, in x and in y
inline constexpr int kMaskFlags = 100;  // first-visit flags of the input sequence

struct Tirvcm {
    // Titles, lines and soils.
    char Title[3 + 1][80];
    int LineCount;
    char LineName[kMaxLines + 1][31];
    int PointCount[kMaxLines + 2];               // 0 .. 21 (21 is a spare row)
    float LineX[kMaxLines + 2][kMaxPoints + 1];  // LineX(i,j) = LineX[i][j]
    float LineY[kMaxLines + 2][kMaxPoints + 1];
    float SoilValue[kMaxLines + 1][5 + 1];  // SoilValue(i,k) = SoilValue[i][k]

    int Switch[10 + 1];

    // Water lines.
    int WaterPointCount[2 + 1];
    float WaterX[2 + 1][kMaxPoints + 1];  // WaterX(k,j) = WaterX[k][j]
    float WaterY[2 + 1][kMaxPoints + 1];
    int WaterZone[7 + 1];

    // Ueberd block (water layer range).
    int UeberdFrom;
    int UeberdTo;
    int UeberdValue;
    int UeberdLine[kMaxLines + 1];

    // Loads, anchors and Zuschn rows: (1 or 2, row) pairs are [row][1 or 2].
    int SurfLoadCount;
    float SurfLoadX[kMaxRows + 1][2 + 1];
    float SurfLoadH[kMaxRows + 1][2 + 1];
    float SurfLoadV[kMaxRows + 1][2 + 1];
    int TrafficCount;
    float TrafficX[kMaxRows + 1][2 + 1];
    float TrafficQ[kMaxRows + 1][2 + 1];
    int AnchorCount;
    float AnchorX[kMaxRows + 1];
    float AnchorY[kMaxRows + 1];
    float AnchorDir[kMaxRows + 1][2 + 1];
    float AnchorLength[kMaxRows + 1];
    int ZuschnCount;
    float ZuschnX[kMaxRows + 1];
    float ZuschnY[kMaxRows + 1][2 + 1];
    float ZuschnValue[kMaxRows + 1];

    // Earthquake.
    float QuakeCoeff[2 + 1];

    // Slip circles.
    int CircleCount;
    float CircleX[kMaxRows + 1];
    float CircleY[kMaxRows + 1];
    int CircleKind[kMaxRows + 1];
    float CircleValue[kMaxRows + 1];
    float CirclePointX[kMaxRows + 1];
    float CirclePointY[kMaxRows + 1];
    int CircleAux[kMaxRows + 1];
    float GridX[4 + 1];
    float GridY[4 + 1];
    int GridLinesX;
    int GridLinesY;
    float CircleCondValue;
    float PassPointX;
    float PassPointY;
    float CircleAuxValue;

    // Calculation type and listing.
    int CalcType;
    float StripWidth;
    int CalcSwitch;
    int ListFlag[20 + 1];
    int ListingValue;
};

extern Tirvcm tirvcm;

// The first-visit flags of the input sequence (1 = the mask's first visit with its presets is
// still to come); stored in ARB1 with the model.
extern int MaskPending[kMaskFlags + 1];

// Empties the model and sets its defaults before a new input; Title(1) keeps its value.
void Tirini();

// The state at program start: everything zero (tests call it between cases).
void ResetTirvcm();
