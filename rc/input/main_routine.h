// The main routine of the input program VRAKO1.
#pragma once

// Starts the library with the program's identity, then loops on the header mask: new and
// existing positions go through the wizard and are saved, the input listing is written and
// shown; every other action ends the program through the chain. Never returns.
[[noreturn]] void Vrako1();
