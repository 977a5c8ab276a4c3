// The kernel entry and the calculation driver: reads the input, runs the stages in their order,
// one pass over the load cases, and writes the result file or the error record.
#include <algorithm>
#include <cstring>

#include "steel/column/kernel/kernel.h"

// Returns nothing: a caller learns the outcome only from the result file.
void RunColumnCalculation() {
    ColumnInput input;
    ColumnResult result;
    KernelError error;
    if (ReadColumnInput("arb1.", input, error) == 0) {
        // The return value can be dropped because CalculateColumn has already written the error
        // record when it fails.
        CalculateColumn("arb8.", input, result, error);
        FreeSectionResults(result);
    } else {
        // Opening for writing empties the file first. WriteErrorRecord replaces only the first 16
        // bytes, so without this the rest of an earlier result would stay behind the new error.
        std::FILE* f = std::fopen(HostFileName("arb8.").c_str(), "wb");
        if (f != nullptr) std::fclose(f);
        WriteErrorRecord("arb8.", error);
    }
    // Needed after a failed read too, since loads or cases may have been filled before the line
    // that failed.
    FreeColumnInput(input);
}

int CalculateColumn(const std::string& resultName, ColumnInput& input, ColumnResult& result,
                    KernelError& error) {
    CaseWork work;
    // Must come before the reset below, which overwrites the section results that this call
    // releases.
    VolmexaAusFrei(result.section);
    result = ColumnResult{};
    error = KernelError{};
    std::FILE* f = std::fopen(HostFileName(resultName).c_str(), "wb");
    if (f != nullptr) std::fclose(f);
    // Common exit of the failing stages. It leaves the section results alone, because the caller
    // releases them after success and failure alike.
    auto failed = [&]() {
        WriteErrorRecord(resultName, error);
        FreeWorkRecord(work);
        return -1;
    };
    if (EvaluateSupportConditions(input, work, result, error) != 0) return failed();
    VolmexaError verr;
    if (Volmexa(input.section, result.section, verr) != 0) {
        error = {verr.module, verr.stage, verr.code, verr.subcode};
        return failed();
    }
    // Written before the remaining stages run, so if one of them fails, the error record replaces
    // the start of the file and leaves the bytes after it as they are.
    if (WriteResultFile(resultName, input, work, result, error, 0) != 0) return failed();
    if (AssignBucklingCurves(input, result, error) != 0) return failed();
    if (SubdivideMember(input, work, result, error) != 0) return failed();
    if (ComputeActionForces(input, work, result, error) != 0) return failed();
    if (CheckColumnBase(resultName, input, work, result, error) != 0) return failed();
    if (ComputeBucklingParameters(input, work, result, error) != 0) return failed();
    // Set again because the base stage has had the record in its hands; the case loop thus starts
    // from 10000 whatever that stage left there.
    result.gl = 10000;
    const int n = input.caseCount;
    // With no load cases the loop is skipped and the final write still takes place.
    for (int i = 0; i < n; ++i) {
        char text[40];
        std::snprintf(text, sizeof text, "Nachweise Nr. %d/%d", i + 1, n);
        ShowKernelProgress(text);
        // From here to the end values, everything that belongs to one case is cleared. The flags
        // and maxima in the work record and the governing case numbers are left out on purpose:
        // they carry over from case to case and are read after the loop.
        std::fill(std::begin(result.gamma), std::end(result.gamma), 0.0f);
        std::fill(std::begin(result.psi), std::end(result.psi), 0.0f);
        std::fill(std::begin(result.govX), std::end(result.govX), 0.0f);
        std::memset(result.govForces, 0, sizeof result.govForces);
        std::memset(result.endMoments, 0, sizeof result.endMoments);
        result.govY = PointCheck{};
        result.govZ = PointCheck{};
        result.lt = LtValues{};
        result.ltPoint = PointCheck{};
        // Only the values are reset; the vectors keep the size given to them before the loop.
        std::fill(work.combined.begin(), work.combined.end(), 0.0f);
        std::fill(work.checks.begin(), work.checks.end(), PointCheck{});
        work.lt = LtValues{};
        work.segment = SegmentMoments{};
        std::fill(std::begin(work.endValues), std::end(work.endValues), 0.0f);
        work.caseIndex = i;
        work.footOnly = 0;
        if (CombineActions(input, work, result, error) != 0) return failed();
        if (CheckMemberPoints(input, work, result, error) != 0) return failed();
        if (CheckCaseStability(resultName, input, work, result, error) != 0) return failed();
    }
    // Bit 0 stands for flagY and bit 1 for flagZ: flagZ alone gives 2, both together give 3.
    result.stability =
        static_cast<std::int16_t>((work.flagY == 1 ? 1 : 0) + (work.flagZ == 1 ? 2 : 0));
    // Replaces any state stored by the last case, so a flag raised in an earlier case is not lost.
    if (work.flagLT == 1) result.ltState = 3;
    if (WriteResultFile(resultName, input, work, result, error, 1) != 0) return failed();
    FreeWorkRecord(work);
    return 0;
}

