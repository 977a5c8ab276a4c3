// The user: name and decimal separator.
#pragma once

#include <string>

// The user's name, 50 characters blank-padded (850): the setting "UserName" when it is not
// blank, otherwise the name the system gives the process's user.
void get_name(std::string& name);
// The user's decimal separator: the first character of the setting "DecimalSeparator", ".".
void punkt_line(char& separator);
