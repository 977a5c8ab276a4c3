// The load-transfer data files written and read back: a position's bind file (64-byte entries
// with their source references) and its load-result file (supports, loads and the reaction
// components with names, codes and values), each whole and unchanged through the file, and
// damaged files refused as damaged instead of read in part.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/loadtransfer/load_data.h"

namespace {

namespace fs = std::filesystem;

class LoadTransferFiles : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("loadtransfer_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string File(const std::string& name) const { return (folder_ / name).string(); }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void Write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Only the named file is left in the folder: no half-written file beside it.
    void ExpectOnlyFile(const std::string& name) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{name});
    }

    fs::path folder_;
};

// Entry e: every byte value from 0 upward, so that zeros, blanks and bytes above 127 all occur.
std::vector<unsigned char> Record(int e) {
    std::vector<unsigned char> r(kBindRecordSize);
    for (int i = 0; i < kBindRecordSize; ++i) r[i] = static_cast<unsigned char>(e * 64 + i * 3);
    return r;
}

TEST_F(LoadTransferFiles, BindFileRoundTrip) {
    const std::string file = File("dat0001.bnd");
    // References in the system's 850 text ("\x81" is u-umlaut), one of the greatest length.
    const std::string references[] = {"C:\\PROJ\\DATA\\dat0002", "..\\ANDERES\\St\x81tze 4",
                                      std::string(kBindReferenceSize - 1, 'R'), ""};
    int count = 4;
    ASSERT_EQ(InitBindData(file.c_str(), 0, count), 0);
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(SetIBindStructData(e, Record(e).data()), 0);
        EXPECT_EQ(SetIPathName(e, references[e].c_str()), 0);
    }
    EXPECT_EQ(SetIBindStructData(4, Record(0).data()), -2);  // beyond the prepared entries
    ASSERT_EQ(LoadBindSerializeData(0), 0);
    LoadBindFree();
    ExpectOnlyFile("dat0001.bnd");

    count = -1;
    ASSERT_EQ(InitBindData(file.c_str(), 1, count), 0);
    EXPECT_EQ(count, 4);
    ASSERT_EQ(LoadBindSerializeData(1), 0);
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(e);
        std::vector<unsigned char> record(kBindRecordSize);
        ASSERT_EQ(GetIBindStructData(e, record.data()), 0);
        EXPECT_EQ(record, Record(e));
        std::vector<char> text(kBindReferenceSize);
        ASSERT_EQ(GetIPathName(e, text.data()), 0);
        EXPECT_EQ(std::string(text.data()), references[e]);
    }
    std::vector<unsigned char> record(kBindRecordSize);
    EXPECT_EQ(GetIBindStructData(4, record.data()), -2);
    EXPECT_EQ(GetIBindStructData(-1, record.data()), -2);
    LoadBindFree();

    // Written again from what was read, the file is the same to the byte.
    const std::string first = Read(file);
    count = 4;
    ASSERT_EQ(InitBindData(file.c_str(), 0, count), 0);
    for (int e = 0; e < 4; ++e) {
        SetIBindStructData(e, Record(e).data());
        SetIPathName(e, references[e].c_str());
    }
    ASSERT_EQ(LoadBindSerializeData(0), 0);
    LoadBindFree();
    EXPECT_EQ(Read(file), first);
}

TEST_F(LoadTransferFiles, MissingOrEmptyBindFileHasNoEntries) {
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        const std::string file = File("dat0003.bnd");
        if (empty) Write(file, "");
        int count = 7;
        ASSERT_EQ(InitBindData(file.c_str(), 1, count), 0);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(LoadBindSerializeData(1), 0);
        unsigned char record[kBindRecordSize];
        EXPECT_EQ(GetIBindStructData(0, record), -2);
        LoadBindFree();
    }
}

