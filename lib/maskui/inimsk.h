// Inimsk: the start of the mask engine.
#pragma once

void Inimsk(int a1, int a2, int a3, int a4, int a5);
// Lets the project services reach the mask screen (see lib/project/screen_reporter.h); Inimsk
// calls it.
void InstallMaskScreenReporter();

// The field-end state word that Inimsk stores (its first argument).
extern int inimskFieldEndState;
