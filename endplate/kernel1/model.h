// The state of the 1.1 kernel beside the splice model it shares with the 2.0 kernel: the key
// table of its input file with three flags a key, its output switches, its calculation
// messages, its plate list and the two failure flags of its bolt search. Inputs, intermediate
// values and results live in `uvarsp` (endplate/model.h) under the same names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "endplate/model.h"

namespace endplate {

// Value types of the key table.
enum : uint8_t { KeyReal = 0, KeyByte = 1, KeyText = 2 };

// One record of the key table: its number, the key text and where its value goes. Byte
// values go into an 8-bit or a 16-bit model field (one of the two pointers is set).
struct TKeyRecord {
    uint8_t Id;
    const char* Key;
    uint8_t Typ;
    double* Real;
    uint8_t* Byte8;
    uint16_t* Byte16;
    std::string* Text;
};

inline constexpr int kKeyCount = 30;

// Key numbers that the checks and the run control name.
enum KeyNo : int {
    kPROFIL = 1,
    kPR_NAME,
    kPR_H,
    kPR_B1,
    kPR_B2,
    kPR_T1,
    kPR_T2,
    kPR_S,
    kPR_R,
    kNACHWEIS,
    kMATERIAL,
    kBUENDIG,
    kTHOMS,
    kREIHE,
    kOBEN,
    kRUND,
    kSCHR_ART,
    kMYD,
    kVZD,
    kND,
    kDD,
    kU,
    kLA,
    kGM,
    kAS,
    kAF1,
    kAF2,
    kDATEI,
    kDRUCKEN,
    kGRAFIK
};

// Flag columns of `KeyFlags`.
inline constexpr int kUnreadable = 30, kMissing = 31, kOutOfRange = 32;

struct UVarV1 {
    std::string VersionText;
    uint8_t Datei = 0, Drucken = 0, Grafik = 0;
    // [key 1..30][class 30..32], 1 = set; index 0 unused in both.
    std::array<std::array<uint8_t, 3>, kKeyCount + 1> Flags{};
    uint8_t& KeyFlags(int k, int cls) { return Flags[k][cls - kUnreadable]; }

    bool Schr_Zu_Klein = false, Platte_Zu_Breit = false;
    bool Platte_OK = false, Naechste_Schraube = false;
};

extern UVarV1 uvarv1;

// The key table in its fixed order (index 0 unused).
const std::array<TKeyRecord, kKeyCount + 1>& KeyTable();

// The 16 calculation messages (index 0 unused), lines separated by CR LF; written in UTF-8
// here and converted to code page 437 where they are written. Entry n belongs to 40:n
// (n = 1..12), entry 12 + n to 50:n.
extern const std::array<const char*, 17> CalcMessageTable;

// The plate thicknesses of the 1.1 kernel, entries 1..13 (10 to 100 mm).
extern const std::array<double, 14> Blech_V1;
inline constexpr int kLastBlech_V1 = 13;

// Defaults of the input model and of the key flags.
void DelData_V1();

}  // namespace endplate
