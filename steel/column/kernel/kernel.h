// The routines of the steel-column calculation kernel. Every stage takes the kernel's records,
// returns 0 for success or -1 after filling the error record; the first failure ends the run.
#pragma once

#include <cstdio>
#include <string>

#include "steel/column/kernel/kernel_records.h"

// The kernel entry: reads "arb1." in the current folder, writes "arb8.".
void RunColumnCalculation();

// The progress routine of the program (title and text of 25 characters, the text ending with a
// zero character); none by default.
using KernelProgressRoutine = void (*)(const char* title, const char* text);
// Keeps a single routine for the whole process: a later call replaces the earlier one, and nullptr
// turns the display off again.
void SetKernelProgress(KernelProgressRoutine routine);
// Does nothing while no routine is set. Otherwise the text is cut to 24 characters and copied into
// a local buffer, so the routine may use the pointer only during the call.
void ShowKernelProgress(const char* text);

// Goes through the file twice: groups 1 to 3 first, then the section library reads its block and
// moves the data line counter on, and a second pass skips that many lines to reach the loads. A
// failure can leave the record partly filled, so release it with FreeColumnInput either way.
int ReadColumnInput(const std::string& name, ColumnInput& input, KernelError& error);
int FreeColumnInput(ColumnInput& input);
// Returns 0 with a data line in the buffer, -1 with an empty line at the end of the file, and -2
// for a data line too long for the buffer.
int ReadDataLine(std::FILE* file, char (&line)[161]);
// Discards whatever the result record held before. The input is not const because
// ComputeActionForces and CheckColumnBase take it writable.
int CalculateColumn(const std::string& resultName, ColumnInput& input, ColumnResult& result,
                    KernelError& error);
void WriteErrorRecord(const std::string& resultName, const KernelError& error);
int FreeSectionResults(ColumnResult& result);
int FreeWorkRecord(CaseWork& work);
// Appends to the text after a line break, so what the caller already put there stays.
void LookUpErrorText(std::string& text, const char* fileName, const KernelError& error);
void SortIntegers(int count, int* array);

// The driver passes kind 0 once the section values exist and kind 1 after the last load case.
int WriteResultFile(const std::string& name, const ColumnInput& input, const CaseWork& work,
                    ColumnResult& result, KernelError& error, int kind);

int RestraintCode(int a, int b, int c, int d);
float EffectiveLengthFactor(int a, int b, int c, int d);
int EvaluateSupportConditions(const ColumnInput& input, CaseWork& work, ColumnResult& result,
                              KernelError& error);
int AssignBucklingCurves(const ColumnInput& input, ColumnResult& result, KernelError& error);
int SubdivideMember(const ColumnInput& input, CaseWork& work, ColumnResult& result,
                    KernelError& error);

int ComputeActionForces(ColumnInput& input, CaseWork& work, ColumnResult& result,
                        KernelError& error);
int AddLoadToActionForces(const ColumnInput& input, CaseWork& work, ColumnResult& result);
int CombineActions(const ColumnInput& input, CaseWork& work, ColumnResult& result,
                   KernelError& error);
int AddActionToCombination(CaseWork& work, const ColumnInput& input);

int ComputeBucklingParameters(const ColumnInput& input, CaseWork& work, ColumnResult& result,
                              KernelError& error);
float BucklingReductionFactor(float lambdaRel, float alpha);
float LinearInterpolate(float x1, float x2, float y1, float y2, float x);
float CurveImperfection(char curve);

int CheckMemberPoints(const ColumnInput& input, CaseWork& work, ColumnResult& result,
                      KernelError& error);
int ComputeSectionResistances(const ColumnInput& input, CaseWork& work, ColumnResult& result,
                              KernelError& error);
int CheckFlexuralBucklingAtPoint(const ColumnInput& input, CaseWork& work, ColumnResult& result);
void SetPointCheckStates(const ColumnInput& input, CaseWork& work, ColumnResult& result);
void SumPointUtilisation(const ColumnInput& input, CaseWork& work, ColumnResult& result);

int CheckCaseStability(const std::string& name, const ColumnInput& input, CaseWork& work,
                       ColumnResult& result, KernelError& error);
void LocateSegmentMoments(CaseWork& work, ColumnResult& result, const std::vector<float>& table);
void CheckLateralTorsionalBuckling(const ColumnInput& input, CaseWork& work, ColumnResult& result,
                                   const std::vector<float>& table);

int CheckColumnBase(const std::string& name, ColumnInput& input, CaseWork& work,
                    ColumnResult& result, KernelError& error);
int CheckBaseCase(const std::string& name, const ColumnInput& input, CaseWork& work,
                  ColumnResult& result, KernelError& error);
int DesignBasePlate(const ColumnInput& input, CaseWork& work, ColumnResult& result);
int CheckBaseShear(const ColumnInput& input, CaseWork& work, ColumnResult& result);
int BoltBearingFactor(const ColumnInput& input, CaseWork& work, float e, float e1, float e2,
                      float e3);

// Fills the error record and returns -1.
inline int KernelFail(KernelError& error, int stage, int code, int subcode) {
    // Module 4 marks the kernel's own errors, while section library errors keep the module number
    // they came with. An unreadable number in input group 2 gives 4, 0, 3, 2.
    error = {4, stage, code, subcode};
    return -1;
}
