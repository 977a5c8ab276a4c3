// The input reader of the kernel: the data lines of the kernel input text into ColumnInput, the
// cross-section block through the section library. A data line starts with a digit, after at
// most one "-" and then at most one "."; every other line is a comment.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "steel/column/kernel/kernel.h"

namespace {

template <typename T>
bool FiniteValue(const T* target) {
    if constexpr (std::is_floating_point_v<T>)
        return std::isfinite(*target);
    else
        return true;
}

// sscanf that counts a real beyond the range of a 4-byte real (read as infinity), or infinity
// and NaN themselves, as a failed conversion: the scan then reads as nothing.
template <typename... T>
int Scan(const char* line, const char* format, T*... targets) {
    const int got = std::sscanf(line, format, targets...);
    if (got == EOF) return got;
    return (FiniteValue(targets) && ...) ? got : 0;
}

}  // namespace

int ReadDataLine(std::FILE* file, char (&line)[161]) {
    while (std::fgets(line, sizeof line, file) != nullptr) {
        // A line longer than the buffer: its rest is dropped, never read as a line of its own;
        // a data line cut that way cannot be read whole and is refused.
        std::size_t len = std::strlen(line);
        bool cut = false;
        if (len > 0 && line[len - 1] != '\n' && !std::feof(file)) {
            int ch;
            while ((ch = std::fgetc(file)) != EOF && ch != '\n') cut = true;
        }
        const unsigned char* p = reinterpret_cast<const unsigned char*>(line);
        while (*p != 0 && *p != '\n' && (*p < 33 || *p >= 128)) ++p;
        if (*p == '-') ++p;
        if (*p == '.') ++p;
        if (*p >= '0' && *p <= '9') return cut ? -2 : 0;
    }
    line[0] = 0;
    return -1;
}

