// gremul2, the steel-column program: the run of Gremul2 on the program window's worker thread.
#include "lib/maskui/window_setup.h"
#include "platform/window/program_window.h"
#include "steel/column/main_program.h"

int main(int argc, char** argv) {
    SetProgramArguments(argc, argv);
    return korvane::window::run([] {
        Gremul2();
        return 0;
    });
}
