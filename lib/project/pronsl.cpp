// Pronsl: the title of a catalogue number from the program-name table "pronamew" (path entry 4,
// records of 58 bytes).
#include "lib/project/file_opener.h"
#include "lib/project/handover_files.h"

void Pronsl(int unit, int& status, const char* catalogue, char* title) {
    status = 0;
    Openan(unit, status, 8, "pronamew", kOpenOld, kFormUnformatted, kAccessDirect, 58, 4, 10);
    Pronl(unit, status, catalogue, title);
    int closeStatus = 0;
    CloseUnit(unit, closeStatus);
}
