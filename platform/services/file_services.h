// File services: dates, copies, the write protection of a project, the batch list's
// page-numbering settings.
#pragma once

#include <string>
#include <string_view>

#include "runtime/text_file.h"

// The file's modification time as "dd/mm/yyyy hh:mm:ss" in local time, blank-padded to 25
// characters; all blank when the file is missing.
void modify_date(std::string_view fileName, std::string& date);

// Copies source to target (the target written under a new name and renamed into place, so that
// a failed copy leaves the old target whole). status 0 when done; otherwise an I/O status:
// a missing source, or a target that is read-only by its permission bits, is not copied.
// A Scratch copy (a work copy made again from its source) is not waited for on the disk.
void copyf(std::string_view source, std::string_view target, int& status,
           rt::Durability durability = rt::Durability::Durable);

// Nonzero when the project of the plan file named is write-protected: the named file exists and
// is read-only, or its folder is missing or read-only (by permission bits).
int Is_Projekt_Schreibgeschuzt(std::string_view planFile);

// read = 1 reads, 0 writes the batch list's page-numbering switch (0 off, 1 on) and first page
// (defaults 0 and 1).
void RW_Page_dbs(int read, int& on, int& page);
