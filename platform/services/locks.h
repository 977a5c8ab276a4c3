// Position locks. A position that a program works on is locked under the user's name by a lock
// file in the project's data folder, "pos" + the four-digit position number + ".lck", holding the
// user, the host and the process. The lock file is created whole in one step, so two programs
// that lock at once cannot both get it, and a crash of a program never leaves half a lock. A
// crash of the system can leave a lock without its lines; such a lock, written before the system
// last started, holds nothing, and the next program to lock the position clears it.
//
// A lock held by the same user is that user's to take over when the program that holds it has
// ended or started this one in the chain; a live program of the same user outside the chain
// keeps it. Clearing a crash's lock and taking over an ended program's lock are one exclusive
// step: of programs that try at once one gets the lock, the others find it held and are refused.
// A program that starts the next program of its chain while it still holds a lock passes the
// lock to that program: the lock names it as the successor, and from then on only the successor
// (or a program that the successor starts) takes it over, also after the program before has
// ended. A successor that ends without taking the lock (or never really started) leaves it to
// the rules for an ended holder, and so does a reservation that names the successor without its
// start time once it is two minutes old, and every reservation made before the system last
// started. A program releases only the lock that it holds itself.
#pragma once

#include <string>
#include <string_view>

// locked = 1 when a user other than the current one (get_name) holds the position, else 0.
void IsPositionLocked(int position, int& locked, std::string_view dataFolder);

// Locks the position for the user. Returns 0 when the user now holds the lock, 1 when another
// user or a live program of the same user outside the chain holds it (nothing changes), or an
// I/O status when the lock file cannot be written or read (`services::LastLockFailure` says why).
int LockPosition(int position, std::string_view userName, std::string_view dataFolder);

// Releases the position's lock when this program holds it. Returns 0 when released or there
// was no lock, 1 when another program holds it (nothing changes), or an I/O status.
int UnLockPosition(int position, std::string_view dataFolder);

namespace services {

struct LockHolder {
    std::string user;  // 850, without trailing blanks
    std::string host;
    long process = 0;
    unsigned long long started = 0;  // the process's start time (0: not recorded)
    long successor = 0;              // the next program of the chain it was passed to (0: none)
    unsigned long long successorStarted = 0;
};

// The holder of the position's lock; false when there is no readable lock.
bool ReadLockHolder(int position, std::string_view dataFolder, LockHolder& holder);

// Passes every lock this program holds to the program it has just started as the next of its
// chain (process number). Called by the start of the next program.
void PassLocksTo(long process);

// Why the last LockPosition or UnLockPosition that returned an I/O status failed: the lock
// file's name as the program names it (850), the I/O status and the system's error number (0
// when the name itself was refused, such as a drive that is not mapped).
struct LockFailure {
    std::string file;
    int ioStatus = 0;
    int error = 0;
};
LockFailure LastLockFailure();

// Who holds the position that the last LockPosition returning 1 was refused: another user, a
// program of the same user (a live program outside the chain, a program of another host, or
// the successor a lock is reserved for), or a holder that the lock does not name (a lock that
// is being made, or one without its lines).
enum class LockRefusal { OtherUser, SameUser, Unknown };
LockRefusal LastLockRefusal();

}  // namespace services
