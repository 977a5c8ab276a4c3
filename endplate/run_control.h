// Run control of the 2.0 kernel: one run from the file names to the exit code.
#pragma once

namespace endplate {

// The whole run; every path ends the program itself with its exit code.
void Main();

}  // namespace endplate
