// The default intermediate save (see default_save.h), linked by the follow-on programs.
#include "lib/projectui/default_save.h"

#include "lib/maskui/intermediate_save.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/projectui/position_save.h"

void DefaultIppa() {
    // 1. The flag: the save that follows marks the position as saved temporarily.
    kor_mqw.saveInProgress = 1;
    temporarySaveMark = 1;
    // 2. The position.
    int status = 0;
    Pabspr(status);
    // 3. An ordinary save afterwards is no temporary one.
    temporarySaveMark = 0;
    kor_mqw.saveInProgress = 0;
}

void RegisterDefaultIppa() { RegisterIppa(DefaultIppa); }
