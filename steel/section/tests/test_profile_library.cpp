// The profile library reader on the suite's library file and on small libraries of the test:
// the series index, the series of a record, a record on a series header, a profile beyond the
// last record, and the copy of a profile into the profile table.
#include "section_fixture.h"

#include "runtime/fixed_text.h"
#include "runtime/program_end.h"
#include "runtime/units.h"
#include "steel/section/profile_library.h"

#include <vector>

class ProfileLibrary : public SectionFixture {
protected:
    static constexpr int kLibrary = 35;

    void OpenLibrary(const fs::path& file) {
        rt::OpenOptions o;
        o.status = rt::OpenStatus::Old;
        o.form = rt::Form::Unformatted;
        o.access = rt::Access::Direct;
        o.recordLength = 128;
        ASSERT_EQ(rt::open_unit(kLibrary, file.string(), o), 0);
    }

    // A library of the given series: (name, shape code, number of profiles); profile j of a series
    // has b = j / 10 and s = j / 100.
    void WriteLibrary(const fs::path& file,
                      const std::vector<std::tuple<std::string, int, int>>& series) {
        std::vector<std::string> records(2, std::string(128, '\0'));
        int next = 3;
        for (std::size_t i = 0; i < series.size(); ++i) {
            const auto& [name, shape, count] = series[i];
            std::string& index = records[i < 32 ? 0 : 1];
            const std::size_t at = 4 * (i % 32);
            index[at] = static_cast<char>(next);
            index[at + 2] = static_cast<char>(count);
            std::string header(128, '\0');
            header.replace(0, 10, rt::fixed(name, 10));
            header[14] = static_cast<char>(shape);
            records.push_back(header);
            for (int j = 1; j <= count; ++j) {
                std::string r(128, '\0');
                r.replace(0, 16, rt::fixed(name + " " + std::to_string(j), 16));
                const float b = static_cast<float>(j) / 10, s = static_cast<float>(j) / 100;
                std::memcpy(&r[16 + 4 * 12], &b, 4);
                std::memcpy(&r[16 + 4 * 14], &s, 4);
                records.push_back(r);
            }
            next += 1 + count;
        }
        std::string bytes;
        for (const std::string& r : records) bytes += r;
        WriteFile(file, bytes);
    }
};

TEST_F(ProfileLibrary, SeriesIndexOfTheSuiteLibrary) {
    OpenLibrary(fs::path(KORVANE_SOURCE_DIR) / "data/profiles/qwerte_n.bib");
    Pr_lese(kLibrary);
    ASSERT_EQ(prnam.count, 3);
    EXPECT_EQ(std::string(prnam.names[0], 10), "IPE       ");
    EXPECT_EQ(std::string(prnam.names[2], 10), "HEB       ");
    EXPECT_EQ(prnam.first[1], 22);
    EXPECT_EQ(prnam.records[1], 24);

    // IPE 300 is the eleventh profile of the first series.
    std::string name;
    ReadLibraryProfileName(name, 16, 14, kLibrary);
    EXPECT_EQ(name, "IPE 300         ");
    float values[28] = {};
    ReadLibraryProfileValues(14, kLibrary, values);
    EXPECT_NEAR(values[0], 0.005381f, 1e-7);  // A
    EXPECT_NEAR(values[13], 0.3f, 1e-7);      // h
    EXPECT_NEAR(values[14], 0.0071f, 1e-7);   // s
    EXPECT_EQ(SeriesTypeWord(14, kLibrary, 3), 1);
    SeriesNameOfRecord(name, 10, 53, kLibrary);
    EXPECT_EQ(name, "HEB       ");

    CopyProfileToTable(53, kLibrary, 36, 4);
    vmx::profil = Profil{};
    Pr_tmp(36, 2, 4);
    EXPECT_EQ(std::string(vmx::profil.name, 16), "HEB 200         ");
    EXPECT_EQ(std::string(vmx::profil.seriesName, 10), "HEB       ");
    EXPECT_EQ(vmx::profil.shape(), 1);
    EXPECT_NEAR(vmx::profil.value(13), 0.2f, 1e-7);
    EXPECT_NEAR(vmx::profil.value(11), 0.1f, 1e-7);
}

TEST_F(ProfileLibrary, AProfileBeyondTheLibraryEndsTheProgram) {
    OpenLibrary(fs::path(KORVANE_SOURCE_DIR) / "data/profiles/qwerte_n.bib");
    Pr_lese(kLibrary);
    // Record 72, after HEB 1000, belongs to no series and is not in the file.
    EXPECT_EQ(SeriesTypeWord(72, kLibrary, 3), 0);
    std::string name;
    EXPECT_THROW(ReadLibraryProfileName(name, 16, 72, kLibrary), rt::ProgramEnded);
}

TEST_F(ProfileLibrary, UnknownShapesAreSkippedWithoutAGap) {
    WriteLibrary(work / "lib.bib",
                 {{"ROHR", 4, 2}, {"SONDER", 0, 1}, {"ANDERE", 8, 1}, {"Z", 7, 3}});
    OpenLibrary(work / "lib.bib");
    Pr_lese(kLibrary);
    ASSERT_EQ(prnam.count, 2);
    EXPECT_EQ(std::string(prnam.names[0], 10), "ROHR      ");
    EXPECT_EQ(std::string(prnam.names[1], 10), "Z         ");
    EXPECT_EQ(prnam.first[1], 10);
    // A record on a series header belongs to no series.
    EXPECT_EQ(SeriesTypeWord(3, kLibrary, 3), 0);
    std::string name;
    SeriesNameOfRecord(name, 10, 10, kLibrary);
    EXPECT_EQ(name, std::string(10, ' '));
    EXPECT_EQ(SeriesTypeWord(4, kLibrary, 3), 4);
    // A record of a skipped series belongs to none either.
    EXPECT_EQ(SeriesTypeWord(7, kLibrary, 3), 0);
    // The Z section's horizontal reference distance becomes b - s/2 in the table.
    CopyProfileToTable(12, kLibrary, 36, 1);
    Pr_tmp(36, 2, 1);
    EXPECT_EQ(vmx::profil.shape(), 7);
    EXPECT_NEAR(vmx::profil.value(11), 0.2f - 0.01f, 1e-7);
}

TEST_F(ProfileLibrary, EmptyIndex) {
    WriteLibrary(work / "empty.bib", {});
    OpenLibrary(work / "empty.bib");
    prnam.count = 5;
    Pr_lese(kLibrary);
    EXPECT_EQ(prnam.count, 0);
}
