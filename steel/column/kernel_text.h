// The kernel's input text: Sst_data rewrites "ARB1" of the work folder as the formatted text that
// the calculation kernel reads (material, member, releases, cross-section block, single loads,
// load cases, column base), with the line formats and comments of the listing text files and the
// current values of bound loads.
#pragma once

#include <cstdint>

void Sst_data();
// The cross-section block on the open unit, from section slot 1 and "pr_tmp.tmp".
void Vmx_arb1(int32_t unit);
// One element of the cross-section block: element record e with profile record k, or a plate.
void WriteProfilePart(int32_t unit, int32_t e, int32_t k);
void WritePlatePart(int32_t unit, int32_t e);

// The unit the text is written on.
inline constexpr int32_t kKernelTextUnit = 7;
// The thickness limit (m) of steel grade 1 to 8; 0.04 for a grade outside the table.
float GradeThicknessLimit(int32_t grade);
