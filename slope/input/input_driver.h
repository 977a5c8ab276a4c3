// The input driver of the slope program: one input of a slope position (read the stored model
// when the position exists, run the input sequence, write ARB1 after the whole-input check unless
// the user left with Esc), and the input sequence: the menu of the twelve masks.
#pragma once

// mode 0 new input, 1 edit the model in memory, 2 read ARB1 and edit; status is the opener's
// work word. Leaves the input's end code (0 after "Ende der Eingabe", 3 after Esc) in the mask
// exit-code word of `commal`.
void Tirve(int mode, int& status);
// The input sequence, mode 1 new input, 2 edit, 3 edit a model just read; returns the end code
// 0 or 3, which it also leaves in the mask engine's end-code word.
int tirv1w(int mode);

namespace slope_input {
// Runs the mask that the whole-input check reopens; its end code.
int RunCheckedMask(int item);
// Opens ARB1 on the work-file unit (status 1 when an OLD file is missing).
void OpenWorkFile(int openStatus, int& status);
// Reads ARB1 into the model. A missing file leaves the empty model; a file that is damaged or
// holds counts beyond the model's bounds is refused with a message and the model stays as it
// was. True when the model was read.
bool ReadWorkFile();
// The message windows and the masks for the whole-input check and the pictures.
void InstallHosts();
}  // namespace slope_input
