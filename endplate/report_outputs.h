// The optional outputs of a run: print options and printing, the calculation report and the
// drawing of the joint.
#pragma once

#include <cstdint>
#include <string>

#include "endplate/joint_drawing.h"
#include "endplate/print_options.h"
#include "endplate/report_pages.h"

namespace endplate {

// Writes the calculation report into `report_file` (created anew): 0 written, 1 the file
// cannot be created.
uint16_t AusgabeDatei(const std::string& report_file);

}  // namespace endplate
