// The end-plate splice kernel 1.1: run control, key input and checks, the calculation with
// its own weld design, bolt search and end-plate checks, the output and the screen picture.
// Every routine works on the shared splice model `uvarsp` and the kernel's state `uvarv1`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "endplate/kernel1/model.h"
#include "endplate/text_file.h"

namespace endplate {

// Run control.
[[noreturn]] void Main_V1();
// Appends one section to the output file; a file that cannot be opened for appending ends
// the program with exit code 20. True only for class 0.
bool WriteErrorToOutPutFile_V1(const std::string& file_name, uint8_t error_class, uint8_t nr);
// Class 40 ends the run with exit code 40; class 50 is a hint, the run goes on with 50.
void RaiseCalcMessage(uint8_t error_class, uint8_t nr);

// Key input.
void GetOutputFile_V1(std::string& name);  // creates the output file with its header
// True when the file cannot be opened; Store is called once for every key line.
bool ReadKeyFile(const std::string& file_name,
                 const std::function<void(const std::string&, const std::string&)>& store);
void StoreKeyValue(const std::string& key, const std::string& value);
void TrimBlanks(std::string& s);

// Input checks: 0 no error, 30 unreadable value, 31 missing key, 32 value out of range, by
// the flags of the last flagged key. Ends the program with code 12 without a section table.
uint8_t Check_V1();

// Calculation.
void Rechnen_V1();
void Widerstandsmoment_V1();
void Fallunterscheidung_V1();
void Masse_V1(TLochBild& lb, double dn);
// 0 done, 1 welds insufficient, 2 as > 0.7 s, 3 af1 > 0.7 t1, 4 af2 > 0.7 t2, 5 both flange
// welds above their limits, 6 a weld length is 0 or less.
uint8_t Schweissnaht_V1();
inline constexpr int kMaxWeldPasses_V1 = 2500;  // 0.2 mm steps: at most 500 mm of throat
void Schr_Nachweis_V1();
void Dast_Nachweis_V1();
void TA_Nachweis_V1();
void Lochleibung_V1(bool& failed);

// Output.
void AusgabeResult_V1(const std::string& file_name);  // ends with code 20 when not appendable
void AusgabeDatei_V1(const std::string& file_name);   // the report; nothing when not creatable
void PrintPlatte_V1(TextWriter& out);
void PrintFile_V1(const std::string& file_name);

// Screen picture and section lookup.
void ShowScreenGraphic();
void RegisterEgaVgaDriver();
// 0 found and filled, 1 the table file "profil.txt" cannot be opened, 2 not in the table.
uint8_t ProfilWerte_V1(TProfil& pr);

}  // namespace endplate
