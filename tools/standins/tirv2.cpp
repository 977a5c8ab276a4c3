// Stand-in for the slope calculation of the slope family.
// It records the call and ends; the chain needs nothing more of it.
#include "tools/standins/standin.h"

int main(int argc, char** argv) {
    standin::Record("tirv2", argc, argv);
    return 0;
}
