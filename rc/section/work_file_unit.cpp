// Opening and closing the work file `ARB1` on the work-file unit of the library.
#include <string>

#include "lib/project/allgpf.h"
#include "lib/project/chain.h"
#include "lib/project/comfilgr.h"
#include "lib/project/commal.h"
#include "lib/project/file_opener.h"
#include "platform/services/messages.h"
#include "rc/section/work_file.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"

void Stbarb(int& status) {
    // Old, unformatted, sequential, in the folder of path-table entry 4 (the work folder).
    Openan(commal.unitWork, status, 4, "ARB1", 2, 2, 2, 0, comfilgr.folder[3], 10);
}

void CloseWorkFile(int& status) {
    CloseUnit(commal.unitWork, status);
    status = 0;
}

void ReadWorkFileOrEnd() {
    int status = 0;
    Stbarb(status);
    Stbcit(commal.unitWork, status);
    const int read = status;
    CloseWorkFile(status);
    if (read == 0) return;

    std::string name;
    const int entry = comfilgr.folder[3];
    if (entry >= 1 && entry <= 10) {
        int length = allgpf.pathLength[entry - 1];
        if (length < 0) length = 0;
        if (length > 80) length = 80;
        name.assign(allgpf.pathText[entry - 1], static_cast<std::size_t>(length));
        name = std::string(rt::trimmed(name));
    }
    name += "ARB1";
    Error_Message(rt::oem("Die Eingabe der Position ist beschädigt: ") + name);
    Chaiet("ENDE ", kOpenFailureExitCode);
}
