// Names and folders that come from a file or a user, judged before anything is made of them. A
// position's name is a label: the plan finds the position by it, and its files are named by its
// number, so a name never becomes part of a path. It is refused only where it cannot serve as a
// label (one line of a hand-over file, a name the plan can be searched for) or where the user
// cannot have meant it as a name. A folder must lie on the drive map. The texts say why, in the
// system's words (850).
#pragma once

#include <string>
#include <string_view>

// Why a position's name from a file or the command line (the plan, "arbi", the batch control
// file, the direct start) cannot be used: only blanks, "." or "..", or a control character.
// Empty when it can. Trailing blanks and zero characters do not count.
std::string StoredPositionNameFault(std::string_view name);
// Why a name typed into a name field cannot be taken: as a stored name, and, for the name of a
// new position (newName), a "*" or "?", which the choice of an existing position reads as the
// list's pattern (and "?" also stands for a character outside code page 850, which a field
// cannot hold). Empty when it can.
std::string TypedPositionNameFault(std::string_view name, bool newName);
// The whole message for such a name: the name and why it is refused (why empty: nothing).
std::string PositionNameRefusal(std::string_view name, std::string_view why);

// Why the text cannot stand as the name of one folder or file (a project's folder in the
// catalogue): only blanks, "." or "..", a control character or one of \ / : * ? " < > |.
// Empty when it can.
std::string FileNameFault(std::string_view name);

// Why the folder lies outside the drive map (climbs out of its drive, a host folder, a drive
// without folder, empty); empty when it lies on it.
std::string FolderFault(std::string_view folder);

// Refuses a value read from a file: tells what it is, the value, the file (when given) and why, closes the
// mask screen and ends the program with the exit code of a failed open. Nothing is written.
[[noreturn]] void RefuseFromFile(std::string_view what, std::string_view value,
                                 std::string_view file, std::string_view why);