int ReadColumnInput(const std::string& name, ColumnInput& input, KernelError& error) {
    std::FILE* f = std::fopen(HostFileName(name).c_str(), "r");
    if (f == nullptr) return KernelFail(error, 0, 1, 0);
    char line[161];
    int group = 1;
    int lineStatus = 0;
    auto fail = [&](int c) {
        std::fclose(f);
        // An over-long data line is there but cannot be read: code 3, not a missing line.
        if (c == 2 && lineStatus == -2) c = 3;
        return KernelFail(error, 0, c, group);
    };
    auto next = [&]() { return (lineStatus = ReadDataLine(f, line)) == 0; };
    int iv = 0;
    short hv[3] = {};
    float fv[5] = {};
    // Group 1: material.
    if (!next()) return fail(2);
    if (Scan(line, "%f %f %f", &input.e, &input.thicknessLimit, &input.g) < 3) return fail(3);
    if (!next()) return fail(2);
    if (Scan(line, "%f %f %f %i", &input.fy, &input.strength2, &input.value3, &iv) < 4)
        return fail(3);
    input.typeCode = static_cast<std::int16_t>(iv);
    // Group 2: member.
    group = 2;
    if (!next()) return fail(2);
    if (Scan(line, "%hi %hi %hi", &hv[0], &hv[1], &hv[2]) < 3) return fail(3);
    input.restraintsLT = hv[0], input.restraints1 = hv[1], input.restraints2 = hv[2];
    if (!next()) return fail(2);
    if (Scan(line, "%f %f %f", &input.betaLT, &input.betaY, &input.betaZ) < 3) return fail(3);
    if (!next()) return fail(2);
    if (Scan(line, "%f %hi %hi", &input.length, &hv[0], &hv[1]) < 3) return fail(3);
    input.switchZ = hv[0], input.switchY = hv[1];
    // Group 3: the releases, 14 integers in the order of the line.
    group = 3;
    if (!next()) return fail(2);
    {
        static const int kBits[14] = {11, 10, 9, 8, 7, 4, 3, 2, 1, 0, 12, 13, 5, 6};
        const char* p = line;
        input.releases = 0;
        for (int k = 0; k < 14; ++k) {
            int v = 0, used = 0;
            if (Scan(p, "%i%n", &v, &used) < 1) return fail(3);
            p += used;
            if (v != 0)
                input.releases = static_cast<std::uint16_t>(input.releases | (1u << kBits[k]));
        }
    }
    std::fclose(f);
    // Group 4: the cross-section block, read by the section library.
    int counter = 6;
    VolmexaError verr;
    if (VolmexaEin(name, input.section, verr, 0, counter) != 0) {
        error = {verr.module, verr.stage, verr.code, verr.subcode};
        return -1;
    }
    f = std::fopen(HostFileName(name).c_str(), "r");
    if (f == nullptr) return KernelFail(error, 0, 1, 0);
    group = 4;
    for (int k = 0; k < counter; ++k)
        if (!next()) return fail(2);
    // Group 5: single loads and load cases.
    group = 5;
    unsigned short count = 0;
    if (!next()) return fail(2);
    if (Scan(line, "%hu", &count) < 1) return fail(3);
    input.loadCount = count;
    input.loads.assign(count + 1u, SingleLoad{});
    for (int i = 0; i < count; ++i) {
        SingleLoad& ld = input.loads[i];
        char ca = ' ', cp = ' ';
        short act = 0;
        if (!next()) return fail(2);
        if (Scan(line, "%hi %c %c %f %f", &act, &ca, &cp, &ld.gamma, &ld.psi) < 5) return fail(3);
        ld.action = act;
        ld.actionLetter = ca;
        ld.positionLetter = cp;
        if (!next()) return fail(2);
        if (Scan(line, "%f %f", &ld.a, &ld.l) < 2) return fail(3);
        if (!next()) return fail(2);
        if (Scan(line, "%f %f %f", &ld.axialStart, &ld.axialEnd, &ld.axialForce) < 3)
            return fail(3);
        if (!next()) return fail(2);
        if (Scan(line, "%f %f %f %f %i", &ld.line1Start, &ld.line1End, &ld.force1, &ld.moment1,
                 &iv) < 5)
            return fail(3);
        if (iv < -32768 || iv > 32767) return fail(3);
        ld.ecc1 = static_cast<std::int16_t>(iv);
        if (!next()) return fail(2);
        if (Scan(line, "%f %f %f %f %i", &ld.line2Start, &ld.line2End, &ld.force2, &ld.moment2,
                 &iv) < 5)
            return fail(3);
        if (iv < -32768 || iv > 32767) return fail(3);
        ld.ecc2 = static_cast<std::int16_t>(iv);
    }
    if (!next()) return fail(2);
    if (Scan(line, "%hu", &count) < 1) return fail(3);
    input.caseCount = count;
    input.cases.assign(count, LoadCase{});
    for (int c = 0; c < count; ++c) {
        LoadCase& lc = input.cases[c];
        long mask = 0;
        short kind = 0;
        if (!next()) return fail(2);
        if (Scan(line, "%hi %f %f %f %f %f %li", &kind, &lc.zeta, &lc.betaMy, &lc.betaMz,
                 &lc.betaMLTy, &lc.betaMLTz, &mask) < 7)
            return fail(3);
        lc.kind = kind;
        lc.mask = static_cast<std::int32_t>(mask);
    }
    // Group 6: the column base, four lines always.
    group = 6;
    if (!next()) return fail(2);
    if (Scan(line, "%f", &input.concrete) < 1) return fail(3);
    if (!next()) return fail(2);
    if (Scan(line, "%f %f %f %f %f", &fv[0], &fv[1], &fv[2], &fv[3], &fv[4]) < 5) return fail(3);
    input.plateLength = fv[0], input.plateWidth = fv[1], input.plateThickness = fv[2];
    input.plateMax = fv[3], input.plateStep = fv[4];
    if (!next()) return fail(2);
    if (Scan(line, "%hi %f %f", &hv[0], &input.boltSz, &input.boltSy) < 3) return fail(3);
    input.boltCount = hv[0];
    if (!next()) return fail(2);
    unsigned short dia = 0;
    if (Scan(line, "%f %f %hu", &input.boltTension, &input.boltShear, &dia) < 3) return fail(3);
    input.boltDiameter = dia;
    next();
    std::fclose(f);
    return 0;
}

int FreeColumnInput(ColumnInput& input) {
    input.loads.clear();
    input.loadCount = 0;
    input.cases.clear();
    input.caseCount = 0;
    VolmexaEinFrei(input.section);
    return 0;
}
