// The table of bound loads in the position's bind file, transferred loads read from the source
// position's load results, marks and the dialog text, and the tree test of bound positions.
#include "lib/project/tests/position_fixture.h"

#include <cmath>

#include "lib/project/load_bindings.h"
#include "lib/project/loadcomm.h"
#include "lib/projectui/transferred_loads.h"
#include "platform/loadtransfer/load_data.h"

namespace {

std::vector<std::pair<std::string, std::string>> boxes;
void Observe(const std::string& title, const std::string& text) { boxes.emplace_back(title, text); }

class LoadBindings : public PositionFixture {
protected:
    void SetUp() override {
        PositionFixture::SetUp();
        ResetLoadComm();
        boxes.clear();
        loadtransfer::SetMessageObserver(Observe);
        WritePlan({Record("Stuetze A", "K.731"), Record("Traeger B", "K.731"),
                   Record("Wand C", "K.731")});
        compos.number = 1;
    }
    void TearDown() override {
        ReleaseImportedLoadTable();
        loadtransfer::SetMessageObserver(nullptr);
        PositionFixture::TearDown();
    }

    // Binds entry (i, j, k) to a load of another position (or a typed value: load number < 0).
    static void Bind(int i, int j, int k, int loadNumber, const std::string& reference,
                     double factor = 1.0, double value = 0.0, int support = 0, int load = 0,
                     int component = 0) {
        const int at = loadComm.Index(i, j, k);
        ASSERT_GE(at, 0);
        LoadType& e = loadComm.entries[static_cast<std::size_t>(at)];
        e.loadNumber = loadNumber;
        e.factor = factor;
        e.value = value;
        e.support = support;
        e.load = load;
        e.component = component;
        LoadReference& r = loadComm.references[static_cast<std::size_t>(at)];
        r.fill(' ');
        std::memcpy(r.data(), reference.data(), reference.size());
        r[reference.size()] = '\0';
    }

    // The load results of position p as the column writes them: one support, two loads, the
    // reactions N and M of each load.
    void WriteResults(int p, double n0, double m1) {
        int handle = 0;
        ASSERT_EQ(LoadAllocData(1, 1, 2, handle), 0);
        for (int load = 0; load < 2; ++load) {
            ASSERT_EQ(LoadAllocReaction(0, load, 2, handle), 0);
            ASSERT_EQ(LoadSetReactionName(0, load, 0, 1, "N", handle), 0);
            ASSERT_EQ(LoadSetReactionName(0, load, 1, 5, "My", handle), 0);
            ASSERT_EQ(LoadSetReactionValue(0, load, 0, load == 0 ? n0 : 0.0, handle), 0);
            ASSERT_EQ(LoadSetReactionValue(0, load, 1, load == 1 ? m1 : 0.0, handle), 0);
        }
        ASSERT_EQ(LoadSetSupportName(0, "Fuss", handle), 0);
        ASSERT_EQ(LoadSetLoadName(0, "1 - Eigengewicht", handle), 0);
        ASSERT_EQ(LoadSetLoadName(1, "2 - Wind", handle), 0);
        char name[16];
        std::snprintf(name, sizeof name, "dat%04d.017", p);
        ASSERT_EQ(LoadSerializeData(0, (data / name).c_str(), handle), 0);
        LoadFreeData(handle);
    }

