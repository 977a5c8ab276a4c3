// The one instance of each shared state block of the program start, and their resets.
#include "lib/project/allgpf.h"
#include "lib/project/comdru.h"
#include "lib/project/comfilgr.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"

#include <cstring>

// Holds the shared state blocks and puts them into their start values. Apart from ResetComfilgr, a
// reset first zeroes its block bytewise, then fills the fixed-width texts with blanks, because
// they are padded and not null-terminated, and sets the numbers that start nonzero. ResetCommal
// also covers programFlags and calls ResetComfilgr. The initialiser at the end runs them once at
// program start, and the test fixtures run them again before each test.
Allgpf allgpf;
Comfilgr comfilgr;
Commal commal;
ProgramFlags programFlags;
Compos compos;
Comdru comdru;

namespace {
template <std::size_t N>
void blank(char (&text)[N]) {
    std::memset(text, ' ', N);
}
// Rows of a two-dimensional array lie end to end, so one fill of M * N characters covers them.
template <std::size_t M, std::size_t N>
void blank(char (&texts)[M][N]) {
    std::memset(texts, ' ', M * N);
}
}  // namespace

void ResetAllgpf() {
    std::memset(&allgpf, 0, sizeof allgpf);
    blank(allgpf.catalogue);
    blank(allgpf.title);
    blank(allgpf.programNames);
    blank(allgpf.version);
    blank(allgpf.date);
    blank(allgpf.familyCatalogue);
    blank(allgpf.previousProgram);
    blank(allgpf.pathText);
    blank(allgpf.familyCode);
}

void ResetComfilgr() {
    // Each slot starts with its own position counted from 1: folder[0] is 1 and folder[9] is 10.
    for (int k = 0; k < 10; ++k) comfilgr.folder[k] = k + 1;
}

void ResetCommal() {
    std::memset(&commal, 0, sizeof commal);
    std::memset(&programFlags, 0, sizeof programFlags);
    commal.familyIndex = 1;
    commal.planPages = 10;
    commal.unitControl = 1;
    commal.unit2 = 2;
    commal.unitPlan = 3;
    commal.unitNames = 4;
    commal.unitWork = 7;
    commal.unitPosList = 8;
    commal.unit9 = 9;
    commal.unit11 = 11;
    commal.unit12 = 12;
    commal.unitBatchList = 13;
    commal.unit14 = 14;
    ResetComfilgr();
}

void ResetCompos() {
    std::memset(&compos, 0, sizeof compos);
    blank(compos.text1);
    blank(compos.name);
    blank(compos.file1Name);
    // These flags are characters, so they start as the digit '0' and not as the zero byte left by
    // the memset above.
    std::memset(compos.fileFlags, '0', sizeof compos.fileFlags);
    blank(compos.text3);
    blank(compos.text2);
    blank(compos.familyCode);
    blank(compos.formCode);
}

void ResetComdru() {
    std::memset(&comdru, 0, sizeof comdru);
    comdru.resetMarker = 1;
    comdru.switches[0] = 0;
    comdru.switches[1] = 1;
    comdru.switches[2] = 1;
    blank(comdru.listName);
    blank(comdru.listText1);
    blank(comdru.listText2);
    blank(comdru.titleCopy);
    blank(comdru.versionCopy);
    blank(comdru.versionCopy2);
    blank(comdru.footer);
}

// The blocks hold their start values before any routine runs.
namespace {
// Must stay below the blocks: variables of one source file are initialised in the order of their
// definition.
[[maybe_unused]] const bool initialised =
    (ResetAllgpf(), ResetCommal(), ResetCompos(), ResetComdru(), true);
}
