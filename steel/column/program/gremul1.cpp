// gremul1, the steel-column family's header mask: the run of Gremul1 on the program window's
// worker thread.
#include "lib/maskui/window_setup.h"
#include "platform/window/program_window.h"
#include "steel/column/input_front.h"

int main(int argc, char** argv) {
    SetProgramArguments(argc, argv);
    return korvane::window::run([] {
        Gremul1();
        return 0;
    });
}
