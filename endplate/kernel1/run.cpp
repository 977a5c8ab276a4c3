// Run control of the 1.1 kernel: file names, key input, checks, calculation, the error and
// hint sections and the results in the output file, the optional report, printing and
// screen picture, and the exit code, which is the only answer besides the output file.
#include "endplate/command_line.h"
#include "endplate/kernel1/kernel1.h"
#include "endplate/text437.h"
#include "platform/dos/dos.h"

namespace endplate {
namespace {

dos::ExitProc ExitSave = nullptr;

// The exit procedure only hands the chain back; the 1.1 kernel writes no exit-code file.
void MyExit_V1() { dos::SetExitProc(ExitSave); }

// The lines of a calculation message.
void MessageLines(TextWriter& out, const char* message) {
    std::string text = message;
    size_t pos = 0;
    for (;;) {
        size_t end = text.find("\r\n", pos);
        out.Line(
            Utf8To437(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos)));
        if (end == std::string::npos) break;
        pos = end + 2;
    }
}

}  // namespace

bool WriteErrorToOutPutFile_V1(const std::string& file_name, uint8_t error_class, uint8_t nr) {
    TextWriter out;
    if (!out.Open(file_name, TextWriter::Mode::Append)) dos::Halt(20);
    if (error_class == 0) {
        out.Line();
        out.Line("EndError");
    } else if (error_class >= 30 && error_class <= 32) {
        bool first = true;
        const auto& table = KeyTable();
        for (int k = 1; k <= kKeyCount; ++k) {
            if (uvarv1.KeyFlags(k, error_class) != 1) continue;
            if (first) {
                out.Line();
                out.Line(std::to_string(error_class));
                first = false;
            }
            out.Line(table[k].Key);
        }
    } else if ((error_class == 40 && nr >= 1 && nr <= 12) ||
               (error_class == 50 && nr >= 1 && nr <= 4)) {
        out.Line(std::to_string(error_class) + ":" + std::to_string(nr));
        MessageLines(out, CalcMessageTable[error_class == 40 ? nr : 12 + nr]);
    }
    out.Close();
    return error_class == 0;
}

void RaiseCalcMessage(uint8_t error_class, uint8_t nr) {
    UVarSP& m = uvarsp;
    if (error_class == 40) {
        WriteErrorToOutPutFile_V1(m.OutputFile, 40, nr);
        WriteErrorToOutPutFile_V1(m.OutputFile, 0, 0);
        dos::Halt(40);
    }
    if (error_class == 50) {
        WriteErrorToOutPutFile_V1(m.OutputFile, 50, nr);
        m.MyExitCode = 50;
    }
}

void Main_V1() {
    UVarSP& m = uvarsp;
    UVarV1& v = uvarv1;
    // 1. The screen driver is part of the program.
    RegisterEgaVgaDriver();
    // 2. Defaults and exit procedure.
    DelData_V1();
    m.MyExitCode = 0;
    ExitSave = dos::GetExitProc();
    dos::SetExitProc(MyExit_V1);
    // 3./4. File names; the output file gets its header here.
    m.InputFile = GetInputFile();
    GetOutputFile_V1(m.OutputFile);
    if (m.InputFile.empty()) dos::Halt(10);
    if (m.OutputFile.empty()) dos::Halt(20);
    // 5. The report beside the output file, under its name with the extension TMP.
    m.TempFile = ReportFileName(m.OutputFile);
    // 6. Input.
    if (ReadKeyFile(m.InputFile, StoreKeyValue)) dos::Halt(11);
    // 7./8. Checks; input errors are listed by class and nothing is calculated.
    m.MyExitCode = Check_V1();
    m.Symmetrie = (m.Pr.b1 == m.Pr.b2 && m.Pr.t1 == m.Pr.t2) ? 1 : 0;
    if (m.MyExitCode == 30 || m.MyExitCode == 31 || m.MyExitCode == 32) {
        WriteErrorToOutPutFile_V1(m.OutputFile, 30, 0);
        WriteErrorToOutPutFile_V1(m.OutputFile, 31, 0);
        WriteErrorToOutPutFile_V1(m.OutputFile, 32, 0);
        WriteErrorToOutPutFile_V1(m.OutputFile, 0, 0);
        dos::Halt(m.MyExitCode);
    }
    // 9. Calculation; a plate girder whose web carries too much of the stiffness is hinted.
    Rechnen_V1();
    if (m.Profil == 2 && m.Iy != 0 && m.Iys / m.Iy > 0.24) RaiseCalcMessage(50, 1);
    // 10. End of the error part, results.
    WriteErrorToOutPutFile_V1(m.OutputFile, 0, 0);
    AusgabeResult_V1(m.OutputFile);
    // 11.-13. Report, printing, screen picture.
    if (v.Datei == 1) AusgabeDatei_V1(m.TempFile);
    if (v.Drucken & 1) PrintFile_V1(m.InputFile);
    if (v.Drucken & 2) PrintFile_V1(m.OutputFile);
    if (v.Drucken & 4) PrintFile_V1(m.TempFile);
    if (v.Grafik == 1) ShowScreenGraphic();
    // 14. End: 0, or 50 after a hint.
    dos::Halt(m.MyExitCode);
}

}  // namespace endplate
