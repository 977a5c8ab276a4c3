// A result store for the listing tests: elements put into `stbres` as the calculation writes
// them into ARB8, and a member of cuts, rows and reinforcement entries in `sbcom`.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "lib/project/record_store.h"
#include "rc/listing/result_store.h"
#include "rc/section/sbcom.h"

inline void ResetResults() {
    ResetStbres();
    int status = 0, U = 0;
    Tbinit(kResultStoreWords, stbres.A, 0, stbres.D, status, U);
}

// Appends an element with the key and the data words; returns its first data word.
inline int AddElement(std::vector<int> key, const std::vector<float>& words) {
    int low = 0, U = static_cast<int>(stbres.D[6]), P = 0, mode = 0, data = 0, status = 0;
    Ebinft(kResultStoreWords, stbres.A, 0, stbres.D, low, U, P, kResultKeyLength, key.data(), 1,
           mode, static_cast<int>(words.size()), 0, words.data(), data, status);
    EXPECT_EQ(status, 0);
    return data;
}

// A result element (0, 0, 0, 1, 0, t, m, k).
inline int AddResult(int t, int m, int k, const std::vector<float>& words) {
    return AddElement({0, 0, 0, 1, 0, t, m, k}, words);
}

// An error element of cut i: code and values.
inline void AddError(int i, int check, int j, int code, std::vector<float> values = {}) {
    values.insert(values.begin(), static_cast<float>(code));
    AddElement({0, 19, 0, 1, 0, i, check, j}, values);
}

// Section s of the type; a row r of cut i on section s; entry b of cut i, kind and sub-kind.
inline void SetSection(int s, int type, float d2 = 0.4f, float d5 = 0.0f) {
    sbcom.sectionCount = std::max(sbcom.sectionCount, s);
    sbcom.section(s).sectionType() = static_cast<float>(type);
    sbcom.section(s).dim(2) = d2;
    sbcom.section(s).dim(5) = d5;
}
inline void SetCut(int i, int firstRow, int rows, int section) {
    sbcom.cutCount = std::max(sbcom.cutCount, i);
    sbcom.firstRow[i - 1] = firstRow;
    sbcom.cutRowCount[i - 1] = rows;
    for (int r = firstRow; r < firstRow + rows; ++r) {
        sbcom.rowCount = std::max(sbcom.rowCount, r);
        sbcom.row(r).R(1) = static_cast<float>(section);
    }
}
inline void AddEntry(int cut, int kind, int sub = 0) {
    ReinforcementEntry& e = sbcom.entry(++sbcom.entryCount);
    e.B(1) = static_cast<float>(cut);
    e.B(2) = static_cast<float>(kind);
    e.B(15) = static_cast<float>(sub);
}

class ResultFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&sbcom, 0, sizeof sbcom);
        ResetResults();
    }
};
