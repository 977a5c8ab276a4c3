// Run control: options, file names, output header, input, preparation, checks, calculation,
// hints, results and the optional outputs, in this order; every end writes "ExitCode.Dat"
// through the exit procedure.
#include "endplate/run_control.h"

#include <cstdio>

#include "endplate/calculation.h"
#include "endplate/command_line.h"
#include "endplate/input_file.h"
#include "endplate/model.h"
#include "endplate/output_file.h"
#include "endplate/report_outputs.h"
#include "endplate/text_file.h"
#include "platform/dos/dos.h"

namespace endplate {
namespace {

dos::ExitProc ExitSave = nullptr;

// Runs on every end of the program: the exit code goes into "ExitCode.Dat" beside the
// program; a failure to write it is ignored.
void MyExit() {
    dos::SetExitProc(ExitSave);
    std::string name = NativeName(uvarsp.ExeDir + "ExitCode.Dat");
    if (std::FILE* f = std::fopen(name.c_str(), "wb")) {
        std::string line = "ExitCode =" + FmtI(dos::ExitCode(), 4) + "\r\n";
        std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
    }
}

}  // namespace

void Main() {
    UVarSP& m = uvarsp;
    // 1. Exit procedure.
    m.MyExitCode = 0;
    ExitSave = dos::GetExitProc();
    dos::SetExitProc(MyExit);

    // 2. The program's own folder and name.
    m.ExeDir = dos::ProgramFolder();
    std::string path = dos::ProgramPath();
    m.ExeFile = path.substr(path.find_last_of('/') + 1);

    // 3. Print options.
    if (ReadOptions(m.ExeDir + "UserSp.Dat") == 1) {
        uoption.Name.clear();
        uoption.Strasse_Ort.clear();
    }

    // 4. File names and output bits.
    if (dos::ParamCount() > 0) {
        m.InputFile = GetInputFile();
        m.OutputFile = GetOutputFile();
        m.Ausgabe = GetOutput();
    } else {
        m.Ausgabe = 2;
        uint16_t r = ReadParamFile(m.ExeDir + "Param.Dat");
        if (r == 1) dos::Halt(13);
        if (r == 2) m.Ausgabe = 2;
    }

    // 5. Both names are needed.
    if (m.InputFile.empty()) dos::Halt(10);
    if (m.OutputFile.empty()) dos::Halt(20);

    // 6./7. The report file's name; neither the output file nor a report that is to be
    // written may be the input file, which would be overwritten before it is read.
    m.TempFile = ReportFileName(m.OutputFile);
    if (SameFile(m.OutputFile, m.InputFile) ||
        ((m.Ausgabe & op_File) != 0 && SameFile(m.TempFile, m.InputFile)))
        dos::Halt(20);

    // Header of the output file.
    if (CreateOutputFile(m.OutputFile) != 0) dos::Halt(20);

    // 8. Defaults; an end-plate splice unless the input says otherwise.
    DelData();
    m.Platte_Naht = Platte;

    // 9. Input.
    int16_t read = LeseDaten(m.InputFile);
    if (read == -1) dos::Halt(10);
    if (read == -2) dos::Halt(30);

    // 10. Preparation.
    if (First() == 1) dos::Halt(12);

    // 11. Input checks, with three checks of the section record of its own.
    int16_t r = Check();
    auto& ef = m.ErrorField;
    if (m.Profil == Sonder && m.Pr.b1 != m.Pr.b2) ef[14] = 1;
    if (m.Profil == Sonder && m.Pr.t1 != m.Pr.t2) ef[19] = 1;
    if ((m.Profil == Norm || m.Profil == Sonder) && m.Pr.r <= 0) ef[16] = 1;
    if (ef[14] != 0 || ef[16] != 0 || ef[19] != 0) r = 1;
    if (r == 2) dos::Halt(12);
    if (r == 1) {
        WriteErrorToOutPutFile(m.OutputFile, 32);
        WriteErrorToOutPutFile(m.OutputFile, 0);
        dos::Halt(32);
    }

    // 12. Calculation.
    int16_t fm = Rechnen();

    // 13. The final design against the restrictions.
    r = Check();
    if (m.Platte_Naht == Platte && !m.UeberSt_OK) {
        ef[48] = 1;
        r = 1;
    }
    if (r == 2) dos::Halt(12);
    if (r == 1) {
        WriteErrorToOutPutFile(m.OutputFile, 40);
        WriteErrorToOutPutFile(m.OutputFile, 0);
        dos::Halt(40);
    }

    // 14. A thick plate with a small bolt.
    if (m.Platte_Naht == Platte && m.dp > 40.0 && Schraube.DN[m.Schr_art] < 36.0 && fm == 0)
        ef[51] = 100;

    // 15./16. Hints, end of the error part.
    if (ef[23] == 100 || ef[24] == 100 || ef[25] == 100 || ef[50] != 0 || ef[51] != 0) {
        m.MyExitCode = 50;
        WriteErrorToOutPutFile(m.OutputFile, 50);
    }
    WriteErrorToOutPutFile(m.OutputFile, 0);

    // 17. Results.
    if (AusgabeResult_Brakvolden(m.OutputFile) != 0) dos::Halt(20);

    // 18. Optional outputs.
    if (m.Ausgabe & op_File) AusgabeDatei(m.TempFile);
    if (m.Ausgabe & op_Grafic) Zeichnen(Screen);
    if (m.Ausgabe & op_Printer) {
        UIOFile::PrintFile(m.InputFile);
        UIOFile::PrintFile(m.OutputFile);
    }
    if (m.Ausgabe & op_Printer_all) {
        UIOFile::PrintFile(m.InputFile);
        UIOFile::PrintFile(m.OutputFile);
        UInOut::PrintFile(m.TempFile, 1, 100);
    }

    // 19. End.
    dos::Halt(m.MyExitCode);
}

}  // namespace endplate
