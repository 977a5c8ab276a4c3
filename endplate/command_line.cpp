// Command line, parameter file and the header of the output file.
#include "endplate/command_line.h"

#include <vector>

#include "endplate/input_file.h"
#include "endplate/model.h"
#include "endplate/text437.h"
#include "endplate/text_file.h"
#include "platform/dos/dos.h"

namespace endplate {
namespace {

// The parameter after the first one that equals the flag in either case.
bool FlagValue(const std::string& flag, std::string& value) {
    int count = dos::ParamCount();
    for (int i = 1; i <= count; ++i) {
        std::string p = dos::ParamStr(i);
        if (p.size() == 2 && p[0] == '/' && (p[1] | 0x20) == flag[1]) {
            if (i == count) return false;
            value = dos::ParamStr(i + 1);
            return true;
        }
    }
    return false;
}

}  // namespace

std::string GetInputFile() {
    std::string name;
    if (!FlagValue("/i", name)) return {};
    return CanOpenForReading(name) ? name : std::string();
}

std::string GetOutputFile() {
    std::string name;
    if (!FlagValue("/o", name)) return {};
    // The name is kept whole; only a name without any folder part is placed in the current
    // folder, as the run's own folder may change before the file is read back.
    if (name.find_last_of("/\\:") == std::string::npos) name = dos::CurrentFolder() + "/" + name;
    return name;
}

uint16_t GetOutput() {
    std::string value;
    long long n = 0;
    if (!FlagValue("/a", value) || !ParseInteger(value, n)) return 0;
    return static_cast<uint16_t>(static_cast<unsigned long long>(n) & 0xFFFF);
}

uint16_t ReadParamFile(const std::string& name) {
    std::vector<std::string> lines;
    if (!ReadTextLines(name, lines)) return 1;
    UVarSP& m = uvarsp;
    int16_t last_ausgabe = 0;
    for (const std::string& line : lines) {
        std::string key, value;
        GetVar(line, key, value);
        std::string text;
        if (key == "INPUTFILE") {
            SetVar(value, text, std::string::npos);
            m.InputFile = Cp437ToUtf8(text);
        } else if (key == "OUTPUTFILE") {
            SetVar(value, text, std::string::npos);
            m.OutputFile = Cp437ToUtf8(text);
        } else if (key == "AUSGABE") {
            last_ausgabe = SetVar(value, m.Ausgabe, TWord);
        }
    }
    return last_ausgabe != 0 ? 2 : 0;
}

uint16_t CreateOutputFile(const std::string& name) {
    TextWriter out;
    if (!out.Open(name, TextWriter::Mode::Create)) return 1;
    out.Line("Datei: " + Utf8To437(name));
    out.Line();
    out.Line("BeginError");
    out.Close();
    return 0;
}

std::string ReportFileName(const std::string& output_file) {
    size_t slash = output_file.find_last_of("/\\:");
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = output_file.find('.', start);
    if (dot == std::string::npos) return output_file + ".TMP";
    return output_file.substr(0, dot + 1) + "TMP";
}

}  // namespace endplate
