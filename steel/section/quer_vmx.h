// The section block `quer_vmx` of the steel column: the print line, the section slot with its
// element records (rolled profile, plates, parts with their holes) and the unit of the printed
// dimensions; the profile record `profil` and its scratch file "pr_tmp.tmp", read and written by
// `Pr_tmp`; the series index `prnam` of the profile library; the file-name block `Vmx_data`.
// One instance of each block for the process; tests reset them.
#pragma once

#include <cstdint>

// One hole of an element: the part of a rolled profile it cuts (1 upper flange or horizontal leg,
// 2 web, vertical leg or left wall, 3 lower flange, 4 right wall), the position of its centre along
// that part (m; degrees round a circular hollow section) and its length along the part (m).
struct VmxHole {
    int32_t code = 0;
    float position = 0;
    float length = 0;
};

// One element record of 30 words: a plate (kind code 0) or a rolled profile (kind code not 0).
struct VmxElement {
    int32_t kindCode = 0;   // 0 plate; otherwise the section library's profile type code
    int32_t word2 = 0;      // taken over from the stored input
    char name[16];          // name of a part of a mixed section
    float b = 0;            // plate width along the plate (m)
    float t = 0;            // plate thickness (m)
    float y = 0;            // centre of a plate or reference point of a profile (m)
    float z = 0;            // the same, vertical, growing downwards (m)
    float angle = 0;        // degrees: plates 0 (width along y) or 90 (along z); profile rotation
    int32_t holeCount = 0;  // 0 to 6
    VmxHole holes[6];
    VmxElement() {
        for (char& c : name) c = ' ';
    }
};
static_assert(sizeof(VmxElement) == 30 * 4, "an element record is 30 words");

// Element record numbers within a slot (1-based as the system counts them).
inline constexpr int kVmxProfileRecord = 1;     // the rolled profile of a "W" section
inline constexpr int kVmxFirstPlateRecord = 2;  // plates 1 to 12 of an "S" section: records 2 to 13
inline constexpr int kVmxPartBase = 13;         // part r of a "G" section is record 13 + r
inline constexpr int kVmxMaxPlates = 12;
inline constexpr int kVmxMaxParts = 20;
inline constexpr int kVmxMaxHoles = 6;

// One section slot of 1008 words.
struct VmxSlot {
    char kind[4];            // "W" rolled profile, "S" plates, "G" mixed section (first character)
    int32_t plateCount = 0;  // 0 to 12
    int32_t partCount = 0;   // 0 to 20
    char profileName[16];    // "auto..." when the profile was chosen from a series
    char plateName[16];
    char mixedName[16];
    int32_t storedWords[3] = {};
    VmxElement elements[33];
    VmxSlot() {
        for (char& c : kind) c = ' ';
        for (char& c : profileName) c = ' ';
        for (char& c : plateName) c = ' ';
        for (char& c : mixedName) c = ' ';
    }
    // Element record r (1 to 33).
    VmxElement& element(int r) { return elements[r - 1]; }
    const VmxElement& element(int r) const { return elements[r - 1]; }
};
static_assert(sizeof(VmxSlot) == 1008 * 4, "a section slot is 1008 words");

// The column program keeps slot 1; a second slot is kept so that a caller may address p = 2.
inline constexpr int kVmxSlots = 2;

struct QuerVmx {
    char printLine[80];
    VmxSlot slots[kVmxSlots];
    int32_t spare[3] = {};
    int32_t unitOffset = 1;   // 1 mm, 2 cm, 3 m: added to a base line number of the listing texts
    float unitFactor = 1000;  // metres times this factor is the printed length
    QuerVmx() {
        for (char& c : printLine) c = ' ';
    }
};
extern QuerVmx quer_vmx;

// Slot p (1 to kVmxSlots), or nullptr for a slot number that the block does not hold.
VmxSlot* VmxSlotOf(int p);

// The profile record `profil`, one record of the scratch file in memory.
struct Profil {
    char seriesName[10];
    int16_t typeWords[10] = {};  // word 3: shape code 1 to 7; word 5: factor of the kind code
    char name[16];
    float values[28] = {};  // value k is values[k - 1]
    Profil() {
        for (char& c : seriesName) c = ' ';
        for (char& c : name) c = ' ';
    }
    int shape() const { return typeWords[2]; }
    float value(int k) const { return values[k - 1]; }
};
// In a namespace of its own: the C library declares a function of the same name.
namespace vmx {
extern Profil profil;
}

// Profile shapes (type word 3).
inline constexpr int kShapeI = 1;
inline constexpr int kShapeChannel = 2;
inline constexpr int kShapeAngle = 3;
inline constexpr int kShapeTube = 4;
inline constexpr int kShapeBox = 5;
inline constexpr int kShapeT = 6;
inline constexpr int kShapeZ = 7;

// The scratch-file record of the rolled profile of slot p (element record 1), and of part r.
inline int ProfileTableRecord(int p) { return 21 * (p - 1) + 1; }
inline int PartTableRecord(int p, int r) { return 21 * (p - 1) + 1 + r; }

// The series index of the profile library.
struct Prnam {
    int32_t count = 0;
    int16_t first[50] = {};
    int16_t records[50] = {};
    char names[50][10];
    Prnam() {
        for (auto& n : names)
            for (char& c : n) c = ' ';
    }
};
extern Prnam prnam;

// The initialised file-name block.
struct VmxData {
    const char* inputMask = "volmxein.msk";
    const char* libraryFile = "qwerte_n.bib";
    const char* scratchFile = "pr_tmp.tmp  ";
    const char* listingFile = "volmxaus.msk";
    char no = 'N', yes = 'S', blank = ' ';
    float pi = 3.1415927f;
    int32_t libraryUnit = 35;
    int32_t scratchUnit = 36;
    int32_t scratchRecordLength = 256;
    int32_t libraryRecordLength = 128;
};
inline constexpr VmxData Vmx_data{};

// Mode 1 writes `profil` as record k of the scratch file open on the unit, mode 2 reads record k
// into `profil`; other modes do nothing. A failed transfer stops the program as a run-time I/O
// error does.
void Pr_tmp(int unit, int mode, int k);

// Stores the unit factor and, for a factor of 1, 100 or 1000 (rounded), the unit text offset.
void Qs_abmes(float factor);

// Opens and closes the scratch file on its unit (status UNKNOWN or OLD) through the file opener.
void OpenProfileTable(int mode, int& status);

// Back to the start values (tests).
void ResetQuerVmx();
