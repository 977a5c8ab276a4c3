// The main routine of the slope input program tirv1 and its intermediate save.
#pragma once

// Starts the library with the program's identity, sets the slope mask library's screen and
// drawing values, then loops on the header mask: new and existing positions go through the
// input and are saved, the input listing is written; the end goes through the chain. Returns 0
// only when the chain routine returns (it ends the process).
int Tirvmw();
namespace tirv1 {
// The intermediate save: ARB1 written from the model as it is (without the whole-input check)
// and the position saved with the mark of a temporary save. The library calls it through its
// own Ippa, with which Tirvmw registers it.
void Ippa();
}  // namespace tirv1

// The listing driver: the whole input listing on the open print unit.
void Tirvl(int printUnit, int& status);
