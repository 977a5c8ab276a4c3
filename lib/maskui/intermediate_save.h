// The intermediate save: each program registers its own save routine (its `Ippa`) before
// Inialr; the field input loop runs it on F11 or the menu's save command, on the program thread.
#pragma once

using IppaRoutine = void (*)();

// Registers the program's intermediate-save routine (nullptr: none).
void RegisterIppa(IppaRoutine routine);
// Runs the registered routine; nothing when the program registered none.
void Ippa();
