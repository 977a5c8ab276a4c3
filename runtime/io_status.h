// I/O status codes of the run time. Every unit, format and file-name call returns one of them:
// 0 success, -1 end of file, a positive code for a failure.
#pragma once

namespace rt {

inline constexpr int kIoOk = 0;
inline constexpr int kIoEndOfFile = -1;

inline constexpr int kIoBadUnit = 6401;       // unit number out of range
inline constexpr int kIoNotOpen = 6402;       // no file open on the unit
inline constexpr int kIoAlreadyOpen = 6403;   // the unit already has a file open
inline constexpr int kIoFileExists = 6404;    // status new, but the file exists
inline constexpr int kIoFileNotFound = 6405;  // status old, but the file is missing
inline constexpr int kIoBadName = 6406;       // name refused (empty, climbs out, unknown drive)
inline constexpr int kIoOpenFailed = 6407;    // the host refused the open for another reason
inline constexpr int kIoReadError = 6408;
inline constexpr int kIoWriteError = 6409;
inline constexpr int kIoBadRecord = 6410;      // record number below 1, record too long
inline constexpr int kIoWrongMode = 6411;      // the call does not fit the unit's form or access
inline constexpr int kIoBadFormat = 6412;      // malformed format text
inline constexpr int kIoBadData = 6413;        // input that is not what the format asks for
inline constexpr int kIoCannotWrite = 6414;    // cannot open for writing (read-only file or folder)
inline constexpr int kIoBadFraming = 6415;     // an unformatted file whose framing is damaged
inline constexpr int kIoNoDrive = 6416;        // a drive letter with no entry in the drive map
inline constexpr int kIoTooFewRecords = 6417;  // a format needs more records than given

}  // namespace rt