TEST_F(LoadTransferFiles, DamagedBindFilesAreRefused) {
    const std::string good = std::string(kBindRecordSize * 2, 'a');
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"fewer entries than the heading", "KORVANE BIND DATA 1 2\r\nE " + good + " 41\r\n"},
        {"more entries than the heading", "KORVANE BIND DATA 1 0\r\nE " + good + " 41\r\n"},
        {"short record", "KORVANE BIND DATA 1 1\r\nE " + good.substr(2) + " 41\r\n"},
        {"odd hex digit", "KORVANE BIND DATA 1 1\r\nE " + good.substr(1) + "z 41\r\n"},
        {"another version", "KORVANE BIND DATA 2 1\r\nE " + good + " 41\r\n"},
        {"no heading", "E " + good + " 41\r\n"},
        {"unknown line", "KORVANE BIND DATA 1 1\r\nX " + good + " 41\r\n"},
    };
    // A count the file has no lines for is not handed on: the caller sets room aside for it.
    for (const char* heading : {"KORVANE BIND DATA 1 2000000000\r\n", "KORVANE BIND DATA 1 3\r\n"}) {
        SCOPED_TRACE(heading);
        const std::string file = File("dat0006.bnd");
        Write(file, std::string(heading) + "E " + good + " 41\r\n");
        int count = 0;
        ASSERT_EQ(InitBindData(file.c_str(), 1, count), 0);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(LoadBindSerializeData(1), -3);
        LoadBindFree();
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = File("dat0004.bnd");
        Write(file, c.text);
        int count = 0;
        ASSERT_EQ(InitBindData(file.c_str(), 1, count), 0);
        EXPECT_EQ(LoadBindSerializeData(1), -3);
        unsigned char record[kBindRecordSize];
        EXPECT_EQ(GetIBindStructData(0, record), -2);  // nothing of it was taken
        LoadBindFree();
    }
}

TEST_F(LoadTransferFiles, LoadResultFileRoundTrip) {
    const std::string file = File("dat0002.erg");
    int handle = 0;
    ASSERT_EQ(LoadAllocData(1, 2, 2, handle), 0);
    ASSERT_NE(handle, 0);
    EXPECT_EQ(LoadSetSupportName(0, "Auflager A", handle), 0);
    EXPECT_EQ(LoadSetSupportName(1, "St\x81tze 12 mit langem Namen", handle), 0);
    EXPECT_EQ(LoadSetLoadName(0, "g", handle), 0);
    EXPECT_EQ(LoadSetLoadName(1, "", handle), 0);
    EXPECT_EQ(LoadSetSupportName(2, "none", handle), -2);
    // Reactions of support 0 under both loads and of support 1 under load 1; support 1 under
    // load 0 has none.
    const struct {
        int support, load, index, code;
        const char* name;
        double value;
    } components[] = {
        {0, 0, 0, 1, "Fx", 0.1},
        {0, 0, 1, 3, "Fz", -123456.789},
        {0, 0, 2, 5, "My", 1.0 / 3},
        {0, 1, 0, 3, "Fz", -1e-300},
        {1, 1, 0, 4, "Mx", 1.7976931348623157e308},
        {1, 1, 1, 3, "", 0.0},
    };
    EXPECT_EQ(LoadAllocReaction(0, 0, 3, handle), 0);
    EXPECT_EQ(LoadAllocReaction(0, 1, 1, handle), 0);
    EXPECT_EQ(LoadAllocReaction(1, 1, 2, handle), 0);
    for (const auto& c : components) {
        EXPECT_EQ(LoadSetReactionName(c.support, c.load, c.index, c.code, c.name, handle), 0);
        EXPECT_EQ(LoadSetReactionValue(c.support, c.load, c.index, c.value, handle), 0);
    }
    EXPECT_EQ(LoadSetReactionValue(1, 0, 0, 1.0, handle), -2);  // not allocated
    ASSERT_EQ(LoadSerializeData(0, file.c_str(), handle), 0);
    LoadFreeData(handle);
    ExpectOnlyFile("dat0002.erg");

    int read = 0;
    ASSERT_EQ(LoadSerializeData(1, file.c_str(), read), 0);
    ASSERT_NE(read, 0);
    char name[17];
    EXPECT_EQ(LoadGetSupportName(0, name, read), 10);
    EXPECT_STREQ(name, "Auflager A");
    // Names are handed out up to 16 characters.
    EXPECT_EQ(LoadGetSupportName(1, name, read), 16);
    EXPECT_STREQ(name, "St\x81tze 12 mit la");
    EXPECT_EQ(LoadGetLoadName(0, name, read), 1);
    EXPECT_EQ(LoadGetLoadName(1, name, read), 0);
    EXPECT_EQ(LoadGetLoadName(2, name, read), -2);
    for (const auto& c : components) {
        SCOPED_TRACE(std::to_string(c.support) + "/" + std::to_string(c.load) + "/" +
                     std::to_string(c.index));
        double value = -1;
        ASSERT_EQ(LoadGetReactionValue(c.support, c.load, c.index, value, read), 0);
        EXPECT_EQ(value, c.value);  // every digit survives
        int unit = 0;
        EXPECT_EQ(LoadGetReactionName(c.support, c.load, c.index, unit, name, read),
                  static_cast<int>(std::strlen(c.name)));
        EXPECT_STREQ(name, c.name);
        EXPECT_EQ(unit, c.code >= 4 ? 2 : 1);  // moments in kNm, forces in kN
    }
    double value = 0;
    EXPECT_EQ(LoadGetReactionValue(1, 0, 0, value, read), -2);
    EXPECT_EQ(LoadGetReactionValue(0, 0, 3, value, read), -2);

    // Written again from the record read, the file is the same to the byte.
    const std::string first = Read(file);
    ASSERT_EQ(LoadSerializeData(0, file.c_str(), read), 0);
    EXPECT_EQ(Read(file), first);
    LoadFreeData(read);
    EXPECT_EQ(LoadGetReactionValue(0, 0, 0, value, read), -1);  // freed
}

