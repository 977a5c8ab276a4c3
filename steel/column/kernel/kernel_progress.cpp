// The kernel's progress routine: the program that runs the kernel may show the stage reached.
#include <algorithm>
#include <cstring>

#include "steel/column/kernel/kernel.h"

namespace {

KernelProgressRoutine progressRoutine = nullptr;

// "Berechnung läuft" in the kernel's code page, blank-filled to 25 characters.
const char kProgressTitle[26] = "Berechnung l\x84uft         ";

}  // namespace

void SetKernelProgress(KernelProgressRoutine routine) { progressRoutine = routine; }

void ShowKernelProgress(const char* text) {
    if (progressRoutine == nullptr) return;
    char field[26];
    std::memset(field, ' ', 25);
    field[25] = 0;
    std::size_t n = std::min<std::size_t>(std::strlen(text), 24);
    std::memcpy(field, text, n);
    field[n] = 0;
    progressRoutine(kProgressTitle, field);
}
