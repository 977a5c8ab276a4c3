// The formatter for the system's format notation, as mask files, listings and data files give it:
// "(F8.2)", "(I2,1X,2(F7.2,1X))", "('dat',I4.4,'.',I3.3)", "I4" (the parentheses may be left out).
//
// Edit descriptors (case-insensitive): Iw, Iw.m, Fw.d, Ew.d, Ew.dEe, Dw.d, Gw.d, Lw, A, Aw, nX,
// Tn, TRn, TLn, 'literal' and "literal" (a doubled quote stands for one), nHtext, "/" (new record),
// ":" (stop when no value is left), repeat counts before descriptors, groups and "/", groups nested.
// Without a width, I is I12, F is F15.6, E and D are E15.6, G is G15.6 and L is L2.
// Output: a number that does not fit its field fills it with "*"; reals are rounded half away from
// zero on their exact binary value; a value rounding to zero shows no minus sign. When values are
// left at the end of the format, the format is used again from its last top-level group (or from
// the start), beginning a new record.
// Input (strict): a field is read as exactly what its descriptor asks for: blanks around a number
// are allowed, an all-blank field is 0, anything else (letters, embedded blanks, two signs) is
// refused with kIoBadData. Fw.d without a decimal point in the field puts the point d digits from
// the right. A record shorter than the fields is read as if blank-padded.
// A malformed format (unbalanced parentheses, a missing width, an unknown letter, ...) is refused
// with kIoBadFormat; nothing is written then.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/io_status.h"

namespace rt {

// One value to put out: an integer, a 4- or 8-byte real, a logical or a text (850 bytes).
struct FormatValue {
    std::variant<std::int64_t, float, double, bool, std::string> v;
    FormatValue(int x) : v(std::int64_t{x}) {}
    FormatValue(long x) : v(std::int64_t{x}) {}
    FormatValue(long long x) : v(std::int64_t{x}) {}
    FormatValue(short x) : v(std::int64_t{x}) {}
    FormatValue(float x) : v(x) {}
    FormatValue(double x) : v(x) {}
    FormatValue(bool x) : v(x) {}
    FormatValue(const char* s) : v(std::string(s)) {}
    FormatValue(std::string s) : v(std::move(s)) {}
    FormatValue(std::string_view s) : v(std::string(s)) {}
};

// One variable to read into. A text target's current size is its declared length (fixed text);
// a text of size 0 takes the whole field.
struct FormatTarget {
    std::variant<int*, std::int16_t*, std::int64_t*, float*, double*, bool*, std::string*> p;
    FormatTarget(int& x) : p(&x) {}
    FormatTarget(std::int16_t& x) : p(&x) {}
    FormatTarget(std::int64_t& x) : p(&x) {}
    FormatTarget(float& x) : p(&x) {}
    FormatTarget(double& x) : p(&x) {}
    FormatTarget(bool& x) : p(&x) {}
    FormatTarget(std::string& s) : p(&s) {}
};

// The exact value of x >= 0 with d decimals (0 to 18), rounded to nearest, a tie half away from
// zero (awayOnTie) or to the even digit, written at first as std::to_chars(..., fixed, d) writes
// it ("iii.fff", no point when d is 0); returns the end of the text, or nullptr (with the text
// undefined) for a negative or not finite x, for d beyond 18, for an x 10^d of 2^64 or more and
// without room before last.
char* fixed_exact(double x, int d, bool awayOnTie, char* first, char* last);

// Checks a format without using it: kIoOk or kIoBadFormat.
int check_format(std::string_view format);

// Puts the values out through the format; records receives one text per record.
int format_records(std::string_view format, const std::vector<FormatValue>& values,
                   std::vector<std::string>& records);
// The same, each record handed to `sink` in turn once the whole format has been used without
// fault (a refused format hands over nothing); the first status of `sink` other than kIoOk ends
// it and is returned. The records are made in room the thread keeps: a program that writes many
// lines allocates nothing for each of them.
int format_each_record(std::string_view format, std::span<const FormatValue> values,
                       const std::function<int(std::string_view)>& sink);
// The same for a format that makes one record (an internal write into a text). A format that
// makes more than one record gives kIoBadRecord.
int format_text(std::string_view format, const std::vector<FormatValue>& values, std::string& text);
// Convenience for one value: the formatted text, or "" when the format is refused.
std::string format_one(std::string_view format, const FormatValue& value);

// Reads the targets through the format. nextRecord supplies the records one at a time (returns
// kIoOk, or -1 / an error that ends the read with that status).
int parse_records(std::string_view format, const std::function<int(std::string&)>& nextRecord,
                  const std::vector<FormatTarget>& targets);
// Reads from the given records (an internal read); too few records gives kIoEndOfFile.
int parse_text(std::string_view format, const std::vector<std::string>& records,
               const std::vector<FormatTarget>& targets);
int parse_text(std::string_view format, std::string_view record,
               const std::vector<FormatTarget>& targets);

// Strict free-form numbers: the text must be exactly one number, blanks around allowed.
// Integers: optional sign and digits. Reals: optional sign, digits with an optional decimal point
// (at least one digit), an optional exponent (E or D, optional sign, digits). kIoBadData for
// anything else (also an empty text and a number out of range).
int parse_integer(std::string_view text, std::int64_t& value);
int parse_integer(std::string_view text, int& value);
int parse_real(std::string_view text, double& value);
int parse_real(std::string_view text, float& value);

}  // namespace rt
