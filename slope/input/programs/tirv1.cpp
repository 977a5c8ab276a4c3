// tirv1, the slope-stability input program: the header mask chooses project, action and
// position; a slope position is entered on twelve masks with pictures, checked as a whole and
// written to its work file ARB1, which the family's calculation program reads; the input
// listing with its pictures is handed to the text viewer. One command-line argument names a
// position to work on without the choice of the header mask.
#include "lib/maskui/window_setup.h"
#include "platform/window/program_window.h"
#include "slope/input/main_program.h"

int main(int argc, char** argv) {
    SetProgramArguments(argc, argv);
    return korvane::window::run([] {
        Tirvmw();
        return 0;
    });
}