// Opens an existing file for update, which keeps its length, and creates one only if that fails.
// If neither works it returns silently.
void WriteErrorRecord(const std::string& resultName, const KernelError& error) {
    std::string host = HostFileName(resultName);
    std::FILE* f = std::fopen(host.c_str(), "r+b");
    if (f == nullptr) f = std::fopen(host.c_str(), "wb");
    if (f == nullptr) return;
    const std::int32_t words[4] = {error.module, error.stage, error.code, error.subcode};
    unsigned char buf[16];
    // Stores each word lowest byte first, whatever the byte order of the machine, as the reading
    // program expects. A subcode of 300 becomes 2C 01 00 00 in hex. The cast to unsigned makes the
    // shift well defined for negative values.
    for (int k = 0; k < 4; ++k)
        for (int b = 0; b < 4; ++b)
            buf[4 * k + b] =
                static_cast<unsigned char>(static_cast<std::uint32_t>(words[k]) >> (8 * b));
    std::fseek(f, 0, SEEK_SET);
    std::fwrite(buf, 1, sizeof buf, f);
    std::fclose(f);
}

int FreeSectionResults(ColumnResult& result) {
    VolmexaAusFrei(result.section);
    return 0;
}

// Empties the vectors together with their counts so that the two never disagree.
int FreeWorkRecord(CaseWork& work) {
    for (auto& a : work.actions) a.forces.clear();
    work.actions.clear();
    work.actionCount = 0;
    work.x.clear();
    work.pointCount = 0;
    work.combined.clear();
    work.checks.clear();
    return 0;
}

void LookUpErrorText(std::string& text, const char* fileName, const KernelError& error) {
    text += '\n';
    const char* name = fileName != nullptr ? fileName : "stst.ERR";
    std::FILE* f = std::fopen(HostFileName(name).c_str(), "r");
    if (f == nullptr) {
        text += " Ich kann Datei \"";
        text += fileName != nullptr ? fileName : "STST.ERR";
        text += "\" nicht finden !";
        return;
    }
    char line[161];
    while (std::fgets(line, sizeof line, f) != nullptr) {
        int m = 0, s = 0, c = 0;
        char word[161];
        // Lines without three integers and a word are skipped. The %i conversion follows C
        // notation, so a code written as 010 is read as 8.
        if (std::sscanf(line, "%i %i %i %160s", &m, &s, &c, word) < 4) continue;
        // The subcode is not compared: the first line matching the other three numbers serves all
        // subcodes.
        if (m != error.module || s != error.stage || c != error.code) continue;
        // The text starts one character before the scanned word.
        const char* at = std::strchr(line, word[0]);
        if (at == nullptr) continue;
        // In "4 0 3 Fehler" the F is at index 6, so the copied text starts at index 5 and brings
        // its own separating blank.
        if (at > line) --at;
        std::string t(at);
        while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
        text += t;
        std::fclose(f);
        return;
    }
    std::fclose(f);
    text += " Unbekante Fehlercode !";
}

// Sorts in ascending order in place; a count of zero or less leaves the array untouched.
void SortIntegers(int count, int* array) {
    if (count > 0) std::sort(array, array + count);
}
