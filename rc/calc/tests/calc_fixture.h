// Shared helpers of the calculation tests: a temporary work folder, ARB1 built from keyed test
// data, and the elements of a store file read back in order.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "lib/project/record_store.h"
#include "rc/calc/keyed_reader.h"
#include "rc/calc/work_array.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

namespace calctest {

inline std::string DataFile(const std::string& name) {
    return std::string(KORVANE_TEST_DIR) + "/data/" + name;
}

// A work folder of its own for each test; the test runs inside it.
class WorkFolder : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        char tmpl[] = "/tmp/rc-calc-test-XXXXXX";
        dir_ = mkdtemp(tmpl);
        std::filesystem::current_path(dir_);
        rt::set_end_program_throws(true);
    }
    void TearDown() override {
        rt::close_all_units();
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
    std::filesystem::path dir_, old_;
};

struct Element {
    std::vector<int> key;
    std::vector<float> words;  // entry 1
};

// Writes the work array's used part as a store file.
inline void WriteStore(const std::string& name, const std::vector<float>& A, const float* D) {
    rt::OpenOptions o;
    o.form = rt::Form::Unformatted;
    ASSERT_EQ(rt::open_unit(1, name, o), rt::kIoOk);
    int st = 0;
    Datput(int(A.size()), A.data(), 0, D, st, 0, 1);
    rt::close_unit(1);
    ASSERT_EQ(st, 0);
}

// ARB1 of a keyed file; change may add to or alter the array before it is written.
inline void WriteArb1(const std::string& keyed,
                      const std::function<void(std::vector<float>&, float*)>& change = {}) {
    static KeyedData data;
    data = KeyedData{};
    Readat(DataFile(keyed), data);
    Readf(DataFile(keyed), data);
    Readfe(DataFile(keyed), data);
    std::vector<float> A(kWorkCells, 0.0f);
    float D[20];
    int st = 0, U = 0;
    Tbinit(kWorkCells, A.data(), 0, D, st, U);
    Wridat(kWorkCells, A.data(), D, data, st);
    ASSERT_EQ(st, 0);
    if (change) change(A, D);
    WriteStore("ARB1", A, D);
}

// The elements of an array in order, entry 1 of each.
inline std::vector<Element> Elements(const float* A, const float* D) {
    std::vector<Element> out;
    for (int from = 1;;) {
        int key[kKeyChars] = {-1, -1, -1, -1, -1, -1, -1, -1};
        int P = 0, data, ilen, cnt, high, next = 0, st = 0;
        Esinft(kWorkCells, A, 0, D, 1, int(D[6]), kKeyChars, key, 1, from, P, data, ilen, cnt, high,
               next, st);
        if (P == 0 || st != 0) break;
        Element e{std::vector<int>(key, key + kKeyChars), std::vector<float>(kMaxEntryWords)};
        int keyLen = kKeyChars, k2[kKeyChars], K, c2, h2, chars, word = 0, pos;
        Eginft(kWorkCells, A, D, P, keyLen, k2, 1, pos, word, chars, e.words.data(), kMaxEntryWords,
               K, c2, h2, st);
        e.words.resize(st == 0 ? size_t(word) : 0);
        out.push_back(e);
        from = next;
        if (next > int(D[6])) break;
    }
    return out;
}

// The elements of a store file.
inline std::vector<Element> StoreElements(const std::string& name) {
    static std::vector<float> A(kWorkCells);
    static float D[20];
    int st = 0, U = 0;
    Tbinit(kWorkCells, A.data(), 0, D, st, U);
    rt::OpenOptions o;
    o.status = rt::OpenStatus::Old;
    o.form = rt::Form::Unformatted;
    if (rt::open_unit(1, name, o) != rt::kIoOk) return {};
    Datget(kWorkCells, A.data(), 0, D, st, U, 1);
    rt::close_unit(1);
    return Elements(A.data(), D);
}

// The lines of a text file.
inline std::vector<std::string> Lines(const std::string& name) {
    std::vector<std::string> out;
    rt::OpenOptions o;
    o.status = rt::OpenStatus::Old;
    if (rt::open_unit(9, name, o) != rt::kIoOk) return out;
    std::string line;
    while (rt::read_line(9, line) == rt::kIoOk) out.push_back(line);
    rt::close_unit(9);
    return out;
}

}  // namespace calctest
