// The support reactions of the steel column for the load transfer: one support per restrained end,
// one load per action, per support and action one reaction per restrained component, stored as
// the position file of index 17 so that other positions can bind loads to them.
#pragma once

#include <cstdint>

// The component code of component k (1 to 5: N, Vy, Vz, My, Mz) of the end (0 the head at
// x = 0, 1 the foot at x = L) when it is restrained; code is left unchanged when it is released.
void ReactionComponentCode(int32_t end, int32_t k, int32_t& code);
// The characteristic reaction k of the end under action j (1-based index of the action table), in
// the kernel's units: the member-end force of block I with the end's sign, plus the concentrated
// single loads of the action that stand exactly on the end (restrained components only). 0 when
// the result array does not hold the action's record.
void SupportReactionValue(int32_t end, int32_t k, int32_t j, double& value);
// Builds the reaction record; with values 1 the reactions are set and the record is stored as
// the position file of index 17, with 0 it is stored without values as "Arb17" in the current
// folder.
void TransferSupportReactions(int32_t withValues);
// Deletes the position file of index 17: a run without results leaves no reactions of an older
// run for bound positions to read.
void RemoveSupportReactions();
