// The five input steps of the wizard. Each leaves its field end code in result: 1 or 4 (and
// any other code) next step, 2 or 5 previous step, 3 cancel.
#pragma once

// Materials: concrete grade and reinforcing steels.
void Sbmsk1(int& result);
// Cross-sections.
void Sbmsk2(int& result);
// Cuts with their internal-force rows and design modes.
void Sbmsk3(int& result);
// Reinforcement with its drawing (called with 2, 60 and 4).
void Sbmsk4(int& result, int a2, int a3, int a4);
// Output options.
void Sbmsk5(int& result);
