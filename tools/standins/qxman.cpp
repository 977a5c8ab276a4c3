// Stand-in for the project manager: brought to the front, or started with "/s" and a program name.
// It records the call and ends; the chain needs nothing more of it.
#include "tools/standins/standin.h"

int main(int argc, char** argv) {
    standin::Record("QXMAN.EXE", argc, argv);
    return 0;
}