    fs::path BindFile(int p) const {
        char name[16];
        std::snprintf(name, sizeof name, "dat%04d.016", p);
        return data / name;
    }
};

TEST_F(LoadBindings, ABindingIsWrittenOnSaveAndReadBack) {
    InitImportedLoadTable(1, 1, 19, 3);
    ASSERT_EQ(loadComm.entries.size(), 57u);
    EXPECT_FALSE(fs::exists(BindFile(1)));  // a missing bind file is an empty table
    Bind(1, 5, 2, 4, "dat0002", 1.5, 0.0, 0, 1, 1);
    Bind(1, 19, 3, -1, "", 2.0, 12.5);

    // The intermediate save writes the file and keeps the table for the next field edit.
    PositionBindData(3);
    EXPECT_TRUE(fs::exists(BindFile(1)));
    EXPECT_TRUE(loadComm.allocated);
    EXPECT_EQ(ImportedLoadNumber(1, 5, 2), 4);

    // Leaving the position unsaved releases it; reading again finds both entries in place.
    PositionBindData(2);
    EXPECT_FALSE(loadComm.allocated);
    InitImportedLoadTable(1, 1, 19, 3);
    EXPECT_EQ(ImportedLoadNumber(1, 5, 2), 4);
    EXPECT_EQ(ImportedLoadNumber(1, 19, 3), -1);
    EXPECT_EQ(ImportedLoadNumber(1, 5, 1), 0);
    const LoadType& e = loadComm.entries[static_cast<std::size_t>(loadComm.Index(1, 5, 2))];
    EXPECT_EQ(e.i, 1);
    EXPECT_EQ(e.j, 5);
    EXPECT_EQ(e.k, 2);
    EXPECT_EQ(e.load, 1);
    EXPECT_EQ(e.component, 1);
    EXPECT_DOUBLE_EQ(e.factor, 1.5);
    EXPECT_STREQ(loadComm.references[static_cast<std::size_t>(loadComm.Index(1, 5, 2))].data(),
                 "dat0002");
    EXPECT_TRUE(boxes.empty());

    // Clearing the entries and saving writes an empty bind data set.
    ClearImportedLoad(1, 5, 2);
    ClearImportedLoad(1, 19, 3);
    SaveImportedLoadTable(1);
    EXPECT_FALSE(loadComm.allocated);
    int count = -1;
    ASSERT_EQ(InitBindData(BindFile(1).c_str(), 1, count), 0);
    EXPECT_EQ(count, 0);
    LoadBindFree();
}

TEST_F(LoadBindings, NothingIsWrittenWithoutPositionOrTable) {
    // No current position: nothing happens.
    compos.number = 0;
    InitImportedLoadTable(1, 1, 2, 2);
    Bind(1, 1, 1, 1, "dat0002");
    PositionBindData(3);
    EXPECT_FALSE(fs::exists(BindFile(1)));
    // A table that was never read does not wipe a bind file that holds bindings.
    compos.number = 1;
    PositionBindData(3);
    const std::string written = ReadFile(BindFile(1));
    PositionBindData(2);
    PositionBindData(0);
    EXPECT_EQ(ReadFile(BindFile(1)), written);
}

TEST_F(LoadBindings, ADamagedBindFileIsReported) {
    const struct {
        std::string contents;
        std::string message;
    } cases[] = {
        {"not a bind file\r\n", "Error 2\n\rOld version of file!"},
        {"KORVANE BIND DATA 1 2\r\nE 00\r\n", "Error 2\n\rOld version of file!"},
    };
    for (const auto& c : cases) {
        boxes.clear();
        WriteFile(BindFile(1), c.contents);
        InitImportedLoadTable(1, 1, 2, 2);
        ASSERT_EQ(boxes.size(), 1u) << c.contents;
        EXPECT_EQ(boxes[0].first, "Error by Operation with Bind Data");
        EXPECT_EQ(boxes[0].second, c.message);
        EXPECT_EQ(ImportedLoadNumber(1, 1, 1), 0);
        ReleaseImportedLoadTable();
    }
}

TEST_F(LoadBindings, AnEntryOutsideTheTableIsRefused) {
    InitImportedLoadTable(1, 1, 19, 3);
    Bind(1, 19, 3, 2, "dat0002");
    SaveImportedLoadTable(1);
    // Read into a smaller table: the entry has no place there.
    InitImportedLoadTable(1, 1, 5, 3);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, "Error 3\n\rIndex is out of range!");
}

