// Settings of the general-services library and the reading of caller texts.
#include "platform/services/settings.h"

#include "runtime/fixed_text.h"
#include "runtime/profile.h"

namespace services {

// Ties the runtime's profile routines to section kSection of korvane.ini, so callers pass only a
// key, and cuts caller texts to their meaningful part.
std::string Setting(std::string_view key, std::string_view def) {
    return rt::profile_get_string(kSettingsFile, kSection, key, def);
}

int SettingInt(std::string_view key, int def) {
    return rt::profile_get_int(kSettingsFile, kSection, key, def);
}

int WriteSetting(std::string_view key, std::string_view value) {
    return rt::profile_write_string(kSettingsFile, kSection, key, value);
}

std::string_view CallerText(std::string_view text) {
    const std::size_t zero = text.find('\0');
    // Cutting before trimming also drops blanks in front of the zero: "arb1  \0x" gives "arb1".
    if (zero != std::string_view::npos) text = text.substr(0, zero);
    return rt::trimmed(text);
}

}  // namespace services
