// The intermediate save of the follow-on programs, which have no work file of their own to
// write first: it only saves the position, marked as saved temporarily.
#pragma once

// Saves the current position with the intermediate-save flag set, and clears the flag again.
void DefaultIppa();
// Registers DefaultIppa as the program's intermediate save (before the library start).
void RegisterDefaultIppa();
