// Shared state block `comdru`: print state, program parameters and office footer lines.
// P(k) is param[k - 1], T(k) is table[k] with T(0) = table[0], S(k) is single[k - 3].
#pragma once

#include <cstdint>

struct Comdru {
    int32_t printInt[5];    // the five print integers of the identity; printInt[1] the listing unit
    int32_t param[40];      // program parameters P(1) to P(40); P(3) the output mode
    int32_t table[51];      // print table T(0) to T(50)
    int32_t single[6];      // single values S(3) to S(8)
    int32_t printUnit;      // the current print unit
    int32_t printUnitNext;  // the print-unit word after it
    int32_t resetMarker;    // 1 after start ("stapcom" line 26)
    int32_t switches[3];    // three switch words (0, 1 and 1 after start)
    float realWord;         // the real word carried on "stapcom" line 31
    char listName[16];      // listing position name (SetProgramText 1)
    char listText1[50];     // listing texts (SetProgramText 2 and 3)
    char listText2[50];
    char titleCopy[50];  // copies of title and version that SetProgramText can replace
    char versionCopy[5];
    char versionCopy2[5];  // the third copy of the version (kept with the title text)
    char footer[3][80];    // office footer lines 1 to 3
};

extern Comdru comdru;

void ResetComdru();
