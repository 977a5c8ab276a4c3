// Stand-in for the batch program.
// It records the call and ends; the chain needs nothing more of it.
#include "tools/standins/standin.h"

int main(int argc, char** argv) {
    standin::Record("STAPEL", argc, argv);
    return 0;
}
