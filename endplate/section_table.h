// The rolled-section table "PROFIL.TXT": a section named like 'HEA 200' is looked up by
// family and size and its dimensions and section values fill the section record.
#pragma once

#include <cstdint>
#include <string>

#include "endplate/model.h"

namespace endplate {

// 0 found and filled, 1 the table file cannot be opened, 2 the section was not found.
uint8_t ProfilWerte(const std::string& file_name, TProfil& pr);

}  // namespace endplate
