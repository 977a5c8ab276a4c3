// A work folder for the listing tests: the listing text file, the settings of the drawing page,
// a project data folder on path-table entry 2 for the picture files, and a listing file open on
// the print unit. Listing() closes it and returns its lines.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "lib/maskui/tests/plot_fixture.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/comdru.h"
#include "lib/project/listing_control.h"
#include "lib/project/path_table.h"
#include "rc/section/tests/section_fixture.h"
#include "runtime/units.h"

class ListingFixture : public PlotFixture {
protected:
    static constexpr int kPrintUnit = 10;
    fs::path data;

    void SetUp() override {
        PlotFixture::SetUp();
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data/masks/sbtxt.msk", work / "SBTXT.MSK",
                      fs::copy_options::overwrite_existing);
        data = root / "c" / "KORVANE" / "p1w";
        const std::string entry = "C:\\KORVANE\\p1w\\";
        char text[80];
        std::memset(text, ' ', sizeof text);
        std::memcpy(text, entry.data(), entry.size());
        SetPathEntry(2, static_cast<int>(entry.size()), text, 80);
        compos.number = 7;
        commal.actionState = 5;
        ResetListingRun();
        rt::OpenOptions o;
        o.status = rt::OpenStatus::Unknown;
        ASSERT_EQ(rt::open_unit(kPrintUnit, (work / "LISTE").string(), o), rt::kIoOk);
        comdru.printUnit = kPrintUnit;
        ClearPosition();
    }

    std::string Listing() {
        rt::close_unit(kPrintUnit);
        return ReadFile(work / "LISTE");
    }

    // Compares with the expected file of the test data; a differing text is kept beside the
    // build for a look.
    static void ExpectFile(const std::string& actual, const std::string& expectedName) {
        const fs::path expected = fs::path(KORVANE_TEST_DIR) / "data" / expectedName;
        const std::string want = ReadFile(expected);
        if (actual != want) {
            std::ofstream(fs::temp_directory_path() / (expectedName + ".actual"), std::ios::binary)
                << actual;
        }
        EXPECT_EQ(actual, want) << "differs from " << expected;
    }
};