TEST_F(LoadBindings, CurrentValuesOfBoundLoads) {
    WriteResults(2, 40.0, -12.5);
    InitImportedLoadTable(1, 1, 4, 1);
    Bind(1, 1, 1, 1, "dat0002", 1.35, 0.0, 0, 0, 0);  // N of load 1
    Bind(1, 2, 1, 2, "dat0002", 2.0, 0.0, 0, 1, 1);   // My of load 2
    Bind(1, 3, 1, -1, "", 2.0, 12.5);                 // typed
    Bind(1, 4, 1, 3, "dat0003", 1.0);                 // a position without results
    double value = 0.0;
    EXPECT_EQ(ImportedLoadValue(value, 1, 1, 1), 0);
    EXPECT_DOUBLE_EQ(value, 1.35 * 40.0);
    EXPECT_EQ(ImportedLoadValue(value, 1, 2, 1), 0);
    EXPECT_DOUBLE_EQ(value, -25.0);
    ImportedLoadValue(value, 1, 3, 1);
    EXPECT_DOUBLE_EQ(value, 25.0);
    EXPECT_EQ(ImportedLoadValue(value, 1, 4, 1), 0);
    EXPECT_DOUBLE_EQ(value, 1e300);
    // Index below 1 or an unused entry: nothing.
    value = 7.0;
    ImportedLoadValue(value, 0, 1, 1);
    EXPECT_DOUBLE_EQ(value, 7.0);
    // A reaction the source does not have is reported.
    Bind(1, 1, 1, 1, "dat0002", 1.0, 0.0, 0, 5, 0);
    EXPECT_EQ(ImportedLoadValue(value, 1, 1, 1), -2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "Error by Loadtransfer");
    EXPECT_EQ(boxes[0].second, "LoadGetReactionValue\n\rIndex is out of range!");
    // A damaged result file.
    WriteFile(data / "dat0003.017", "garbage\r\n");
    EXPECT_EQ(ImportedLoadValue(value, 1, 4, 1), -3);
    EXPECT_EQ(boxes.back().second, "LoadSerializeData\n\rOld version of file!");
}

TEST_F(LoadBindings, MarksRenumberingAndTheDialogText) {
    InitImportedLoadTable(1, 1, 3, 1);
    Bind(1, 1, 1, -7, "");
    char text[9] = "abcdefgh";
    FormatImportedLoadMark(text, 8, 1, 1, 1);
    EXPECT_EQ(std::string(text, 8), std::string("      ") + static_cast<char>(0x9A) + "7");
    Bind(1, 2, 1, 3, "dat0002");
    FormatImportedLoadMark(text, 8, 1, 2, 1);
    EXPECT_EQ(std::string(text, 8), "      V3");

    // Renumbering takes the smallest free number of the entry's sign.
    RenumberImportedLoad(1, 1, 1);
    EXPECT_EQ(ImportedLoadNumber(1, 1, 1), -1);
    RenumberImportedLoad(1, 2, 1);
    EXPECT_EQ(ImportedLoadNumber(1, 2, 1), 1);
    CopyImportedLoad(1, 2, 1, 1, 3, 1);
    EXPECT_EQ(ImportedLoadNumber(1, 3, 1), 1);
    EXPECT_STREQ(loadComm.references[static_cast<std::size_t>(loadComm.Index(1, 3, 1))].data(),
                 "dat0002");

    char dialog[64];
    FormatImportedLoadValue(-1, 2, 0, 0, 0, 2.0, 3.5, "", dialog);
    EXPECT_STREQ(dialog, "    7.00 [kNm]");
    FormatImportedLoadValue(1, 1, 0, 0, 0, 2.0, 0.0, "dat0002", dialog);
    EXPECT_STREQ(dialog, "nicht vorhanden");
    WriteResults(2, 40.0, 0.0);
    FormatImportedLoadValue(1, 1, 0, 0, 0, 0.5, 0.0, "dat0002", dialog);
    EXPECT_STREQ(dialog, "   20.00 [kN]");

    // The choice of a bound field describes that field's own binding from the table, not the
    // last dialog's words; a binding not in the table yet is described from the words.
    LoadTransferWords words;
    words.unitCode = 1;
    words.factor = 1.0;
    words.value = 99.0;
    Bind(1, 3, 1, -4, "", 2.0, 6.25);
    EXPECT_EQ(DescribeBoundLoad(-4, words), "12.50 [kN]");  // 2 x 6.25
    EXPECT_EQ(DescribeBoundLoad(1, words), "40.00 [kN]");   // entry (1, 2, 1): 1 x 40
    EXPECT_EQ(DescribeBoundLoad(-9, words), "99.00 [kN]");
}

