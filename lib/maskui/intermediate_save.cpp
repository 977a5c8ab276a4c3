// The program's intermediate-save routine, registered at the start and called by the library.
#include "lib/maskui/intermediate_save.h"

namespace {
IppaRoutine registeredIppa = nullptr;
}

void RegisterIppa(IppaRoutine routine) { registeredIppa = routine; }

void Ippa() {
    if (registeredIppa != nullptr) registeredIppa();
}
