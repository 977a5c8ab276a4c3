// The run's file names and output bits: from the command line ("/i", "/o", "/a") or from
// the parameter file "Param.Dat"; and the creation of the output file with its header.
#pragma once

#include <cstdint>
#include <string>

namespace endplate {

std::string GetInputFile();   // empty when there is no "/i" value or the file cannot be read
std::string GetOutputFile();  // a name without folder gets the current folder in front
uint16_t GetOutput();         // 0 without "/a" or for a value that is not a number

// Fills InputFile, OutputFile and Ausgabe of the model: 0 read, 1 the file cannot be
// opened, 2 the last AUSGABE value cannot be converted.
uint16_t ReadParamFile(const std::string& name);

// 0 written, 1 the file cannot be created.
uint16_t CreateOutputFile(const std::string& name);

// The report file's name: the extension of the output name's last component replaced by
// "TMP", or ".TMP" appended when that component has none.
std::string ReportFileName(const std::string& output_file);

}  // namespace endplate
