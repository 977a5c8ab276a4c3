// VRAKO1, the reinforced-concrete input program: the header mask chooses project, action and
// position; new and existing positions are entered in the five-step wizard and saved with their
// work file ARB1; the input listing is handed to the text viewer. One command-line argument
// names a position to work on without the choice of the header mask.
#include "lib/maskui/window_setup.h"
#include "platform/window/program_window.h"
#include "rc/input/main_routine.h"

int main(int argc, char** argv) {
    SetProgramArguments(argc, argv);
    return korvane::window::run([] {
        Vrako1();
        return 0;
    });
}
