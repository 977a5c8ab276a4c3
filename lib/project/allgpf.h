// Shared state block `allgpf`: the program's identity and the path table.
// Filled by the start routine (Inialr) and by ReadPathTable; read by every routine of the library.
// Texts are OEM code page 850 bytes, blank-padded to their fixed lengths, without a closing zero.
#pragma once

#include <cstdint>

struct Allgpf {
    // Program identity.
    char catalogue[5];  // own catalogue number, "K." and three digits
    char title[50];     // program title (from the program-name table when there is one)
    char programNames[6]
                     [12];  // program file names; 1 the program itself, k + 1 for family number k
    char version[5];        // "4.50a"; a follow-on program takes it from the version table
    char date[10];          // "01.01.1992"
    char familyCatalogue[5][5];  // the family's catalogue numbers
    char previousProgram[12];    // the program that wrote "stapcom" (its line 35)

    // Path table: ten entries of 80 characters and their recorded lengths (entry k at index k - 1).
    char pathText[10][80];
    int16_t pathLength[10];

    // Catalogue table of the control file (records 2 and 3): 14 numbers with 5-character codes.
    int16_t familyNumber[14];
    char familyCode[14][5];
};

extern Allgpf allgpf;

// Blank texts and zero numbers: the state before Inialr (tests call it between cases).
void ResetAllgpf();