TEST_F(LoadBindings, PositionNamesAndTheTreeTest) {
    char name[18];
    char kind = ' ';
    int position = 0, project = 0;
    EXPECT_EQ(Get_Position_Name((data / "dat0002.016").c_str(), name, kind, position, project), 9);
    EXPECT_STREQ(name, "Traeger B");
    EXPECT_EQ(position, 2);
    // A reference by name finds the position's files.
    char file[261];
    ASSERT_GT(Get_Position_File((data.string() + "/Wand C").c_str(), file), 0);
    EXPECT_STREQ(file, (data / "dat0003").c_str());

    // Writes the bind file of position p binding the positions given.
    auto binds = [&](int p, std::vector<std::string> sources) {
        compos.number = p;
        InitImportedLoadTable(1, 1, 3, 1);
        for (int j = 1; j <= 3; ++j) ClearImportedLoad(1, j, 1);
        for (std::size_t s = 0; s < sources.size(); ++s)
            Bind(1, static_cast<int>(s) + 1, 1, static_cast<int>(s) + 1, sources[s]);
        PositionBindData(0);
    };
    char first[261], second[261];
    const std::string p1 = BindFile(1).string();

    binds(1, {"dat0002"});
    binds(2, {"dat0001"});
    EXPECT_EQ(CheckTree(p1.c_str(), first, second), -10);
    EXPECT_STREQ(first, BindFile(2).c_str());
    EXPECT_STREQ(second, p1.c_str());

    binds(2, {"dat0003"});
    binds(3, {"Traeger B"});
    EXPECT_EQ(CheckTree(p1.c_str(), first, second), -12);

    binds(3, {});
    EXPECT_EQ(CheckTree(p1.c_str(), first, second), -11);  // position 3 has no results
    EXPECT_STREQ(first, (data / "dat0003.001").c_str());
    EXPECT_STREQ(second, BindFile(2).c_str());

    binds(2, {"dat0009"});
    EXPECT_EQ(CheckTree(p1.c_str(), first, second), -4);

    binds(1, {});
    EXPECT_EQ(CheckTree(p1.c_str(), first, second), 0);
}

// A source position named in a reference is found by its name in the data folder's plan, even
// where the name holds "/", "\\" or a "..\\": a position's name is a label and never leads to
// another folder.
TEST_F(LoadBindings, ASourceNamedWithTheCharactersOfPathsIsFoundByItsName) {
    WritePlan({Record("Stuetze A", "K.731"), Record("TR 1/2", "K.731"),
               Record("..\\W2\\X", "K.731")});
    WriteResults(2, 40.0, -12.5);
    WriteResults(3, 7.0, 0.0);
    // Another project beside the data folder, whose plan has a position "X" with other results.
    const fs::path beside = data.parent_path() / "W2";
    fs::create_directories(beside);
    WriteResults(1, 99.0, 99.0);
    fs::rename(data / "dat0001.017", beside / "dat0001.017");
    std::string plan(400, ' ');
    plan.replace(345, 21, "X               K.731");
    WriteFile(beside / "PLANN", plan);

    InitImportedLoadTable(1, 1, 2, 1);
    Bind(1, 1, 1, 1, "TR 1/2", 1.0, 0.0, 0, 0, 0);     // N of load 1
    Bind(1, 2, 1, 2, "..\\W2\\X", 1.0, 0.0, 0, 0, 0);  // N of load 1
    double value = 0.0;
    EXPECT_EQ(ImportedLoadValue(value, 1, 1, 1), 0);
    EXPECT_DOUBLE_EQ(value, 40.0);
    EXPECT_EQ(ImportedLoadValue(value, 1, 2, 1), 0);
    EXPECT_DOUBLE_EQ(value, 7.0);
    EXPECT_TRUE(boxes.empty()) << boxes[0].second;
    char file[261];
    ASSERT_GT(Get_Position_File((data.string() + "/TR 1/2").c_str(), file), 0);
    EXPECT_STREQ(file, (data / "dat0002").c_str());
}

}  // namespace
