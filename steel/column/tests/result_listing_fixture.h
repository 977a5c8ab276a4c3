// A work folder for the tests of the result listing: the listing texts of the result masks as
// "sstaus.msk", the result file of a kernel run on a kernel input text read into RARRAY, the input
// block set to the pinned HEB 200 (one action, one load case, listing units kN and m) and the
// output list open on its unit; Listing() gives the lines written, trailing blanks cut.
#pragma once

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "lib/project/comdru.h"
#include "lib/maskui/tests/plot_fixture.h"
#include "runtime/units.h"
#include "steel/column/kernel/kernel.h"
#include "steel/column/rarray.h"
#include "steel/column/sstein.h"

class ResultListingFixture : public PlotFixture {
protected:
    static constexpr int kPrintUnit = 10;

    void SetUp() override {
        PlotFixture::SetUp();
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data/masks/sstaus.msk", work / "sstaus.msk",
                      fs::copy_options::overwrite_existing);
        ResetSstein();
        sstaus = Sstaus{};
        // The pinned HEB 200 of the kernel input text: L = 4 m, action 1 (G, 500 kN axial at the
        // head), load case 1 "G1"; head free axially and in rotation, foot free in rotation.
        sstein.IW(2) = 1;
        sstein.IW(4) = 1;
        sstein.RW(6) = 1;
        sstein.RW(8) = 1;
        sstein.RW(1) = 210000;
        sstein.RW(2) = 240;
        sstein.RW(7) = 4;
        sstein.IW(9) = 1;
        sstein.IW(16) =
            (1 << 0) | (1 << 3) | (1 << 4) | (1 << 8) | (1 << 9) | (1 << 11) | (1 << 13);
        sstein.IW(44) = 1;
        sstein.IW(45) = 1;
        sstein.action(1).number = 1;
        sstein.action(1).code[0] = 'G';
        sstein.loadCase(1).code[0] = 'G';
        sstein.loadCase(1).code[1] = '1';
        sstein.loadCase(1).mask = 1;
        SetLoad(1, 1, 'X', 0, 0, 500, 0, 0);
        rt::OpenOptions o;
        o.status = rt::OpenStatus::Unknown;
        ASSERT_EQ(rt::open_unit(kPrintUnit, (work / "LISTE").string(), o), rt::kIoOk);
        comdru.printUnit = kPrintUnit;
    }

    void TearDown() override {
        ReleaseRarray();
        PlotFixture::TearDown();
    }

    static void SetLoad(int s, int action, char direction, float a, float l, float axial,
                        float transverse, float fourth) {
        SstLoads& q = sstein.loads;
        q.action[s] = action;
        q.direction[s] = direction;
        q.a[s] = a;
        q.l[s] = l;
        q.axialForce[s] = axial;
        q.transverseForce[s] = transverse;
        q.fourth[s] = fourth;
    }

    static std::string KernelText(const std::string& name) {
        return ReadFile(fs::path(KORVANE_SOURCE_DIR) / "steel/column/kernel/tests/data" / name);
    }

    // Runs the kernel on the text in the work folder and reads its result file into RARRAY.
    void Calculate(const std::string& text) {
        WriteFile(work / "ARB1", text);
        RunColumnCalculation();
        ASSERT_EQ(LoadRarray((work / "arb8").string()), 0);
    }

    // Byte offset d's block as a word offset and the word there, for setting up result words.
    static void SetReal(int32_t k, float v) {
        std::memcpy(&RARRAY.at(static_cast<std::size_t>(k - 1)), &v, 4);
    }
    static void SetWord(int32_t k, int32_t v) { RARRAY.at(static_cast<std::size_t>(k - 1)) = v; }

    std::vector<std::string> Listing() {
        rt::close_unit(kPrintUnit);
        std::vector<std::string> lines;
        std::istringstream in(ReadFile(work / "LISTE"));
        for (std::string l; std::getline(in, l);) {
            while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
            lines.push_back(l);
        }
        return lines;
    }

    // The lines of text written (no control lines, no empty lines).
    std::vector<std::string> TextLines() {
        std::vector<std::string> out;
        for (const auto& l : Listing())
            if (!l.empty() && l[0] != '\\') out.push_back(l);
        return out;
    }

    static std::string Join(const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }
};
