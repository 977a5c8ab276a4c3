// Shared state block `commal`: action state, mask exit code and the library's file units.
// The start routine sets the units and the plan pages; the header mask and the batch list
// change the action state; the field input loop leaves its end code in exitCode.
#pragma once

#include "lib/project/comfilgr.h"

struct Commal {
    // Action state: 1 new position, 3 existing position, 4 batch list, 5 list the input,
    // 6 end, 7 show the output, 9 and above the program's own actions, 0 no action.
    int actionState;
    int exitCode;          // end code of the last field edit
    int passState;         // pass word of the field editors: 1 draw, 2 edit
    int headerActionWord;  // action word of the header mask (0 after start)
    int familyIndex;       // which of the family's catalogue numbers the current position has
    int planPages;         // pages of 20 positions in the project's plan ("steuern" line 1)
    int batchCounter1;     // the two batch counters of "stapcom" (lines 23, 24)
    int batchCounter2;

    // The library's units (numbers set by the start routine).
    int unitControl;    // 1: control file, version table, hand-over and settings files
    int unit2;          // 2: position services
    int unitPlan;       // 3: plan file records
    int unitNames;      // 4: program-name table "pronamew"
    int unitWork;       // 7: the program's work files, "arbi", copies of position files
    int unitPosList;    // 8: scratch position list "pos_dum"
    int unit9;          // 9: position services
    int unit11;         // 11: position services
    int unit12;         // 12: position services
    int unitBatchList;  // 13: batch list "STAP"
    int unit14;         // 14: position services
};

extern Commal commal;

// Flags of the program run that the start routine sets and the other routines read.
struct ProgramFlags {
    int followOn;   // 1 when the version came from the version table
    int planForm;   // 1 for the catalogue numbers "K.946" and "K.947"
    int listInput;  // 1 when "stapcom" asked to list the input (action state 5)
    int newInput;   // 1 when "stapcom" asked for a new position (action state 1)
    int inputStep;  // the input step the user has reached (0 before any step)
};

extern ProgramFlags programFlags;

void ResetCommal();
