// Position locks. A position that a program works on is locked under the user's name by a lock
// file in the project's data folder, "pos" + the four-digit position number + ".lck", holding the
// user, the host and the process. The lock file is created whole in one step, so two programs
// that lock at once cannot both get it, and a crash of a program never leaves half a lock. A
// crash of the system can leave a lock without its lines; such a lock, written before the system
// last started, holds nothing, and the next program to lock the position clears it.
//
// A lock held by the same user is that user's to take over when the program that holds it has
// ended or started this one in the chain (the next program of a chain takes the position over
// from the one before it); a live program of the same user outside the chain keeps it. A program
// releases only the lock that it holds itself.
#pragma once

#include <string>
#include <string_view>

// locked = 1 when a user other than the current one (get_name) holds the position, else 0.
void IsPositionLocked(int position, int& locked, std::string_view dataFolder);

// Locks the position for the user. Returns 0 when the user now holds the lock, 1 when another
// user or a live program of the same user outside the chain holds it (nothing changes), or an
// I/O status when the lock file cannot be written.
int LockPosition(int position, std::string_view userName, std::string_view dataFolder);

// Releases the position's lock when this program holds it. Returns 0 when released or there
// was no lock, 1 when another program holds it (nothing changes), or an I/O status.
int UnLockPosition(int position, std::string_view dataFolder);

namespace services {

struct LockHolder {
    std::string user;  // 850, without trailing blanks
    std::string host;
    long process = 0;
};

// The holder of the position's lock; false when there is no readable lock.
bool ReadLockHolder(int position, std::string_view dataFolder, LockHolder& holder);

}  // namespace services
