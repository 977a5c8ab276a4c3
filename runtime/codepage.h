// Code pages: the suite keeps its texts as bytes of the OEM code page 850 (the end-plate kernels
// use 437). These tables convert single codes and whole texts to and from UTF-8 (screen, terminal,
// window titles, host file names) and between 850 and Windows 1252. All 256 codes are mapped,
// the box-drawing characters included; a character with no counterpart becomes '?'.
#pragma once

#include <string>
#include <string_view>

namespace rt {

enum class CodePage { Oem850, Oem437, Win1252 };

// The Unicode character of one code. Codes 0 to 127 are ASCII (controls stay controls).
char32_t to_unicode(unsigned char code, CodePage page);
// The code of a Unicode character, or -1 when the page lacks it.
int from_unicode(char32_t ch, CodePage page);
// The glyph a code shows on the PC screen: like to_unicode, but codes 1 to 31 and 127 give their
// screen symbols (smileys, arrows, ...) and code 0 a blank. For screen dumps.
char32_t screen_glyph(unsigned char code, CodePage page);

// Whole texts. Unmappable characters (and malformed UTF-8 bytes) become '?'.
std::string to_utf8(std::string_view text, CodePage page);
std::string from_utf8(std::string_view utf8, CodePage page);

std::string cp850_to_utf8(std::string_view oem);
std::string utf8_to_cp850(std::string_view utf8);
std::string cp437_to_utf8(std::string_view oem);
std::string utf8_to_cp437(std::string_view utf8);
std::string cp850_to_cp1252(std::string_view oem);
std::string cp1252_to_cp850(std::string_view ansi);
unsigned char cp850_to_cp1252(unsigned char code);
unsigned char cp1252_to_cp850(unsigned char code);

// A literal written in UTF-8 in the source, as the suite's internal 850 text.
inline std::string oem(std::string_view utf8) { return utf8_to_cp850(utf8); }

// Appends one Unicode character as UTF-8.
void append_utf8(std::string& out, char32_t ch);

}  // namespace rt
