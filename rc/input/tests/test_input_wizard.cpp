// The wizard's size limit of the packed input record, the defaults of a new position with the
// option word of "VRAKO1.DFT", and the defaults file's layout as the store button writes it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/project/allgpf.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/project/comfilgr.h"
#include "lib/project/commal.h"
#include "rc/input/defaults_file.h"
#include "rc/input/input_wizard.h"
#include "rc/section/sbcom.h"
#include "runtime/file_names.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

namespace fs = std::filesystem;

namespace {

TEST(InputWizard, PackedRecordSizeLimit) {
    sbcom = Sbcom{};
    // The largest position: 9 sections, 45 rows, 9 cuts, 50 entries.
    sbcom.sectionCount = 9;
    sbcom.rowCount = 45;
    sbcom.cutCount = 9;
    sbcom.entryCount = 50;
    EXPECT_EQ(PackedRecordWords(), 2740);
    EXPECT_GT(PackedRecordWords(), kMaxPackedWords);
    // Exactly at the limit, and one word above it.
    sbcom.cutCount = 7;
    sbcom.entryCount = 7;
    EXPECT_EQ(PackedRecordWords(), kMaxPackedWords);
    sbcom.sectionCount = 8;
    sbcom.cutCount = 4;
    sbcom.entryCount = 16;
    EXPECT_EQ(PackedRecordWords(), kMaxPackedWords + 1);
    sbcom = Sbcom{};
    EXPECT_EQ(PackedRecordWords(), 59);
}

class DefaultsFile : public ::testing::Test {
protected:
    fs::path root, work;

    void SetUp() override {
        root = fs::temp_directory_path() /
               ("korvane-vrako1-defaults-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        work = root / "c" / "KORVANE" / "VRAKO";
        fs::create_directories(work);
        rt::set_drive_map({{'C', root / "c"}});
        rt::set_end_program_throws(true);
        ResetAllgpf();
        const std::string entry = "C:\\KORVANE\\VRAKO\\";
        std::memset(allgpf.pathText[3], ' ', 80);
        std::memcpy(allgpf.pathText[3], entry.data(), entry.size());
        allgpf.pathLength[3] = static_cast<std::int16_t>(entry.size());
        for (int k = 0; k < 10; ++k) comfilgr.folder[k] = k + 1;
        commal.unitWork = 7;
    }
    void TearDown() override {
        rt::close_all_units();
        rt::set_end_program_throws(false);
        rt::clear_drive_map();
        fs::remove_all(root);
    }
    std::string Bytes(const char* file = "VRAKO1.DFT") {
        std::ifstream in(work / file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(DefaultsFile, StoredWordIsTheOnlyRecord) {
    WriteDefaultOptionWord(0x12345678);
    WriteDefaultOptionWord(270450180);  // a second store replaces the first
    EXPECT_EQ(Bytes(), std::string("\x4b\x04\x04\xbe\x1e\x10\x04\x82", 8));
    std::int32_t word = 0;
    ReadDefaultOptionWord(word);
    EXPECT_EQ(word, 270450180);
}

TEST_F(DefaultsFile, NewPositionStartsWithTheStoredWordAndTheDefaults) {
    WriteDefaultOptionWord(40578);
    // What the last position left in memory.
    sbcom = Sbcom{};
    sbcom.optionWord = 7;
    sbcom.concreteGrade = 6;
    sbcom.sectionCount = 4;
    sbcom.rowCount = 12;
    sbcom.cutCount = 3;
    sbcom.entryCount = 9;
    sbcom.forceUnit = 0;
    sbcom.forceFactor = 1000.0f;
    sbcom.lengthUnit = 2;
    sbcom.unitFactor = 1.0f;
    sbcom.torsionEdgeDistance = -5.0f;

    Sbcini();

    EXPECT_EQ(sbcom.optionWord, 40578);
    EXPECT_EQ(std::string(sbcom.maskFileNames[0], 12), "SB.MSK      ");
    EXPECT_EQ(std::string(sbcom.maskFileNames[1], 12), "SBTXT.MSK   ");
    EXPECT_EQ(std::string(sbcom.maskFileNames[2], 12), "SBERR.MSK   ");
    EXPECT_EQ(sbcom.concreteGrade, 2);
    EXPECT_EQ(sbcom.steelCode[0], 2);
    EXPECT_EQ(sbcom.steelCode[1], 3);
    EXPECT_EQ(sbcom.steelCode[2], 3);
    EXPECT_EQ(sbcom.lengthUnit, 1);
    EXPECT_FLOAT_EQ(sbcom.unitFactor, 0.01f);
    EXPECT_EQ(sbcom.sectionCount, 0);
    EXPECT_EQ(sbcom.rowCount, 0);
    EXPECT_EQ(sbcom.cutCount, 0);
    EXPECT_EQ(sbcom.entryCount, 0);
    EXPECT_EQ(sbcom.forceUnit, 1);
    EXPECT_FLOAT_EQ(sbcom.forceFactor, 1.0f);
    EXPECT_EQ(sbcom.safetyFactorSet, 1);
    EXPECT_EQ(sbcom.centroidReference, 1);
    EXPECT_EQ(sbcom.checkInsideOnExit, 1);
    EXPECT_FLOAT_EQ(sbcom.row(1).R(11), 1.0f);
    EXPECT_EQ(sbcom.firstRow[0], 1);
    EXPECT_FLOAT_EQ(sbcom.torsionEdgeDistance, 3.0f);
}

TEST_F(DefaultsFile, MissingFileEndsTheProgram) { EXPECT_THROW(Sbcini(), rt::ProgramEnded); }

// F11 on an input too large for the work file: the user hears and sees message 122 and the
// position is not saved (nothing of the save runs: here it would end the program, for the
// folder holds no plan), so the position's stored input stays as it was.
TEST_F(DefaultsFile, IntermediateSaveOfAnInputTooLargeSavesNothing) {
    sbcom = Sbcom{};
    sbcom.sectionCount = 9;
    sbcom.rowCount = 45;
    sbcom.cutCount = 9;
    sbcom.entryCount = 50;  // 2740 words, above the 2048 of the work file
    std::ofstream(work / "ARB1", std::ios::binary) << "stored";
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(vrako1::Ippa());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find('\a'), std::string::npos);
    EXPECT_EQ(Bytes("ARB1"), "stored");
    EXPECT_EQ(kor_mqw.saveInProgress, 0);
    sbcom = Sbcom{};
}

}  // namespace
