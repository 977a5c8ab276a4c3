// The steel-column program gremul2: a follow-on program that takes its position from the
// hand-over file, lists the stored input, writes and runs the calculation kernel, copies the
// result file into the project, lists the results, writes the plan entry and hands over.
#pragma once

// The main routine; it ends the process through the chain and does not return.
[[noreturn]] void Gremul2();
// The kernel's progress lines as the two message lines of the batch progress window (texts of
// 25 characters; a zero character ends a text early).
void Berakt1(const char* text1, const char* text2);
