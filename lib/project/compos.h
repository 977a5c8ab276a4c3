// Shared state block `compos`: the current position, in the order of its fields.
#pragma once

#include <cstdint>

struct Compos {
    char text1[50];      // the position record's text 1
    char name[16];       // position name
    char file1Name[14];  // "dat" + position number + ".001"
    char fileFlags[20];  // "1"/"0" for the position's files 1 to 20
    char text3[34];
    char text2[50];
    char familyCode[5];   // the catalogue number that the position belongs to
    int32_t number;       // plan record number; 0 when no position is current
    int16_t status[15];   // status values as in the plan record
    float reals[15];      // real values handed between programs
    int32_t directStart;  // 1 once the program was started on a named position
    char formCode[5];     // form code of the last-position file
};

extern Compos compos;

void ResetCompos();
