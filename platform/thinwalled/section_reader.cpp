// Reading the cross-section block of the column kernel's input text into a SectionInput, and
// releasing it. The block follows the data lines the kernel has read; comment lines are skipped
// by the same rule as the kernel's (a data line starts with a digit, after at most one "-" and
// one ".").
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/thinwalled/thinwalled.h"
#include "runtime/file_names.h"

namespace {

struct SectionData {
    std::vector<double> elements;
};

bool IsDataLine(const char* line) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(line);
    while (*p != 0 && *p != '\n' && (*p < 33 || *p >= 128)) ++p;
    if (*p == '-') ++p;
    if (*p == '.') ++p;
    return *p >= '0' && *p <= '9';
}

// The next data line, or false at the end of the file.
bool NextDataLine(std::FILE* f, char (&line)[161]) {
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (IsDataLine(line)) return true;
    }
    line[0] = 0;
    return false;
}

// A count read as a real: its whole part, or -1 when it lies beyond any count (so that it is
// refused like a negative one instead of being cast out of the range of an int).
int WholeCount(double v) { return v > -1.0 && v < 1e6 ? static_cast<int>(v) : -1; }

// Scans up to n numbers of a line; returns how many were read.
int ScanNumbers(const char* line, double* out, int n) {
    int got = 0;
    const char* p = line;
    while (got < n) {
        char* end = nullptr;
        double v = std::strtod(p, &end);
        // A number that overflows (or infinity, NaN) ends the numbers of the line.
        if (end == p || !std::isfinite(v) || !std::isfinite(static_cast<float>(v))) break;
        out[got++] = v;
        p = end;
    }
    return got;
}

}  // namespace

std::string HostFileName(const std::string& name) {
    std::string bare = name;
    while (!bare.empty() && bare.back() == '.') bare.pop_back();
    rt::fs::path host;
    if (rt::host_path(bare, host) != 0) return bare;
    return host.string();
}

int VolmexaEin(const std::string& name, SectionInput& input, VolmexaError& error, int /*echo*/,
               int& lineCounter) {
    auto fail = [&](int code, int line) {
        error = {kVolmexaModule, 1, code, line};
        return -1;
    };
    std::FILE* f = std::fopen(HostFileName(name).c_str(), "r");
    if (f == nullptr) return fail(1, 0);
    char line[161];
    int read = 0;
    for (; read < lineCounter; ++read) {
        if (!NextDataLine(f, line)) {
            std::fclose(f);
            return fail(2, read + 1);
        }
    }
    // Reads one data line of at least need numbers into v.
    double v[8];
    auto next = [&](int need) {
        if (!NextDataLine(f, line)) return 2;
        ++read;
        return ScanNumbers(line, v, need) < need ? 3 : 0;
    };
    int rc = next(3);
    if (rc != 0) {
        std::fclose(f);
        return fail(rc, read);
    }
    int count = WholeCount(v[0]);
    if (count < 1 || count > 33) {
        std::fclose(f);
        return fail(4, read);
    }
    auto* data = new SectionData;
    data->elements.assign(static_cast<std::size_t>(count) * kElementDoubles, 0.0);
    // The lines of a profile element: the profile values each line carries.
    static const int kProfileLines[9][3] = {{1, 2, 3},   {5, 6, 10},  {7, 8, 9},
                                            {4, 22, 0},  {23, 24, 0}, {11, 12, 0},
                                            {13, 14, 0}, {15, 16, 0}, {17, 18, 19}};
    for (int e = 0; e < count && rc == 0; ++e) {
        double* el = &data->elements[static_cast<std::size_t>(e) * kElementDoubles];
        if ((rc = next(4)) != 0) break;
        el[0] = v[0];
        el[1] = v[1];
        el[2] = v[2];
        el[3] = v[3];
        bool profile = std::abs(el[0]) >= 1.0;
        if (profile) {
            for (const auto& values : kProfileLines) {
                int need = values[2] == 0 ? 2 : 3;
                if ((rc = next(need)) != 0) break;
                for (int k = 0; k < need; ++k) el[kElementValue0 + values[k]] = v[k];
            }
            if (rc != 0) break;
            if ((rc = next(3)) != 0) break;
            el[kElementValue0 + 20] = v[0];
            el[kElementValue0 + 21] = v[1];
        } else {
            if ((rc = next(3)) != 0) break;
            el[4] = v[0];
            el[5] = v[1];
        }
        int holes = WholeCount(v[2]);
        if (holes < 0 || holes > 6) {
            rc = 4;
            break;
        }
        el[6] = holes;
        for (int h = 0; h < holes; ++h) {
            if ((rc = next(3)) != 0) break;
            el[kElementHoles + 3 * h] = v[2];
            el[kElementHoles + 3 * h + 1] = v[0];
            el[kElementHoles + 3 * h + 2] = v[1];
        }
    }
    std::fclose(f);
    if (rc != 0) {
        delete data;
        return fail(rc, read);
    }
    input.elementCount = count;
    input.sectionData = data;
    input.elementData = data->elements.data();
    lineCounter = read;
    return 0;
}

void VolmexaEinFrei(SectionInput& input) {
    delete static_cast<SectionData*>(input.sectionData);
    input = SectionInput{};
}
