// Shared state block `kor_pos`: the plan of the current project in memory (the plan array), its
// holders, and the owner fields that the plan record routines fill and write.
#pragma once

#include <cstdint>
#include <vector>

// One plan record: 400 characters, record n = position n.
inline constexpr int kPlanRecordLength = 400;

struct KorPos {
    std::vector<char> plan;              // the plan array, records x 400 characters
    std::vector<std::uint8_t> replaced;  // per record: 1 when the array's record was replaced
    std::int64_t fileSize = 0;           // the plan file's size in bytes
    std::int32_t records = 0;            // its number of records (size / 400)
    int loaded = 0;                      // 1 while the plan array is loaded
    int holder1 = 0;                     // holder 1 (writes the plan back when it lets go)
    int holder2 = 0;                     // holder 2 (only reads)
    int changed = 0;                     // a record was replaced since the project manager was told

    // Owner fields of the last record read (Plrr) and of the next one written (Plwr).
    char owner[50];
    char creator[50];
    char dateMade[25];
    char dateChanged[25];
    char userName[50];  // the current user, set at start
};

extern KorPos kor_pos;

// Nothing loaded, no holder, blank owner fields (tests call it between cases).
void ResetKorPos();
