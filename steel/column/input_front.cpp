// The header mask of the steel-column family (input_front.h).
#include "steel/column/input_front.h"

#include <cstring>
#include <string>

#include "lib/maskui/window_setup.h"
#include "lib/project/chain.h"
#include "lib/project/commal.h"
#include "lib/projectui/header_mask.h"
#include "lib/projectui/program_start.h"
#include "platform/services/messages.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "steel/section/kor_inc.h"

void Gremul1() {
    InitKorInc();

    // The family's identity: the main program of catalogue number K.385, whose batch list hands
    // a position over to gremul2 (program name 2), which records its version for gremul2.
    char programNames[6][12];
    std::memset(programNames, ' ', sizeof programNames);
    std::memcpy(programNames[0], "gremul1.EXE", 11);
    std::memcpy(programNames[1], "gremul2.EXE", 11);
    char family[5][5];
    for (auto& f : family) std::memcpy(f, "K.385", 5);
    std::string title = rt::fixed(rt::oem("STAHLSTÜTZEN DIN 18800 11/90"), 50);
    char version[5];
    std::memcpy(version, "3.10 ", 5);
    char date[10];
    std::memcpy(date, "22.12.1993", 10);
    Inialr(16, 10, 0, 0, 16, "K.385", programNames, title.data(), 7, "RECHNEN", version, date,
           family, 0, 2);

    std::string next;
    for (;;) {
        // The header mask ends the program itself for the batch list and the output of a
        // calculated position; what comes back is an action of the input.
        Mask();
        const int state = commal.actionState;
        if (state == 0) {
            next = "START";
            break;
        }
        // The input is not here: the position is left as after Esc in the input before any
        // step, so that the header mask releases it without a save question.
        mesbox(rt::oem("Die Eingabe der Stahlstütze gehört nicht zu diesem Programmpaket: "
                       "berechnet und ausgegeben wird eine gespeicherte Position über "
                       "\"Stapelliste\" und \"Ausgabe\".") +
               std::string(1, '\0'));
        programFlags.inputStep = 0;
        commal.exitCode = state == 1 || state == 3 ? 3 : 0;
    }

    const std::string text = rt::fixed(next, 30);
    Endmsk();
    Chai30(text);
}
