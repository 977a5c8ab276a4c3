// Names and folders that come from a file or a user, judged before anything is made of them: a
// position's name must stand as a file's name, a folder must lie on the drive map. The texts
// say why, in the system's words (850).
#pragma once

#include <string>
#include <string_view>

// Why the text cannot stand as the name of a position (or of a project's folder); empty when it
// can. Trailing blanks and zero characters do not count.
std::string PositionNameFault(std::string_view name);
// The whole message for such a name: the name and why it is refused; empty when it stands.
std::string PositionNameRefusal(std::string_view name);

// Why the folder lies outside the drive map (climbs out of its drive, a host folder, a drive
// without folder, empty); empty when it lies on it.
std::string FolderFault(std::string_view folder);

// Refuses a value read from a file: tells what it is, the value, the file (when given) and why, closes the
// mask screen and ends the program with the exit code of a failed open. Nothing is written.
[[noreturn]] void RefuseFromFile(std::string_view what, std::string_view value,
                                 std::string_view file, std::string_view why);