TEST_F(LoadTransferFiles, MissingLoadResultFileMeansNoResults) {
    int handle = 99;
    EXPECT_EQ(LoadSerializeData(1, File("dat0009.erg").c_str(), handle), 0);
    EXPECT_EQ(handle, 0);
}

TEST_F(LoadTransferFiles, DamagedLoadResultFilesAreRefused) {
    const std::string head = "KORVANE LOAD RESULTS 1 1 1 1\r\n";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another version", "KORVANE LOAD RESULTS 2 1 1 1\r\n"},
        {"negative supports", "KORVANE LOAD RESULTS 1 1 -1 1\r\n"},
        {"support beyond the count", head + "S 1 41 \r\n"},
        {"component of no reaction", head + "C 0 0 0 3 1.5 46 \r\n"},
        {"component beyond its reaction", head + "R 0 0 1\r\nC 0 0 1 3 1.5 46 \r\n"},
        {"value that is no number", head + "R 0 0 1\r\nC 0 0 0 3 1.5x 46 \r\n"},
        {"name of odd hex", head + "R 0 0 1\r\nC 0 0 0 3 1.5 4 \r\n"},
        {"unknown line", head + "Q 0\r\n"},
        // Counts that the file cannot hold: every support and load has its line, every
        // component its own, so these are refused before room is set aside for them.
        {"20,000 supports x 20,000 loads in 38 bytes", "KORVANE LOAD RESULTS 1 1 20000 20000\r\n"},
        {"supports without their lines", "KORVANE LOAD RESULTS 1 1 3 1\r\nS 0 41 \r\nL 0 46 \r\n"},
        {"more components than lines",
         head + "S 0 41 \r\nL 0 46 \r\nR 0 0 1000\r\nC 0 0 0 3 1.5 46 \r\n"},
        {"claims that add up beyond the file",
         "KORVANE LOAD RESULTS 1 1 1 2\r\nS 0 41 \r\nL 0 46 \r\nL 1 46 \r\nR 0 0 3\r\n"
         "R 0 1 3\r\nC 0 0 0 3 1.5 46 \r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = File("dat0005.erg");
        Write(file, c.text);
        int handle = 99;
        EXPECT_EQ(LoadSerializeData(1, file.c_str(), handle), -3);
        EXPECT_EQ(handle, 0);
    }
}

}  // namespace
