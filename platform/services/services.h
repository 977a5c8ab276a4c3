// The general-services library: what the programs of the suite ask of the services around them.
// Texts passed in are 850 texts; a zero character ends a text where the caller puts one, and
// trailing blanks carry no meaning. Folder and file names are the system's names (runtime
// file_names.h). The library's own settings are section "Services" of korvane.ini:
//   UserName          the user's name (default: the name the system gives the process's user)
//   DecimalSeparator  the user's decimal separator (default ".")
//   ProgramFolder     host folder of the suite's programs (default: the running program's folder)
//   PageNumbering, FirstPage   the page-numbering switch and first page of the batch list
// and section "WorkFolders" of korvane.ini: for each program name, the folder it starts in.
#pragma once

#include "platform/services/box_lines.h"
#include "platform/services/file_services.h"
#include "platform/services/locks.h"
#include "platform/services/messages.h"
#include "platform/services/programs.h"
#include "platform/services/table_offsets.h"
#include "platform/services/user.h"
