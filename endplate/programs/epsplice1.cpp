// epsplice1: the end-plate splice kernel 1.1, a batch program without dialogue.
#include "endplate/kernel1/kernel1.h"
#include "platform/dos/dos.h"

int main(int argc, char** argv) {
    dos::SetCommandLine(argc, argv);
    endplate::Main_V1();
}
