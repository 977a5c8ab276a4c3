// Small files that the programs write again and again with the same bytes (the settings, the
// batch control, the last position): written only when their bytes change, and then whole.
#pragma once

#include <string_view>

#include "runtime/file_names.h"
#include "runtime/text_file.h"

// Leaves the file as it is when it holds exactly these bytes; otherwise writes them atomically
// (a new file renamed over it, so that a program ended in the middle leaves the old file whole),
// with the old file's permission bits. A file that is a symbolic link stays one: the file it
// leads to is the one replaced (rt::write_target). An I/O status.
int WriteFileIfChanged(const rt::fs::path& host, std::string_view bytes,
                       rt::Durability durability);
