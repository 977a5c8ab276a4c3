// The default intermediate save of the follow-on programs: the position is saved and marked as
// saved temporarily, and an ordinary save afterwards is no temporary one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lib/maskui/intermediate_save.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/project/allgpf.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/followon_position.h"
#include "lib/project/kor_pos.h"
#include "lib/project/path_table.h"
#include "lib/project/plan_file.h"
#include "lib/projectui/position_save.h"
#include "platform/services/messages.h"
#include "lib/projectui/default_save.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

namespace fs = std::filesystem;

namespace {

// Builds a complete project on disk for each test: a data folder with the plan and the saved
// position, a work folder with the calculated files, and a settings folder. The global state is
// reset first, then the paths are set, and only then are the plan and the position written, since
// those calls work on the folders and globals prepared before them. TearDown undoes the
// process-wide settings that would otherwise point into a deleted folder or a destroyed fixture.
class DefaultSave : public ::testing::Test {
protected:
    fs::path root, data, work, oldCwd;
    // Collects the text of each message box, one per line, so that a failed save can report what
    // the program said.
    std::string messages;

    // Binary mode keeps the bytes as given, including the CR LF pairs; an existing file is
    // replaced.
    static void Write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void SetUp() override {
        // The process number keeps test processes running at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("korvane-ippa-" + std::to_string(::getpid()));
        fs::remove_all(root);
        data = root / "D1";
        work = root / "work";
        fs::create_directories(data);
        fs::create_directories(work);
        fs::create_directories(root / "settings");
        rt::set_settings_folder(root / "settings");
        Write(root / "settings" / "korvane.ini", "[Services]\r\nUserName=anna\r\n");
        ::setenv("KORVANE_OUTPUT", (root / "log").c_str(), 1);
        oldCwd = fs::current_path();
        fs::current_path(work);
        // A program end inside the save then arrives as rt::ProgramEnded, which the test catches
        // and turns into a failure with the messages.
        rt::set_end_program_throws(true);
        ResetAllgpf();
        ResetCommal();
        ResetCompos();
        ResetComdru();
        ResetKorPos();
        // The lengths passed below include the closing slash.
        const std::string d = data.string() + "/", w = work.string() + "/";
        SetPathEntry(2, static_cast<int>(d.size()), d.c_str(), static_cast<int>(d.size()));
        SetPathEntry(4, static_cast<int>(w.size()), w.c_str(), static_cast<int>(w.size()));
        // Copies just the five characters, without a terminating zero.
        std::memcpy(allgpf.catalogue, "K.731", 5);
        std::memcpy(allgpf.familyCatalogue[0], "K.731", 5);
        commal.familyIndex = 1;
        commal.actionState = 3;
        services::SetMessageObserver(
            [this](const korvane::window::MessageBoxRequest& r) { messages += r.text + "\n"; });

        // Position 1 of the plan, handed over in "arbi", its work file calculated in "arb1".
        std::string record(400, ' ');
        // The record is blank except for fields at fixed offsets: the 16-character name starts at
        // 345, so the catalogue follows directly at 345 + 16 = 361.
        record.replace(0, 20, "10000000000000000000");
        record.replace(345, 16, rt::fixed("STUETZE 1", 16));
        record.replace(361, 5, "K.731");
        Write(data / "plann", record);
        plannf();
        Write(work / "arbi", "");
        char flags[20];
        std::memcpy(flags, "10000000000000000000", 20);
        std::int16_t status[15] = {};
        float reals[15] = {};
        const std::string name = rt::fixed("STUETZE 1", 16), t50 = rt::fixed("", 50),
                          t34 = rt::fixed("", 34), f1 = rt::fixed("dat0001.001", 14),
                          f2 = rt::fixed("dat0001.002", 14), f3 = rt::fixed("dat0001.003", 14),
                          stem = rt::fixed("dat0001.", 14), b = rt::fixed("", 14);
        Plsir(7, name.c_str(), 1, 1, flags, status, reals, t50.c_str(), t50.c_str(), t34.c_str(),
              f1.c_str(), "K.731", "K.731", t50.c_str(), f3.c_str(), f2.c_str(), stem.c_str(), 1, 2,
              0, "", 1, " ", b.c_str());
        // The content differs from that of dat0001.001 below, so the test can tell whether the
        // save really replaced the stored input.
        Write(work / "arb1", "calculated input");
        Write(work / "arb0", "described\r\n");
        Write(data / "dat0001.001", "old input");
        compos.number = 1;
    }

    void TearDown() override {
        // The registration and the observer outlive a test, and the observer holds a pointer to
        // this fixture, so both are cleared here.
        RegisterIppa(nullptr);
        services::SetMessageObserver(nullptr);
        rt::close_all_units();
        // Leaves the work folder before the tree containing it is removed.
        fs::current_path(oldCwd);
        rt::set_settings_folder({});
        ResetKorPos();
        fs::remove_all(root);
    }

    // Columns 86 to 95 of the plan record: the step of the temporary save and its mark.
    std::string TemporaryMark() { return Read(data / "plann").substr(85, 10); }
};

TEST_F(DefaultSave, SavesThePositionAsTemporaryAndClearsTheFlag) {
    RegisterDefaultIppa();
    try {
        Ippa();
    } catch (const rt::ProgramEnded& end) {
        FAIL() << "the save ended the program (" << end.code << "): " << messages;
    }
    EXPECT_EQ(Read(data / "dat0001.001"), "calculated input");
    // Two numbers, each right-aligned in five columns: step 0, then mark 1 for a temporary save.
    EXPECT_EQ(TemporaryMark(), "    0    1");
    EXPECT_EQ(temporarySaveMark, 0);
    EXPECT_EQ(kor_mqw.saveInProgress, 0);

    // An ordinary save that follows is no temporary one.
    int status = 0;
    Pabspr(status);
    // The mark is back to 0, so the second save rewrote the field instead of leaving the 1 from
    // the first.
    EXPECT_EQ(TemporaryMark(), "    0    0");
}

}  // namespace
