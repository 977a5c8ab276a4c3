// Small files that the programs write again and again with the same bytes (the settings, the
// batch control, the last position): written only when their bytes change, and then whole.
#pragma once

#include <functional>
#include <string_view>

#include "runtime/file_names.h"
#include "runtime/text_file.h"

// Leaves the file as it is when it holds exactly these bytes; otherwise writes them atomically
// (a new file renamed over it, so that a program ended in the middle leaves the old file whole),
// with the old file's permission bits. A file that is a symbolic link stays one: the file it
// leads to is the one replaced (rt::write_target). An I/O status.
int WriteFileIfChanged(const rt::fs::path& host, std::string_view bytes,
                       rt::Durability durability);
// The same, with the durability chosen from the bytes the file holds now (empty when there is
// no file or it cannot be read), for a file one change of which may need less than another.
int WriteFileIfChanged(const rt::fs::path& host, std::string_view bytes,
                       const std::function<rt::Durability(std::string_view held)>& durability);
