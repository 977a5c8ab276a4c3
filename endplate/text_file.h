// DOS text files of the splice kernels: lines read up to 255 characters (LF or CR LF, a
// Ctrl-Z ends the file), lines written with CR LF, numbers in fixed notation.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace endplate {

// The file name as the platform opens it: "\" separates folders like "/".
std::string NativeName(const std::string& name);

bool CanOpenForReading(const std::string& name);
// True when both names, as the platform opens them, lead to one existing file (through links,
// "." and ".." too): a kernel must not write its output over its own input.
bool SameFile(const std::string& a, const std::string& b);

// Reads every line of a text file; false when it cannot be opened. A line longer than 255
// characters keeps its first 255; CR before LF and everything from a Ctrl-Z on are dropped.
bool ReadTextLines(const std::string& name, std::vector<std::string>& lines);

// A text file open for writing. Every write that fails ends the program as a run-time
// failure (disk write error, 101), as a file already open must not lose lines silently.
class TextWriter {
public:
    enum class Mode { Create, Append };
    bool Open(const std::string& name, Mode mode);
    void Line(const std::string& text = "");  // text followed by CR LF
    void Close();
    ~TextWriter();

private:
    std::FILE* file_ = nullptr;
};

inline constexpr int kDiskWriteError = 101;

// x right-aligned in width w with d decimals; a longer number widens the field.
std::string FmtR(double x, int w, int d);
std::string FmtI(long n, int w);

}  // namespace endplate
