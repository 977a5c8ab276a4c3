// The user's name and decimal separator. The name is taken from the settings first, so that an
// office can give its people the names its plans already carry; otherwise from the system's
// account of the process's user.
#include "platform/services/user.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/services/settings.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"

namespace {

// The system's name of the process's user (850), looked up once a run: the account of a running
// process does not change, and each look-up reads the account database.
const std::string& SystemUserName() {
    static const std::string name = [] {
        std::string host;
        if (const passwd* pw = getpwuid(geteuid()); pw != nullptr && pw->pw_name != nullptr)
            host = pw->pw_name;
        if (host.empty()) {
            if (const char* env = std::getenv("USER"); env != nullptr) host = env;
        }
        if (host.empty()) host = "unknown";
        return rt::utf8_to_cp850(host);
    }();
    return name;
}

}  // namespace

void get_name(std::string& name) {
    std::string value = services::Setting("UserName");  // profile values are 850 text
    if (rt::trimmed_length(value) == 0) value = SystemUserName();
    name = rt::fixed(rt::stripped(value), 50);
}

void punkt_line(char& separator) {
    const std::string value = services::Setting("DecimalSeparator", ".");
    const std::string_view v = rt::stripped(value);
    separator = v.empty() ? '.' : v.front();
}
