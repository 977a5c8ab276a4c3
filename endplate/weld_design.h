// The fillet-weld design that both splice kernels share: the weld lengths from the set-back at
// the web-flange corners, and the loop that raises the welds left at 0 in steps of 0.2 mm
// (rounded up to whole millimetres) and computes the resistances of the welds in the fully
// plastic state. What the kernels do differently comes in as a rule.
#pragma once

#include "endplate/model.h"

namespace endplate::welds {

// Lengths of the web welds and of the inner flange welds (l1 .. l6, lsq, lf1, lf2) for the
// set-back v at each end of the web weld and the room w beside the web; v and w are kept in
// the model. False when a length is 0 or less (or not a number): there is no weld to check.
bool Lengths(double v, double w);

// When the design loop goes on after a pass whose welds do not yet carry every action.
enum class Stop {
    // Only while a designed weld can still help the action that is not carried: the normal
    // force through web welds that carry a share of it or through the flanges, the shear
    // through the web, the moment through a web that has a moment part or through the flanges.
    WhileAWeldHelps,
    // While anything is designed, except that a given web weld short in shear ends the loop
    // (larger flange welds cannot help it).
    WhileDesigned,
};

struct Rule {
    double web_least;     // least web weld of the first trial
    double flange_least;  // least flange weld of every trial
    Stop stop;
    int max_passes;  // the resistances grow with every pass; this bounds a section where they
                     // cannot grow far enough
};

struct Outcome {
    bool web_designed = false;      // `as` was 0 on entry
    bool flanges_designed = false;  // `af1` and `af2` were 0 on entry
    bool carried = false;           // shear, normal force and moment carried (tolerance 1e-4)
};

// Designs the welds left at 0 and computes every resistance into the model; the lengths must
// have been computed. Afterwards `af` is the weld of the tension flange.
Outcome Design(const Rule& rule);

// True when a weld that the loop designed is thicker than its greatest throat: web
// `web_max`, flanges `flange1_max` and `flange2_max` (0.7 of the thinner part joined).
bool DesignedAboveLimit(const Outcome& outcome, double web_max, double flange1_max,
                        double flange2_max);

}  // namespace endplate::welds
