// rc-keyed and rc-calc on a keyed test-data file of the tests' data folder, and the result file
// ARB8 read into a record store that the test looks its elements up in.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "runtime/units.h"

struct KeyedRun {
    static constexpr int kCells = 32767;
    std::vector<float> cells = std::vector<float>(kCells, 0.0f);
    float descriptor[kZeidEntries] = {};

    // Calculates the data file `name` (in the tests' data folder) and loads its ARB8.
    void Calculate(const std::string& name) {
        namespace fs = std::filesystem;
        const fs::path dir = fs::temp_directory_path() / ("keyed_run_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string bin = KORVANE_BIN_DIR;
        const std::string data = std::string(KORVANE_TEST_DIR) + "/data/" + name;
        const std::string keyed = bin + "/rc-keyed " + data + " " + (dir / "ARB1").string();
        ASSERT_EQ(std::system(keyed.c_str()), 0) << keyed;
        const std::string calc = bin + "/rc-calc " + dir.string() + " > /dev/null";
        ASSERT_EQ(std::system(calc.c_str()), 0) << calc;
        rt::OpenOptions o;
        o.status = rt::OpenStatus::Old;
        o.form = rt::Form::Unformatted;
        ASSERT_EQ(rt::open_unit(1, (dir / "ARB8").string(), o), rt::kIoOk);
        int st = 0, used = 0;
        Tbinit(kCells, cells.data(), 0, descriptor, st, used);
        Datget(kCells, cells.data(), 0, descriptor, st, used, 1);
        rt::close_unit(1);
        fs::remove_all(dir);
    }

    // The words of the first element with the key from element `from` on, or nullptr; `next`
    // is where the search goes on.
    const float* Find(std::initializer_list<int> k, int from = 0, int* next = nullptr) {
        int key[8];
        int i = 0;
        for (int v : k) key[i++] = v;
        int P = 0, data = 0, ilen = 0, count = 0, high = 0, after = 0, st = 0;
        Esinft(kCells, cells.data(), 0, descriptor, 0, 0, 8, key, 0, from, P, data, ilen, count,
               high, after, st);
        if (next != nullptr) *next = after;
        return P == 0 ? nullptr : cells.data() + data - 1;
    }
};
