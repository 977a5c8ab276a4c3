// The materials step: the concrete grade with its user concrete and the three reinforcing
// steels with their user steels, each shown in a panel of the materials mask and edited in a
// small choice window opened by the buttons of the mask's top row.
#pragma once

// Concrete grade: mode 0 shows the grade's name at (row, column); mode 1 runs the grade editor
// with its window at (row, column). changed is 1 when `concreteGrade` was set.
void Nacbet(int mode, int row, int column, int& changed);
// The ten values of `concreteGrade` in the concrete panel.
void ShowConcreteValues();
// The three values of the steel of reinforcement k (1, 2; 0 reinforcement 3) in its panel.
void ShowSteelValues(int k);
// A panel frame from the parameters of the mask read last.
void ReadMaterialMaskLayout();

// Steel of reinforcement k (1 or 2): mode 0 shows its name, mode 1 runs the steel editor.
void Nacoce(int mode, int row, int column, int k, int& changed);
// The same for reinforcement 3, whose user-steel window lies left of the choice window.
void Nacocs(int mode, int row, int column, int& changed);
// The choice window of the four steels at (row, column) with its buttons.
void ShowSteelChoiceRows(int row, int column, const char labels[4][13], const int hotkeys[4],
                         const int pressed[4]);
// Edits the user steel of reinforcement k (0 reinforcement 3) in the window at (row, column);
// page state and end code follow the mask driver (1 display pass, 2 input).
void EditSteelValues(int code, int& defined, float values[3], char name[14], int row, int column,
                     int& pageState, int& endCode, int k);

namespace rc_input {

// The acceptance rules of the user materials' fields, by field number of their windows.
// Concrete: 1 and 2 the modulus and the strength, 4 the ultimate strain (at or below value 5),
// 5 the strain at the end of the curved part (at or above value 4), 6 to 10 the shear limits.
bool ConcreteValueAccepted(int field, float x, const float values[10]);
// Steel: 1 the modulus, 2 the yield strength (no upper limit), 3 the limit strain.
bool SteelValueAccepted(int field, float x);

// The grade or steel code that the arrow keys preselect after `current` in a list of `count`.
int NextChoice(int current, int count);
int PreviousChoice(int current, int count);

// The beep and message n of the program's message file, the message word back to `after`.
void MaterialMessage(int n, int after);

}  // namespace rc_input
