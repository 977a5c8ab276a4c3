// The general-services library's own settings in korvane.ini (see services.h for the keys).
#pragma once

#include <string>
#include <string_view>

namespace services {

inline constexpr std::string_view kSettingsFile = "korvane.ini";
inline constexpr std::string_view kSection = "Services";
inline constexpr std::string_view kWorkFoldersSection = "WorkFolders";

std::string Setting(std::string_view key, std::string_view def = "");
int SettingInt(std::string_view key, int def);
int WriteSetting(std::string_view key, std::string_view value);

// A text handed in by a caller: up to the first zero character, without trailing blanks.
std::string_view CallerText(std::string_view text);

}  // namespace services
