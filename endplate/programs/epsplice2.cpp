// epsplice2: the end-plate splice kernel 2.0, a batch program without dialogue.
#include "endplate/run_control.h"
#include "platform/dos/dos.h"

int main(int argc, char** argv) {
    dos::SetCommandLine(argc, argv);
    endplate::Main();
    dos::Halt(0);
}
