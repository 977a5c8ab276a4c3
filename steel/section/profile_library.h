// The profile library reader: the library file (direct, 128-byte records) holds up to 50 series,
// each a header record (series name, type words) followed by its profile records (name and 28
// values). `Pr_lese` builds the series index `prnam`; the other routines read one profile and its
// series and copy it into the profile table "pr_tmp.tmp". The library must be open on the unit.
#pragma once

#include <cstdint>
#include <string>

void Pr_lese(int32_t unit);
// The 16-character name of profile record `record` (name length characters are kept).
void ReadLibraryProfileName(std::string& name, int32_t nameLength, int32_t record, int32_t unit);
// The 28 values of profile record `record`.
void ReadLibraryProfileValues(int32_t record, int32_t unit, float* values);
// Type word k (1 to 10) of the series whose profile records include the record; 0 for none.
int16_t SeriesTypeWord(int32_t record, int32_t unit, int32_t k);
// The 10-character name of the series whose profile records include the record; blank for none.
void SeriesNameOfRecord(std::string& name, int32_t nameLength, int32_t record, int32_t unit);
// Copies one library profile into record tableRecord of the table open on tableUnit.
void CopyProfileToTable(int32_t record, int32_t libraryUnit, int32_t tableUnit,
                        int32_t tableRecord);
