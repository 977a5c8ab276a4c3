// Files by unit number. A file is opened on a unit with a status, a form and an access and stays
// open until it is closed; every call returns an I/O status (io_status.h).
//
// Names are the system's names (850 text, trailing blanks ignored): "\" or "/" separators, an
// optional drive letter mapped through the drive map, each component found without regard to case
// (file_names.h). Host paths ("/tmp/x") work as well.
//
// Forms and access:
// - formatted sequential: text lines, written with CR LF, read with CR LF or LF;
// - formatted direct: records of exactly recordLength characters (blank-padded, no line end) at
//   byte (r - 1) x recordLength;
// - unformatted sequential: records in the suite's framing (unformatted.h);
// - unformatted direct: raw records of recordLength bytes at (r - 1) x recordLength, no framing;
// - binary: a raw byte stream.
// Append positions a sequential unit at the end (before the end mark of an unformatted file).
//
// Writing: the default action opens for reading and writing. A file that is read-only by its
// permission bits, or a new file in a read-only folder, is refused with kIoCannotWrite (6414) at
// the open, also when the process runs as root. Action::Read opens read-only; writes then fail
// with kIoCannotWrite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/file_names.h"
#include "runtime/format.h"
#include "runtime/io_status.h"
#include "runtime/text_file.h"

namespace rt {

enum class OpenStatus { New, Old, Unknown, Scratch };
enum class Form { Formatted, Unformatted, Binary };
enum class Access { Sequential, Direct, Append };
enum class Action { ReadWrite, Read };

struct OpenOptions {
    OpenStatus status = OpenStatus::Unknown;
    Form form = Form::Formatted;
    Access access = Access::Sequential;
    int recordLength = 0;  // direct access: bytes (characters) per record, >= 1
    Action action = Action::ReadWrite;
    bool ctrlZEndsFile = false;  // formatted sequential: a Ctrl-Z (26) ends the file (DOS text)
    // Status unknown or new: the file is written as a new file beside the named one (its name
    // with ".new" and the process id) and put in place over it when the unit is closed with
    // keep; until then the named file stays as it was. A unit that is not closed so (the program
    // failed first, or the close asked to delete) leaves the named file untouched.
    bool replacing = false;
};

// An existing file read whole as one direct record of its length (bytes, >= 1).
inline OpenOptions whole_file_record(int length) {
    OpenOptions o;
    o.status = OpenStatus::Old;
    o.form = Form::Unformatted;
    o.access = Access::Direct;
    o.recordLength = length;
    o.action = Action::Read;
    return o;
}

inline constexpr int kMaxUnit = 999;  // units 0 to kMaxUnit

// Opens name on unit. Status new: the file must not exist; old: it must exist; unknown: open or
// create; scratch: a nameless temporary file (name ignored), deleted at close.
int open_unit(int unit, std::string_view name, const OpenOptions& options);
// The same for a name resolved before (resolve_name), as it was then: a caller that has looked
// at the name opens it without resolving it again.
int open_unit(int unit, const ResolvedName& name, const OpenOptions& options);
// Closes the unit; keep = false deletes the file (a replacing unit: its new file, the named file
// stays). A unit that is not open is no error. kIoWriteError when a write of the unit or its
// close failed (a replacing unit's named file then stays as it was); the failure is noted
// (last_write_failure, text_file.h).
int close_unit(int unit, bool keep = true);
void close_all_units();
// How the new file of a replacing unit is put in place when the unit is closed with keep
// (text_file.h): Durable (the default) waits until its bytes are on the disk; Scratch, for
// output that the program makes again from its data, does not. Either way a killed program
// leaves the old file or the new one whole. kIoNotOpen when the unit is not open.
int set_unit_durability(int unit, Durability durability);
// Closes the replacing units without putting their new files in place: a run that failed.
void discard_replacing_units();
bool is_unit_open(int unit);
// The host path of the file open on the unit (empty when none or scratch; a replacing unit:
// the named file, or the file it leads to when it is a symbolic link).
std::filesystem::path unit_path(int unit);
// The size in bytes of the file open on the unit (what was written included), from the open
// file; -1 when the unit is not open.
std::int64_t unit_size(int unit);

// Formatted sequential: one line without its line end. -1 at the end of the file.
int read_line(int unit, std::string& line);
int write_line(int unit, std::string_view line);

// Unformatted sequential: one framed record.
int read_record(int unit, std::vector<std::uint8_t>& record);
int write_record(int unit, const std::vector<std::uint8_t>& record);
int write_record(int unit, const void* data, std::size_t size);

// Direct access, record r >= 1. A formatted record is text of the record length (a shorter text
// is blank-padded, a longer one refused with kIoBadRecord); an unformatted record is padded with
// zero bytes. Reading a record that starts at or beyond the end of the file gives -1; a record cut
// by the end of the file is padded (blanks for text, zeros for bytes).
int read_direct(int unit, int record, std::string& text);
int write_direct(int unit, int record, std::string_view text);
int read_direct(int unit, int record, std::vector<std::uint8_t>& bytes);
int write_direct(int unit, int record, const std::vector<std::uint8_t>& bytes);

// Binary form: raw bytes at the current position. read_bytes gives -1 when fewer than size bytes
// were left (got says how many were read).
int read_bytes(int unit, void* data, std::size_t size, std::size_t& got);
int write_bytes(int unit, const void* data, std::size_t size);
int seek_bytes(int unit, std::uint64_t offset);

// Sequential units: back to the first record; one record back.
int rewind_unit(int unit);
int backspace_unit(int unit);
// Formatted or unformatted sequential: writes the end of the file at the current position (the
// rest is cut off).
int end_file_unit(int unit);
// True when a sequential unit has no further record to read.
bool at_end_of_file(int unit);

// Formatted I/O through the system's format notation (format.h) on a formatted sequential unit.
// Writes the records straight from the formatter's room: nothing is allocated for a line.
int write_formatted(int unit, std::string_view format, std::span<const FormatValue> values);
inline int write_formatted(int unit, std::string_view format,
                           std::initializer_list<FormatValue> values) {
    return write_formatted(unit, format, std::span<const FormatValue>(values.begin(), values.size()));
}
int read_formatted(int unit, std::string_view format, const std::vector<FormatTarget>& targets);

}  // namespace rt
